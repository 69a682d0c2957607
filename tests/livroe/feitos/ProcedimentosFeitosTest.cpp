// What the cases' listing procedure and the Livro de Feitos index give on a
// fresh database: each kind's linked record, the status filters and the
// situation of a case's latest progress entry.
#include "tests/livroe/feitos/FeitosTeste.h"

namespace {

// Runs two stored procedures and compares their rows, flattened to text, with rows written out by
// hand. SetUp gives each test the same five cases, one for each kind, with statuses alternating
// between A and F. A test that needs other data changes it through Sql first and only then
// queries. Consulta and Situacoes each read through a connection of their own and join a row's
// columns with "|", so a failed comparison shows the whole row.
class ProcedimentosFeitosTest : public TTesteFeitos {
protected:
    void SetUp() override
    {
        TTesteFeitos::SetUp();
        Registros();
        Caso(1, "REQ NASCIMENTO", "NA", "CODNASCIMENTO", 11, "A", 1, 1, 1, 1, "2026-01-10");
        Caso(2, "REQ CASAMENTO", "CC", "PROCESSO", 100, "F", 1, 2, 2, 2, "2026-01-11");
        Caso(3, "REQ ÓBITO", "OB", "CODOBITO", 21, "A", 1, 3, 3, 3, "2026-01-12");
        Caso(4, "REQ LIVRO E", "LE", "CODLIVROE", 31, "F", 1, 4, 4, 4, "2026-01-13");
        // The key 0 stands for no marriage record, so the tests expect this case to be listed with
        // its record columns null rather than dropped.
        Caso(5, "REQ UNIÃO", "UE", "PROCESSO", 0, "A", 1, 5, 5, 5, "2026-01-14");
    }
    QStringList Consulta(const QString& p_Status) const
    {
        auto con = NovaConexao();
        TComandoFirebird cmd(*con, QStringLiteral("SELECT CODFEITO, NOME, LIVROREG, FOLHAREG, FV, TERMOREG, "
                                                  "TIPO_COMPLETO, DESCR_NATUREZA, ORDEM_ANO, STATUS FROM "
                                                  "SP_CONSULTAFEITOS('%1') ORDER BY CODFEITO")
                                       .arg(p_Status));
        cmd.Abre();
        QStringList linhas;
        while (cmd.Proximo()) {
            QStringList v;
            // A null becomes "-" so that it differs from an empty text. Trimming removes the
            // blanks that pad fixed-width columns.
            for (int i = 0; i < cmd.NumeroColunas(); ++i)
                v << (cmd.Nulo(i) ? QStringLiteral("-") : cmd.Valor(i).toString().trimmed());
            linhas << v.join('|');
        }
        return linhas;
    }
    QStringList Situacoes() const
    {
        auto con = NovaConexao();
        // There is no ORDER BY here, so the comparison in the test also holds the procedure to
        // returning the cases in code order.
        TComandoFirebird cmd(*con, QStringLiteral("SELECT CODFEITO, SITUACAO FROM SP_INDICE_FEITOS(1, 0)"));
        cmd.Abre();
        QStringList linhas;
        while (cmd.Proximo())
            linhas << cmd.Valor(0).toString() + '|' + cmd.Valor(1).toString().trimmed();
        return linhas;
    }
};

TEST_F(ProcedimentosFeitosTest, EachKindShowsItsRecordAndEachStatusFilterItsCases)
{
    const QString n = "1|ANA D'ÁVILA|1|10|V|30|Nascimento|HABILITAÇÃO DE CASAMENTO|1/2026|A";
    const QString c = "2|CARLOS E DANIELA|2|5|F|9|Casamento Civil|HABILITAÇÃO DE CASAMENTO|2/2026|F";
    const QString o = "3|LUIZ SOUZA|8|2|F|4|Óbito|HABILITAÇÃO DE CASAMENTO|3/2026|A";
    const QString l = "4|MARCOS EMANCIPADO|1|3|F|5|Livro E|HABILITAÇÃO DE CASAMENTO|4/2026|F";
    // Name, book, page, side and term are all null, while the kind, nature and number of the year
    // still come from the case itself.
    const QString u = "5|-|-|-|-|-|União Estável|HABILITAÇÃO DE CASAMENTO|5/2026|A";
    const struct {
        const char* status;
        QStringList linhas;
    } casos[] = {
        {"A", {n, o, u}},
        {"F", {c, l}},
        {"%", {n, c, o, l, u}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.status);
        EXPECT_EQ(Consulta(QString::fromLatin1(caso.status)), caso.linhas);
    }
}

TEST_F(ProcedimentosFeitosTest, ALivroECaseIsNamedByTheEntrysFirstParticipant)
{
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (901, 'JOANA INTERDITADA')");
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (902, 'PEDRO CURADOR')");
    Sql("INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) "
        "VALUES (2, 31, 902, 2, 'E')");
    // The participant of sequence 1 is inserted after that of sequence 2, so a procedure that took
    // the first row stored would answer PEDRO CURADOR. The entry's own name is then set to null,
    // so it cannot supply the answer either.
    Sql("INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) "
        "VALUES (1, 31, 901, 1, 'E')");
    Sql("UPDATE LIVROE SET NOME = NULL WHERE CODLIVROE = 31");
    const QString l = "4|JOANA INTERDITADA|1|3|F|5|Livro E|HABILITAÇÃO DE CASAMENTO|4/2026|F";
    // The finished cases are 2 and 4, in that order, so index 1 is the Livro E case. If the row
    // were missing, value() would give an empty text and the test would fail without a crash.
    EXPECT_EQ(Consulta("F").value(1).toStdString(), l.toStdString());
}

TEST_F(ProcedimentosFeitosTest, TheIndexPrintsTheSituationOfTheLatestProgressEntry)
{
    Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES (1, 'MARIA', 'A', 'S', 'ESCREVENTE', 'ESCREVENTE')");
    Sql("INSERT INTO FEITO_SITUACAO (CODFEI_SIT, DESCRICAO, STATUS) VALUES (1, 'AGUARDANDO DOCUMENTOS', 'A')");
    Sql("INSERT INTO FEITO_SITUACAO (CODFEI_SIT, DESCRICAO, STATUS) VALUES (2, 'ENVIADO AO JUIZ', 'A')");
    Sql("INSERT INTO FEITO_SITUACAO (CODFEI_SIT, DESCRICAO, STATUS) VALUES (3, 'CONCLUSO', 'A')");
    // Case 1: the later hour of the later day wins, whatever the key order.
    const char* entradas[][5] = {
        {"10", "1", "2026-02-01", "16:00:00", "2"},
        {"11", "1", "2026-02-02", "09:00:00", "1"},
        {"12", "1", "2026-02-02", "08:00:00", "3"},
        {"13", "3", "2026-02-01", "08:00:00", "3"},
    };
    // The columns are entry key, case, date, hour and situation. For case 1, the highest key (12)
    // would give CONCLUSO and the latest hour alone (16:00) ENVIADO AO JUIZ; only date and then
    // hour lead to entry 11, AGUARDANDO DOCUMENTOS.
    for (const auto& e : entradas)
        Sql(QStringLiteral("INSERT INTO FEITO_ANDAMENTO (CODFEI_ANDA, CODFEITO, DATA, HORA, CODFEI_SIT, CODESCREVENTE, "
                           "HISTORICO) VALUES (%1, %2, '%3', '%4', %5, 1, 'NOTA')")
                .arg(e[0], e[1], e[2], e[3], e[4]));
    // Cases 2, 4 and 5 have no entry, so their text comes from the status: FINALIZADO for F, EM
    // ANDAMENTO for A.
    EXPECT_EQ(Situacoes(), (QStringList{"1|AGUARDANDO DOCUMENTOS", "2|FINALIZADO", "3|CONCLUSO", "4|FINALIZADO",
                                        "5|EM ANDAMENTO"}));
}

}  // namespace
