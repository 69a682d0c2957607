/*
 * Maps stored letter codes to print kinds. The codes are trimmed and compared with case, and
 * unknown or empty text falls back on a fixed kind, so no function here returns the "none" value
 * of its enum.
 */
#include "core/state/TiposImpressao.h"

TTipoEtiqueta RetornaTipoEtiqueta(const QString& p_TipoImpressora, const QString& p_TipoEtiqueta)
{
    const QString etiqueta = p_TipoEtiqueta.trimmed();
    // Only a blank label code lets the printer type decide; "T" as printer and "F" as label gives
    // teFastReport.
    if (etiqueta.isEmpty())
        return p_TipoImpressora.trimmed() == QLatin1String("T") ? TTipoEtiqueta::teOffice : TTipoEtiqueta::teMatricial;
    if (etiqueta == QLatin1String("O"))
        return TTipoEtiqueta::teOffice;
    if (etiqueta == QLatin1String("F"))
        return TTipoEtiqueta::teFastReport;
    return TTipoEtiqueta::teMatricial;
}

TTipoCartaoAssinatura RetornaTipoCartao(const QString& p_TipoCartao)
{
    return p_TipoCartao.trimmed() == QLatin1String("F") ? TTipoCartaoAssinatura::tcaFastReport
                                                        : TTipoCartaoAssinatura::tcaOffice;
}

TTipoTermoComparecimento RetornaTipoTermoComparecimento(const QString& p_TipoTermoComparecimento)
{
    return p_TipoTermoComparecimento.trimmed() == QLatin1String("F") ? TTipoTermoComparecimento::ttcFastReport
                                                                     : TTipoTermoComparecimento::ttcOffice;
}
