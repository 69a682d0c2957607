// The search statement's pieces that come from typed text and the grid's
// field: the condition of a time column, the column a search orders by and
// the join a search column lies in.
#include "shell/forms/CondicaoPesquisa.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(CondicaoPesquisa, ATimeIsSearchedAsTheRangeOfWhatWasTyped)
{
    struct TCaso {
        const char* texto;
        const char* condicao;
    };
    const TCaso casos[] = {
        {"10:30", "(HORANASC BETWEEN '10:30:00' AND '10:30:59.9999')"},
        {"9", "(HORANASC BETWEEN '09:00:00' AND '09:59:59.9999')"},
        {"23:59:59", "(HORANASC BETWEEN '23:59:59' AND '23:59:59.9999')"},
        // Anything else is matched as the text of the time, as before.
        {"25:00", "HORANASC LIKE '25:00%'"},
        {"10H30", "HORANASC LIKE '10H30%'"},
        {"1' OR '1", "HORANASC LIKE '1'' OR ''1%'"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.texto);
        const TCondicaoPesquisa r =
            MontaCondicaoPesquisa(TTipoColunaPesquisa::Hora, QStringLiteral("HORANASC"), QString::fromLatin1(c.texto));
        EXPECT_EQ(r.condicao.toStdString(), c.condicao);
        EXPECT_TRUE(r.erro.isEmpty());
    }
}

TEST(CondicaoPesquisa, AFieldNamedByAnExpressionIsOrderedByItsColumn)
{
    struct TCaso {
        const char* select;
        const char* from;
        const char* campo;
        const char* pesquisa;
        const char* ordem;
    };
    const TCaso casos[] = {
        {"SELECT NOME, CASE WHEN SITUACAOREGISTRO = 'C' THEN 'CANCELADO' ELSE 'ATIVO' END AS SITUACAOREGISTRO",
         "FROM NASCIMENTO", "SITUACAOREGISTRO", "SITUACAOREGISTRO", "NASCIMENTO.SITUACAOREGISTRO"},
        {"SELECT O.NOME, CASE WHEN O.SITUACAOREGISTRO = 'C' THEN 'CANCELADO' ELSE 'ATIVO' END AS SITUACAOREGISTRO",
         "FROM OBITO O JOIN LOCALIDADE L ON (O.CODLOCALIDADE = L.CODLOCALIDADE)", "SITUACAOREGISTRO",
         "SITUACAOREGISTRO", "O.SITUACAOREGISTRO"},
        {"SELECT C.X, CASE WHEN T = 'C' THEN 'Civil' END AS TIPOCASAMENTO", "FROM CASAMENTO C JOIN NOIVO O ON (1 = 1)",
         "TIPOCASAMENTO", "TIPOCASAMENTO", "C.TIPOCASAMENTO"},
        // A plain column keeps its own name, an aliased search column its alias.
        {"SELECT NOME, SITUACAOREGISTRO", "FROM NASCIMENTO", "NOME", "NOME", "NOME"},
        {"SELECT O.NOMENOIVO, CASE WHEN 1 = 1 THEN 'A' END AS NOMENOIVO", "FROM CASAMENTO C", "NOMENOIVO",
         "O.NOMENOIVO", "O.NOMENOIVO"},
        {"SELECT NOME, CASE WHEN X = 1 THEN 'A' END AS SITUACAOREGISTRO", "FROM NASCIMENTO", "NOME", "NOME", "NOME"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.ordem);
        EXPECT_EQ(ColunaOrdemPesquisa(QString::fromLatin1(c.select), QString::fromLatin1(c.from),
                                      QString::fromLatin1(c.campo), QString::fromLatin1(c.pesquisa))
                      .toStdString(),
                  c.ordem);
    }
}

// A search column of a table joined to the entries by one key: the key on
// either side of the ON, the column bare or qualified, and the FROM that
// reads the entries first; no join where the column lies in the entries'
// own table, the join is already outer or the ON holds more than the key.
TEST(CondicaoPesquisa, AColumnOfAJoinedTableNamesItsKeyAndTheEntries)
{
    struct TCaso {
        const char* from;
        const char* coluna;
        const char* chave;          // empty: no join found
        const char* chaveEntradas;
        const char* tabelaEntradas;
        const char* fromExterno;
    };
    const char* select = "SELECT O.NOME, L.NOMELOCALIDADE, O.CODLOCALIDADE";
    const TCaso casos[] = {
        {"FROM OBITO O JOIN LOCALIDADE L ON (O.CODLOCALIDADE = L.CODLOCALIDADE)", "NOMELOCALIDADE", "L.CODLOCALIDADE",
         "O.CODLOCALIDADE", "OBITO", "FROM OBITO O LEFT JOIN LOCALIDADE L ON (O.CODLOCALIDADE = L.CODLOCALIDADE)"},
        {"FROM OBITO O INNER JOIN LOCALIDADE L ON (L.CODIGO = O.CODLOCALIDADE)", "L.NOMELOCALIDADE", "L.CODIGO",
         "O.CODLOCALIDADE", "OBITO", "FROM OBITO O LEFT JOIN LOCALIDADE L ON (L.CODIGO = O.CODLOCALIDADE)"},
        {"FROM CASAMENTO C JOIN NOIVO O ON (C.CODNOIVO = O.CODNOIVO) JOIN NOIVA A ON (C.CODNOIVA = A.CODNOIVA)",
         "A.NOMENOIVA", "A.CODNOIVA", "C.CODNOIVA", "CASAMENTO",
         "FROM CASAMENTO C JOIN NOIVO O ON (C.CODNOIVO = O.CODNOIVO) LEFT JOIN NOIVA A ON (C.CODNOIVA = A.CODNOIVA)"},
        {"FROM OBITO O JOIN LOCALIDADE L ON (O.CODLOCALIDADE = L.CODLOCALIDADE)", "NOME", "", "", "", ""},
        {"FROM OBITO O JOIN LOCALIDADE L ON (O.CODLOCALIDADE = L.CODLOCALIDADE)", "O.NOME", "", "", "", ""},
        {"FROM OBITO O LEFT JOIN LOCALIDADE L ON (O.CODLOCALIDADE = L.CODLOCALIDADE)", "NOMELOCALIDADE", "", "", "", ""},
        {"FROM OBITO O JOIN LOCALIDADE L ON (O.CODLOCALIDADE = L.CODLOCALIDADE AND L.STATUS = 'A')", "NOMELOCALIDADE",
         "", "", "", ""},
        {"FROM OBITO O JOIN LOCALIDADE L ON (O.CODLOCALIDADE = L.CODLOCALIDADE)", "L.NOME;X", "", "", "", ""},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(std::string(c.from) + " / " + c.coluna);
        const TJuncaoPesquisa j =
            JuncaoDaColunaPesquisa(QString::fromLatin1(select), QString::fromLatin1(c.from), QString::fromLatin1(c.coluna));
        EXPECT_EQ(j.chave.toStdString(), c.chave);
        EXPECT_EQ(j.chaveEntradas.toStdString(), c.chaveEntradas);
        EXPECT_EQ(j.tabelaEntradas.toStdString(), c.tabelaEntradas);
        EXPECT_EQ(j.fromExterno.toStdString(), c.fromExterno);
    }
}

// What a value matches is what Firebird's LIKE makes of the patterns the
// text search builds: its start, "_" any one character, a leading "%" a part
// anywhere, a second "%" another part after it; other characters as typed.
TEST(CondicaoPesquisa, AValueMatchesATextSearchAsItsPatternsDo)
{
    struct TCaso {
        const char* valor;
        const char* texto;
        bool atende;
    };
    const TCaso casos[] = {
        {"A", "A", true},          {"F", "A", false},         {"EM ANDAMENTO", "EM", true},
        {"A", "AB", false},        {"A", "_", true},          {"AB", "_B", true},
        {"XFY", "%F", true},       {"A", "%F", false},        {"SILVA SOUZA", "%SILVA%SOU", true},
        {"SOUZA SILVA", "%SILVA%SOU", true}, {"SILVA", "%SILVA%SOU", false},
        {"A.B", "A.", true},       {"AXB", "A.", false},      {"A*", "A*", true},
        {"AAA", "A*", false},      {"O'X", "O'", true},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(std::string(c.valor) + " / " + c.texto);
        EXPECT_EQ(AtendePesquisaTexto(QString::fromLatin1(c.valor), QString::fromLatin1(c.texto)), c.atende);
    }
}

// An equality that no index serves keeps the column's check and the quoting
// of every other comparison.
TEST(CondicaoPesquisa, AnEqualityWithoutIndexIsAnExpressionOfTheColumn)
{
    TCondicaoFiltro c;
    c.And().IgualSemIndice(QStringLiteral("STATUS"), QStringLiteral("F")).And().IgualSemIndice(QStringLiteral("V.NOME"),
                                                                                               QStringLiteral("O'X"));
    EXPECT_EQ(c.Texto().toStdString(), " AND (STATUS || '' = 'F') AND (V.NOME || '' = 'O''X')");
    EXPECT_THROW(TCondicaoFiltro().IgualSemIndice(QStringLiteral("STATUS = 'A' OR 1"), QStringLiteral("F")),
                 std::invalid_argument);
}

}  // namespace
