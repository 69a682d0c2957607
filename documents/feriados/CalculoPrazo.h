#pragma once
// The last day of a deadline counted in business or calendar days from a
// start date, the start day itself never counting.
#include "core/base/DataHora.h"

#include <QDate>
#include <QList>

enum class TTipoDiasPrazo { Uteis, Corridos };

// Calendar days add up; business days skip the holidays of the list and the
// weekend (Sunday alone when Saturday counts), so the deadline always ends
// on a business day.
QDate CalculaPrazo(const QDate& p_Inicio, int p_Dias, TTipoDiasPrazo p_Tipo, bool p_SabadoUtil,
                   const QList<QDate>& p_Feriados);

// The holidays from the start date on, of every type, read once.
QList<QDate> FeriadosAPartirDe(const QDate& p_Inicio);
