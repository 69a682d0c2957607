// Who holds the rights of a form: the procedure on a real embedded database,
// and the viewer driven by its widgets' names.
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/state/UsuarioLogado.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"
#include "tests/users/ImprimeTexto.h"
#include "users/permissoes/CatalogoDireitos.h"
#include "users/permissoes/FrmConsultaPermissoes.h"
#include "users/permissoes/UC_PermissoesexCTR.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// Full label of this module, application and module joined by a colon; the viewer also shows it as
// its window title.
const QString MODULO = QStringLiteral("ZIDAZUZO:ZUZADADI");

// Sets the data modules that the viewer's tests need as globals, and undoes this afterwards. The
// rights written are five: two of FrmCidade count for this module, two belong to FrmJornal, and
// one is of FrmCidade in another module. The later counts of 5 rest on these rows, so adding one
// changes them.
class Permissoes : public TTesteComBanco {
protected:
    void SetUp() override
    {
        TTesteComBanco::SetUp();
        // Only the rights written here: the first administrator's are left out.
        Sql("DELETE FROM UC_PERMISSOESEX");
        const char* linhas[] = {
            "INSERT INTO UC_USUARIOS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, UCTYPEREC) VALUES (10, 'ANA PAULA', 'ANA', 'X', 'U')",
            "INSERT INTO UC_USUARIOS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, UCTYPEREC) VALUES (11, 'JOSÉ SOUZA', 'JOSE', 'X', 'U')",
            "INSERT INTO UC_USUARIOS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, UCTYPEREC) VALUES (12, 'MARIANA LIMA', 'MARIANA', 'X', 'U')",
            "INSERT INTO UC_USUARIOS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, UCTYPEREC) VALUES (50, 'ESCREVENTES', 'P50', 'X', 'P')",
            "INSERT INTO UC_USERPERFILMOD (UC_IDUSERPERFMOD, UCIDUSER, UC_IDMODULO, UCPROFILE) VALUES (1, 11, 1, 50)",
            // Ana holds Alterar herself, in this module; José holds Excluir through the profile, shared by the application.
            "INSERT INTO UC_PERMISSOESEX (UCIDUSER, UCMODULO, UCFORMULARIO, UCCOMPONENTE) VALUES (10, 'ZIDAZUZO:ZUZADADI', 'FrmCidade', 'ActnAlterar')",
            "INSERT INTO UC_PERMISSOESEX (UCIDUSER, UCMODULO, UCFORMULARIO, UCCOMPONENTE) VALUES (50, 'ZIDAZUZO', 'FrmCidade', 'ActnExcluir')",
            // Rights of another form and of another module of the family.
            "INSERT INTO UC_PERMISSOESEX (UCIDUSER, UCMODULO, UCFORMULARIO, UCCOMPONENTE) VALUES (12, 'ZIDAZUZO:ZUZADADI', 'FrmJornal', 'ActnAlterar')",
            "INSERT INTO UC_PERMISSOESEX (UCIDUSER, UCMODULO, UCFORMULARIO, UCCOMPONENTE) VALUES (12, 'ZIDAZUZO:OUTRO', 'FrmCidade', 'ActnIncluir')",
            "INSERT INTO UC_PERMISSOESEX (UCIDUSER, UCMODULO, UCFORMULARIO, UCCOMPONENTE) VALUES (50, 'ZIDAZUZO', 'FrmJornal', 'ActnExcluir')",
        };
        for (const char* l : linhas)
            Sql(QString::fromUtf8(l));
        // The globals take plain pointers while the fixture owns the objects, so TearDown must
        // clear each pointer before its object goes. The server is made first and leaves last.
        m_Servidor = std::make_unique<TDMServer>();
        DefineDMServer(m_Servidor.get());
        m_Cliente = std::make_unique<TDMClient>();
        DefineDMClient(m_Cliente.get());
        // Kept so that TearDown can put it back after a test has replaced it.
        m_Catalogo = CatalogoDireitosExtras();
        Gravador().Limpa();
    }
    void TearDown() override
    {
        // The window goes first, while the data modules still exist; when there is no window,
        // deleting a null pointer does nothing.
        delete TfrmConsultaPermissoes::Instancia();
        TUsuarioLogado::Limpa();
        DefineCatalogoDireitosExtras(m_Catalogo);
        DefineDMClient(nullptr);
        m_Cliente.reset();
        DefineDMServer(nullptr);
        m_Servidor.reset();
        TTesteComBanco::TearDown();
    }
    static TApresentadorGravador& Gravador() { return TApresentadorGravador::Global(); }

    // The procedure's rows as "name|form|component|kind|id", in order.
    QStringList Linhas(const QString& p_Formulario) const
    {
        auto con = NovaConexao();
        TComandoFirebird cmd(*con, "SELECT NOMEUSER, UCFORMULARIO, UCCOMPONENTE, TIPO, CAPTIONCOMPONENTE, UCIDUSER "
                                   "FROM SP_PERMISSOES('" + MODULO + "', '" + p_Formulario +
                                   "') ORDER BY NOMEUSER, UCCOMPONENTE");
        cmd.Abre();
        QStringList linhas;
        while (cmd.Proximo())
            linhas << QStringList{cmd.Valor(0).toString(), cmd.Valor(1).toString(), cmd.Valor(2).toString(),
                                  cmd.Valor(3).toString(), cmd.Valor(5).toString()}
                          .join('|');
        cmd.Fecha();
        return linhas;
    }

    // The viewer, shown, with its grid's rows as "name|caption|kind".
    TfrmConsultaPermissoes& Visualizador()
    {
        // The window is reached again through Instancia and deleted by TearDown, so a test must
        // not delete what it gets here.
        TfrmConsultaPermissoes* f = TfrmConsultaPermissoes::Cria("FrmCidade", "Cadastro de Cidades", MODULO);
        f->show();
        return *f;
    }
    static QStringList Grade(TfrmConsultaPermissoes& f)
    {
        auto* grade = f.findChild<QTableView*>("GrdPermissoes");
        TModeloGrid* m = ModeloGridDe(*grade);
        QStringList linhas;
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList celulas;
            // Cells are found by field name, so the order of the grid's columns can change without
            // touching the tests.
            for (const char* c : {"NOMEUSER", "CAPTIONCOMPONENTE", "TIPO"})
                celulas << m->index(r, m->ColunaDoCampo(c)).data().toString();
            linhas << celulas.join('|');
        }
        return linhas;
    }

    std::unique_ptr<TDMServer> m_Servidor;
    std::unique_ptr<TDMClient> m_Cliente;
    std::vector<TDireitoExtra> m_Catalogo;
};

TEST_F(Permissoes, TheProcedureAnswersOwnAndProfileRightsOfThatFormOnly)
{
    // MARIANA is absent because her right on FrmCidade belongs to OUTRO. The profile's row,
    // labelled with the application alone, still counts for this module and is listed under its
    // member, not under the profile's own name.
    EXPECT_EQ(Linhas("FrmCidade"), (QStringList{"ANA PAULA|FrmCidade|ActnAlterar|USUÁRIO|10",
                                                "JOSÉ SOUZA|FrmCidade|ActnExcluir|PERFIL: ESCREVENTES|50"}));
    EXPECT_EQ(Linhas("frmcidade"), Linhas("FrmCidade")) << "form names compared without case";
    EXPECT_EQ(Linhas("FrmJornal"), (QStringList{"JOSÉ SOUZA|FrmJornal|ActnExcluir|PERFIL: ESCREVENTES|50",
                                                "MARIANA LIMA|FrmJornal|ActnAlterar|USUÁRIO|12"}));
    EXPECT_TRUE(Linhas("FrmNascimento").isEmpty());
    // A new user of the profile holds its rights at once.
    Sql("INSERT INTO UC_USERPERFILMOD (UC_IDUSERPERFMOD, UCIDUSER, UC_IDMODULO, UCPROFILE) VALUES (2, 12, 1, 50)");
    // The new link is enough: no right is written for user 12, and the row carries the profile's
    // 50.
    EXPECT_TRUE(Linhas("FrmCidade").contains("MARIANA LIMA|FrmCidade|ActnExcluir|PERFIL: ESCREVENTES|50"));
}

TEST_F(Permissoes, TheViewerListsCaptionsFiltersAndHidesTheDeleteButton)
{
    // Two entries name the same right in different letter case, and the second one's caption is
    // the one expected. ActnExcluir has no entry, so the grid shows its component name.
    DefineCatalogoDireitosExtras({{"FRMCIDADE", "actnalterar", "Primeira"}, {"FrmCidade", "ActnAlterar", "Alterar Cidade"}});
    TUsuarioLogado::SupervisorUsuario = false;
    TfrmConsultaPermissoes& f = Visualizador();
    EXPECT_EQ(f.windowTitle(), MODULO);
    EXPECT_EQ(f.findChild<QLabel*>("LblTitulo")->text(), "PERMISSÕES FORMULÁRIO - Cadastro de Cidades");
    EXPECT_FALSE(f.findChild<QPushButton*>("BtnExcluirPermissao")->isVisible());
    EXPECT_FALSE(f.findChild<QPushButton*>("BtnExcluirPermissao")->isEnabled());
    EXPECT_EQ(Grade(f), (QStringList{"ANA PAULA|Alterar Cidade|USUÁRIO", "JOSÉ SOUZA|ActnExcluir|PERFIL: ESCREVENTES"}));

    // Small letters find ANA PAULA, so the filter ignores case; an empty box brings both rows
    // back.
    f.findChild<QLineEdit*>("EdtUsuario")->setText("ana");
    f.findChild<QPushButton*>("BtnLocalizar")->click();
    EXPECT_EQ(Grade(f), (QStringList{"ANA PAULA|Alterar Cidade|USUÁRIO"}));
    f.findChild<QLineEdit*>("EdtUsuario")->clear();
    f.findChild<QPushButton*>("BtnLocalizar")->click();
    EXPECT_EQ(Grade(f).size(), 2);
    // A user who is no supervisor cannot delete, even by the handler.
    f.findChild<QTableView*>("GrdPermissoes")->setCurrentIndex(ModeloGridDe(*f.findChild<QTableView*>("GrdPermissoes"))->index(0, 0));
    // Called directly, because click() does nothing on a disabled button. A row was selected
    // first, so the refusal comes from the user not being a supervisor and not from an empty
    // selection.
    f.BtnExcluirPermissaoClick();
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_PERMISSOESEX").toInt(), 5);
}

TEST_F(Permissoes, ASupervisorDeletesTheRightHeldThroughTheProfileAfterYes)
{
    TUsuarioLogado::SupervisorUsuario = true;
    TfrmConsultaPermissoes& f = Visualizador();
    auto* botao = f.findChild<QPushButton*>("BtnExcluirPermissao");
    EXPECT_TRUE(botao->isVisible());
    auto* grade = f.findChild<QTableView*>("GrdPermissoes");
    // Row 1 is José's, after ANA PAULA; what he holds there is the profile's right, so deleting it
    // takes it from the whole profile.
    grade->setCurrentIndex(ModeloGridDe(*grade)->index(1, 0));

    Gravador().Responde(RESP_NAO);
    botao->click();
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto,
              "Deseja excluir a permissão: \r\nActnExcluir\r\ndo PERFIL: ESCREVENTES\r\n JOSÉ SOUZA ?");
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_PERMISSOESEX").toInt(), 5);

    // Emptied so that the question is message 0 again and the confirmation message 1.
    Gravador().Limpa();
    Gravador().Responde(RESP_SIM);
    botao->click();
    ASSERT_EQ(Gravador().mensagens.size(), 2);
    EXPECT_EQ(Gravador().mensagens[1].texto, "Permissão excluída com sucesso!");
    // The profile's shared right is gone; the other form's right of the profile stays.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_PERMISSOESEX WHERE UCIDUSER = 50").toInt(), 1);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_PERMISSOESEX WHERE UCIDUSER = 50 AND UCFORMULARIO = 'FrmJornal'").toInt(), 1);
    // The grid shows the catalogue's caption of the right.
    EXPECT_EQ(Grade(f), (QStringList{"ANA PAULA|Alterar|USUÁRIO"}));
}

TEST_F(Permissoes, SaveRulesOfAnExtendedRight)
{
    TUC_PermissoesexCTR p;
    p.UCMODULO = "  ZIDAZUZO ";
    p.UCCOMPONENTE = " ActnAlterar";
    // PodeGravar trims the fields and sorts the empty ones into two lists: UCKEY may go in as
    // null, UCIDUSER and UCFORMULARIO are required. It answers true even so; the refusal comes
    // from Inserir below.
    EXPECT_TRUE(p.PodeGravar(TModel::OP_INSERIR));
    EXPECT_EQ(p.UCMODULO, "ZIDAZUZO");
    EXPECT_EQ(p.LISTA_NULOS, QStringList{"UCKEY"});
    EXPECT_EQ(p.LISTA_NAO_NULOS, (QStringList{"UCIDUSER", "UCFORMULARIO"}));
    TModel::InicializaScript();
    Gravador().Limpa();
    EXPECT_FALSE(TModel::Inserir(p)) << "required columns refused";
    p.UCIDUSER = 10;
    p.UCFORMULARIO = "FrmJornal";
    EXPECT_TRUE(TModel::InsertDireto(p, true, true));
    // User 10 had no right on FrmJornal among the rows written at the start, so the one found is
    // the new one; its empty key was stored as null, not as an empty text.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_PERMISSOESEX WHERE UCIDUSER = 10 AND UCFORMULARIO = 'FrmJornal' "
                      "AND UCKEY IS NULL").toInt(), 1);
}

}  // namespace
