#pragma once
// Currency: a 64-bit count of ten-thousandths, as fees and funds are kept.
// Rounding is half-up on decimal digits (12.345 to 2 places gives 12.35;
// halves move away from zero), never on a binary double.
#include <QString>

#include <compare>
#include <cstdint>

class TProdutoExato;

class Currency {
public:
    constexpr Currency() = default;
    static constexpr Currency DeBruto(int64_t p_DezMilesimos) { return Currency(p_DezMilesimos); }
    static constexpr Currency DeInteiro(int64_t p_Valor) { return Currency(p_Valor * 10000); }
    // The double's shortest decimal text, rounded half-up to four places.
    static Currency DeDouble(double p_Valor);
    // "1.234,56" (screen) or "1234.56" (SQL): the last "," or "." followed by
    // one to four digits is the decimal separator. False when not a number.
    static bool DeTexto(const QString& p_Texto, Currency& p_Valor);

    constexpr int64_t Bruto() const { return m_Valor; }
    double ParaDouble() const { return double(m_Valor) / 10000.0; }

    // Rounded half-up to p_Casas decimal places (0 to 4).
    Currency Arredonda(int p_Casas) const;
    // Cut (towards zero) to p_Casas decimal places.
    Currency Trunca(int p_Casas) const;

    // "1234.5600" style text with "." and p_Casas places (rounded half-up).
    QString TextoSql(int p_Casas = 2) const;

    constexpr Currency operator+(Currency o) const { return Currency(m_Valor + o.m_Valor); }
    constexpr Currency operator-(Currency o) const { return Currency(m_Valor - o.m_Valor); }
    constexpr Currency operator-() const { return Currency(-m_Valor); }
    Currency& operator+=(Currency o) { m_Valor += o.m_Valor; return *this; }
    Currency& operator-=(Currency o) { m_Valor -= o.m_Valor; return *this; }
    // The product of an amount and a rate, exact until it is rounded once
    // (see TProdutoExato); quotients are rounded half-up to four places.
    TProdutoExato operator*(Currency o) const;
    Currency operator*(int64_t n) const { return Currency(m_Valor * n); }
    Currency operator/(Currency o) const;  // zero divisor: zero
    Currency operator/(int64_t n) const;

    friend constexpr bool operator==(Currency a, Currency b) { return a.m_Valor == b.m_Valor; }
    friend constexpr auto operator<=>(Currency a, Currency b) { return a.m_Valor <=> b.m_Valor; }

private:
    constexpr explicit Currency(int64_t v)
        : m_Valor(v)
    {
    }
    int64_t m_Valor = 0;
};

// An amount times a rate, kept exact (eight decimal places) so that it is
// rounded once: rounding it to four places and then to cents would turn
// 8.33 x 0.015 = 0.12495 into 0.1250 and then 0.13, where the fee is 0.12.
class TProdutoExato {
public:
    constexpr explicit TProdutoExato(__int128 p_CemMilionesimos)
        : m_Valor(p_CemMilionesimos)
    {
    }
    constexpr __int128 Bruto() const { return m_Valor; }
    // Rounded half-up (away from zero) to p_Casas decimal places (0 to 4).
    Currency Arredonda(int p_Casas) const;
    // Kept as an amount: four places, rounded half-up.
    operator Currency() const { return Arredonda(4); }
    QString TextoSql(int p_Casas = 2) const { return Arredonda(p_Casas).TextoSql(p_Casas); }

private:
    __int128 m_Valor;
};
