#pragma once
// The SIRC credentials of one sending: the clerk's CPF and SIRC password,
// both required.
#include <QDialog>

class QLineEdit;
class QPushButton;
class TQZ_ValidadorDoc;

class TFrmUsuarioSenhaSIRC : public QDialog {
    Q_OBJECT
public:
    explicit TFrmUsuarioSenhaSIRC(QWidget* p_Pai = nullptr);

    TQZ_ValidadorDoc* QZ_ValidadorDoc_CPF = nullptr;
    QLineEdit* QZ_TextEdit_Senha = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancelar = nullptr;

    bool gv_Confirmou = false;
    bool gv_PodeFechar = true;

    void FormShow();
    void BtnOKClick();
    void BtnCancelarClick();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
};
