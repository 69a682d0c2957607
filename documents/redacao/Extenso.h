#pragma once
// Numbers, dates and hours in Portuguese words, as registry documents write
// them ("quinze (15) de março (03) de dois mil e quinze (2015)").
#include "core/base/DataHora.h"

#include <QString>

// The value in words in capitals, with its cents; below 10^15 (a larger
// value raises EConversao). Zero and negative values give one blank. "E"
// joins the last non-zero group when that group is below a hundred or a
// whole hundred ("UM MIL E DUZENTOS", "UM MIL DUZENTOS E TRINTA E QUATRO").
QString ValorPorExtenso(double p_Valor);
// A group of exactly three digits in words, capitalised, with the blanks
// its callers collapse.
QString CentenaPorExtenso(const QString& p_Centena);
QString HoraPorExtenso(const QTime& p_Hora);
QString HoraPorExtensoNumerica(const QTime& p_Hora);
// The month's name in capitals; empty outside 1 to 12.
QString RetornaNomeMes(int p_Mes);
// "Quinze de Março de Dois Mil e Quinze"; empty for a zero or negative date.
QString DataPorExtenso(TDateTime p_Data);
// The same words for any calendar date, before 30/12/1899 too (entries keyed
// in from the archive); empty only for an invalid date.
QString DataPorExtenso(const QDate& p_Data);
