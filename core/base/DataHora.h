#pragma once
// TDateTime: days counted from 30/12/1899 as a double. 0 is the empty date; a
// value whose date part is 0 (30/12/1899) is a pure time. For values before
// 1899 the date part is the integer part and the time is the fraction's size.
#include <QDate>
#include <QDateTime>
#include <QTime>

class TDateTime {
public:
    constexpr TDateTime() = default;
    constexpr explicit TDateTime(double p_Valor)
        : m_Valor(p_Valor)
    {
    }

    static TDateTime DeData(const QDate& p_Data);  // invalid date: the empty date
    static TDateTime DeHora(const QTime& p_Hora);  // a pure time
    static TDateTime DeDataHora(const QDateTime& p_DataHora);
    static TDateTime DeDataEHora(const QDate& p_Data, const QTime& p_Hora);
    static TDateTime Agora();
    static TDateTime Hoje();

    constexpr double Valor() const { return m_Valor; }
    constexpr bool Vazia() const { return m_Valor == 0.0; }
    bool SomenteHora() const;  // the date part is 30/12/1899

    TDateTime ParteData() const;  // midnight of the same day
    TDateTime ParteHora() const;  // the time of day as a pure time
    QDate Data() const;           // 30/12/1899 for a pure time
    QTime Hora() const;           // to the millisecond
    QDateTime DataHora() const;

    // Text forms: dd/mm/yyyy for the screen, mm/dd/yyyy hh:nn:ss for scripts.
    QString TextoData() const;
    QString TextoHora() const;  // hh:nn:ss

    friend constexpr bool operator==(TDateTime a, TDateTime b) { return a.m_Valor == b.m_Valor; }
    friend constexpr auto operator<=>(TDateTime a, TDateTime b) { return a.m_Valor <=> b.m_Valor; }
    constexpr TDateTime operator+(double p_Dias) const { return TDateTime(m_Valor + p_Dias); }
    constexpr TDateTime operator-(double p_Dias) const { return TDateTime(m_Valor - p_Dias); }
    constexpr double operator-(TDateTime p_Outra) const { return m_Valor - p_Outra.m_Valor; }

    static QDate DataBase() { return QDate(1899, 12, 30); }

private:
    double m_Valor = 0.0;
};
