/*
 * Checks three lookups that turn stored codes into Portuguese text: a marital status worded by
 * sex, a property regime, and a list of item numbers rendered as roman numerals and as document
 * names. Each test walks a table of inputs and expected texts, and the rows with unknown codes pin
 * the fallback: SOLTEIRO or SOLTEIRA, NÃO INFORMADO, or an empty text.
 */
#include "core/base/EstadoCivil.h"

#include <gtest/gtest.h>

namespace {

TEST(EstadoCivil, DescribesStatusByLetterOrDigit)
{
    // Each row holds two codes that must give the same text. In the last two rows none of the four
    // codes is a status, so they show the fallback to single.
    struct Caso {
        const char* letra;
        const char* digito;
        QString masculino, feminino;
    };
    const Caso casos[] = {
        {"C", "2", "CASADO", "CASADA"},
        {"V", "3", "VIÚVO", "VIÚVA"},
        {"D", "6", "DIVORCIADO", "DIVORCIADA"},
        {"Q", "7", "DESQUITADO", "DESQUITADA"},
        {"J", "4", "SEPARADO JUDICIALMENTE", "SEPARADA JUDICIALMENTE"},
        {"U", "5", "UNIÃO ESTÁVEL", "UNIÃO ESTÁVEL"},
        {"I", "9", "IGNORADO", "IGNORADO"},
        {"0", "0", "NADA CONSTA", "NADA CONSTA"},
        {"S", "1", "SOLTEIRO", "SOLTEIRA"},
        {"c", "8", "SOLTEIRO", "SOLTEIRA"},  // exact codes: lower case is no status
        {"", "CC", "SOLTEIRO", "SOLTEIRA"},
    };
    for (const Caso& c : casos) {
        for (const char* codigo : {c.letra, c.digito}) {
            EXPECT_EQ(DescricaoEstadoCivil(codigo, "M"), c.masculino) << codigo;
            EXPECT_EQ(DescricaoEstadoCivil(codigo, "F"), c.feminino) << codigo;
            // The sex is matched exactly too: a lower-case f or an empty sex takes the masculine
            // form.
            EXPECT_EQ(DescricaoEstadoCivil(codigo, "f"), c.masculino) << codigo;
            EXPECT_EQ(DescricaoEstadoCivil(codigo, ""), c.masculino) << codigo;
        }
    }
}

TEST(EstadoCivil, PropertyRegimes)
{
    const std::pair<QString, QString> casos[] = {
        {"CP", "COMUNHÃO PARCIAL DE BENS"},
        {"CU", "COMUNHÃO UNIVERSAL DE BENS"},
        {"PF", "PARTICIPAÇÃO FINAL NOS AQUESTOS"},
        {"SB", "SEPARAÇÃO DE BENS"},
        {"SO", "SEPARAÇÃO OBRIGATÓRIA DE BENS"},
        {"cp", "NÃO INFORMADO"},
        {"", "NÃO INFORMADO"},
        {"XX", "NÃO INFORMADO"},
    };
    for (const auto& [codigo, esperado] : casos)
        EXPECT_EQ(DescricaoRegimeBens(codigo), esperado) << codigo.toStdString();
}

TEST(EstadoCivil, HabilitationItems)
{
    // The fields are the item text, its roman form and its documents. The first row has a roman
    // form but no documents, so a key known to one function may be unknown to the other.
    const std::tuple<QString, QString, QString> casos[] = {
        {"1, 2 e 4", "I, II e IV", ""},
        {"1,2,3 e 4", "I, II, III e IV",
         "provas de idade, consentimento, declaração de inexistência de impedimentos e declaração dos "
         "contraentes"},
        {"1,2,4 e 5", "I, II, IV e V",
         "provas de idade, declaração dos contraentes, declaração de inexistência de impedimentos e prova do "
         "estado civil"},
        {"1,2,3,4 e 5", "I, II, III, IV e V",
         "provas de idade, consentimento, declaração de inexistência de impedimentos, declaração dos contraentes "
         "e prova do estado civil"},
        {"1, 3 e 4", "I, III e IV",
         "provas de idade, declaração de inexistência de impedimentos e declaração dos contraentes"},
        {"1, 3, 4 e 5", "I, III, IV e V",
         "provas de idade, declaração de inexistência de impedimentos, declaração dos contraentes e prova do "
         "estado civil"},
        // Keys are exact: the blanks after the commas matter.
        {"1,3 e 4", "", ""},
        {"1, 2, 3 e 4", "", ""},
        {"", "", ""},
    };
    // The streamed item text names the failing row, since these assertions share their lines
    // across the whole table.
    for (const auto& [itens, romanos, documentos] : casos) {
        EXPECT_EQ(ItensEmRomanos(itens), romanos) << itens.toStdString();
        EXPECT_EQ(DocumentosHabilitacao(itens), documentos) << itens.toStdString();
    }
}

}  // namespace
