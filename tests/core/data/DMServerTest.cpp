/*
 * Checks the general services of the server module against a test database: connecting, named
 * providers and datasets, scripts, generators and counters, stored settings, versions and the lock
 * between workstations. Most tests create their own TDMServer and use NovaConexao for a second,
 * independent connection, to prepare tables or read back what was stored. Errors meant for the
 * user end up in a global recorder, so a test can tell a failure that shows a message from one
 * that only returns a value. Tables of cases run top to bottom where counters or locks carry over
 * from one row to the next.
 */
#include "core/system/CredenciaisBanco.h"
#include "core/data/DMServer.h"
#include "core/data/Firebird.h"
#include "core/data/TransacoesBancoDados.h"
#include "core/base/ScriptSql.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"

#include <QRegularExpression>

#include <algorithm>
#include <latch>
#include <set>
#include <thread>

namespace {

class DMServerTest : public TTesteComBanco {
protected:
    // The recorder is a single shared object holding two lists, mensagens for numbered messages
    // and caixas for plain ones. A test that expects silence after a message must call Limpa
    // first.
    TApresentadorGravador& Gravador() { return TApresentadorGravador::Global(); }
};

TEST_F(DMServerTest, ConectaAoSerCriadoQuandoOEnderecoEConhecido)
{
    TDMServer servidor;
    EXPECT_TRUE(servidor.SQLConnectionServer().Conectado());
    EXPECT_EQ(servidor.SQLConnectionServer().Parametros().charset, QStringLiteral("ISO8859_1"));

    // The address is shared by the whole program and consulted when a module is created, so it is
    // cleared only after the first module has connected. Creating a module without an address is
    // no error; it just stays unconnected.
    TFirebird::DefineEnderecoBanco(QString());
    TDMServer semEndereco;
    EXPECT_FALSE(semEndereco.SQLConnectionServer().Conectado());
}

TEST_F(DMServerTest, ProvedoresEComandosPadrao)
{
    TDMServer servidor;
    const QStringList nomes = {"DSPConsulta", "DSPConsulta1", "DSPConsulta2", "DSPConsulta3", "DSPConsulta4",
                               "DSPConsulta5", "DSPGenerator", "DSPCarregaCombo", "DSPConsultaPadrao",
                               "DSPCarregaObjeto", "DSP_UC_USUARIOS", "DSPSinalizaSemaforo", "DSPNotificacao",
                               "DSPConsulta_Data_Hora", "DSPConsulta_Agenda", "DSP_UC_NIVELSEGURANCA",
                               "DSPGravaImagem", "DSPConsultaF7"};
    for (const QString& n : nomes)
        EXPECT_TRUE(servidor.TemProvedor(n)) << n.toStdString();
    EXPECT_TRUE(servidor.TemProvedor(QStringLiteral("DSPCONSULTA4")));  // names without case
    EXPECT_FALSE(servidor.TemProvedor(QStringLiteral("DSP_NASCIMENTO")));
    EXPECT_EQ(servidor.TextoComandoProvedor("DSPConsulta_Data_Hora"),
              QStringLiteral("SELECT CURRENT_TIMESTAMP AS DATA_HORA FROM RDB$DATABASE"));
    EXPECT_TRUE(servidor.TextoComandoProvedor("DSPConsulta5").startsWith(
        QStringLiteral("SELECT M.ID_MOVIMENTO, M.DATA, M.HORA_LANCOU, TJ.CODIGO_ATO")));

    // The acts-performed list runs as it stands on the schema.
    TDataSetMemoria atos;
    // Server and provider are set but no command text, so the provider's own statement is what
    // runs. Nine fields can only come back if each column it names exists in the schema.
    atos.DefineServidor(&servidor);
    atos.DefineNomeProvedor(QStringLiteral("DSPConsulta5"));
    ASSERT_TRUE(servidor.Open_Dataset(atos));
    EXPECT_EQ(atos.NumeroCampos(), 9);

    // Replaces the command held by the provider itself, so a later dataset that names DSPConsulta2
    // and brings no text of its own runs this statement and reads 42.
    servidor.ConsultaSQL2(QStringLiteral("SELECT 42 AS N FROM RDB$DATABASE"));
    EXPECT_EQ(servidor.TextoComandoProvedor("DSPConsulta2"), QStringLiteral("SELECT 42 AS N FROM RDB$DATABASE"));
    TDataSetMemoria ds;
    ds.DefineServidor(&servidor);
    ds.DefineNomeProvedor(QStringLiteral("DSPConsulta2"));  // no command of its own: the provider's
    ASSERT_TRUE(servidor.Open_Dataset(ds));
    EXPECT_EQ(ds.CampoPorNome("N").ComoInteiro(), 42);
}

TEST_F(DMServerTest, ExecutaScriptMostraRespostaDiferenteDeOK)
{
    TDMServer servidor;
    NovaConexao()->Executa(QStringLiteral("CREATE TABLE T_S (ID INTEGER NOT NULL PRIMARY KEY)"));
    // Each statement is followed by the separator, the last one too. The text is built with
    // SeparadorScript() so that it matches what the executor splits on.
    const QString bom = QStringLiteral("INSERT INTO T_S VALUES (1); ") + SeparadorScript() +
                        QStringLiteral("INSERT INTO T_S VALUES (2); ") + SeparadorScript();
    EXPECT_EQ(servidor.DMS_ExecutaScriptNoBanco(bom, true), QStringLiteral("OK"));
    EXPECT_TRUE(Gravador().mensagens.isEmpty());

    // The 3 is new, but the 1 repeats a primary key. The script is one unit, so the failure of the
    // second insert also undoes the first and the table keeps its 2 rows.
    const QString ruim = QStringLiteral("INSERT INTO T_S VALUES (3); ") + SeparadorScript() +
                         QStringLiteral("INSERT INTO T_S VALUES (1); ") + SeparadorScript();
    const QString resposta = servidor.DMS_ExecutaScriptNoBanco(ruim, true);
    EXPECT_TRUE(resposta.startsWith(QStringLiteral("Erro ao executar Script"))) << resposta.toStdString();
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].numero, 0);
    EXPECT_EQ(Gravador().mensagens[0].flags, MSG_ERRO);
    // What is shown is the returned answer with a heading before it, so the caller gets the same
    // details as the user.
    EXPECT_EQ(Gravador().mensagens[0].texto, QStringLiteral("Erro inesperado.\r\n") + resposta);
    EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM T_S")).toInt(), 2);  // 3 rolled back

    // The form with prepared statements shows nothing.
    Gravador().Limpa();
    TComandoFirebird cmd(servidor.SQLConnectionServer(), QStringLiteral("INSERT INTO T_S VALUES (?)"));
    // Fails on the key 1 already stored. The same prepared command then runs again with 9, so a
    // failed run must leave it usable; the table ends with 1, 2 and 9.
    cmd.DefineParametros({1});
    EXPECT_NE(servidor.DMS_ExecutaScriptNoBanco(QString(), {&cmd}, true), QStringLiteral("OK"));
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
    cmd.DefineParametros({9});
    EXPECT_EQ(servidor.DMS_ExecutaScriptNoBanco(QString(), {&cmd}, true), QStringLiteral("OK"));
    EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM T_S")).toInt(), 3);
}

TEST_F(DMServerTest, OpenDatasetMostraOErroComOComando)
{
    TDMServer servidor;
    TDataSetMemoria ds;
    ds.DefineNomeProvedor(QStringLiteral("DSPConsulta1"));
    ds.DefineTextoComando(QStringLiteral("SELECT ID FROM CODIGOS"));
    ASSERT_TRUE(servidor.Open_Dataset(ds));  // no server named: this module's
    // Opening fills in the missing server on the dataset itself, so it stays attached to this
    // module for later calls.
    EXPECT_EQ(ds.Servidor(), &servidor);
    EXPECT_EQ(ds.QuantidadeRegistros(), 1);
    // Opening an open dataset reads it afresh: the count stays 1, where appending to the old
    // records would give 2.
    ASSERT_TRUE(servidor.Open_Dataset(ds));  // open again
    EXPECT_EQ(ds.QuantidadeRegistros(), 1);

    ds.DefineTextoComando(QStringLiteral("SELECT NADA FROM CODIGOS"));
    EXPECT_FALSE(servidor.Open_Dataset(ds));
    // The dataset was open with valid data before this call. A failed open leaves it closed, so a
    // caller cannot go on reading the old records as if they were the new result.
    EXPECT_FALSE(ds.Ativo());
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    const TPedidoMensagem& m = Gravador().mensagens[0];
    EXPECT_EQ(m.numero, 0);
    EXPECT_EQ(m.flags, MSG_ERRO);
    EXPECT_TRUE(m.texto.startsWith(QStringLiteral("Erro ocorrido:\r\n")));
    EXPECT_TRUE(m.texto.contains(QStringLiteral("NADA")));
    EXPECT_TRUE(m.texto.endsWith(QStringLiteral("\r\nSELECT NADA FROM CODIGOS")));
}

TEST_F(DMServerTest, ValorDeGenerator)
{
    TDMServer servidor;
    NovaConexao()->Executa(QStringLiteral("CREATE GENERATOR GEN_TESTE"));
    struct Caso {
        QString nome;
        int incremento;
        qint64 esperado;
    };
    // The parenthesis closes a GEN_ID call early and the dashes comment out the rest. Pasted into
    // the statement, this would advance GEN_TESTE by 100.
    const QString injecao = QStringLiteral("GEN_TESTE, 100) AS NOVO FROM CODIGOS --");
    // The rows depend on their order, since each name continues from its last value: GEN_TESTE
    // goes 1, 2, stays at 2 for increment 0, then 2 + 5 gives 7.
    const Caso casos[] = {
        {QStringLiteral("GEN_TESTE"), 1, 1},         // GEN_ID of the generator
        {QStringLiteral("gen_teste"), 1, 2},         // identifiers without case
        {QStringLiteral("GEN_TESTE"), 0, 2},         // increment 0 reads the current value
        {QStringLiteral("GEN_TESTE"), 5, 7},
        {QStringLiteral("GEN_SEM_GERADOR"), 1, 1},   // no such generator: GERACODIGO counts
        {QStringLiteral("GEN_SEM_GERADOR"), 1, 2},
        {QStringLiteral("GEN_SEM_GERADOR"), 0, 2},
        {QStringLiteral("GEN_OUTRO"), 1, 1},         // one counter per name
        {injecao, 1, 1},                             // never pasted into GEN_ID: a counter of that name
        {injecao, 1, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome.toStdString() + " " + std::to_string(c.incremento));
        EXPECT_EQ(servidor.RetornaValorGenerator(c.nome, c.incremento), c.esperado);
    }
    EXPECT_TRUE(Gravador().caixas.isEmpty());
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
    // Still 7, not 107 or 207: the two calls with the long name did not touch this generator. An
    // increment of 0 reads it without moving it.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT GEN_ID(GEN_TESTE, 0) FROM CODIGOS")).toLongLong(), 7);

    // Both statements fail: the plain message and 0.
    EXPECT_EQ(servidor.RetornaValorGenerator(QString(), 1), 0);
    ASSERT_EQ(Gravador().caixas.size(), 1);
    // The message ends with the name asked for, which is empty here. The 0 returned marks the
    // failure, as the first value handed out above is 1.
    EXPECT_EQ(Gravador().caixas[0].texto, QStringLiteral("Generator não existe no banco de dados: "));
}

TEST_F(DMServerTest, GeraCodigoNaoRecuaComRollbackDoChamador)
{
    // Like a generator, a counter value handed out inside a transaction that
    // is rolled back is not handed out again.
    auto c = NovaConexao();
    c->IniciaTransacao();
    {
        // The braces end the command before the rollback, so no statement is still open on the
        // transaction when it is undone.
        TComandoFirebird cmd(*c, QStringLiteral("SELECT NOVO FROM GERACODIGO('CONTA_X', 1)"));
        cmd.Executa();
        EXPECT_EQ(cmd.Valor(0).toLongLong(), 1);
    }
    c->Rollback();
    TDMServer servidor;
    EXPECT_EQ(servidor.RetornaValorGenerator(QStringLiteral("CONTA_X"), 1), 2);
}

TEST_F(DMServerTest, Configuracao)
{
    TDMServer servidor;
    const QString maquina = QStringLiteral("UCIDUSER=7");
    EXPECT_EQ(servidor.RetornaConteudoConfiguracao(maquina, "TFrmCidade", "CAMPO_INICIAL"), QString());
    EXPECT_TRUE(servidor.GravaConfiguracao(maquina, "TFrmCidade", "CAMPO_INICIAL", "Nome"));
    // The same three keys write over the old value instead of adding a row, hence the count of 1.
    // A different machine name, as in "OUTRA" below, makes a separate row and leaves this one
    // alone.
    EXPECT_TRUE(servidor.GravaConfiguracao(maquina, "TFrmCidade", "CAMPO_INICIAL", "Código"));
    EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM CONFIGURACAO")).toInt(), 1);
    EXPECT_EQ(servidor.RetornaConteudoConfiguracao(maquina, "TFrmCidade", "CAMPO_INICIAL"), QStringLiteral("Código"));
    EXPECT_TRUE(servidor.GravaConfiguracao("OUTRA", "TFrmCidade", "CAMPO_INICIAL", "Estado"));
    EXPECT_EQ(servidor.RetornaConteudoConfiguracao(maquina, "TFrmCidade", "CAMPO_INICIAL"), QStringLiteral("Código"));

    // Apostrophes and the script separator stay inside the value.
    const QString dificil = QStringLiteral("D'Ávila") + SeparadorScript() + QStringLiteral("'); DELETE FROM CODIGOS; --");
    EXPECT_TRUE(servidor.GravaConfiguracao(maquina, "X", "Y", dificil));
    EXPECT_EQ(servidor.RetornaConteudoConfiguracao(maquina, "X", "Y"), dificil);
    EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM CODIGOS")).toInt(), 1);

    // An empty key is refused: it matches no other machine's row and writes nothing.
    struct Chaves {
        QString m, i, p;
    };
    const Chaves vazias[] = {{"", "TFrmCidade", "CAMPO_INICIAL"}, {maquina, "", "CAMPO_INICIAL"},
                             {maquina, "TFrmCidade", ""}, {"", "", ""}};
    for (const Chaves& k : vazias) {
        EXPECT_EQ(servidor.RetornaConteudoConfiguracao(k.m, k.i, k.p), QString());
        EXPECT_FALSE(servidor.GravaConfiguracao(k.m, k.i, k.p, "Z"));
    }
    // The three rows are the two machines' CAMPO_INICIAL and the X/Y value; the four calls with an
    // empty key added nothing. Their refusal is silent, unlike the failed write below.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM CONFIGURACAO")).toInt(), 3);
    EXPECT_TRUE(Gravador().mensagens.isEmpty());

    // A write the database refuses shows the executor's answer.
    EXPECT_FALSE(servidor.GravaConfiguracao(QString(101, 'M'), "X", "Y", "Z"));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_TRUE(Gravador().mensagens[0].texto.startsWith(QStringLiteral("Erro inesperado.\r\nErro ao executar Script")));
    EXPECT_TRUE(Gravador().mensagens[0].texto.contains(QStringLiteral("truncation"))) << Gravador().mensagens[0].texto.toStdString();
}

// Several connections at once, as several workstations: every counter value
// is handed out once, and exactly one of those racing for a lock gets it.
TEST_F(DMServerTest, GeraCodigoESemaforoSaoAtomicos)
{
    constexpr int FIOS = 4;
    constexpr int VALORES = 50;
    const std::vector<qint64> valores =
        ValoresConcorrentes(QStringLiteral("SELECT NOVO FROM GERACODIGO('CONCORRIDO', 1)"), FIOS, VALORES);
    const std::set<qint64> todos(valores.begin(), valores.end());
    // Four threads taking 50 values give 200. A set of 200 means no value was handed out twice,
    // and a highest value of 200 means none was skipped.
    EXPECT_EQ(todos.size(), size_t(FIOS * VALORES));
    EXPECT_EQ(*todos.rbegin(), qint64(FIOS * VALORES));

    for (int rodada = 0; rodada < 5; ++rodada) {
        // Sized before the threads start, so each thread writes only to its own element and no
        // lock is needed. The answers are read only after the joins.
        std::vector<QString> respostas(FIOS);
        // Each workstation stays connected through the round: the lock of a
        // connection gone is free to take.
        std::vector<decltype(NovaConexao())> conexoes(FIOS);
        std::vector<std::thread> fios;
        // Connecting and preparing take uneven time, so each thread waits here until all are ready
        // and the calls really compete. The count must equal the number of threads, or the wait
        // would never end.
        std::latch largada(FIOS);
        for (int f = 0; f < FIOS; ++f)
            fios.emplace_back([&, f] {
                conexoes[f] = NovaConexao();
                TComandoFirebird cmd(*conexoes[f], QStringLiteral("SELECT RETORNO FROM SP_SEMAFORO('1', ?, 'SEL')"));
                cmd.DefineParametros({QStringLiteral("PC%1").arg(f)});
                largada.arrive_and_wait();
                cmd.Executa();
                respostas[f] = cmd.Valor(0).toString();
            });
        for (auto& t : fios)
            t.join();
        EXPECT_EQ(std::count(respostas.begin(), respostas.end(), QStringLiteral("1")), 1) << rodada;
        EXPECT_EQ(std::count(respostas.begin(), respostas.end(), QStringLiteral("N")), FIOS - 1) << rodada;
        // The connections are still open at this point, so the winner's lock is still valid;
        // without the delete the next round would start with the lock taken.
        NovaConexao()->Executa(QStringLiteral("DELETE FROM SEMAFORO"));
    }
}

TEST_F(DMServerTest, DataHoraDoServidor)
{
    TDMServer servidor;
    const TDateTime agora = TDateTime::Agora();
    const TDateTime servidorAgora = servidor.RetornaData_HoraServidor();
    // TDateTime counts in days, so 60.0 / 86400.0 is one minute. The tolerance covers the time of
    // the call and a small difference between the two clocks; abs is needed because either may be
    // ahead.
    EXPECT_LT(std::abs(servidorAgora - agora), 60.0 / 86400.0);
}

TEST_F(DMServerTest, UltimaVersaoPorComparacaoDeVersoes)
{
    auto c = NovaConexao();
    // Module 1 is the program itself, registered by the creation tool.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT NOMEEXECUTAVEL FROM UC_MODULOS WHERE UC_IDMODULO = 1")).toString(),
              QStringLiteral("CARTORIO"));
    c->Executa(QStringLiteral("INSERT INTO UC_MODULOS (UC_IDMODULO, NOMEEXECUTAVEL) VALUES (2, 'OUTRO.EXE')"));
    int id = 0;
    // Chosen so that shortcuts give a wrong answer: compared as text 1.0.9 would win, and the
    // highest ID belongs to 0.99.99. Only comparing part by part as numbers gives 1.0.10.
    for (const char* v : {"1.0.9", "1.0.10", "1.0.2", "0.99.99"})
        c->Executa(QStringLiteral("INSERT INTO UC_VERSAO (ID_VERSAO, UC_IDMODULO, VERSAO) VALUES (%1, 1, '%2')")
                       .arg(++id)
                       .arg(QString::fromLatin1(v)));
    c->Executa(QStringLiteral("INSERT INTO UC_VERSAO (ID_VERSAO, UC_IDMODULO, VERSAO) VALUES (9, 2, '7.0')"));
    TDMServer servidor;
    EXPECT_EQ(servidor.RetornaUltimaVersaoModulo(QStringLiteral("cartorio")), QStringLiteral("1.0.10"));
    EXPECT_EQ(servidor.RetornaUltimaVersaoModulo(QStringLiteral("OUTRO.EXE")), QStringLiteral("7.0"));
    EXPECT_EQ(servidor.RetornaUltimaVersaoModulo(QStringLiteral("NENHUM")), QString());

    struct Caso {
        const char *a, *b;
        int r;
    };
    // Parts are compared as numbers, so 1.2 is below 1.10 because 2 < 10. A missing part counts as
    // zero, which makes 1.0 equal to 1.0.0 but lower than 1.0.1. Letters after a number still
    // decide, as in 1.0b over 1.0a.
    for (const Caso& k : {Caso{"1.2", "1.10", -1}, Caso{"2.0", "1.99.99", 1}, Caso{"1.0", "1.0.0", 0},
                          Caso{"1.0.1", "1.0", 1}, Caso{"1.0b", "1.0a", 1}})
        EXPECT_EQ(TDMServer::ComparaVersao(QString::fromLatin1(k.a), QString::fromLatin1(k.b)), k.r) << k.a << " " << k.b;
}

TEST_F(DMServerTest, Eco)
{
    TDMServer servidor;
    // This one text is answered with an empty string; other text, like the A below, comes back
    // with the time put before it.
    EXPECT_EQ(servidor.EchoString(QStringLiteral("Retorna Erro")), QString());
    const QRegularExpression hora(QStringLiteral("^\\d\\d:\\d\\d:\\d\\dA$"));
    EXPECT_TRUE(hora.match(servidor.EchoString(QStringLiteral("A"))).hasMatch());
}

TEST_F(DMServerTest, SemaforoNumProcesso)
{
    TDMServer servidor;
    struct Passo {
        const char *operacao, *computador, *tipo, *esperado;
    };
    // The steps build on each other and must keep their order. All run through one module, so the
    // holder is told apart by the computer name passed in, and a lock is identified by its kind.
    const Passo passos[] = {
        {"1", "PC1", "SEL", "1"},  // taken
        {"1", "PC2", "SEL", "N"},  // held by another computer
        {"1", "PC1", "SEL", "1"},  // its own lock taken again: renewed
        {"1", "PC2", "SNH", "1"},  // another kind is another lock
        {"0", "PC2", "SEL", "X"},  // PC2 holds no SEL: nothing released
        {"0", "PC1", "SEL", "0"},  // released
        {"0", "PC1", "SEL", "X"},
        {"1", "PC2", "SEL", "1"},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(std::string(p.operacao) + p.computador + p.tipo);
        EXPECT_EQ(servidor.SinalizaSemaforo(QString::fromLatin1(p.operacao), QString::fromLatin1(p.computador),
                                            QString::fromLatin1(p.tipo)),
                  QString::fromLatin1(p.esperado));
    }
}

// A workstation that stopped holding a lock does not stop every other one:
// past its age (the system setting, 120 seconds when absent) it is taken over.
TEST_F(DMServerTest, SemaforoVelhoETomadoEONovoNao)
{
    TDMServer servidor;
    const auto toma = [&](const char* p_Computador) {
        return servidor.SinalizaSemaforo("1", QString::fromLatin1(p_Computador), "SEL");
    };
    // Sets the age counted from now, so calls do not add up: 130 after 100 means 130 seconds, not
    // 230. There is no condition, so each lock in the table is aged.
    const auto envelhece = [&](int p_Segundos) {
        Sql(QStringLiteral("UPDATE SEMAFORO SET DATA_HORA = DATEADD(SECOND, -%1, CURRENT_TIMESTAMP)").arg(p_Segundos));
    };
    ASSERT_EQ(toma("PC1"), "1");
    envelhece(100);
    EXPECT_EQ(toma("PC2"), "N");  // still fresh
    envelhece(130);
    EXPECT_EQ(toma("PC2"), "1");  // older than two minutes: taken over
    EXPECT_EQ(Escalar("SELECT COMPUTADOR FROM SEMAFORO WHERE TIPO = 'SEL'").toString(), "PC2");
    EXPECT_EQ(toma("PC1"), "N");  // the new holder's lock is fresh again
    EXPECT_EQ(servidor.SinalizaSemaforo("0", "PC1", "SEL"), "X");  // the old holder has nothing to release

    // The limit drops from 120 to 30 seconds and applies to the module already running. The ages
    // 20 and 40 lie on either side of it, and both would still be fresh under the default.
    ASSERT_TRUE(servidor.GravaConfiguracao("#CONFIG_SISTEMA#", "SEMAFORO", "VALIDADE_SEGUNDOS", "30"));
    envelhece(20);
    EXPECT_EQ(toma("PC3"), "N");
    envelhece(40);
    EXPECT_EQ(toma("PC3"), "1");
    // A takeover rewrites the existing row instead of adding one, so after three holders there is
    // still a single lock of this kind.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM SEMAFORO").toInt(), 1);
}

TEST_F(DMServerTest, VersaoDoServidorFirebird)
{
    if (BancoTeste::ServidorTeste().isEmpty())
        GTEST_SKIP() << "sem servidor Firebird de teste";
    TCredenciaisBanco cred;
    // ObterVersaoServidor is given only an address, so the password is stored beforehand through
    // CredenciaisBanco.
    cred.senha = BancoTeste::SenhaServidorTeste();
    ASSERT_TRUE(CredenciaisBanco::Grava(cred));
    TDMServer servidor;
    const QString v = servidor.ObterVersaoServidor(BancoTeste::ServidorTeste());
    EXPECT_TRUE(v.contains(QStringLiteral("Firebird"))) << v.toStdString();
    // The version text has to end in a space and a run of digits, whatever the server's version
    // is.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(" \\d+$")).match(v).hasMatch()) << v.toStdString();
}

}  // namespace
