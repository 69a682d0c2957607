#pragma once
// The date edit: dd/mm/yyyy, empty allowed, "+" and "-" move one day.
#include "core/base/DataHora.h"
#include "shell/controls/QZ_Label.h"

#include <QLineEdit>

class TQZ_DateEdit : public QLineEdit, public TControleQZ {
    Q_OBJECT
public:
    explicit TQZ_DateEdit(QWidget* p_Pai = nullptr);

    // The date shown; the empty date when the text is no date.
    TDateTime Data() const;
    void DefineData(TDateTime p_Data);
    QString Texto() const { return displayText(); }

    TDateTime Input() const { return FInput; }
    bool Result() const { return FResult; }

    void ValidadorDataEnter();
    void ValidadorDataExit();

protected:
    void ColocaLabel(TQZ_Label& p_Label, const QRect& p_Controle) override;
    void LabelMudouDePai(TQZ_Label& p_Label) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    TDateTime FInput;
    bool FResult = false;
};
