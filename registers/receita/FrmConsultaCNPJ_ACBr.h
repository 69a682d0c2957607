#pragma once
// The CNPJ query dialog: the CNPJ and the captcha's text; the company's
// data from the answer; capture and receipt buttons.
#include "registers/receita/FrmConsultaReceita.h"
#include "shell/controls/QZ_MaskEdit.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class TClienteConsultaCNPJ;

class TFrmConsultaCNPJ_ACBr : public TFrmConsultaReceita {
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
    QCheckBox* CheckRemoverEspacosDuplos;
    QLineEdit *EditTipo, *EditRazaoSocial, *EditAbertura, *EditFantasia, *EditEndereco, *EditNumero,
        *EditComplemento, *EditBairro, *EditSituacao, *EditCidade, *EditUF, *EditCEP, *EditCNAE1;
    QListWidget* ListCNAE2;
    QPushButton* BtnCapturarDados;

    void FormActivate() override;
    void AtualizaCaptcha() override;
    void ButtonBuscarClick() override;
    void BtnCapturarDadosClick();
    void BtnImprimirComprovanteClick() override;
};
