#include "shell/controls/QZ_CheckBox.h"

#include "shell/controls/Aparencia.h"

using namespace Aparencia;

TQZ_CheckBox::TQZ_CheckBox(QWidget* p_Pai)
    : QCheckBox(QStringLiteral("CheckBox"), p_Pai)
{
    IniciaLabel(this, QString());
    // No background rule: one on the box makes the style leave out the square
    // the clerk ticks. The caption's box behind shows through as it is.
    setStyleSheet(QStringLiteral("QCheckBox { font: 9pt \"Verdana\"; color: %1; }"
                                 " QCheckBox:focus { background-color: %2; border: 1px solid %3; }")
                      .arg(Css(COR_TEXTO_LABEL), Css(COR_FUNDO_FOCO), Css(COR_BORDA_FOCO)));
    setChecked(false);
    resize(98, 19);
}

void TQZ_CheckBox::ColocaLabel(TQZ_Label& p_Label, const QRect& c)
{
    p_Label.setGeometry(c);
    p_Label.AplicaCaixa(COR_BORDA_LABEL, COR_FUNDO_LABEL);
    p_Label.lower();
}
