/*
 * Checks how a combo box is filled from a query or from ready "code | text" entries, and how it is
 * reloaded. CarregaComboDinamico builds the list and keeps its SQL in Select;
 * RecarregaComboDinamico later repeats that load for the same combo. The reload button only calls
 * OnReloadDados, so a test has to set that callback before it clicks. The last test needs no
 * database, as it compares just the SQL text.
 */
#include "shell/controls/ComboDinamico.h"
#include "shell/controls/QZ_ComboDinamico.h"
#include "tests/shell/ComBancoShell.h"
#include "tests/support/ApresentadorGravador.h"

#include <QToolButton>

namespace {

// Puts three clerks in the table before each test, two active and one inactive. CARLOS has the
// lower code but BEATRIZ comes first by name, so a list in code order would fail. ANTONIO must
// never appear, as his status is "I".
class ComboDinamicoTest : public TTesteShellComBanco {
protected:
    void SetUp() override
    {
        TTesteShellComBanco::SetUp();
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, CARGO, CARGO_ZUZADADI) VALUES (10, 'CARLOS', 'A', 'ESCREVENTE', 'ESCREVENTE')");
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, CARGO, CARGO_ZUZADADI) VALUES (20, 'BEATRIZ', 'A', 'ESCREVENTE', 'ESCREVENTE')");
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, CARGO, CARGO_ZUZADADI) VALUES (30, 'ANTONIO', 'I', 'ESCREVENTE', 'ESCREVENTE')");
    }
    TQZComboDinamico m_Combo;
};

TEST_F(ComboDinamicoTest, EscreventesAtivosComConsolidadoESelecione)
{
    // The first flag adds the "0" entry and the last one the "-1" entry, in that order and ahead
    // of the rows. Loading selects the first entry, here code 0.
    ASSERT_TRUE(CarregaComboDinamico(m_Combo, 1, nullptr, true, QString(), true));
    EXPECT_EQ(m_Combo.Values(), QStringList({QStringLiteral("0 | <Consolidado>"), QStringLiteral("-1 | <Selecione>"),
                                             QStringLiteral("20 | BEATRIZ"), QStringLiteral("10 | CARLOS")}));
    EXPECT_EQ(m_Combo.currentText(), QStringLiteral("<Consolidado>"));
    EXPECT_EQ(m_Combo.GetCodigo(), QStringLiteral("0"));
    // The two spaces before ORDER BY enclose the place of the extra condition, which is empty
    // here. That condition starts with AND because the WHERE is already there.
    EXPECT_EQ(m_Combo.Select,
              QStringLiteral("SELECT CODESCREVENTE, NOME FROM ESCREVENTE WHERE (STATUS = 'A')  ORDER BY NOME"));

    // The extra condition goes before the order, and the own "Selecione" text is kept.
    ASSERT_TRUE(CarregaComboDinamico(m_Combo, 1, nullptr, false, QString(), true, QStringLiteral("AND CODESCREVENTE > 15"),
                                     QStringLiteral("<Todos>")));
    // Code 10 fails the extra condition, and code 30 passes it but is still held back by its
    // status.
    EXPECT_EQ(m_Combo.Values(), QStringList({QStringLiteral("-1 | <Todos>"), QStringLiteral("20 | BEATRIZ")}));
}

TEST_F(ComboDinamicoTest, RecargaMantemOCodigoEMostraLinhaDeOutraConexao)
{
    ASSERT_TRUE(CarregaComboDinamico(m_Combo, 1, nullptr, false, QString(), true));
    m_Combo.SetTexto(QStringLiteral("10"), 0);
    Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, CARGO, CARGO_ZUZADADI) VALUES (40, 'ALICE', 'A', 'ESCREVENTE', 'ESCREVENTE')");
    // The new row is in the table, but the loaded list stays at three entries until a reload.
    EXPECT_EQ(m_Combo.count(), 3);

    m_Combo.OnReloadDados = [](TQZComboDinamico& c) { RecarregaComboDinamico(c, 1); };
    m_Combo.DefineReloadButtonEnabled(trbTrue);
    m_Combo.BotaoReload()->click();
    EXPECT_EQ(m_Combo.Values(), QStringList({QStringLiteral("-1 | <Selecione>"), QStringLiteral("40 | ALICE"),
                                             QStringLiteral("20 | BEATRIZ"), QStringLiteral("10 | CARLOS")}));
    // The choice is kept by code, not by position: CARLOS moves from index 2 to index 3 when ALICE
    // comes in above. The "-1" entry also survives, although the reload call names only the type.
    EXPECT_EQ(m_Combo.GetCodigo(), QStringLiteral("10"));
    EXPECT_EQ(m_Combo.currentText(), QStringLiteral("CARLOS"));

    // A chosen code that is gone selects the first entry.
    Sql("UPDATE ESCREVENTE SET STATUS = 'I' WHERE CODESCREVENTE = 10");
    ASSERT_TRUE(RecarregaComboDinamico(m_Combo, 1));
    EXPECT_EQ(m_Combo.GetCodigo(), QStringLiteral("-1"));
}

TEST_F(ComboDinamicoTest, BotaoDeRecargaSoVoltaAoAbrirALista)
{
    int recargas = 0;
    m_Combo.OnReloadDados = [&](TQZComboDinamico&) { ++recargas; };
    m_Combo.DefineReloadButtonEnabled(trbTrue);
    EXPECT_EQ(m_Combo.BotaoReload()->toolTip(), QStringLiteral("Clique aqui para atualizar lista de opções"));
    m_Combo.BotaoReload()->click();
    // The first click disables the button, and click() on a disabled button does nothing, so the
    // count stays at 1.
    m_Combo.BotaoReload()->click();
    EXPECT_EQ(recargas, 1);
    EXPECT_FALSE(m_Combo.BotaoReload()->isEnabled());
    EXPECT_EQ(m_Combo.BotaoReload()->toolTip(), QStringLiteral("Lista de opções atualizada."));

    // Opening and closing the list enables the button again, which allows one more reload.
    m_Combo.showPopup();
    m_Combo.hidePopup();
    EXPECT_TRUE(m_Combo.BotaoReload()->isEnabled());
    m_Combo.BotaoReload()->click();
    EXPECT_EQ(recargas, 2);

    int buscas = 0;
    m_Combo.OnBuscaAvancada = [&](TQZComboDinamico&) { ++buscas; };
    m_Combo.ClickBtnAuxiliar(2);
    m_Combo.ClickBtnAuxiliar(3);
    // Of the auxiliary buttons 2 and 3 exactly one runs the search, and neither counts as a
    // reload.
    EXPECT_EQ(buscas, 1);
    EXPECT_EQ(recargas, 2);
}

TEST_F(ComboDinamicoTest, EntradasProntasNaoSaoRecarregadasEConsultaComErroMantemALista)
{
    const QStringList prontas = {QStringLiteral("A | Ativo"), QStringLiteral("I | Inativo")};
    ASSERT_TRUE(CarregaComboDinamico(m_Combo, 99, &prontas, false, QString(), false));
    EXPECT_EQ(m_Combo.count(), 2);
    // Ready entries have no query to repeat, so the reload answers false and leaves the list as it
    // was.
    EXPECT_FALSE(RecarregaComboDinamico(m_Combo, 99));
    EXPECT_EQ(m_Combo.Values(), prontas);

    ASSERT_TRUE(CarregaComboDinamico(m_Combo, 1, nullptr, false, QString(), false));
    const QStringList antes = m_Combo.Values();
    const QString selectAntes = m_Combo.Select;
    // Emptied here so that a recorded message can only come from the failing query below.
    TApresentadorGravador::Global().Limpa();
    EXPECT_FALSE(CarregaComboDinamico(m_Combo, 7, nullptr, false, QStringLiteral("SELECT X, Y FROM TABELA_INEXISTENTE"),
                                      true));
    EXPECT_FALSE(TApresentadorGravador::Global().mensagens.isEmpty());
    // A failed query must change neither the entries nor Select, or a later reload would repeat
    // the broken SQL.
    EXPECT_EQ(m_Combo.Values(), antes);
    EXPECT_EQ(m_Combo.Select, selectAntes);
}

TEST(SqlComboDinamico, TextosDosOutrosTipos)
{
    // Each type gets the same SQL of the caller, and only type 0 uses it; types 2 to 6 have a
    // fixed text. Types 5 and 6 also keep to rows with SITUACAO 'A'.
    const std::pair<int, const char*> casos[] = {
        {2, "SELECT CODFUNCAO, DESCRICAO, PROCURADOR FROM FUNCAO  ORDER BY DESCRICAO"},
        {3, "SELECT CODTDPJFUNCAO, DESCRICAO FROM TD_PJ_FUNCAO  ORDER BY DESCRICAO"},
        {4, "SELECT ID_TDMARCA, DESCRICAO FROM TD_MARCAS  ORDER BY DESCRICAO"},
        {5, "SELECT CODNATUREZA_TD, DESCRICAO FROM TD_NATUREZA WHERE (SITUACAO = 'A')  ORDER BY DESCRICAO"},
        {6, "SELECT CODNATUREZA_PJ, DESCRICAO FROM PJ_NATUREZA WHERE (SITUACAO = 'A')  ORDER BY DESCRICAO"},
        {0, "SELECT A, B FROM C"},
    };
    for (const auto& [tipo, sql] : casos) {
        SCOPED_TRACE(tipo);
        EXPECT_EQ(SqlComboDinamico(tipo, QStringLiteral("SELECT A, B FROM C"), QString()), QString::fromLatin1(sql));
    }
}

}  // namespace
