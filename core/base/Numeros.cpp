/*
 * Rounds numbers half-up on their decimal digits, as text for a double and as integers for
 * amounts. The text route goes from the shortest decimal form through ArredondaTextoDecimal and
 * then adds comma, sign and filling zeros. Both ArredondaValor forms end in the TProdutoExato one,
 * which drops the sign and limits the size of values that need rounding.
 */
#include "core/base/Numeros.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// "123.4567" (plain decimal digits, "." as separator, no sign) rounded
// half-up to p_Casas decimals, with exactly p_Casas decimals.
QString ArredondaTextoDecimal(const QString& p_Texto, int p_Casas)
{
    const qsizetype ponto = p_Texto.indexOf(QLatin1Char('.'));
    QString inteira = ponto < 0 ? p_Texto : p_Texto.left(ponto);
    QString fracao = ponto < 0 ? QString() : p_Texto.mid(ponto + 1);
    if (inteira.isEmpty())
        inteira = QStringLiteral("0");
    // Looks just at the first dropped digit, which is enough for half-up.
    bool sobe = fracao.size() > p_Casas && fracao[p_Casas] >= QLatin1Char('5');
    fracao = (fracao + QString(p_Casas, QLatin1Char('0'))).left(p_Casas);
    QString digitos = inteira + fracao;
    // Carries the increment leftwards through nines: 9.996 to 2 places has digits 999, which
    // become 000, and the 1 put in front gives 10.00.
    for (qsizetype i = digitos.size() - 1; sobe && i >= 0; --i) {
        if (digitos[i] == QLatin1Char('9')) {
            digitos[i] = QLatin1Char('0');
        } else {
            digitos[i] = QChar(digitos[i].unicode() + 1);
            sobe = false;
        }
    }
    if (sobe)
        digitos.prepend(QLatin1Char('1'));
    const qsizetype nInteira = digitos.size() - p_Casas;
    return p_Casas > 0 ? digitos.left(nInteira) + QLatin1Char('.') + digitos.mid(nInteira) : digitos;
}

}  // namespace

QString FormataNumeroComZeros(int p_Largura, int p_Casas, double p_Numero)
{
    p_Casas = std::max(0, p_Casas);
    const bool negativo = std::signbit(p_Numero);
    // The shortest text keeps 1.005 as written, so it rounds to 1.01 although its binary value
    // lies slightly below.
    const QString texto = QString::number(std::fabs(p_Numero), 'f', QLocale::FloatingPointShortest);
    QString numero = ArredondaTextoDecimal(texto, p_Casas);
    numero.replace(QLatin1Char('.'), QLatin1Char(','));
    // A number that rounds to zero loses its minus sign: -0.001 with 2 places gives 0,00.
    const bool zero = numero.count(QLatin1Char('0')) + numero.count(QLatin1Char(',')) == numero.size();
    const QString sinal = negativo && !zero ? QStringLiteral("-") : QString();
    const qsizetype zeros = p_Largura - sinal.size() - numero.size();
    return sinal + (zeros > 0 ? QString(zeros, QLatin1Char('0')) : QString()) + numero;
}

Currency ArredondaValor(int p_Casas, Currency p_Valor)
{
    return ArredondaValor(p_Casas, TProdutoExato(__int128(p_Valor.Bruto()) * 10000));
}

Currency ArredondaValor(int p_Casas, const TProdutoExato& p_Valor)
{
    p_Casas = std::clamp(p_Casas, 0, 4);  // an amount holds four places
    const __int128 absoluto = p_Valor.Bruto() < 0 ? -p_Valor.Bruto() : p_Valor.Bruto();
    __int128 passo = 1;  // one unit of the last kept place, in the product's places
    // For 2 places the step is 1000000: 12.345 is 1234500000 here, so 1234 is kept and the
    // remainder asks for rounding.
    for (int i = p_Casas; i < 8; ++i)
        passo *= 10;
    if (absoluto % passo == 0)
        return TProdutoExato(absoluto).Arredonda(p_Casas);  // nothing to round
    // The kept digits as one integer must fit 32 bits, as the rounding writes them.
    const __int128 mantidos = absoluto / passo;
    // Tested on the digits before rounding up, and just for values with a remainder; an exact
    // amount of any size has already returned.
    if (mantidos > std::numeric_limits<int32_t>::max())
        throw EConversao(QStringLiteral("'%1' não é um valor inteiro válido").arg(qint64(mantidos)));
    return TProdutoExato(absoluto).Arredonda(p_Casas);
}
