/*
 * Checks the fee calculation: the fee itself, the funds and tax charged on it, the seal, the total
 * and the three texts that spell them out. CalculaTaxas takes the act, quantity and optional
 * values as arguments, but the tax rate and the seal switch come from static members of TCartorio,
 * which must be set before the call. Results() style access through Resultados() gives the latest
 * figures again. A table of cases covers the rules, a sweep over cents checks the rounding against
 * integer arithmetic, and the last test checks how numbers are written.
 */
#include "acts/taxas/Emolumentos_E_Taxas.h"
#include "tests/acts/ComBancoAtos.h"

#include <gtest/gtest.h>

namespace {

// Reads a decimal point, not a comma, and keeps up to four decimals, which the 4.005 case needs. A
// text that does not parse fails the test without stopping it.
Currency Reais(const char* p_Texto)
{
    Currency v;
    EXPECT_TRUE(Currency::DeTexto(QString::fromLatin1(p_Texto), v)) << p_Texto;
    return v;
}

// Act 101 costs 10,00 with a seal of 1,50; act 102 has no seal class.
class Emolumentos_E_TaxasTest : public TTesteAtosComBanco {
protected:
    // The base SetUp comes first, as the rows below go into the database it prepares. The last
    // argument of act 101 is seal class 1, inserted just above; act 102 leaves it out.
    void SetUp() override
    {
        TTesteAtosComBanco::SetUp();
        SeloClassificacao(1, "ABC", "1.5");
        Ato(1, 101, QStringLiteral("BUSCA"), "10", 1);
        Ato(2, 102, QStringLiteral("CERTIDAO"), "7.3");
    }
};

TEST_F(Emolumentos_E_TaxasTest, ValoresETextosDaTabelaDeCasos)
{
    // One call and all it must produce. In the first case 10 gives funds of 1, 0.6, 0.4 and 1, a
    // tax of 0.2 and a seal of 1.5: taxes 4.7, total 14.7. FUNJECC 5% is worked out as 0.5 but
    // enters neither sum.
    struct Caso {
        const char* nome;
        TTipoValorAto tipo;
        // With a code other than 0 the table's price wins over the fee passed in: act 101 costs 10
        // although 99 is given, and the unknown act 888 costs zero although 10 is given. Code 0
        // uses the fee passed in.
        int codigo;
        const char* emolumento;
        // A value other than 0 replaces the seal of the act's class, so 2 wins over 1.5. Zero
        // means the class decides. A fee of 0 brings the seal down to 0 as well, even when 1.5 is
        // passed.
        const char* selo;
        // Multiplies the fee and the seal before the percentages are taken: 3 x 10 gives 30, its
        // 10% is 3 and the seals are 4.5. The texts still show the unit fee, R$ 10,00, beside
        // funds and a total for all three.
        int quantidade;
        // An auxiliary act has no funds, tax or seal, and its fee is reported as 0. The total
        // alone carries the amount, 2 x 5 = 10, while the text shows the unit fee of 5,00.
        bool auxiliar;
        // A percentage. At 0 the ISSQN item disappears from the texts; at any other rate used here
        // it is written even when the amount is zero, as with 3.3% of 0.15, which is 0.00495 and
        // rounds to 0.
        double iss;
        // When off, the seal is zero and its item is left out. When on, a zero seal is still
        // written, except for free and exempt acts, which have no seal item.
        bool seloAtivo;
        // E, FUNJECC 5%, FUNJECC 10%, FUNADEP, FUNDE-PGE, FEADMP, ISSQN, seals, taxes, total
        QStringList valores;
        // Items joined by plus signs and closed by the total. Amounts are rounded to cents for the
        // text alone: a fee of 4.005 stays 4.005 and its total 5.285, but they read 4,01 and 5,29.
        const char* texto;
        // The same items without the total, each closed by a full stop.
        const char* semTotal;
        // As above, with FUNJECC 5% added after the fee; the other two texts leave it out.
        const char* com5F;
    } casos[] = {
        {"exemplo: 10,00 com selo 1,50 e ISS 2", tvaNormal, 101, "99", "0", 1, false, 2, true,
         {"10", "0.5", "1", "0.6", "0.4", "1", "0.2", "1.5", "4.7", "14.7"},
         "Emolumentos: R$ 10,00 + FUNJECC 10%: R$ 1,00 + FUNADEP 6%: R$ 0,60 + FUNDE-PGE 4%: R$ 0,40 + FEADMP-MS 10%: "
         "R$ 1,00 + ISSQN 2%: R$ 0,20 + SELO: R$ 1,50 = R$ 14,70",
         "Emolumentos: R$ 10,00. FUNJECC 10%: R$ 1,00. FUNADEP 6%: R$ 0,60. FUNDE-PGE 4%: R$ 0,40. FEADMP-MS 10%: "
         "R$ 1,00. ISSQN 2%: R$ 0,20. SELO: R$ 1,50.",
         "Emolumentos: R$ 10,00. FUNJECC 5%: R$ 0,50. FUNJECC 10%: R$ 1,00. FUNADEP 6%: R$ 0,60. FUNDE-PGE 4%: "
         "R$ 0,40. FEADMP-MS 10%: R$ 1,00. ISSQN 2%: R$ 0,20. SELO: R$ 1,50."},
        {"quantidade 3: o texto mostra o valor unitário", tvaNormal, 101, "0", "0", 3, false, 2, true,
         {"30", "1.5", "3", "1.8", "1.2", "3", "0.6", "4.5", "14.1", "44.1"},
         "Emolumentos: R$ 10,00 + FUNJECC 10%: R$ 3,00 + FUNADEP 6%: R$ 1,80 + FUNDE-PGE 4%: R$ 1,20 + FEADMP-MS 10%: "
         "R$ 3,00 + ISSQN 2%: R$ 0,60 + SELO: R$ 4,50 = R$ 44,10",
         "Emolumentos: R$ 10,00. FUNJECC 10%: R$ 3,00. FUNADEP 6%: R$ 1,80. FUNDE-PGE 4%: R$ 1,20. FEADMP-MS 10%: "
         "R$ 3,00. ISSQN 2%: R$ 0,60. SELO: R$ 4,50.",
         "Emolumentos: R$ 10,00. FUNJECC 5%: R$ 1,50. FUNJECC 10%: R$ 3,00. FUNADEP 6%: R$ 1,80. FUNDE-PGE 4%: "
         "R$ 1,20. FEADMP-MS 10%: R$ 3,00. ISSQN 2%: R$ 0,60. SELO: R$ 4,50."},
        {"selo 2,00 informado vence o da tabela", tvaNormal, 101, "0", "2", 1, false, 2, true,
         {"10", "0.5", "1", "0.6", "0.4", "1", "0.2", "2", "5.2", "15.2"},
         "Emolumentos: R$ 10,00 + FUNJECC 10%: R$ 1,00 + FUNADEP 6%: R$ 0,60 + FUNDE-PGE 4%: R$ 0,40 + FEADMP-MS 10%: "
         "R$ 1,00 + ISSQN 2%: R$ 0,20 + SELO: R$ 2,00 = R$ 15,20",
         "Emolumentos: R$ 10,00. FUNJECC 10%: R$ 1,00. FUNADEP 6%: R$ 0,60. FUNDE-PGE 4%: R$ 0,40. FEADMP-MS 10%: "
         "R$ 1,00. ISSQN 2%: R$ 0,20. SELO: R$ 2,00.",
         "Emolumentos: R$ 10,00. FUNJECC 5%: R$ 0,50. FUNJECC 10%: R$ 1,00. FUNADEP 6%: R$ 0,60. FUNDE-PGE 4%: "
         "R$ 0,40. FEADMP-MS 10%: R$ 1,00. ISSQN 2%: R$ 0,20. SELO: R$ 2,00."},
        {"ato auxiliar 2 x 5,00", tvaNormal, 0, "5", "1", 2, true, 2, true,
         {"0", "0", "0", "0", "0", "0", "0", "0", "0", "10"},
         "Emolumentos: R$ 5,00 + FUNJECC 10%: R$ 0,00 + FUNADEP 6%: R$ 0,00 + FUNDE-PGE 4%: R$ 0,00 + FEADMP-MS 10%: "
         "R$ 0,00 + ISSQN 2%: R$ 0,00 + SELO: R$ 0,00 = R$ 10,00",
         "Emolumentos: R$ 5,00. FUNJECC 10%: R$ 0,00. FUNADEP 6%: R$ 0,00. FUNDE-PGE 4%: R$ 0,00. FEADMP-MS 10%: "
         "R$ 0,00. ISSQN 2%: R$ 0,00. SELO: R$ 0,00.",
         "Emolumentos: R$ 5,00. FUNJECC 5%: R$ 0,00. FUNJECC 10%: R$ 0,00. FUNADEP 6%: R$ 0,00. FUNDE-PGE 4%: "
         "R$ 0,00. FEADMP-MS 10%: R$ 0,00. ISSQN 2%: R$ 0,00. SELO: R$ 0,00."},
        {"gratuito", tvaGratuito, 101, "10", "1.5", 1, false, 2, true,
         {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
         "Emolumentos: R$ 0,00 + FUNJECC 10%: R$ 0,00 + FUNADEP 6%: R$ 0,00 + FUNDE-PGE 4%: R$ 0,00 + FEADMP-MS 10%: "
         "R$ 0,00 + ISSQN 2%: R$ 0,00 = R$ 0,00",
         "Emolumentos: R$ 0,00. FUNJECC 10%: R$ 0,00. FUNADEP 6%: R$ 0,00. FUNDE-PGE 4%: R$ 0,00. FEADMP-MS 10%: "
         "R$ 0,00. ISSQN 2%: R$ 0,00.",
         "Emolumentos: R$ 0,00. FUNJECC 5%: R$ 0,00. FUNJECC 10%: R$ 0,00. FUNADEP 6%: R$ 0,00. FUNDE-PGE 4%: "
         "R$ 0,00. FEADMP-MS 10%: R$ 0,00. ISSQN 2%: R$ 0,00."},
        {"isento", tvaIsento, 101, "10", "1.5", 1, false, 0, true,
         {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
         "Emolumentos: R$ 0,00 + FUNJECC 10%: R$ 0,00 + FUNADEP 6%: R$ 0,00 + FUNDE-PGE 4%: R$ 0,00 + FEADMP-MS 10%: "
         "R$ 0,00 = R$ 0,00",
         "Emolumentos: R$ 0,00. FUNJECC 10%: R$ 0,00. FUNADEP 6%: R$ 0,00. FUNDE-PGE 4%: R$ 0,00. FEADMP-MS 10%: "
         "R$ 0,00.",
         "Emolumentos: R$ 0,00. FUNJECC 5%: R$ 0,00. FUNJECC 10%: R$ 0,00. FUNADEP 6%: R$ 0,00. FUNDE-PGE 4%: "
         "R$ 0,00. FEADMP-MS 10%: R$ 0,00."},
        {"4,05: 0,405 sobe para 0,41", tvaNormal, 0, "4.05", "0", 1, false, 2, true,
         {"4.05", "0.2", "0.41", "0.24", "0.16", "0.41", "0.08", "0", "1.3", "5.35"},
         "Emolumentos: R$ 4,05 + FUNJECC 10%: R$ 0,41 + FUNADEP 6%: R$ 0,24 + FUNDE-PGE 4%: R$ 0,16 + FEADMP-MS 10%: "
         "R$ 0,41 + ISSQN 2%: R$ 0,08 + SELO: R$ 0,00 = R$ 5,35",
         "Emolumentos: R$ 4,05. FUNJECC 10%: R$ 0,41. FUNADEP 6%: R$ 0,24. FUNDE-PGE 4%: R$ 0,16. FEADMP-MS 10%: "
         "R$ 0,41. ISSQN 2%: R$ 0,08. SELO: R$ 0,00.",
         "Emolumentos: R$ 4,05. FUNJECC 5%: R$ 0,20. FUNJECC 10%: R$ 0,41. FUNADEP 6%: R$ 0,24. FUNDE-PGE 4%: "
         "R$ 0,16. FEADMP-MS 10%: R$ 0,41. ISSQN 2%: R$ 0,08. SELO: R$ 0,00."},
        {"4,005: 0,4005 fica em 0,40", tvaNormal, 0, "4.005", "0", 1, false, 2, true,
         {"4.005", "0.2", "0.4", "0.24", "0.16", "0.4", "0.08", "0", "1.28", "5.285"},
         "Emolumentos: R$ 4,01 + FUNJECC 10%: R$ 0,40 + FUNADEP 6%: R$ 0,24 + FUNDE-PGE 4%: R$ 0,16 + FEADMP-MS 10%: "
         "R$ 0,40 + ISSQN 2%: R$ 0,08 + SELO: R$ 0,00 = R$ 5,29",
         "Emolumentos: R$ 4,01. FUNJECC 10%: R$ 0,40. FUNADEP 6%: R$ 0,24. FUNDE-PGE 4%: R$ 0,16. FEADMP-MS 10%: "
         "R$ 0,40. ISSQN 2%: R$ 0,08. SELO: R$ 0,00.",
         "Emolumentos: R$ 4,01. FUNJECC 5%: R$ 0,20. FUNJECC 10%: R$ 0,40. FUNADEP 6%: R$ 0,24. FUNDE-PGE 4%: "
         "R$ 0,16. FEADMP-MS 10%: R$ 0,40. ISSQN 2%: R$ 0,08. SELO: R$ 0,00."},
        {"ISS 0: sem ISSQN", tvaNormal, 101, "0", "0", 1, false, 0, true,
         {"10", "0.5", "1", "0.6", "0.4", "1", "0", "1.5", "4.5", "14.5"},
         "Emolumentos: R$ 10,00 + FUNJECC 10%: R$ 1,00 + FUNADEP 6%: R$ 0,60 + FUNDE-PGE 4%: R$ 0,40 + FEADMP-MS 10%: "
         "R$ 1,00 + SELO: R$ 1,50 = R$ 14,50",
         "Emolumentos: R$ 10,00. FUNJECC 10%: R$ 1,00. FUNADEP 6%: R$ 0,60. FUNDE-PGE 4%: R$ 0,40. FEADMP-MS 10%: "
         "R$ 1,00. SELO: R$ 1,50.",
         "Emolumentos: R$ 10,00. FUNJECC 5%: R$ 0,50. FUNJECC 10%: R$ 1,00. FUNADEP 6%: R$ 0,60. FUNDE-PGE 4%: "
         "R$ 0,40. FEADMP-MS 10%: R$ 1,00. SELO: R$ 1,50."},
        {"ISS 2,5", tvaNormal, 101, "0", "0", 1, false, 2.5, true,
         {"10", "0.5", "1", "0.6", "0.4", "1", "0.25", "1.5", "4.75", "14.75"},
         "Emolumentos: R$ 10,00 + FUNJECC 10%: R$ 1,00 + FUNADEP 6%: R$ 0,60 + FUNDE-PGE 4%: R$ 0,40 + FEADMP-MS 10%: "
         "R$ 1,00 + ISSQN 2,5%: R$ 0,25 + SELO: R$ 1,50 = R$ 14,75",
         "Emolumentos: R$ 10,00. FUNJECC 10%: R$ 1,00. FUNADEP 6%: R$ 0,60. FUNDE-PGE 4%: R$ 0,40. FEADMP-MS 10%: "
         "R$ 1,00. ISSQN 2,5%: R$ 0,25. SELO: R$ 1,50.",
         "Emolumentos: R$ 10,00. FUNJECC 5%: R$ 0,50. FUNJECC 10%: R$ 1,00. FUNADEP 6%: R$ 0,60. FUNDE-PGE 4%: "
         "R$ 0,40. FEADMP-MS 10%: R$ 1,00. ISSQN 2,5%: R$ 0,25. SELO: R$ 1,50."},
        {"1.234,50: milhar só no emolumento e no total", tvaNormal, 0, "1234.5", "0", 1, false, 2, true,
         {"1234.5", "61.73", "123.45", "74.07", "49.38", "123.45", "24.69", "0", "395.04", "1629.54"},
         "Emolumentos: R$ 1.234,50 + FUNJECC 10%: R$ 123,45 + FUNADEP 6%: R$ 74,07 + FUNDE-PGE 4%: R$ 49,38 + "
         "FEADMP-MS 10%: R$ 123,45 + ISSQN 2%: R$ 24,69 + SELO: R$ 0,00 = R$ 1.629,54",
         "Emolumentos: R$ 1.234,50. FUNJECC 10%: R$ 123,45. FUNADEP 6%: R$ 74,07. FUNDE-PGE 4%: R$ 49,38. "
         "FEADMP-MS 10%: R$ 123,45. ISSQN 2%: R$ 24,69. SELO: R$ 0,00.",
         "Emolumentos: R$ 1.234,50. FUNJECC 5%: R$ 61,73. FUNJECC 10%: R$ 123,45. FUNADEP 6%: R$ 74,07. "
         "FUNDE-PGE 4%: R$ 49,38. FEADMP-MS 10%: R$ 123,45. ISSQN 2%: R$ 24,69. SELO: R$ 0,00."},
        {"0,15 com ISS 3,3: 0,00495 é zero", tvaNormal, 0, "0.15", "0", 1, false, 3.3, true,
         {"0.15", "0.01", "0.02", "0.01", "0.01", "0.02", "0", "0", "0.06", "0.21"},
         "Emolumentos: R$ 0,15 + FUNJECC 10%: R$ 0,02 + FUNADEP 6%: R$ 0,01 + FUNDE-PGE 4%: R$ 0,01 + FEADMP-MS 10%: "
         "R$ 0,02 + ISSQN 3,3%: R$ 0,00 + SELO: R$ 0,00 = R$ 0,21",
         "Emolumentos: R$ 0,15. FUNJECC 10%: R$ 0,02. FUNADEP 6%: R$ 0,01. FUNDE-PGE 4%: R$ 0,01. FEADMP-MS 10%: "
         "R$ 0,02. ISSQN 3,3%: R$ 0,00. SELO: R$ 0,00.",
         "Emolumentos: R$ 0,15. FUNJECC 5%: R$ 0,01. FUNJECC 10%: R$ 0,02. FUNADEP 6%: R$ 0,01. FUNDE-PGE 4%: "
         "R$ 0,01. FEADMP-MS 10%: R$ 0,02. ISSQN 3,3%: R$ 0,00. SELO: R$ 0,00."},
        {"emolumento 0: selo escrito com zero", tvaNormal, 0, "0", "1.5", 1, false, 2, true,
         {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
         "Emolumentos: R$ 0,00 + FUNJECC 10%: R$ 0,00 + FUNADEP 6%: R$ 0,00 + FUNDE-PGE 4%: R$ 0,00 + FEADMP-MS 10%: "
         "R$ 0,00 + ISSQN 2%: R$ 0,00 + SELO: R$ 0,00 = R$ 0,00",
         "Emolumentos: R$ 0,00. FUNJECC 10%: R$ 0,00. FUNADEP 6%: R$ 0,00. FUNDE-PGE 4%: R$ 0,00. FEADMP-MS 10%: "
         "R$ 0,00. ISSQN 2%: R$ 0,00. SELO: R$ 0,00.",
         "Emolumentos: R$ 0,00. FUNJECC 5%: R$ 0,00. FUNJECC 10%: R$ 0,00. FUNADEP 6%: R$ 0,00. FUNDE-PGE 4%: "
         "R$ 0,00. FEADMP-MS 10%: R$ 0,00. ISSQN 2%: R$ 0,00. SELO: R$ 0,00."},
        {"selo desligado: sem item de selo", tvaNormal, 101, "0", "0", 1, false, 2, false,
         {"10", "0.5", "1", "0.6", "0.4", "1", "0.2", "0", "3.2", "13.2"},
         "Emolumentos: R$ 10,00 + FUNJECC 10%: R$ 1,00 + FUNADEP 6%: R$ 0,60 + FUNDE-PGE 4%: R$ 0,40 + FEADMP-MS 10%: "
         "R$ 1,00 + ISSQN 2%: R$ 0,20 = R$ 13,20",
         "Emolumentos: R$ 10,00. FUNJECC 10%: R$ 1,00. FUNADEP 6%: R$ 0,60. FUNDE-PGE 4%: R$ 0,40. FEADMP-MS 10%: "
         "R$ 1,00. ISSQN 2%: R$ 0,20.",
         "Emolumentos: R$ 10,00. FUNJECC 5%: R$ 0,50. FUNJECC 10%: R$ 1,00. FUNADEP 6%: R$ 0,60. FUNDE-PGE 4%: "
         "R$ 0,40. FEADMP-MS 10%: R$ 1,00. ISSQN 2%: R$ 0,20."},
        {"ato que não existe custa zero", tvaNormal, 888, "10", "0", 1, false, 2, true,
         {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
         "Emolumentos: R$ 0,00 + FUNJECC 10%: R$ 0,00 + FUNADEP 6%: R$ 0,00 + FUNDE-PGE 4%: R$ 0,00 + FEADMP-MS 10%: "
         "R$ 0,00 + ISSQN 2%: R$ 0,00 + SELO: R$ 0,00 = R$ 0,00",
         "Emolumentos: R$ 0,00. FUNJECC 10%: R$ 0,00. FUNADEP 6%: R$ 0,00. FUNDE-PGE 4%: R$ 0,00. FEADMP-MS 10%: "
         "R$ 0,00. ISSQN 2%: R$ 0,00. SELO: R$ 0,00.",
         "Emolumentos: R$ 0,00. FUNJECC 5%: R$ 0,00. FUNJECC 10%: R$ 0,00. FUNADEP 6%: R$ 0,00. FUNDE-PGE 4%: "
         "R$ 0,00. FEADMP-MS 10%: R$ 0,00. ISSQN 2%: R$ 0,00. SELO: R$ 0,00."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both statics are read during the calculation, so they are set for every case before the
        // call.
        TCartorio::AliquotaISS = c.iss;
        TCartorio::SeloDigitalAtivo = c.seloAtivo;
        const TResultadoTaxas& r = TEmolumentos_E_Taxas::CalculaTaxas(c.tipo, c.codigo, Reais(c.emolumento),
                                                                      Reais(c.selo), c.quantidade, c.auxiliar);
        // The order must follow that of the valores list, since the two are compared by position.
        const Currency obtidos[] = {r.ValorEmolumentos, r.ValorFUNJECC5, r.ValorFUNJECC10, r.ValorFUNADEP6,
                                    r.ValorFUNDEPGE4,   r.ValorFEADMP10, r.ValorISSQN,     r.ValorSelos,
                                    r.ValorTaxas,       r.ValorTotal};
        // Stops the test before the loop could index past the end of a list that is too short.
        ASSERT_EQ(c.valores.size(), 10);
        // Each fund is rounded to cents on its own before being added: for 4.05 the rounded parts
        // 0.41, 0.24, 0.16, 0.41 and 0.08 give taxes of 1.30.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(obtidos[i], Reais(c.valores[i].toLatin1().constData())) << "valor " << i;
        // Both flags follow the type asked for, so a normal act that costs zero is marked neither
        // free nor exempt.
        EXPECT_EQ(r.AtoGratuito, c.tipo == tvaGratuito);
        EXPECT_EQ(r.AtoIsento, c.tipo == tvaIsento);
        EXPECT_EQ(r.TextoEmolumentos, QString::fromLatin1(c.texto));
        EXPECT_EQ(r.TextoEmolumentosSemTotal, QString::fromLatin1(c.semTotal));
        EXPECT_EQ(r.TextoEmolumentosSemTotalCom5F, QString::fromLatin1(c.com5F));
        // The fee markers read the same results afterwards.
        EXPECT_EQ(TEmolumentos_E_Taxas::Resultados().TextoEmolumentos, r.TextoEmolumentos);
    }
}

TEST_F(Emolumentos_E_TaxasTest, AtoForaDaMemoriaELidoDaTabelaComSuaClasseDeSelo)
{
    // Asked for before act 103 is inserted, so that the act is not among the data already in
    // memory and has to be found in the table.
    TDadosCartorioMemoria::GetInstance();
    Ato(3, 103, QStringLiteral("INCLUÍDO DEPOIS"), "20", 1);
    // The empty values mean a fee and a seal of zero, which leaves both to the table.
    const TResultadoTaxas& r = TEmolumentos_E_Taxas::CalculaTaxas(tvaNormal, 103, {}, {}, 1, false);
    EXPECT_EQ(r.ValorEmolumentos, Currency::DeInteiro(20));
    EXPECT_EQ(r.ValorSelos, Currency::DeBruto(15000));
    // The 0.4 is ISSQN at 2%, so this total depends on a rate set outside this test body.
    EXPECT_EQ(r.ValorTotal, Reais("27.9"));  // 20 + 2 + 0.4 + 1.2 + 0.8 + 2 + 1.5
    // The checks on r are finished before this second call, so they hold even if both references
    // name the same stored results.
    const TResultadoTaxas& semSelo = TEmolumentos_E_Taxas::CalculaTaxas(tvaNormal, 102, {}, {}, 1, false);
    // Act 102 has no seal class, so its seal is zero although act 103 was charged one just before.
    EXPECT_EQ(semSelo.ValorEmolumentos, Reais("7.3"));
    EXPECT_EQ(semSelo.ValorSelos, Currency());
}

// Every cent from 0,01 to 2.000,00: each fund and the tax against integer
// arithmetic in cents (round half-up of cents x rate in thousandths).
TEST(Emolumentos_E_TaxasCentavos, CadaCentavoContraAritmeticaInteira)
{
    // This test has no fixture, so it sets the statics itself. With act code 0 the fee is the
    // amount passed in.
    TCartorio::SeloDigitalAtivo = true;
    // Each rate comes twice: as the percentage the code uses and as whole thousandths for the
    // integer check, so 2.5 goes with 25.
    for (const auto& [iss, milesimosISS] : {std::pair{2.0, 20}, std::pair{2.5, 25}}) {
        SCOPED_TRACE(iss);
        TCartorio::AliquotaISS = iss;
        int falhas = 0;
        // One cent is 100 raw units, since a Currency counts ten-thousandths.
        for (int64_t centavos = 1; centavos <= 200000; ++centavos) {
            const TResultadoTaxas& r =
                TEmolumentos_E_Taxas::CalculaTaxas(tvaNormal, 0, Currency::DeBruto(centavos * 100), {}, 1, false);
            // Adding 500 before the division rounds half up, and dividing before multiplying by
            // 100 drops the rest of a cent. For 405 cents at 100 thousandths: 40500 + 500 is
            // 41000, divided by 1000 is 41 cents, or 4100 raw.
            auto esperado = [centavos](int64_t p_Milesimos) {
                return Currency::DeBruto((centavos * p_Milesimos + 500) / 1000 * 100);
            };
            const std::pair<Currency, Currency> pares[] = {
                {r.ValorFUNJECC5, esperado(50)},  {r.ValorFUNJECC10, esperado(100)}, {r.ValorFUNADEP6, esperado(60)},
                {r.ValorFUNDEPGE4, esperado(40)}, {r.ValorFEADMP10, esperado(100)},  {r.ValorISSQN, esperado(milesimosISS)}};
            // Mismatches are all counted but just the first five at each rate are printed, so a
            // broken rounding rule does not flood the output.
            for (const auto& [obtido, certo] : pares)
                if (obtido != certo && ++falhas <= 5)
                    ADD_FAILURE() << "centavos " << centavos << ": " << obtido.TextoSql(4).toStdString()
                                  << " em vez de " << certo.TextoSql(4).toStdString();
        }
        // Judges the full count, including mismatches that were not printed.
        EXPECT_EQ(falhas, 0);
    }
    // The statics outlive the test, and without a fixture nothing in it would put them back for
    // tests that run later in the same process.
    TCartorio::SeloDigitalAtivo = false;
    TCartorio::AliquotaISS = 0.0;
}

TEST(Emolumentos_E_TaxasTexto, ValoresEscritosComVirgulaEPontoQualquerQueSejaOLocal)
{
    // This locale writes 1,234.50, so a result that followed the default locale would fail the
    // cases below.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Raw units are ten-thousandths, so 12345000 is 1234.50. Half a cent rounds up: 50 gives 0,01
    // and 49 gives 0,00. Rounding comes before grouping, since 9999999, or 999.9999, becomes
    // 1.000,00 with its separator.
    const struct {
        int64_t bruto;
        bool milhar;
        const char* texto;
    } casos[] = {{12345000, true, "1.234,50"},  {12345000, false, "1234,50"}, {0, true, "0,00"},
                 {50, true, "0,01"},            {49, true, "0,00"},          {123456789000, true, "12.345.678,90"},
                 {9999999, true, "1.000,00"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(TEmolumentos_E_Taxas::TextoValor(Currency::DeBruto(c.bruto), c.milhar), QString::fromLatin1(c.texto));
    }
    // The default locale belongs to the whole process, so it is set back to C; the percentage
    // checks below therefore run under C.
    QLocale::setDefault(QLocale::c());
    // Percentages drop needless decimals: 2.0 is written 2, while 2.5 keeps its one decimal after
    // a comma.
    EXPECT_EQ(TEmolumentos_E_Taxas::TextoPercentual(Currency::DeDouble(2.0)), QStringLiteral("2"));
    EXPECT_EQ(TEmolumentos_E_Taxas::TextoPercentual(Currency::DeDouble(2.5)), QStringLiteral("2,5"));
    EXPECT_EQ(TEmolumentos_E_Taxas::TextoPercentual(Currency::DeDouble(3.3)), QStringLiteral("3,3"));
}

}  // namespace
