/*
 * Writes numbers, hours and dates in Portuguese words. A value is split into five groups of three
 * digits, each group goes through CentenaPorDigitos, and the text is put together from right to
 * left with the scale names between. The pieces carry spare blanks that are collapsed only at the
 * end, so the builders need not care about exact spacing. Dates reuse ValorPorExtenso for day and
 * year and then adjust case and wording. Two caches, one for small whole numbers and one for
 * dates, belong to each thread and so need no lock.
 */
#include "documents/redacao/Extenso.h"

#include "core/base/Numeros.h"
#include "core/base/Texto.h"
#include "documents/redacao/NomesFrases.h"

#include <QHash>

#include <array>
#include <cmath>
#include <vector>

namespace {

// The index is the digit itself, here and in the next three tables; 0 has an empty name because a
// zero digit is not spoken.
const std::array<const char*, 10> Centenas = {"",           "Cento",      "Duzentos", "Trezentos", "Quatrocentos",
                                               "Quinhentos", "Seiscentos", "Setecentos", "Oitocentos", "Novecentos"};
const std::array<const char*, 10> Dezenas = {"",          "Dez",      "Vinte",   "Trinta",  "Quarenta",
                                              "Cinquenta", "Sessenta", "Setenta", "Oitenta", "Noventa"};
// Indexed by the units digit of 11 to 19: 15 takes entry 5, "Quinze". Ten itself comes from
// Dezenas.
const std::array<const char*, 10> DezAVinte = {"",       "Onze",      "Doze",      "Treze",   "Quatorze",
                                                "Quinze", "Dezesseis", "Dezessete", "Dezoito", "Dezenove"};
const std::array<const char*, 10> Unidades = {"",      "Um",   "Dois", "Três", "Quatro",
                                               "Cinco", "Seis", "Sete", "Oito", "Nove"};

struct TEscala {
    const char* singular;
    const char* plural;
};
// In the order of the groups from the left, so entry 0 goes with the first three of the fifteen
// digits and entry 4, the units, has no name.
const std::array<TEscala, 5> Escalas = {{{"Trilhão", "Trilhões"}, {"Bilhão", "Bilhões"}, {"Milhão", "Milhões"},
                                          {"Mil", "Mil"}, {"", ""}}};

QString U(const char* p_Texto)
{
    return QString::fromUtf8(p_Texto);
}

QString Dois(int p_Numero)
{
    return CompletaEsquerda(QString::number(p_Numero), 2, QLatin1Char('0'));
}

}  // namespace

namespace {

// The hundreds of three digits, with the blanks the callers join.
QString CentenaPorDigitos(int c, int d, int u)
{
    // Converts the names once, on the first call, instead of on each use.
    static const auto tabela = [](const std::array<const char*, 10>& p_Nomes) {
        std::array<QString, 10> r;
        for (size_t i = 0; i < p_Nomes.size(); ++i)
            r[i] = QString::fromUtf8(p_Nomes[i]);
        return r;
    };
    static const std::array<QString, 10> centenas = tabela(Centenas), dezenas = tabela(Dezenas),
                                          dezAVinte = tabela(DezAVinte), unidades = tabela(Unidades);
    const int v = c * 100 + d * 10 + u;
    QString r;
    r.reserve(48);
    // Exactly one hundred is "Cem"; from 101 on the hundreds are "Cento", as in "Cento e Um".
    if (v == 100)
        r = QStringLiteral("Cem");
    else if (v > 0) {
        if (c > 0)
            r += centenas[c] + (d + u > 0 ? QLatin1String(" e ") : QLatin1String(" "));
        // 11 to 19 are single words. For 115 the result is "Cento e" and "Quinze"; 110 has no
        // units and takes the other branch, giving "Cento e" and "Dez".
        if (d == 1 && u > 0)
            r += QLatin1Char(' ') + dezAVinte[u];
        else {
            if (d > 0)
                r += QLatin1Char(' ') + dezenas[d] + (u > 0 ? QLatin1String(" e ") : QLatin1String(" "));
            if (u > 0)
                r += QLatin1Char(' ') + unidades[u];
            else
                r += QLatin1Char(' ');
        }
    }
    return r + QLatin1Char(' ');
}

int Digito(const QString& p_Texto, qsizetype p_Posicao)
{
    // A position past the end, or a character that is not a digit, counts as 0.
    return p_Texto.mid(p_Posicao, 1).toInt();
}

QString ValorPorExtensoCalculado(double p_Valor)
{
    // This blank is the result for zero and negative values, and also for a fraction that rounds
    // to no cents.
    QString texto = QStringLiteral(" ");
    if (p_Valor > 0) {
        // A whole value is written without the decimal text (the same digits).
        QString inteiro;
        int centavos = 0;
        if (p_Valor == std::floor(p_Valor)) {
            inteiro = QString::number(static_cast<qint64>(p_Valor)).rightJustified(15, QLatin1Char('0'));
        } else {
            // Eighteen characters: fifteen whole digits, the separator and two decimals. The cents
            // are therefore already rounded when they are read.
            const QString escrito = FormataNumeroComZeros(18, 2, p_Valor);
            inteiro = escrito.left(15);
            centavos = escrito.right(2).toInt();
        }
        const qint64 parteInteira = inteiro.toLongLong();
        if (centavos > 0)
            texto = CentenaPorDigitos(0, centavos / 10, centavos % 10)
                    + (centavos == 1 ? QStringLiteral("Centavo") : QStringLiteral("Centavos"));
        // The joining "E" needs a whole part before it: 2.50 ends in "E CINQUENTA CENTAVOS", while
        // 0.50 is just "CINQUENTA CENTAVOS".
        if (parteInteira > 0) {
            if (centavos > 0)
                texto = QStringLiteral(" E ") + texto;
            if (parteInteira != 1)
                texto = QLatin1Char(' ') + texto;
        }

        // Finds the last group that is not zero and counts those before it. For 1200 the groups
        // are 0, 0, 0, 1, 200, so ultimo is 4 and antes is 1.
        std::array<int, 5> grupos{};
        int ultimo = -1, antes = 0;
        for (int g = 0; g < 5; ++g) {
            grupos[g] = Digito(inteiro, g * 3) * 100 + Digito(inteiro, g * 3 + 1) * 10 + Digito(inteiro, g * 3 + 2);
            if (grupos[g] > 0) {
                if (ultimo >= 0)
                    ++antes;
                ultimo = g;
            }
        }
        // The test on antes comes first because ultimo is -1 when the whole part is 0, and grupos
        // must not be read there. With 1200, 200 is a whole hundred and takes the "E"; with 1234
        // the group 234 does not.
        const bool liga = antes > 0 && (grupos[ultimo] < 100 || grupos[ultimo] % 100 == 0);
        // Goes from the units up because each group is put in front of the text so far. The "E" is
        // added right after the last group, which leaves it between that group and the larger
        // ones.
        for (int g = 4; g >= 0; --g) {
            if (grupos[g] == 0)
                continue;
            const TEscala& e = Escalas[g];
            texto = CentenaPorDigitos(grupos[g] / 100, grupos[g] / 10 % 10, grupos[g] % 10)
                    + U(grupos[g] == 1 ? e.singular : e.plural) + QStringLiteral("   ") + texto;
            if (g == ultimo && liga)
                texto = QStringLiteral("E ") + texto;
        }
    }
    return RemoveEspacosDuplos(texto).toUpper();
}

}  // namespace

QString CentenaPorExtenso(const QString& p_Centena)
{
    // Digits are read from the left, so the text must be padded: "015" is fifteen, but "15" would
    // be read as 1, 5 and 0, one hundred and fifty.
    return CentenaPorDigitos(Digito(p_Centena, 0), Digito(p_Centena, 1), Digito(p_Centena, 2));
}

QString ValorPorExtenso(double p_Valor)
{
    // From this value on the whole part needs sixteen digits, one more than the five groups hold.
    if (p_Valor >= 1e15)
        throw EConversao(QStringLiteral("Valor acima do limite do extenso: ") + QString::number(p_Valor, 'f', 2));
    // Days, months, years, hours and small counts come back again and again
    // in one document: each is worked out once per thread.
    constexpr int Guardados = 10000;
    if (p_Valor > 0 && p_Valor < Guardados && p_Valor == std::floor(p_Valor)) {
        thread_local std::vector<QString> guardados(Guardados);
        QString& texto = guardados[static_cast<size_t>(p_Valor)];
        // A null text marks a number not worked out yet; a finished text has at least one
        // character and so is not null.
        if (texto.isNull())
            texto = ValorPorExtensoCalculado(p_Valor);
        return texto;
    }
    return ValorPorExtensoCalculado(p_Valor);
}

QString HoraPorExtenso(const QTime& p_Hora)
{
    const int h = p_Hora.hour();
    const int m = p_Hora.minute();
    QString horas;
    // Hours are feminine and ValorPorExtenso gives the masculine "um" and "dois", so the hours
    // ending in one or two are written out here. Minutes are masculine and need no such cases.
    switch (h) {
    case 0: horas = QStringLiteral("zero hora"); break;
    case 1: horas = QStringLiteral("uma hora"); break;
    case 2: horas = QStringLiteral("duas horas"); break;
    case 21: horas = QStringLiteral("vinte e uma horas"); break;
    case 22: horas = QStringLiteral("vinte e duas horas"); break;
    default: horas = ValorPorExtenso(h) + QStringLiteral(" horas");
    }
    if (m == 1)
        horas += QStringLiteral(" e ") + ValorPorExtenso(1) + QStringLiteral(" minuto");
    else if (m > 1)
        horas += QStringLiteral(" e ") + ValorPorExtenso(m) + QStringLiteral(" minutos");
    return horas;
}

QString HoraPorExtensoNumerica(const QTime& p_Hora)
{
    // Hours 0 and 1 take the singular, and full hours leave the minutes out: 14:05 gives "14 horas
    // e 05 minutos", 00:00 gives "00 hora".
    const int h = p_Hora.hour();
    const int m = p_Hora.minute();
    QString r = h == 0 ? QStringLiteral("00 hora")
                       : (h == 1 ? QStringLiteral("01 hora") : Dois(h) + QStringLiteral(" horas"));
    if (m == 1)
        r += QStringLiteral(" e 01 minuto");
    else if (m > 1)
        r += QStringLiteral(" e ") + Dois(m) + QStringLiteral(" minutos");
    return r;
}

QString RetornaNomeMes(int p_Mes)
{
    static const std::array<const char*, 12> meses = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",
                                                      "MAIO",    "JUNHO",     "JULHO",    "AGOSTO",
                                                      "SETEMBRO", "OUTUBRO",  "NOVEMBRO", "DEZEMBRO"};
    if (p_Mes < 1 || p_Mes > 12)
        return QString();
    return U(meses[p_Mes - 1]);
}

QString DataPorExtenso(TDateTime p_Data)
{
    if (p_Data.Valor() <= 0)
        return QString();
    return DataPorExtenso(p_Data.Data());
}

namespace {

QString DataPorExtensoCalculada(const QDate& d)
{
    QString ano = Apara(ValorPorExtenso(d.year()));
    // Drops the "UM" of "UM MIL": 1999 starts with "MIL NOVECENTOS". The blank in the test keeps
    // other words that begin with the same letters intact.
    if (ano.startsWith(QLatin1String("UM ")))
        ano = ano.mid(3);
    QString r = FormataNomeProprio(Apara(ValorPorExtenso(d.day()))) + QStringLiteral(" de ")
                + FormataNomeProprio(RetornaNomeMes(d.month())) + QStringLiteral(" de ") + FormataNomeProprio(ano);
    r = Apara(RemoveEspacosDuplos(r));
    // The first of the month is an ordinal. Only the two letters go and the blank stays, so "Um de
    // Março" becomes "Primeiro de Março"; "Vinte e Um" does not start with it and is left alone.
    if (r.startsWith(QLatin1String("Um ")))
        r = QStringLiteral("Primeiro") + r.mid(2);
    return r;
}

}  // namespace

QString DataPorExtenso(const QDate& d)
{
    if (!d.isValid())
        return QString();
    // The same few dates fill a document's many markers.
    thread_local QHash<qint64, QString> datas;
    const auto achada = datas.constFind(d.toJulianDay());
    if (achada != datas.constEnd())
        return *achada;
    // Past 4096 entries the whole cache is dropped, which bounds its memory without tracking which
    // dates are still in use.
    if (datas.size() > 4096)
        datas.clear();
    return *datas.insert(d.toJulianDay(), DataPorExtensoCalculada(d));
}
