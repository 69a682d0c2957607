#pragma once
// A child widget made with its object name, the name rights, tests and help
// find it by.
#include <QString>
#include <QWidget>

template <class W>
W* CriaComponente(QWidget* p_Pai, const char* p_Nome)
{
    auto* w = new W(p_Pai);
    w->setObjectName(QString::fromLatin1(p_Nome));
    return w;
}
