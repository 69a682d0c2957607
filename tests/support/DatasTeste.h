#pragma once
// A date of a test's records, written year first.
#include "core/base/DataHora.h"

#include <QDate>

namespace DatasTeste {

inline TDateTime D(int p_Ano, int p_Mes, int p_Dia)
{
    return TDateTime::DeData(QDate(p_Ano, p_Mes, p_Dia));
}

}  // namespace DatasTeste
