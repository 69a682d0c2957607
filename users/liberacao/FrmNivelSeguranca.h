#pragma once
// The security levels register: system administrators alter a level's
// password, justification and supervisor kinds; nobody adds a level here.
#include "shell/cadastro/FrmCadastro.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class TUC_NivelSegurancaCTR;
class TUCControls;

class TFrmNivelSeguranca : public TFrmCadastro {
    Q_OBJECT
public:
    explicit TFrmNivelSeguranca(QWidget* p_Pai = nullptr);

    static void Registra();
    static constexpr int NUMERO_FORMULARIO = 906;

    QGroupBox* GrpBxDados;
    QLineEdit* EdtFormulario;
    QLineEdit* EdtDescricao;
    QCheckBox* ChkBxPedeSenha;
    QCheckBox* ChkBxJustifica;
    // A list of the eight supervisor kinds, each with its tick box.
    QComboBox* CmbBxSupervisor;
    TUCControls* UCControls;

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void AtualizaLblEdtCodigo() override;
    void Controller_Para_Tela() override;
    void Tela_Para_Controller() override;
    bool LiberadoIncluirAlterar(TOperacao p_Operacao) override;

    // The kinds ticked in the list, in its order ("C", "$", ...).
    QString LetrasMarcadas() const;
    void MarcaTipo(const QString& p_Tipo, bool p_Marcado);

private:
    TUC_NivelSegurancaCTR& Nivel() const;
    int CodigoSelecionado() const;
    QString TextoSelecionado(const char* p_Campo) const;
    void AtualizaTextoSupervisor();
};
