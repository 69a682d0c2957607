/*
 * Converts between Qt's date and time types and a double that holds days in its integer part and
 * the time in its fraction. The readers truncate to get the day and take the absolute remainder as
 * the time, so the builders must write values in that same form.
 */
#include "core/base/DataHora.h"

#include <cmath>

namespace {
constexpr double MS_DIA = 86400000.0;
}

TDateTime TDateTime::DeData(const QDate& p_Data)
{
    if (!p_Data.isValid())
        return TDateTime();
    return TDateTime(double(DataBase().daysTo(p_Data)));
}

TDateTime TDateTime::DeHora(const QTime& p_Hora)
{
    // Midnight gives 0 too, the same value as the empty date.
    if (!p_Hora.isValid())
        return TDateTime();
    return TDateTime(p_Hora.msecsSinceStartOfDay() / MS_DIA);
}

TDateTime TDateTime::DeDataEHora(const QDate& p_Data, const QTime& p_Hora)
{
    const double dias = p_Data.isValid() ? double(DataBase().daysTo(p_Data)) : 0.0;
    const double fracao = p_Hora.isValid() ? p_Hora.msecsSinceStartOfDay() / MS_DIA : 0.0;
    // Before the base date the time is subtracted: 29/12/1899 06:00 is -1 - 0.25 = -1.25, where
    // -0.75 would truncate to day 0.
    return TDateTime(dias < 0 ? dias - fracao : dias + fracao);
}

TDateTime TDateTime::DeDataHora(const QDateTime& p_DataHora)
{
    if (!p_DataHora.isValid())
        return TDateTime();
    return DeDataEHora(p_DataHora.date(), p_DataHora.time());
}

TDateTime TDateTime::Agora()
{
    return DeDataHora(QDateTime::currentDateTime());
}

TDateTime TDateTime::Hoje()
{
    return DeData(QDate::currentDate());
}

bool TDateTime::SomenteHora() const
{
    return std::trunc(m_Valor) == 0.0;
}

TDateTime TDateTime::ParteData() const
{
    return TDateTime(std::trunc(m_Valor));
}

TDateTime TDateTime::ParteHora() const
{
    return TDateTime(std::fabs(m_Valor - std::trunc(m_Valor)));
}

QDate TDateTime::Data() const
{
    // A time that rounds up to the next midnight belongs to the next day.
    double dias = std::trunc(m_Valor);
    const double ms = std::round(std::fabs(m_Valor - dias) * MS_DIA);
    if (ms >= MS_DIA)
        dias += m_Valor < 0 ? -1 : 1;
    return DataBase().addDays(qint64(dias));
}

QTime TDateTime::Hora() const
{
    qint64 ms = qint64(std::round(std::fabs(m_Valor - std::trunc(m_Valor)) * MS_DIA));
    // Data() has already moved such a value on by a day, so the time must restart at 0 for
    // DataHora() to agree.
    if (ms >= qint64(MS_DIA))
        ms = 0;
    return QTime::fromMSecsSinceStartOfDay(int(ms));
}

QDateTime TDateTime::DataHora() const
{
    return QDateTime(Data(), Hora());
}

QString TDateTime::TextoData() const
{
    return Data().toString(QStringLiteral("dd/MM/yyyy"));
}

QString TDateTime::TextoHora() const
{
    return Hora().toString(QStringLiteral("HH:mm:ss"));
}
