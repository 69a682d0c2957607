#pragma once
// The CPF query dialog: CPF, date of birth and the captcha's text; the
// answer's name, situation and control code; capture and receipt buttons.
// Made by its class name, it queries through a client of its own, takes the
// CPF and the date of birth as properties before it is shown, and gives
// back Capturar, CPF, Nome and DataNascimento ("dd/mm/yyyy").
#include "registers/receita/FrmConsultaReceita.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/validadores/QZ_ValidadorDoc.h"

#include <memory>

class QLineEdit;
class QPushButton;
class TClienteConsultaCPF;

class TFrmConsultaCPF_ACBr : public TFrmConsultaReceita {
    Q_OBJECT
    Q_PROPERTY(QString CPF READ CPF WRITE DefineCPF)
    Q_PROPERTY(QString DataNascimento READ DataNascimento WRITE DefineDataNascimento)
    Q_PROPERTY(bool Capturar READ Capturar WRITE DefineCapturar)
    Q_PROPERTY(QString Nome READ Nome)
public:
    explicit TFrmConsultaCPF_ACBr(QWidget* p_Pai = nullptr);
    ~TFrmConsultaCPF_ACBr() override;

    // The component's client (not owned), or the dialog's own one.
    TClienteConsultaCPF* ACBrConsultaCPF = nullptr;
    TClienteConsultaCPF& Cliente();

    QString CPF();
    void DefineCPF(const QString& p_CPF);
    QString DataNascimento();
    void DefineDataNascimento(const QString& p_Data);
    bool Capturar();
    void DefineCapturar(bool p_Capturar);
    QString Nome();

    TQZ_ValidadorDoc* QZ_ValidadorDocCPF;
    TQZ_DateEdit* QZ_DateEdit_Nascimento;
    QLineEdit* EditNome;
    QLineEdit* EditSituacao;
    QLineEdit* EditCodCtrlControle;
    QPushButton* BtnCapturarNome;

    void FormActivate() override;
    void AtualizaCaptcha() override;
    void ButtonBuscarClick() override;
    void BtnCapturarNomeClick();
    void BtnImprimirComprovanteClick() override;

private:
    std::unique_ptr<TClienteConsultaCPF> m_ClienteProprio;
};
