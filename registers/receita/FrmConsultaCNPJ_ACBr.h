#pragma once
// The CNPJ query dialog: the CNPJ and the captcha's text; the company's
// data from the answer; capture and receipt buttons.
#include "shell/controls/QZ_MaskEdit.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TClienteConsultaCNPJ;
class TLinkSiteReceita;

class TFrmConsultaCNPJ_ACBr : public QDialog {
    Q_OBJECT
public:
    explicit TFrmConsultaCNPJ_ACBr(QWidget* p_Pai = nullptr);

    TClienteConsultaCNPJ* ACBrConsultaCNPJ = nullptr;  // the component's client, not owned

    class TEditCNPJ : public TQZ_MaskEdit {
    public:
        using TQZ_MaskEdit::TQZ_MaskEdit;
        QString Digitos() const;
        void DefineTexto(const QString& p_Digitos);
    };
    TEditCNPJ* EditCNPJ;
    QLabel* ImgCaptcha;
    QLineEdit* EditCaptcha;
    QPushButton* LblAtualizarCaptcha;
    QCheckBox* CheckRemoverEspacosDuplos;
    QPushButton* ButtonBuscar;
    QLineEdit *EditTipo, *EditRazaoSocial, *EditAbertura, *EditFantasia, *EditEndereco, *EditNumero,
        *EditComplemento, *EditBairro, *EditSituacao, *EditCidade, *EditUF, *EditCEP, *EditCNAE1;
    QLabel* LblSituacao;
    QListWidget* ListCNAE2;
    QPushButton* BtnCapturarDados;
    QPushButton* BtnImprimirComprovante;
    TLinkSiteReceita* LblLinkReceita;

    void DefineLinkSite(const QString& p_Endereco);

    void FormActivate();
    void AtualizaCaptcha();
    void ButtonBuscarClick();
    void BtnCapturarDadosClick();
    void BtnImprimirComprovanteClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool m_Ativado = false;
};
