#pragma once
// Copies the fixed holidays of one year to the next.
#include <QDialog>

class QPushButton;
class QSpinBox;
class TQZ_ValidadorNum;

class TFrmDuplicarFeriadoFixoAnual : public QDialog {
    Q_OBJECT
public:
    explicit TFrmDuplicarFeriadoFixoAnual(QWidget* p_Pai = nullptr);

    QSpinBox* SpnEdtAno;
    TQZ_ValidadorNum* QZ_ValidadorNum_AnoFinal;
    QPushButton* BitBtnGravar;
    QPushButton* BtBtnSair;

    void FormShow();
    void BitBtnGravarClick();

protected:
    void showEvent(QShowEvent* e) override;
};
