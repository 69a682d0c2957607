#include "core/base/Numeros.h"

#include <QLocale>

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
    bool sobe = fracao.size() > p_Casas && fracao[p_Casas] >= QLatin1Char('5');
    fracao = (fracao + QString(p_Casas, QLatin1Char('0'))).left(p_Casas);
    QString digitos = inteira + fracao;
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
    const QString texto = QString::number(std::fabs(p_Numero), 'f', QLocale::FloatingPointShortest);
    QString numero = ArredondaTextoDecimal(texto, p_Casas);
    numero.replace(QLatin1Char('.'), QLatin1Char(','));
    const bool zero = numero.count(QLatin1Char('0')) + numero.count(QLatin1Char(',')) == numero.size();
    const QString sinal = negativo && !zero ? QStringLiteral("-") : QString();
    const qsizetype zeros = p_Largura - sinal.size() - numero.size();
    return sinal + (zeros > 0 ? QString(zeros, QLatin1Char('0')) : QString()) + numero;
}

Currency ArredondaValor(int p_Casas, Currency p_Valor)
{
    p_Casas = std::max(0, p_Casas);
    const Currency absoluto = p_Valor < Currency() ? -p_Valor : p_Valor;
    if (p_Casas >= 4 || absoluto.Trunca(p_Casas) == absoluto)
        return absoluto;  // no more decimals than asked: nothing to round
    // The kept digits as one integer: whole ten-thousandths cut to p_Casas.
    int64_t passo = 1;
    for (int i = p_Casas; i < 4; ++i)
        passo *= 10;
    const int64_t mantidos = absoluto.Bruto() / passo;
    if (mantidos > std::numeric_limits<int32_t>::max())
        throw EConversao(QStringLiteral("'%1' não é um valor inteiro válido").arg(mantidos));
    return absoluto.Arredonda(p_Casas);
}
