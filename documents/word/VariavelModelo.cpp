/*
 * Renders a template value in six ways and builds the markers those renderings replace.
 * RenderizacoesVariavel fills the array with the default and then hands the value to the routine
 * of its type; a form that the type does not write keeps the default. The readers for dates, hours
 * and integers raise EConversao, and because the array is local the caller never sees a
 * half-filled one. Words for dates, hours and small numbers are cached per thread, so these caches
 * need no lock.
 */
#include "documents/word/VariavelModelo.h"

#include "core/base/Numeros.h"
#include "core/base/Texto.h"
#include "documents/redacao/Extenso.h"
#include "documents/redacao/NomesFrases.h"

#include <QDate>
#include <QHash>
#include <QTime>

#include <vector>

namespace {

std::pair<QChar, QChar> Sinais(TFormaMarcador p_Forma)
{
    switch (p_Forma) {
    case TFormaMarcador::Angulo: return {QLatin1Char('<'), QLatin1Char('>')};
    case TFormaMarcador::Cerquilha: return {QLatin1Char('#'), QLatin1Char('#')};
    case TFormaMarcador::Mais: return {QLatin1Char('+'), QLatin1Char('+')};
    case TFormaMarcador::Exclamacao: return {QLatin1Char('!'), QLatin1Char('!')};
    case TFormaMarcador::Arroba: return {QLatin1Char('@'), QLatin1Char('@')};
    // The bracket form leaves the switch and uses the last return, which also gives the function a
    // value on every path.
    case TFormaMarcador::Parenteses: break;
    }
    return {QLatin1Char('('), QLatin1Char(')')};
}

int Indice(TFormaMarcador p_Forma)
{
    // The order of the enum fixes the layout of every six-element array here, the cached ones
    // included.
    return static_cast<int>(p_Forma);
}

QString Dois(int p_Numero)
{
    return CompletaEsquerda(QString::number(p_Numero), 2, QLatin1Char('0'));
}

// The p_Quantos digits at p_Inicio as a number; -1 when one is not a digit.
int Digitos(const QString& p_Texto, qsizetype p_Inicio, qsizetype p_Quantos)
{
    int n = 0;
    for (qsizetype i = p_Inicio; i < p_Inicio + p_Quantos; ++i) {
        // The index is not checked here, so callers test the text's size before asking for digits.
        const char16_t c = p_Texto[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        // For "12" n goes from 0 to 1 and then to 1 * 10 + 2 = 12. Callers ask for four digits at
        // most, which cannot overflow an int.
        n = n * 10 + (c - u'0');
    }
    return n;
}

QDate LeData(const QString& p_Valor)
{
    const QString texto = Apara(p_Valor);
    // The form every field writes, read without the general parser.
    if (texto.size() == 10 && texto[2] == u'/' && texto[5] == u'/') {
        // The digits are checked before the date is built. A well-shaped but impossible date such
        // as 31/02/2024 fails isValid, goes on to the general parser and is refused there with the
        // exception.
        const int dia = Digitos(texto, 0, 2), mes = Digitos(texto, 3, 2), ano = Digitos(texto, 6, 4);
        if (dia >= 0 && mes >= 0 && ano >= 0 && QDate::isValid(ano, mes, dia))
            return QDate(ano, mes, dia);
    }
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw EConversao(QStringLiteral("'") + p_Valor + QStringLiteral("' não é uma data válida"));
    return d;
}

QTime LeHora(const QString& p_Valor)
{
    // Only the first five characters after trimming count, so "14:30:59" is read as 14:30 and the
    // seconds are dropped.
    const QString cinco = Apara(p_Valor).left(5);
    if (cinco.size() == 5 && cinco[2] == u':') {
        const int h = Digitos(cinco, 0, 2), m = Digitos(cinco, 3, 2);
        if (h >= 0 && m >= 0 && QTime::isValid(h, m, 0))
            return QTime(h, m);
    }
    QTime t = QTime::fromString(cinco, QStringLiteral("HH:mm"));
    // An hour with one digit, such as "9:05", is four characters long and skips the quick path
    // above; this format accepts it.
    if (!t.isValid())
        t = QTime::fromString(cinco, QStringLiteral("H:mm"));
    if (!t.isValid())
        throw EConversao(QStringLiteral("'") + p_Valor + QStringLiteral("' não é uma hora válida"));
    return t;
}

qint64 LeInteiro(const QString& p_Valor)
{
    bool ok = false;
    // ok turns false for letters, for a decimal such as "3,5" and for a number beyond 64 bits, so
    // none of these passes as 0.
    const qint64 n = Apara(p_Valor).toLongLong(&ok);
    if (!ok)
        throw EConversao(QStringLiteral("'") + p_Valor + QStringLiteral("' não é um número inteiro válido"));
    return n;
}

// Fills five of the six forms. The hash form is left to RenderizaData, because it repeats the text
// as received and so cannot be shared between equal dates.
void RenderizaDataCalculada(const QDate& d, std::array<QString, 6>& r)
{
    QString angulo = DataPorExtenso(d);
    // On the first of the month the words get a leading space, and the plus and bang forms inherit
    // it because they are made from the same text. The at form is built separately and has none.
    if (d.day() == 1)
        angulo = QLatin1Char(' ') + angulo;
    r[Indice(TFormaMarcador::Angulo)] = angulo;
    r[Indice(TFormaMarcador::Mais)] = angulo.toUpper();
    r[Indice(TFormaMarcador::Exclamacao)] = angulo.toLower();
    const QString mes = RetornaNomeMes(d.month()).toLower();
    r[Indice(TFormaMarcador::Arroba)] = Dois(d.day()) + QStringLiteral(" de ") + mes + QStringLiteral(" de ")
                                        + QString::number(d.year());
    QString parenteses = Apara(ValorPorExtenso(d.day())).toLower() + QStringLiteral(" (") + Dois(d.day())
                         + QStringLiteral(") de ") + mes + QStringLiteral(" (") + Dois(d.month())
                         + QStringLiteral(") de ") + Apara(ValorPorExtenso(d.year())).toLower() + QStringLiteral(" (")
                         + QString::number(d.year()) + QLatin1Char(')');
    // Day 1 would begin with "um (01) de". Cutting from the first bracket and putting the ordinal
    // in front gives " primeiro (01) de" and the rest unchanged. Day 21 does not start with "um ",
    // so it is not touched.
    if (parenteses.startsWith(QLatin1String("um ")))
        parenteses = QStringLiteral(" primeiro ") + parenteses.mid(parenteses.indexOf(QLatin1Char('(')));
    r[Indice(TFormaMarcador::Parenteses)] = parenteses;
}

// A document's dates are few and come back in many markers: each date's
// forms are worked out once per thread.
void RenderizaData(const QString& p_Valor, std::array<QString, 6>& r)
{
    const QDate d = LeData(p_Valor);
    thread_local QHash<qint64, std::array<QString, 6>> datas;
    // The key is the Julian day, so the same date written with different spaces around it finds
    // the same entry.
    auto achada = datas.constFind(d.toJulianDay());
    if (achada == datas.constEnd()) {
        // The whole cache is dropped once it passes 4096 dates, which bounds its memory. The
        // iterator is assigned again by the insert below, so the clear leaves no stale one in use.
        if (datas.size() > 4096)
            datas.clear();
        std::array<QString, 6> formas;
        RenderizaDataCalculada(d, formas);
        achada = datas.insert(d.toJulianDay(), formas);
    }
    r = *achada;
    // Must come after the copy, which overwrites all six forms and brings an empty hash form from
    // the cache.
    r[Indice(TFormaMarcador::Cerquilha)] = p_Valor;
}

void RenderizaHora(const QString& p_Valor, bool p_ComH, std::array<QString, 6>& r)
{
    const QTime t = LeHora(p_Valor);
    // The hour in words, once per minute of the day and thread.
    thread_local std::vector<QString> horas(24 * 60);
    // The slot is the minute of the day: 14:30 gives 14 * 60 + 30 = 870. A valid time reaches 1439
    // at most, inside the 1440 slots.
    QString& guardada = horas[static_cast<size_t>(t.hour() * 60 + t.minute())];
    // A null string marks a slot not worked out yet.
    if (guardada.isNull())
        guardada = FormataNomeProprio(HoraPorExtenso(t));
    const QString angulo = guardada;
    r[Indice(TFormaMarcador::Angulo)] = angulo;
    QString cinco = p_Valor.left(5);
    // With p_ComH "14:30" becomes "14h30", in the hash form only.
    if (p_ComH)
        cinco.replace(QLatin1Char(':'), QLatin1Char('h'));
    r[Indice(TFormaMarcador::Cerquilha)] = cinco;
    r[Indice(TFormaMarcador::Mais)] = angulo.toUpper();
    r[Indice(TFormaMarcador::Exclamacao)] = angulo.toLower();
    // The bracket form is not written for hours and keeps the default.
    r[Indice(TFormaMarcador::Arroba)] = HoraPorExtensoNumerica(t);
}

void RenderizaNumero(const QString& p_Valor, std::array<QString, 6>& r)
{
    const qint64 n = LeInteiro(p_Valor);
    // Small numbers (ages, counts, pages) come back often: their words are
    // kept once per thread.
    constexpr qint64 Guardados = 10000;
    thread_local std::vector<QString> guardados(static_cast<size_t>(Guardados));
    const auto emPalavras = [](qint64 p_N) {
        return Apara(FormataNomeProprio(ValorPorExtenso(static_cast<double>(p_N)).toLower()));
    };
    QString angulo;
    // The range test guards the index: negative numbers and those from 10000 up have no slot and
    // are put into words on each call.
    if (n >= 0 && n < Guardados) {
        QString& guardado = guardados[static_cast<size_t>(n)];
        if (guardado.isNull())
            guardado = emPalavras(n);
        angulo = guardado;
    } else {
        angulo = emPalavras(n);
    }
    r[Indice(TFormaMarcador::Angulo)] = angulo;
    r[Indice(TFormaMarcador::Cerquilha)] = p_Valor;
    r[Indice(TFormaMarcador::Mais)] = angulo.toUpper();
    r[Indice(TFormaMarcador::Exclamacao)] = angulo.toLower();
    // Uses the number read, while the hash form repeats the text: "007" gives "7" here and "007"
    // there. The at form is not written for numbers and keeps the default.
    r[Indice(TFormaMarcador::Parenteses)] = QString::number(n);
}

}  // namespace

QString Marcador(TFormaMarcador p_Forma, const QString& p_Variavel)
{
    const auto [abre, fecha] = Sinais(p_Forma);
    QString marcador;
    // Room for the name and its two signs, so the appends below need one allocation.
    marcador.reserve(p_Variavel.size() + 2);
    marcador += abre;
    marcador += p_Variavel;
    marcador += fecha;
    return marcador;
}

QString MarcadorAuxiliar(TFormaMarcador p_Forma, const QString& p_Variavel)
{
    return Marcador(p_Forma, p_Variavel + QStringLiteral("AUXDXR"));
}

std::array<QString, 6> RenderizacoesVariavel(const QString& p_Conteudo, const QString& p_Tipo,
                                             const QString& p_ConteudoPadraoQuandoVazio)
{
    std::array<QString, 6> r;
    r.fill(p_ConteudoPadraoQuandoVazio);
    // Returning here keeps blank text away from the readers, which would raise EConversao on it.
    if (Apara(p_Conteudo).isEmpty())
        return r;
    if (p_Tipo == QLatin1String("TEXTO")) {
        // The at and bracket forms are not written for plain text and keep the default.
        r[Indice(TFormaMarcador::Angulo)] = FormataNomeProprio(p_Conteudo);
        r[Indice(TFormaMarcador::Cerquilha)] = p_Conteudo;
        r[Indice(TFormaMarcador::Mais)] = p_Conteudo.toUpper();
        r[Indice(TFormaMarcador::Exclamacao)] = p_Conteudo.toLower();
    } else if (p_Tipo == QLatin1String("DATA")) {
        const QString data = Apara(p_Conteudo);
        // A date mask with nothing typed in trims down to "/  /", and 30/12/1899 is day zero of
        // OLE dates. Both count as no date and leave the default in place instead of raising an
        // error.
        if (data != QLatin1String("/  /") && data != QLatin1String("30/12/1899"))
            RenderizaData(p_Conteudo, r);
    } else if (p_Tipo == QLatin1String("HORA") || p_Tipo == QLatin1String("HORAH")) {
        RenderizaHora(p_Conteudo, p_Tipo == QLatin1String("HORAH"), r);
    } else if (p_Tipo == QStringLiteral("NÚMERO")) {
        RenderizaNumero(p_Conteudo, r);
    }
    return r;
}
