/*
 * Turns loosely typed variants into the member types of mapped classes, builds each class's
 * property table and answers lookups on it. The accessors bound to a property store incoming
 * values through the DeVariant conversions, where a null or unreadable value becomes the type's
 * zero or empty value instead of an error. Monta runs a class's declarations, which append
 * properties through Nova and attach further attributes by name, then moves the finished map out.
 * On the way it publishes the captions in a process-wide table behind one mutex, so TituloDaColuna
 * knows a column only once a class mapping it has been built.
 */
#include "core/data/MapaClasse.h"

#include "core/data/FbCliente.h"
#include "core/data/TituloColuna.h"

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>
#include <map>
#include <mutex>

namespace Mapa {

namespace {

// Byte arrays count as text because QVariant converts them to a string, so the parsing below
// serves both.
bool EhTexto(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
}

}  // namespace

int TValor<int>::DeVariant(const QVariant& v)
{
    return int(TValor<qint64>::DeVariant(v));
}

// Text must be a whole number: " 42 " gives 42 but "12,5" gives 0, while a double of 12.5 gives
// 12.
qint64 TValor<qint64>::DeVariant(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return 0;
    bool ok = false;
    if (EhTexto(v)) {
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        return ok ? n : 0;
    }
    // Cut here because QVariant's own conversion rounds: 2.7 must give 2, not 3.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return qint64(std::trunc(v.toDouble()));
    if (v.typeId() == QMetaType::fromType<TNumeroEscalado>().id()) {
        TNumeroEscalado e = v.value<TNumeroEscalado>();
        // Drops one decimal digit per step, towards zero: valor 12345 with escala 2 goes 1234,
        // then 123. An escala of 0 leaves the value as it is.
        while (e.escala-- > 0)
            e.valor /= 10;
        return e.valor;
    }
    const qint64 n = v.toLongLong(&ok);
    return ok ? n : 0;
}

double TValor<double>::DeVariant(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return 0;
    bool ok = false;
    if (EhTexto(v)) {
        QString t = v.toString().trimmed();
        // Comma and point both serve as the decimal mark, so thousands separators are not
        // accepted: "1.234,5" becomes "1.234.5", fails to parse and gives 0.
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        const double d = t.toDouble(&ok);
        return ok ? d : 0;
    }
    if (v.typeId() == QMetaType::fromType<Currency>().id())
        return v.value<Currency>().ParaDouble();
    if (v.typeId() == QMetaType::fromType<TNumeroEscalado>().id()) {
        const TNumeroEscalado e = v.value<TNumeroEscalado>();
        return double(e.valor) / std::pow(10.0, e.escala);
    }
    const double d = v.toDouble(&ok);
    return ok ? d : 0;
}

QString TValor<double>::Texto(double v)
{
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 shows as 0,3. From 1e15 upwards the
    // text takes exponent form.
    return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

bool TValor<bool>::DeVariant(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return false;
    // Any text outside this list is false, so "2" is false although the number 2 is true through
    // toBool.
    if (EhTexto(v)) {
        const QString t = v.toString().trimmed().toUpper();
        return t == QLatin1String("S") || t == QLatin1String("T") || t == QLatin1String("TRUE") ||
               t == QLatin1String("1") || t == QLatin1String("SIM");
    }
    return v.toBool();
}

QString TValor<QString>::DeVariant(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    // Date-times and doubles take their own text form, so that 2.5 reads "2,5" and not the "2.5"
    // of QVariant.
    if (v.typeId() == QMetaType::fromType<TDateTime>().id())
        return TValor<TDateTime>::Texto(v.value<TDateTime>());
    if (v.typeId() == QMetaType::Double)
        return TValor<double>::Texto(v.toDouble());
    return v.toString();
}

TDateTime TValor<TDateTime>::DeVariant(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return TDateTime();
    switch (v.typeId()) {
    case QMetaType::QDate: return TDateTime::DeData(v.toDate());
    case QMetaType::QTime: return TDateTime::DeHora(v.toTime());
    case QMetaType::QDateTime: return TDateTime::DeDataHora(v.toDateTime());
    case QMetaType::Double: return TDateTime(v.toDouble());
    default: break;
    }
    // A custom type's id is known only at run time, so it cannot be a case label in the switch
    // above.
    if (v.typeId() == QMetaType::fromType<TDateTime>().id())
        return v.value<TDateTime>();
    TDateTime d;
    if (EhTexto(v) && DataHoraDeTexto(v.toString(), d))
        return d;
    return TDateTime();
}

QString TValor<TDateTime>::Texto(TDateTime v)
{
    // The date, then the time when there is one; a pure time alone.
    const bool temHora = v.Hora() != QTime(0, 0);
    // Midnight counts as having no time: a date at 00:00 shows the date alone, and a pure time of
    // 00:00 also goes through TextoData.
    if (v.SomenteHora() && temHora)
        return v.TextoHora();
    return temHora ? v.TextoData() + QLatin1Char(' ') + v.TextoHora() : v.TextoData();
}

Currency TValor<Currency>::DeVariant(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return Currency();
    if (v.typeId() == QMetaType::fromType<Currency>().id())
        return v.value<Currency>();
    if (v.typeId() == QMetaType::fromType<TNumeroEscalado>().id()) {
        TNumeroEscalado e = v.value<TNumeroEscalado>();
        qint64 bruto = e.valor;
        int escala = e.escala;
        // Brings the value to Currency's four places; at most one of the two loops runs. Valor
        // 12345 with escala 2 becomes 1234500 (123.45); 1234567 with escala 6 becomes 12345
        // (1.2345).
        for (; escala < 4; ++escala)
            bruto *= 10;
        for (; escala > 4; --escala)
            bruto /= 10;  // more than four places: cut
        return Currency::DeBruto(bruto);
    }
    Currency c;
    if (EhTexto(v))
        return Currency::DeTexto(v.toString().trimmed(), c) ? c : Currency();
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return Currency::DeDouble(v.toDouble());
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    return ok ? Currency::DeInteiro(n) : Currency();
}

QString TValor<Currency>::Texto(Currency v)
{
    // As the workstation writes an amount: decimal comma, no trailing zeros.
    QString t = v.TextoSql(4);
    // The zeros stop at the point, so those of the whole part survive: "12.5000" becomes "12.5",
    // and "100.0000" becomes "100." and then "100".
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

QImage TValor<QImage>::DeVariant(const QVariant& v)
{
    if (v.typeId() == QMetaType::QImage)
        return v.value<QImage>();
    if (v.typeId() == QMetaType::QByteArray) {
        QImage i;
        // Bytes that are no readable picture leave the image null, the same result as for a null
        // variant.
        i.loadFromData(v.toByteArray());
        return i;
    }
    return QImage();
}

// Tries date with time, then date alone, then time alone. p_Valor is written only on success, so a
// caller's default survives a false.
bool DataHoraDeTexto(const QString& p_Texto, TDateTime& p_Valor)
{
    const QString t = p_Texto.trimmed();
    if (t.isEmpty())
        return false;
    static const char* const formatosDataHora[] = {"dd/MM/yyyy HH:mm:ss", "d/M/yyyy H:mm:ss", "dd/MM/yyyy HH:mm",
                                                   "d/M/yyyy H:mm", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss"};
    for (const char* f : formatosDataHora) {
        // Date and time read apart: a time the local zone skips is still a time.
        const QString formato = QLatin1String(f);
        // The pattern's own separator, blank or T, is also the one looked for in the text.
        // "05/03/2024 14:30" splits at the blank, fails the two patterns with seconds and matches
        // the third.
        const qsizetype corte = formato.indexOf(QLatin1Char(' ')) >= 0 ? formato.indexOf(QLatin1Char(' '))
                                                                        : formato.indexOf(QLatin1Char('T'));
        const qsizetype corteTexto = t.indexOf(formato[corte]);
        // No separator, or nothing before it, means this pattern has no date part to read.
        if (corteTexto <= 0)
            continue;
        const QDate d = QDate::fromString(t.left(corteTexto), formato.left(corte));
        const QTime h = QTime::fromString(t.mid(corteTexto + 1), formato.mid(corte + 1));
        if (d.isValid() && h.isValid()) {
            p_Valor = TDateTime::DeDataEHora(d, h);
            return true;
        }
    }
    static const char* const formatosData[] = {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd"};
    for (const char* f : formatosData) {
        const QDate d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid()) {
            p_Valor = TDateTime::DeData(d);
            return true;
        }
    }
    static const char* const formatosHora[] = {"HH:mm:ss", "H:mm:ss", "HH:mm", "H:mm", "HH:mm:ss.zzz"};
    for (const char* f : formatosHora) {
        const QTime h = QTime::fromString(t, QLatin1String(f));
        if (h.isValid()) {
            p_Valor = TDateTime::DeHora(h);
            return true;
        }
    }
    return false;
}

}  // namespace Mapa

bool TPropriedade::DataHora(const TModel& p_Objeto, TDateTime& p_Valor) const
{
    // For column and value properties only: a detail list has no reader bound, and calling the
    // empty std::function throws.
    const QVariant v = Le(p_Objeto);
    if (m_Tipo == TTipoValor::DataHora) {
        // A date-time member succeeds even when it holds zero; only the text route can return
        // false.
        p_Valor = v.value<TDateTime>();
        return true;
    }
    return Mapa::DataHoraDeTexto(Texto(p_Objeto), p_Valor);
}

// The pointer refers into this map's own vector, so it is valid only as long as the map stays in
// place.
const TPropriedade* TMapaClasse::Propriedade(const QString& p_Nome) const
{
    for (const auto& p : m_Propriedades)
        if (p.Nome() == p_Nome)
            return &p;
    return nullptr;
}

const TPropriedade* TMapaClasse::PropriedadeDaColuna(const QString& p_Coluna) const
{
    for (const auto& p : m_Propriedades)
        if (p.Campo() && p.Campo()->Nome() == p_Coluna)
            return &p;
    return nullptr;
}

namespace {

// Captions of the columns of every class mapped so far, by table and column (upper case).
std::map<QString, std::map<QString, QString>>& Titulos()
{
    // Created on first use, so a map built during static initialisation already finds the table
    // ready.
    static std::map<QString, std::map<QString, QString>> titulos;
    return titulos;
}

std::mutex& MutexTitulos()
{
    static std::mutex m;
    return m;
}

}  // namespace

TMapaClasse TConstrutorMapa::Monta(const char* p_Tabela, const std::function<void(TConstrutorMapa&)>& p_Declaracoes)
{
    TConstrutorMapa c;
    const QString tabela = QString::fromUtf8(p_Tabela);
    if (!tabela.isEmpty())
        c.m_Mapa.m_Tabela = std::make_unique<TTabela>(tabela);
    // Runs before the lock is taken: a declaration that builds another class's map comes back into
    // Monta, and the mutex is not recursive.
    p_Declaracoes(c);
    if (!tabela.isEmpty()) {
        const std::lock_guard<std::mutex> trava(MutexTitulos());
        auto& titulos = Titulos()[tabela.toUpper()];
        // emplace never replaces, so when two classes map the same column of a table, the first
        // one built sets the caption.
        for (const TPropriedade& p : c.m_Mapa.m_Propriedades)
            if (p.Campo() && !p.Campo()->Titulo().trimmed().isEmpty())
                titulos.emplace(p.Campo()->Nome().toUpper(), p.Campo()->Titulo().trimmed());
    }
    // The explicit move is required: a member is not moved on return by itself, and the unique_ptr
    // to the table forbids a copy. The m_Campo pointers stay valid, since the attributes they
    // point to live on the heap.
    return std::move(c.m_Mapa);
}

// Ignores case and outer blanks, and returns an empty string for an unknown table or column, or
// one without a caption.
QString TituloDaColuna(const QString& p_Tabela, const QString& p_Coluna)
{
    const std::lock_guard<std::mutex> trava(MutexTitulos());
    // Searched with find, as operator[] would add an empty entry for each unknown table asked
    // about.
    const auto& titulos = Titulos();
    const auto t = titulos.find(p_Tabela.trimmed().toUpper());
    if (t == titulos.end())
        return QString();
    const auto c = t->second.find(p_Coluna.trimmed().toUpper());
    return c == t->second.end() ? QString() : c->second;
}

// The reference lasts only until the next call, when push_back may move the vector. Callers must
// finish the property, accessors included, before declaring another.
TPropriedade& TConstrutorMapa::Nova(const char* p_Nome, TPropriedade::TGenero p_Genero, TTipoValor p_Tipo)
{
    TPropriedade p;
    p.m_Nome = QString::fromUtf8(p_Nome);
    p.m_Genero = p_Genero;
    p.m_Tipo = p_Tipo;
    m_Mapa.m_Propriedades.push_back(std::move(p));
    return m_Mapa.m_Propriedades.back();
}

void TConstrutorMapa::Atributo(const char* p_Nome, std::shared_ptr<const TCustomAttribute> p_Atributo)
{
    const QString nome = QString::fromUtf8(p_Nome);
    for (auto& p : m_Mapa.m_Propriedades)
        if (p.m_Nome == nome) {
            // The pointer is moved out here, so the loop must end at once; with repeated names the
            // first property receives the attribute.
            p.m_Atributos.push_back(std::move(p_Atributo));
            return;
        }
}
