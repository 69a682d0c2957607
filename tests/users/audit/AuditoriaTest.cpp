// The audit rows of saves: their text, their key, and that they commit with
// the data in one script, on a real embedded database.
#include "core/base/Moeda.h"
#include "core/data/DMServer.h"
#include "core/data/FactorySQL.h"
#include "core/data/RelogioPrograma.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"
#include "tests/users/ImprimeTexto.h"
#include "users/audit/Uc_auditoriaCTR.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// An annotation of a birth entry, with one column of each kind the audit
// text writes differently.
class TAverbacaoCTR : public TModel {
    // The table has a key of two columns, so the key text of an audit row has to join both.
    MAPEAMENTO(TAverbacaoCTR, "T_AVERBACAO");
    CAMPO(int, CODNASCIMENTO, {.Titulo = "Nascimento", .Chave = true, .PodeSerNulo = false, .TipoCampo = ftInteger});
    CAMPO(int, NUMAVERBANASC, {.Titulo = "Averbação", .Chave = true, .PodeSerNulo = false, .TipoCampo = ftInteger});
    CAMPO(TDateTime, DATAREGISTRO, {.Titulo = "Data", .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(TDateTime, HORA, {.Titulo = "Hora", .CampoTimeStamp = true, .TipoCampo = ftTime});
    CAMPO(Currency, VALOR, {.Titulo = "Valor", .TipoCampo = ftCurrency});
    CAMPO(QString, NOME, {.Titulo = "Nome", .Tamanho = 60});
    // An audit text may say that this column changed but must not carry its value.
    CAMPO(QString, UCPASSWORD, {.Titulo = "Senha", .Tamanho = 250});
    // The table made in SetUp has no such column: the value lives only in the object and must
    // reach neither the insert nor the audit text.
    CAMPO(QString, NOMECARTORIO, {.Titulo = "Cartório", .Tamanho = 60, .CampoCalculado = true});

public:
    void SetOldValue(TModel&) override {}
    // Names the date and the time when they are empty. Both lists are cleared first, since a
    // second call on the same object would otherwise add to the names of the first.
    bool PodeGravar(const QString&) override
    {
        LISTA_NULOS.clear();
        LISTA_NAO_NULOS.clear();
        if (DATAREGISTRO.Vazia())
            LISTA_NULOS << "DATAREGISTRO";
        if (HORA.Vazia())
            LISTA_NULOS << "HORA";
        return true;
    }
    void DefineGeneratorFinal() override {}
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
};

// Gives the tests a table of their own, a logged user and an empty script. The script, the server
// pointer, the logged user and the clock difference are shared by the whole program, so TearDown
// resets them.
class Auditoria : public TTesteComBanco {
protected:
    void SetUp() override
    {
        TTesteComBanco::SetUp();
        Sql("CREATE TABLE T_AVERBACAO (CODNASCIMENTO INTEGER NOT NULL, NUMAVERBANASC INTEGER NOT NULL, "
            "DATAREGISTRO DATE, HORA TIME, VALOR NUMERIC(15,2), NOME VARCHAR(60), UCPASSWORD VARCHAR(250), "
            "PRIMARY KEY (CODNASCIMENTO, NUMAVERBANASC))");
        // The logged user set below has the id of this row; an audit row for an id with no user is
        // refused by the database.
        Sql("INSERT INTO UC_USUARIOS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, UCTYPEREC) "
            "VALUES (12, 'MARIA DA SILVA', 'MARIA', 'X', 'U')");
        m_Servidor = std::make_unique<TDMServer>();
        DefineDMServer(m_Servidor.get());
        TFactorySQL::InicializaScript();
        TUsuarioLogado::UCIdUser = 12;
        TUsuarioLogado::NomeCompleto = QStringLiteral("MARIA DA SILVA");
        TUsuarioLogado::NomeLogin = QStringLiteral("MARIA");
        TInfoConexao::NomeComputador = QStringLiteral("ESTACAO01");
        Gravador().Limpa();
    }
    void TearDown() override
    {
        TFactorySQL::InicializaScript();
        RelogioPrograma::DefineDiferencaMs(0);
        TUsuarioLogado::Limpa();
        // The shared pointer is cleared before the server it points to is destroyed, and the
        // server goes before the database does.
        DefineDMServer(nullptr);
        m_Servidor.reset();
        TTesteComBanco::TearDown();
    }
    static TApresentadorGravador& Gravador() { return TApresentadorGravador::Global(); }
    int Conta(const QString& p_Sql) const { return Escalar(p_Sql).toInt(); }
    // The first row of a select, or nothing.
    std::optional<std::vector<QVariant>> Linha(const QString& p_Sql) const
    {
        // Reads through a connection of its own, and Firebird does not show another connection's
        // uncommitted rows, so a row found here has been committed.
        auto con = NovaConexao();
        TComandoFirebird cmd(*con, p_Sql);
        cmd.Abre();
        if (!cmd.Proximo())
            return std::nullopt;
        std::vector<QVariant> valores;
        for (int i = 0; i < cmd.NumeroColunas(); ++i)
            valores.push_back(cmd.Valor(i));
        cmd.Fecha();
        return valores;
    }

    // The starting record for most tests. The date is left empty on purpose, which gives the
    // alteration test an empty value to start from.
    static std::unique_ptr<TAverbacaoCTR> Averbacao(int p_Codigo, int p_Numero)
    {
        auto a = std::make_unique<TAverbacaoCTR>();
        a->CODNASCIMENTO = p_Codigo;
        a->NUMAVERBANASC = p_Numero;
        a->NOME = QStringLiteral("ANA");
        // The raw value counts ten-thousandths: 105000 is 10.5, the old value expected in the
        // currency case.
        a->VALOR = Currency::DeBruto(105000);
        a->HORA = TDateTime::DeHora(QTime(8, 0));
        return a;
    }

    std::unique_ptr<TDMServer> m_Servidor;
};

// Alters one record per case, compares the audit text with the copy taken before, and runs the
// script when there is something to write.
TEST_F(Auditoria, AnAlterationWritesEachChangedColumnAsTheOfficeReadsIt)
{
    struct TCaso {
        const char* nome;
        std::function<void(TAverbacaoCTR&)> altera;
        QString texto;  // empty: no row
    };
    // An empty old value is written as one blank, which is why three blanks stand between "de:"
    // and "para:". A date without a time is written as the date alone, and one with a time as
    // both. Trailing blanks do not count as a change.
    const TCaso casos[] = {
        {"empty date to 05/03/2020", [](TAverbacaoCTR& a) { a.DATAREGISTRO = TDateTime::DeData(QDate(2020, 3, 5)); },
         "Campo: DATAREGISTRO alterado de:   para: 05/03/2020\r\n"},
        {"pure times", [](TAverbacaoCTR& a) { a.HORA = TDateTime::DeHora(QTime(9, 30)); },
         "Campo: HORA alterado de: 08:00:00 para: 09:30:00\r\n"},
        {"currency with a point", [](TAverbacaoCTR& a) { a.VALOR = Currency::DeInteiro(12); },
         "Campo: VALOR alterado de: 10.5 para: 12\r\n"},
        {"trailing blanks only", [](TAverbacaoCTR& a) { a.NOME = QStringLiteral("ANA   "); }, ""},
        {"a calculated column only", [](TAverbacaoCTR& a) { a.NOMECARTORIO = QStringLiteral("OUTRO"); }, ""},
        {"secret column", [](TAverbacaoCTR& a) { a.UCPASSWORD = QStringLiteral("9FC53B15D9574745"); },
         "Campo: UCPASSWORD alterado\r\n"},
        {"declaration order",
         [](TAverbacaoCTR& a) {
             // The name is altered before the date, yet the text lists the date first: the order
             // is that of the class, not that of the changes.
             a.NOME = QStringLiteral("ANA MARIA");
             a.DATAREGISTRO = TDateTime::DeDataEHora(QDate(2020, 3, 5), QTime(14, 5, 9));
         },
         "Campo: DATAREGISTRO alterado de:   para: 05/03/2020 14:05:09\r\nCampo: NOME alterado de: ANA para: ANA MARIA\r\n"},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The script is shared by the cases, so it is emptied for the check that a case without
        // text adds nothing.
        TFactorySQL::InicializaScript();
        auto objeto = Averbacao(7, 2);
        std::unique_ptr<TAverbacaoCTR> copia;
        // The copy must be taken before the change, because the audit text is the difference
        // between the two objects.
        TModel::CopyObject(*objeto, copia);
        caso.altera(*objeto);
        TUc_auditoriaCTR auditoria;
        const bool gerou = TUc_auditoriaCTR::GeraLogTabelaAuditoria(
            auditoria, *objeto, copia.get(), TUc_auditoriaCTR::OP_ALTERACAO, "TFrmAverbacao", "Averbação");
        EXPECT_EQ(auditoria.INFORMACAO, caso.texto);
        EXPECT_EQ(gerou, !caso.texto.isEmpty());
        EXPECT_EQ(TFactorySQL::RetornaScript().isEmpty(), caso.texto.isEmpty());
        if (gerou) {
            // The value must be missing from the statement that is about to run, not only from the
            // audit object's text.
            EXPECT_FALSE(TFactorySQL::RetornaScript().contains("9FC53B15D9574745"));
            EXPECT_EQ(auditoria.CHAVE, "CODNASCIMENTO = 7 AND NUMAVERBANASC = 2");
            EXPECT_EQ(auditoria.OPERACAO, TUc_auditoriaCTR::OP_ALTERACAO);
            ASSERT_TRUE(TFactorySQL::GravaScriptNoBanco());
        }
    }
    // Seven cases, two of them without text, leave five rows.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_AUDITORIA"), 5);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_AUDITORIA WHERE INFORMACAO CONTAINING '9F86D081'"), 0);
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

// Follows one insertion from the script to the committed rows and checks the audit row column by
// column.
TEST_F(Auditoria, AnInclusionCommitsWithItsDataInOneScriptKeyedByBothColumns)
{
    // A program clock three days ahead of the workstation's shows whose time is taken.
    RelogioPrograma::DefineDiferencaMs(qint64(3) * 24 * 3600 * 1000);
    auto objeto = Averbacao(7, 2);
    TModel::InicializaScript();
    ASSERT_TRUE(TModel::Inserir(*objeto));
    TUc_auditoriaCTR auditoria;
    // An inclusion has no earlier state, so it takes a null copy, which an alteration refuses.
    ASSERT_TRUE(TUc_auditoriaCTR::GeraLogTabelaAuditoria(auditoria, *objeto, nullptr, TUc_auditoriaCTR::OP_INCLUSAO,
                                                         "TFrmAverbacao", "Averbação de Nascimento"));
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_AUDITORIA"), 0) << "nothing runs before the script";
    ASSERT_TRUE(TFactorySQL::GravaScriptNoBanco());

    EXPECT_EQ(Conta("SELECT COUNT(*) FROM T_AVERBACAO WHERE CODNASCIMENTO = 7 AND NUMAVERBANASC = 2"), 1);
    auto linha = Linha(
        "SELECT TABELA, CHAVE, OPERACAO, INFORMACAO, FORMULARIO, APELIDO_AUDITORIA, COMPUTADOR, EMPRESADUXOR, "
        "UCIDUSER, UCIDUSER_SUP, DATEDIFF(HOUR FROM CURRENT_TIMESTAMP TO DATAOPERACAO), ID_AUDITORIA FROM UC_AUDITORIA");
    ASSERT_TRUE(linha);
    const auto& l = *linha;
    EXPECT_EQ(l[0].toString(), "T_AVERBACAO");
    EXPECT_EQ(l[1].toString(), "CODNASCIMENTO = 7 AND NUMAVERBANASC = 2");
    EXPECT_EQ(l[2].toString(), "INCLUSÃO");
    EXPECT_EQ(l[3].toString(), QStringLiteral("INCLUSÃO DE REGISTRO: CODNASCIMENTO = 7 AND NUMAVERBANASC = 2 PELO "
                                              "USUÁRIO LOGADO = MARIA DA SILVA (MARIA)"));
    // The form's class name was passed as "TFrmAverbacao" and is stored without its first letter.
    EXPECT_EQ(l[4].toString(), "FrmAverbacao");
    EXPECT_EQ(l[5].toString(), "Averbação de Nascimento");
    EXPECT_EQ(l[6].toString(), "ESTACAO01");
    EXPECT_EQ(l[7].toString(), "01");
    EXPECT_EQ(l[8].toInt(), 12);
    // No supervisor took part, and the column is null and not 0.
    EXPECT_TRUE(l[9].isNull());
    // Three days ahead are 72 hours, so the date written is the program clock's and not the
    // server's. The margin of 1 covers an hour that turns between the insert and the select.
    EXPECT_NEAR(l[10].toDouble(), 72, 1);
    // GEN_ID with a step of 0 reads the generator without advancing it, so this is the last id
    // drawn.
    EXPECT_EQ(l[11].toInt(), Escalar("SELECT GEN_ID(ID_UC_AUDITORIA_GEN, 0) FROM RDB$DATABASE").toInt());
}

// Makes either half of the script fail and expects the other half to be undone with it.
TEST_F(Auditoria, AFailingScriptCommitsNeitherTheDataNorItsAuditRow)
{
    struct TCaso {
        const char* nome;
        bool chaveRepetida;
        int usuario;
    };
    const TCaso casos[] = {
        // The data statement fails: the audit row after it must not stay.
        {"duplicate data key", true, 12},
        // The audit statement fails (no user): the data before it must be undone.
        {"audit row refused", false, 0},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Rows inserted directly are committed at once, so the table is emptied before each case.
        Sql("DELETE FROM T_AVERBACAO");
        if (caso.chaveRepetida)
            Sql("INSERT INTO T_AVERBACAO (CODNASCIMENTO, NUMAVERBANASC) VALUES (7, 2)");
        TUsuarioLogado::UCIdUser = caso.usuario;
        // One row in the first case, the duplicate put there beforehand, and none in the second.
        const int antes = Conta("SELECT COUNT(*) FROM T_AVERBACAO");
        auto objeto = Averbacao(7, 2);
        // The earlier row has no name, so a search for NOVA finds only what the failed script
        // would have left.
        objeto->NOME = QStringLiteral("NOVA");
        TModel::InicializaScript();
        ASSERT_TRUE(TModel::Inserir(*objeto));
        TUc_auditoriaCTR auditoria;
        // Building the audit statement succeeds even with user 0; the refusal comes only when the
        // script runs.
        ASSERT_TRUE(TUc_auditoriaCTR::GeraLogTabelaAuditoria(auditoria, *objeto, nullptr,
                                                             TUc_auditoriaCTR::OP_INCLUSAO, "TFrmAverbacao", "Averbação"));
        // Clears what was recorded so far, so that a message found below comes from the failed
        // script.
        Gravador().Limpa();
        EXPECT_FALSE(TFactorySQL::GravaScriptNoBanco());
        EXPECT_FALSE(Gravador().mensagens.isEmpty());
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_AUDITORIA"), 0);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM T_AVERBACAO"), antes);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM T_AVERBACAO WHERE NOME = 'NOVA'"), 0);
    }
}

// Three calls that must add nothing to the script, followed by one that must, all with an object
// equal to its copy.
TEST_F(Auditoria, RowsThatMustNotBeWritten)
{
    auto objeto = Averbacao(7, 2);
    std::unique_ptr<TAverbacaoCTR> copia;
    TModel::CopyObject(*objeto, copia);
    TModel::InicializaScript();

    // An alteration without a copy has nothing to compare with, so it warns the user and returns
    // false.
    TUc_auditoriaCTR semCopia;
    EXPECT_FALSE(TUc_auditoriaCTR::GeraLogTabelaAuditoria(semCopia, *objeto, nullptr, TUc_auditoriaCTR::OP_ALTERACAO,
                                                          "TFrmAverbacao", "Averbação"));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].numero, 65);
    EXPECT_EQ(Gravador().mensagens[0].texto,
              "Cópia do objeto não foi instanciada.\r\nAuditoria não pode ser gerada.");
    // Only the warning bit is tested; the flags may carry others.
    EXPECT_EQ(Gravador().mensagens[0].flags & MSG_AVISO, MSG_AVISO);

    // The last argument asks for a real difference, so with no column changed the header alone
    // makes no row.
    TUc_auditoriaCTR soCabecalho;
    EXPECT_FALSE(TUc_auditoriaCTR::GeraLogTabelaAuditoria(soCabecalho, *objeto, copia.get(),
                                                          TUc_auditoriaCTR::OP_ALTERACAO, "TFrmNascimento", "Nascimento",
                                                          "NASCIMENTO", "CODNASCIMENTO = 7", "Situação:\r\n", "", true));
    TUc_auditoriaCTR semOperacao;
    EXPECT_FALSE(TUc_auditoriaCTR::GeraLogTabelaAuditoria(semOperacao, *objeto, copia.get(), "", "TFrmAverbacao",
                                                          "Averbação"));
    EXPECT_TRUE(semOperacao.INFORMACAO.isEmpty());
    // Covers the three refused calls together, as the script was emptied only before the first.
    EXPECT_TRUE(TFactorySQL::RetornaScript().isEmpty());

    // A header counts as text when the test is off: the caller's key and table win.
    TUc_auditoriaCTR cabecalho;
    EXPECT_TRUE(TUc_auditoriaCTR::GeraLogTabelaAuditoria(cabecalho, *objeto, copia.get(), TUc_auditoriaCTR::OP_ALTERACAO,
                                                         "T", "Nascimento", "NASCIMENTO", "CODNASCIMENTO = 7",
                                                         "Situação:\r\n", "fim", false));
    // With no column changed, the text is just the header followed by the closing text.
    EXPECT_EQ(cabecalho.INFORMACAO, "Situação:\r\nfim");
    EXPECT_EQ(cabecalho.CHAVE, "CODNASCIMENTO = 7");
    EXPECT_EQ(cabecalho.TABELA, "NASCIMENTO");
    EXPECT_EQ(cabecalho.FORMULARIO, "") << "a class name of one letter";
}

// Checks the condition first as text and then on rows placed at the limits of the period.
TEST_F(Auditoria, ViewerConditionTextAndItsDateRangeOnTheDatabase)
{
    // Zero ids, empty texts and unset dates add no condition, and with none left the word WHERE is
    // dropped too.
    EXPECT_EQ(TUc_auditoriaCTR::MontaCondicaoAuditoria(0, 0, "", "", "", "", "", TDateTime(), TDateTime()), "");
    EXPECT_EQ(TUc_auditoriaCTR::MontaCondicaoAuditoria(0, 0, "NASCIMENTO", "", "", "", "", TDateTime(), TDateTime()),
              "WHERE (TABELA = 'NASCIMENTO')");
    const TDateTime d1 = TDateTime::DeData(QDate(2020, 3, 1)), d5 = TDateTime::DeData(QDate(2020, 3, 5));
    // The last day is included by comparing with the start of the next: 05/03 becomes "less than
    // 2020/03/06". The quote in D'ARC is doubled, and the form name loses its first letter as it
    // does when a row is written, so the two match.
    EXPECT_EQ(TUc_auditoriaCTR::MontaCondicaoAuditoria(12, 3, "NASCIMENTO", "CODNASCIMENTO = 7", "ALTERAÇÃO",
                                                       "TFrmNascimento", "D'ARC", d1, d5),
              QStringLiteral("WHERE (UCIDUSER = 12) AND (UCIDUSER_SUP = 3) AND (TABELA = 'NASCIMENTO') AND "
                             "(CHAVE = 'CODNASCIMENTO = 7') AND (OPERACAO = 'ALTERAÇÃO') AND (FORMULARIO = 'FrmNascimento') AND "
                             "((INFORMACAO LIKE '%D''ARC%') OR (INFOADICIONAL LIKE '%D''ARC%')) AND "
                             "(DATAOPERACAO >= '2020/03/01' AND DATAOPERACAO < '2020/03/06')"));
    // The alias goes before each column used, and with no start date only the upper limit is
    // written.
    EXPECT_EQ(TUc_auditoriaCTR::MontaCondicaoAuditoria(12, 0, "", "", "", "", "x", TDateTime(), d5, "A"),
              "WHERE (A.UCIDUSER = 12) AND ((A.INFORMACAO LIKE '%x%') OR (A.INFOADICIONAL LIKE '%x%')) AND "
              "(A.DATAOPERACAO < '2020/03/06')");

    // Rows late on the last day are in; the next day's first second is not.
    const char* momentos[] = {"2020-02-29 23:59:59", "2020-03-01 00:00:00", "2020-03-05 23:30:00",
                              "2020-03-06 00:00:00"};
    // The ids follow the list above: 1 is the last second before the period, 2 its first instant,
    // 3 late on its last day and 4 the midnight after it.
    int id = 1;
    for (const char* m : momentos)
        Sql(QStringLiteral("INSERT INTO UC_AUDITORIA (ID_AUDITORIA, OPERACAO, DATAOPERACAO, INFORMACAO, UCIDUSER) "
                           "VALUES (%1, 'ALTERAÇÃO', '%2', 'D''ARC', 12)")
                .arg(id++)
                .arg(m));
    struct TCaso {
        TDateTime inicio, fim;
        QString ids;
    };
    // With both dates ids 2 and 3 match. Without a start id 1 comes in as well, and without an end
    // id 4 does.
    const TCaso casos[] = {{d1, d5, "2,3"}, {TDateTime(), d5, "1,2,3"}, {d1, TDateTime(), "2,3,4"}};
    for (const TCaso& c : casos) {
        const QString onde = TUc_auditoriaCTR::MontaCondicaoAuditoria(0, 0, "", "", "", "", "D'ARC", c.inicio, c.fim);
        SCOPED_TRACE(onde.toStdString());
        EXPECT_EQ(Escalar("SELECT LIST(ID_AUDITORIA, ',') FROM (SELECT ID_AUDITORIA FROM UC_AUDITORIA " + onde +
                          " ORDER BY ID_AUDITORIA)")
                      .toString(),
                  c.ids);
    }
}

// No script is run here: the row must be in the database as soon as the call returns.
TEST_F(Auditoria, ReleaseRowIsWrittenAtOnceByTheServer)
{
    ASSERT_TRUE(TUc_auditoriaCTR::GeraAuditoriaLiberacaoTransacao(
        "01", "LIBERAÇÃO", "LIBERAÇÃO", "Pedido 3\r\n", "Transação liberada pelo Supervisor: JOÃO", "urgente",
        "Liberação de Transação", 12));
    auto linha = Linha(
        "SELECT TABELA, OPERACAO, COMPUTADOR, INFORMACAO, INFOADICIONAL, JUSTIFICATIVA, FORMULARIO, UCIDUSER, "
        "UCIDUSER_SUP, CHAVE FROM UC_AUDITORIA");
    ASSERT_TRUE(linha);
    const auto& l = *linha;
    EXPECT_EQ(l[0].toString(), "LIBERAÇÃO");
    // The workstation's name is not among the arguments; it is the one SetUp put in the shared
    // state.
    EXPECT_EQ(l[2].toString(), "ESTACAO01");
    EXPECT_EQ(l[3].toString(), "Pedido 3\r\n");
    EXPECT_EQ(l[4].toString(), "Transação liberada pelo Supervisor: JOÃO");
    EXPECT_EQ(l[5].toString(), "urgente");
    // This name is stored whole, unlike the form class names above, which lose their first letter.
    EXPECT_EQ(l[6].toString(), "Liberação de Transação");
    // The logged user and the id passed in the call are both 12, so the two columns hold the same
    // number.
    EXPECT_EQ(l[7].toInt(), 12);
    EXPECT_EQ(l[8].toInt(), 12);
    EXPECT_EQ(l[9].toString(), "");
}

}  // namespace
