// Values a clerk really types or pastes, written through the script executor
// and through TModel, and read back from a second connection: each comes back
// identical, or is refused with its message and nothing written.
#include "core/data/DMServer.h"
#include "core/data/DataSetMemoria.h"
#include "core/data/FactorySQL.h"
#include "core/data/Model.h"
#include "core/data/TransacoesBancoDados.h"
#include "core/base/ScriptSql.h"
#include "core/system/Log.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstdlib>
#include <ctime>

namespace {

// Its hooks let a save through, so the value itself decides between stored and refused. The key is
// 64 bits wide to match the BIGINT column.
class THostilCTR : public TModel {
    MAPEAMENTO(THostilCTR, "T_HOSTIL");
    CAMPO(qint64, ID, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    GENERATOR(ID, "GEN_T_HOSTIL");
    CAMPO(QString, NOME, {.Titulo = "Nome", .Tamanho = 60, .TamanhoColunaGrid = 300});
    CAMPO(QString, MEMO, {.Titulo = "Observação", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(TDateTime, QUANDO, {.Titulo = "Quando", .TamanhoColunaGrid = 80, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDateTime});

public:
    bool PodeGravar(const QString&) override { return true; }
    void DefineGeneratorFinal() override
    {
        // A positive key set by the caller is kept; the generator is asked only for zero or less.
        if (ID <= 0)
            ID = RetornaGenerator(*this, 1);
    }
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
};

// The local zone of the office's region, which kept daylight saving until 2019.
class TFusoSaoPaulo {
public:
    TFusoSaoPaulo()
    {
        // getenv returns a pointer into the environment, which setenv may overwrite, so the old
        // value is copied first. TZ belongs to the whole process: while an object of this class
        // lives, other local time conversions in the process use this zone too.
        const char* tz = std::getenv("TZ");
        m_Tinha = tz != nullptr;
        if (tz)
            m_Anterior = tz;
        setenv("TZ", "America/Sao_Paulo", 1);
        // Makes the C library read TZ again; without it the old zone could stay in use.
        tzset();
    }
    ~TFusoSaoPaulo()
    {
        // An unset TZ and an empty one are different settings, so m_Tinha is kept beside the text
        // and a variable that was not there is removed again.
        if (m_Tinha)
            setenv("TZ", m_Anterior.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_Tinha = false;
    std::string m_Anterior;
};

struct TCaso {
    const char* descricao;
    QString nome;
    QString memo;
    TDateTime quando;
    QString caractereRecusado;  // empty: the value must come back identical
};

std::vector<TCaso> Casos()
{
    const QString sep = SeparadorScript();
    // The curly quote, the euro sign and the long dash are outside Latin-1, so those three cases
    // expect a refusal. The long memo has 35,000 + 34,992 + 5 = 69,997 characters plus the
    // separator, with apostrophes that quoting must double. On 4 November 2018 São Paulo's clocks
    // went from 00:00 straight to 01:00, so 00:30 and midnight itself did not exist there; a
    // conversion through local time could move them to another hour.
    return {
        {"letras do Latin-1", QString::fromUtf8("JOÃO D'ÁVILA ½ ç"), "linha 1\r\nlinha 2",
         TDateTime::DeDataEHora(QDate(2015, 3, 5), QTime(14, 30)), {}},
        {"aspas tipográficas", QString::fromUtf8("“aspas”"), "x", TDateTime::DeData(QDate(2020, 1, 2)),
         QString::fromUtf8("“")},
        {"euro", QString::fromUtf8("R$ ou €"), "x", TDateTime::DeData(QDate(2020, 1, 2)), QString::fromUtf8("€")},
        {"travessão no memo", "NOME", QString::fromUtf8("de 1 – 2"), TDateTime::DeData(QDate(2020, 1, 2)),
         QString::fromUtf8("–")},
        {"memo de 70.000 caracteres com o separador", "MEMO LONGO",
         QString(35000, 'a') + sep + QString(34992, QChar(0xE9)) + "'fim'", TDateTime::DeData(QDate(2021, 6, 1)), {}},
        {"hora na lacuna do horário de verão", "LACUNA", "x",
         TDateTime::DeDataEHora(QDate(2018, 11, 4), QTime(0, 30)), {}},
        {"meia-noite do dia da lacuna", "MEIA-NOITE", "x", TDateTime::DeData(QDate(2018, 11, 4)), {}},
    };
}

class ValoresHostis : public TTesteComBanco {
protected:
    // The order matters: the table exists before TDMServer is built, and the connection is checked
    // before DefineDMServer publishes the server. A failed ASSERT here makes Google Test skip the
    // test body.
    void SetUp() override
    {
        TTesteComBanco::SetUp();
        Sql("CREATE TABLE T_HOSTIL (ID BIGINT NOT NULL PRIMARY KEY, NOME VARCHAR(60), MEMO BLOB SUB_TYPE TEXT, "
            "QUANDO TIMESTAMP)");
        Sql("CREATE GENERATOR GEN_T_HOSTIL");
        m_Servidor = std::make_unique<TDMServer>();
        ASSERT_TRUE(m_Servidor->SQLConnectionServer().Conectado());
        DefineDMServer(m_Servidor.get());
        TFactorySQL::InicializaScript();
        // The recorder is shared by the whole program, so messages of an earlier test are dropped.
        Gravador().Limpa();
    }
    void TearDown() override
    {
        TFactorySQL::InicializaScript();
        // The published pointer is withdrawn before the server is destroyed, or it would point to
        // a dead object. The base class closes up last.
        DefineDMServer(nullptr);
        m_Servidor.reset();
        TTesteComBanco::TearDown();
    }
    static TApresentadorGravador& Gravador() { return TApresentadorGravador::Global(); }
    int Linhas() const { return Escalar("SELECT COUNT(*) FROM T_HOSTIL").toInt(); }

    // The row as the program reads it, from a connection of its own.
    void ConfereLinha(qint64 p_Id, const TCaso& p_Caso) const
    {
        auto con = NovaConexao();
        TComandoFirebird cmd(*con, "SELECT ID, NOME, MEMO, QUANDO FROM T_HOSTIL WHERE ID = ?");
        cmd.DefineParametros({qlonglong(p_Id)});
        cmd.Abre();
        TDataSetMemoria ds;
        ds.CarregaDoComando(cmd);
        cmd.Fecha();
        // Ends this helper alone when the row is missing, so the reads below do not touch an empty
        // set; the calling test goes on.
        ASSERT_EQ(ds.QuantidadeRegistros(), 1);
        EXPECT_EQ(ds.CampoPorNome("ID").ComoInteiro64(), p_Id);
        EXPECT_EQ(ds.CampoPorNome("NOME").ComoTexto(), p_Caso.nome);
        EXPECT_EQ(ds.CampoPorNome("MEMO").ComoTexto(), p_Caso.memo);
        EXPECT_EQ(ds.CampoPorNome("QUANDO").ComoDataHora(), p_Caso.quando);
        // The date is checked by itself too, which shows a midnight that slipped to the
        // neighbouring day.
        EXPECT_EQ(ds.CampoPorNome("QUANDO").ComoDataHora().Data(), p_Caso.quando.Data());
    }

    std::unique_ptr<TDMServer> m_Servidor;
};

// The values go into the statement as quoted literals. The keys follow the position in Casos, so
// the refused cases 2, 3 and 4 leave gaps while 1, 5, 6 and 7 are stored.
TEST_F(ValoresHostis, ThroughTheExecutorEachComesBackIdenticalOrIsRefusedNamingItsCharacterAndColumn)
{
    TFusoSaoPaulo fuso;
    qint64 id = 0;
    for (const TCaso& c : Casos()) {
        SCOPED_TRACE(c.descricao);
        ++id;
        const QString script = QStringLiteral("INSERT INTO T_HOSTIL (ID, NOME, MEMO, QUANDO) VALUES (%1, ").arg(id) +
                               TFactorySQL::QuotedStr(c.nome) + ", " + TFactorySQL::QuotedStr(c.memo) + ", " +
                               TFactorySQL::QuotedStr(TFactorySQL::TextoDataHora(c.quando)) + "); " +
                               SeparadorScript();
        auto con = NovaConexao();
        const QString r = TTransacoesBancoDados::TDB_ExecutaScriptNoBanco(script, *con, false);
        if (c.caractereRecusado.isEmpty()) {
            ASSERT_EQ(r, "OK") << r.left(300).toStdString();
            ConfereLinha(id, c);
        } else {
            EXPECT_TRUE(r.startsWith("Erro ao executar Script")) << r.toStdString();
            EXPECT_TRUE(r.contains("\"" + c.caractereRecusado + "\"")) << r.toStdString();
            // The message must name the column that holds the character: the dash is in the memo,
            // the curly quote and the euro sign are in NOME.
            const QString coluna = c.memo.contains(c.caractereRecusado) ? "MEMO" : "NOME";
            EXPECT_TRUE(r.contains("do campo " + coluna)) << r.toStdString();
            EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM T_HOSTIL WHERE ID = %1").arg(id)).toInt(), 0);
            EXPECT_FALSE(con->EmTransacao());
        }
    }
}

TEST_F(ValoresHostis, ThroughTModelInserirEachComesBackIdenticalOrIsRefusedWithItsMessage)
{
    TFusoSaoPaulo fuso;
    // Keys beyond 32 bits come whole from the generator to the row.
    Sql("SET GENERATOR GEN_T_HOSTIL TO 5000000000");
    // Above 4,294,967,296, so a key cut to 32 bits would differ; the first object gets 5000000001.
    qint64 esperado = 5000000000;
    for (const TCaso& c : Casos()) {
        SCOPED_TRACE(c.descricao);
        Gravador().Limpa();
        const int antes = Linhas();
        THostilCTR o;
        o.NOME = c.nome;
        o.MEMO = c.memo;
        o.QUANDO = c.quando;
        const bool gravou = TModel::InsertDireto(o, true, true);
        ++esperado;  // the generator moves also for a save that is refused
        EXPECT_EQ(o.ID, esperado);
        if (c.caractereRecusado.isEmpty()) {
            ASSERT_TRUE(gravou);
            EXPECT_TRUE(Gravador().mensagens.isEmpty());
            ConfereLinha(o.ID, c);
            // And loaded back into an object.
            THostilCTR lido;
            // Consultar answers with the address of the object it filled, so this checks both that
            // the row was found and which object holds it.
            ASSERT_EQ(TModel::Consultar(lido, QString::number(o.ID), "", "", "", ""), &lido);
            EXPECT_EQ(lido.ID, o.ID);
            EXPECT_EQ(lido.NOME, c.nome);
            EXPECT_EQ(lido.MEMO, c.memo);
            EXPECT_EQ(lido.QUANDO, c.quando);
        } else {
            EXPECT_FALSE(gravou);
            EXPECT_EQ(Linhas(), antes);
            bool mostrou = false;
            for (const TPedidoMensagem& m : Gravador().mensagens)
                if (m.numero == 10 && m.texto.contains("\"" + c.caractereRecusado + "\""))
                    mostrou = true;
            EXPECT_TRUE(mostrou);
        }
    }
}

TEST_F(ValoresHostis, LongTextParametersTravelWholeOrAreRefusedNeverCut)
{
    Sql("CREATE TABLE T_CURTO (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60))");
    // 70,001 characters, more than a 16-bit length can count (65,535). The ÿ at the very end shows
    // whether the tail arrived.
    const QString longo = QString(70000, 'x') + QString::fromUtf8("ÿ");
    auto con = NovaConexao();
    {
        TComandoFirebird c(*con, "INSERT INTO T_HOSTIL (ID, MEMO) VALUES (?, ?)");
        c.DefineParametros({1, longo});
        c.Executa();
    }
    EXPECT_EQ(Escalar("SELECT MEMO FROM T_HOSTIL WHERE ID = 1").toString(), longo);

    // Too long for its column: an error, and nothing of it stored.
    TComandoFirebird c(*con, "INSERT INTO T_CURTO (ID, NOME) VALUES (?, ?)");
    // 70,001 characters for a column of 60. The same command takes the next parameters too, so it
    // must still work after this failure.
    c.DefineParametros({1, longo});
    EXPECT_THROW(c.Executa(), EFirebird);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM T_CURTO").toInt(), 0);

    // A parameter the connection's set cannot hold never reaches the server.
    c.DefineParametros({2, QString::fromUtf8("preço €")});
    // Caught by hand so that the message can be read; ADD_FAILURE covers the case where nothing is
    // thrown.
    try {
        c.Executa();
        ADD_FAILURE() << "aceitou o €";
    } catch (const EFirebird& e) {
        EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8("\"€\" (U+20AC)"))) << e.Mensagem().toStdString();
    }
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM T_CURTO").toInt(), 0);
}

TEST_F(ValoresHostis, LongSettingsReachTheLoginRead)
{
    const QString longo = QString(1200, 'A');
    // Four settings that the login procedure returns below, named as GravaConfiguracao takes them.
    // The user number and the text of zeros are the same ones passed to SP_INFOUSUARIO_LOGADO,
    // which ties these settings to that call.
    const char* const parametros[][3] = {{"UCIDUSER=999999999", "APARENCIA", "COR_BOTOES"},
                                         {"#CONFIG_SISTEMA#", "SISTEMA", "COR_TELA"},
                                         {"00-00-00-00-00-00", "SERVIDOR", "ACESSO"},
                                         {"#CONFIG_SISTEMA#", "SERVIDOR", "PASTA"}};
    for (const auto& p : parametros)
        ASSERT_TRUE(m_Servidor->GravaConfiguracao(p[0], p[1], p[2], longo));
    // The office's form action is system parameter 4, as wide as its column.
    const QString acao = QString(1000, 'A');
    Sql("UPDATE PARAMETRO_SISTEMA SET CAMPO_VAR = '" + acao + "' WHERE ID_PARAMETRO = 4");

    auto con = NovaConexao();
    TComandoFirebird c(*con, "SELECT O_UCLOGIN, O_CORBOTOES, O_CORTELA, O_ACAONOVOFORMPADRAO, "
                             "O_TIPOACESSOSERVIDOR, O_SERVIDOR_ARQUIVOS FROM SP_INFOUSUARIO_LOGADO(999999999, "
                             "'REGISTRO CIVIL', '00-00-00-00-00-00', 'CARTORIO')");
    c.Abre();
    ASSERT_TRUE(c.Proximo());
    EXPECT_EQ(c.Valor(0).toString(), "ADMINISTRADOR");
    // Column 0 is the login, checked above. Column 3 is the form action with its 1,000 characters;
    // columns 1, 2, 4 and 5 carry the text of 1,200 characters, in the order of parametros.
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(c.Valor(i).toString(), i == 3 ? acao : longo) << i;
    c.Fecha();
    EXPECT_EQ(Escalar("SELECT O_CONTEUDO FROM SP_LE_CONFIGURACAO('#CONFIG_SISTEMA#', 'SERVIDOR', 'PASTA')").toString(),
              longo);
}

TEST_F(ValoresHostis, AStatementOfAnotherConnectionIsRefusedBeforeAnythingRuns)
{
    auto outra = NovaConexao();
    // This command is bound to outra while the script runs on con. Its row would fall outside
    // con's transaction, so the call has to fail as a whole, leaving out the script's row 1 as
    // well.
    TComandoFirebird deOutra(*outra, "INSERT INTO T_HOSTIL (ID, NOME) VALUES (?, ?)");
    deOutra.DefineParametros({2, "DA OUTRA"});
    auto con = NovaConexao();
    const QString r = TTransacoesBancoDados::TDB_ExecutaScriptNoBanco(
        "INSERT INTO T_HOSTIL (ID, NOME) VALUES (1, 'DO SCRIPT'); " + SeparadorScript(), *con, {&deOutra}, false);
    EXPECT_TRUE(r.startsWith("Erro ao processar SQLDataSet: INSERT INTO T_HOSTIL (ID, NOME) VALUES (?, ?)\r\n"))
        << r.toStdString();
    EXPECT_EQ(Linhas(), 0);
    EXPECT_FALSE(con->EmTransacao());
}

TEST_F(ValoresHostis, AFailedCommitLeavesTheConnectionUsable)
{
    Sql("CREATE EXCEPTION E_NO_COMMIT 'commit recusado'");
    // Fires at the commit of each transaction in this database, but raises only where RECUSA was
    // set to '1'. The USER_TRANSACTION context lasts one transaction, and an unset variable is
    // null, so other commits pass.
    Sql("CREATE TRIGGER T_NO_COMMIT ON TRANSACTION COMMIT AS BEGIN "
        "IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'RECUSA') = '1') THEN EXCEPTION E_NO_COMMIT; END");
    // Succeeds as a statement and arms the trigger, so the error comes at the commit. X is there
    // to receive the function's result.
    const QString recusa = "EXECUTE BLOCK AS DECLARE X INTEGER; BEGIN "
                           "X = RDB$SET_CONTEXT('USER_TRANSACTION', 'RECUSA', '1'); END";
    auto con = NovaConexao();
    EXPECT_THROW(con->Executa(recusa), EFirebird);
    EXPECT_FALSE(con->EmTransacao());
    con->Executa("INSERT INTO T_HOSTIL (ID, NOME) VALUES (1, 'DEPOIS')");
    EXPECT_EQ(Linhas(), 1);

    // The executor: the commit's error in its answer, nothing kept, and the next script runs.
    const QString r = TTransacoesBancoDados::TDB_ExecutaScriptNoBanco(
        "INSERT INTO T_HOSTIL (ID, NOME) VALUES (2, 'PERDIDO'); " + SeparadorScript() + recusa + SeparadorScript(),
        *con, false);
    // Both statements ran, so the answer takes the form for the database as a whole rather than
    // the one that quotes a statement.
    EXPECT_TRUE(r.startsWith("Erro ao executar Script no banco de dados.\r\n")) << r.toStdString();
    EXPECT_TRUE(r.contains("commit recusado")) << r.toStdString();
    EXPECT_EQ(Linhas(), 1);
    EXPECT_EQ(TTransacoesBancoDados::TDB_ExecutaScriptNoBanco("INSERT INTO T_HOSTIL (ID) VALUES (3)", *con, false),
              "OK");
    // Rows 1 and 3; row 2 was lost with its commit.
    EXPECT_EQ(Linhas(), 2);
}

TEST_F(ValoresHostis, OneNamePerTerminalWhateverItsCase)
{
    Sql("INSERT INTO ATEND_TERMINAL (CODATEND_TERM, NOME_TERM, ATENDIMENTO) VALUES (1, 'BALCAO01', 'PN')");
    // The key and ATENDIMENTO differ from the first row, so the name in another case is what
    // collides.
    EXPECT_THROW(Sql("INSERT INTO ATEND_TERMINAL (CODATEND_TERM, NOME_TERM, ATENDIMENTO) VALUES (2, 'balcao01', 'SP')"),
                 EFirebird);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM SP_PARAMETROCARTORIO('Balcao01', 1)").toInt(), 1);
}

}  // namespace

namespace {

// A column the mapping gives no size, a memo and a password, over a table
// narrower than the values a clerk may type.
class TRecusaCTR : public TModel {
    MAPEAMENTO(TRecusaCTR, "T_RECUSA");
    CAMPO(int, ID, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    // No Tamanho, so the limit of 20 in the message comes from the table's column and not from the
    // mapping.
    CAMPO(QString, APELIDO, {.Titulo = "Apelido do cliente", .TamanhoColunaGrid = 100});
    // Declared without Titulo, so the message has to fall back on the column's name.
    CAMPO(QString, CODIGO_LIVRE, {.TamanhoColunaGrid = 100});
    CAMPO(QString, MEMO, {.Titulo = "Observação", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(QString, SENHA, {.Titulo = "Senha", .Tamanho = 40, .MostraNoGride = false, .PermiteConsulta = false});

public:
    bool PodeGravar(const QString&) override { return true; }
    void DefineGeneratorFinal() override {}
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
};

}  // namespace

// Five inserts that must fail: two texts wider than their columns (25 characters against 20, 6
// against 5) and a euro sign in memos of growing length, 1,501 and 20,001 characters in the last
// two. The clerk's message must leave the statement out, while the log must hold it.
TEST_F(ValoresHostis, ARefusedValueReachesTheClerkAsOneMessageNamingItsFieldAndTheScriptOnlyTheLog)
{
    Sql("CREATE TABLE T_RECUSA (ID INTEGER NOT NULL PRIMARY KEY, APELIDO VARCHAR(20), CODIGO_LIVRE VARCHAR(5), "
        "MEMO BLOB SUB_TYPE TEXT, SENHA VARCHAR(40))");
    const QString euro = QString::fromUtf8("\xE2\x82\xAC");
    struct Caso {
        const char* descricao;
        QString apelido, livre, memo;
        QString esperado;  // the one message, or what it holds
    } casos[] = {
        {"text longer than a column of no mapped size", QString(25, 'A'), "X", "ok",
         "O campo \"Apelido do cliente\" aceita no máximo 20 caracteres e o texto informado tem 25. Nada foi gravado."},
        {"a column without caption is named by itself", "ANA", "123456", "ok",
         "O campo \"CODIGO_LIVRE\" aceita no máximo 5 caracteres e o texto informado tem 6. Nada foi gravado."},
        {"short memo with a character outside Latin-1", "ANA", "X", "custa 5" + euro, "do campo \"Observação\""},
        {"memo over 1,000 characters with one", "ANA", "X", QString(1200, 'm') + euro + QString(300, 'n'),
         "do campo \"Observação\""},
        {"memo long enough to travel as a parameter", "ANA", "X", QString(20000, 'm') + euro,
         "do campo \"Observação\""},
    };
    int id = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        Gravador().Limpa();
        TRecusaCTR o;
        o.ID = ++id;
        o.APELIDO = c.apelido;
        o.CODIGO_LIVRE = c.livre;
        o.MEMO = c.memo;
        // A different password per case with a common start, so one search for "segredo" covers
        // the five.
        o.SENHA = QStringLiteral("segredo-%1").arg(id);
        EXPECT_FALSE(TModel::InsertDireto(o, true, true));
        EXPECT_EQ(Escalar("SELECT COUNT(*) FROM T_RECUSA").toInt(), 0);
        ASSERT_EQ(Gravador().mensagens.size(), 1);
        const QString texto = Gravador().mensagens[0].texto;
        // Expected texts that start with "do campo" are fragments to be found in the message; the
        // others must match it whole.
        EXPECT_TRUE(texto == c.esperado || (c.esperado.startsWith("do campo") && texto.contains(c.esperado)))
            << texto.left(400).toStdString();
        EXPECT_FALSE(texto.contains("INSERT")) << texto.left(400).toStdString();
        EXPECT_FALSE(texto.contains("segredo")) << texto.left(400).toStdString();
        EXPECT_EQ(Gravador().mensagens[0].flags & MSG_ERRO, MSG_ERRO);
    }
    // The log keeps every failed statement, with the password masked.
    QFile log(CaminhoArquivoLog(QDate::currentDate()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray linhas = log.readAll();
    // One failed insert per case. The statement is kept with '***' in place of the password,
    // quotes included.
    EXPECT_EQ(linhas.count("INSERT INTO T_RECUSA"), 5);
    EXPECT_FALSE(linhas.contains("segredo"));
    EXPECT_TRUE(linhas.contains("'***'"));
}
