/*
 * Measures the contrast of two colours from their relative luminances and replaces a text colour
 * that falls below the minimum.
 */
#include "core/widgets/Contraste.h"

#include <algorithm>
#include <cmath>

namespace {

double Canal(double c)
{
    // Undoes the sRGB curve, since luminance is a weighted sum of linear light.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminancia(const QColor& c)
{
    return 0.2126 * Canal(c.redF()) + 0.7152 * Canal(c.greenF()) + 0.0722 * Canal(c.blueF());
}

}  // namespace

double RazaoContraste(const QColor& p_Texto, const QColor& p_Fundo)
{
    const double a = Luminancia(p_Texto);
    const double b = Luminancia(p_Fundo);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor CorLegivel(const QColor& p_Texto, const QColor& p_Fundo)
{
    if (RazaoContraste(p_Texto, p_Fundo) >= CONTRASTE_MINIMO)
        return p_Texto;
    const QColor preto(Qt::black);
    const QColor branco(Qt::white);
    // The black and white ratios multiply to 21, so the better one is at least √21, about 4.58,
    // and passes the 4.5 minimum on any opaque background.
    return RazaoContraste(preto, p_Fundo) >= RazaoContraste(branco, p_Fundo) ? preto : branco;
}
