/*
 * Register of users: identification, fingerprints, e-mail account, supervisor kinds and the link
 * to a profile. The user lives in gvo_Objeto and the link in m_Perfil; Controller_Para_Tela fills
 * both and the screen, and Tela_Para_Controller reads the screen back into them. On saving,
 * GeraScriptPrincipal stops a change of rights the logged user may not make, and
 * GeraScriptAuxiliar adds the password-change right and the profile link to the script.
 * Permissions and password reset work on the row selected in the search, outside that edit cycle.
 */
#include "users/usuarios/FrmUC_Usuarios.h"

#include "core/base/HashSenha.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/DataSetMemoria.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/EnviaEmail.h"
#include "core/system/Mensagem.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/PnlPesquisa.h"
#include "users/control/LeitorBiometrico.h"
#include "users/control/UserControl.h"
#include "users/permissoes/UC_PermissoesCTR.h"
#include "users/rights/UCControls.h"
#include "users/usuarios/EditorDireitos.h"
#include "users/usuarios/UC_UserPerfilModCTR.h"
#include "users/usuarios/UC_UsuariosCTR.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int ID_ADMINISTRADOR = TUC_UsuariosCTR::ID_ADMINISTRADOR;
// Serves both as one exact id and as a bound: ids below it are ordinary users, while ids from it
// upwards have their identification locked and take their name from the login.
constexpr int ID_QUORVANTE = TUC_UsuariosCTR::ID_QUORVANTE;

QLineEdit* Edit(QWidget* p_Pai, const char* p_Nome, int p_Tamanho)
{
    auto* e = new QLineEdit(p_Pai);
    e->setObjectName(QString::fromLatin1(p_Nome));
    e->setMaxLength(p_Tamanho);
    return e;
}

QCheckBox* Caixa(QWidget* p_Pai, const char* p_Nome, const QString& p_Texto)
{
    auto* c = new QCheckBox(p_Texto, p_Pai);
    c->setObjectName(QString::fromLatin1(p_Nome));
    return c;
}

// Lowers what is typed and leaves alone what the code sets, since setText does not emit
// textEdited. An address loaded from the database therefore keeps its capitals until the user
// edits that field.
void MinusculasAoDigitar(QLineEdit* p_Edit)
{
    QObject::connect(p_Edit, &QLineEdit::textEdited, p_Edit, [p_Edit](const QString& t) {
        if (t != t.toLower()) {
            const int pos = p_Edit->cursorPosition();
            p_Edit->setText(t.toLower());
            p_Edit->setCursorPosition(pos);
        }
    });
}

void Informa(const QString& p_Texto) { ExibeMensagem(0, p_Texto, MSG_INFORMACAO); }

}  // namespace

TFrmUC_Usuarios::TFrmUC_Usuarios(QWidget* p_Pai)
    : TFrmCadastro(p_Pai)
{
    setObjectName(QStringLiteral("frmUC_Usuarios"));
    setWindowTitle(QStringLiteral("Usuários"));
    QWidget* fundo = ScrlBxFundoTela->widget();
    GrpBxIdentificacao = new QGroupBox(QStringLiteral("Identificação do Usuário "), fundo);
    GrpBxIdentificacao->setObjectName(QStringLiteral("GrpBxIdentificacao"));
    PnlPesquisaColaborador = new TPnlPesquisa(GrpBxIdentificacao);
    PnlPesquisaColaborador->setObjectName(QStringLiteral("PnlPesquisaColaborador"));
    PnlPesquisaColaborador->DefineCaption(QStringLiteral(" Colaborador"));
    PnlPesquisaColaborador->DefineObrigatorio(Sim);
    PnlPesquisaPerfil = new TPnlPesquisa(GrpBxIdentificacao);
    PnlPesquisaPerfil->setObjectName(QStringLiteral("PnlPesquisaPerfil"));
    PnlPesquisaPerfil->DefineCaption(QStringLiteral(" Perfil"));
    PnlPesquisaPerfil->DefineObrigatorio(Nao);
    EdtLogin = Edit(GrpBxIdentificacao, "EdtLogin", 30);
    // The rewrite in capitals would send the cursor to the end, so its position is saved and
    // restored. Tela_Para_Controller applies the capitals again, which covers text that was not
    // typed.
    connect(EdtLogin, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int pos = EdtLogin->cursorPosition();
            EdtLogin->setText(t.toUpper());
            EdtLogin->setCursorPosition(pos);
        }
    });
    EdtSenha = Edit(GrpBxIdentificacao, "EdtSenha", 250);
    EdtSenha->setEchoMode(QLineEdit::Password);
    EdtConfirmacao = Edit(GrpBxIdentificacao, "EdtConfirmacao", 250);
    EdtConfirmacao->setEchoMode(QLineEdit::Password);
    ChckBxSupervisorUsuarios = Caixa(GrpBxIdentificacao, "ChckBxSupervisorUsuarios", QStringLiteral("Supervisor de Usuários"));
    ChckBxSupervisorUsuarios->setEnabled(false);
    ChckBxSupervisorUsuarios->setToolTip(
        QStringLiteral("Supervisor de Usuários é aquele que tem acesso ao botão Permissões"));
    ChckBxAdministrador = Caixa(GrpBxIdentificacao, "ChckBxAdministrador", QStringLiteral("Administrador do Sistema"));
    CmbBxStatus = new QComboBox(GrpBxIdentificacao);
    CmbBxStatus->setObjectName(QStringLiteral("CmbBxStatus"));
    CmbBxStatus->addItems({QStringLiteral("Ativo"), QStringLiteral("Inativo")});
    auto* gi = new QGridLayout(GrpBxIdentificacao);
    gi->addWidget(PnlPesquisaColaborador, 0, 0, 1, 4);
    gi->addWidget(new QLabel(QStringLiteral("Login"), GrpBxIdentificacao), 1, 0);
    gi->addWidget(EdtLogin, 1, 1);
    gi->addWidget(new QLabel(QStringLiteral("Status"), GrpBxIdentificacao), 1, 2);
    gi->addWidget(CmbBxStatus, 1, 3);
    gi->addWidget(new QLabel(QStringLiteral("Senha"), GrpBxIdentificacao), 2, 0);
    gi->addWidget(EdtSenha, 2, 1);
    gi->addWidget(new QLabel(QStringLiteral("Confirmação"), GrpBxIdentificacao), 2, 2);
    gi->addWidget(EdtConfirmacao, 2, 3);
    gi->addWidget(ChckBxSupervisorUsuarios, 3, 1);
    gi->addWidget(ChckBxAdministrador, 3, 3);
    gi->addWidget(PnlPesquisaPerfil, 4, 0, 1, 4);

    GrpBxBiometria = new QGroupBox(QStringLiteral(" Biometria "), fundo);
    GrpBxBiometria->setObjectName(QStringLiteral("GrpBxBiometria"));
    auto* gb = new QHBoxLayout(GrpBxBiometria);
    // Labels are numbered from 1 and the array from 0, so Dig[0] is named Dig1 and Dig[9] is
    // Dig10. They start hidden and appear when a record with a stored fingerprint is shown.
    for (int i = 0; i < 10; ++i) {
        Dig[i] = new QLabel(QString::number(i + 1), GrpBxBiometria);
        Dig[i]->setObjectName(QStringLiteral("Dig%1").arg(i + 1));
        Dig[i]->setVisible(false);
        gb->addWidget(Dig[i]);
    }
    BtBtnCadastrarBiometria = new QPushButton(QStringLiteral("  Cadastrar Biometria"), GrpBxBiometria);
    BtBtnCadastrarBiometria->setObjectName(QStringLiteral("BtBtnCadastrarBiometria"));
    gb->addWidget(BtBtnCadastrarBiometria);

    GrpBxEmail = new QGroupBox(QStringLiteral("Conta de E-mail do usuário "), fundo);
    GrpBxEmail->setObjectName(QStringLiteral("GrpBxEmail"));
    EdtEmail = Edit(GrpBxEmail, "EdtEmail", 100);
    EdtSMTP = Edit(GrpBxEmail, "EdtSMTP", 100);
    EdtPorta = Edit(GrpBxEmail, "EdtPorta", 5);
    // Each 0 in the mask accepts a digit without requiring it, so 25 and 587 are as valid as a
    // port of five digits.
    EdtPorta->setInputMask(QStringLiteral("00000;"));
    ChckBxSSL = Caixa(GrpBxEmail, "ChckBxSSL", QStringLiteral("Autenticação SSL"));
    EdtUsuarioEmail = Edit(GrpBxEmail, "EdtUsuarioEmail", 50);
    // The SMTP password is sent to the mail server as typed: it keeps its capitals.
    EdtSenhaEmail = Edit(GrpBxEmail, "EdtSenhaEmail", 50);
    EdtSenhaEmail->setEchoMode(QLineEdit::Password);
    for (QLineEdit* e : {EdtEmail, EdtSMTP, EdtUsuarioEmail})
        MinusculasAoDigitar(e);
    BtnTestarEmail = new QPushButton(QStringLiteral("Testar E-mail"), GrpBxEmail);
    BtnTestarEmail->setObjectName(QStringLiteral("BtnTestarEmail"));
    auto* ge = new QGridLayout(GrpBxEmail);
    int linha = 0;
    // linha counts the rows as the pairs are placed. It leaves the loop at 5, and the SSL box and
    // the test button share that next row; a new pair moves them down by itself.
    for (auto [texto, w] : {std::pair{"E-mail", static_cast<QWidget*>(EdtEmail)}, std::pair{"SMTP", static_cast<QWidget*>(EdtSMTP)},
                            std::pair{"Porta", static_cast<QWidget*>(EdtPorta)},
                            std::pair{"Usuário e-mail", static_cast<QWidget*>(EdtUsuarioEmail)},
                            std::pair{"Senha e-mail", static_cast<QWidget*>(EdtSenhaEmail)}}) {
        ge->addWidget(new QLabel(QString::fromUtf8(texto), GrpBxEmail), linha, 0);
        ge->addWidget(w, linha++, 1);
    }
    ge->addWidget(ChckBxSSL, linha, 0);
    ge->addWidget(BtnTestarEmail, linha, 1);

    GrpBxTiposSupervisor = new QGroupBox(QStringLiteral(" Tipos de Supervisor "), fundo);
    GrpBxTiposSupervisor->setObjectName(QStringLiteral("GrpBxTiposSupervisor"));
    auto* gs = new QGridLayout(GrpBxTiposSupervisor);
    // The position in these two arrays is also the position in TIPOS_SUPERVISOR, which gives the
    // stored code. A kind must be added or moved in all three places alike, or boxes would be
    // saved under another kind's code.
    static const char* const nomes[8] = {"ChckBxRegistroCivil", "ChckBxTabelionato", "ChckBxFirmas", "ChckBxTitulos",
                                         "ChckBxPessoaJuridica", "ChckBxFinanceiro", "ChckBxEscrevente", "ChckBxTabeliao"};
    static const char* const textos[8] = {"Registro Civil", "Tabelionato", "Firmas", "Títulos e Documentos",
                                          "Pessoa Jurídica", "Financeiro", "Escrevente", "Tabelião"};
    for (int i = 0; i < 8; ++i) {
        ChckBxSupervisor[i] = Caixa(GrpBxTiposSupervisor, nomes[i], QString::fromUtf8(textos[i]));
        // Two rows of four: box 5 goes to row 1, column 1.
        gs->addWidget(ChckBxSupervisor[i], i / 4, i % 4);
    }
    GrpBxEmpresas = new QGroupBox(QStringLiteral("Empresas em que o usuário tem acesso "), fundo);
    GrpBxEmpresas->setObjectName(QStringLiteral("GrpBxEmpresas"));

    auto* coluna = new QVBoxLayout(fundo);
    coluna->addWidget(GrpBxIdentificacao);
    coluna->addWidget(GrpBxBiometria);
    coluna->addWidget(GrpBxEmail);
    coluna->addWidget(GrpBxTiposSupervisor);
    coluna->addWidget(GrpBxEmpresas);
    coluna->addStretch(1);

    JvCptnPnlFiltro = new QGroupBox(QStringLiteral("Filtro de pesquisa"), TbShtConsulta);
    JvCptnPnlFiltro->setObjectName(QStringLiteral("JvCptnPnlFiltro"));
    auto* gf = new QHBoxLayout(JvCptnPnlFiltro);
    gf->addWidget(new QLabel(QStringLiteral("Status"), JvCptnPnlFiltro));
    RdFiltroAtivos = new QRadioButton(QStringLiteral("Ativos"), JvCptnPnlFiltro);
    RdFiltroAtivos->setObjectName(QStringLiteral("RdFiltroAtivos"));
    RdFiltroInativos = new QRadioButton(QStringLiteral("Inativos"), JvCptnPnlFiltro);
    RdFiltroInativos->setObjectName(QStringLiteral("RdFiltroInativos"));
    RdFiltroTodos = new QRadioButton(QStringLiteral("Todos"), JvCptnPnlFiltro);
    RdFiltroTodos->setObjectName(QStringLiteral("RdFiltroTodos"));
    for (QRadioButton* r : {RdFiltroAtivos, RdFiltroInativos, RdFiltroTodos}) {
        gf->addWidget(r);
        // A change of choice emits toggled twice, once for the button that is released and once
        // for the one that is marked. Acting on the marked one runs the handler once.
        connect(r, &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado)
                RdGrpFiltroSituacaoPropertiesChange();
        });
    }
    // Position 0 puts the filter above what the search page already holds. If that layout is not a
    // box layout, the filter keeps its parent but is not placed.
    if (auto* l = qobject_cast<QBoxLayout*>(TbShtConsulta->layout()))
        l->insertWidget(0, JvCptnPnlFiltro);

    BtnPermissoes = new QPushButton(QStringLiteral("Permissões"), JvGHPnlTitulo);
    BtnPermissoes->setObjectName(QStringLiteral("BtnPermissoes"));
    BtnPermissoes->setToolTip(QStringLiteral("Permissões do usuário selecionado"));
    if (auto* l = qobject_cast<QBoxLayout*>(JvGHPnlTitulo->layout()))
        l->addWidget(BtnPermissoes);
    ActnRedefinirSenha = new QAction(QStringLiteral("Redefinir Senha"), this);
    ActnRedefinirSenha->setObjectName(QStringLiteral("ActnRedefinirSenha"));
    PopupMenuControle->addAction(ActnRedefinirSenha);

    UCControls = new TUCControls(this);
    UCControls->setObjectName(QStringLiteral("UCControls"));
    UCControls->SetGroupName(QStringLiteral("Usuários"));

    connect(BtnPermissoes, &QPushButton::clicked, this, [this] { BtnPermissoesClick(); });
    connect(BtBtnCadastrarBiometria, &QPushButton::clicked, this, [this] { BtBtnCadastrarBiometriaClick(); });
    connect(BtnTestarEmail, &QPushButton::clicked, this, [this] { BtnTestarEmailClick(); });
    connect(ActnRedefinirSenha, &QAction::triggered, this, [this] { ActnRedefinirSenhaExecute(); });
}

// Defined here, where the complete type held by m_Perfil is included.
TFrmUC_Usuarios::~TFrmUC_Usuarios() = default;

void TFrmUC_Usuarios::Registra() { RegistraClasseFormulario<TFrmUC_Usuarios>(QStringLiteral("TFrmUC_Usuarios")); }

// There is no check for null or for the real type: call it after FormCreate has set gvo_Objeto.
TUC_UsuariosCTR& TFrmUC_Usuarios::Usuario() const { return static_cast<TUC_UsuariosCTR&>(*gvo_Objeto); }

// Text of a column in the selected search row, trimmed. A missing column, a closed search and an
// empty result all give an empty string, so callers cannot tell them apart. The const_cast is
// there because CDSConsulta is not a const method.
QString TFrmUC_Usuarios::CampoSelecionado(const char* p_Campo) const
{
    auto& ds = const_cast<TFrmUC_Usuarios*>(this)->CDSConsulta();
    TCampoMemoria* c = ds.ProcuraCampo(QString::fromLatin1(p_Campo));
    return c && ds.Ativo() && !ds.Vazio() ? Apara(c->ComoTexto()) : QString();
}

// An empty text converts to 0, which the callers read as no user selected.
int TFrmUC_Usuarios::IdSelecionado() const { return CampoSelecionado("UCIDUSER").toInt(); }

// The reset password comes from the installation's configuration. It is empty when there is no
// client module or no configured value, and ActnRedefinirSenhaExecute then refuses to go on.
QString TFrmUC_Usuarios::SenhaRedefinicao()
{
    TDMClient* cliente = DMClient();
    return cliente ? Apara(cliente->RetornaConteudoConfiguracao(QStringLiteral("GERAL"), QStringLiteral("TFrmUC_Usuarios"),
                                                                 QStringLiteral("SENHA_REDEFINICAO")))
                   : QString();
}

void TFrmUC_Usuarios::FormCreate(QObject* Sender)
{
    TFrmCadastro::FormCreate(Sender);
    LblTitulo->setText(QStringLiteral("USUÁRIOS"));
    GrpBxEmpresas->setVisible(false);
    gvo_Objeto = std::make_unique<TUC_UsuariosCTR>();
    m_Perfil = std::make_unique<TUC_UserPerfilModCTR>();
    // The collaborator panel is configured first because the profile panel below copies its
    // connection settings from it; in the other order it would copy them unset.
    ConfiguraConsultaF7(*PnlPesquisaColaborador, TiposConsulta::ESCREVENTES);
    PnlPesquisaColaborador->Consulta_F7_ServerMethodName = QStringLiteral("TDMServer.ConsultaSQL");
    TPnlPesquisa& p = *PnlPesquisaPerfil;
    p.Consulta_F7_TituloJanela = QStringLiteral("Perfil");
    p.Consulta_F7_CabecalhoGrid = QStringLiteral("Perfil de Usuário, Código");
    p.Consulta_F7_Select = QStringLiteral("SELECT UCUSERNAME, UCIDUSER");
    p.Consulta_F7_From = QStringLiteral("FROM UC_USUARIOS");
    p.Consulta_F7_WhereFixo = QStringLiteral("WHERE UCTYPEREC = 'P'");
    p.Consulta_F7_OrderBy = QStringLiteral("ORDER BY UCUSERNAME");
    p.Consulta_F7_Campo_Primary_Key1 = QStringLiteral("UCIDUSER");
    p.Consulta_F7_ServerMethodName = QStringLiteral("TDMServer.ConsultaSQL");
    p.Consulta_F7_DMConexao = PnlPesquisaColaborador->Consulta_F7_DMConexao;
    p.Consulta_F7_LocalConnection = PnlPesquisaColaborador->Consulta_F7_LocalConnection;
    p.Consulta_F7_RemoteServer = PnlPesquisaColaborador->Consulta_F7_RemoteServer;
    gv_Consulta_ServerClassName = QStringLiteral("TDMServer");
    gv_Consulta_ServerMethodName = QStringLiteral("TDMServer.ConsultaSQLUsuario");
    gv_Consulta_ProviderName = QStringLiteral("DSP_UC_USUARIOS");
    // A form not shown yet has no visible children, so what counts is whether the button itself
    // was hidden. ExibePagina later combines this with the page shown.
    m_PermissoesVisivel = BtnPermissoes->isVisible() || !BtnPermissoes->isHidden();
    // This is the first gate only; ActnRedefinirSenhaExecute makes its own checks on the selected
    // user and the logged one.
    ActnRedefinirSenha->setEnabled(TUsuarioLogado::UCIdUser > ID_QUORVANTE || TUsuarioLogado::SupervisorUsuario);
    // Marking the button emits toggled, so the handler runs here too and closes the search.
    RdFiltroAtivos->setChecked(true);
}

// Undoes the locks an edit leaves behind: Controller_Para_Tela disables the password fields and
// the collaborator panel, and a new user needs all of them.
void TFrmUC_Usuarios::InicializaCampos()
{
    TFrmCadastro::InicializaCampos();
    EdtSenha->setEnabled(true);
    EdtConfirmacao->setEnabled(true);
    CmbBxStatus->setEnabled(false);
    ChckBxAdministrador->setChecked(false);
    PnlPesquisaColaborador->setEnabled(true);
}

void TFrmUC_Usuarios::AtualizaLblEdtCodigo()
{
    LblEdtCodigo->setText(gvo_Objeto ? QString::number(Usuario().UCIDUSER) : QString());
}

void TFrmUC_Usuarios::ActnIncluirExecute(QObject* Sender)
{
    // ActnAlterarExecute may have left the group disabled after one of the fixed accounts was
    // selected; a new user must be able to fill it in.
    GrpBxIdentificacao->setEnabled(true);
    TFrmCadastro::ActnIncluirExecute(Sender);
}

void TFrmUC_Usuarios::ActnAlterarExecute(QObject* Sender)
{
    if (go_Operacao != opConsulta)
        return;
    const int id = IdSelecionado();
    // Set again on each attempt to edit, so a lock left by a fixed account does not reach the next
    // ordinary user.
    GrpBxIdentificacao->setEnabled(id < ID_QUORVANTE);
    const QString login = CampoSelecionado("UCLOGIN");
    // Each of these two accounts can be edited only while logged in as that same account.
    // ADMINISTRADOR, for example, is refused on the QUORVANTE row, and the other way round.
    if ((id == ID_ADMINISTRADOR && TUsuarioLogado::UCIdUser != ID_ADMINISTRADOR) ||
        (id == ID_QUORVANTE && TUsuarioLogado::UCIdUser != ID_QUORVANTE)) {
        ExibeMensagem(60, QStringLiteral("Usuário ") + login + QStringLiteral(" só pode ser alterado por ele mesmo"),
                      MSG_INFORMACAO);
        return;
    }
    TFrmCadastro::ActnAlterarExecute(Sender);
}

void TFrmUC_Usuarios::Controller_Para_Tela()
{
    TUC_UsuariosCTR::EsqueceCopia();
    // Clears the finger marks of the record shown before; they are drawn again further down if
    // this one has a fingerprint.
    OcultaDedosCadastrados(*this);
    ChckBxSupervisorUsuarios->setChecked(false);
    if (go_Operacao == opEdicao) {
        const int id = IdSelecionado();
        gvo_Objeto = TUC_UsuariosCTR::CarregaObjeto(QString::number(id));
        m_Perfil = TUC_UserPerfilModCTR::DoUsuario(id);
        // Kept so that GeraScriptPrincipal can tell whether the profile was changed on the screen.
        m_PerfilCarregado = m_Perfil->UCPROFILE;
        // Cleared before the query so that the status of the collaborator seen before does not
        // carry over. When an edit finds no status, the field stays empty and CmbBxStatus is left
        // disabled below.
        m_StatusEscrevente.clear();
        const QString clerk = Usuario().UCIDDUXOR;
        // The code is joined to the SQL text without quotes, so a link that is empty or not
        // numeric skips both the query and the wider filter.
        if (!clerk.isEmpty() && SomenteNumeros(clerk)) {
            if (TDMClient* cliente = DMClient())
                if (auto ds = cliente->GetClientDataSet(QStringLiteral("SELECT STATUS FROM ESCREVENTE WHERE CODESCREVENTE = ") +
                                                    clerk);
                    ds && ds->Ativo() && !ds->Vazio())
                    m_StatusEscrevente = Apara(ds->CampoPorNome(QStringLiteral("STATUS")).ComoTexto());
            // Collaborators offered are the active ones plus the one already linked, which may
            // have become inactive. For code 12 the filter reads WHERE ((STATUS = 'A') OR
            // (CODESCREVENTE = 12)). It is set before MostraDados looks the code up.
            PnlPesquisaColaborador->Consulta_F7_WhereFixo =
                QStringLiteral("WHERE ((STATUS = 'A') OR (CODESCREVENTE = ") + clerk + QStringLiteral(")) ");
        }
        PnlPesquisaColaborador->MostraDados(clerk);
        // An edit changes neither the password nor the collaborator. Passwords of existing users
        // are replaced through ActnRedefinirSenhaExecute.
        EdtSenha->setEnabled(false);
        EdtConfirmacao->setEnabled(false);
        PnlPesquisaColaborador->setEnabled(false);
        // Worked out from the user and the profile just for display: the box is disabled and is
        // not read back on saving.
        ChckBxSupervisorUsuarios->setChecked(TInfoConexao::VerificaSeEhSupervisorUsuario(id, m_Perfil->UCPROFILE));
    } else {
        gvo_Objeto = TUC_UsuariosCTR::NovoRegistro();
        m_Perfil = TUC_UserPerfilModCTR::NovoRegistro();
        m_PerfilCarregado = 0;
        PnlPesquisaColaborador->MostraDados(QString());
    }
    const TUC_UsuariosCTR& u = Usuario();
    AtualizaLblEdtCodigo();
    CmbBxStatus->setEnabled(u.UCIDUSER != ID_ADMINISTRADOR && m_StatusEscrevente == QLatin1String("A"));
    EdtLogin->setText(Apara(u.UCLOGIN));
    // The flag is stored as -1 for an administrator and 0 otherwise; Tela_Para_Controller writes
    // the same pair.
    ChckBxAdministrador->setChecked(u.UCPRIVILEGED == -1);
    // The stored value is shown masked in both fields. On an edit it is not read back, so saving
    // does not take the screen text for a new password.
    EdtSenha->setText(u.UCPASSWORD);
    EdtConfirmacao->setText(u.UCPASSWORD);
    // The index and the column agree, 0 for Ativo and 1 for Inativo, which lets
    // Tela_Para_Controller store the index directly. A value other than 1 is shown as Ativo.
    CmbBxStatus->setCurrentIndex(u.UCINATIVO == 1 ? 1 : 0);
    PnlPesquisaPerfil->MostraDados(m_Perfil->UCPROFILE > 0 ? QString::number(m_Perfil->UCPROFILE) : QString());
    EdtEmail->setText(u.UCEMAIL);
    EdtSMTP->setText(u.UCEMAIL_SMTP);
    // A port of 0 means none and is shown blank; a blank field is read back as 0.
    EdtPorta->setText(u.UCEMAIL_PORTA > 0 ? QString::number(u.UCEMAIL_PORTA) : QString());
    ChckBxSSL->setChecked(u.UCEMAIL_AUT_SSL == QLatin1String("S"));
    EdtUsuarioEmail->setText(u.UCEMAIL_USUARIO);
    EdtSenhaEmail->setText(u.UCEMAIL_SENHA);
    for (int i = 0; i < 8; ++i)
        ChckBxSupervisor[i]->setChecked(u.UCTIPO_SUPERVISOR.contains(TUC_UsuariosCTR::TIPOS_SUPERVISOR.at(i)));
    if (!u.FIR_DIGITAL.isEmpty())
        MostraDedosCadastrados(*this, u.FIR_DIGITAL, u.FINGER_ID);
    // On an edit the collaborator panel is disabled and cannot take the focus, so it goes to the
    // login.
    if (go_Operacao == opEdicao)
        EdtLogin->setFocus();
    else
        PnlPesquisaColaborador->PesquisaComboEdit->setFocus();
    TFrmCadastro::Controller_Para_Tela();
}

void TFrmUC_Usuarios::Tela_Para_Controller()
{
    TFrmCadastro::Tela_Para_Controller();
    TUC_UsuariosCTR& u = Usuario();
    if (go_Operacao == opInclusao) {
        // The id is drawn here, before the scripts are made, because the right and the profile
        // link added in GeraScriptAuxiliar refer to it.
        u.UCIDUSER = static_cast<int>(TModel::RetornaGenerator(u, 1));
        u.UCPASSWORD = EdtSenha->text();
        u.SENHA_CONFIRMACAO = EdtConfirmacao->text();
        u.UCUSEREXPIRED = 1;
        u.UCIDDUXOR = Apara(PnlPesquisaColaborador->PesquisaComboEdit->text());
    } else {
        // The password fields are locked on an edit, so the confirmation is taken from the loaded
        // value and the two always match.
        u.SENHA_CONFIRMACAO = u.UCPASSWORD;
    }
    u.UCLOGIN = Apara(EdtLogin->text()).toUpper();
    // The fixed accounts are named after their login. Other users take the name returned by the
    // collaborator search, or the text displayed beside the code when the search returned none.
    const bool fixa = u.UCIDUSER >= ID_QUORVANTE;
    u.UCUSERNAME = fixa ? u.UCLOGIN : Apara(PnlPesquisaColaborador->RetornoCampo(1));
    if (u.UCUSERNAME.isEmpty() && !fixa)
        u.UCUSERNAME = Apara(PnlPesquisaColaborador->PesquisaStaticText->text());
    u.UCEMAIL = Apara(EdtEmail->text());
    u.UCEMAIL_SMTP = Apara(EdtSMTP->text());
    u.UCEMAIL_PORTA = Apara(EdtPorta->text()).toInt();
    u.UCEMAIL_AUT_SSL = ChckBxSSL->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    u.UCEMAIL_USUARIO = Apara(EdtUsuarioEmail->text());
    u.UCEMAIL_SENHA = Apara(EdtSenhaEmail->text());
    u.UCPRIVILEGED = ChckBxAdministrador->isChecked() ? -1 : 0;
    u.UCINATIVO = CmbBxStatus->currentIndex();
    u.UCTYPEREC = QStringLiteral("U");
    // A blank or non-numeric code converts to 0, and a negative one is turned into 0, which stands
    // for no profile.
    const int perfil = Apara(PnlPesquisaPerfil->PesquisaComboEdit->text()).toInt();
    m_Perfil->UCPROFILE = perfil > 0 ? perfil : 0;
    // Rebuilt from nothing, as a second attempt to save would otherwise append the same codes
    // again. With boxes 0 and 2 marked the result is code 0 followed by code 2. The order is
    // fixed, so GeraScriptPrincipal also sees a change when the stored codes were in another
    // order.
    u.UCTIPO_SUPERVISOR.clear();
    for (int i = 0; i < 8; ++i)
        if (ChckBxSupervisor[i]->isChecked())
            u.UCTIPO_SUPERVISOR += TUC_UsuariosCTR::TIPOS_SUPERVISOR.at(i);
}

bool TFrmUC_Usuarios::GeraScriptPrincipal(TModel* pObjeto, TModel* p_CopiaObjeto)
{
    // The profile, the administrator flag and the supervisor kinds give
    // rights: only a supervisor of users sets them, and never for himself
    // unless privileged.
    const TUC_UsuariosCTR& u = Usuario();
    TUserControl* uc = UserControlPrograma();
    // Null when there is no copy of the loaded user; the edit is then treated as a change of
    // rights and has to pass the check.
    const auto* antes = dynamic_cast<const TUC_UsuariosCTR*>(gvo_CopiaObjeto.get());
    // A new user has nothing to compare with, so a profile, a privilege or a supervisor kind
    // counts as a change by itself. On an edit, changing just the e-mail leaves all three equal
    // and skips the check.
    const bool mudaDireitos =
        go_Operacao == opInclusao
            ? (m_Perfil->UCPROFILE > 0 || u.UCPRIVILEGED != 0 || !u.UCTIPO_SUPERVISOR.isEmpty())
            : (m_Perfil->UCPROFILE != m_PerfilCarregado || !antes || antes->UCPRIVILEGED != u.UCPRIVILEGED ||
               antes->UCTIPO_SUPERVISOR != u.UCTIPO_SUPERVISOR);
    if (mudaDireitos) {
        // Without a user control the question cannot be asked, so the answer is a refusal and not
        // a pass.
        const QString recusa = uc ? RecusaAlteracaoDireitos(*uc, u.UCIDUSER) : MSG_SOMENTE_SUPERVISOR_DIREITOS;
        if (!recusa.isEmpty()) {
            ExibeMensagem(0, recusa, MSG_AVISO);
            return false;
        }
    }
    return TFrmCadastro::GeraScriptPrincipal(pObjeto, p_CopiaObjeto);
}

bool TFrmUC_Usuarios::GeraScriptAuxiliar()
{
    const TUC_UsuariosCTR& u = Usuario();
    TUserControl* uc = UserControlPrograma();
    // The new user may change the password the first login asks for.
    if (go_Operacao == opInclusao && uc) {
        // The right must carry the name of the action it enables. That name comes from the user
        // control when an action is set, with the fixed name as the fallback.
        QAction* troca = uc->UserPasswordChange.Action();
        const QString componente = troca ? troca->objectName() : QStringLiteral("ActnTrocarSenha");
        auto direito = TUC_PermissoesCTR::Direito(*uc, u.UCIDUSER, componente);
        // Returning false here means the profile link below is not added either.
        if (!TModel::Inserir(*direito))
            return false;
    }
    // The profile link travels in the same transaction as the user.
    return TUC_UserPerfilModCTR::AdicionaTrocaNoScript(u.UCIDUSER, m_Perfil->UCPROFILE);
}

void TFrmUC_Usuarios::ExecutaMetodoAposGravar(TOperacao p_OperacaoAoGravar)
{
    TFrmCadastro::ExecutaMetodoAposGravar(p_OperacaoAoGravar);
    TUC_UsuariosCTR::EsqueceCopia();
    // Rights are applied at login, so a user already working keeps the earlier ones until then.
    ExibeMensagem(0, QStringLiteral("As inclusões/alterações entram em vigor no próximo login do usuário."),
                  MSG_INFORMACAO, QString(), QString(), 5000);
}

void TFrmUC_Usuarios::ExibePagina(TPaginaExibir p_Pagina, QWidget* p_TabSheet)
{
    TFrmCadastro::ExibePagina(p_Pagina, p_TabSheet);
    const bool grade = p_Pagina == peGrid;
    // The button acts on the selected grid row, so it is offered on the grid page alone, and there
    // only if it was not hidden when the form was created.
    BtnPermissoes->setEnabled(grade && m_PermissoesVisivel);
    BtnPermissoes->setVisible(grade && m_PermissoesVisivel);
}

void TFrmUC_Usuarios::GeraListagem()
{
    BtnPermissoes->setEnabled(false);
    BtnPermissoes->setVisible(false);
    CriaListagemNoPainel(QStringLiteral("TfrmFRPreview"));
}

void TFrmUC_Usuarios::MontaCondicaoFiltro(TCondicaoFiltro& p_Condicao)
{
    if (RdFiltroAtivos->isChecked())
        p_Condicao.And().AbreParenteses().Igual(QStringLiteral("U.UCINATIVO"), 0).FechaParenteses();
    else if (RdFiltroInativos->isChecked())
        p_Condicao.And().AbreParenteses().Igual(QStringLiteral("U.UCINATIVO"), 1).FechaParenteses();
}

// The rows on screen belong to the former filter, so the search is closed and has to be run again.
// Until then CampoSelecionado gives empty text and the row actions report that no user is
// selected.
void TFrmUC_Usuarios::RdGrpFiltroSituacaoPropertiesChange() { CDSConsulta().Fecha(); }

void TFrmUC_Usuarios::Muda_Cor(int p_CorBarra, bool p_MudarCor)
{
    TFrmCadastro::Muda_Cor(p_CorBarra, p_MudarCor);
    // Six hexadecimal digits with leading zeros are needed: without the padding, 255 would give
    // the invalid colour #ff.
    if (p_MudarCor)
        BtnPermissoes->setStyleSheet(QStringLiteral("background-color: #%1").arg(p_CorBarra & 0xFFFFFF, 6, 16, QLatin1Char('0')));
}

void TFrmUC_Usuarios::BtnPermissoesClick()
{
    const int id = IdSelecionado();
    if (id == 0) {
        ExibeMensagem(61, QStringLiteral("Você deve selecionar um usuário."), MSG_INFORMACAO);
        return;
    }
    const QString login = CampoSelecionado("UCLOGIN");
    if (id == ID_QUORVANTE && TUsuarioLogado::NomeLogin != QLatin1String("QUORVANTE")) {
        Informa(QStringLiteral("Somente o usuário QUORVANTE pode alterar suas permissões."));
        return;
    }
    // This refusal holds for whoever is logged in, the ADMINISTRADOR included, unlike the one
    // above, which lets the account itself through.
    if (id == ID_ADMINISTRADOR) {
        ExibeMensagem(75, QStringLiteral("Não é permitido alterar as permissões do usuário ADMINISTRADOR."),
                      MSG_INFORMACAO);
        return;
    }
    // The profile is the one in the search row. If that column is missing or blank it becomes 0,
    // and the editor opens without profile rows.
    AbreEditorDireitos({id, login, CampoSelecionado("UCPROFILE").toInt(), false}, this);
}

void TFrmUC_Usuarios::BtBtnCadastrarBiometriaClick()
{
    QString digital, dedos;
    // When no capture is made the method leaves here, with the object and the finger marks as they
    // were.
    if (!CadastraDigital(digital, dedos))
        return;
    // Template and finger list describe the same capture and are replaced together. They stay in
    // the object in memory until the record is saved.
    Usuario().FIR_DIGITAL = digital;
    Usuario().FINGER_ID = dedos;
    OcultaDedosCadastrados(*this);
    MostraDedosCadastrados(*this, digital, dedos);
}

void TFrmUC_Usuarios::BtnTestarEmailClick()
{
    // The list order decides which missing field is reported: the first blank one gets the message
    // and the focus, and the test ends there. The login is not required.
    for (auto [edit, texto] : {std::pair{EdtEmail, "Informe o Email do usuário"},
                               std::pair{EdtSMTP, "Informe o SMTP do Email do usuário"},
                               std::pair{EdtUsuarioEmail, "Informe o Usuário do Email"},
                               std::pair{EdtSenhaEmail, "Informe a senha do Usuário do Email"},
                               std::pair{EdtPorta, "Informe a Porta de Email"}}) {
        if (Apara(edit->text()).isEmpty()) {
            Informa(QString::fromUtf8(texto));
            edit->setFocus();
            return;
        }
    }
    TEnviaEmail envio;
    const QString conta = Apara(EdtEmail->text());
    // The test uses what is on the screen, so an account can be tried before it is saved.
    envio.DefineContaEmail(Apara(EdtSMTP->text()), conta, Apara(EdtUsuarioEmail->text()), Apara(EdtSenhaEmail->text()),
                           Apara(EdtLogin->text()), Apara(EdtPorta->text()),
                           ChckBxSSL->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    envio.InicializaEmail();
    // The message goes from the account to itself, so the test needs no other recipient.
    envio.EmailPara = conta;
    envio.NomePara = Apara(PnlPesquisaColaborador->PesquisaStaticText->text());
    envio.Assunto = QStringLiteral("TESTE DE CONFIGURAÇÃO DE EMAIL");
    envio.CorpoEmail = {QStringLiteral("Teste de configuracao de email enviado por: ") + conta};
    // Success is announced only when the send returns true. A failure raised as EEnviaEmail shows
    // its own text; a plain false shows nothing from here.
    try {
        if (envio.EnviarEmail(true))
            Informa(QStringLiteral("Teste de envio de email realizado com sucesso!"));
    } catch (const EEnviaEmail& erro) {
        ExibeMensagem(0, QString::fromUtf8(erro.what()), MSG_ERRO);
    }
}

void TFrmUC_Usuarios::ActnRedefinirSenhaExecute()
{
    const int id = IdSelecionado();
    const QString logado = TUsuarioLogado::NomeLogin;
    // The checks go from the selected row to the logged user: a row must be selected, the two
    // fixed accounts have their own rules, and last of all the logged user must be a system
    // administrator. Passing the rule of a fixed account does not replace that last check.
    if (id == 0) {
        Informa(QStringLiteral("Nenhum usuário selecionado para redefinir senha."));
        return;
    }
    if (id == ID_QUORVANTE && logado != QLatin1String("QUORVANTE")) {
        Informa(QStringLiteral("Somente o usuário QUORVANTE pode redefinir sua senha."));
        return;
    }
    if (id == ID_ADMINISTRADOR && logado != QLatin1String("ADMINISTRADOR") && logado != QLatin1String("QUORVANTE")) {
        Informa(QStringLiteral("Somente o usuário ADMINISTRADOR/QUORVANTE pode redefinir a senha do ADMINISTRADOR."));
        return;
    }
    if (!TUsuarioLogado::AdministradorSistema) {
        Informa(QStringLiteral("Você não é um Administrador do sistema.\r\nSomente Administrardores podem redefinir senha."));
        return;
    }
    const QString nova = SenhaRedefinicao();
    // Stopping here keeps an installation without this setting from giving the user a blank
    // password.
    if (nova.isEmpty()) {
        ExibeMensagem(0, QStringLiteral("A senha de redefinição não está configurada nesta instalação."), MSG_ERRO);
        return;
    }
    const QString nome = CampoSelecionado("UCUSERNAME");
    // The question shows the new password so that it can be passed on to the user. An answer other
    // than yes leaves before the script is started.
    if (ExibeMensagem(0,
                      QStringLiteral("Uma nova senha será criada para o usuário:\r\n") + nome +
                          QStringLiteral("\r\nA nova senha será:  ") + nova + QStringLiteral("\r\nDeseja continuar?"),
                      MSG_PERGUNTA | MSG_SIM_NAO) != RESP_SIM)
        return;
    // antes keeps the row as it was and depois is a separate copy, so the audit has two states to
    // compare.
    auto antes = TUC_UsuariosCTR::CarregaObjeto(QString::number(id));
    std::unique_ptr<TUC_UsuariosCTR> depois;
    TModel::CopyObject(*antes, depois);
    TUC_UsuariosCTR::EsqueceCopia();
    // Starts from an empty script, so statements left by an earlier operation are not saved along
    // with this one.
    TModel::InicializaScript();
    // The digest is made with the user's id, so the id hashed and the id in the WHERE clause must
    // be the same. The two-argument arg fills %1 and %2 in one pass, and the last call fills %3.
    TModel::AdicionaScript(QStringLiteral("UPDATE UC_USUARIOS SET UCPASSWORD = %1, UCPASSEXPIRED = %2, UCUSEREXPIRED = 1 "
                                          "WHERE UCIDUSER = %3")
                               .arg(QuotedStr(HashSenhaUsuario(nova, id)), QuotedStr(DataServidor::Valor().TextoData()))
                               .arg(id));
    // The log entry is made for an unrestricted logged user with an id below ID_QUORVANTE;
    // otherwise the reset goes on without one.
    if (!TUsuarioLogado::UsuarioRestrito() && TUsuarioLogado::UCIdUser < ID_QUORVANTE)
        if (IAuditoriaCadastro* auditoria = AuditoriaCadastro()) {
            // In the logged copy the password is replaced by who made the reset. The UPDATE was
            // composed earlier and does not see this text.
            depois->UCPASSWORD = QStringLiteral("SUPERVISOR: ") + TUsuarioLogado::NomeCompleto;
            if (!auditoria->GeraLogTabela(*depois, antes.get(), QStringLiteral("ALTERAÇÃO"),
                                          QStringLiteral("TFrmUC_Usuarios"), LblTitulo->text())) {
                // The UPDATE is already in the script at this point. Clearing it drops the reset
                // together with the failed log, so it is not left for a later save.
                TModel::InicializaScript();
                return;
            }
        }
    // Nothing has reached the database before this call; if it fails, the success message is
    // skipped.
    if (!TModel::GravaScriptNoBanco())
        return;
    Informa(QStringLiteral("Senha redefinida com sucesso!"));
}
