// The rights editor under the offscreen platform, driven by its widgets'
// names, saving to a real embedded database.
#include "core/widgets/Janelas.h"
#include "tests/users/ImprimeTexto.h"
#include "tests/users/control/ControleUsuarioBanco.h"
#include "users/permissoes/UC_PermissoesCTR.h"
#include "users/permissoes/UserPermis.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// User 5, ANA, starts with an action of her own (ActnCidade), a control of her own (ActnIncluir of
// FrmJornal) and an action from her profile (ActnJornal). The editor takes this starting state
// from three in-memory datasets but saves to the database, so ticks are checked against the
// datasets and saves against the tables.
class UserPermisTest : public TControleUsuarioBanco {
protected:
    void SetUp() override
    {
        TControleUsuarioBanco::SetUp();
        UC().ApplicationID = QStringLiteral("ZIDAZUZO");
        UC().ModuloID = QStringLiteral("ZUZADADI");
        // The administrator made by the database tool edits: a supervisor of users.
        UC().CurrentUser().UserID = 999999999;
        UC().CurrentUser().Privileged = true;
        UC().ExtraRights.Clear();
        // Two forms have a component called ActnIncluir, so a control is identified by form and
        // component together, and the tests find it by group and text.
        UC().ExtraRights.Add({"FrmCidade", "ActnIncluir", "Incluir", "Cidades"});
        UC().ExtraRights.Add({"FrmCidade", "ActnAuditoria", "Auditoria", "Cidades"});
        UC().ExtraRights.Add({"FrmJornal", "ActnIncluir", "Incluir", "Jornais"});
        UC().ExtraRights.Add({"frmUC_Usuarios", "BtnPermissoes", "Permissões", "Usuários"});
        UC().ExtraRights.Add({"FrmGED", "BtnDigitalizar", "GED Digitalizar", "GED - Digitalização"});
        for (auto [nome, texto, tag, cat] : {std::tuple{"ActnCidade", "Cidades", 301, "Cadastros"},
                                            std::tuple{"ActnJornal", "Jornais", 302, "Cadastros"},
                                            std::tuple{"ActnUsuarios", "Usuários", 810, "Sistema"},
                                            std::tuple{"ActnSemForm", "Sem tag", 0, "Sistema"}}) {
            auto* a = new QAction(QString::fromUtf8(texto), &m_Dono);
            a->setObjectName(QString::fromLatin1(nome));
            a->setProperty("Categoria", QString::fromLatin1(cat));
            // The tag decides whether an action is listed: ActnSemForm gets 0, and the first test
            // expects no node for it.
            DefineTag(a, tag);
            m_Acoes << a;
        }
        Usuario(5, QStringLiteral("ANA"), QStringLiteral("ANA"));
        // This row mirrors the one put in m_Proprios below, so that a save has something to remove
        // once ActnCidade is unticked. Its module label is ApplicationID, a colon and ModuloID.
        Sql("INSERT INTO UC_PERMISSOES (UCIDUSER, UCMODULO, UCCOMPONENTE, UCKEY) VALUES (5, 'ZIDAZUZO:ZUZADADI', 'ActnCidade', 'X')");
        m_Proprios.DefineCampos({{"ObjName", TTipoColuna::Texto, 50}});
        m_Proprios.CriaDataSet();
        Linha(m_Proprios, {"ActnCidade"});
        m_ProprosEX.DefineCampos({{"ObjName", TTipoColuna::Texto, 50}, {"FormName", TTipoColuna::Texto, 50}});
        m_ProprosEX.CriaDataSet();
        Linha(m_ProprosEX, {"ActnIncluir", "FrmJornal"});
        m_Perfil.DefineCampos({{"ObjName", TTipoColuna::Texto, 50}});
        m_Perfil.CriaDataSet();
        Linha(m_Perfil, {"ActnJornal"});
    }
    static void Linha(TDataSetMemoria& ds, const QStringList& valores)
    {
        // Values go in by column position, so the list must follow the order given to
        // DefineCampos: {"ActnIncluir", "FrmJornal"} fills ObjName, then FormName.
        ds.Adiciona();
        for (int i = 0; i < valores.size(); ++i)
            ds.Campo(i).DefineValor(valores[i]);
        ds.Grava();
    }
    std::unique_ptr<TUserPermis> Abre(const QString& p_Login = QStringLiteral("ANA"))
    {
        // The editor is filled in before show(), because the tests expect finished trees as soon
        // as Abre returns. It holds plain pointers to the fixture's datasets and actions, so it
        // must not outlive the fixture.
        auto e = std::make_unique<TUserPermis>();
        e->FUserControl = &UC();
        e->FTempIdUser = 5;
        e->LoginEditado = p_Login;
        e->Acoes = m_Acoes;
        e->DSPermiss = &m_Proprios;
        e->DSPermissEX = &m_ProprosEX;
        e->DSPerfil = &m_Perfil;
        e->show();
        return e;
    }
    static QTreeWidgetItem* No(QTreeWidget* t, const QString& p_Texto, const QString& p_Grupo)
    {
        // With MatchExactly, findItems searches the top-level items, which are the groups; the
        // loop then compares the children. Null means that the group or the child is absent, which
        // the tests also use as a check.
        for (QTreeWidgetItem* g : t->findItems(p_Grupo, Qt::MatchExactly))
            for (int i = 0; i < g->childCount(); ++i)
                if (g->child(i)->text(0) == p_Texto)
                    return g->child(i);
        return nullptr;
    }
    QStringList Gravados(const char* p_Sql)
    {
        // Reads back through NovaConexao rather than from the editor, so the list is what reached
        // the database. It holds the first column, trimmed of padding, in the query's own order.
        QStringList l;
        auto con = NovaConexao();
        TComandoFirebird c(*con, QString::fromUtf8(p_Sql));
        c.Abre();
        while (c.Proximo())
            l << c.Valor(0).toString().trimmed();
        c.Fecha();
        return l;
    }

    // Parent of the actions, so they are deleted with it; m_Acoes merely points to them.
    QObject m_Dono;
    QList<QAction*> m_Acoes;
    TDataSetMemoria m_Proprios, m_ProprosEX, m_Perfil;
};

TEST_F(UserPermisTest, TreesShowOwnAndProfileRightsAndTheSaveWritesOnlyOwnTicks)
{
    auto e = Abre();
    QTreeWidget* acoes = e->findChild<QTreeWidget*>("TreeAction");
    QTreeWidget* controles = e->findChild<QTreeWidget*>("TreeControls");
    ASSERT_NE(No(acoes, "Cidades", "Cadastros"), nullptr);
    // Selecionado gives 1 for a right of the user's own, 2 for one that comes from the profile and
    // 0 for none.
    EXPECT_EQ(TUserPermis::Selecionado(No(acoes, "Cidades", "Cadastros")), 1);
    EXPECT_EQ(TUserPermis::Selecionado(No(acoes, "Jornais", "Cadastros")), 2);
    EXPECT_EQ(TUserPermis::Selecionado(No(acoes, "Usuários", "Sistema")), 0);
    EXPECT_EQ(No(acoes, "Sem tag", "Sistema"), nullptr);
    // The document-management controls only where the office has them.
    EXPECT_TRUE(controles->findItems("GED - Digitalização", Qt::MatchExactly).isEmpty());
    EXPECT_EQ(TUserPermis::Selecionado(No(controles, "Incluir", "Jornais")), 1);
    EXPECT_FALSE(e->findChild<QPushButton*>("BtGrava")->isVisible());

    struct TCaso {
        const char* texto;
        const char* grupo;
        int depois;
    };
    // The clicks build on each other. A profile right stays at 2, Cidades goes from 1 to 0 and
    // back to 1, and Usuários goes from 0 to 1 and so opens its controls too.
    const TCaso cliques[] = {{"Jornais", "Cadastros", 2}, {"Cidades", "Cadastros", 0}, {"Cidades", "Cadastros", 1},
                             {"Usuários", "Sistema", 1}};
    for (const TCaso& c : cliques) {
        SCOPED_TRACE(std::string(c.texto));
        emit acoes->itemClicked(No(acoes, c.texto, c.grupo), 0);
        EXPECT_EQ(TUserPermis::Selecionado(No(acoes, c.texto, c.grupo)), c.depois);
    }
    // Entering the controls page: the groups of granted actions only.
    auto* paginas = e->findChild<QTabWidget*>("PageControl");
    paginas->setCurrentWidget(e->PageControls);
    EXPECT_TRUE(e->findChild<QPushButton*>("BtGrava")->isVisible());
    EXPECT_TRUE(e->findChild<QPushButton*>("BtLiberaParcial")->isVisible());
    // Cidades is granted by the user's own tick and Jornais by the profile; either is enough to
    // open the group's controls.
    EXPECT_FALSE(No(controles, "Incluir", "Cidades")->isDisabled());
    EXPECT_FALSE(No(controles, "Incluir", "Jornais")->isDisabled());
    // The partial release ticks Incluir but leaves Auditoria alone, so it is not the same as
    // releasing everything.
    e->findChild<QPushButton*>("BtLiberaParcial")->click();
    EXPECT_EQ(TUserPermis::Selecionado(No(controles, "Incluir", "Cidades")), 1);
    EXPECT_EQ(TUserPermis::Selecionado(No(controles, "Auditoria", "Cidades")), 0);

    e->findChild<QPushButton*>("BtGrava")->click();
    // ActnJornal is missing on purpose: it is held through the profile, and saving it here would
    // turn it into a right of the user's own.
    EXPECT_EQ(Gravados("SELECT UCCOMPONENTE FROM UC_PERMISSOES WHERE UCIDUSER = 5 ORDER BY UCCOMPONENTE"),
              (QStringList{"ActnCidade", "ActnUsuarios"}));
    EXPECT_EQ(Gravados("SELECT UCFORMULARIO || '.' || UCCOMPONENTE FROM UC_PERMISSOESEX WHERE UCIDUSER = 5 "
                       "ORDER BY 1"),
              (QStringList{"FrmCidade.ActnIncluir", "FrmJornal.ActnIncluir", "frmUC_Usuarios.BtnPermissoes"}));
    ASSERT_EQ(Gravador().caixas.size(), 1);
    EXPECT_EQ(Gravador().caixas[0].texto, "Permissões gravadas com sucesso.");
}

TEST_F(UserPermisTest, ControlsOfANotGrantedFormAreNotSaved)
{
    auto e = Abre();
    QTreeWidget* acoes = e->TreeAction;
    QTreeWidget* controles = e->TreeControls;
    emit acoes->itemClicked(No(acoes, "Cidades", "Cadastros"), 0);
    e->PageControl->setCurrentWidget(e->PageControls);
    EXPECT_TRUE(No(controles, "Incluir", "Cidades")->isDisabled());
    // Releasing everything must pass over disabled controls, and so must a direct click on one of
    // them, or rights to a form the user cannot open would be stored.
    e->findChild<QPushButton*>("BtLibera")->click();
    EXPECT_EQ(TUserPermis::Selecionado(No(controles, "Incluir", "Cidades")), 0);
    emit controles->itemClicked(No(controles, "Incluir", "Cidades"), 0);
    EXPECT_EQ(TUserPermis::Selecionado(No(controles, "Incluir", "Cidades")), 0);
    e->Grava();
    // The query names FrmCidade because the Incluir of FrmJornal starts ticked and its form is
    // still granted by the profile.
    EXPECT_EQ(Gravados("SELECT UCFORMULARIO FROM UC_PERMISSOESEX WHERE UCIDUSER = 5 AND UCFORMULARIO = 'FrmCidade'"),
              QStringList{});
    EXPECT_TRUE(Gravados("SELECT UCCOMPONENTE FROM UC_PERMISSOES WHERE UCIDUSER = 5").isEmpty());
}

TEST_F(UserPermisTest, QuorvantesUsersRightsNeverChange)
{
    for (bool liberar : {true, false}) {
        SCOPED_TRACE(liberar ? "Liberar tudo" : "Bloquear tudo");
        auto e = Abre(QStringLiteral("QUORVANTE"));
        QTreeWidgetItem* usuarios = No(e->TreeAction, "Usuários", "Sistema");
        // The edited id is still 5 here, so it is the login name that protects the node. It starts
        // at 0 and has to stay there through the button and the click, while Cidades follows the
        // button.
        const int antes = TUserPermis::Selecionado(usuarios);
        e->findChild<QPushButton*>(liberar ? "BtLibera" : "BtBloqueia")->click();
        EXPECT_EQ(TUserPermis::Selecionado(usuarios), antes);
        EXPECT_EQ(TUserPermis::Selecionado(No(e->TreeAction, "Cidades", "Cadastros")), liberar ? 1 : 0);
        // The profile's right stays apart.
        EXPECT_EQ(TUserPermis::Selecionado(No(e->TreeAction, "Jornais", "Cadastros")), 2);
        emit e->TreeAction->itemClicked(usuarios, 0);
        EXPECT_EQ(TUserPermis::Selecionado(usuarios), antes);
    }
}

}  // namespace
