// The listings that name a Livro E entry or a marriage by rows of other
// tables, on a database made by criabanco: the Livro E registration's
// listing and the archive look-up's answer every condition with exactly the
// rows they gave when the entries led the join, and a search by name reaches
// them through the persons' index; a marriage's name kept beside it follows
// every change of the marriage, its groom and its bride.
#include "tests/livroe/registro/EntradasLivroE.h"
#include "tests/livroe/registro/LivroETeste.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ConsultaNomeLivroE : public TTesteLivroE {
protected:
    // The rows of a select in sorted order.
    QStringList Ordenadas(const QString& p_Sql) const
    {
        QStringList linhas = Linhas(p_Sql);
        std::sort(linhas.begin(), linhas.end());
        return linhas;
    }
    QString Plano(const QString& p_Sql) const
    {
        auto con = NovaConexao();
        return BancoTeste::Plano(*con, p_Sql);
    }
    void Participantes() const
    {
        const char* linhas[] = {
            "INSERT INTO CLIENTE (CODCLIENTE, NOME, CPF) VALUES (1, 'ANA SOUZA', '11111111111')",
            "INSERT INTO CLIENTE (CODCLIENTE, NOME, CPF) VALUES (2, 'ANA BEATRIZ', '22222222222')",
            "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (4, 'RUI E SILVA')",
            // Two participants, the first by sequence inserted last.
            "INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, TIPODOCUMENTO, CODMODELOLIVROE) VALUES (1, 1, 1, 1, "
            "'E', 1)",
            "INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (2, 1, 1, "
            "3, 'E')",
            "INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (1, 1, 2, "
            "4, 'E')",
            // No participants, a name of its own from before.
            "INSERT INTO LIVROE (CODLIVROE, NOME, LIVRO, FOLHA, ORDEM, TIPODOCUMENTO) VALUES (2, 'ANA ANTIGA', 1, 2, 2, "
            "'N')",
            // A participant whose person is missing.
            "INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, TIPODOCUMENTO) VALUES (3, 1, 3, 3, 'C')",
            "INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (1, 3, 99, "
            "20, 'C')",
            // Cancelled.
            "INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, TIPODOCUMENTO, SITUACAOREGISTRO) VALUES (4, 2, 1, 4, "
            "'O', 'C')",
            "INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (1, 4, 1, "
            "40, 'O')",
            // A first participant whose person is missing, and one person twice.
            "INSERT INTO LIVROE (CODLIVROE, NOME, LIVRO, FOLHA, ORDEM, TIPODOCUMENTO) VALUES (5, 'RUI ANTIGO', 2, 2, 5, "
            "'E')",
            "INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (1, 5, 98, "
            "5, 'E')",
            "INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (2, 5, 4, "
            "5, 'E')",
            "INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (3, 5, 4, "
            "10, 'E')",
        };
        for (const char* l : linhas)
            Sql(QString::fromUtf8(l));
        CresceLivroE(*NovaConexao());
    }
};

// The Livro E registration's listing as it was read before: the entries
// leading, each joined to its participants.
const char* const LISTAGEM_ANTERIOR =
    "(SELECT P.NOME, P.CPF, P.NOME_PARTICIPACAO, P.CODCLIENTE, E.LIVRO, E.FOLHA, E.ORDEM, E.FRENTEVERSO, "
    "E.DATAREGISTRO, E.MATRICULA, E.TIPODOCUMENTO, CASE E.TIPODOCUMENTO WHEN 'E' THEN 'LIVRO E' WHEN 'N' THEN "
    "'NASCIMENTO' WHEN 'C' THEN 'CASAMENTO' WHEN 'O' THEN 'OBITO' ELSE '' END AS TIPOREGISTRO, E.CODMODELOLIVROE, "
    "M.DESCRICAO AS NOMEMODELO, E.CODLIVROE, E.ID_MOVIMENTO "
    "FROM LIVROE E LEFT JOIN VW_CLIENTES_LIVROE P ON (P.CODLIVROE = E.CODLIVROE) "
    "LEFT JOIN MODELOLIVROE M ON (M.CODMODELOLIVROE = E.CODMODELOLIVROE)) V";

const char* const CONDICOES[] = {
    "NOME LIKE 'ANA%'", "NOME LIKE 'ANA S%'", "NOME LIKE 'RUI E%'", "NOME LIKE 'PESSOA 1999%'",
    "NOME LIKE '%SOUZA%'", "NOME LIKE '%BEATRIZ%'", "NOME IS NULL", "CPF LIKE '111%'", "CODLIVROE = 2",
    "CODLIVROE = 5", "LIVRO = 1", "TIPOREGISTRO = 'CASAMENTO'", "1 = 1",
};

TEST_F(ConsultaNomeLivroE, TheRegistrationListingAnswersAsBeforeAndReachesNamesThroughTheirIndex)
{
    Participantes();
    const QString colunas = QStringLiteral(
        "NOME, CPF, NOME_PARTICIPACAO, CODCLIENTE, LIVRO, FOLHA, ORDEM, TIPODOCUMENTO, TIPOREGISTRO, NOMEMODELO, "
        "CODLIVROE, ID_MOVIMENTO");
    for (const char* c : CONDICOES) {
        const QString condicao = QString::fromLatin1(c);
        SCOPED_TRACE(c);
        const QStringList antes =
            Ordenadas(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(colunas, QLatin1String(LISTAGEM_ANTERIOR), condicao));
        const QString sql = QStringLiteral("SELECT %1 FROM VW_CONSULTA_LIVROE WHERE %2").arg(colunas, condicao);
        EXPECT_EQ(Ordenadas(sql), antes);
        EXPECT_FALSE(antes.isEmpty());
        if (condicao.startsWith(QStringLiteral("NOME LIKE '")) && !condicao.startsWith(QStringLiteral("NOME LIKE '%"))) {
            EXPECT_FALSE(Plano(sql).contains(QStringLiteral("NATURAL"))) << Plano(sql).toStdString();
        }
        // A search by name gives the same rows from the participants alone.
        if (condicao.startsWith(QStringLiteral("NOME LIKE '"))) {
            const QString nome = QStringLiteral("SELECT %1 FROM VW_CONSULTA_LIVROE_NOME WHERE %2 ORDER BY NOME").arg(colunas, condicao);
            EXPECT_EQ(Ordenadas(nome), antes);
            if (!condicao.startsWith(QStringLiteral("NOME LIKE '%"))) {
                const QString plano = Plano(QStringLiteral("SELECT FIRST 101 ") + nome.mid(7));
                EXPECT_TRUE(plano.contains(QStringLiteral("ORDER IX_CLIENTE_NOME"))) << plano.toStdString();
                EXPECT_FALSE(plano.contains(QStringLiteral("SORT"))) << plano.toStdString();
            }
        }
    }
    // The entry of two participants once for each, the one without any once with no name nor role.
    EXPECT_EQ(Ordenadas("SELECT COALESCE(NOME, '-'), NOME_PARTICIPACAO FROM VW_CONSULTA_LIVROE WHERE "
                     "CODLIVROE IN (1, 2)"),
              QStringList({"-|---", "ANA BEATRIZ|CURADOR(A)", "ANA SOUZA|INTERDITADO(A)"}));
}

TEST_F(ConsultaNomeLivroE, TheArchiveLookUpAnswersAsItsProcedureAndReachesNamesThroughTheirIndex)
{
    Participantes();
    const char* condicoes[] = {"(NOME LIKE 'ANA%')", "(NOME LIKE 'RUI%')", "(NOME LIKE 'PESSOA 2%')",
                               "(NOME LIKE '%SOUZA%')", "(NOME IS NULL)", "(CODLIVROE = 3)",
                               "(TIPO LIKE 'LIVRO%')", "(1 = 1)"};
    for (const char* c : condicoes) {
        SCOPED_TRACE(c);
        const QString onde = QStringLiteral(" WHERE ") + QLatin1String(c);
        const QString sql = QStringLiteral("SELECT NOME, CODLIVROE, LIVRO, FOLHA, TERMO, TIPO, DATAREGISTRO FROM "
                                           "V_CONSULTALIVROE") + onde;
        const QStringList antes = Ordenadas(QStringLiteral("SELECT NOME, CODLIVROE, LIVRO, FOLHA, TERMO, TIPO, "
                                                        "DATAREGISTRO FROM SP_CONSULTALIVROE") + onde);
        EXPECT_EQ(Ordenadas(sql), antes);
        EXPECT_FALSE(antes.isEmpty());
        if (QByteArray(c).startsWith("(NOME LIKE '") && !QByteArray(c).startsWith("(NOME LIKE '%")) {
            EXPECT_FALSE(Plano(sql).contains(QStringLiteral("NATURAL"))) << Plano(sql).toStdString();
        }
        if (QByteArray(c).startsWith("(NOME LIKE '")) {
            EXPECT_EQ(Ordenadas(QStringLiteral("SELECT NOME, CODLIVROE, LIVRO, FOLHA, TERMO, TIPO, DATAREGISTRO FROM "
                                               "V_CONSULTALIVROE_NOME") + onde),
                      antes);
        }
    }
    // The cancelled entry is left out; a participant whose person is missing is listed with no name.
    EXPECT_EQ(Ordenadas("SELECT COALESCE(NOME, '-'), CODLIVROE FROM V_CONSULTALIVROE WHERE CODLIVROE < 10"),
              QStringList({"-|2", "-|3", "-|5", "ANA BEATRIZ|1", "ANA SOUZA|1", "RUI E SILVA|5", "RUI E SILVA|5"}));
}

TEST_F(ConsultaNomeLivroE, AMarriagesNameFollowsItsGroomAndBrideThroughEveryChange)
{
    const QString atual = QStringLiteral(
        "SELECT C.PROCESSO, '[' || TRIM(COALESCE(O.NOMENOIVO, '')) || ' E ' || TRIM(COALESCE(A.NOMENOIVA, '')) || ']' "
        "FROM "
        "CASAMENTO C LEFT JOIN NOIVO O ON (O.CODNOIVO = C.CODNOIVO) LEFT JOIN NOIVA A ON (A.CODNOIVA = C.CODNOIVA)");
    const QString guardado = QStringLiteral("SELECT PROCESSO, '[' || NOME || ']' FROM CASAMENTO_NOME");
    struct TPasso {
        const char* sql;
        QStringList esperado;
    } passos[] = {
        // A marriage saved before its groom and bride.
        {"INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA) VALUES (10, 1, 1)", {"10|[ E ]"}},
        {"INSERT INTO NOIVO (CODNOIVO, NOMENOIVO) VALUES (1, ' CARLOS ')", {"10|[CARLOS E ]"}},
        {"INSERT INTO NOIVA (CODNOIVA, NOMENOIVA) VALUES (1, 'DANIELA')", {"10|[CARLOS E DANIELA]"}},
        {"INSERT INTO NOIVO (CODNOIVO, NOMENOIVO) VALUES (2, 'EDUARDO')", {"10|[CARLOS E DANIELA]"}},
        {"INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA) VALUES (11, 2, 1)",
         {"10|[CARLOS E DANIELA]", "11|[EDUARDO E DANIELA]"}},
        // A bride of two marriages renamed renames both.
        {"UPDATE NOIVA SET NOMENOIVA = 'DANIELA ALVES' WHERE CODNOIVA = 1",
         {"10|[CARLOS E DANIELA ALVES]", "11|[EDUARDO E DANIELA ALVES]"}},
        {"UPDATE NOIVO SET SEXO = 'M' WHERE CODNOIVO = 1", {"10|[CARLOS E DANIELA ALVES]", "11|[EDUARDO E DANIELA ALVES]"}},
        {"UPDATE CASAMENTO SET CODNOIVO = 2 WHERE PROCESSO = 10",
         {"10|[EDUARDO E DANIELA ALVES]", "11|[EDUARDO E DANIELA ALVES]"}},
        {"UPDATE NOIVO SET CODNOIVO = 3 WHERE CODNOIVO = 2", {"10|[ E DANIELA ALVES]", "11|[ E DANIELA ALVES]"}},
        {"UPDATE CASAMENTO SET CODNOIVO = 3, PROCESSO = 12 WHERE PROCESSO = 10",
         {"11|[ E DANIELA ALVES]", "12|[EDUARDO E DANIELA ALVES]"}},
        {"DELETE FROM NOIVA WHERE CODNOIVA = 1", {"11|[ E ]", "12|[EDUARDO E ]"}},
        {"UPDATE CASAMENTO SET CODNOIVA = NULL, DATAREGISTRO = '2024-01-01' WHERE PROCESSO = 12",
         {"11|[ E ]", "12|[EDUARDO E ]"}},
        {"DELETE FROM CASAMENTO WHERE PROCESSO = 11", {"12|[EDUARDO E ]"}},
    };
    for (const TPasso& p : passos) {
        SCOPED_TRACE(p.sql);
        Sql(QString::fromLatin1(p.sql));
        EXPECT_EQ(Ordenadas(guardado), p.esperado);
        EXPECT_EQ(Ordenadas(guardado), Ordenadas(atual));
    }
}

}  // namespace
