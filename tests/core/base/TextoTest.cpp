/*
 * Tests the general text helpers: filling and cutting to a width, picking out digits and letters,
 * initials, separated lists, character runs, access descriptions and SQL quoting. Most tests are
 * tables whose rows mark where a rule stops applying. The quoting test also calls the script
 * splitter, because a quoted value must survive being placed in a script that is later cut at the
 * separator.
 */
#include "core/base/Texto.h"

#include "core/base/ScriptSql.h"

#include <gtest/gtest.h>

namespace {

TEST(Texto, ChoosesFillsAndCuts)
{
    EXPECT_EQ(IIF(true, QStringLiteral("S"), QStringLiteral("N")), "S");
    EXPECT_EQ(IIF(false, QStringLiteral("S"), QStringLiteral("N")), "N");
    EXPECT_EQ(IIF(false, 1, 2), 2);

    // Both functions trim first, control characters included, and keep the first characters of a
    // long text. They differ in the side that gets the fill: 7 at width 3 gives 007 or 700.
    struct Caso {
        QString texto;
        int tamanho;
        QString esquerda, direita;
    };
    const Caso casos[] = {
        {"12345", 3, "123", "123"},  // the first characters, not the last
        {"  7 ", 3, "007", "700"},   // trimmed before filling
        {"\t\r\n42\x01", 4, "0042", "4200"},
        {"abc", 3, "abc", "abc"},
        {"abc", 0, "", ""},
        {"abc", -1, "", ""},
        {"", 2, "00", "00"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(CompletaEsquerda(c.texto, c.tamanho, '0'), c.esquerda) << c.texto.toStdString();
        EXPECT_EQ(CompletaDireita(c.texto, c.tamanho, '0'), c.direita) << c.texto.toStdString();
    }

    EXPECT_EQ(AlinhaDireita(" ab ", 5), "   ab");
    EXPECT_EQ(AlinhaDireita("ab", 2), "ab");
    EXPECT_EQ(AlinhaDireita(" abcdef ", 3), " abcdef ");  // too long: unchanged, not trimmed
    EXPECT_EQ(Apara(QStringLiteral("\x02 x y\x1f ")), "x y");
}

TEST(Texto, DigitsAndLetters)
{
    // Only the digits 0 to 9 count, so Arabic-Indic digits are refused, as are an empty text and a
    // leading blank.
    const std::pair<QString, bool> somenteNumeros[] = {
        {"", false}, {"12a3", false}, {"0123", true}, {" 12", false}, {"١٢", false},
    };
    for (const auto& [texto, esperado] : somenteNumeros)
        EXPECT_EQ(SomenteNumeros(texto), esperado) << texto.toStdString();

    // Digits are gathered from the whole text and read as one int. 1134567890 fits, 98765432100
    // does not and gives 0, so a caller cannot tell from 0 whether there were no digits or too
    // many.
    const std::pair<QString, int> numeros[] = {
        {"987.654.321", 987654321}, {"(11) 3456-7890", 1134567890}, {"987.654.321-00", 0}, {"abc", 0}, {"", 0}, {"a1b2c3", 123},
        {"99999999999", 0},  // does not fit
        {"007", 7},
    };
    for (const auto& [texto, esperado] : numeros)
        EXPECT_EQ(ExtraiNumero(texto), esperado) << texto.toStdString();

    for (const char* letra : {"a", "Z", "ç", "Ã", "ü", "ñ"})
        EXPECT_TRUE(ContemLetras(letra)) << letra;
    for (const char* outro : {"1", " ", "-", "", "ß"})
        EXPECT_FALSE(ContemLetras(outro)) << outro;

    EXPECT_EQ(NumeroParaLetras(1907), "AIZG");
    EXPECT_EQ(NumeroParaLetras(0), "Z");
    EXPECT_EQ(NumeroParaLetras(999999999), "IIIIIIIII");
    EXPECT_EQ(NumeroParaLetras(1234567890), "ABCDEFGHIZ");
}

TEST(Texto, InitialsBlanksAndPunctuation)
{
    // Connecting words such as DAS, da, e and DOS give no initial, in either case. The result is
    // in capitals, and a double blank adds nothing.
    const std::pair<QString, QString> iniciais[] = {
        {"MARIA DAS DORES SILVA", "MDS"},
        {"joão da silva e souza", "JSS"},
        {"ANA DOS SANTOS DE OLIVEIRA", "ASO"},
        {"PEDRO", "P"},
        {"ANA  MARIA", "AM"},
        {"", ""},
    };
    for (const auto& [nome, esperado] : iniciais)
        EXPECT_EQ(IniciaisNome(nome), esperado) << nome.toStdString();

    EXPECT_EQ(RemoveEspacosDuplos("a     b  c d"), "a b c d");
    EXPECT_EQ(RemoveCaractere("1.234.567", '.'), "1234567");
    EXPECT_EQ(RemovePontuacao("12.345.678/0001-90 10:30,5"), "12345678000190 10305");
}

TEST(Texto, SplitsListsOfItemsEachFollowedBySeparator)
{
    // An item counts once its separator follows, so A|B loses its B. Whoever writes such a list
    // must end it with a separator.
    const std::pair<QString, QStringList> casos[] = {
        {"A|B|C|", {"A", "B", "C"}},
        {"A|B", {"A"}},
        {"sem separador", {}},
        {"||", {"", ""}},
        {"|X|", {"", "X"}},
        {"", {}},
    };
    for (const auto& [texto, itens] : casos)
        EXPECT_EQ(SeparaTextoEmLista(texto, '|'), itens) << texto.toStdString();
}

TEST(Texto, FindsRunsOfCharacters)
{
    struct Caso {
        QString texto;
        int n;
        bool esperado;
    };
    // A run is n equal characters or n that rise one by one. Rising letters ignore case, so aBc
    // counts, but equal ones do not, so aAa fails. Runs do not wrap from z to a or from 9 to 0,
    // falling ones do not count, and neither do signs with adjacent codes such as 9:;.
    const Caso casos[] = {
        {"AAAB", 3, true},   {"abc", 3, true},    {"XYZ", 3, true},   {"123", 3, true},
        {"135", 3, false},   {"aab", 3, false},   {"aAa", 3, false},  {"aBc", 3, true},
        {"yza", 3, false},   {"890", 3, false},   {"xab", 3, false},  {"senha789", 3, true},
        {"zz9ab", 3, false}, {"abcd", 5, false},  {"cba", 3, false},  {"ab", 3, false},
        {"s3nh4XYZ", 3, true}, {"9:;", 3, false}, {"1111", 4, true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PossuiSequenciaCaracteres(c.texto, c.n), c.esperado) << c.texto.toStdString() << " " << c.n;
}

TEST(Texto, DescribesAccessLetters)
{
    // The descriptions follow a fixed order, not that of the letters: C comes last in @$LC, yet
    // Registro Civil is second. Text without a known letter, lower case included, is described as
    // Supervisor.
    const std::pair<QString, QString> casos[] = {
        {"", "Supervisor"},
        {"XYZ", "Supervisor"},
        {"C", "Registro Civil"},
        {"@$LC", "Usuário Logado/Registro Civil/Financeiro/Tabelião"},
        {"EJDFT", "Tabelionato/Firmas/Títulos e Documentos/Pessoa Jurídica/Escrevente"},
        {"c", "Supervisor"},
    };
    for (const auto& [letras, esperado] : casos)
        EXPECT_EQ(DescricaoAcessoUsuario(letras), esperado) << letras.toStdString();
}

TEST(Texto, QuotesSqlText)
{
    // Each quote inside the value is doubled and one is added at either end, so a value that
    // starts with a quote begins with three.
    EXPECT_EQ(QuotedStr("D'ÁVILA"), "'D''ÁVILA'");
    EXPECT_EQ(QuotedStr(""), "''");
    EXPECT_EQ(QuotedStr("'; DROP TABLE X; --"), "'''; DROP TABLE X; --'");
    // A value holding the script separator cannot split its statement.
    const QString valor = "A" + SeparadorScript() + "B";
    // The literal is broken in the middle of the separator and joined again with the SQL operator
    // ||. The database sees the same value, while the script text no longer contains the
    // separator.
    EXPECT_EQ(QuotedStr(valor), "'A |#|' || '@|*|B'");
    EXPECT_EQ(SeparaScript("SELECT " + QuotedStr(valor) + " FROM X" + SeparadorScript()).size(), 1);
}

// The cuts of the files sent to outside bodies count characters: an accented
// capital or a character beyond the plane is one, whatever its bytes.
TEST(Texto, CutsCountCharactersAndTrimBeforeOrAfter)
{
    // QString::size() counts this character as 2, so a cut by plain length could split it.
    const QString gClave = QString::fromUcs4(U"\U0001D11E", 1);  // two UTF-16 units
    struct Caso {
        QString texto;
        int n;
        // The three results are a plain cut, a cut followed by a trim, and a trim followed by a
        // cut. For a blank and twelve digits at 9, cutting first spends one place on the blank and
        // leaves 8 digits; trimming first leaves 9.
        QString primeiros, cortaApara, aparaCorta;
    };
    const Caso casos[] = {
        {"ÁÉÍÓÚ", 3, "ÁÉÍ", "ÁÉÍ", "ÁÉÍ"},
        {"AB CD", 3, "AB ", "AB", "AB "},          // a blank at the cut goes with the trim
        {" 123456789012", 9, " 12345678", "12345678", "123456789"},
        {"  ", 1, " ", "", ""},
        {"X" + gClave + "Y", 2, "X" + gClave, "X" + gClave, "X" + gClave},  // never half a character
        {"abc", 10, "abc", "abc", "abc"},
        {"abc", 0, "", "", ""},
        {"abc", -2, "", "", ""},
        {"", 4, "", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString() + " / " + std::to_string(c.n));
        EXPECT_EQ(PrimeirosCaracteres(c.texto, c.n), c.primeiros);
        EXPECT_EQ(CortaEApara(c.texto, c.n), c.cortaApara);
        EXPECT_EQ(AparaECorta(c.texto, c.n), c.aparaCorta);
    }
}

TEST(Texto, RemovesDotsAndDashesThenTrims)
{
    EXPECT_EQ(RetiraPontoTraco(" 123.456.789-09 "), "12345678909");
    // Removing the dashes leaves blanks around 12, which a trim done beforehand would have missed.
    EXPECT_EQ(RetiraPontoTraco("- 12 -"), "12");  // trimmed after the removal
    EXPECT_EQ(RetiraPontoTraco("A/B C"), "A/B C");
    EXPECT_EQ(RetiraPontoTraco(".-.-"), "");
}

}  // namespace
