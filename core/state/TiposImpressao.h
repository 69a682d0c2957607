/*
 * Declares the print kinds and the functions that pick one from stored letter codes.
 */
#pragma once
// Print kinds of labels, signature cards and attendance terms.
#include <QString>

// The first value is zero, so a value-initialised variable starts as teNenhuma.
enum class TTipoEtiqueta { teNenhuma, teMatricial, teOffice, teFastReport };
enum class TTipoCartaoAssinatura { tcaNenhum, tcaOffice, tcaFastReport };
enum class TTipoTermoComparecimento { ttcNenhum, ttcOffice, ttcFastReport };

TTipoEtiqueta RetornaTipoEtiqueta(const QString& p_TipoImpressora, const QString& p_TipoEtiqueta);
TTipoCartaoAssinatura RetornaTipoCartao(const QString& p_TipoCartao);
TTipoTermoComparecimento RetornaTipoTermoComparecimento(const QString& p_TipoTermoComparecimento);
