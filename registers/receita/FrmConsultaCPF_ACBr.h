#pragma once
// The CPF query dialog: CPF, date of birth and the captcha's text; the
// answer's name, situation and control code; capture and receipt buttons.
#include "shell/controls/QZ_DateEdit.h"
#include "shell/validadores/QZ_ValidadorDoc.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TClienteConsultaCPF;
class TLinkSiteReceita;

class TFrmConsultaCPF_ACBr : public QDialog {
    Q_OBJECT
public:
    explicit TFrmConsultaCPF_ACBr(QWidget* p_Pai = nullptr);

    TClienteConsultaCPF* ACBrConsultaCPF = nullptr;  // the component's client, not owned

    TQZ_ValidadorDoc* QZ_ValidadorDocCPF;
    TQZ_DateEdit* QZ_DateEdit_Nascimento;
    QLabel* ImgCaptcha;
    QLineEdit* EditCaptcha;
    QPushButton* LblAtualizarCaptcha;
    QPushButton* ButtonBuscar;
    QLineEdit* EditNome;
    QLineEdit* EditSituacao;
    QLabel* LblSituacao;
    QLineEdit* EditCodCtrlControle;
    QPushButton* BtnCapturarNome;
    QPushButton* BtnImprimirComprovante;
    TLinkSiteReceita* LblLinkReceita;

    void DefineLinkSite(const QString& p_Endereco);

    // On the first show: a fresh captcha and the focus on the first field to fill.
    void FormActivate();
    void AtualizaCaptcha();
    void ButtonBuscarClick();
    void BtnCapturarNomeClick();
    void BtnImprimirComprovanteClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool m_Ativado = false;
};
