/*
 * Checks that TDB_ExecutaScriptNoBanco treats a script and the datasets passed with it as one
 * transaction: the work is committed and the answer is "OK", or the answer carries the error and
 * nothing stays. The fixture creates T_ITEM for each of its tests, runs scripts on its own
 * connection and counts rows through another, which sees committed work alone. Two tests break the
 * run from outside, by a closed connection and by a killed process. The last one repeats the check
 * with two attachments to a Firebird server, when one is configured.
 */
#include "core/data/FbCliente.h"
#include "core/data/TransacoesBancoDados.h"
#include "core/base/ScriptSql.h"
#include "core/base/Texto.h"
#include "tests/support/BancoTeste.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

const QString SEP_SCRIPT = SeparadorScript();

class ExecutorScript : public TTesteComBanco {
protected:
    void SetUp() override
    {
        TTesteComBanco::SetUp();
        con = NovaConexao();
        con->Executa("CREATE TABLE T_ITEM (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40))");
    }
    int Linhas() { return Escalar("SELECT COUNT(*) FROM T_ITEM").toInt(); }

    std::unique_ptr<TConexaoFirebird> con;
};

TEST_F(ExecutorScript, OneStatementCommits)
{
    const QString r =
        TTransacoesBancoDados::TDB_ExecutaScriptNoBanco("INSERT INTO T_ITEM VALUES (1, 'A'); " + SEP_SCRIPT, *con, true);
    EXPECT_EQ(r, "OK");
    EXPECT_FALSE(con->EmTransacao());
    EXPECT_EQ(Linhas(), 1);  // seen from a second connection
}

TEST_F(ExecutorScript, SecondOfThreeFailsAndNothingStays)
{
    const QString s2 = "INSERT INTO T_ITEM VALUES (1, 'DUPLICADO'); ";
    const QString script = "INSERT INTO T_ITEM VALUES (1, 'A'); " + SEP_SCRIPT + s2 + SEP_SCRIPT +
                           "INSERT INTO T_ITEM VALUES (3, 'C'); " + SEP_SCRIPT;
    const QString r = TTransacoesBancoDados::TDB_ExecutaScriptNoBanco(script, *con, false);
    // The answer quotes the failed statement with its own ending, without the separator, and the
    // engine's text follows after the line break.
    const QString inicio = "Erro ao executar Script" + s2 + "\r\n";
    ASSERT_TRUE(r.startsWith(inicio)) << r.toStdString();
    EXPECT_TRUE(r.mid(inicio.size()).startsWith("violation of PRIMARY or UNIQUE KEY constraint")) << r.toStdString();
    EXPECT_FALSE(con->EmTransacao());
    // Zero means the first insert, which had worked, was undone as well.
    EXPECT_EQ(Linhas(), 0);

    // The connection is still usable for the next script.
    EXPECT_EQ(TTransacoesBancoDados::TDB_ExecutaScriptNoBanco("INSERT INTO T_ITEM VALUES (3, 'C')", *con, false), "OK");
    EXPECT_EQ(Linhas(), 1);
}

TEST_F(ExecutorScript, StatementsKeepTheirOwnEndingAndBlankPiecesAreSkipped)
{
    // Three statements and three blank pieces: the spaces with a line break, the gap between two
    // separators and the final line break. The block holds semicolons in its body and in 'x;y', so
    // splitting by semicolon would break it.
    const QString script = "INSERT INTO T_ITEM VALUES (1, 'sem ponto e vírgula')" + SEP_SCRIPT + "  \r\n" + SEP_SCRIPT +
                           "INSERT INTO T_ITEM VALUES (2, 'B');" + SEP_SCRIPT + SEP_SCRIPT +
                           "EXECUTE BLOCK AS BEGIN INSERT INTO T_ITEM VALUES (3, 'x;y'); END" + SEP_SCRIPT + "\r\n";
    EXPECT_EQ(TTransacoesBancoDados::TDB_ExecutaScriptNoBanco(script, *con, false), "OK");
    EXPECT_EQ(Linhas(), 3);
    EXPECT_EQ(Escalar("SELECT NOME FROM T_ITEM WHERE ID = 1").toString(), QString::fromUtf8("sem ponto e vírgula"));
}

TEST_F(ExecutorScript, ValueHoldingTheSeparatorStaysInItsStatement)
{
    // The separator stands inside the value and again right before its closing quote, and the
    // apostrophe is doubled by quoting, so the splitter must follow the quotes to know where the
    // value ends.
    const QString valor = "D'Ávila" + SEP_SCRIPT + "x" + SEP_SCRIPT;
    const QString script = "INSERT INTO T_ITEM VALUES (1, " + QuotedStr(valor) + "); " + SEP_SCRIPT;
    ASSERT_EQ(SeparaScript(script).size(), 1);
    EXPECT_EQ(TTransacoesBancoDados::TDB_ExecutaScriptNoBanco(script, *con, false), "OK");
    EXPECT_EQ(Escalar("SELECT NOME FROM T_ITEM WHERE ID = 1").toString(), valor);
}

TEST_F(ExecutorScript, FirstOfTwoDatasetsFailsAndNothingIsCommitted)
{
    TComandoFirebird d1(*con, "INSERT INTO T_ITEM (ID, NOME) VALUES (?, ?)");
    // Key 1 was inserted by the script a moment before in the same transaction, so this dataset
    // fails; the final count of zero shows that the script's row went with it.
    d1.DefineParametros({1, QString("repetido")});
    TComandoFirebird d2(*con, "INSERT INTO T_ITEM (ID, NOME) VALUES (?, ?)");
    d2.DefineParametros({50, QString("nunca")});
    const QString r = TTransacoesBancoDados::TDB_ExecutaScriptNoBanco("INSERT INTO T_ITEM VALUES (1, 'A'); " + SEP_SCRIPT, *con,
                                                                      {&d1, &d2}, false);
    EXPECT_EQ(r, "Erro ao processar SQLDataSet: INSERT INTO T_ITEM (ID, NOME) VALUES (?, ?)\r\n");
    EXPECT_EQ(Linhas(), 0);
}

TEST_F(ExecutorScript, DatasetsRunAfterTheScriptInTheSameTransaction)
{
    // Needs the row the script inserts: run before the script, the update would find no key 1 and
    // the name would stay 'A'.
    TComandoFirebird d1(*con, "UPDATE T_ITEM SET NOME = ? WHERE ID = ?");
    d1.DefineParametros({QString("depois"), 1});
    const QString r = TTransacoesBancoDados::TDB_ExecutaScriptNoBanco("INSERT INTO T_ITEM VALUES (1, 'A'); " + SEP_SCRIPT, *con,
                                                                      {&d1}, false);
    EXPECT_EQ(r, "OK");
    EXPECT_EQ(Escalar("SELECT NOME FROM T_ITEM WHERE ID = 1").toString(), "depois");
}

TEST_F(ExecutorScript, StartFailureIsReportedNotRaised)
{
    // No transaction can start on a closed connection; the failure has to come back as text, not
    // as an exception.
    con->Fecha();
    const QString r = TTransacoesBancoDados::TDB_ExecutaScriptNoBanco("INSERT INTO T_ITEM VALUES (1, 'A'); " + SEP_SCRIPT, *con,
                                                                      false);
    EXPECT_TRUE(r.startsWith("Erro ao executar Script no banco de dados.\r\n")) << r.toStdString();
}

TEST_F(ExecutorScript, ProcessKilledMidScriptLeavesNothing)
{
    con->Executa("CREATE TABLE T_LONGO (ID INTEGER NOT NULL PRIMARY KEY)");
    con->Fecha();  // the embedded engine: one process at a time

    QProcess filho;
    // The killed process keeps its engine's lock files to itself, so its
    // death cannot hang the other processes of this machine.
    QTemporaryDir travas;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD_LOCK"), travas.path());
    filho.setProcessEnvironment(env);
    // The helper gets the database path and prints INICIO, which the test waits for before it
    // counts the time.
    filho.start(AUXILIAR_SCRIPT_EXE, {CaminhoBanco()});
    ASSERT_TRUE(filho.waitForStarted());
    ASSERT_TRUE(filho.waitForReadyRead(30000));
    ASSERT_TRUE(filho.readLine().startsWith("INICIO"));
    QThread::msleep(1500);  // the inserts have run; the last statement keeps going
    // Had the helper finished already, the kill would prove nothing.
    ASSERT_EQ(filho.state(), QProcess::Running);
    ::kill(pid_t(filho.processId()), SIGKILL);
    ASSERT_TRUE(filho.waitForFinished(30000));
    EXPECT_EQ(filho.exitStatus(), QProcess::CrashExit);
    EXPECT_FALSE(filho.readAll().contains("FIM"));

    // SIGKILL cannot be caught, so the helper had no chance to roll back: it is the engine that
    // discards the rows of the unfinished transaction.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM T_LONGO").toInt(), 0);
}

TEST(ExecutorScriptServidor, RunsOnADatabaseServedByTheFirebirdServer)
{
    const QString servidor = BancoTeste::ServidorTeste();
    if (servidor.isEmpty())
        GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
    // The process id keeps runs side by side in separate files. The server and QFile both use this
    // path, so the folder must mean the same place to both.
    const QString caminho =
        BancoTeste::PastaParaServidor() + QString("exec_%1.fdb").arg(QCoreApplication::applicationPid());
    const QString endereco = servidor + ":" + caminho;
    QFile::remove(caminho);
    const QString erro = BancoTeste::ExecutaCriaBanco(endereco, "SYSDBA", BancoTeste::SenhaServidorTeste());
    ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();

    auto abre = [&] {
        auto c = std::make_unique<TConexaoFirebird>();
        TParametrosConexao p;
        p.database = endereco;
        p.senha = BancoTeste::SenhaServidorTeste();
        c->DefineParametros(p);
        c->Abre();
        return c;
    };
    auto c1 = abre();
    auto c2 = abre();  // a second attachment, as a second workstation would have
    c1->Executa("CREATE TABLE T_SRV (ID INTEGER NOT NULL PRIMARY KEY)");
    EXPECT_EQ(TTransacoesBancoDados::TDB_ExecutaScriptNoBanco(
                  "INSERT INTO T_SRV VALUES (1); " + SEP_SCRIPT + "INSERT INTO T_SRV VALUES (2); " + SEP_SCRIPT, *c1, false),
              "OK");
    // Insert 3 works and insert 1 collides with the first script, so both are undone and the other
    // attachment still counts 2.
    const QString r = TTransacoesBancoDados::TDB_ExecutaScriptNoBanco(
        "INSERT INTO T_SRV VALUES (3); " + SEP_SCRIPT + "INSERT INTO T_SRV VALUES (1); " + SEP_SCRIPT, *c1, false);
    EXPECT_TRUE(r.startsWith("Erro ao executar ScriptINSERT INTO T_SRV VALUES (1); \r\n")) << r.toStdString();
    TComandoFirebird cont(*c2, "SELECT COUNT(*) FROM T_SRV");
    cont.Executa();
    EXPECT_EQ(cont.Valor(0).toInt(), 2);
    cont.Fecha();
    c1->Fecha();
    c2->Fecha();
    QFile::remove(caminho);
}

}  // namespace
