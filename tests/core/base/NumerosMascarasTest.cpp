/*
 * Covers numbers written with leading zeros and a decimal comma, the rounding of amounts, and the
 * masks for documents, postal codes and telephones. The tables concentrate on the edges: values
 * wider than the field, ties, negative amounts, and texts that are blank, short or too long for
 * their mask.
 */
#include "core/base/Mascaras.h"
#include "core/base/Numeros.h"

#include <gtest/gtest.h>

namespace {

// Reports a text that does not parse as a failure of its own, so a bad table entry is not mistaken
// for a rounding error.
Currency Valor(const char* p_Texto)
{
    Currency c;
    EXPECT_TRUE(Currency::DeTexto(QString::fromUtf8(p_Texto), c)) << p_Texto;
    return c;
}

TEST(Numeros, WritesNumbersWithZeros)
{
    // The width is a minimum that includes the comma and the sign: 12.5 at width 8 gives 00012,50,
    // and -7 at width 4 gives -007. A longer number is not cut.
    struct Caso {
        int largura, casas;
        double numero;
        const char* esperado;
    };
    const Caso casos[] = {
        {2, 0, 7, "07"},        {2, 0, 123, "123"},        {8, 2, 12.5, "00012,50"},
        {6, 2, 2.675, "002,68"},  // half-up on the decimal digits, not the binary value
        {4, 0, 0.5, "0001"},    {5, 1, 9.96, "010,0"},     {1, 3, 0, "0,000"},
        {4, 0, -7, "-007"},     {0, 0, 1e15, "1000000000000000"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FormataNumeroComZeros(c.largura, c.casas, c.numero), c.esperado) << c.numero;
}

TEST(Numeros, RoundsAmountsHalfUpWithoutSign)
{
    struct Caso {
        int casas;
        const char* valor;
        const char* esperado;
    };
    const Caso casos[] = {
        {2, "12.345", "12.3500"}, {2, "12.344", "12.3400"}, {2, "-3.005", "3.0100"}, {2, "7", "7.0000"},
        {0, "2.5", "3.0000"},     {1, "0.05", "0.1000"},    {3, "9.9995", "10.0000"}, {4, "1.2345", "1.2345"},
        {6, "-1.5", "1.5000"},    {2, "21474836.4749", "21474836.4700"},
        {2, "99999999999.5", "99999999999.5000"},  // nothing to round: no limit
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ArredondaValor(c.casas, Valor(c.valor)).TextoSql(4), c.esperado) << c.valor;

    // The kept digits must fit a 32-bit integer when rounding is needed.
    EXPECT_THROW(ArredondaValor(2, Valor("21474836.481")), EConversao);
    // The limit applies to the amount scaled by its kept places: 21474836.481 at two places needs
    // 2147483648, one above the largest 32-bit integer, while 21474836.4749 still fits.
    EXPECT_THROW(ArredondaValor(0, Valor("3000000000.5")), EConversao);
}

TEST(Mascaras, FormatsDocumentsPostalCodesAndTelephones)
{
    // Blank input gives an empty text, not an empty mask. Short input fills the mask from the left
    // and leaves blanks in the open places, and surplus digits are dropped.
    const std::tuple<QString (*)(const QString&), QString, QString> documentos[] = {
        {FormataCPF, "98765432100", "987.654.321-00"},
        {FormataCPF, " 98765432100 ", "987.654.321-00"},
        {FormataCPF, "987654", "987.654.   -  "},
        {FormataCPF, "", ""},
        {FormataCPF, "   ", ""},
        {FormataCNPJ, "12345678000190", "12.345.678/0001-90"},
        {FormataCNPJ, "123", "12.3  .   /    -  "},
        {FormataCEP, "01310100", "01310-100"},
        {FormataCEP, "013101009", "01310-100"},
    };
    for (const auto& [formata, digitos, esperado] : documentos)
        EXPECT_EQ(formata(digitos), esperado) << digitos.toStdString();

    // The length chooses the layout: 8 or 9 digits have no area code, 10 or 11 do. Any other
    // length comes back trimmed but without a mask.
    const std::pair<QString, QString> telefones[] = {
        {"12345678", "1234-5678"},          {"912345678", "91234-5678"},
        {"1134567890", "(11) 3456-7890"},   {"11987654321", "(11) 98765-4321"},
        {" 1234567 ", "1234567"},           {"123456789012", "123456789012"},
        {"", ""},
    };
    for (const auto& [digitos, esperado] : telefones)
        EXPECT_EQ(FormataTelefone(digitos), esperado) << digitos.toStdString();

    // The > raises letters to capitals, the dash comes from the mask, and the unfilled last place
    // shows the underscore.
    EXPECT_EQ(AplicaMascaraEdicao(">LL-9999;0;_", "abc12"), "AB-C12_");
    EXPECT_EQ(AplicaMascaraEdicao("99/99/9999;1;_", "14/12/2026"), "14/12/2026");
    // Here the text brings its own slashes, and each lines up with one in the mask instead of
    // taking a digit's place.
    EXPECT_EQ(AplicaMascaraEdicao("99/99/9999;1;_", "14/1"), "14/1_/____");
}

}  // namespace
