/*
 * Exercises the date rules on fixed tables of cases: SQL text, month limits, ages, limits of a
 * date or period, and hour differences. Most functions get their reference dates as arguments, so
 * their results do not depend on the day of the run; the period check is the exception and is
 * tested around today. Failures are reported by a message, a code or an exception, depending on
 * the function.
 */
#include "core/base/Datas.h"
#include "core/base/Numeros.h"

#include <gtest/gtest.h>

namespace {

TDateTime D(int a, int m, int d)
{
    return TDateTime::DeData(QDate(a, m, d));
}

TEST(Datas, WritesDatesForSql)
{
    EXPECT_EQ(FormataDataSQL("/", D(2026, 12, 14)), "2026/12/14");
    EXPECT_EQ(FormataDataSQL(".", D(2026, 1, 2)), "2026.01.02");
    EXPECT_EQ(FormataDataSQL("", D(1900, 3, 4)), "19000304");
    EXPECT_EQ(FormataDataSQL("/", TDateTime()), "");
    // A value before the base date is written as empty text, just like an empty date.
    EXPECT_EQ(FormataDataSQL("/", TDateTime(-5)), "");
    const TDateTime dh = TDateTime::DeDataEHora(QDate(2026, 2, 3), QTime(7, 5, 9));
    // The date form drops the time.
    EXPECT_EQ(FormataDataSQL("-", dh), "2026-02-03");
    EXPECT_EQ(FormataDataHoraSQL(dh), "2026/02/03 07:05:09");
}

TEST(Datas, FirstAndLastWorkingDayOfMonth)
{
    struct Caso {
        TDateTime data;
        bool util;
        TDateTime primeiro, ultimo;
    };
    // With the flag set, the first day moves forward past a weekend and the last moves back:
    // Saturday 1 August becomes Monday the 3rd, and Sunday 31 May becomes Friday the 29th. Without
    // it, the plain calendar limits are returned. Any time in the argument is dropped.
    const Caso casos[] = {
        // August 2026: the 1st is a Saturday, the 31st a Monday.
        {D(2026, 8, 1), true, D(2026, 8, 3), D(2026, 8, 31)},
        {D(2026, 8, 20), true, D(2026, 8, 3), D(2026, 8, 31)},
        {D(2026, 8, 20), false, D(2026, 8, 1), D(2026, 8, 31)},
        // February 2026: the 1st is a Sunday, the 28th a Saturday.
        {D(2026, 2, 14), true, D(2026, 2, 2), D(2026, 2, 27)},
        {D(2026, 2, 14), false, D(2026, 2, 1), D(2026, 2, 28)},
        // May 2026: the 31st is a Sunday.
        {TDateTime::DeDataEHora(QDate(2026, 5, 10), QTime(15, 0)), true, D(2026, 5, 1), D(2026, 5, 29)},
        // February 2024 is a leap month ending on Thursday the 29th.
        {D(2024, 2, 5), true, D(2024, 2, 1), D(2024, 2, 29)},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(PrimeiroDiaUtilMes(c.util, c.data), c.primeiro) << c.data.TextoData().toStdString();
        EXPECT_EQ(UltimoDiaUtilMes(c.util, c.data), c.ultimo) << c.data.TextoData().toStdString();
    }
}

TEST(Datas, AgeInWholeYears)
{
    struct Caso {
        TDateTime nascimento, referencia;
        const char* idade;
        bool menor;
    };
    // Someone born on 29 February completes the year on 1 March in a common year, so 28 February
    // 2026 still gives 17. A missing date gives age "0" but not a minor, whereas a newborn is "0"
    // and a minor; the age text alone cannot tell them apart.
    const Caso casos[] = {
        {D(2008, 2, 29), D(2026, 2, 28), "17", true},
        {D(2008, 2, 29), D(2026, 3, 1), "18", false},
        {D(2000, 6, 15), D(2018, 6, 15), "18", false},  // the birthday counts the full year
        {D(2000, 6, 15), D(2018, 6, 14), "17", true},
        {D(2000, 6, 15), D(2018, 5, 30), "17", true},
        {D(2000, 6, 15), D(2000, 12, 31), "0", true},
        {D(2000, 6, 15), D(2000, 6, 15), "0", true},  // reference not after the birth
        {D(2000, 6, 15), D(1990, 1, 1), "0", true},
        {TDateTime(), D(2026, 1, 1), "0", false},
        {D(2000, 6, 15), TDateTime(), "0", false},
        {D(1950, 1, 1), D(2026, 1, 1), "76", false},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(CalculaIdade(c.nascimento, c.referencia), c.idade)
            << c.nascimento.TextoData().toStdString() << " " << c.referencia.TextoData().toStdString();
        EXPECT_EQ(MenorDeIdade(c.nascimento, c.referencia), c.menor)
            << c.nascimento.TextoData().toStdString() << " " << c.referencia.TextoData().toStdString();
    }
}

TEST(Datas, ChecksADateAgainstItsLimits)
{
    const TDateTime menor = D(2000, 1, 1);
    const TDateTime maior = D(2026, 6, 30);
    struct Caso {
        TDateTime data;
        bool ok;
        QString mensagem;
    };
    // Both limits are themselves accepted.
    const Caso casos[] = {
        {D(2010, 5, 5), true, ""},
        {menor, true, ""},
        {maior, true, ""},
        {TDateTime(), false, "ATENÇÃO!\r\nInforme a data"},
        {D(2026, 7, 1), false, "ATENÇÃO!\r\nData informada maior que a data atual."},
        {D(1999, 12, 31), false, "ATENÇÃO!\r\nA data informada não é permitida."},
    };
    for (const Caso& c : casos) {
        // The starting text shows that a valid date clears the message and does not just leave it
        // alone.
        QString mensagem = "antes";
        EXPECT_EQ(ValidaData(mensagem, c.data, menor, maior), c.ok) << c.data.TextoData().toStdString();
        EXPECT_EQ(mensagem, c.mensagem) << c.data.TextoData().toStdString();
    }
}

TEST(Datas, ChecksAPeriodInOrder)
{
    // The function takes no reference date and compares with the current day, so the cases are
    // built from it.
    const TDateTime hoje = TDateTime::Hoje();
    const TDateTime amanha = hoje + 1;
    const TDateTime ontem = hoje - 1;
    struct Caso {
        bool fimFuturo, inicioFuturo;
        TDateTime inicio, fim;
        int codigo;
    };
    // The order of the checks decides the code when several apply. Two empty dates give 114, for
    // the start, before 115 for the end; two future dates give 116 before 117. An end before the
    // start, 118, is reported even when future dates are allowed.
    const Caso casos[] = {
        {false, false, ontem, hoje, 0},
        {false, false, hoje, hoje, 0},
        {false, false, TDateTime::Agora(), TDateTime::Agora() + 0.0001, 0},  // today with a time is not future
        {false, false, TDateTime(), TDateTime(), 114},
        {false, false, TDateTime(), hoje, 114},
        {false, false, hoje, TDateTime(), 115},
        {false, false, amanha, amanha, 116},
        {false, true, amanha, amanha, 117},
        {true, true, amanha, amanha + 1, 0},
        {true, false, ontem, amanha, 0},
        {false, false, ontem, amanha, 117},
        {false, false, hoje, ontem, 118},
        {true, true, amanha + 5, amanha, 118},
    };
    for (const Caso& c : casos) {
        // Starting at -1 shows that the code is set to 0 on success too.
        int codigo = -1;
        EXPECT_EQ(ValidaPeriodo(codigo, c.fimFuturo, c.inicioFuturo, c.inicio, c.fim), c.codigo == 0)
            << c.inicio.Valor() << " " << c.fim.Valor();
        EXPECT_EQ(codigo, c.codigo) << c.inicio.Valor() << " " << c.fim.Valor();
    }
}

TEST(Datas, HourArithmetic)
{
    // Minutes become sixtieths: 23:45 is 23 + 45/60 = 23.75. An unfilled mask, with only the
    // colon, counts as zero.
    const std::pair<QString, double> decimais[] = {
        {"08:30", 8.5}, {"00:00", 0}, {"23:45", 23.75}, {":", 0}, {"  :  ", 0}, {"17:15", 17.25},
    };
    for (const auto& [hora, esperado] : decimais)
        EXPECT_DOUBLE_EQ(HoraParaDecimal(hora), esperado) << hora.toStdString();
    // Unlike the unfilled mask, wholly empty text is refused, as are single-digit parts and a
    // wrong separator.
    for (const char* invalida : {"", "8:30", "ab:cd", "08:3", "08h3x"})
        EXPECT_THROW(HoraParaDecimal(invalida), EConversao) << invalida;

    // An end before the start gives 00:00 and is not carried over midnight. A blank start counts
    // as 00:00.
    const std::tuple<QString, QString, QString> diferencas[] = {
        {"08:30", "17:15", "08:45"},
        {"17:15", "08:30", "00:00"},
        {"08:00", "08:00", "00:00"},
        {"01:10", "08:10", "07:00"},  // whole minutes: never 06:60
        {"01:12", "08:12", "07:00"},
        {"00:00", "23:59", "23:59"},
        {"  :  ", "01:01", "01:01"},
    };
    for (const auto& [inicio, fim, esperado] : diferencas)
        EXPECT_EQ(DiferencaHoras(inicio, fim), esperado) << inicio.toStdString() << " " << fim.toStdString();
    // A malformed hour reaches the caller as an exception and is not taken as zero.
    EXPECT_THROW(DiferencaHoras("xx:00", "10:00"), EConversao);
}

}  // namespace
