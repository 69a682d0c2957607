/*
 * Exercises the lookups for Brazilian state codes, municipality codes and country codes, together
 * with the text helpers that strip accents, fill to a width and drop document punctuation. The
 * state tests run two lookups and two validators over the same tables, so the paired functions
 * have to agree. The country tests start from a nationality or a country name, and a separate test
 * covers the underlying table, where a name is found only by its exact spelling.
 */
#include "core/base/EstadosPaises.h"
#include "core/base/TextoValidadores.h"

#include <gtest/gtest.h>

namespace {

// Decodes the literal as UTF-8, so accented names are compared character by character with what
// the functions return.
QString U(const char* p_Texto) { return QString::fromUtf8(p_Texto); }

TEST(EstadosPaises, EveryStateHasItsIbgeCode)
{
    // The 27 states, plus the pseudo-state ** with its own code 98.
    const char* estados[][2] = {
        {"**", "98"}, {"AC", "12"}, {"AL", "27"}, {"AM", "13"}, {"AP", "16"}, {"BA", "29"}, {"CE", "23"},
        {"DF", "53"}, {"ES", "32"}, {"GO", "52"}, {"MA", "21"}, {"MG", "31"}, {"MS", "50"}, {"MT", "51"},
        {"PA", "15"}, {"PB", "25"}, {"PE", "26"}, {"PI", "22"}, {"PR", "41"}, {"RJ", "33"}, {"RN", "24"},
        {"RO", "11"}, {"RR", "14"}, {"RS", "43"}, {"SC", "42"}, {"SE", "28"}, {"SP", "35"}, {"TO", "17"},
    };
    for (const auto& e : estados) {
        EXPECT_EQ(RetornaCodigoIBGEUF(e[0]), e[1]) << e[0];
        EXPECT_EQ(CodigoIBGEDaUF(e[0]), e[1]) << e[0];
        // A pair taken from the lookup must also pass the validator, so a change to one table row
        // has to hold for both.
        EXPECT_TRUE(ValidaUFCodigoIBGE(e[0], e[1])) << e[0];
    }
    // An unknown state gives an empty code, not an error; lower case counts as unknown.
    for (const char* fora : {"", "XX", "sp", "BR"})
        EXPECT_EQ(RetornaCodigoIBGEUF(fora), "") << fora;
}

TEST(EstadosPaises, StateAndCodeCheck)
{
    // Code 00 passes with a state or without one, while any other code must belong to the state.
    // Outer blanks are ignored on both sides, yet a blank code beside a state fails.
    struct Caso {
        const char *uf, *codigo;
        bool valido;
    } casos[] = {
        {"SP", "35", true}, {"SP", "33", false}, {"RJ", "00", true}, {"", "00", true},
        {"", "35", false},  {"SP", "", false},   {" SP ", " 35 ", true}, {"XX", "35", false},
        {"SP", "  ", false},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ValidaUFCodigoIBGE(c.uf, c.codigo), c.valido) << c.uf << "/" << c.codigo;
        EXPECT_EQ(CodigoUFValido(c.uf, c.codigo), c.valido) << c.uf << "/" << c.codigo;
    }
}

TEST(EstadosPaises, MunicipalityCode)
{
    // An accepted code comes back as it is and a rejected one comes back empty. The first two
    // digits must be a state: 1000000 fails on 10, and 98 fails although ** carries that code.
    // Shorter prefixes such as 35 and 35503 are accepted.
    const char* casos[][2] = {
        {"3550308", "3550308"},  // São Paulo
        {"3599999", ""},         {"3500000", ""},        {"9800001", ""},   {"98", ""},
        {"35", "35"},            {"35503", "35503"},     {"1000000", ""},   // 10 is no state
        {"", ""},                {"5300108", "5300108"}, {"1200013", "1200013"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValidaCodigoMunicipioIBGE(c[0]), c[1]) << c[0];
}

TEST(EstadosPaises, AccentsRemoved)
{
    // Letters are replaced one for one, so the length stays the same. The ordinal marks become a
    // and o, and a character with no plain counterpart becomes a question mark.
    EXPECT_EQ(RemoveAcentosASCII(U("SÃO JOÃO DA BOA VISTA - Ç ç á é í ó ú â ê ô à ü ñ")),
              "SAO JOAO DA BOA VISTA - C c a e i o u a e o a u n");
    EXPECT_EQ(RemoveAcentosASCII(U("1ª via, nº 2")), "1a via, no 2");
    EXPECT_EQ(RemoveAcentosASCII(U("€")), "?");
}

TEST(EstadosPaises, NationalitiesAndCountries)
{
    // A nationality is resolved through a prefix shared with a country name. When nothing matches,
    // the name itself comes back with code 999. MARCIANA shows the search at work: MARC is found
    // inside DINAMARCA, the text from there on is MARCA, and since that is no country its code is
    // 999.
    struct Caso {
        const char* nome;
        const char* pais;
        const char* codigo;
    } casos[] = {
        {"BRASILEIRA", "BRASIL", "076"},
        {"BRASILEIRO", "BRASIL", "076"},
        {"PORTUGUESA", "PORTUGAL", "620"},
        {"ALEMÃ", "ALEMANHA", "276"},
        {"ALEMÃO", "ALEMANHA", "276"},
        {"ITALIANA", "ITALIANA", "999"},  // ITÁLIA has its accent within the prefix
        {"JAPONESA", "JAPONESA", "999"},
        {"INGLESA", "GRÃ-BRETANHA (REINO UNIDO, UK)", "826"},
        {"INGLÊS", "GRÃ-BRETANHA (REINO UNIDO, UK)", "826"},
        {"FRANÇA", "FRANÇA", "250"},
        {"FRANCA", "FRANÇA", "250"},
        {"FRANCESA", "FRANCESA", "999"},
        {"AMERICANA", "ESTADOS UNIDOS", "840"},
        {"AMERICANO", "ESTADOS UNIDOS", "840"},
        {"ARGENTINA", "ARGENTINA", "032"},
        {"CHILENA", "CHILE", "152"},
        {"CHINESA", "CHINA", "156"},
        {"URUGUAIA", "URUGUAI", "858"},
        {"PARAGUAIO", "PARAGUAI", "600"},
        {"ESPANHOLA", "ESPANHA", "724"},
        {"ANGOLANA", "ANGOLA", "024"},
        {"BOLIVIANA", "BOLIVIANA", "999"},
        // Country names answer themselves.
        {"ÁFRICA DO SUL", "ÁFRICA DO SUL", "710"},
        {"GUINÉ EQUATORIAL", "GUINÉ EQUATORIAL", "226"},
        {"GUINÉ-BISSAU", "GUINÉ-BISSAU", "624"},
        {"GUIANA FRANCESA", "GUIANA FRANCESA", "254"},
        {"IRÃ", "IRÃ", "364"},
        {"GUAM (TERRITÓRIO DOS ESTADOS UNIDOS)", "GUAM (TERRITÓRIO DOS ESTADOS UNIDOS)", "316"},
        {"ZÂMBIA", "ZÂMBIA", "894"},
        // Known countries without a code.
        {"HONG KONG", "HONG KONG", ""},
        {"SÍRIA", "SÍRIA", ""},
        {"JORDÂNIA", "JORDÂNIA", ""},
        {"FRANÇA METROPOLITANA", "FRANÇA METROPOLITANA", ""},
        {"TAIWAN", "TAIWAN", ""},
        {"ZIMBÁBUE", "ZIMBÁBUE", ""},
        // Anything else.
        {"MARCIANA", "MARCA", "999"},  // the prefix MARC is found inside DINAMARCA
        {"KLINGON", "KLINGON", "999"},
        {"brasileira", "brasileira", "999"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(RetornaPaisNacionalidade(U(c.nome)), U(c.pais)) << c.nome;
        EXPECT_EQ(RetornaCodigoPais(U(c.nome)), c.codigo) << c.nome;
        // The second argument changes one result, Brazil's 076, into 999. The QString is needed
        // because comparing two char pointers would compare addresses, not text.
        EXPECT_EQ(RetornaCodigoPais(U(c.nome), true), QString(c.codigo) == "076" ? "999" : c.codigo) << c.nome;
    }
    // An empty name counts as Brazil for the code, though its country name stays empty.
    EXPECT_EQ(RetornaCodigoPais(""), "076");
    EXPECT_EQ(RetornaCodigoPais("", true), "999");
    EXPECT_EQ(RetornaCodigoPais("  PORTUGUESA \t"), "620");
    EXPECT_EQ(RetornaPaisNacionalidade(""), "");
}

// The table as it stands: a name answers only as written there.
TEST(EstadosPaises, CountryTableLookedUpByTheExactName)
{
    // The return value tells whether the name is in the table, and the code alone cannot: TURQUIA
    // is found with an empty code.
    struct Caso {
        const char* nome;
        bool achado;
        const char* codigo;
    } casos[] = {
        {"ARGENTINA", true, "032"}, {"TURQUIA", true, ""},      {"ZIMBÁBUE", true, ""},
        {"MYANMA", true, "104"},    {"IÊMEN", true, "887"},     {"ALEMANHA", true, "276"},
        {"ZIMBABUE", false, ""},    {"argentina", false, ""},   {" ARGENTINA", false, ""},
        {"ARGENTINO", false, ""},   {"BRASIL", false, ""},      {"", false, ""},
    };
    for (const Caso& c : casos) {
        // The starting value shows whether the function wrote to its output: on a miss the
        // caller's text must be left untouched.
        QString codigo = QStringLiteral("antes");
        EXPECT_EQ(CodigoPaisDaTabela(U(c.nome), codigo), c.achado) << c.nome;
        EXPECT_EQ(codigo, c.achado ? U(c.codigo) : QStringLiteral("antes")) << c.nome;
    }
}

TEST(TextoValidadores, CompletesAndCutsText)
{
    // The text is trimmed, filled on the left and, when too long, cut to its first characters:
    // 12345 at width 3 gives 123, not 345. A width of zero or less gives an empty text.
    EXPECT_EQ(CompletaTextoTamanho(" 123 ", 6, '0'), "000123");
    EXPECT_EQ(CompletaTextoTamanho("12345", 3, '0'), "123");
    EXPECT_EQ(CompletaTextoTamanho("abc", 3, '0'), "abc");
    EXPECT_EQ(CompletaTextoTamanho("", 2, ' '), "  ");
    EXPECT_EQ(CompletaTextoTamanho("abc", 0, '0'), "");
    EXPECT_EQ(CompletaTextoTamanho("abc", -1, '0'), "");
}

TEST(TextoValidadores, NumbersWithoutDocumentPunctuation)
{
    // Dots, dashes, slashes, colons and commas go, but letters and inner blanks stay, so the
    // result is not necessarily numeric.
    EXPECT_EQ(ExtraiNumeros("123.456.789-09"), "12345678909");
    EXPECT_EQ(ExtraiNumeros("12.345.678/0001-95"), "12345678000195");
    EXPECT_EQ(ExtraiNumeros("10:30, a b"), "1030 a b");
    EXPECT_EQ(ExtraiNumeros(""), "");
}

}  // namespace
