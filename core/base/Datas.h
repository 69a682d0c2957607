#pragma once
// Dates written for SQL, working days of a month, age, date and period checks,
// and hour arithmetic on hh:mm texts.
#include "core/base/DataHora.h"

#include <QString>

// yyyy, mm and dd joined by p_Separador; empty for a date of zero or less.
QString FormataDataSQL(const QString& p_Separador, TDateTime p_Data);
// yyyy/mm/dd hh:nn:ss
QString FormataDataHoraSQL(TDateTime p_DataHora);

// The first day of the date's month; with p_DiaUtil a Sunday moves to the
// 2nd and a Saturday to the 3rd.
TDateTime PrimeiroDiaUtilMes(bool p_DiaUtil, TDateTime p_Data);
// The last day of the date's month; with p_DiaUtil a Sunday moves back two
// days and a Saturday one.
TDateTime UltimoDiaUtilMes(bool p_DiaUtil, TDateTime p_Data);

// Whole years from birth to the reference date, as text; "0" when a date is
// empty, the reference is not after the birth or the count is not positive.
QString CalculaIdade(TDateTime p_Nascimento, TDateTime p_Referencia);
// Both dates given and the age below 18.
bool MenorDeIdade(TDateTime p_Nascimento, TDateTime p_Referencia);

// True when p_Data lies between p_Menor and p_Maior (both inclusive);
// otherwise false with the warning text in p_Mensagem.
bool ValidaData(QString& p_Mensagem, TDateTime p_Data, TDateTime p_Menor, TDateTime p_Maior);

// True for a good period; otherwise false with the message code in p_Codigo:
// 114 start empty, 115 end empty, 116 start after today, 117 end after today
// (each unless allowed), 118 start after end.
bool ValidaPeriodo(int& p_Codigo, bool p_FimPodeSerFuturo, bool p_InicioPodeSerFuturo, TDateTime p_Inicio,
                   TDateTime p_Fim);
// The same against a given today (the program's clock, which follows the
// server's).
bool ValidaPeriodo(int& p_Codigo, bool p_FimPodeSerFuturo, bool p_InicioPodeSerFuturo, TDateTime p_Inicio,
                   TDateTime p_Fim, TDateTime p_Hoje);

// "hh:mm" as hours and a fraction (08:30 gives 8.5); 0 for an empty time
// edit (only ":" once trimmed). Raises EConversao when the hour or minute
// positions are not digits.
double HoraParaDecimal(const QString& p_Hora);
// The time from start to end as hh:mm; "00:00" when the start is later.
QString DiferencaHoras(const QString& p_Inicio, const QString& p_Fim);

// The ten-day period an export of the day proposes, the last one already
// over: on days 1 to 10 the 21st to the last day of the previous month, on
// days 11 to 20 the 1st to the 10th, from the 21st the 11th to the 20th.
void PeriodoDecendioAnterior(const QDate& p_Hoje, QDate& p_Inicio, QDate& p_Fim);
