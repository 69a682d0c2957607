/*
 * Register of profiles, which are rows of UC_USUARIOS with UCTYPEREC 'P' and a single editable
 * field, the name. FormCreate has to run first, as it creates the object that Perfil() casts and
 * names the server query. Controller_Para_Tela then loads or creates the record, and
 * Tela_Para_Controller fills in the columns the screen does not show before the save. The
 * permissions button belongs to the grid page and opens the rights editor for the row selected
 * there.
 */
#include "users/usuarios/FrmUC_PerfilUsuario.h"

#include "core/base/HashSenha.h"
#include "core/base/Texto.h"
#include "core/data/DataSetMemoria.h"
#include "core/system/Mensagem.h"
#include "core/widgets/RegistroFormularios.h"
#include "users/control/UserControl.h"
#include "users/rights/UCControls.h"
#include "users/usuarios/EditorDireitos.h"
#include "users/usuarios/UC_UsuariosCTR.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

TFrmUC_PerfilUsuario::TFrmUC_PerfilUsuario(QWidget* p_Pai)
    : TFrmCadastro(p_Pai)
{
    setObjectName(QStringLiteral("FrmUC_PerfilUsuario"));
    setWindowTitle(QStringLiteral("Perfil de Usuários"));
    QWidget* fundo = ScrlBxFundoTela->widget();
    GrpBxPerfil = new QGroupBox(QStringLiteral(" Perfil "), fundo);
    GrpBxPerfil->setObjectName(QStringLiteral("GrpBxPerfil"));
    EdtNomePerfil = new QLineEdit(GrpBxPerfil);
    EdtNomePerfil->setObjectName(QStringLiteral("EdtNomePerfil"));
    EdtNomePerfil->setMaxLength(50);
    // textEdited fires for typing and not for setText, so the rewrite does not call itself. The
    // cursor is put back because setText moves it to the end, which would disturb typing in the
    // middle of a name.
    connect(EdtNomePerfil, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int pos = EdtNomePerfil->cursorPosition();
            EdtNomePerfil->setText(t.toUpper());
            EdtNomePerfil->setCursorPosition(pos);
        }
    });
    auto* linha = new QHBoxLayout(GrpBxPerfil);
    linha->addWidget(new QLabel(QStringLiteral(" Nome Perfil   *"), GrpBxPerfil));
    linha->addWidget(EdtNomePerfil, 1);
    auto* coluna = new QVBoxLayout(fundo);
    coluna->addWidget(GrpBxPerfil);
    coluna->addStretch(1);
    BtnPermissoes = new QPushButton(QStringLiteral("Permissões"), JvGHPnlTitulo);
    BtnPermissoes->setObjectName(QStringLiteral("BtnPermissoes"));
    BtnPermissoes->setToolTip(QStringLiteral("Permissões do perfil selecionado"));
    if (auto* l = qobject_cast<QBoxLayout*>(JvGHPnlTitulo->layout()))
        l->addWidget(BtnPermissoes);
    UCControls = new TUCControls(this);
    UCControls->setObjectName(QStringLiteral("UCControls"));
    UCControls->SetGroupName(QStringLiteral("Perfil de Usuários"));
    connect(BtnPermissoes, &QPushButton::clicked, this, [this] { BtnPermissoesClick(); });
}

void TFrmUC_PerfilUsuario::Registra()
{
    RegistraClasseFormulario<TFrmUC_PerfilUsuario>(QStringLiteral("TFrmUC_PerfilUsuario"));
}

// The cast is unchecked and the pointer is dereferenced: gvo_Objeto must already hold a
// TUC_UsuariosCTR, as it does from FormCreate on.
TUC_UsuariosCTR& TFrmUC_PerfilUsuario::Perfil() const { return static_cast<TUC_UsuariosCTR&>(*gvo_Objeto); }

// Gives 0 when the field is missing, the search is closed or it has no rows; BtnPermissoesClick
// takes 0 as nothing selected.
int TFrmUC_PerfilUsuario::IdSelecionado()
{
    TCampoMemoria* c = CDSConsulta().ProcuraCampo(QStringLiteral("UCIDUSER"));
    return c && CDSConsulta().Ativo() && !CDSConsulta().Vazio() ? c->ComoInteiro() : 0;
}

void TFrmUC_PerfilUsuario::FormCreate(QObject* Sender)
{
    TFrmCadastro::FormCreate(Sender);
    LblTitulo->setText(QStringLiteral("PERFIL DE USUÁRIOS"));
    gvo_Objeto = std::make_unique<TUC_UsuariosCTR>();
    gv_Consulta_ServerClassName = QStringLiteral("TDMServer");
    gv_Consulta_ServerMethodName = QStringLiteral("TDMServer.ConsultaSQLUsuario");
    gv_Consulta_ProviderName = QStringLiteral("DSP_UC_USUARIOS");
    // isHidden tells whether the button itself was hidden, while isVisible would also be false for
    // a form not shown yet. ExibePagina uses this to keep a hidden button hidden.
    m_PermissoesVisivel = !BtnPermissoes->isHidden();
    BtnPermissoes->raise();
}

void TFrmUC_PerfilUsuario::CarregaVariaveisSQL()
{
    TFrmCadastro::CarregaVariaveisSQL();
    gv_SQLConsulta_Select = QStringLiteral("SELECT U.UCUSERNAME, U.UCIDUSER");
    gv_SQLConsulta_From = QStringLiteral("FROM UC_USUARIOS U");
    gv_SQLConsulta_WhereFixo = QStringLiteral("WHERE U.UCTYPEREC = ") + QuotedStr(QStringLiteral("P"));
    // Rows that have an id do not match this filter, so used as it stands it lists no profiles.
    gv_SQLConsulta_WhereFiltro = QStringLiteral(" AND U.UCIDUSER IS NULL");
    gv_SQLConsulta_Order = QStringLiteral("ORDER BY U.UCUSERNAME");
    gv_FiltroAtivos.clear();
    gv_FiltroInativos.clear();
}

void TFrmUC_PerfilUsuario::AtualizaLblEdtCodigo()
{
    LblEdtCodigo->setText(gvo_Objeto ? QString::number(Perfil().UCIDUSER) : QString());
}

void TFrmUC_PerfilUsuario::Controller_Para_Tela()
{
    TUC_UsuariosCTR::EsqueceCopia();
    if (go_Operacao == opEdicao)
        gvo_Objeto = TUC_UsuariosCTR::CarregaObjeto(QString::number(IdSelecionado()));
    else
        gvo_Objeto = TUC_UsuariosCTR::NovoRegistro();
    AtualizaLblEdtCodigo();
    EdtNomePerfil->setText(Apara(Perfil().UCUSERNAME));
    EdtNomePerfil->setFocus();
    TFrmCadastro::Controller_Para_Tela();
}

void TFrmUC_PerfilUsuario::Tela_Para_Controller()
{
    TFrmCadastro::Tela_Para_Controller();
    TUC_UsuariosCTR& p = Perfil();
    // A new number is drawn for an inclusion; an edit keeps the id of the selected row and uses up
    // no number.
    p.UCIDUSER = go_Operacao == opInclusao ? static_cast<int>(TModel::RetornaGenerator(p, 1)) : IdSelecionado();
    // The screen has no password fields, so both columns are filled here: a new profile gets the
    // digest of the fixed text, an edited one keeps its loaded value. Password and confirmation
    // end up equal either way.
    if (go_Operacao == opInclusao) {
        p.UCPASSWORD = HashSenha(TEXTO_SENHA_PERFIL);
        p.SENHA_CONFIRMACAO = p.UCPASSWORD;
    } else {
        p.SENHA_CONFIRMACAO = p.UCPASSWORD;
    }
    // Login and name hold the same text, trimmed and in capitals: " vendas " is stored as VENDAS
    // in both.
    p.UCLOGIN = Apara(EdtNomePerfil->text()).toUpper();
    p.UCUSERNAME = p.UCLOGIN;
    p.UCPRIVILEGED = 0;
    p.UCINATIVO = 0;
    p.UCTYPEREC = QStringLiteral("P");
    p.UCIDDUXOR.clear();
}

void TFrmUC_PerfilUsuario::ExibePagina(TPaginaExibir p_Pagina, QWidget* p_TabSheet)
{
    TFrmCadastro::ExibePagina(p_Pagina, p_TabSheet);
    const bool grade = p_Pagina == peGrid;
    BtnPermissoes->setEnabled(grade && m_PermissoesVisivel);
    BtnPermissoes->setVisible(grade && m_PermissoesVisivel);
}

void TFrmUC_PerfilUsuario::GeraListagem()
{
    // The listing takes the place of the grid, so the button goes away; ExibePagina brings it back
    // with the grid page.
    BtnPermissoes->setEnabled(false);
    BtnPermissoes->setVisible(false);
    CriaListagemNoPainel(QStringLiteral("TfrmFRPreview"));
}

void TFrmUC_PerfilUsuario::Muda_Cor(int p_CorBarra, bool p_MudarCor)
{
    TFrmCadastro::Muda_Cor(p_CorBarra, p_MudarCor);
    // The mask keeps the low 24 bits and the padding gives the six digits a style sheet colour
    // needs: 255 becomes #0000ff.
    if (p_MudarCor)
        BtnPermissoes->setStyleSheet(
            QStringLiteral("background-color: #%1").arg(p_CorBarra & 0xFFFFFF, 6, 16, QLatin1Char('0')));
}

void TFrmUC_PerfilUsuario::BtnPermissoesClick()
{
    const int id = IdSelecionado();
    if (id == 0) {
        ExibeMensagem(59, QStringLiteral("Você deve selecionar um perfil."), MSG_INFORMACAO);
        return;
    }
    TCampoMemoria* nome = CDSConsulta().ProcuraCampo(QStringLiteral("UCUSERNAME"));
    // The profile argument is 0 and ehPerfil is true, so the editor reads this profile's own rows
    // and looks for no parent profile.
    AbreEditorDireitos({id, nome ? Apara(nome->ComoTexto()) : QString(), 0, true}, this);
}
