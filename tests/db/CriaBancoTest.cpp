/*
 * Tests how a database is made: cutting a script into statements, telling a server address from a
 * local path, and the creation itself, both called directly and run as the criabanco program. The
 * creation tests work on a file in a temporary directory, then open it and read back what was
 * written. They hold to one rule: the final name appears only for a complete database, while the
 * work goes on under that name plus SUFIXO_EM_CRIACAO. The administrator's password can come from
 * an environment variable, which belongs to the whole test process and must not leak from one test
 * to another.
 */
#include "db/tool/CriacaoBanco.h"
#include "db/tool/ScriptDdl.h"
#include "tests/support/BancoTeste.h"

#include "core/base/HashSenha.h"
#include "db/tool/DireitosAdministrador.h"
#include "users/control/UCExtraRights.h"
#include "core/base/Texto.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

#include <gtest/gtest.h>

namespace {

// Cutting at every semicolon would break this text, which hides them in a line comment, a default
// value, a block comment, a string with a doubled quote and a procedure body. The SET TERM lines
// only change the terminator and are not returned, which leaves four statements.
TEST(ScriptDdl, SplitsAtTheTerminatorOutsideQuotesAndComments)
{
    const QString texto = "-- cabeçalho; com ponto e vírgula\n"
                          "CREATE TABLE A (X VARCHAR(5) DEFAULT ';');\n"
                          "/* bloco; */ INSERT INTO A VALUES ('it''s;');\n"
                          "SET TERM ^ ;\n"
                          "CREATE PROCEDURE P AS BEGIN EXIT; END^\n"
                          "SET TERM ; ^\n"
                          "COMMENT ON TABLE A IS 'x';";
    const QStringList c = SeparaScriptDdl(texto);
    // Stops the test on a wrong count, as the indexing below would otherwise run past the end of
    // the list.
    ASSERT_EQ(c.size(), 4);
    EXPECT_EQ(c[0], "CREATE TABLE A (X VARCHAR(5) DEFAULT ';')");
    EXPECT_EQ(c[1], "INSERT INTO A VALUES ('it''s;')");
    // With ^ as the terminator, the semicolon after EXIT stays in the text and only the ^ is cut
    // off.
    EXPECT_EQ(c[2], "CREATE PROCEDURE P AS BEGIN EXIT; END");
    // Losing its final semicolon shows that the ordinary terminator is in force again.
    EXPECT_EQ(c[3], "COMMENT ON TABLE A IS 'x'");
}

TEST(EnderecoBanco, ServerAddressesAndLocalPaths)
{
    EXPECT_TRUE(EnderecoEmServidor("localhost:/dados/base.fdb"));
    EXPECT_TRUE(EnderecoEmServidor("192.168.0.10:C:\\DADOS\\BASE.FDB"));
    EXPECT_TRUE(EnderecoEmServidor("srv/3051:/dados/base.fdb"));
    EXPECT_FALSE(EnderecoEmServidor("/dados/base.fdb"));
    EXPECT_FALSE(EnderecoEmServidor("C:\\DADOS\\BASE.FDB"));
}

// A schema file that fails leaves no half-made database behind, so the next
// attempt, with the file mended, makes the database.
TEST(CriaBanco, AFailedSchemaDropsWhatItMadeAndCanBeRetried)
{
    // Both failures and the good run use the same path, so a file left by one would stand in the
    // way of the next.
    QTemporaryDir dir;
    const QString banco = dir.path() + "/RETENTA.FDB";
    // Writing the administrator needs the user tables. The second failure leaves this file out, so
    // its schema succeeds and the error comes from the later step.
    const TArquivoEsquema usuarios{
        "010_usuarios.sql",
        "CREATE TABLE UC_USUARIOS (UCIDUSER INTEGER NOT NULL PRIMARY KEY, UCUSERNAME VARCHAR(60), "
        "UCLOGIN VARCHAR(30), UCPASSWORD VARCHAR(250), UCUSEREXPIRED INTEGER, UCPRIVILEGED INTEGER, "
        "UCTYPEREC VARCHAR(1), UCKEY VARCHAR(250), UCINATIVO INTEGER);\n"
        "CREATE TABLE UC_PERMISSOES (UCIDUSER INTEGER, UCMODULO VARCHAR(50), UCCOMPONENTE VARCHAR(100), "
        "UCKEY VARCHAR(250));\n"
        "CREATE TABLE UC_PERMISSOESEX (UCIDUSER INTEGER, UCMODULO VARCHAR(50), UCCOMPONENTE VARCHAR(100), "
        "UCFORMULARIO VARCHAR(100), UCKEY VARCHAR(250));"};
    const struct {
        const char* descricao;
        QList<TArquivoEsquema> esquema;
        const char* erro;
    } falhas[] = {
        {"um arquivo do esquema falha", {usuarios, {"020_tabela.sql", "CREATE TABLE T (X TIPO_QUE_NAO_EXISTE);"}},
         "Erro em 020_tabela.sql"},
        {"o administrador não pode ser gravado", {{"020_tabela.sql", "CREATE TABLE T (X INTEGER);"}},
         "Erro ao gravar o administrador"},
    };
    for (const auto& f : falhas) {
        SCOPED_TRACE(f.descricao);
        const QString erro = CriaBancoEscritorio(banco, QString(), QString(), f.esquema, "senha-inicial");
        EXPECT_TRUE(erro.startsWith(QString::fromUtf8(f.erro))) << erro.toStdString();
        EXPECT_FALSE(QFile::exists(banco));
    }
    ASSERT_EQ(CriaBancoEscritorio(banco, QString(), QString(),
                                  {usuarios, {"020_tabela.sql", "CREATE TABLE T (X INTEGER);"}}, "senha-inicial"),
              QString());
    TConexaoFirebird con;
    TParametrosConexao p;
    p.database = banco;
    con.DefineParametros(p);
    con.Abre();
    // RDB$DATABASE holds exactly one row, so the two subselects bring both counts back in a single
    // fetch.
    TComandoFirebird c(con, "SELECT (SELECT COUNT(*) FROM T), (SELECT COUNT(*) FROM UC_USUARIOS) FROM RDB$DATABASE");
    c.Executa();
    EXPECT_EQ(c.Valor(0).toInt(), 0);
    EXPECT_EQ(c.Valor(1).toInt(), 1);
}

TEST(CriaBanco, MakesAWorkingDatabaseAndRefusesToOverwriteIt)
{
    QTemporaryDir dir;
    const QString caminho = dir.path() + "/NOVO.FDB";
    ASSERT_EQ(BancoTeste::ExecutaCriaBanco(caminho), "");
    ASSERT_TRUE(QFile::exists(caminho));

    TConexaoFirebird con;
    TParametrosConexao p;
    p.database = caminho;
    con.DefineParametros(p);
    con.Abre();
    TComandoFirebird c(con, "SELECT COUNT(*), MIN(ID) FROM CODIGOS");
    c.Executa();
    EXPECT_EQ(c.Valor(0).toInt(), 1);  // the one row that generator reads go through
    c.Fecha();
    TComandoFirebird cs(con, "SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE");
    cs.Executa();
    EXPECT_EQ(cs.Valor(0).toString(), "ISO8859_1");
    cs.Fecha();
    // Made without waiting on the disk, it waits on it at every commit once made.
    TComandoFirebird fw(con, "SELECT MON$FORCED_WRITES FROM MON$DATABASE");
    fw.Executa();
    EXPECT_EQ(fw.Valor(0).toInt(), 1);
    fw.Fecha();
    // Closed before the second run, so that nothing in this test holds the file open or changes
    // its size meanwhile.
    con.Fecha();

    const qint64 tamanho = QFile(caminho).size();
    const QString erro = BancoTeste::ExecutaCriaBanco(caminho);
    EXPECT_TRUE(erro.contains("já existe")) << erro.toStdString();
    EXPECT_EQ(QFile(caminho).size(), tamanho);
}

// A run stopped partway (kill -9, Ctrl+C) leaves nothing under the final
// name: the next run makes the database, and one already there is never
// touched by a run that is stopped.
TEST(CriaBanco, AnInterruptedRunLeavesNothingThatBlocksTheRetry)
{
    QTemporaryDir dir;
    const QString caminho = dir.path() + "/INTERROMPIDO.FDB";
    // The name the file carries while it is being made; the waits below watch this one, since the
    // final name must not exist yet.
    const QString emCriacao = caminho + SUFIXO_EM_CRIACAO;
    // Both rounds use the same path, so the second starts in the folder that the killed first run
    // left behind.
    for (bool forcado : {true, false}) {
        SCOPED_TRACE(forcado ? "kill -9" : "SIGINT");
        QProcess p;
        // The run stopped keeps its engine's lock files to itself: a kill -9
        // in the middle of the engine's shared bookkeeping would otherwise
        // hang every other process of this machine that opens a database.
        QTemporaryDir travas;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FIREBIRD_LOCK"), travas.path());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(CRIABANCO_EXE), {caminho});
        ASSERT_TRUE(p.waitForStarted());
        // Partway: the database is there and has grown past its empty size,
        // its tables not all made.
        QElapsedTimer t;
        t.start();
        // The time limit keeps a program that never makes the file from hanging the test.
        while (!QFile::exists(emCriacao) && p.state() == QProcess::Running && t.elapsed() < 60000)
            QThread::msleep(2);
        // The size first seen is the baseline, and growth past it is taken as the sign that the
        // schema is being written. If none shows within three seconds, the run is stopped all the
        // same.
        const qint64 vazio = QFile(emCriacao).size();
        t.restart();
        while (QFile(emCriacao).size() <= vazio && p.state() == QProcess::Running && t.elapsed() < 3000)
            QThread::msleep(2);
        ASSERT_EQ(p.state(), QProcess::Running) << "criabanco ended before it could be stopped";
        // SIGKILL cannot be caught, so the program gets no chance to tidy up, while SIGINT can be
        // handled. The direct ::kill is needed because QProcess::terminate sends SIGTERM instead.
        if (forcado)
            p.kill();
        else
            ::kill(pid_t(p.processId()), SIGINT);
        // The process must be gone before the files are looked at and before the next run starts
        // on the same path.
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_FALSE(QFile::exists(caminho));
    }
    // No cleaning is done first: this run has to get past whatever the stopped ones left.
    ASSERT_EQ(BancoTeste::ExecutaCriaBanco(caminho), "");
    EXPECT_TRUE(QFile::exists(caminho));
    EXPECT_FALSE(QFile::exists(emCriacao));
    TConexaoFirebird con;
    TParametrosConexao p;
    p.database = caminho;
    con.DefineParametros(p);
    con.Abre();
    TComandoFirebird c(con, "SELECT COUNT(*) FROM UC_USUARIOS");
    c.Executa();
    EXPECT_EQ(c.Valor(0).toInt(), 1);  // complete: the administrator is written last
    c.Fecha();
    // Closed before the first reading of the bytes, so that this connection cannot change the file
    // between the two readings.
    con.Fecha();

    // Over an existing database a new run refuses and leaves it byte for byte.
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();
    QProcess outra;
    outra.start(QStringLiteral(CRIABANCO_EXE), {caminho});
    ASSERT_TRUE(outra.waitForFinished(60000));
    EXPECT_NE(outra.exitCode(), 0);
    // Opening the file again puts the position back at the start, so the whole content is
    // compared.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
}

TEST(CriaBanco, FirstAdministratorFromTheEnvironmentMustChangeItsPassword)
{
    QTemporaryDir dir;
    const QString caminho = dir.path() + "/ADMIN.FDB";
    // The child process inherits the variable. It is removed right after the run and before the
    // assertion, which could leave the test early and pass the password on to later tests.
    qputenv("CARTORIO_SENHA_ADMIN", "Inicial#2026");
    const QString erro = BancoTeste::ExecutaCriaBanco(caminho);
    qunsetenv("CARTORIO_SENHA_ADMIN");
    ASSERT_EQ(erro, "");

    TConexaoFirebird con;
    TParametrosConexao p;
    p.database = caminho;
    con.DefineParametros(p);
    con.Abre();
    TComandoFirebird c(con, "SELECT UCLOGIN, UCPASSWORD, UCUSEREXPIRED, UCPRIVILEGED, UCTYPEREC, UCKEY, UCINATIVO "
                            "FROM UC_USUARIOS WHERE UCIDUSER = 999999999");
    c.Executa();
    EXPECT_EQ(c.Valor("UCLOGIN").toString(), "ADMINISTRADOR");
    // Typed in lower case at the login, so kept in lower case.
    EXPECT_EQ(c.Valor("UCPASSWORD").toString(), HashSenha(QString("inicial#2026") + NumeroParaLetras(999999999)));
    // The hash input is the password followed by the user id turned into letters. This second
    // check rules out a hash that comes out the same for any password.
    EXPECT_NE(c.Valor("UCPASSWORD").toString(), HashSenha(QString("outra") + NumeroParaLetras(999999999)));
    EXPECT_EQ(c.Valor("UCUSEREXPIRED").toInt(), 1);
    EXPECT_EQ(c.Valor("UCPRIVILEGED").toInt(), -1);
    EXPECT_EQ(c.Valor("UCTYPEREC").toString(), "U");
    EXPECT_EQ(c.Valor("UCINATIVO").toInt(), 0);
    // The key is a hash over the row's own values: the id 999999999, the login ADMINISTRADOR, then
    // -1 as in UCPRIVILEGED and 0 as in UCINATIVO. Changing one of these without making the key
    // again would leave the two at odds.
    EXPECT_EQ(c.Valor("UCKEY").toString(), HashSenha("999999999ADMINISTRADOR-10"));
}

TEST(CriaBanco, WithoutAPasswordSetOneIsGeneratedAndPrintedOnce)
{
    QTemporaryDir dir;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Taken out of the child's copy of the environment, so a value set on the machine cannot keep
    // the password from being generated.
    env.remove("CARTORIO_SENHA_ADMIN");
    p.setProcessEnvironment(env);
    p.start(CRIABANCO_EXE, {dir.path() + "/GERADA.FDB"});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0);
    const QString saida = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString marca = QString::fromUtf8("Senha inicial do usuário ADMINISTRADOR: ");
    // Must hold before the cut below, which relies on the marker being found: indexOf gives -1
    // when it is missing.
    ASSERT_EQ(saida.count(marca), 1) << saida.toStdString();
    // Takes what follows the marker up to the end of that line; trimmed also drops a carriage
    // return.
    const QString senha = saida.mid(saida.indexOf(marca) + marca.size()).section('\n', 0, 0).trimmed();
    EXPECT_EQ(senha.size(), 14);
    // Without capitals, a password lowered at the login stays the same, so the hash of the printed
    // text is the one to expect in the table.
    EXPECT_EQ(senha, senha.toLower());

    TConexaoFirebird con;
    TParametrosConexao par;
    par.database = dir.path() + "/GERADA.FDB";
    con.DefineParametros(par);
    con.Abre();
    TComandoFirebird c(con, "SELECT UCPASSWORD FROM UC_USUARIOS WHERE UCIDUSER = 999999999");
    c.Executa();
    EXPECT_EQ(c.Valor(0).toString(), HashSenha(senha + NumeroParaLetras(999999999)));
}

// Reads the rights back from two tables, one for the main window's actions and one for form
// components, and works out each key again from the values in its own row.
TEST(CriaBanco, TheFirstAdministratorHoldsEveryActionAndEveryFormComponentWithItsKey)
{
    QTemporaryDir dir;
    const QString caminho = dir.path() + "/DIREITOS.FDB";
    ASSERT_EQ(BancoTeste::ExecutaCriaBanco(caminho), "");
    TConexaoFirebird con;
    TParametrosConexao p;
    p.database = caminho;
    con.DefineParametros(p);
    con.Abre();

    QStringList acoes;
    TComandoFirebird d(con, "SELECT UCIDUSER, UCMODULO, UCCOMPONENTE, UCKEY FROM UC_PERMISSOES ORDER BY UCCOMPONENTE");
    d.Abre();
    while (d.Proximo()) {
        SCOPED_TRACE(d.Valor(2).toString().toStdString());
        EXPECT_EQ(d.Valor(0).toInt(), 999999999);
        EXPECT_EQ(d.Valor(1).toString(), "ZIDAZUZO");
        // The key covers id, module and component run together, such as
        // 999999999ZIDAZUZOActnCidade.
        EXPECT_EQ(d.Valor(3).toString(), HashSenha("999999999ZIDAZUZO" + d.Valor(2).toString()));
        acoes << d.Valor(2).toString();
    }
    QStringList esperadas = AcoesJanelaPrincipal();
    // The query returns the rows by component, so the expected names are sorted as well. Comparing
    // the whole lists then catches a missing, an extra and a repeated action alike.
    esperadas.sort();
    EXPECT_EQ(acoes, esperadas);
    // Named here as well, because the comparison above would still agree if an action were missing
    // from both lists.
    for (const char* acao : {"ActnCidade", "ActnTrocarSenha", "ActnNivelSeguranca", "Action4", "ActnSair"})
        EXPECT_TRUE(acoes.contains(acao)) << acao;

    const TUCExtraRights catalogo = CatalogoExtraRights();
    int linhas = 0;
    TComandoFirebird x(con, "SELECT UCIDUSER, UCMODULO, UCFORMULARIO, UCCOMPONENTE, UCKEY FROM UC_PERMISSOESEX");
    x.Abre();
    while (x.Proximo()) {
        ++linhas;
        const QString form = x.Valor(2).toString();
        SCOPED_TRACE((form + "." + x.Valor(3).toString()).toStdString());
        EXPECT_EQ(x.Valor(0).toInt(), 999999999);
        // The rights of these two forms are stored under the bare module name, and those of the
        // other forms under the name with :ZUZADADI added.
        const bool compartilhado = form.compare("frmUC_Usuarios", Qt::CaseInsensitive) == 0 ||
                                   form.compare("frmUC_PerfilUsuario", Qt::CaseInsensitive) == 0;
        EXPECT_EQ(x.Valor(1).toString(), compartilhado ? "ZIDAZUZO" : "ZIDAZUZO:ZUZADADI");
        // Here the form takes the place of the module in the key, unlike in the table of actions,
        // so the module checked above is not covered by it.
        EXPECT_EQ(x.Valor(4).toString(), HashSenha("999999999" + form + x.Valor(3).toString()));
    }
    EXPECT_EQ(linhas, catalogo.Count());
    // Without a floor, an empty catalogue and an empty table would match at zero and the test
    // would pass.
    EXPECT_GT(linhas, 200);
}

}  // namespace
