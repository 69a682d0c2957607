/*
 * Works on dates through the whole-day part of TDateTime and on hh:mm texts through decimal hours.
 * MenorDeIdade rests on CalculaIdade, and DiferencaHoras on HoraParaDecimal. Failures are told in
 * three ways: a neutral result such as "0" or an empty text, false with a message or code, or an
 * EConversao for a malformed time.
 */
#include "core/base/Datas.h"

#include "core/base/Numeros.h"
#include "core/base/Texto.h"

#include <cmath>

QString FormataDataSQL(const QString& p_Separador, TDateTime p_Data)
{
    if (p_Data.Valor() <= 0)
        return QString();
    const QDate d = p_Data.Data();
    return QStringLiteral("%1%2%3%4%5")
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(p_Separador)
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(p_Separador)
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

QString FormataDataHoraSQL(TDateTime p_DataHora)
{
    // Unlike FormataDataSQL there is no test for an empty date: 0 is written as 1899/12/30
    // 00:00:00.
    return p_DataHora.Data().toString(QStringLiteral("yyyy/MM/dd")) + QLatin1Char(' ') + p_DataHora.TextoHora();
}

TDateTime PrimeiroDiaUtilMes(bool p_DiaUtil, TDateTime p_Data)
{
    const QDate d = p_Data.Data();
    QDate primeiro(d.year(), d.month(), 1);
    // Only weekends are skipped; a holiday is returned like any other day.
    if (p_DiaUtil && primeiro.dayOfWeek() == Qt::Sunday)
        primeiro = primeiro.addDays(1);
    else if (p_DiaUtil && primeiro.dayOfWeek() == Qt::Saturday)
        primeiro = primeiro.addDays(2);
    return TDateTime::DeData(primeiro);
}

TDateTime UltimoDiaUtilMes(bool p_DiaUtil, TDateTime p_Data)
{
    const QDate d = p_Data.Data();
    QDate ultimo(d.year(), d.month(), d.daysInMonth());
    // Both cases land on the Friday: a month that ends on Sunday the 31st gives the 29th.
    if (p_DiaUtil && ultimo.dayOfWeek() == Qt::Sunday)
        ultimo = ultimo.addDays(-2);
    else if (p_DiaUtil && ultimo.dayOfWeek() == Qt::Saturday)
        ultimo = ultimo.addDays(-1);
    return TDateTime::DeData(ultimo);
}

QString CalculaIdade(TDateTime p_Nascimento, TDateTime p_Referencia)
{
    // Days are counted from 30/12/1899, so a birth on or before that day is treated as not given.
    if (p_Nascimento.Valor() <= 0 || p_Referencia.Valor() <= 0 || p_Referencia <= p_Nascimento)
        return QStringLiteral("0");
    const QDate n = p_Nascimento.Data();
    const QDate r = p_Referencia.Data();
    int anos = r.year() - n.year();
    // The year counts only once the birthday is reached: born 15/08/2000, on 14/08/2018 the age is
    // 18 - 1 = 17. Someone born on 29 February completes the year on 1 March when there is no
    // 29th.
    if (r.month() < n.month() || (r.month() == n.month() && r.day() < n.day()))
        --anos;
    return anos > 0 ? QString::number(anos) : QStringLiteral("0");
}

bool MenorDeIdade(TDateTime p_Nascimento, TDateTime p_Referencia)
{
    // Tested here because CalculaIdade answers "0" for a missing date, which would read as a
    // minor.
    if (p_Nascimento.Valor() <= 0 || p_Referencia.Valor() <= 0 || !p_Nascimento.Data().isValid())
        return false;
    return CalculaIdade(p_Nascimento, p_Referencia).toInt() < 18;
}

bool ValidaData(QString& p_Mensagem, TDateTime p_Data, TDateTime p_Menor, TDateTime p_Maior)
{
    p_Mensagem.clear();
    // The whole value is compared, time included: with p_Maior at midnight, a later hour of that
    // same day is refused.
    if (p_Data >= p_Menor && p_Data <= p_Maior)
        return true;
    // An empty date is 0 and would otherwise fall into the last branch, so it is tested first to
    // get its own message.
    if (p_Data.Vazia())
        p_Mensagem = QStringLiteral("ATENÇÃO!\r\nInforme a data");
    else if (p_Data > p_Maior)
        p_Mensagem = QStringLiteral("ATENÇÃO!\r\nData informada maior que a data atual.");
    else
        p_Mensagem = QStringLiteral("ATENÇÃO!\r\nA data informada não é permitida.");
    return false;
}

bool ValidaPeriodo(int& p_Codigo, bool p_FimPodeSerFuturo, bool p_InicioPodeSerFuturo, TDateTime p_Inicio,
                   TDateTime p_Fim)
{
    return ValidaPeriodo(p_Codigo, p_FimPodeSerFuturo, p_InicioPodeSerFuturo, p_Inicio, p_Fim, TDateTime::Hoje());
}

bool ValidaPeriodo(int& p_Codigo, bool p_FimPodeSerFuturo, bool p_InicioPodeSerFuturo, TDateTime p_Inicio,
                   TDateTime p_Fim, TDateTime p_Hoje)
{
    const TDateTime hoje = p_Hoje.ParteData();
    // The first test that matches sets the code, so an empty date is reported before any
    // comparison uses it. The tests against today compare days only, while start against end also
    // compares the time.
    p_Codigo = 0;
    if (p_Inicio.Valor() <= 0)
        p_Codigo = 114;
    else if (p_Fim.Valor() <= 0)
        p_Codigo = 115;
    else if (!p_InicioPodeSerFuturo && p_Inicio.ParteData() > hoje)
        p_Codigo = 116;
    else if (!p_FimPodeSerFuturo && p_Fim.ParteData() > hoje)
        p_Codigo = 117;
    else if (p_Inicio > p_Fim)
        p_Codigo = 118;
    return p_Codigo == 0;
}

namespace {

int DoisDigitos(const QString& p_Hora, qsizetype p_Posicao)
{
    const QString parte = p_Hora.mid(p_Posicao, 2);
    // The size test catches a text that ends too early, since mid() then returns fewer than two
    // characters.
    if (parte.size() != 2 || !SomenteNumeros(parte))
        throw EConversao(QStringLiteral("'%1' não é um valor inteiro válido").arg(parte));
    return parte.toInt();
}

}  // namespace

double HoraParaDecimal(const QString& p_Hora)
{
    if (Apara(p_Hora) == QLatin1String(":"))
        return 0.0;
    // The hour is read at index 0 and the minutes at index 3; the separator between them is not
    // examined.
    return DoisDigitos(p_Hora, 0) + DoisDigitos(p_Hora, 3) / 60.0;
}

QString DiferencaHoras(const QString& p_Inicio, const QString& p_Fim)
{
    const double inicio = HoraParaDecimal(p_Inicio);
    const double fim = HoraParaDecimal(p_Fim);
    if (inicio > fim)
        return QStringLiteral("00:00");
    // Counted in whole minutes, so that 01:10 to 08:10 gives 07:00 and never
    // 06:60 from the binary remainder of the hours.
    const qint64 minutos = std::llround((fim - inicio) * 60.0);
    // From 08:30 to 10:15 is 1.75 hours, or 105 minutes: 105 / 60 = 1 and 105 % 60 = 45 give
    // 01:45.
    return QStringLiteral("%1:%2")
        .arg(minutos / 60, 2, 10, QLatin1Char('0'))
        .arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

void PeriodoDecendioAnterior(const QDate& p_Hoje, QDate& p_Inicio, QDate& p_Fim)
{
    const int dia = p_Hoje.day();
    if (dia <= 10) {
        // Only the year and month of this date are used. January steps back to December of the
        // year before, and 05/03/2024 gives 21/02/2024 to 29/02/2024.
        const QDate anterior = p_Hoje.addMonths(-1);
        p_Inicio = QDate(anterior.year(), anterior.month(), 21);
        p_Fim = QDate(anterior.year(), anterior.month(), anterior.daysInMonth());
    } else if (dia <= 20) {
        p_Inicio = QDate(p_Hoje.year(), p_Hoje.month(), 1);
        p_Fim = QDate(p_Hoje.year(), p_Hoje.month(), 10);
    } else {
        p_Inicio = QDate(p_Hoje.year(), p_Hoje.month(), 11);
        p_Fim = QDate(p_Hoje.year(), p_Hoje.month(), 20);
    }
}
