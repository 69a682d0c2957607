/*
 * Checks how a lookup turns its SELECT text and what the user typed into a WHERE clause. The first
 * column is taken as the description and the second as the code; the filter builder then searches
 * by both or by description alone. Only strings are compared, with no database involved.
 */
#include "core/base/ConsultaF7.h"

#include <gtest/gtest.h>

namespace {

TEST(ConsultaF7, TakesTheColumnsFromTheSelect)
{
    // Columns after the second are ignored, and a SELECT with a single column gives two empty
    // names.
    const std::tuple<QString, QString, QString> casos[] = {
        {"SELECT NOME, CODNASCIMENTO, DATAREGISTRO", "NOME", "CODNASCIMENTO"},
        {"SELECT C.NOME,C.CODCIDADE", "C.NOME", "C.CODCIDADE"},
        {"SELECT   DESCRICAO ,  CODIGO  ", "DESCRICAO", "CODIGO"},
        {"SELECT NOME", "", ""},
    };
    for (const auto& [select, descricao, codigo] : casos) {
        const TColunasConsultaF7 c = ColunasConsultaF7(select);
        EXPECT_EQ(c.descricao, descricao) << select.toStdString();
        EXPECT_EQ(c.codigo, codigo) << select.toStdString();
    }
    EXPECT_EQ(ColunaSemPrefixo("C.CODCIDADE"), "CODCIDADE");
    EXPECT_EQ(ColunaSemPrefixo("CODCIDADE"), "CODCIDADE");
}

TEST(ConsultaF7, BuildsTheFilterFromTheTypedCode)
{
    const QString select = "SELECT C.NOME, C.CODCIDADE, C.UF";
    struct Caso {
        QString texto;
        int tag;
        QString whereFixo, whereFiltro, esperado;
    };
    // The code is compared only when the text suits the tag: digits for 0, other text for 1. So
    // '123' with tag 1 searches the description alone. A fixed WHERE turns the new condition into
    // an AND, blank text adds nothing, and typed quotes are doubled to stay inside the literal.
    const Caso casos[] = {
        {"123", 0, "", "", " WHERE (C.CODCIDADE = '123' OR C.NOME LIKE '%123%')"},
        {"123", 1, "", "", " WHERE (C.NOME LIKE '%123%')"},
        {" SP ", 1, "", "", " WHERE (C.CODCIDADE = 'SP' OR C.NOME LIKE '%SP%')"},
        {"SP", 0, "", "", " WHERE (C.NOME LIKE '%SP%')"},
        {"123", 0, " WHERE C.UF = 'SP'", "", " AND (C.CODCIDADE = '123' OR C.NOME LIKE '%123%')"},
        {"123", 0, "", " WHERE C.UF = 'MG'", " WHERE C.UF = 'MG'"},  // a given filter: the text adds nothing
        {"", 0, "", "", ""},
        {"   ", 0, " WHERE X = 1", "", ""},
        {"D'ÁVILA", 1, "", "", " WHERE (C.CODCIDADE = 'D''ÁVILA' OR C.NOME LIKE '%D''ÁVILA%')"},
        {"1' OR '1'='1", 0, "", "", " WHERE (C.NOME LIKE '%1'' OR ''1''=''1%')"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FiltroConsultaF7(c.texto, c.tag, select, c.whereFixo, c.whereFiltro), c.esperado)
            << c.texto.toStdString() << " tag " << c.tag;
}

}  // namespace
