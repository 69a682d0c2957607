#pragma once
// The check box of the family; its caption label is a framed background
// behind it.
#include "shell/controls/QZ_Label.h"

#include <QCheckBox>

class TQZ_CheckBox : public QCheckBox, public TControleQZ {
    Q_OBJECT
public:
    explicit TQZ_CheckBox(QWidget* p_Pai = nullptr);

protected:
    void ColocaLabel(TQZ_Label& p_Label, const QRect& p_Controle) override;
    void LabelMudouDePai(TQZ_Label& p_Label) override { p_Label.lower(); }
};
