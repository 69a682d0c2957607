#pragma once
// A child widget made with its object name, the name rights, tests and help
// find it by.
#include <QPushButton>
#include <QString>
#include <QWidget>

template <class W>
W* CriaComponente(QWidget* p_Pai, const char* p_Nome)
{
    auto* w = new W(p_Pai);
    w->setObjectName(QString::fromLatin1(p_Nome));
    return w;
}

// A push button with its object name, caption and, when given, its hint.
inline QPushButton* CriaBotao(QWidget* p_Pai, const char* p_Nome, const QString& p_Texto,
                              const QString& p_Dica = QString())
{
    auto* b = CriaComponente<QPushButton>(p_Pai, p_Nome);
    b->setText(p_Texto);
    if (!p_Dica.isEmpty())
        b->setToolTip(p_Dica);
    return b;
}
