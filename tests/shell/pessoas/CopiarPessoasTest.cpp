/*
 * Checks copying a person's data from the search window into the button that opened it, first
 * through the stored procedure alone and then through the real modal window. Clicking the button
 * blocks until the window closes, so a test arms QuandoAbrir beforehand, and its action runs
 * inside the window's event loop. The action must end by capturing or rejecting, or the click
 * would never return. The results are then read from the button, which keeps the last captured
 * person.
 */
#include "core/data/DataSetMemoria.h"
#include "shell/forms/FrmConsulta.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/pessoas/CopiarPessoas.h"
#include "tests/shell/ComBancoShell.h"
#include "tests/support/ApresentadorGravador.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>

#include <functional>

namespace {

// Drives the search window once it is up.
void QuandoAbrir(std::function<void(TFrmConsulta&)> p_Acao)
{
    // Polls every 10 ms because the window does not exist yet when the test arms it; until it is
    // the active modal widget the cast gives null and the timer goes on.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, p_Acao] {
        auto* j = qobject_cast<TFrmConsulta*>(QApplication::activeModalWidget());
        if (!j)
            return;
        // Stopped at once so the action runs only once, and deleted later because this code is
        // still inside the timer's own signal.
        timer->stop();
        timer->deleteLater();
        // The pause gives the window time to finish opening. With j as context, Qt drops the call
        // if the window is destroyed first.
        QTimer::singleShot(50, j, [j, p_Acao] { p_Acao(*j); });
    });
    timer->start(10);
}

// A dataset that is not open gives an empty list. The cursor goes back to the first row at the
// end, since the tests capture right after reading the names and expect that row.
QStringList Nomes(TFrmConsulta& j)
{
    QStringList nomes;
    TDataSetMemoria& ds = j.CDSConsulta();
    if (!ds.Ativo())
        return nomes;
    for (ds.Primeiro(); !ds.Fim(); ds.Proximo())
        nomes << ds.CampoPorNome(QStringLiteral("NOME")).ComoTexto().trimmed();
    ds.Primeiro();
    return nomes;
}

class CopiarPessoasTest : public TTesteShellComBanco {
protected:
    void SetUp() override
    {
        TTesteShellComBanco::SetUp();
        TApresentadorGravador::Global().Limpa();
        TFrmConsulta::Registra();
        // The trailing spaces check that the copied name comes trimmed; the next rows bring an
        // apostrophe with a null CPF, and a name with MARIA only in the middle.
        Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, CPF) VALUES (1, 'MARIA DA SILVA  ', '52998224725')");
        Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, CPF) VALUES (2, 'MARIO D''AVILA', NULL)");
        Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, CPF) VALUES (3, 'ANA MARIA COSTA', '11144477735')");
    }
};

TEST_F(CopiarPessoasTest, ProcedimentoListaPorComecoDoNomeENadaParaOMarcadorVazio)
{
    // The marker '@#!' lists nobody. 'MAR' matches two names by their start, and lower case works
    // too. A leading % searches anywhere, so '%MARIA' also finds ANA MARIA COSTA and gives 2.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM SP_COPIARPESSOAS('@#!')").toInt(), 0);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM SP_COPIARPESSOAS('MAR')").toInt(), 2);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM SP_COPIARPESSOAS('mario d''a')").toInt(), 1);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM SP_COPIARPESSOAS('%MARIA')").toInt(), 2);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM SP_COPIARPESSOAS('ZZZ')").toInt(), 0);
    EXPECT_EQ(Escalar("SELECT TIPO FROM SP_COPIARPESSOAS('ANA')").toString().trimmed(), QStringLiteral("CLIENTE"));
    EXPECT_TRUE(Escalar("SELECT CIDADENASC FROM SP_COPIARPESSOAS('ANA')").isNull());
}

TEST_F(CopiarPessoasTest, CapturaCopiaAPessoaPesquisadaPeloNome)
{
    QWidget formulario;
    auto* botao = new TCopiarPessoas(&formulario);
    EXPECT_EQ(botao->size(), QSize(26, 26));
    EXPECT_EQ(botao->toolTip(), QStringLiteral("Copiar dados de pessoas"));
    EXPECT_EQ(botao->focusPolicy(), Qt::NoFocus);

    // Lower case and only the start of a name: ANA MARIA COSTA must not appear, so one row is
    // expected.
    botao->NOME_A_PESQUISAR = QStringLiteral("maria");
    QString titulo;
    QStringList nomes, titulos;
    bool qualquerCampoVisivel = true;
    QuandoAbrir([&](TFrmConsulta& j) {
        titulo = j.windowTitle();
        nomes = Nomes(j);
        qualquerCampoVisivel = j.ChkBxQualquerCampo->isVisible();
        for (int c = 0; c < j.JvDBGrdConsulta->model()->columnCount(); ++c)
            titulos << j.JvDBGrdConsulta->model()->headerData(c, Qt::Horizontal).toString();
        j.SpdBtnCapturarClick();
    });
    botao->click();
    EXPECT_EQ(titulo, QStringLiteral("Consulta - Pessoas"));
    EXPECT_EQ(nomes, QStringList{QStringLiteral("MARIA DA SILVA")});
    EXPECT_FALSE(qualquerCampoVisivel);
    EXPECT_EQ(titulos, TCopiarPessoas::TitulosColunas());
    ASSERT_EQ(titulos.size(), 32);
    EXPECT_EQ(titulos.front(), QStringLiteral("Nome"));
    EXPECT_EQ(titulos.back(), QStringLiteral("Email"));

    ASSERT_TRUE(botao->Result());
    EXPECT_EQ(botao->NOME(), QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(botao->CPF(), QStringLiteral("52998224725"));
    // A null column comes as an empty text, and a null date as a default TDateTime.
    EXPECT_EQ(botao->RG(), QString());
    EXPECT_EQ(botao->DATANASC(), TDateTime());
    // Columns the person table does not keep come as 0.
    EXPECT_EQ(botao->CIDADENASC(), 0);
    EXPECT_EQ(botao->CIDADERESID(), 0);
    EXPECT_EQ(botao->CODNACAO(), 0);

    // Closed without a capture: Result false, the last person kept.
    botao->NOME_A_PESQUISAR.clear();
    QuandoAbrir([&](TFrmConsulta& j) {
        nomes = Nomes(j);
        j.reject();
    });
    botao->click();
    // With no name to search for, the window opens without any person.
    EXPECT_TRUE(nomes.isEmpty());
    EXPECT_FALSE(botao->Result());
    EXPECT_EQ(botao->NOME(), QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(botao->CPF(), QStringLiteral("52998224725"));
}

TEST_F(CopiarPessoasTest, PesquisaDigitadaNaJanelaChegaAoProcedimentoCitada)
{
    QWidget formulario;
    auto* botao = new TCopiarPessoas(&formulario);
    bool chamouFormulario = false;
    // With OnClick set, the form's handler starts the search itself, which lets a form act before
    // the window opens.
    botao->OnClick = [&] {
        chamouFormulario = true;
        botao->BtBtnCopiarPessoasClick();
    };
    QStringList nomes;
    QuandoAbrir([&](TFrmConsulta& j) {
        // The apostrophe has to reach the procedure as part of the name; if it ended the literal,
        // the search would fail instead of finding MARIO D'AVILA.
        j.LbldEdtPesquisarPor->setText(QStringLiteral("MARIO D'A"));
        j.SpdBtnLocalizarClick();
        nomes = Nomes(j);
        j.SpdBtnCapturarClick();
    });
    botao->click();
    EXPECT_TRUE(chamouFormulario);
    EXPECT_EQ(nomes, QStringList{QStringLiteral("MARIO D'AVILA")});
    EXPECT_TRUE(botao->Result());
    EXPECT_EQ(botao->NOME(), QStringLiteral("MARIO D'AVILA"));
    EXPECT_EQ(botao->CPF(), QString());
}

}  // namespace
