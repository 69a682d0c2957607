#pragma once
// The deadline dialog of a received letter: from a start date, a number of
// business or calendar days to the last day, captured by the letter form.
#include <QDialog>

class QPushButton;
class QSpinBox;
class TQZ_CheckBox;
class TQZ_ComboSelecao;
class TQZ_DateEdit;

class TFrmCalculoPrazoDias : public QDialog {
    Q_OBJECT
public:
    explicit TFrmCalculoPrazoDias(QWidget* p_Pai = nullptr);

    TQZ_DateEdit* QZ_DateEdit_DataInicial;
    QSpinBox* SpnEdtDias;
    TQZ_ComboSelecao* QZ_ComboSelecao_TipoDias;
    TQZ_CheckBox* QZ_CheckBox_Sabado;
    TQZ_DateEdit* QZ_DateEdit_DataFinal;
    QPushButton* BtnCalcular;
    QPushButton* BtnCapturar;
    QPushButton* BtnCancelar;

    void FormShow();
    void BtnCalcularClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void EntradaMudou();
    bool m_Calculando = false;
};
