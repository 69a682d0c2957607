/*
 * Counts a deadline forward from a start date and fetches the holidays that a business-day count
 * must skip. The holiday list is the only link between the two functions, so the counting itself
 * never touches the database.
 */
#include "documents/feriados/CalculoPrazo.h"

#include "core/base/Datas.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"

QDate CalculaPrazo(const QDate& p_Inicio, int p_Dias, TTipoDiasPrazo p_Tipo, bool p_SabadoUtil,
                   const QList<QDate>& p_Feriados)
{
    if (p_Tipo == TTipoDiasPrazo::Corridos)
        return p_Inicio.addDays(p_Dias);
    QDate dia = p_Inicio;
    int contados = 0;
    // From a Friday with 2 business days, no holidays and Saturday not counting, the weekend is
    // passed over, Monday is 1 and Tuesday, as 2, is returned. With p_Dias at zero or below, the
    // start date comes back unchanged.
    while (contados < p_Dias) {
        dia = dia.addDays(1);
        const int semana = dia.dayOfWeek();
        const bool fimDeSemana = semana == Qt::Sunday || (semana == Qt::Saturday && !p_SabadoUtil);
        if (!fimDeSemana && !p_Feriados.contains(dia))
            ++contados;
    }
    return dia;
}

QList<QDate> FeriadosAPartirDe(const QDate& p_Inicio)
{
    QList<QDate> r;
    TDMClient* cliente = DMClient();
    // An empty list can mean no holidays, no client or a failed query; the caller cannot tell
    // which.
    if (!cliente)
        return r;
    auto ds = cliente->GetClientDataSet(QStringLiteral("SELECT DATA FROM FERIADO WHERE (DATA >= ")
                                        + QuotedStr(FormataDataSQL(QStringLiteral("/"), TDateTime::DeData(p_Inicio)))
                                        + QStringLiteral(") ORDER BY DATA"));
    if (!ds)
        return r;
    for (ds->Primeiro(); !ds->Fim(); ds->Proximo())
        r << ds->CampoPorNome(QStringLiteral("DATA")).ComoDataHora().Data();
    return r;
}
