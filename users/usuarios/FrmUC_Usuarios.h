#pragma once
// The users register: who may log in, linked to a clerk, with the
// password, administrator flag, profile in this module, e-mail account,
// supervisor kinds and enrolled fingerprint.
#include "shell/cadastro/FrmCadastro.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TPnlPesquisa;
class TUC_UsuariosCTR;
class TUC_UserPerfilModCTR;
class TUCControls;

class TFrmUC_Usuarios : public TFrmCadastro {
    Q_OBJECT
public:
    explicit TFrmUC_Usuarios(QWidget* p_Pai = nullptr);
    ~TFrmUC_Usuarios() override;
    static void Registra();
    static constexpr int NUMERO_FORMULARIO = 810;

    TPnlPesquisa* PnlPesquisaColaborador;
    TPnlPesquisa* PnlPesquisaPerfil;
    QGroupBox* GrpBxIdentificacao;
    QLineEdit* EdtLogin;
    QLineEdit* EdtSenha;
    QLineEdit* EdtConfirmacao;
    QCheckBox* ChckBxSupervisorUsuarios;
    QCheckBox* ChckBxAdministrador;
    QComboBox* CmbBxStatus;
    QGroupBox* GrpBxEmail;
    QLineEdit* EdtEmail;
    QLineEdit* EdtSMTP;
    QLineEdit* EdtPorta;
    QCheckBox* ChckBxSSL;
    QLineEdit* EdtUsuarioEmail;
    QLineEdit* EdtSenhaEmail;
    QPushButton* BtnTestarEmail;
    QGroupBox* GrpBxTiposSupervisor;
    QCheckBox* ChckBxSupervisor[8];  // in the order of TUC_UsuariosCTR::TIPOS_SUPERVISOR
    QGroupBox* GrpBxBiometria;
    QLabel* Dig[10];
    QPushButton* BtBtnCadastrarBiometria;
    QGroupBox* GrpBxEmpresas;
    QWidget* JvCptnPnlFiltro;
    QRadioButton* RdFiltroAtivos;
    QRadioButton* RdFiltroInativos;
    QRadioButton* RdFiltroTodos;
    QPushButton* BtnPermissoes;
    QAction* ActnRedefinirSenha;
    TUCControls* UCControls;

    void FormCreate(QObject* Sender) override;
    void InicializaCampos() override;
    void AtualizaLblEdtCodigo() override;
    void ActnIncluirExecute(QObject* Sender) override;
    void ActnAlterarExecute(QObject* Sender) override;
    void Controller_Para_Tela() override;
    void Tela_Para_Controller() override;
    // Refuses a change of the user's rights by one who may not make it.
    bool GeraScriptPrincipal(TModel* pObjeto, TModel* p_CopiaObjeto) override;
    bool GeraScriptAuxiliar() override;
    void ExecutaMetodoAposGravar(TOperacao p_OperacaoAoGravar) override;
    void ExibePagina(TPaginaExibir p_Pagina, QWidget* p_TabSheet) override;
    void GeraListagem() override;
    void MontaCondicaoFiltro(TCondicaoFiltro& p_Condicao) override;
    void Muda_Cor(int p_CorBarra, bool p_MudarCor) override;

    void BtnPermissoesClick();
    void BtBtnCadastrarBiometriaClick();
    void BtnTestarEmailClick();
    void ActnRedefinirSenhaExecute();
    void RdGrpFiltroSituacaoPropertiesChange();

    // The password a reset gives, an installation setting (empty: resets are refused).
    static QString SenhaRedefinicao();

private:
    TUC_UsuariosCTR& Usuario() const;
    int IdSelecionado() const;
    QString CampoSelecionado(const char* p_Campo) const;
    std::unique_ptr<TUC_UserPerfilModCTR> m_Perfil;
    int m_PerfilCarregado = 0;  // the profile link as loaded, to tell a change
    QString m_StatusEscrevente;
    bool m_PermissoesVisivel = true;
};
