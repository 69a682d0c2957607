/*
 * Does decimal money arithmetic on integers that count ten-thousandths, so 1.5 is held as 15000.
 * Text and doubles enter through DeTexto, and TextoSql writes the value back. A product stays
 * exact in 128 bits, at a scale of 10^8, until TProdutoExato::Arredonda brings it back to four
 * decimals.
 */
#include "core/base/Moeda.h"

#include <QRegularExpression>

namespace {

int64_t Potencia10(int n)
{
    int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// a / b rounded half away from zero.
int64_t DivideArredondando(__int128 a, __int128 b)
{
    if (b == 0)
        return 0;
    const bool negativo = (a < 0) != (b < 0);
    if (a < 0)
        a = -a;
    if (b < 0)
        b = -b;
    // Works on magnitudes and restores the sign last: -25 / 10 gives 2 remainder 5, which rounds
    // to 3 and returns -3.
    __int128 q = a / b;
    if ((a % b) * 2 >= b)
        ++q;
    return int64_t(negativo ? -q : q);
}

}  // namespace

Currency Currency::DeDouble(double p_Valor)
{
    Currency c;
    // Ten decimals hide binary noise: 0.1 + 0.2 arrives as "0.3000000000". If DeTexto refuses the
    // text, c keeps its default value.
    DeTexto(QString::number(p_Valor, 'f', 10), c);
    return c;
}

bool Currency::DeTexto(const QString& p_Texto, Currency& p_Valor)
{
    QString t = p_Texto.trimmed();
    t.remove(' ');
    if (t.isEmpty())
        return false;
    bool negativo = false;
    if (t.startsWith('-') || t.startsWith('+')) {
        negativo = t.startsWith('-');
        t.remove(0, 1);
    }
    QString inteira = t;
    QString fracao;
    const qsizetype sep = std::max(t.lastIndexOf(','), t.lastIndexOf('.'));
    if (sep >= 0) {
        const QString depois = t.mid(sep + 1);
        const QChar s = t[sep];
        // "1.234" with a "." and three digits is a thousands group when the
        // text also uses ","; otherwise the last separator is the decimal one.
        const bool grupo = depois.size() == 3 && s == '.' && !t.contains(',') && t.count('.') > 1;
        // "1.234.567" stays whole as 1234567, while a lone "1.234" is read as 1.2340.
        if (!grupo) {
            inteira = t.left(sep);
            fracao = depois;
        }
    }
    inteira.remove('.');
    inteira.remove(',');
    static const QRegularExpression digitos(QStringLiteral("^[0-9]*$"));
    if ((inteira.isEmpty() && fracao.isEmpty()) || !digitos.match(inteira).hasMatch() ||
        !digitos.match(fracao).hasMatch())
        return false;
    // Fourteen digits times 10000 stay below 10^18, which fits in 64 bits; a fifteenth could
    // overflow.
    if (inteira.size() > 14)
        return false;
    // Round the fraction half-up on its fifth digit.
    __int128 valor = __int128(inteira.isEmpty() ? 0 : inteira.toLongLong()) * 10000;
    const QString f4 = (fracao + QStringLiteral("0000")).left(4);
    valor += f4.toInt();
    if (fracao.size() > 4 && fracao[4] >= '5')
        ++valor;
    p_Valor = Currency(int64_t(negativo ? -valor : valor));
    return true;
}

Currency Currency::Arredonda(int p_Casas) const
{
    if (p_Casas >= 4)
        return *this;
    if (p_Casas < 0)
        p_Casas = 0;
    const int64_t passo = Potencia10(4 - p_Casas);
    return Currency(DivideArredondando(m_Valor, passo) * passo);
}

Currency Currency::Trunca(int p_Casas) const
{
    if (p_Casas >= 4)
        return *this;
    const int64_t passo = Potencia10(4 - std::max(0, p_Casas));
    return Currency(m_Valor / passo * passo);
}

QString Currency::TextoSql(int p_Casas) const
{
    p_Casas = std::clamp(p_Casas, 0, 4);
    const int64_t v = Arredonda(p_Casas).m_Valor;
    // Adding 1 before negating avoids overflow for the lowest 64-bit value.
    const uint64_t a = v < 0 ? uint64_t(-(v + 1)) + 1 : uint64_t(v);
    QString t = QString::number(a / 10000);
    if (p_Casas > 0)
        t += '.' + QStringLiteral("%1").arg(a % 10000, 4, 10, QLatin1Char('0')).left(p_Casas);
    return v < 0 ? '-' + t : t;
}

TProdutoExato Currency::operator*(Currency o) const
{
    return TProdutoExato(__int128(m_Valor) * o.m_Valor);
}

Currency TProdutoExato::Arredonda(int p_Casas) const
{
    p_Casas = std::clamp(p_Casas, 0, 4);
    // One rounding from the exact product: 1.5 * 0.333 is 49950000 raw; with two places the step
    // is 10^6, giving 50, then 5000, or 0.50.
    const int64_t passo = Potencia10(8 - p_Casas);
    return Currency::DeBruto(DivideArredondando(m_Valor, passo) * Potencia10(4 - p_Casas));
}

Currency Currency::operator/(Currency o) const
{
    // The extra 10000 restores the scale that dividing two scaled values cancels; a zero divisor
    // gives zero.
    return Currency(DivideArredondando(__int128(m_Valor) * 10000, o.m_Valor));
}

Currency Currency::operator/(int64_t n) const
{
    return Currency(DivideArredondando(m_Valor, n));
}
