// The look-up panel and the look-up catalogue on a real embedded database,
// the search window answered at once by the test.
#include "core/widgets/Janelas.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/FrmConsulta.h"
#include "shell/forms/ListasNomeadas.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/empresa/InfoEmpresa.h"
#include "tests/shell/ComBancoShell.h"
#include "tests/support/ApresentadorGravador.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

// Starts a test with four cities, three rows in ESCREVENTE, two offices and one visible panel. The
// rows are picked so that a given text matches none, one or two of them; changing a name or a
// status here changes the answers expected further down.
class PnlPesquisaTest : public TTesteShellComBanco {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the inserts below need its database.
        TTesteShellComBanco::SetUp();
        TApresentadorGravador::Global().Instala();
        // The recorder is global, so boxes left by an earlier test would otherwise be counted in
        // this one.
        TApresentadorGravador::Global().Limpa();
        TFrmConsulta::Registra();
        // SANTOS and SANTO ANDRE share the start "SANT", which makes it ambiguous, while "CAMP"
        // and "NITE" each begin a single name.
        for (const char* c : {"(1, 'SANTOS', 'SP', '3548500', 'BRASIL')", "(2, 'SANTO ANDRE', 'SP', '3547809', 'BRASIL')",
                              "(3, 'CAMPINAS', 'SP', '3509502', 'BRASIL')", "(4, 'NITEROI', 'RJ', '3303302', 'BRASIL')"})
            Sql(QStringLiteral("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES ") + QLatin1String(c));
        // Row 1 is active with ESCREVENTE 'S', row 2 is active with 'N' and row 5 is inactive with
        // 'S', so a condition on either column can be told apart by which code it drops.
        for (const char* e : {"(1, 'ANA ESCREVENTE', 'A', 'S', 'ESCREVENTE', 'ESCREVENTE')",
                              "(2, 'BRUNO AUXILIAR', 'A', 'N', 'AUXILIAR', 'AUXILIAR')",
                              "(5, 'CARLOS INATIVO', 'I', 'S', 'ESCREVENTE', 'ESCREVENTE')"})
            Sql(QStringLiteral("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES ") +
                QLatin1String(e));
        // CODCIDADE 4 ties this office to NITEROI, whose name the look-up returns in place of the
        // number.
        Sql("INSERT INTO CARTORIOSP (CODCARTORIOSP, NOME, CODCIDADE, ENDERECO, NUMEROPREDIO, BAIRRO) VALUES "
            "(7, '2 OFICIO DE NITEROI', 4, 'RUA DA CONCEICAO', '10', 'CENTRO')");
        // The name itself begins with six digits that are nobody's code, so typing 123456 can only
        // be answered through the name.
        Sql("INSERT INTO CARTORIOSP (CODCARTORIOSP, NOME, CODCIDADE, ENDERECO, NUMEROPREDIO, BAIRRO) VALUES "
            "(8, '123456 - OFICIO DE CAMPINAS', 3, 'RUA BARAO DE JAGUARA', '900', 'CENTRO')");
        m_Painel = std::make_unique<TPnlPesquisa>();
        m_Painel->show();
        // The hook is static and captures this fixture, so it has to be removed before the fixture
        // dies. It runs inside AbreConsultaF7, which means the recorded values are ready as soon
        // as that call returns.
        TPnlPesquisa::ExibeJanelaConsulta = [this](TFrmConsulta& j) {
            // The filter is noted before the window is shown. A missing item is recorded as an
            // empty text, so the list still grows by one per window.
            const auto* sql = j.JvMultiStrHolderConsulta->ItemPorNome(QStringLiteral("SQL SELECT"));
            janelas << (sql ? TMultiStrHolder::Valor(*sql, QStringLiteral("WHERE_FILTRO")).trimmed() : QString());
            j.show();
            QApplication::processEvents();
            // A window without a filter opens empty until the clerk searches.
            if (j.CDSConsulta().Ativo() && j.CDSConsulta().Vazio())
                j.SpdBtnLocalizarClick();
            // Read after the possible search above, so both values describe what the window
            // finally holds.
            janelaAbriu = j.CDSConsulta().Ativo();
            // -1 stands for a dataset that did not open, which keeps it apart from an open one
            // with 0 rows.
            linhasJanela = j.CDSConsulta().Ativo() ? j.CDSConsulta().QuantidadeRegistros() : -1;
            // Capturing needs a current row, so an empty window is simply hidden and the panel
            // gets nothing back.
            if (capturar && linhasJanela > 0) {
                j.CDSConsulta().Primeiro();
                j.SpdBtnCapturarClick();
            }
            j.hide();
        };
    }
    void TearDown() override
    {
        // Must go before the members do, since the lambda holds a pointer to this fixture.
        TPnlPesquisa::ExibeJanelaConsulta = nullptr;
        // The office flags are static, and one test below switches them on; left set, they would
        // change the WHERE of later tests.
        TInfoEmpresa::Limpa();
        // The panel is destroyed while the base fixture's database is still up.
        m_Painel.reset();
        TTesteShellComBanco::TearDown();
    }
    // Types a code and leaves the edit, as the clerk does.
    void Digita(const QString& p_Codigo)
    {
        QLineEdit* e = m_Painel->PesquisaComboEdit;
        // Qt gives focus only within the active window; without this the edit would never gain
        // focus, and so never lose it, and no look-up would run.
        QApplication::setActiveWindow(m_Painel.get());
        e->setFocus();
        QApplication::processEvents();
        e->setText(p_Codigo);
        // Losing the focus is what starts the look-up; setting the text alone does not count as
        // leaving the edit.
        e->clearFocus();
        QApplication::processEvents();
    }
    QString Descricao() const { return m_Painel->PesquisaStaticText->text(); }
    QList<TApresentadorGravador::TCaixa>& Caixas() { return TApresentadorGravador::Global().caixas; }

    std::unique_ptr<TPnlPesquisa> m_Painel;
    // One entry per window opened by the fixture's hook, in order, so an empty list proves that
    // none was.
    QStringList janelas;
    // When true the hook captures the first row; when false it closes the window without a choice.
    bool capturar = false;
    bool janelaAbriu = false;
    int linhasJanela = -1;
};

// The answer is 0 for an empty text, 1 for a single row, 2 for more than one and -1 for none. A
// single match also fills the edit with the row's code and the label with its description.
TEST_F(PnlPesquisaTest, ConsultaCodigoAnswersByWhatItFinds)
{
    ConfiguraConsultaF7(*m_Painel, 10);
    struct TCaso {
        const char* codigo;
        int resposta;
        const char* edit;
        const char* descricao;
    };
    // A quote stays part of the searched text. If it ended the literal, the last case would match
    // all four cities and answer 2 instead of -1.
    const TCaso casos[] = {
        {"", 0, "", ""},
        {"1", 1, "1", "SANTOS - SP"},
        {"99", -1, "", ""},
        {"CAMP", 1, "3", "CAMPINAS - SP"},
        {"SANT", 2, "", ""},
        {"' OR 1=1 --", -1, "", ""},
        {"NITEROI' OR CIDADE LIKE '%", -1, "", ""},
    };
    // The same panel serves all cases, so the order matters: "99" comes after the hit on "1" and
    // shows that a failed look-up wipes the edit and the description left by the previous one.
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(m_Painel->ConsultaCodigo(QString::fromUtf8(c.codigo)), c.resposta);
        EXPECT_EQ(m_Painel->PesquisaComboEdit->text(), QString::fromUtf8(c.edit));
        EXPECT_EQ(Descricao(), QString::fromUtf8(c.descricao));
        EXPECT_EQ(m_Painel->ValidouCodigo(), c.resposta == 1);
    }
    // RetornoCampo counts from 1: for NITEROI, 1 is the name, 2 the code, 3 the state and 5 the
    // CODIBGE value. Position 6 gives an empty text rather than an error.
    m_Painel->ConsultaCodigo(QStringLiteral("4"));
    EXPECT_EQ(m_Painel->Result_Primary_Key1(), "4");
    EXPECT_EQ(m_Painel->RetornoCampo(1), "NITEROI");
    EXPECT_EQ(m_Painel->RetornoCampo(2), "4");
    EXPECT_EQ(m_Painel->RetornoCampo(3), "RJ");
    EXPECT_EQ(m_Painel->RetornoCampo(5), "3303302");
    EXPECT_EQ(m_Painel->RetornoCampo(6), "");
    // Neither "not found" nor "more than one" shows a box; the caller learns it from the answer
    // alone.
    EXPECT_TRUE(Caixas().isEmpty());
}

TEST_F(PnlPesquisaTest, LeavingTheEditLooksUpAndOpensTheWindowOnlyWhenNeeded)
{
    ConfiguraConsultaF7(*m_Painel, 10);
    struct TCaso {
        const char* nome;
        const char* digitado;
        bool capturar;
        QStringList janelas;  // WHERE_FILTRO of each window opened
        const char* edit;
        const char* descricao;
    };
    // A text is first tried as the start of a name. "NTOS" starts none, so it is retried as
    // '%NTOS%' and finds only SANTOS. "SANT" already has two rows, so it is not retried and the
    // window gets 'SANT%'. "XYZ" fails both ways, and the window opens with the wider '%XYZ%'.
    const TCaso casos[] = {
        {"one code", "3", false, {}, "3", "CAMPINAS - SP"},
        {"a name's start", "NITE", false, {}, "4", "NITEROI - RJ"},
        {"retried anywhere with %", "NTOS", false, {}, "1", "SANTOS - SP"},
        {"two rows open the window, the first is taken", "SANT", true, {"WHERE (CIDADE LIKE 'SANT%')"}, "2",
         "SANTO ANDRE - SP"},
        {"nothing found opens it with the % text", "XYZ", false, {"WHERE (CIDADE LIKE '%XYZ%')"}, "", ""},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        janelas.clear();
        capturar = c.capturar;
        // Erasing first makes each case start from an empty panel. The list was cleared before it,
        // so a window wrongly opened by an empty code would also fail the comparison.
        Digita(QString());
        Digita(QString::fromUtf8(c.digitado));
        EXPECT_EQ(janelas, c.janelas);
        EXPECT_EQ(m_Painel->PesquisaComboEdit->text(), QString::fromUtf8(c.edit));
        EXPECT_EQ(Descricao(), QString::fromUtf8(c.descricao));
        if (!c.janelas.isEmpty()) {
            EXPECT_TRUE(janelaAbriu);
        }
    }
    EXPECT_TRUE(m_Painel->Modificado);
    // Erasing the code empties every result.
    Digita(QString());
    EXPECT_EQ(Descricao(), QString());
    EXPECT_EQ(m_Painel->Result_Primary_Key1(), QString());
    EXPECT_EQ(m_Painel->RetornoCampo(1), QString());
}

// The ambiguous "SANT" would open the window if typed; here it only leaves the description empty,
// so a form can load a record without the user being interrupted.
TEST_F(PnlPesquisaTest, MostraDadosNeverOpensTheWindow)
{
    ConfiguraConsultaF7(*m_Painel, 10);
    m_Painel->MostraDados(QStringLiteral("2"));
    EXPECT_EQ(Descricao(), "SANTO ANDRE - SP");
    m_Painel->MostraDados(QStringLiteral("SANT"));
    EXPECT_EQ(Descricao(), QString());
    m_Painel->MostraDados(QString());
    EXPECT_EQ(Descricao(), QString());
    EXPECT_TRUE(janelas.isEmpty());
}

// Kind 13 rejects both 5 (inactive) and 2 (ESCREVENTE 'N'). Setting CodigoEdicao to 5 lets that
// one code through, so a record that already holds it can still be shown.
TEST_F(PnlPesquisaTest, CodigoEdicaoReachesARowTheFixedWhereExcludes)
{
    ConfiguraConsultaF7(*m_Painel, 13);
    EXPECT_EQ(m_Painel->ConsultaCodigo(QStringLiteral("5")), -1);
    EXPECT_EQ(m_Painel->ConsultaCodigo(QStringLiteral("2")), -1);
    EXPECT_EQ(m_Painel->ConsultaCodigo(QStringLiteral("1")), 1);
    m_Painel->CodigoEdicao = QStringLiteral("5");
    EXPECT_EQ(m_Painel->ConsultaCodigo(QStringLiteral("5")), 1);
    EXPECT_EQ(Descricao(), "CARLOS INATIVO");
    ConfiguraConsultaF7(*m_Painel, 14);
    // Cleared so that the refusal of 5 below comes from kind 14's own condition, which accepts row
    // 2 but not an inactive one.
    m_Painel->CodigoEdicao.clear();
    EXPECT_EQ(m_Painel->ConsultaCodigo(QStringLiteral("2")), 1);
    EXPECT_EQ(m_Painel->ConsultaCodigo(QStringLiteral("5")), -1);
    // The window's fixed WHERE lets the edited row be chosen again.
    m_Painel->CondicaoEdicao = QStringLiteral("(CODESCREVENTE = 5)");
    capturar = false;
    m_Painel->AbreConsultaF7();
    // Rows 1 and 2 meet the kind's condition and 5 comes in through CondicaoEdicao, which makes 3.
    EXPECT_EQ(linhasJanela, 3);
}

TEST_F(PnlPesquisaTest, OtherOfficesMatchASixDigitCodeByNameAndCity)
{
    ConfiguraConsultaF7(*m_Painel, 8);
    EXPECT_EQ(m_Painel->ConsultaCodigo(QStringLiteral("7")), 1);
    EXPECT_EQ(m_Painel->RetornoCampo(3), "NITEROI");
    EXPECT_EQ(m_Painel->ConsultaCodigo(QStringLiteral("123456")), 1);
    EXPECT_EQ(Descricao(), "123456 - OFICIO DE CAMPINAS");
    // No office name starts with this text: it is the city of office 7 and the end of its name.
    // The edit must still end up with the office's code, not the city's 4.
    EXPECT_EQ(m_Painel->ConsultaCodigo(QStringLiteral("NITEROI")), 1);
    EXPECT_EQ(m_Painel->PesquisaComboEdit->text(), "7");
}

// The properties are filled by hand, without the catalogue, to leave one out on purpose. The
// missing one is named in a box and no window opens.
TEST_F(PnlPesquisaTest, MissingPropertiesAndQueryErrorsAreToldWithoutSql)
{
    m_Painel->Consulta_F7_TituloJanela = QStringLiteral("Teste");
    m_Painel->Consulta_F7_CabecalhoGrid = QStringLiteral("Nome, Código");
    m_Painel->Consulta_F7_Select = QStringLiteral("SELECT NOME, CODESCREVENTE");
    m_Painel->AbreConsultaF7();
    ASSERT_EQ(Caixas().size(), 1);
    EXPECT_EQ(Caixas()[0].texto, "Propriedade: Consulta_F7_From   nao informada");
    EXPECT_TRUE(janelas.isEmpty());

    // Emptied so that the count of 1 below belongs to the failing query alone.
    Caixas().clear();
    m_Painel->Consulta_F7_From = QStringLiteral("FROM ESCREVENTE");
    m_Painel->Consulta_F7_Select = QStringLiteral("SELECT COLUNA_QUE_NAO_EXISTE, CODESCREVENTE");
    // A failed query answers -1 just like a code that is not found; only the box tells the two
    // apart. It keeps the database's own message, which names the column, but not the statement.
    EXPECT_EQ(m_Painel->ConsultaCodigo(QStringLiteral("1")), -1);
    ASSERT_EQ(Caixas().size(), 1);
    EXPECT_TRUE(Caixas()[0].texto.startsWith(QStringLiteral("Erro ocorrido:\r\n")));
    EXPECT_TRUE(Caixas()[0].texto.contains(QStringLiteral("COLUNA_QUE_NAO_EXISTE")));
    EXPECT_FALSE(Caixas()[0].texto.contains(QStringLiteral("SELECT")));
}

TEST_F(PnlPesquisaTest, EveryUsedKindOpensOnTheDatabase)
{
    capturar = false;
    int usados = 0;
    // Numbers 0 to 38 must all have an entry whose numero equals its index, including the kinds
    // not in use, which are skipped only after that check.
    for (int tipo = 0; tipo <= 38; ++tipo) {
        const TTipoConsultaF7* t = TipoConsultaF7(tipo);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->numero, tipo);
        if (!t->usado)
            continue;
        ++usados;
        SCOPED_TRACE(tipo);
        // A fresh panel per kind, so no property set by one kind can hide a gap in the next.
        TPnlPesquisa painel;
        ConfiguraConsultaF7(painel, tipo);
        // Code 1 may or may not exist in the kind's table, but a code must not match more than one
        // row.
        EXPECT_NE(painel.ConsultaCodigo(QStringLiteral("1")), 2);
        // The answer is not checked, since it depends on the data; what counts is that the text
        // search leaves no box or message.
        painel.ConsultaCodigo(QStringLiteral("A"));
        janelaAbriu = false;
        // Replaces the fixture's hook with one that neither searches nor captures: the window has
        // to open its dataset by itself.
        TPnlPesquisa::ExibeJanelaConsulta = [this](TFrmConsulta& j) {
            j.show();
            QApplication::processEvents();
            janelaAbriu = j.CDSConsulta().Ativo();
            j.hide();
        };
        painel.AbreConsultaF7();
        EXPECT_TRUE(janelaAbriu);
        EXPECT_TRUE(Caixas().isEmpty());
        EXPECT_TRUE(TApresentadorGravador::Global().mensagens.isEmpty());
        Caixas().clear();
        TApresentadorGravador::Global().mensagens.clear();
    }
    // Fixed on purpose: putting a kind into use, or retiring one, has to be reflected here.
    EXPECT_EQ(usados, 19);
    // Out of range on either side gives null, so a caller must test the pointer before reading it.
    EXPECT_EQ(TipoConsultaF7(39), nullptr);
    EXPECT_EQ(TipoConsultaF7(-1), nullptr);
}

TEST_F(PnlPesquisaTest, CatalogueSetsCaptionOnlyWhenEmptyAndKindThreeFollowsTheOffice)
{
    // The catalogue writes the caption only over an empty one, so it is emptied first; the caption
    // " Naturalidade" set afterwards survives the same call.
    m_Painel->DefineCaption(QString());
    ConfiguraConsultaF7(*m_Painel, 10);
    EXPECT_EQ(m_Painel->Caption(), " Cidade");
    m_Painel->DefineCaption(QStringLiteral(" Naturalidade"));
    ConfiguraConsultaF7(*m_Painel, 10);
    EXPECT_EQ(m_Painel->Caption(), " Naturalidade");
    // A kind outside the catalogue touches only the connection settings.
    ConfiguraConsultaF7(*m_Painel, 40);
    EXPECT_EQ(m_Painel->Consulta_F7_From, "FROM CIDADE");
    EXPECT_EQ(m_Painel->Consulta_F7_ServerMethodName, "TDMServer.ConsultaSQL");

    struct TCaso {
        const char* nome;
        const char *notas, *civil, *imoveis, *protesto, *titulos;
        const char* where;
    };
    // Each flag set to 'S' adds one range of CODIGO_ATO, joined by OR; titles cover 500 to 699. An
    // empty flag counts as off, and with none on, the AND group is left out entirely. The texts
    // are compared exactly, double and trailing spaces included.
    const TCaso casos[] = {
        {"none", "N", "N", "", "N", "N", "WHERE (A.STATUS = 'A')"},
        {"civil registry only", "N", "S", "N", "N", "N",
         "WHERE (A.STATUS = 'A') AND ((A.CODIGO_ATO BETWEEN 200 AND 299) ) "},
        {"notes and titles", "S", "N", "N", "N", "S",
         "WHERE (A.STATUS = 'A') AND ((A.CODIGO_ATO BETWEEN 100 AND 199)  OR (A.CODIGO_ATO BETWEEN 500 AND 699) ) "},
        {"all five", "S", "S", "S", "S", "S",
         "WHERE (A.STATUS = 'A') AND ((A.CODIGO_ATO BETWEEN 100 AND 199)  OR (A.CODIGO_ATO BETWEEN 200 AND 299)  OR "
         "(A.CODIGO_ATO BETWEEN 300 AND 399)  OR (A.CODIGO_ATO BETWEEN 400 AND 499)  OR (A.CODIGO_ATO BETWEEN 500 AND 699) ) "},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        TInfoEmpresa::OficioNotas = QString::fromLatin1(c.notas);
        TInfoEmpresa::RegistroCivil = QString::fromLatin1(c.civil);
        TInfoEmpresa::RegistroImoveis = QString::fromLatin1(c.imoveis);
        TInfoEmpresa::Protesto = QString::fromLatin1(c.protesto);
        TInfoEmpresa::RegistroTitulos = QString::fromLatin1(c.titulos);
        ConfiguraConsultaF7(*m_Painel, 3);
        EXPECT_EQ(m_Painel->Consulta_F7_WhereFixo, QString::fromUtf8(c.where));
    }
    // The acts below refer to this row through IDSELO_CLASSIF 1.
    Sql("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (1, 'A', 1.5)");
    // All three descriptions begin with "ATO", but 150 is outside the civil range 200 to 299 and
    // 260 is inactive. Only 250 is left, so the search answers 1 rather than 2.
    for (const char* a : {"(1, '150', 'ATO DE NOTAS', 10, 'A', 1, 'ATO DE NOTAS')",
                          "(2, '250', 'ATO CIVIL ATIVO', 20, 'A', 1, 'ATO CIVIL ATIVO')",
                          "(3, '260', 'ATO CIVIL INATIVO', 30, 'I', 1, 'ATO CIVIL INATIVO')"})
        Sql(QStringLiteral("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAORESUMO, VALOR, STATUS, IDSELO_CLASSIF, "
                           "DESCRICAO) VALUES ") +
            QLatin1String(a));
    // Drops the five flags left on by the last case; otherwise act 150 would match as well.
    TInfoEmpresa::Limpa();
    TInfoEmpresa::RegistroCivil = QStringLiteral("S");
    ConfiguraConsultaF7(*m_Painel, 3);
    EXPECT_EQ(m_Painel->ConsultaCodigo(QStringLiteral("ATO")), 1);
    EXPECT_EQ(Descricao(), "ATO CIVIL ATIVO");
    // The key is ID_ATO 2, not the CODIGO_ATO 250 that the condition tests.
    EXPECT_EQ(m_Painel->Result_Primary_Key1(), "2");
    EXPECT_EQ(m_Painel->RetornoCampo(4), "A");
}

}  // namespace
