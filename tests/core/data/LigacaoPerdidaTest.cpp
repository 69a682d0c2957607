// A link cut in the middle of a save: the server shuts the attachment down
// with its own tools (the monitoring tables) while a statement of the script
// runs, and the clerk sees the lost-connection message.
#include "core/data/DMServer.h"
#include "core/data/FactorySQL.h"
#include "core/data/TransacoesBancoDados.h"
#include "core/base/ScriptSql.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <ibase.h>

#include <chrono>
#include <thread>

namespace {

// The caller's unique_ptr owns the connection; the returned pointer is only borrowed and dies with
// it. Passing an owner that already holds a connection destroys that one first.
TConexaoFirebird* Abre(const QString& p_Endereco, const QString& p_Senha, std::unique_ptr<TConexaoFirebird>& p_Dono)
{
    p_Dono = std::make_unique<TConexaoFirebird>();
    TParametrosConexao p;
    p.database = p_Endereco;
    p.senha = p_Senha;
    p_Dono->DefineParametros(p);
    p_Dono->Abre();
    return p_Dono.get();
}

// Saves a script through the server module whose connection is cut while
// its second statement waits on a row another workstation holds.
void CortaDuranteOScript(const QString& p_Endereco, const QString& p_Senha)
{
    std::unique_ptr<TConexaoFirebird> d1, d2;
    TConexaoFirebird& prende = *Abre(p_Endereco, p_Senha, d1);
    TConexaoFirebird& admin = *Abre(p_Endereco, p_Senha, d2);
    admin.Executa("CREATE TABLE T_LIGACAO (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))");
    admin.Executa("INSERT INTO T_LIGACAO VALUES (1, 'PRESO')");

    TDMServer servidor;
    // The module is moved to the database under test: its own connection is closed, given the new
    // address and password, and opened again.
    servidor.SQLConnectionServer().Fecha();
    TParametrosConexao p;
    p.database = p_Endereco;
    p.senha = p_Senha;
    servidor.SQLConnectionServer().DefineParametros(p);
    servidor.SQLConnectionServer().Abre();
    // The factory finds its connection through this registered module, so it must be set before
    // the save. The module is a local of this function, which is why it is unregistered again
    // before the function ends.
    DefineDMServer(&servidor);
    // CURRENT_CONNECTION is the attachment number of the connection that asks, so it must be
    // queried on the module's own connection. The cutting thread later uses it to pick that one
    // attachment and leave the others alive.
    TComandoFirebird qual(servidor.SQLConnectionServer(), "SELECT CURRENT_CONNECTION FROM RDB$DATABASE");
    qual.Executa();
    const qint64 anexo = qual.Valor(0).toLongLong();
    qual.Fecha();

    // The update stays uncommitted, so this connection keeps row 1 locked. The script's UPDATE of
    // the same row then has to wait, which holds the save open long enough to be cut.
    prende.IniciaTransacao();
    prende.Executa("UPDATE T_LIGACAO SET NOME = 'OUTRA ESTACAO' WHERE ID = 1");
    // The main thread will be blocked inside the save, so the cut has to come from another thread
    // with a connection of its own. The 1500 ms let the script get past its INSERT and into the
    // waiting UPDATE. The locals are captured by reference, so the thread must be joined before
    // they go.
    std::thread corte([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        std::unique_ptr<TConexaoFirebird> d3;
        Abre(p_Endereco, p_Senha, d3)
            ->Executa(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = %1").arg(anexo));
    });

    TApresentadorGravador::Global().Limpa();
    TFactorySQL::InicializaScript();
    // This statement meets no lock and succeeds. That makes the row count at the end meaningful:
    // row 2 may only be missing because the cut undid it.
    TFactorySQL::AdicionaScript("INSERT INTO T_LIGACAO VALUES (2, 'NOVO'); ");
    TFactorySQL::AdicionaScript("UPDATE T_LIGACAO SET NOME = 'ESTA ESTACAO' WHERE ID = 1; ");
    const bool gravou = TFactorySQL::GravaScriptNoBanco();
    // The thread is joined before the lock is released and before the locals it refers to are
    // destroyed.
    corte.join();
    prende.Rollback();
    DefineDMServer(nullptr);

    EXPECT_FALSE(gravou);
    bool perdida = false;
    // An error carries a list of codes and the shutdown code need not be the first, so the whole
    // list is searched.
    for (const long c : servidor.SQLConnectionServer().CodigosUltimoErro())
        perdida = perdida || c == isc_att_shutdown;
    EXPECT_TRUE(perdida);
    bool mensagem3 = false;
    // Message 3 must be among those shown, and message 10, the one for unclassified failures, must
    // not appear at all.
    for (const TPedidoMensagem& m : TApresentadorGravador::Global().mensagens) {
        EXPECT_NE(m.numero, 10) << m.texto.toStdString();
        mensagem3 = mensagem3 || (m.numero == 3 && m.texto.startsWith("Erro de conexão com servidor."));
    }
    EXPECT_TRUE(mensagem3);
    // The count runs on the admin connection, which was not the one cut. Only 'PRESO', inserted
    // before the save, may remain.
    TComandoFirebird conta(admin, "SELECT COUNT(*) FROM T_LIGACAO");
    conta.Executa();
    EXPECT_EQ(conta.Valor(0).toInt(), 1);  // the first statement went with the link
    conta.Fecha();
}

class LigacaoPerdida : public TTesteComBanco {};

TEST_F(LigacaoPerdida, AnAttachmentShutDownMidScriptIsTheLostConnectionMessage)
{
    CortaDuranteOScript(CaminhoBanco(), QString());
}

TEST(LigacaoPerdidaServidor, AnAttachmentShutDownOnTheServerMidScriptIsTheLostConnectionMessage)
{
    // This variant needs a real server and is skipped when none is configured.
    const QString servidor = BancoTeste::ServidorTeste();
    if (servidor.isEmpty())
        GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
    TPastaProgramaTeste pasta;
    // The process number in the name keeps runs at the same time from sharing a file. A leftover
    // with the same name is removed first, since the database is about to be created there.
    const QString caminho =
        BancoTeste::PastaParaServidor() + QString("ligacao_%1.fdb").arg(QCoreApplication::applicationPid());
    QFile::remove(caminho);
    const QString endereco = servidor + ":" + caminho;
    const QString erro = BancoTeste::ExecutaCriaBanco(endereco, "SYSDBA", BancoTeste::SenhaServidorTeste());
    ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
    CortaDuranteOScript(endereco, BancoTeste::SenhaServidorTeste());
    // The connections of the scenario closed when it returned, so a new one is opened just to drop
    // the database.
    std::unique_ptr<TConexaoFirebird> d;
    Abre(endereco, BancoTeste::SenhaServidorTeste(), d)->ApagaBanco();
}

// Lost links are told by Firebird's codes, whatever the words; other
// failures keep their classification by the words of the message.
TEST(ClassificacaoErro, NetworkErrorsByCodeOthersByTheirWords)
{
    struct Caso {
        const char* mensagem;
        std::vector<long> codigos;
        int numero;
    };
    // The first rows carry Firebird codes for a lost link and expect message 3. The row without
    // codes must reach 3 by its text alone, while the key violation gives 2 and the overflow falls
    // through to 10.
    const Caso casos[] = {
        {"Error reading data from the connection.", {isc_network_error, isc_net_read_err}, 3},
        {"Error writing data to the connection.", {isc_network_error, isc_net_write_err}, 3},
        {"connection lost to database", {isc_lost_db_connection}, 3},
        {"connection shutdown", {isc_att_shutdown}, 3},
        {"database /x.fdb shutdown", {isc_shutdown}, 3},
        {"violation of PRIMARY or UNIQUE KEY constraint \"PK_X\"", {isc_unique_key_violation}, 2},
        {"Unable to complete network request to host \"x\".", {}, 3},
        {"arithmetic exception, numeric overflow", {isc_arith_except}, 10},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        TApresentadorGravador::Global().Limpa();
        // The first code doubles as the main one, and 0 stands in when the list is empty, since
        // reading element 0 of an empty vector is undefined.
        const EFirebird e(QString::fromLatin1(c.mensagem), c.codigos.empty() ? 0 : c.codigos[0], 0, c.codigos);
        EDBException::TrataErroBanco(e);
        ASSERT_EQ(TApresentadorGravador::Global().mensagens.size(), 1);
        EXPECT_EQ(TApresentadorGravador::Global().mensagens[0].numero, c.numero);
        // The network test must agree with the message chosen: true for exactly the rows that
        // expect 3.
        EXPECT_EQ(EDBException::isNW(e), c.numero == 3);
    }
}

}  // namespace
