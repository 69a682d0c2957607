#pragma once
// Numbers written with zeros and amounts brought to a count of decimals.
#include "core/base/Moeda.h"

#include <QString>

#include <stdexcept>

// A text that is not the number it should be, or a number out of range.
class EConversao : public std::runtime_error {
public:
    explicit EConversao(const QString& p_Mensagem)
        : std::runtime_error(p_Mensagem.toStdString())
    {
    }
};

// The number with p_Casas decimals (decimal comma, rounded half-up on its
// decimal digits) filled on the left with "0" up to p_Largura; never cut. The
// zeros go after the minus sign of a negative number.
QString FormataNumeroComZeros(int p_Largura, int p_Casas, double p_Numero);

// The absolute value rounded half-up to p_Casas decimals (12.345 to 2 gives
// 12.35; -3.005 gives 3.01). When rounding is needed, the digits kept must
// fit a 32-bit signed integer: a larger value raises EConversao.
Currency ArredondaValor(int p_Casas, Currency p_Valor);
// The same for an amount times a rate, rounded once from its exact value.
Currency ArredondaValor(int p_Casas, const TProdutoExato& p_Valor);
