/*
 * Drives the login window over a workstation file in a test folder: connection profiles, log
 * switch, remembered login and the ways out. The tests write what they need through Ini(), show a
 * window that reads it, act on its widgets, and then check both the window and the file. Section
 * CLIENTE holds the active profile, while the numbered sections hold the profiles offered for
 * choice. Boxes go to a global recorder and the end of the program to a replaceable hook, so
 * neither stops the run, but the recorder must be cleared before each use.
 */
#include "core/system/ArquivoEstacao.h"
#include "core/system/ArquivoIni.h"
#include "core/system/PastaPrograma.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"
#include "users/login/FimPrograma.h"
#include "users/login/FrmLoginWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

namespace AE = ArquivoEstacao;

// The profiles live in the workstation file only: no database is needed.
class FrmLoginWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TApresentadorGravador::Global().Limpa();
        m_Pasta = std::make_unique<TPastaProgramaTeste>();
        DefineTerminaPrograma([this] { ++m_Terminou; });
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it has to go before the fixture is destroyed.
        DefineTerminaPrograma(nullptr);
        m_Pasta.reset();
    }
    // Gives a new object at each call, so the checks do not rely on one the window has been using.
    TArquivoIni Ini() const { return TArquivoIni(AE::Caminho()); }
    // Server and path derive from the number, so a test can tell which section was read: 5 gives
    // srv5 and /dados/b5.fdb.
    void Perfil(int p_N, const QString& p_Apelido) const
    {
        TArquivoIni ini = Ini();
        ini.GravaTexto(AE::SecaoPerfil(p_N), "APELIDO", p_Apelido);
        ini.GravaTexto(AE::SecaoPerfil(p_N), "SERVIDOR", "srv" + QString::number(p_N));
        ini.GravaTexto(AE::SecaoPerfil(p_N), "BANCO", "/dados/b" + QString::number(p_N) + ".fdb");
    }
    QStringList Caixas() const
    {
        QStringList t;
        for (const auto& c : TApresentadorGravador::Global().caixas)
            t << c.texto;
        return t;
    }
    QStringList ItensCombo(const TfrmLoginWindow& p_J) const
    {
        QStringList t;
        for (int i = 0; i < p_J.CbBxServidor->count(); ++i)
            t << p_J.CbBxServidor->itemText(i);
        return t;
    }
    // Fills the three boxes and saves. In Qt, setText does not emit textEdited, so whatever the
    // window does while someone types is not triggered here.
    void Edita(TfrmLoginWindow& p_J, const QString& p_Apelido, const QString& p_Servidor, const QString& p_Banco)
    {
        p_J.EdtApelidoConexaoCS->setText(p_Apelido);
        p_J.EdtNomeServidorBD->setText(p_Servidor);
        p_J.EdtCaminhoBD->setText(p_Banco);
        p_J.BtBtnGravarConfig->click();
    }

    std::unique_ptr<TPastaProgramaTeste> m_Pasta;
    int m_Terminou = 0;
};

TEST_F(FrmLoginWindowTest, AHundredProfilesAreListedAndTheHundredAndFirstIsNeverRead)
{
    // 0 to 100 makes 101 profiles, one more than the window reads.
    for (int n = 0; n <= 100; ++n)
        Perfil(n, "P" + QString::number(n));
    Ini().GravaTexto("CLIENTE", "APELIDO", "P42");
    TfrmLoginWindow j;
    j.show();
    EXPECT_EQ(j.CbBxServidor->count(), 100);
    EXPECT_EQ(j.CbBxServidor->currentText(), "P42");
    EXPECT_FALSE(ItensCombo(j).contains("P100"));
    j.SpdBtnConfigura->click();
    EXPECT_EQ(j.PgCntrlLogin->currentWidget(), j.TbShtPgConfigConexao);
    EXPECT_EQ(j.StrGdConexoes->rowCount(), 100);
    // This is the index of the last section read, not a count: 100 profiles, numbered from 0, end
    // at 99.
    EXPECT_EQ(j.gv_ContadorSecoes, 99);
    // A new profile would land past the last section read: refused.
    j.BtBtnIncluirConexao->click();
    Edita(j, "NOVA", "srv", "/dados/nova.fdb");
    EXPECT_EQ(Caixas().size(), 1);
    EXPECT_TRUE(Caixas().value(0).startsWith("Limite de 100 conexões atingido."));
    // The section just past the limit exists in the file though it is not listed; saving there
    // would have overwritten it.
    EXPECT_EQ(Ini().LeTexto("CLIENTE100", "APELIDO"), "P100");
    for (const QString& secao : Ini().Secoes())
        EXPECT_NE(Ini().LeTexto(secao, "APELIDO"), "NOVA") << secao.toStdString();
}

TEST_F(FrmLoginWindowTest, TheFirstProfileWritesTheActiveOneAndProfileOne)
{
    TfrmLoginWindow j;
    j.show();
    EXPECT_EQ(j.CbBxServidor->count(), 0);
    j.SpdBtnConfigura->click();
    j.BtBtnIncluirConexao->click();
    EXPECT_EQ(j.PgCntrlLogin->currentWidget(), j.TbShtConfigClientServer);
    struct Recusa {
        const char* apelido;
        const char* servidor;
        const char* banco;
        const char* mensagem;
    };
    // Each case lacks one field and has the other two filled, so the message points to that field.
    // An alias made of blanks counts as missing.
    const Recusa recusas[] = {
        {"  ", "srv", "/b.fdb", "Deve ser informado um Apelido para a conexão."},
        {"A", "", "/b.fdb", "Deve ser informado o IP ou o nome do Servidor de Banco de Dados."},
        {"A", "srv", "", "Deve ser informado o caminho e o nome do Banco de Dados."},
    };
    for (const Recusa& r : recusas) {
        SCOPED_TRACE(r.mensagem);
        TApresentadorGravador::Global().Limpa();
        Edita(j, r.apelido, r.servidor, r.banco);
        EXPECT_EQ(Caixas(), QStringList{r.mensagem});
        EXPECT_EQ(TApresentadorGravador::Global().caixas.value(0).titulo, "ZWX");
        // Checked before anything was saved: neither opening the window nor a refused save may
        // create the file.
        EXPECT_FALSE(QFile::exists(AE::Caminho()));
    }
    TApresentadorGravador::Global().Limpa();
    j.EdtApelidoConexaoCS->clear();
    j.EdtApelidoConexaoCS->setText("escritorio");
    // Emitted by hand because setText does not do it; the change to capitals depends on this
    // signal.
    emit j.EdtApelidoConexaoCS->textEdited("escritorio");
    EXPECT_EQ(j.EdtApelidoConexaoCS->text(), "ESCRITORIO");
    Edita(j, j.EdtApelidoConexaoCS->text(), "192.168.0.10", "/dados/CARTORIO.FDB");
    EXPECT_TRUE(Caixas().isEmpty());
    // The first profile is saved twice, as the active one and in section 1, because the list is
    // built from the numbered sections.
    for (const char* secao : {"CLIENTE", "CLIENTE1"}) {
        SCOPED_TRACE(secao);
        EXPECT_EQ(Ini().LeTexto(secao, "APELIDO"), "ESCRITORIO");
        EXPECT_EQ(Ini().LeTexto(secao, "SERVIDOR"), "192.168.0.10");
        EXPECT_EQ(Ini().LeTexto(secao, "BANCO"), "/dados/CARTORIO.FDB");
    }
    EXPECT_EQ(j.PgCntrlLogin->currentWidget(), j.TbShtPgAcesso);
    EXPECT_EQ(ItensCombo(j), QStringList{"ESCRITORIO"});

    // The second goes into the next section only.
    j.SpdBtnConfigura->click();
    j.BtBtnIncluirConexao->click();
    Edita(j, "FILIAL", "10.0.0.2", "/dados/FILIAL.FDB");
    EXPECT_EQ(Ini().LeTexto("CLIENTE2", "APELIDO"), "FILIAL");
    EXPECT_EQ(Ini().LeTexto("CLIENTE", "APELIDO"), "ESCRITORIO");
    EXPECT_EQ(ItensCombo(j), (QStringList{"ESCRITORIO", "FILIAL"}));

    // Altering rewrites the active profile and the profile's own section.
    j.SpdBtnConfigura->click();
    // Row 1 is FILIAL, while ESCRITORIO is still the active profile.
    j.StrGdConexoes->selectRow(1);
    j.BtBtnAlterarConexao->click();
    EXPECT_EQ(j.EdtNomeServidorBD->text(), "10.0.0.2");
    Edita(j, "FILIAL", "10.0.0.3", "/dados/FILIAL.FDB");
    EXPECT_EQ(Ini().LeTexto("CLIENTE2", "SERVIDOR"), "10.0.0.3");
    // Altering a profile that was not active also puts its data into the active section.
    // ESCRITORIO keeps its own section unchanged.
    EXPECT_EQ(Ini().LeTexto("CLIENTE", "SERVIDOR"), "10.0.0.3");
    EXPECT_EQ(Ini().LeTexto("CLIENTE1", "SERVIDOR"), "192.168.0.10");
}

TEST_F(FrmLoginWindowTest, TheOnlyAndTheActiveProfileAreKept)
{
    // Number 3 with nothing before it: the window must cope with gaps in the numbering.
    Perfil(3, "UNICA");
    Ini().GravaTexto("CLIENTE", "APELIDO", "UNICA");
    TfrmLoginWindow j;
    j.show();
    j.SpdBtnConfigura->click();
    j.BtBtnExcluirConexao->click();
    EXPECT_EQ(Caixas(), QStringList{"Não pode ser excluída a única conexão existente."});
    EXPECT_EQ(Ini().LeTexto("CLIENTE3", "APELIDO"), "UNICA");

    Perfil(7, "OUTRA");
    // The profile was written straight to the file, so the configuration page is opened again to
    // have both rows in the grid.
    j.SpdBtnConfigura->click();
    TApresentadorGravador::Global().Limpa();
    // Row 0 is UNICA, the active one, and row 1 is OUTRA. With two profiles the "only one" refusal
    // no longer applies, so this reaches the second rule.
    j.StrGdConexoes->selectRow(0);
    j.BtBtnExcluirConexao->click();
    EXPECT_EQ(Caixas(), QStringList{"Não pode ser excluída a conexão ativa."});
    j.StrGdConexoes->selectRow(1);
    j.BtBtnExcluirConexao->click();
    EXPECT_FALSE(Ini().ExisteSecao("CLIENTE7"));
    EXPECT_EQ(ItensCombo(j), QStringList{"UNICA"});
    EXPECT_EQ(j.PgCntrlLogin->currentWidget(), j.TbShtPgAcesso);
}

TEST_F(FrmLoginWindowTest, ChoosingAProfileMakesItTheActiveOne)
{
    Perfil(0, "SEDE");
    Perfil(5, "FILIAL");
    Ini().GravaTexto("CLIENTE", "APELIDO", "SEDE");
    TfrmLoginWindow j;
    j.show();
    // Gives the section number for each position in the combo. With the gap between 0 and 5,
    // position 1 has to lead to section 5 and not to section 1.
    EXPECT_EQ(j.PosicaoSecao(), (QStringList{"0", "5"}));
    // Qt emits activated only for a choice made by the user, so the test emits it. That alone does
    // not move the combo, and the text checked at the end is therefore the window's own doing.
    emit j.CbBxServidor->activated(1);
    EXPECT_EQ(Ini().LeTexto("CLIENTE", "APELIDO"), "FILIAL");
    EXPECT_EQ(Ini().LeTexto("CLIENTE", "SERVIDOR"), "srv5");
    EXPECT_EQ(Ini().LeTexto("CLIENTE", "BANCO"), "/dados/b5.fdb");
    EXPECT_EQ(j.CbBxServidor->currentText(), "FILIAL");
}

TEST_F(FrmLoginWindowTest, TheLogSwitchFollowsItsThirtyDayRule)
{
    struct Caso {
        const char* nome;
        QString ativo, data;
        bool marcado;
    };
    const QDate hoje = QDate::currentDate();
    // The limit is inclusive: 30 days still counts as on and 31 does not. S without a date counts
    // as off.
    const Caso casos[] = {
        {"today", "S", hoje.toString("dd/MM/yyyy"), true},
        {"30 days old", "S", hoje.addDays(-30).toString("dd/MM/yyyy"), true},
        {"31 days old", "S", hoje.addDays(-31).toString("dd/MM/yyyy"), false},
        {"no date", "S", QString(), false},
        {"switched off", "N", hoje.toString("dd/MM/yyyy"), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TArquivoIni ini = Ini();
        ini.GravaTexto("GERAL", "LOG_ATIVO", c.ativo);
        // The cases share one file, so the date left by the previous case has to be removed, not
        // just left unwritten.
        if (c.data.isEmpty())
            ini.ApagaChave("GERAL", "DATA_LOG_ATIVO");
        else
            ini.GravaTexto("GERAL", "DATA_LOG_ATIVO", c.data);
        TfrmLoginWindow j;
        j.show();
        EXPECT_EQ(j.ChkBxHabilitarLOG->isChecked(), c.marcado);
        // Showing the window also corrects the file: an expired or undated S is turned into N.
        EXPECT_EQ(Ini().LeTexto("GERAL", "LOG_ATIVO"), c.marcado ? "S" : "N");
    }
    TfrmLoginWindow j;
    j.show();
    // The last case left the switch off, so this click turns it on and must store today's date
    // with it, which starts a new period.
    j.ChkBxHabilitarLOG->click();
    EXPECT_EQ(Ini().LeTexto("GERAL", "LOG_ATIVO"), "S");
    EXPECT_EQ(Ini().LeTexto("GERAL", "DATA_LOG_ATIVO"), hoje.toString("dd/MM/yyyy"));
}

TEST_F(FrmLoginWindowTest, TheRememberedLoginFillsTheUserBox)
{
    // The blanks around the name must be trimmed when it is read.
    Ini().GravaTexto("CLIENTE", "NOME_LOGIN", "  MARIA ");
    {
        TfrmLoginWindow j;
        j.show();
        EXPECT_EQ(j.EditUsuario->text(), "MARIA");
        EXPECT_TRUE(j.ChkBxLembrarNomeLogin->isChecked());
        // With the user already filled in, focus goes to the password; without a remembered name
        // it goes to the user box, as checked below.
        EXPECT_EQ(j.focusWidget(), j.EditSenha);
        j.ChkBxLembrarNomeLogin->setChecked(false);
        // Saving with the box unticked empties the stored name. The block then destroys this
        // window before the next one reads the file.
        j.GravaNomeLogin();
    }
    EXPECT_EQ(Ini().LeTexto("CLIENTE", "NOME_LOGIN"), "");
    TfrmLoginWindow j;
    j.show();
    EXPECT_FALSE(j.ChkBxLembrarNomeLogin->isChecked());
    EXPECT_EQ(j.focusWidget(), j.EditUsuario);
    j.EditUsuario->setText("JOSE");
    j.ChkBxLembrarNomeLogin->setChecked(true);
    j.GravaNomeLogin();
    EXPECT_EQ(Ini().LeTexto("CLIENTE", "NOME_LOGIN"), "JOSE");
}

TEST_F(FrmLoginWindowTest, EscAndBothExitButtonsEndTheProgram)
{
    TfrmLoginWindow j;
    j.show();
    // The hook only counts, so the window survives each exit and all three can be tried in a row.
    j.reject();
    j.BtBtnSairUS->click();
    j.BtBtnSairDigital->click();
    EXPECT_EQ(m_Terminou, 3);
    EXPECT_EQ(j.EditSenha->maxLength(), 250);
    EXPECT_EQ(j.EditUsuario->maxLength(), 30);
    // Here setText is enough to get small letters, unlike the alias box, which needs textEdited.
    j.EditSenha->setText("ABC");
    EXPECT_EQ(j.EditSenha->text(), "abc");
}

}  // namespace

namespace {

// Runs without the fixture, so it clears the recorder, sets the folder and installs the hook
// itself, and undoes the last two at the end.
TEST(FrmLoginWindowPasta, AProgramFolderWithABlankEndsTheProgramAtTheFirstActivation)
{
    TApresentadorGravador::Global().Limpa();
    QTemporaryDir base;
    const QString pasta = base.path() + "/com espaco";
    ASSERT_TRUE(QDir().mkpath(pasta));
    DefinePastaPrograma(pasta);
    int terminou = 0;
    DefineTerminaPrograma([&] { ++terminou; });
    {
        TfrmLoginWindow j;
        j.show();
        EXPECT_EQ(terminou, 1);
        // Stops here when there is no box, because the lines below index the first one.
        ASSERT_EQ(TApresentadorGravador::Global().caixas.size(), 1);
        EXPECT_TRUE(TApresentadorGravador::Global().caixas[0].texto.startsWith(
            QString("A pasta de instalação do sistema\r\nnão pode conter espaços em branco.")));
        EXPECT_EQ(TApresentadorGravador::Global().caixas[0].titulo, "DUXOR");
    }
    // The hook refers to a local counter and must not outlive this function. The inner block has
    // already destroyed the window, so nothing uses the folder when it is reset.
    DefineTerminaPrograma(nullptr);
    DefinePastaPrograma(QString());
}

}  // namespace
