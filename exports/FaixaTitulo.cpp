/*
 * Builds the title strip as a frame owned by its parent and hands back the label, so that the form
 * can change the header later.
 */
#include "exports/FaixaTitulo.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

QFrame* CriaFaixaTitulo(QWidget* p_Pai, const QString& p_Texto, QLabel*& p_Titulo)
{
    auto* faixa = new QFrame(p_Pai);
    faixa->setObjectName(QStringLiteral("JvGHPnlTitulo"));
    faixa->setFrameShape(QFrame::StyledPanel);
    // The selector matches the object name set above, so the two must change together.
    faixa->setStyleSheet(QStringLiteral("#JvGHPnlTitulo { background-color: #1F4E79; }"));
    p_Titulo = new QLabel(p_Texto, faixa);
    p_Titulo->setObjectName(QStringLiteral("LblTitulo"));
    p_Titulo->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 12pt;"));
    auto* layout = new QHBoxLayout(faixa);
    layout->addWidget(p_Titulo);
    layout->addStretch(1);
    return faixa;
}
