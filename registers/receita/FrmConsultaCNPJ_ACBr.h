#pragma once
// The CNPJ query dialog: the CNPJ and the captcha's text; the company's
// data from the answer; capture and receipt buttons. Made by its class
// name, it queries through a client of its own, takes the CNPJ as a
// property before it is shown, and gives back Capturar, CNPJ, RazaoSocial,
// Logradouro, Numero, Complemento, Bairro, CEP, Cidade and UF.
#include "registers/receita/FrmConsultaReceita.h"
#include "shell/controls/QZ_MaskEdit.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class TClienteConsultaCNPJ;

class TFrmConsultaCNPJ_ACBr : public TFrmConsultaReceita {
    Q_OBJECT
    Q_PROPERTY(QString CNPJ READ CNPJ WRITE DefineCNPJ)
    Q_PROPERTY(bool Capturar READ Capturar WRITE DefineCapturar)
    Q_PROPERTY(QString RazaoSocial READ RazaoSocial)
    Q_PROPERTY(QString Logradouro READ Logradouro)
    Q_PROPERTY(QString Numero READ Numero)
    Q_PROPERTY(QString Complemento READ Complemento)
    Q_PROPERTY(QString Bairro READ Bairro)
    Q_PROPERTY(QString CEP READ CEP)
    Q_PROPERTY(QString Cidade READ Cidade)
    Q_PROPERTY(QString UF READ UF)
public:
    explicit TFrmConsultaCNPJ_ACBr(QWidget* p_Pai = nullptr);
    ~TFrmConsultaCNPJ_ACBr() override;

    // The component's client (not owned), or the dialog's own one.
    TClienteConsultaCNPJ* ACBrConsultaCNPJ = nullptr;
    TClienteConsultaCNPJ& Cliente();

    QString CNPJ();
    void DefineCNPJ(const QString& p_CNPJ);
    bool Capturar();
    void DefineCapturar(bool p_Capturar);
    QString RazaoSocial();
    QString Logradouro();
    QString Numero();
    QString Complemento();
    QString Bairro();
    QString CEP();
    QString Cidade();
    QString UF();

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

private:
    std::unique_ptr<TClienteConsultaCNPJ> m_ClienteProprio;
};
