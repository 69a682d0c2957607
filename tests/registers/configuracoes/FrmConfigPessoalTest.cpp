/*
 * Runs the personal settings form against a test database and compares the three places where a
 * setting shows up: the user's rows in CONFIGURACAO, the session globals and the widgets. A test
 * puts rows or globals in place first and calls Abre afterwards, because the form takes its values
 * over while it opens. Saving goes the other way, from the widgets to the rows, which Linhas reads
 * back, and to the globals. The fixture holds the form, so its widgets can still be checked after
 * it has closed.
 */
#include "registers/configuracoes/FrmConfigPessoal.h"

#include "core/base/Texto.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "shell/principal/AcoesPrincipal.h"
#include "tests/registers/ComBancoRegistros.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Key of the user's rows in the MAQUINA column. Its number has to match the UCIdUser set in SetUp;
// with a different one the form would not find the rows written here and would show its defaults.
const QString USUARIO = QStringLiteral("UCIDUSER=12");
const QString MODULO = QStringLiteral("REGISTRO CIVIL");

class FrmConfigPessoalTest : public TTesteRegistros {
protected:
    void SetUp() override
    {
        TTesteRegistros::SetUp();
        TUsuarioLogado::UCIdUser = 12;
        // Style 3 is shown as "Azul". The save tests need a start value that differs from what
        // they choose, so that a changed or unchanged global can be told apart.
        TInfoConexao::EstiloBotoes = 3;
        TUsuarioLogado::AcaoNovoFormulario = QStringLiteral("Abrir");
    }
    void TearDown() override
    {
        // The form goes first and pending events run next, while the globals and the base fixture
        // it was opened with are still in place.
        m_Form.reset();
        QApplication::processEvents();
        TUsuarioLogado::UCIdUser = 0;
        TInfoConexao::EstiloBotoes = 0;
        TUsuarioLogado::AcaoNovoFormulario = QStringLiteral("Abrir");
        TTesteRegistros::TearDown();
    }
    TfrmConfigPessoal& Abre()
    {
        // The new form is built before the assignment destroys the former one. A reference
        // returned by an earlier call is dangling from here on, so tests use only the latest one.
        m_Form = std::make_unique<TfrmConfigPessoal>();
        m_Form->show();
        QApplication::processEvents();
        return *m_Form;
    }
    void Linha(const QString& p_Maquina, const QString& p_Identificador, const QString& p_Parametro,
               const QString& p_Conteudo) const
    {
        Sql("INSERT INTO CONFIGURACAO (MAQUINA, IDENTIFICADOR, PARAMETRO, CONTEUDO) VALUES (" + QuotedStr(p_Maquina) +
            ", " + QuotedStr(p_Identificador) + ", " + QuotedStr(p_Parametro) + ", " + QuotedStr(p_Conteudo) + ")");
    }
    // IDENTIFICADOR/PARAMETRO=CONTEUDO of every row of the user, in key order.
    QStringList Linhas() const
    {
        QStringList linhas;
        auto conexao = NovaConexao();
        // The fixed order lets a test compare the whole list at once, so a duplicate, missing or
        // surplus row of this user fails the comparison.
        TComandoFirebird cmd(*conexao, "SELECT IDENTIFICADOR, PARAMETRO, CONTEUDO FROM CONFIGURACAO WHERE MAQUINA = " +
                                           QuotedStr(USUARIO) + " ORDER BY IDENTIFICADOR, PARAMETRO");
        cmd.Abre();
        while (cmd.Proximo())
            linhas << cmd.Valor(0).toString() + "/" + cmd.Valor(1).toString() + "=" + cmd.Valor(2).toString();
        cmd.Fecha();
        return linhas;
    }
    // Gives a tag that belongs to no action by going one past the highest in the table: if the
    // highest were 950, the answer would be 951. The tests use it as a stored window that no
    // longer exists.
    static int FormularioSemAcao()
    {
        int maior = 0;
        for (const TDefinicaoAcao& a : TabelaAcoesPrincipal())
            maior = std::max(maior, a.tag);
        return maior + 1;
    }

    std::unique_ptr<TfrmConfigPessoal> m_Form;
};

TEST_F(FrmConfigPessoalTest, AUserWithoutRowsSeesTheDefaults)
{
    // 910 is the tag of an existing action, so if rows were read without regard to the user, this
    // one would select a window and the check for -1 would fail.
    Linha("UCIDUSER=13", MODULO, "JANELA_INICIAL", "910");
    TfrmConfigPessoal& f = Abre();
    EXPECT_TRUE(f.ChkBxNaoUtilizarAbaInicial->isChecked());
    EXPECT_TRUE(f.ChkBxNaoUtilizarJanelaInicial->isChecked());
    EXPECT_EQ(f.CmbBxAba->currentIndex(), -1);
    EXPECT_EQ(f.CmbBxJanelas->currentIndex(), -1) << "another user's row is not read";
    EXPECT_EQ(f.cmbBxCorBotoes->currentText(), QStringLiteral("Azul"));
    EXPECT_TRUE(f.RdBtnAbrir->isChecked());
    EXPECT_FALSE(f.ChckbxBuscaFonetica->isChecked());
    EXPECT_EQ(f.CmbBxAba->count(), TabelaRibbonPrincipal().size());
    EXPECT_EQ(f.CmbBxJanelas->count(), TabelaAcoesPrincipal().size());
}

TEST_F(FrmConfigPessoalTest, TheLoggedSchemeAndActionAreShown)
{
    struct Caso {
        int estilo;
        const char* acao;
        const char* cor;
        // A pointer to member, because the table is built before there is a form; it is applied to
        // the open one with f.*c.item.
        QRadioButton* TfrmConfigPessoal::*item;
    } casos[] = {
        {2, "Perguntar", "Colorido", &TfrmConfigPessoal::RdBtnPerguntar},
        {0, "Abrir", "Cinza", &TfrmConfigPessoal::RdBtnAbrir},
        {1, "Abrir", "Azul", &TfrmConfigPessoal::RdBtnAbrir},  // "Verde" is no item: the first one
        {3, "Perguntar", "Azul", &TfrmConfigPessoal::RdBtnPerguntar},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.estilo);
        // No rows are stored in this test, so what the form shows can only come from these two
        // globals. They must be set before Abre.
        TInfoConexao::EstiloBotoes = c.estilo;
        TUsuarioLogado::AcaoNovoFormulario = QString::fromLatin1(c.acao);
        TfrmConfigPessoal& f = Abre();
        EXPECT_EQ(f.cmbBxCorBotoes->currentText(), QString::fromUtf8(c.cor));
        EXPECT_TRUE((f.*c.item)->isChecked());
    }
}

TEST_F(FrmConfigPessoalTest, StoredRowsChooseTheirItems)
{
    const int semAcao = FormularioSemAcao();
    struct Caso {
        const char* aba;
        int janela;
        int itemAba;  // -1: no choice
        bool janelaEscolhida;
    } casos[] = {
        {"2", 910, 2, true},
        {"-1", semAcao, -1, false},
        {"X", -1, 0, false},  // not a number reads as 0
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aba);
        // Leaves each case with just its own three rows; the ones from the previous case would
        // otherwise share their keys.
        Sql("DELETE FROM CONFIGURACAO");
        Linha(USUARIO, MODULO, "ABA_INICIAL", c.aba);
        Linha(USUARIO, MODULO, "JANELA_INICIAL", QString::number(c.janela));
        Linha(USUARIO, "PREFERENCIA", "BUSCA_FONETICA", "S");
        TfrmConfigPessoal& f = Abre();
        EXPECT_EQ(f.CmbBxAba->currentIndex(), c.itemAba);
        // The box is the opposite of the combo: ticked exactly when no item is chosen. For "2" the
        // index is 2 and the box is clear, for "-1" the index is -1 and it is ticked.
        EXPECT_EQ(f.ChkBxNaoUtilizarAbaInicial->isChecked(), c.itemAba < 0);
        EXPECT_EQ(f.CmbBxJanelas->currentIndex() >= 0, c.janelaEscolhida);
        if (c.janelaEscolhida) {
            EXPECT_EQ(f.CmbBxJanelas->currentData().toInt(), c.janela);
        }
        EXPECT_EQ(f.ChkBxNaoUtilizarJanelaInicial->isChecked(), !c.janelaEscolhida);
        EXPECT_TRUE(f.ChckbxBuscaFonetica->isChecked());
    }
}

TEST_F(FrmConfigPessoalTest, TheBoxesAndCombosFollowEachOther)
{
    TfrmConfigPessoal& f = Abre();
    f.CmbBxJanelas->setCurrentIndex(3);
    EXPECT_FALSE(f.ChkBxNaoUtilizarJanelaInicial->isChecked());
    // click() toggles, so it ticks the box only because choosing an item has just cleared it, as
    // the line above checks.
    f.ChkBxNaoUtilizarJanelaInicial->click();
    EXPECT_EQ(f.CmbBxJanelas->currentIndex(), -1);
    f.CmbBxAba->setCurrentIndex(1);
    EXPECT_FALSE(f.ChkBxNaoUtilizarAbaInicial->isChecked());
    f.ChkBxNaoUtilizarAbaInicial->click();
    EXPECT_EQ(f.CmbBxAba->currentIndex(), -1);
}

TEST_F(FrmConfigPessoalTest, GravarReplacesTheFiveRowsAppliesThemAndClosesTheTab)
{
    // Two of the five keys exist already with other values. The save has to replace them, since
    // the exact list below would show a leftover row.
    Linha(USUARIO, "APARENCIA", "COR_BOTOES", "Verde");
    Linha(USUARIO, MODULO, "ABA_INICIAL", "1");
    TfrmConfigPessoal& f = Abre();
    f.cmbBxCorBotoes->setCurrentText("Colorido");
    // The stored "1" opened the form with a tab chosen. Dropping that choice must be written as -1
    // and not leave the old 1 behind.
    f.ChkBxNaoUtilizarAbaInicial->setChecked(false);  // unticked, no tab chosen
    f.CmbBxAba->setCurrentIndex(-1);
    // The item is found by its action tag, not by its position, and the tag is also what gets
    // stored.
    f.CmbBxJanelas->setCurrentIndex(f.CmbBxJanelas->findData(910));
    f.RdBtnPerguntar->setChecked(true);
    f.ChckbxBuscaFonetica->setChecked(true);
    f.BtBtnGravar->click();
    EXPECT_EQ(Linhas(), (QStringList{"APARENCIA/COR_BOTOES=Colorido", "FORMULÁRIO/AÇÃO=Perguntar",
                                     "PREFERENCIA/BUSCA_FONETICA=S", "REGISTRO CIVIL/ABA_INICIAL=-1",
                                     "REGISTRO CIVIL/JANELA_INICIAL=910"}));
    EXPECT_EQ(TInfoConexao::EstiloBotoes, 2);
    EXPECT_EQ(TUsuarioLogado::AcaoNovoFormulario, QStringLiteral("Perguntar"));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, QStringLiteral("Dados gravados com sucesso."));
    EXPECT_FALSE(f.isVisible()) << "the tab closes";
    EXPECT_TRUE(f.BtBtnGravar->isEnabled());

    // A second save keeps one row per key, with the last values.
    TfrmConfigPessoal& g = Abre();
    EXPECT_EQ(g.cmbBxCorBotoes->currentText(), QStringLiteral("Colorido"));
    g.cmbBxCorBotoes->setCurrentText("Cinza");
    // The reopened form has window 910 selected and its box clear, so this click ticks the box,
    // empties the combo and makes the saved value -1.
    g.ChkBxNaoUtilizarJanelaInicial->click();
    g.RdBtnAbrir->setChecked(true);
    g.BtBtnGravar->click();
    // BUSCA_FONETICA is still S although this round never touches its box: the form loaded it from
    // the first save and wrote it back.
    EXPECT_EQ(Linhas(), (QStringList{"APARENCIA/COR_BOTOES=Cinza", "FORMULÁRIO/AÇÃO=Abrir",
                                     "PREFERENCIA/BUSCA_FONETICA=S", "REGISTRO CIVIL/ABA_INICIAL=-1",
                                     "REGISTRO CIVIL/JANELA_INICIAL=-1"}));
    EXPECT_EQ(TInfoConexao::EstiloBotoes, 0);
    EXPECT_EQ(TUsuarioLogado::AcaoNovoFormulario, QStringLiteral("Abrir"));
}

TEST_F(FrmConfigPessoalTest, AFailedSaveStoresNothingAndStillClosesTheTab)
{
    Linha(USUARIO, "APARENCIA", "COR_BOTOES", "Cinza");
    // The database refuses the phonetic row, the last of the script.
    Sql("ALTER TABLE CONFIGURACAO ADD CONSTRAINT CK_TESTE_CONFIG CHECK (PARAMETRO <> 'BUSCA_FONETICA')");
    TfrmConfigPessoal& f = Abre();
    f.cmbBxCorBotoes->setCurrentText("Colorido");
    f.BtBtnGravar->click();
    // The refused row comes last, so the statements before it had already run. Finding only the
    // old "Cinza" shows that they were undone together with it.
    EXPECT_EQ(Linhas(), QStringList{"APARENCIA/COR_BOTOES=Cinza"});
    // Still the value from SetUp: the chosen "Colorido" would have made it 2, so the globals
    // follow only a successful save.
    EXPECT_EQ(TInfoConexao::EstiloBotoes, 3);
    // last() needs a list that is not empty, hence the fatal check before it.
    ASSERT_FALSE(Gravador().mensagens.isEmpty());
    EXPECT_NE(Gravador().mensagens.last().texto, QStringLiteral("Dados gravados com sucesso."));
    EXPECT_FALSE(f.isVisible());
}

}  // namespace
