/*
 * Computes a weighted modulus-11 sum in one pass over the text.
 */
#include "core/base/Digitos.h"

#include <algorithm>

int DigitoModulo11Chave(const QString& p_Digitos, int p_PesoMaximo, bool p_Resto)
{
    const int pesoMaximo = std::max(2, p_PesoMaximo);
    int soma = 0;
    int peso = 2;
    for (qsizetype i = p_Digitos.size() - 1; i >= 0; --i) {
        const QChar c = p_Digitos.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            continue;
        soma += (c.unicode() - '0') * peso;
        peso = peso == pesoMaximo ? 2 : peso + 1;
    }
    if (p_Resto)
        return soma % 11;
    // For 123 with a highest weight of 9 the sum is 3*2 + 2*3 + 1*4 = 16, remainder 5, digit 6.
    const int digito = 11 - soma % 11;
    return digito >= 10 ? 0 : digito;
}
