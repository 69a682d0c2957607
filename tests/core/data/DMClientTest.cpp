/*
 * Runs TDMClient against a test database: choosing a provider for a query, filling combos, reading
 * the server's date, keeping one server module between calls, and taking and releasing the
 * semaphore lock. The fixture replaces the log and end-of-application hooks, so tests read m_Log
 * and m_Fins while messages land in the recording presenter. Hooks, retry interval, clock
 * difference and registered server outlive a single test, so TearDown resets them. The last three
 * tests need a Firebird server and use a helper process as the other workstation.
 */
#include "core/system/CredenciaisBanco.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/data/Firebird.h"
#include "core/data/RelogioPrograma.h"
#include "core/system/ArquivoIni.h"
#include "core/system/Log.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/EstacaoMorta.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardItemModel>
#include <QThread>

#include <utility>

namespace {

// A trigger that notes every attempt to take a lock, in a transaction of its
// own so that refused attempts stay noted.
const QString TABELA_TENTATIVAS = QStringLiteral(
    "CREATE TABLE T_TENTATIVAS (COMPUTADOR VARCHAR(100), MOMENTO TIMESTAMP)");
// The trigger fires before the insert, so an attempt is noted even if the insert then fails.
// CAST('NOW') reads the clock at that moment, which lets the server test measure the gaps between
// tries.
const QString GATILHO_TENTATIVAS = QStringLiteral(
    "CREATE TRIGGER T_SEMAFORO_TENTATIVA FOR SEMAFORO BEFORE INSERT AS BEGIN "
    "IN AUTONOMOUS TRANSACTION DO INSERT INTO T_TENTATIVAS VALUES (NEW.COMPUTADOR, "
    "CAST('NOW' AS TIMESTAMP)); END");

// Joins the test database to one server module and one client module. DefineDMServer receives a
// raw pointer to the module m_Servidor owns, so the module must live until TearDown clears that
// registration.
class DMClientTest : public TTesteComBanco {
protected:
    void SetUp() override
    {
        TTesteComBanco::SetUp();
        m_Servidor = std::make_unique<TDMServer>();
        DefineDMServer(m_Servidor.get());
        // A line logged with sempre set gets a leading "!", so a test can tell forced lines from
        // ordinary ones: an error shows up as "!GetClientDataSet - 3a.ERRO ...".
        TDMClient::DefineGravaLog([this](const QString& t, bool sempre) { m_Log << (sempre ? "!" : "") + t; });
        TDMClient::DefineFimAplicacao([this] { ++m_Fins; });
    }
    void TearDown() override
    {
        // Both hooks capture this fixture and must go before it does, or a later call would reach
        // a destroyed object. Null brings back the normal log writer, which LinhasNoLogDiario
        // depends on.
        TDMClient::DefineGravaLog(nullptr);
        TDMClient::DefineFimAplicacao(nullptr);
        TDMClient::DefineIntervaloSemaforoMs(1000);
        RelogioPrograma::DefineDiferencaMs(0);
        // The registration is cleared before the module is destroyed, so nobody can fetch a
        // dangling pointer in between. The base class comes last, the reverse of SetUp.
        DefineDMServer(nullptr);
        m_Servidor.reset();
        TTesteComBanco::TearDown();
    }
    TApresentadorGravador& Gravador() { return TApresentadorGravador::Global(); }
    // A new database on the Firebird server named after p_Nome, the program
    // pointed at it with the installation's credentials; its address and
    // path, or empty without a server.
    std::pair<QString, QString> BancoNoServidor(const QString& p_Nome)
    {
        const QString servidor = BancoTeste::ServidorTeste();
        // Callers test the empty address and skip, so these tests pass over quietly on a machine
        // with no server configured.
        if (servidor.isEmpty())
            return {};
        // The process id in the file name keeps test runs going on at the same time apart. The
        // remove below clears a file left by a run that had the same id and ended early.
        const QString caminho =
            BancoTeste::PastaParaServidor() + QStringLiteral("%1_%2.fdb").arg(p_Nome).arg(QCoreApplication::applicationPid());
        const QString endereco = servidor + ':' + caminho;
        QFile::remove(caminho);
        const QString erro = BancoTeste::ExecutaCriaBanco(endereco, "SYSDBA", BancoTeste::SenhaServidorTeste());
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that returns a pair.
        EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
        TCredenciaisBanco cred;
        // The password is stored through CredenciaisBanco because the helper processes receive
        // just the folder, the address and a station name as arguments.
        cred.senha = BancoTeste::SenhaServidorTeste();
        EXPECT_TRUE(CredenciaisBanco::Grava(cred));
        TFirebird::DefineEnderecoBanco(endereco);
        return {endereco, caminho};
    }

    std::unique_ptr<TDMServer> m_Servidor;
    // Built together with the fixture, before SetUp has prepared the database or registered a
    // server module.
    TDMClient m_Cliente;
    QStringList m_Log;
    // Counts the requests to end the application. The hook only adds one, so the test process goes
    // on and can check the number.
    int m_Fins = 0;
};

TEST_F(DMClientTest, TabelaDoSelect)
{
    // The name comes back in upper case and without its alias. When there is a subquery the last
    // FROM decides: the third select reads from a, but the answer is "B".
    const std::pair<const char*, const char*> casos[] = {
        {"select * from cidade where estado = 'MS'", "CIDADE"},
        {"SELECT N.NOME, C.CIDADE FROM nascimento n left join cidade c on (c.codcidade = n.codcidade)", "NASCIMENTO"},
        {"  select x from a where y in (select z from b where w = 1)", "B"},
        {"SELECT * FROM CIDADE", "CIDADE"},
    };
    for (const auto& [sql, tabela] : casos)
        EXPECT_EQ(TDMClient::RetornaTabelaDoSelect(QString::fromLatin1(sql)), QString::fromLatin1(tabela)) << sql;
}

TEST_F(DMClientTest, ProvedorEscolhidoPorGetClientDataSet)
{
    const QString sqlCodigos = QStringLiteral("SELECT ID FROM CODIGOS");
    const QString sqlNasc = QStringLiteral("select n.nome from nascimento n left join cidade c on (c.codcidade = 1)");
    struct Caso {
        QString sql, classe, provedor, esperado;
        bool abre;
    };
    // Three rules show here. Without a class the default provider is used; with a class, a given
    // provider is taken as written, even for a class name like QualquerClasse; with a class and no
    // provider, the name is DSP_ plus the table of the select, so nascimento gives DSP_NASCIMENTO.
    const Caso casos[] = {
        {sqlCodigos, "", "", "DSPConsultaPadrao", true},
        {sqlCodigos, "", "DSPConsulta3", "DSPConsultaPadrao", true},  // the provider counts only with a class
        {sqlCodigos, "TDMServer", "DSPConsulta3", "DSPConsulta3", true},
        {sqlCodigos, "QualquerClasse", "DSPCONSULTA4", "DSPCONSULTA4", true},
        {sqlNasc, "TDMServer", "", "DSP_NASCIMENTO", false},  // no such provider here
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado.toStdString());
        // The checks below use fixed positions in both recorders, so lines left by the previous
        // case would shift them.
        m_Log.clear();
        Gravador().Limpa();
        auto ds = m_Cliente.GetClientDataSet(c.sql, c.classe, c.provedor);
        ASSERT_GE(m_Log.size(), 2);
        EXPECT_EQ(m_Log[0], QStringLiteral("GetClientDataSet - 1.Início"));
        // Steps 2 and 3 arrive in one log call joined by a line break, so they form a single entry
        // of m_Log.
        EXPECT_EQ(m_Log[1], QStringLiteral("GetClientDataSet - 2.Remote Server Definido = LocalConnectionCS\r\n"
                                           "GetClientDataSet - 3.Abrir consulta com o seguinte SQL = ") +
                                c.sql + QStringLiteral(" --> ProviderName=") + c.esperado);
        if (c.abre) {
            ASSERT_NE(ds, nullptr);
            EXPECT_EQ(ds->NomeProvedor(), c.esperado);
            EXPECT_EQ(ds->CampoPorNome("ID").ComoInteiro(), 1);
            EXPECT_EQ(m_Log.last(), QStringLiteral("GetClientDataSet - 4.Consulta aberta com sucesso - FIM"));
            EXPECT_TRUE(Gravador().mensagens.isEmpty());
        } else {
            // A failed open gives null, one message to the user and a forced log line. It does not
            // end the application unless asked to, as m_Fins shows after the loop.
            EXPECT_EQ(ds, nullptr);
            ASSERT_EQ(Gravador().mensagens.size(), 1);
            EXPECT_TRUE(Gravador().mensagens[0].texto.startsWith(QStringLiteral("Erro ao abrir consulta:\r\n") + c.sql +
                                                                  QStringLiteral("\r\n")));
            EXPECT_TRUE(m_Log.last().startsWith(QStringLiteral("!GetClientDataSet - 3a.ERRO ")));
        }
    }
    EXPECT_TRUE(m_Servidor->ConexaoLocalAtiva());
    EXPECT_EQ(m_Fins, 0);
}

TEST_F(DMClientTest, LinhasNoLogDiario)
{
    // Gives up the fixture's hook so that the lines reach the daily file on disk, which is what
    // this test reads.
    TDMClient::DefineGravaLog(nullptr);
    const QString log = CaminhoArquivoLog(QDate::currentDate());
    const auto leLog = [&log] {
        QFile f(log);
        // A file that cannot be opened reads as empty text, so the check for a missing line also
        // holds when no log exists yet.
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    };
    {
        TDMClient semLog;  // the workstation file leaves the log off
        EXPECT_NE(semLog.GetClientDataSet(QStringLiteral("SELECT ID FROM CODIGOS")), nullptr);
        EXPECT_FALSE(leLog().contains(QStringLiteral("GetClientDataSet - 1.")));
        EXPECT_EQ(semLog.GetClientDataSet(QStringLiteral("SELECT NADA FROM CODIGOS")), nullptr);
        EXPECT_TRUE(leLog().contains(QStringLiteral("GetClientDataSet - 3a.ERRO ")));  // always written
    }
    // The test writes both the switch and today's date, and makes a new client afterwards; semLog
    // was created before these settings existed.
    TArquivoIni ini(Pasta() + QStringLiteral("DUXOR_CLIENTE.INI"));
    ini.GravaTexto(QStringLiteral("GERAL"), QStringLiteral("LOG_ATIVO"), QStringLiteral("S"));
    ini.GravaTexto(QStringLiteral("GERAL"), QStringLiteral("DATA_LOG_ATIVO"),
                   QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    TDMClient comLog;
    EXPECT_NE(comLog.GetClientDataSet(QStringLiteral("SELECT ID FROM CODIGOS")), nullptr);
    EXPECT_TRUE(leLog().contains(QStringLiteral("GetClientDataSet - 4.Consulta aberta com sucesso - FIM")));
}

TEST_F(DMClientTest, FalhaComAbortarSistema)
{
    // The last argument asks for the application to end on failure. The order is fixed: the
    // database error first, then the closing notice, then one call of the hook.
    auto ds = m_Cliente.GetClientDataSet(QStringLiteral("SELECT NADA FROM CODIGOS"), QString(), QString(), false, true);
    EXPECT_EQ(ds, nullptr);
    ASSERT_EQ(Gravador().mensagens.size(), 2);
    EXPECT_EQ(Gravador().mensagens[0].numero, 0);
    EXPECT_EQ(Gravador().mensagens[0].flags, MSG_ERRO);
    EXPECT_TRUE(Gravador().mensagens[0].texto.contains(QStringLiteral("NADA")));
    EXPECT_EQ(Gravador().mensagens[1].texto, QStringLiteral("O Sistema será finalizado."));
    EXPECT_EQ(Gravador().mensagens[1].flags, MSG_ERRO);
    EXPECT_EQ(m_Fins, 1);
}

TEST_F(DMClientTest, SetRemoteServerEscolheOProvedorPeloNumero)
{
    TDataSetMemoria ds;
    // The starting name matches no case, so the first call has to change it to pass.
    ds.DefineNomeProvedor(QStringLiteral("DSPConsultaF7"));
    const std::pair<int, const char*> casos[] = {
        {0, "DSPConsulta1"}, {1, "DSPConsulta2"}, {2, "DSPConsulta3"},
        {3, "DSPConsulta4"}, {4, "DSPConsulta5"}, {5, "DSPConsulta5"},  // another number keeps it
    };
    // The order of the cases matters: number 5 keeps the provider left by number 4, so it would
    // expect another name if moved.
    for (const auto& [n, prov] : casos) {
        m_Cliente.SetRemoteServer(ds, n);
        EXPECT_EQ(ds.NomeProvedor(), QString::fromLatin1(prov)) << n;
        EXPECT_EQ(ds.Servidor(), m_Servidor.get());
    }
    // Changing server or provider on an open data set closes it, so a caller has to open it again
    // before reading.
    ds.DefineTextoComando(QStringLiteral("SELECT ID FROM CODIGOS"));
    m_Cliente.SetRemoteServer(ds, 0);
    ds.Abre();
    m_Cliente.SetRemoteServer(ds, 1);
    EXPECT_FALSE(ds.Ativo());  // closed first
}

TEST_F(DMClientTest, CarregaCombos)
{
    // Row 7 goes in before row 3, so the expected order can only come from the ORDER BY.
    NovaConexao()->Executa(QStringLiteral("INSERT INTO UC_MODULOS (UC_IDMODULO, NOMEEXECUTAVEL) VALUES (7, 'SETE.EXE')"));
    NovaConexao()->Executa(QStringLiteral("INSERT INTO UC_MODULOS (UC_IDMODULO, NOMEEXECUTAVEL) VALUES (3, 'TRES.EXE')"));
    const QString sql = QStringLiteral(
        "SELECT NOMEEXECUTAVEL, UC_IDMODULO FROM UC_MODULOS WHERE UC_IDMODULO > 1 ORDER BY UC_IDMODULO");
    QComboBox combo;
    ASSERT_TRUE(m_Cliente.CarregaTabelaComboBox(combo, sql, QStringLiteral("Todos"), false));
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Todos"));
    EXPECT_EQ(combo.itemData(0).toInt(), -1);
    EXPECT_EQ(combo.itemText(1), QStringLiteral("TRES.EXE"));
    EXPECT_EQ(combo.itemData(2).toInt(), 7);
    EXPECT_EQ(combo.currentIndex(), 0);

    // Already filled and not to be reloaded: no query at all (this one would fail).
    combo.setCurrentIndex(2);
    EXPECT_TRUE(m_Cliente.CarregaTabelaComboBox(combo, QStringLiteral("SELECT NADA"), QString(), false));
    EXPECT_EQ(combo.count(), 3);
    // The selection goes back to the first item even though the list was kept: it was 2 just
    // before the call.
    EXPECT_EQ(combo.currentIndex(), 0);
    // Reloading with a failing select raises, the items already gone.
    EXPECT_ANY_THROW(m_Cliente.CarregaTabelaComboBox(combo, QStringLiteral("SELECT NADA"), QString(), true));
    EXPECT_EQ(combo.count(), 0);

    QComboBox checks;
    // The check list gets no extra first item: the text passed here is ignored, so there are two
    // items and not three.
    ASSERT_TRUE(m_Cliente.CarregaListaCheckComboBox(checks, sql, QStringLiteral("ignorado"), false, true));
    ASSERT_EQ(checks.count(), 2);
    auto* modelo = qobject_cast<QStandardItemModel*>(checks.model());
    ASSERT_NE(modelo, nullptr);
    EXPECT_EQ(modelo->item(1)->text(), QStringLiteral("SETE.EXE"));
    EXPECT_EQ(modelo->item(1)->data(Qt::UserRole).toInt(), 7);
    EXPECT_TRUE(modelo->item(0)->isCheckable());
    // The two actions act on the whole list and their order is part of the check: the first marks
    // all the items, the second unmarks them.
    const auto acoes = checks.actions();
    ASSERT_EQ(acoes.size(), 2);
    EXPECT_EQ(acoes[0]->text(), QStringLiteral("[x]"));
    EXPECT_EQ(acoes[0]->toolTip(), QStringLiteral("Marcar todos"));
    EXPECT_EQ(acoes[1]->text(), QStringLiteral("[ ]"));
    EXPECT_EQ(acoes[1]->toolTip(), QStringLiteral("Desmarcar todos"));
    acoes[0]->trigger();
    EXPECT_EQ(modelo->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(modelo->item(1)->checkState(), Qt::Checked);
    acoes[1]->trigger();
    EXPECT_EQ(modelo->item(1)->checkState(), Qt::Unchecked);
}

TEST_F(DMClientTest, DataHoraDoServidorAjustaORelogioDoPrograma)
{
    // The program clock starts one hour off, so that an adjustment has something visible to remove
    // and a call without one can be seen to leave it alone.
    RelogioPrograma::DefineDiferencaMs(3600 * 1000);
    const TDateTime reserva = TDateTime::DeData(QDate(2001, 1, 1));
    const TDateTime dh = m_Cliente.RetornaData_HoraServidor(reserva, false);
    // A difference between two TDateTime values counts in days, so 60.0 / 86400.0 is one minute.
    // The hour set above does not show in Agora, or this check would fail.
    EXPECT_LT(std::abs(dh - TDateTime::Agora()), 60.0 / 86400.0);
    EXPECT_EQ(RelogioPrograma::DiferencaMs(), 3600 * 1000);  // not asked to adjust
    m_Cliente.RetornaData_HoraServidor(reserva, true);
    EXPECT_LT(std::abs(RelogioPrograma::DiferencaMs()), 60 * 1000);
    EXPECT_EQ(m_Cliente.RetornaData_Servidor(reserva, false), TDateTime::Hoje());

    // Unreachable database: the fallback, silently, and the clock alone.
    RelogioPrograma::DefineDiferencaMs(1234);
    // Earlier messages are dropped so that the empty list at the end proves the fallback is
    // silent.
    Gravador().Limpa();
    TFirebird::DefineEnderecoBanco(QStringLiteral("/nao/existe/BANCO.FDB"));
    EXPECT_EQ(m_Cliente.RetornaData_HoraServidor(reserva, true), reserva);
    EXPECT_EQ(RelogioPrograma::DiferencaMs(), 1234);
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(DMClientTest, OperacoesNumServidorGuardadoEntreChamadas)
{
    // Counts user connections, leaving out Firebird's internal ones. The connection that runs the
    // query is counted too, so just the difference from antes has a meaning.
    const auto conexoes = [this] {
        return Escalar(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0")).toInt();
    };
    const int antes = conexoes();
    EXPECT_EQ(m_Cliente.RetornaGenerator(QStringLiteral("GEN_UC_VERSAO"), 1), 1);
    TDMServer* const modulo = m_Cliente.FDMServerClient();
    ASSERT_NE(modulo, nullptr);
    EXPECT_EQ(m_Cliente.RetornaGenerator(QStringLiteral("SEM_GERADOR"), 1), 1);
    // The second write uses the same three keys and replaces the value: the read below finds
    // Epson, not HP.
    EXPECT_TRUE(m_Cliente.GravaConfiguracao("PC1", "IMPRESSORA", "Termo", "HP"));
    EXPECT_TRUE(m_Cliente.GravaConfiguracao("PC1", "IMPRESSORA", "Termo", "Epson"));
    EXPECT_EQ(m_Cliente.RetornaConteudoConfiguracao("PC1", "IMPRESSORA", "Termo"), QStringLiteral("Epson"));
    EXPECT_EQ(m_Cliente.RetornaConteudoConfiguracao("", "IMPRESSORA", "Termo"), QString());
    EXPECT_EQ(m_Cliente.RetornaUltimaVersaoModulo(QStringLiteral("NADA.EXE")), QString());
    // One module for every call, one connection more than before, each call
    // committed and its providers as a new module has them.
    EXPECT_EQ(m_Cliente.FDMServerClient(), modulo);
    EXPECT_EQ(conexoes(), antes + 1);
    EXPECT_FALSE(modulo->SQLConnectionServer().EmTransacao());
    // Compares with a module made on the spot, so command text left in a provider by an earlier
    // call would show as a difference.
    EXPECT_EQ(modulo->TextoComandoProvedor(QStringLiteral("DSPGenerator")),
              TDMServer().TextoComandoProvedor(QStringLiteral("DSPGenerator")));

    // The server ends the link: the next call connects afresh and succeeds.
    const QVariant id = [&] {
        TComandoFirebird cmd(modulo->SQLConnectionServer(),
                             QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
        cmd.Abre();
        cmd.Proximo();
        const QVariant v = cmd.Valor(0);
        cmd.Fecha();
        modulo->SQLConnectionServer().Commit();
        return v;
    }();
    // Deleting a row of MON$ATTACHMENTS makes Firebird end that connection. The statement runs on
    // another one, because the module's own connection is the target.
    Sql(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = %1").arg(id.toLongLong()));
    EXPECT_FALSE(modulo->SQLConnectionServer().Responde());
    // The generator goes on from 1 to 2, and the connection count stays one above antes: the new
    // link replaces the dead one.
    EXPECT_EQ(m_Cliente.RetornaGenerator(QStringLiteral("GEN_UC_VERSAO"), 1), 2);
    EXPECT_EQ(conexoes(), antes + 1);

    // Pointed at another database, the module is made again for it.
    const QString endereco = TFirebird::EnderecoBanco();
    TFirebird::DefineEnderecoBanco(QStringLiteral("/nao/existe/BANCO.FDB"));
    Gravador().Limpa();
    // A call that raises frees the module it ran on.
    EXPECT_ANY_THROW(m_Cliente.RetornaConteudoConfiguracao("PC1", "IMPRESSORA", "Termo"));
    EXPECT_EQ(m_Cliente.FDMServerClient(), nullptr);
    TFirebird::DefineEnderecoBanco(endereco);
    EXPECT_EQ(conexoes(), antes);  // the kept connection went with the old module
    EXPECT_EQ(m_Cliente.RetornaConteudoConfiguracao("PC1", "IMPRESSORA", "Termo"), QStringLiteral("Epson"));
}

TEST_F(DMClientTest, SemaforoFechaComSeisTentativasELiberaComLimite)
{
    // Shortens the pause from one second to 50 ms, so the six refused tries cost a fraction of a
    // second.
    TDMClient::DefineIntervaloSemaforoMs(50);
    auto c = NovaConexao();
    c->Executa(TABELA_TENTATIVAS);
    c->Executa(GATILHO_TENTATIVAS);
    EXPECT_TRUE(m_Cliente.SinalizaSemaforo("F", "PC1", "SEL"));
    // "F" takes the lock and "A" releases it. PC1 holds it, so PC2 is refused, and the trigger
    // table shows that the client tried six times before giving up.
    EXPECT_FALSE(m_Cliente.SinalizaSemaforo("F", "PC2", "SEL"));
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM T_TENTATIVAS WHERE COMPUTADOR = 'PC2'").toInt(), 6);
    EXPECT_TRUE(m_Cliente.SinalizaSemaforo("A", "PC2", "SEL"));  // "X": nothing of PC2's to release
    EXPECT_TRUE(m_Cliente.SinalizaSemaforo("A", "PC1", "SEL"));  // "0"
    EXPECT_TRUE(m_Cliente.SinalizaSemaforo("F", "PC2", "SEL"));
    EXPECT_EQ(Escalar("SELECT COMPUTADOR FROM SEMAFORO WHERE TIPO = 'SEL'").toString(), QStringLiteral("PC2"));

    // A release that never succeeds gives up after its bound.
    c->Executa(QStringLiteral("ALTER PROCEDURE SP_SEMAFORO (OPERACAO VARCHAR(10), COMPUTADOR VARCHAR(100), "
                              "TIPO VARCHAR(10)) RETURNS (RETORNO VARCHAR(1)) AS BEGIN RETORNO = 'N'; SUSPEND; END"));
    TDMClient::DefineIntervaloSemaforoMs(1);
    EXPECT_FALSE(m_Cliente.SinalizaSemaforo("A", "PC2", "SEL"));
}

// Two workstations on the Firebird server: one process holds the lock, the
// other is refused for six tries about a second apart, then takes it once
// the first lets it go.
TEST_F(DMClientTest, SemaforoEntreProcessosNoServidor)
{
    const auto [endereco, caminho] = BancoNoServidor(QStringLiteral("semaforo"));
    if (endereco.isEmpty())
        GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
    {
        // This module connects to the address BancoNoServidor has just set. The block ends it
        // before the helper starts, so its connection takes no part in the contest.
        TDMServer direto;
        ASSERT_TRUE(direto.SQLConnectionServer().Conectado());
        direto.SQLConnectionServer().Executa(TABELA_TENTATIVAS);
        direto.SQLConnectionServer().Executa(GATILHO_TENTATIVAS);
    }

    QProcess outro;
    outro.start(QStringLiteral(AUXILIAR_SEMAFORO_EXE), {Pasta(), endereco, QStringLiteral("ESTACAO_A")});
    ASSERT_TRUE(outro.waitForStarted());
    ASSERT_TRUE(outro.waitForReadyRead(30000));
    // The helper prints TOMADO once it holds the lock. Starting the clock before that line could
    // let this process win the lock.
    ASSERT_EQ(outro.readLine().trimmed(), QByteArray("TOMADO"));

    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(m_Cliente.SinalizaSemaforo("F", "ESTACAO_B", "SEL"));
    const qint64 ms = t.elapsed();
    // At least six seconds for six tries a second apart means that a pause follows the last try
    // too. The upper bound leaves three times that for a slow machine.
    EXPECT_GE(ms, 6000);
    EXPECT_LT(ms, 18000);
    {
        TDMServer direto;
        TComandoFirebird cmd(direto.SQLConnectionServer(),
                             QStringLiteral("SELECT MOMENTO FROM T_TENTATIVAS WHERE COMPUTADOR = 'ESTACAO_B' ORDER BY MOMENTO"));
        cmd.Abre();
        QList<QDateTime> momentos;
        while (cmd.Proximo())
            momentos << cmd.Valor(0).toDateTime();
        // Six attempts give five gaps to measure.
        ASSERT_EQ(momentos.size(), 6);
        for (int i = 1; i < momentos.size(); ++i) {
            const qint64 passo = momentos[i - 1].msecsTo(momentos[i]);
            // About a second: a loaded machine may add to it, never take from it.
            EXPECT_GE(passo, 950) << i;
            EXPECT_LT(passo, 3000) << i;
        }
    }

    // The first workstation lets go 2.5 seconds from now, while the second keeps trying.
    outro.write("LIBERA 2500\n");
    outro.waitForBytesWritten();
    t.restart();
    EXPECT_TRUE(m_Cliente.SinalizaSemaforo("F", "ESTACAO_B", "SEL"));
    // Tries fall at about 0, 1, 2 and 3 seconds, and the release comes at 2.5, so the lock is
    // expected near 3 seconds. The lower bound leaves half a second for the time spent before the
    // clock restarts.
    EXPECT_GE(t.elapsed(), 2000);
    EXPECT_LT(t.elapsed(), 6000);
    ASSERT_TRUE(outro.waitForReadyRead(30000));
    EXPECT_EQ(outro.readLine().trimmed(), QByteArray("LIBERADO"));
    // The helper has to end before the database file is removed, or its connection would still be
    // using it.
    outro.write("FIM\n");
    EXPECT_TRUE(outro.waitForFinished(30000));
    EXPECT_TRUE(m_Cliente.SinalizaSemaforo("A", "ESTACAO_B", "SEL"));
    QFile::remove(caminho);
}

// A workstation killed while it holds the lock leaves its connection gone:
// the next computer takes the lock at once, not after the lock's validity.
TEST_F(DMClientTest, TravaDeEstacaoMortaETomadaSemEsperarAValidade)
{
    const auto [endereco, caminho] = BancoNoServidor(QStringLiteral("semaforo_morto"));
    if (endereco.isEmpty())
        GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
    {
        // The block limits the life of the helper. MataApos(0) ends it while it holds the lock,
        // with no request to release it.
        TEstacaoMorta outro(QStringLiteral(AUXILIAR_SEMAFORO_EXE), {Pasta(), endereco, QStringLiteral("ESTACAO_A")});
        ASSERT_EQ(outro.Linha("TOMADO"), QStringLiteral("TOMADO")) << outro.Saida().toStdString();
        // Alive, it keeps the lock from the other computer.
        TDMClient::DefineIntervaloSemaforoMs(100);
        EXPECT_FALSE(m_Cliente.SinalizaSemaforo("F", "ESTACAO_B", "SEL"));
        outro.MataApos(0);
    }
    // Back to one-second pauses, so a result under 6 seconds means the lock came before the tries
    // ran out, and far earlier than the default validity of 120 seconds.
    TDMClient::DefineIntervaloSemaforoMs(1000);
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(m_Cliente.SinalizaSemaforo("F", "ESTACAO_B", "SEL"));
    EXPECT_LT(t.elapsed(), 6000);
    {
        TDMServer direto;
        TComandoFirebird cmd(direto.SQLConnectionServer(), QStringLiteral("SELECT COMPUTADOR FROM SEMAFORO"));
        cmd.Abre();
        ASSERT_TRUE(cmd.Proximo());
        EXPECT_EQ(cmd.Valor(0).toString(), QStringLiteral("ESTACAO_B"));
        cmd.Fecha();
    }
    EXPECT_TRUE(m_Cliente.SinalizaSemaforo("A", "ESTACAO_B", "SEL"));
    QFile::remove(caminho);
}

// A lock age of 0 seconds would free every lock at once: the database reads
// an age below 30 seconds as the default, and the log says so. Another
// process holds the lock; this one is refused.
TEST_F(DMClientTest, ValidadeCurtaDoSemaforoELidaComoPadrao)
{
    const auto [endereco, caminho] = BancoNoServidor(QStringLiteral("validade"));
    if (endereco.isEmpty())
        GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
    TDMClient::DefineIntervaloSemaforoMs(200);
    // Both values lie below the minimum of 30, "29" by just one. The rounds share one database, so
    // each must release the lock before the next helper asks for it.
    for (const char* validade : {"0", "29"}) {
        SCOPED_TRACE(validade);
        {
            // The setting is saved before the helper starts, so it is already in place when the
            // lock is taken.
            TDMServer direto;
            ASSERT_TRUE(direto.GravaConfiguracao("#CONFIG_SISTEMA#", "SEMAFORO", "VALIDADE_SEGUNDOS", validade));
        }
        QProcess outro;
        outro.start(QStringLiteral(AUXILIAR_SEMAFORO_EXE), {Pasta(), endereco, QStringLiteral("ESTACAO_A")});
        ASSERT_TRUE(outro.waitForStarted());
        ASSERT_TRUE(outro.waitForReadyRead(30000));
        ASSERT_EQ(outro.readLine().trimmed(), QByteArray("TOMADO"));
        QThread::msleep(1100);  // the holder's lock is older than the setting

        m_Log.clear();
        EXPECT_FALSE(m_Cliente.SinalizaSemaforo("F", "ESTACAO_B", "SEL"));
        {
            TDMServer direto;
            TComandoFirebird cmd(direto.SQLConnectionServer(), QStringLiteral("SELECT COMPUTADOR FROM SEMAFORO"));
            cmd.Abre();
            ASSERT_TRUE(cmd.Proximo());
            EXPECT_EQ(cmd.Valor(0).toString(), QStringLiteral("ESTACAO_A"));
            cmd.Fecha();
        }
        // Said once for each database this process uses.
        EXPECT_EQ(m_Log.contains(QStringLiteral("!VALIDADE_SEGUNDOS do semáforo igual a %1, abaixo do mínimo de 30 "
                                                  "segundos: usada a validade padrão de 120 segundos.")
                                       .arg(QString::fromLatin1(validade))),
                  std::string(validade) == "0")
            << m_Log.join('\n').toStdString();
        outro.write("LIBERA 0\n");
        outro.waitForBytesWritten();
        ASSERT_TRUE(outro.waitForReadyRead(30000));
        EXPECT_EQ(outro.readLine().trimmed(), QByteArray("LIBERADO"));
        outro.write("FIM\n");
        EXPECT_TRUE(outro.waitForFinished(30000));
    }
    QFile::remove(caminho);
}

}  // namespace
