/*
 * Pins down the arithmetic of two value types: dates held as a count of days with the time as a
 * fraction, and money held as a decimal with four places. The expected values are exact, because
 * stored dates and amounts depend on them.
 */
#include "core/base/DataHora.h"
#include "core/base/Moeda.h"

#include <gtest/gtest.h>

namespace {

TEST(TDateTime, DaysFrom1899WithEmptyDateAndPureTime)
{
    EXPECT_EQ(TDateTime::DeData(QDate(1899, 12, 30)).Valor(), 0.0);
    EXPECT_EQ(TDateTime::DeData(QDate(2000, 1, 1)).Valor(), 36526.0);
    EXPECT_TRUE(TDateTime::DeData(QDate()).Vazia());
    // 18 hours of 24 is 0.75; with no whole day, the value counts as a time alone.
    const TDateTime t = TDateTime::DeHora(QTime(18, 0));
    EXPECT_DOUBLE_EQ(t.Valor(), 0.75);
    EXPECT_TRUE(t.SomenteHora());
    EXPECT_EQ(t.Hora(), QTime(18, 0));
    const TDateTime dh = TDateTime::DeDataHora(QDateTime(QDate(2026, 12, 16), QTime(23, 59, 59, 999)));
    EXPECT_EQ(dh.Data(), QDate(2026, 12, 16));
    EXPECT_EQ(dh.Hora(), QTime(23, 59, 59, 999));
    EXPECT_EQ(dh.ParteData(), TDateTime::DeData(QDate(2026, 12, 16)));
    EXPECT_EQ(dh.TextoData(), "16/12/2026");
    // Before the base date the time is the size of the fraction.
    EXPECT_EQ(TDateTime(-1.25).Data(), QDate(1899, 12, 29));
    // The whole part -1 gives the 29th and 0.25 gives 6:00. Rounding down to -2 would give 18:00
    // on the 28th.
    EXPECT_EQ(TDateTime(-1.25).Hora(), QTime(6, 0));
}

TEST(Currency, RoundsHalfUpOnDecimalDigits)
{
    struct Caso {
        const char* texto;
        int casas;
        const char* esperado;
    };
    // Halves move away from zero, so -3.005 becomes -3.01. When a comma is present it is the
    // decimal mark and the dots are grouping.
    const Caso casos[] = {
        {"12.345", 2, "12.35"}, {"12.344", 2, "12.34"}, {"-3.005", 2, "-3.01"}, {"7", 2, "7.00"},
        {"1.234,56", 2, "1234.56"}, {"0,5", 0, "1"}, {"2.00005", 4, "2.0001"}, {"1.234.567,891", 2, "1234567.89"},
    };
    for (const Caso& c : casos) {
        Currency v;
        ASSERT_TRUE(Currency::DeTexto(c.texto, v)) << c.texto;
        EXPECT_EQ(v.TextoSql(c.casas), c.esperado) << c.texto;
    }
    Currency v;
    EXPECT_FALSE(Currency::DeTexto("12a", v));
    EXPECT_FALSE(Currency::DeTexto("", v));
    // The raw value counts ten-thousandths: 12.35 is 123500.
    EXPECT_EQ(Currency::DeDouble(12.345).Arredonda(2), Currency::DeBruto(123500));
    EXPECT_EQ(Currency::DeDouble(0.1) + Currency::DeDouble(0.2), Currency::DeDouble(0.3));
    EXPECT_EQ((Currency::DeDouble(10.0) / 3).TextoSql(4), "3.3333");
    EXPECT_EQ((Currency::DeDouble(1.5) * Currency::DeDouble(1.5)).TextoSql(4), "2.2500");
}

}  // namespace
