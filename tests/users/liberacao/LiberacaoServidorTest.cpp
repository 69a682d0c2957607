// Two workstations on the Firebird server: a request made here is released,
// or looked up after its "Sair", by another process.
#include "tests/users/liberacao/LiberacaoBanco.h"

#include "users/liberacao/LiberatransacaoCTR.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

namespace {

// Both tests hand m_Modal a function that plays the user in the request window. The second process
// receives this test's folder, the server address and the encryption key, so it works on the same
// rows.
class LiberacaoServidorTest : public TLiberacaoBanco {
protected:
    void SetUp() override
    {
        TLiberacaoBanco::SetUp();
        m_Endereco = PassaParaServidor(QStringLiteral("liberacao"));
        // GTEST_SKIP returns from SetUp, so without a server neither the lines below nor the test
        // body run.
        if (m_Endereco.isEmpty())
            GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
        m_NoServidor = true;
        TFrmLiberarTransacao::IntervaloVerificacaoMs = 1000;
    }
    // The other workstation, run to its end; its printed lines.
    QStringList OutraEstacao(const QStringList& p_Argumentos) const
    {
        QProcess outro;
        outro.start(QStringLiteral(AUXILIAR_LIBERACAO_EXE),
                    QStringList{Pasta(), m_Endereco, QString::number(TInfoConexao::ChaveCriptografia)} + p_Argumentos);
        EXPECT_TRUE(outro.waitForStarted());
        // Our own window keeps polling meanwhile.
        QElapsedTimer t;
        t.start();
        // The wait goes in 50 ms slices because one long blocking wait would keep the window's
        // timer from firing. After 60 s the loop gives up, and the QProcess destructor kills a
        // process still running.
        while (outro.state() != QProcess::NotRunning && t.elapsed() < 60000) {
            outro.waitForFinished(50);
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return QString::fromUtf8(outro.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
    // -1 means the query gave no data set, so a failure cannot pass for a count of zero.
    int Conta(const QString& p_Sql) const
    {
        auto ds = m_Cliente->GetClientDataSet(p_Sql);
        return ds ? ds->Campo(0).ComoInteiro() : -1;
    }

    QString m_Endereco;
};

TEST_F(LiberacaoServidorTest, ARequestReleasedOnAnotherWorkstationIsSeenWithinOnePollingPeriod)
{
    Supervisor(40, "CIVIL", "senha", "C");
    Nivel(7, "S", "C", "N");
    QStringList doOutro;
    qint64 fechouApos = -1;
    QString visto;
    m_Modal = [&](QDialog& p_J) {
        auto& j = static_cast<TFrmLiberarTransacao&>(p_J);
        j.show();
        const QString numero = j.EdtTransacaoNumero->text();
        doOutro = OutraEstacao({numero, "CIVIL", "senha"});
        // The clock starts once the other process has ended. Events were handled during that wait,
        // so the window may already be closed and the time read close to 0.
        QElapsedTimer t;
        t.start();
        while (j.isVisible() && t.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        fechouApos = t.elapsed();
        visto = Textos().value(0);
        EXPECT_EQ(visto, "A transação número " + numero + " foi LIBERADA\r\npelo supervisor CIVIL");
        return j.result();
    };
    EXPECT_TRUE(TLiberatransacaoCTR::AutorizaTransacao(7, {"0007", "/IAutorizar exclusão de lançamento ato"}));
    EXPECT_TRUE(doOutro.contains("MSG Transação liberada com sucesso!")) << doOutro.join('\n').toStdString();
    EXPECT_TRUE(doOutro.contains("FIM 1"));
    EXPECT_GE(fechouApos, 0);
    // One whole period plus 500 ms of slack: 1000 + 500 = 1500 ms.
    EXPECT_LE(fechouApos, TFrmLiberarTransacao::IntervaloVerificacaoMs + 500);
    EXPECT_FALSE(visto.isEmpty());
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_AUDITORIA"), 1);
}

TEST_F(LiberacaoServidorTest, ExitOnTheRequestAnswersMessage86OnTheOtherWorkstation)
{
    Nivel(55, "S", "C", "N");
    QString numero;
    m_Modal = [&](QDialog& p_J) {
        auto& j = static_cast<TFrmLiberarTransacao&>(p_J);
        j.show();
        numero = j.EdtTransacaoNumero->text();
        j.BtBtnSair->click();
        return j.result();
    };
    EXPECT_FALSE(TLiberatransacaoCTR::AutorizaTransacao(55, {"0055", "/Imarcar como não compareceu"}));
    ASSERT_FALSE(numero.isEmpty());
    // The other process starts only after AutorizaTransacao has returned, so it looks for a
    // request whose window is already closed.
    const QStringList doOutro = OutraEstacao({numero});
    EXPECT_TRUE(doOutro.contains("MSG Número de Transação não localizada ou já liberada."))
        << doOutro.join('\n').toStdString();
    EXPECT_TRUE(doOutro.contains("FIM 0"));
}

}  // namespace
