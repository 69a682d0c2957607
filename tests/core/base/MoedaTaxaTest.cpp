/*
 * Verifies that an amount multiplied by a rate is rounded to cents once, half-up. One test uses
 * chosen pairs with known answers; the other sweeps every cent up to 2000.00 over fourteen rates
 * and compares the result with a separate calculation on plain integers. That calculation never
 * touches Currency, so an error there cannot hide itself.
 */
#include "core/base/Moeda.h"
#include "core/base/Numeros.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// A rate written as digits: "0.015" is 15 with 3 decimals.
struct TTaxaDecimal {
    int64_t digitos;
    int casas;
};

// Joins the digits on both sides of the point and counts those after it: 0.0125 becomes 125 with 4
// places. Without a point the whole text is the integer part and there are no places.
TTaxaDecimal Decompoe(const std::string& p_Taxa)
{
    const size_t ponto = p_Taxa.find('.');
    const std::string inteira = p_Taxa.substr(0, ponto);
    const std::string fracao = ponto == std::string::npos ? "" : p_Taxa.substr(ponto + 1);
    return {std::stoll(inteira + fracao), int(fracao.size())};
}

// Cents times the rate on plain integers, rounded half-up once to cents.
int64_t CentavosEsperados(int64_t p_Centavos, const TTaxaDecimal& p_Taxa)
{
    int64_t escala = 1;
    for (int i = 0; i < p_Taxa.casas; ++i)
        escala *= 10;
    // For 8.33 at 0.015 this is 833 * 15 = 12495 on a scale of 1000: 12 cents and a rest of 495.
    // Twice the rest is 990, below 1000, so it stays 12. The rounding holds for amounts that are
    // not negative.
    const int64_t produto = p_Centavos * p_Taxa.digitos;  // 2 + casas decimals
    return produto / escala + ((produto % escala) * 2 >= escala ? 1 : 0);
}

// Uses EXPECT because the ASSERT macros can only be used in functions returning void.
Currency ValorMoeda(const char* p_Texto)
{
    Currency c;
    EXPECT_TRUE(Currency::DeTexto(QString::fromLatin1(p_Texto), c)) << p_Texto;
    return c;
}

TEST(MoedaTaxa, AnAmountTimesARateIsRoundedOnceHalfUp)
{
    struct Caso {
        const char* valor;
        const char* taxa;
        const char* centavos;
    };
    const Caso casos[] = {
        {"8.33", "0.015", "0.12"},     // 0.12495: twice rounded it became 0.13
        {"8.34", "0.015", "0.13"},     // 0.1251
        {"10.00", "0.1", "1.00"},      {"0.05", "0.1", "0.01"},       // 0.005 rounds up
        {"0.04", "0.1", "0.00"},       {"123.45", "0.025", "3.09"},   // 3.08625
        {"99.99", "0.0125", "1.25"},   // 1.249875
        {"1.00", "0.0001", "0.00"},    {"50.00", "0.0001", "0.01"},   // 0.005
        {"2000.00", "0.9999", "1999.80"}, {"7.77", "1.5", "11.66"},   // 11.655
        {"33.33", "0.06", "2.00"},     // 1.9998
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.valor) + " x " + c.taxa);
        EXPECT_EQ(ArredondaValor(2, ValorMoeda(c.valor) * ValorMoeda(c.taxa)).TextoSql(2), c.centavos);
        EXPECT_EQ((ValorMoeda(c.valor) * ValorMoeda(c.taxa)).Arredonda(2).TextoSql(2), c.centavos);
    }
    // Kept as an amount, the product has four places, rounded once.
    const Currency guardado = ValorMoeda("8.33") * ValorMoeda("0.015");
    // Storing the product has already rounded 0.12495 to 0.1250, and rounding that to cents would
    // give 0.13. Rounding to cents must therefore act on the product itself, as in the loop above.
    EXPECT_EQ(guardado.TextoSql(4), "0.1250");
    EXPECT_EQ(ArredondaValor(2, ValorMoeda("-8.33") * ValorMoeda("0.015")).TextoSql(2), "0.12");  // the sign is dropped
}

TEST(MoedaTaxa, EveryCentUpToTwoThousandAgreesWithPlainDecimalArithmetic)
{
    const char* const taxas[] = {"0.1",   "0.5",   "1.5",    "0.01",   "0.06", "0.25",  "0.015",
                                 "0.025", "0.125", "2.345",  "0.0001", "0.0125", "0.3333", "0.9999"};
    for (const char* texto : taxas) {
        SCOPED_TRACE(texto);
        const TTaxaDecimal decimal = Decompoe(texto);
        const Currency taxa = ValorMoeda(texto);
        int divergencias = 0;
        for (int64_t centavos = 1; centavos <= 200000; ++centavos) {
            // The raw value counts ten-thousandths, so one cent is 100 of them; the next line
            // divides by 100 to get back to cents.
            const Currency valor = Currency::DeBruto(centavos * 100);
            const int64_t obtido = ArredondaValor(2, valor * taxa).Bruto() / 100;
            // Every mismatch is counted but only the first three per rate are printed, which keeps
            // a broken rounding from flooding the log.
            if (obtido != CentavosEsperados(centavos, decimal) && ++divergencias <= 3)
                ADD_FAILURE() << centavos << " cents: " << obtido << " != " << CentavosEsperados(centavos, decimal);
        }
        EXPECT_EQ(divergencias, 0);
    }
}

}  // namespace
