/*
 * Checks how rights are written, read back and applied to the actions of the main window and the
 * components of a form. A right is a row whose key hashes the user's id with the names it grants,
 * so a row copied or typed by hand fails unless its key fits. The main-window tests write rows,
 * then set the current user, load the rights and apply them, in that order. The form tests attach
 * a TUCControls to a small window, and its Loaded and ApplyRights read the extended rights table.
 * Both groups share the UC() control and the recorder behind Gravador(), which shows whether a
 * failure was reported. The catalogue tests use neither.
 */
#include "tests/users/control/ControleUsuarioBanco.h"

#include "core/base/HashSenha.h"
#include "users/rights/UCCampoFormulario.h"
#include "users/rights/UCControls.h"
#include "users/rights/UCRights.h"

#include <QAction>
#include <QMainWindow>
#include <QPushButton>

namespace {

// A main-window right is stored under APP when it is shared by the whole system and under MOD when
// it belongs to this module. The label is also part of the key, so a row moved from one to the
// other no longer matches.
const QString APP = QStringLiteral("ZIDAZUZO");
const QString MOD = QStringLiteral("ZIDAZUZO:ZUZADADI");

class DireitosTest : public TControleUsuarioBanco {
protected:
    void SetUp() override
    {
        TControleUsuarioBanco::SetUp();
        m_Janela = std::make_unique<QMainWindow>();
        m_Janela->setObjectName(QStringLiteral("FrmPrincipal"));
        // These are plain actions with no behaviour, found by object name; a later test counts on
        // there being five.
        for (const char* nome : {"ActnCidade", "ActnFeriados", "ActnSair", "ActnUsuarios", "ActnJuiz"}) {
            auto* a = new QAction(QString::fromLatin1(nome), m_Janela.get());
            a->setObjectName(QString::fromLatin1(nome));
        }
        // Tells the rights code which window to search for actions. Without it AplicaDireitos
        // would not reach the ones made above.
        UC().ControlRight.ActionManager = m_Janela.get();
    }
    void TearDown() override
    {
        // The window is destroyed while the base fixture is still up, so its actions are gone
        // before the rest is taken down.
        m_Janela.reset();
        TControleUsuarioBanco::TearDown();
    }
    QAction* Acao(const char* p_Nome) const { return m_Janela->findChild<QAction*>(QString::fromLatin1(p_Nome)); }
    void Loga(int p_Id, int p_Perfil = 0) const
    {
        // Stands in for a login without a password check. The user and profile must be set before
        // the load, which picks the rows by them, and the load must come before the apply. Profile
        // 0 stands for no profile.
        UC().CurrentUser().UserID = p_Id;
        UC().CurrentUser().Profile = p_Perfil;
        CarregaDireitos(UC());
        AplicaDireitos(UC());
    }
    // A row written behind the program's back, with the key it is given.
    void LinhaDireta(int p_Id, const QString& p_Modulo, const QString& p_Nome, const QString& p_Chave) const
    {
        Sql(QStringLiteral("INSERT INTO UC_PERMISSOES (UCIDUSER, UCMODULO, UCCOMPONENTE, UCKEY) VALUES (%1, '%2', '%3', '%4')")
                .arg(QString::number(p_Id), p_Modulo, p_Nome, p_Chave));
    }
    std::unique_ptr<QMainWindow> m_Janela;
};

TEST_F(DireitosTest, RowsCarryTheirLabelAndKey)
{
    // The main-window key is the id, the label and the component joined and hashed: "42" +
    // "ZIDAZUZO:ZUZADADI" + "ActnCidade". ActnSair uses the shorter APP label, but ActnSairX does
    // not, since a name must equal the shared one and not just begin with it. For a form the parts
    // are id, form and component, as in "42FrmCidadeActnIncluir".
    struct Caso {
        const char* descricao;
        int id;
        QString componente, formulario;  // empty form: a main-window right
        QString modulo, chave;
    } casos[] = {
        {"ActnCidade of user 42 is this module's", 42, "ActnCidade", "", MOD, HashSenha("42" + MOD + "ActnCidade")},
        {"ActnCidade of the administrator is shared", 999999999, "ActnCidade", "", APP,
         HashSenha("999999999" + APP + "ActnCidade")},
        {"a shared action of user 42", 42, "ActnSair", "", APP, HashSenha("42" + APP + "ActnSair")},
        {"the shared list compares exactly", 42, "ActnSairX", "", MOD, HashSenha("42" + MOD + "ActnSairX")},
        {"an extended right's key leaves the module out", 42, "ActnIncluir", "FrmCidade", MOD,
         HashSenha("42FrmCidadeActnIncluir")},
        {"a name with a quote and a placeholder stays as typed", 42, "Actn'%1;X", "Frm%10", MOD,
         HashSenha("42Frm%10Actn'%1;X")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        // Both tables are emptied for each case, so the single row read below is the one just
        // written and the second Proximo must fail.
        Sql("DELETE FROM UC_PERMISSOES");
        Sql("DELETE FROM UC_PERMISSOESEX");
        // AddRight works out the module label by itself, while AddRightEX stores the one it is
        // given.
        if (c.formulario.isEmpty())
            ASSERT_TRUE(AddRight(UC(), c.id, c.componente));
        else
            ASSERT_TRUE(AddRightEX(UC(), c.id, c.modulo, c.componente, c.formulario));
        auto con = NovaConexao();
        const QString tabela = c.formulario.isEmpty() ? "UC_PERMISSOES" : "UC_PERMISSOESEX";
        TComandoFirebird cmd(*con, "SELECT UCIDUSER, UCMODULO, UCCOMPONENTE, UCKEY, UCFORMULARIO FROM " + tabela);
        cmd.Abre();
        ASSERT_TRUE(cmd.Proximo());
        EXPECT_EQ(cmd.Valor(0).toInt(), c.id);
        EXPECT_EQ(cmd.Valor(1).toString(), c.modulo);
        EXPECT_EQ(cmd.Valor(2).toString(), c.componente);
        // The case with a quote and "%1" in its names shows here: text pasted into the SQL or
        // passed through a second arg() would come back changed, and the key would differ too.
        EXPECT_EQ(cmd.Valor(3).toString(), c.chave);
        // A main-window row has no form. A NULL column reads as an empty string, which equals the
        // empty name in the case.
        EXPECT_EQ(cmd.Valor(4).toString(), c.formulario);
        EXPECT_FALSE(cmd.Proximo());
    }
    // An empty component name is refused quietly, with false and no message. The count of 0 relies
    // on the last case above being an extended right, which leaves UC_PERMISSOES empty.
    EXPECT_FALSE(AddRight(UC(), 42, QString()));
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_PERMISSOES"), 0);
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
    EXPECT_TRUE(Gravador().caixas.isEmpty());
}

TEST_F(DireitosTest, MenuItemsGiveTheirNamedParents)
{
    QMenu cadastros;
    cadastros.setObjectName("MnuCadastros");
    QMenu* cidades = cadastros.addMenu("Cidades");
    cidades->setObjectName("MnuCidades");
    // The rights are named after the menus, not after the menu action, which has no name of its
    // own here. With true the parent menu is granted as well, so user 42 gets two rows; with false
    // user 43 gets one.
    AddRight(UC(), 42, cidades->menuAction(), true);
    AddRight(UC(), 43, cidades->menuAction(), false);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_PERMISSOES WHERE UCIDUSER = 42 AND UCCOMPONENTE IN ('MnuCidades', 'MnuCadastros')"), 2);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_PERMISSOES WHERE UCIDUSER = 43"), 1);
}

TEST_F(DireitosTest, OnlyValidRowsEnableTheMainWindowsActions)
{
    AddRight(UC(), 42, "ActnCidade");
    AddRight(UC(), 42, "ActnSair");
    // User 43's rows copied from user 42's, only the user changed.
    Sql("INSERT INTO UC_PERMISSOES (UCIDUSER, UCMODULO, UCCOMPONENTE, UCKEY) "
        "SELECT 43, UCMODULO, UCCOMPONENTE, UCKEY FROM UC_PERMISSOES WHERE UCIDUSER = 42");
    // A right of another module of the system is not read here.
    LinhaDireta(42, "ZIDAZUZO:OUTRO", "ActnJuiz", HashSenha("42ZIDAZUZO:OUTROActnJuiz"));

    // The row for ActnJuiz has a key that fits its own label, so it is the foreign module alone
    // that keeps it out for user 42.
    Loga(42);
    EXPECT_TRUE(Acao("ActnCidade")->isEnabled());
    EXPECT_TRUE(Acao("ActnSair")->isEnabled());
    // An action without a row is disabled but not hidden, so the user still sees that it exists.
    for (const char* negada : {"ActnFeriados", "ActnUsuarios", "ActnJuiz"}) {
        SCOPED_TRACE(negada);
        EXPECT_FALSE(Acao(negada)->isEnabled());
        EXPECT_TRUE(Acao(negada)->isVisible());
    }

    // The copied keys were hashed from "42...", so they do not match id 43 and grant nothing, not
    // even the shared ActnSair.
    Loga(43);
    for (const char* nome : {"ActnCidade", "ActnFeriados", "ActnSair", "ActnUsuarios", "ActnJuiz"}) {
        SCOPED_TRACE(nome);
        EXPECT_FALSE(Acao(nome)->isEnabled());
        EXPECT_TRUE(Acao(nome)->isVisible());
    }
}

TEST_F(DireitosTest, AUserWithoutRowsSeesEveryActionDisabledButVisible)
{
    AddRight(UC(), 42, "ActnCidade");
    int aplicadas = 0, depois = 0;
    QObject::connect(&UC(), &TUserControl::OnApplyRightsActionIt, [&](QAction*) { ++aplicadas; });
    QObject::connect(&UC(), &TUserControl::OnAfterLogin, [&] { ++depois; });
    Loga(7);
    for (QAction* a : m_Janela->findChildren<QAction*>()) {
        SCOPED_TRACE(a->objectName().toStdString());
        EXPECT_FALSE(a->isEnabled());
        EXPECT_TRUE(a->isVisible());
    }
    // The signal comes once for each of the five actions, the refused ones included, while
    // OnAfterLogin comes once for the whole login.
    EXPECT_EQ(aplicadas, 5);
    EXPECT_EQ(depois, 1);
}

TEST_F(DireitosTest, TheProfileAddsRightsAndAWrongProfileKeyHides)
{
    AddRight(UC(), 42, "ActnCidade");
    AddRight(UC(), 42, "ActnSair");
    AddRight(UC(), 7, "ActnFeriados");
    // The user's own row for ActnCidade is valid, yet the profile's bad row wins and also hides
    // the action. That differs from ActnJuiz, which has no row at all and stays visible.
    LinhaDireta(7, MOD, "ActnCidade", "CHAVE-ERRADA");
    Loga(42, 7);
    EXPECT_TRUE(Acao("ActnFeriados")->isEnabled());
    EXPECT_TRUE(Acao("ActnFeriados")->isVisible());
    EXPECT_FALSE(Acao("ActnCidade")->isEnabled());
    EXPECT_FALSE(Acao("ActnCidade")->isVisible());
    EXPECT_TRUE(Acao("ActnSair")->isEnabled());
    EXPECT_FALSE(Acao("ActnJuiz")->isEnabled());
    EXPECT_TRUE(Acao("ActnJuiz")->isVisible());
}

TEST_F(DireitosTest, TheAdministratorsRightsOfEveryModuleCount)
{
    // Only the rights written here: the first administrator's are left out.
    Sql("DELETE FROM UC_PERMISSOES WHERE UCIDUSER = 999999999");
    // For user 42 a row under this label was ignored; for the administrator it counts. Rows are
    // still needed, though: ActnFeriados has none and stays disabled.
    LinhaDireta(999999999, "ZIDAZUZO:OUTRO", "ActnJuiz", HashSenha("999999999ZIDAZUZO:OUTROActnJuiz"));
    AddRight(UC(), 999999999, "ActnCidade");
    Loga(999999999);
    EXPECT_TRUE(Acao("ActnJuiz")->isEnabled());
    EXPECT_TRUE(Acao("ActnCidade")->isEnabled());
    EXPECT_FALSE(Acao("ActnFeriados")->isEnabled());
}

TEST_F(DireitosTest, AFailedReadStopsTheLogin)
{
    UC().TableRights.TableName = "UC_PERMISSOES_AUSENTE";
    UC().CurrentUser().UserID = 42;
    // The exception leaves CarregaDireitos, so a caller does not go on to apply rights that were
    // never read. The error box has been shown by then, once.
    EXPECT_THROW(CarregaDireitos(UC()), EUCFalhaBanco);
    EXPECT_EQ(Gravador().caixas.size(), 1);
}

TEST(CatalogoDireitos, HoldsTheOfficesFormComponents)
{
    const TUCExtraRights catalogo = CatalogoExtraRights();
    // These counts pin the catalogue down: adding or dropping a component, a form or a group means
    // changing them here as well. The sets below count distinct names.
    EXPECT_EQ(catalogo.Count(), 254);
    QSet<QString> grupos, formularios;
    for (const TUCExtraRightsItem& i : catalogo.Itens()) {
        grupos << i.GroupName();
        formularios << i.FormName();
    }
    EXPECT_EQ(grupos.size(), 39);
    EXPECT_EQ(formularios.size(), 39);
    // The form is found whatever the case of its name, and the list comparison also fixes the
    // order of the components.
    EXPECT_EQ(catalogo.ComponentesDoFormulario("frmcidade"),
              QStringList({"ActnIncluir", "ActnAlterar", "ActnListar", "ActnAuditoria", "ActnVerPermissões"}));
    EXPECT_EQ(catalogo.ComponentesDoFormulario("FrmRegistroObito").size(), 14);
    EXPECT_EQ(catalogo.ComponentesDoFormulario("FrmProcessoCasamento").size(), 20);
    EXPECT_TRUE(catalogo.ComponentesDoFormulario("FrmAverbaLivroE").contains("ExcluirAverbao1"));
    EXPECT_EQ(catalogo.Itens().front().DisplayName(), "FrmCidade.ActnIncluir");
}

TEST(CatalogoDireitos, ASecondCopyOfAFormTakesTheFirstsName)
{
    // Only a last part that is a number is cut, as in "_2" or "_10". "_0" stays, as do words such
    // as "_Rem_Dest", and "FrmOficio_Env_3" loses the "_3" but keeps "_Env".
    const struct {
        const char* nome;
        const char* base;
    } casos[] = {{"FrmCidade_2", "FrmCidade"}, {"FrmCidade_10", "FrmCidade"}, {"FrmCidade", "FrmCidade"},
                 {"FrmCidade_0", "FrmCidade_0"}, {"FrmOficio_Rem_Dest", "FrmOficio_Rem_Dest"},
                 {"FrmOficio_Env_3", "FrmOficio_Env"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(TUCControls::NomeFormularioBase(c.nome), c.base);
    }
}

// A register form with two actions, a button and a dataset field catalogued.
class ControlesFormTest : public TControleUsuarioBanco {
protected:
    void SetUp() override
    {
        TControleUsuarioBanco::SetUp();
        // Makes the field a sixth component of FrmCidade, next to the five that the catalogue
        // gives it.
        UC().ExtraRights.Add(TUCExtraRightsItem("FrmCidade", "QryCidadeNOME", "Nome", "Cidade"));
    }
    // The window is the parent of the actions and the button, so they go with it. It is never
    // shown, which is why the tests ask the button for isHidden and not isVisible.
    struct Form {
        explicit Form(const QString& p_Nome, TDataSetMemoria& p_Ds)
        {
            janela.setObjectName(p_Nome);
            for (const char* nome : {"ActnIncluir", "ActnAlterar"})
                new QAction(QString::fromLatin1(nome), &janela);
            // findChildren returns the actions in the order they were made, so index 0 is
            // ActnIncluir and index 1 is ActnAlterar.
            janela.findChildren<QAction*>()[0]->setObjectName("ActnIncluir");
            janela.findChildren<QAction*>()[1]->setObjectName("ActnAlterar");
            botao = new QPushButton("Listar", &janela);
            botao->setObjectName("ActnListar");
            // Links the catalogue's component name to the field NOME, so that a right can lock a
            // column that is not a widget.
            new TUCCampoFormulario(&janela, "QryCidadeNOME", p_Ds, "NOME");
            // ActnAuditoria and ActnVerPermissões are not on this form.
        }
        QAction* Acao(const char* p_Nome) { return janela.findChild<QAction*>(p_Nome); }
        QWidget janela;
        QPushButton* botao;
    };
    void Cidades()
    {
        // Makes the one-record dataset behind the form. The tests call it before they build a
        // Form, because the form's link refers to the field NOME.
        TDefinicaoCampo nome;
        nome.nome = "NOME";
        nome.tamanho = 60;
        m_Ds.DefineCampos({nome});
        m_Ds.CriaDataSet();
        m_Ds.Adiciona();
        m_Ds.CampoPorNome("NOME").DefineValor("PALMAS");
        m_Ds.Grava();
    }
    TDataSetMemoria m_Ds;
};

TEST_F(ControlesFormTest, TheFormsComponentsFollowTheUsersAndProfilesRows)
{
    Cidades();
    AddRightEX(UC(), 42, MOD, "ActnIncluir", "FrmCidade");
    // This row carries APP and the others MOD, yet it is accepted too: the key of an extended
    // right does not cover the module.
    AddRightEX(UC(), 42, APP, "QryCidadeNOME", "FrmCidade");
    // A right written for another form does not count here.
    AddRightEX(UC(), 42, MOD, "ActnAlterar", "FrmJuizes");
    // The profile's valid row adds the button; its wrong-key row adds nothing.
    AddRightEX(UC(), 7, MOD, "ActnListar", "FrmCidade");
    Sql("INSERT INTO UC_PERMISSOESEX (UCIDUSER, UCMODULO, UCFORMULARIO, UCCOMPONENTE, UCKEY) "
        "VALUES (7, 'ZIDAZUZO:ZUZADADI', 'FrmCidade', 'ActnAlterar', 'ERRADA')");
    UC().CurrentUser().UserID = 42;
    UC().CurrentUser().Profile = 7;

    // The second name stands for another open copy of the form, which must get the rights stored
    // for FrmCidade.
    for (const char* nome : {"FrmCidade", "FrmCidade_2"}) {
        SCOPED_TRACE(nome);
        Form f(nome, m_Ds);
        auto* controles = new TUCControls(&f.janela, &UC());
        controles->Loaded();
        EXPECT_EQ(controles->FormName(), "FrmCidade");
        EXPECT_TRUE(UC().ControlList().contains(controles));
        EXPECT_TRUE(f.Acao("ActnIncluir")->isEnabled());
        EXPECT_TRUE(f.Acao("ActnIncluir")->isVisible());
        // NotAllowed is left as it is by default here, and then a refused component is hidden as
        // well as disabled.
        EXPECT_FALSE(f.Acao("ActnAlterar")->isEnabled());
        EXPECT_FALSE(f.Acao("ActnAlterar")->isVisible());
        EXPECT_TRUE(f.botao->isEnabled());
        EXPECT_FALSE(f.botao->isHidden());
        TCampoMemoria& campo = m_Ds.CampoPorNome("NOME");
        EXPECT_FALSE(campo.SomenteLeitura());
        EXPECT_EQ(campo.TextoExibicao(), "PALMAS");
        // Deleted by hand before the form goes, to show that the object takes itself off
        // ControlList and leaves no dangling pointer there.
        delete controles;
        EXPECT_TRUE(UC().ControlList().isEmpty());
    }
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
    EXPECT_TRUE(Gravador().caixas.isEmpty());
}

TEST_F(ControlesFormTest, AFieldIsLockedAndUnlockedByName)
{
    Cidades();
    UC().CurrentUser().UserID = 42;
    Form f("FrmCidade", m_Ds);
    TUCControls controles(&f.janela, &UC());
    // Has to be set before Loaded, which applies the rights at once.
    controles.NotAllowed = TUCNotAllowed::naDisabled;
    controles.Loaded();
    TCampoMemoria& campo = m_Ds.CampoPorNome("NOME");
    EXPECT_TRUE(campo.SomenteLeitura());
    EXPECT_TRUE(campo.Visivel());
    // Locking changes what is displayed, not what is stored: the text is replaced, while the value
    // is still PALMAS.
    EXPECT_EQ(campo.TextoExibicao(), "(Campo Bloqueado)");
    EXPECT_EQ(campo.ComoTexto(), "PALMAS");
    m_Ds.Edita();
    // Being read-only is enforced when a value is set, even with the record in edit mode. Cancela
    // then leaves that mode, so the later Edita starts afresh.
    EXPECT_THROW(campo.DefineValor("GURUPI"), EDataSetMemoria);
    m_Ds.Cancela();
    // naDisabled: refused components stay shown.
    EXPECT_FALSE(f.botao->isEnabled());
    EXPECT_FALSE(f.botao->isHidden());
    EXPECT_FALSE(f.Acao("ActnIncluir")->isEnabled());
    EXPECT_TRUE(f.Acao("ActnIncluir")->isVisible());

    AddRightEX(UC(), 42, MOD, "QryCidadeNOME", "FrmCidade");
    // ApplyRights reads the table again, so the new row counts without a new login or form.
    controles.ApplyRights();
    EXPECT_FALSE(campo.SomenteLeitura());
    EXPECT_EQ(campo.TextoExibicao(), "PALMAS");
    m_Ds.Edita();
    campo.DefineValor("GURUPI");
    m_Ds.Grava();
    EXPECT_EQ(campo.ComoTexto(), "GURUPI");

    // naInvisible hides what it refuses, the field included.
    controles.NotAllowed = TUCNotAllowed::naInvisible;
    // Gives the row to another user, so user 42 is left without rights and the field is locked
    // again.
    Sql("UPDATE UC_PERMISSOESEX SET UCIDUSER = 43");
    controles.ApplyRights();
    EXPECT_TRUE(campo.SomenteLeitura());
    EXPECT_FALSE(campo.Visivel());
    EXPECT_TRUE(f.botao->isHidden());
    EXPECT_FALSE(f.Acao("ActnIncluir")->isVisible());
}

TEST_F(ControlesFormTest, WithoutTheDatabaseEverythingIsLocked)
{
    Cidades();
    AddRightEX(UC(), 42, MOD, "ActnIncluir", "FrmCidade");
    UC().CurrentUser().UserID = 42;
    Form f("FrmCidade", m_Ds);
    TUCControls controles(&f.janela, &UC());
    // The rights table cannot be read: shown once, and nothing is allowed.
    UC().TableRights.TableName = "UC_PERMISSOES_AUSENTE";
    controles.Loaded();
    // User 42 has a valid row for this action, so it is the failed read that locks it: when rights
    // cannot be read, none are assumed.
    EXPECT_FALSE(f.Acao("ActnIncluir")->isEnabled());
    EXPECT_TRUE(f.botao->isHidden());
    EXPECT_TRUE(m_Ds.CampoPorNome("NOME").SomenteLeitura());
    EXPECT_EQ(Gravador().caixas.size(), 1);
    // No data connection at all: locked without asking the database.
    UC().TableRights.TableName = "UC_PERMISSOES";
    // The table name is right again, so the missing connection is the sole cause this time. Limpa
    // drops the earlier box, or the final check for no boxes would fail.
    m_Form->UCDBXConnZWX()->SetConnection(nullptr);
    Gravador().Limpa();
    TUCControls outro(&f.janela, &UC());
    outro.NotAllowed = TUCNotAllowed::naDisabled;
    outro.Loaded();
    EXPECT_FALSE(f.Acao("ActnIncluir")->isEnabled());
    // The second object only disables, so it shows the action again after the first one, in the
    // default mode, had hidden it.
    EXPECT_TRUE(f.Acao("ActnIncluir")->isVisible());
    EXPECT_TRUE(Gravador().caixas.isEmpty());
}

TEST_F(ControlesFormTest, SettingTheGroupRenamesTheFormsItems)
{
    QWidget janela;
    janela.setObjectName("frmcidade");
    TUCControls controles(&janela, &UC());
    controles.SetGroupName("Cidades do Brasil");
    int doForm = 0;
    for (const TUCExtraRightsItem& i : UC().ExtraRights.Itens())
        if (i.FormName() == "FrmCidade")
            doForm += i.GroupName() == "Cidades do Brasil" ? 1 : -100;
    EXPECT_EQ(doForm, 6);
    EXPECT_EQ(UC().ExtraRights.ComponentesDoFormulario("FrmJuizes").size(), 5);
    EXPECT_EQ(controles.AccessType(), "TUserControl");
    EXPECT_EQ(controles.ActiveForm(), "frmcidade");
}

}  // namespace
