/*
 * Keeps a table in memory as one row-major vector of small cells: short text lies in the cell,
 * longer text in shared blocks, unusual values in a side list. Rows come from a Firebird command
 * or are appended; field objects hold no value but read and write the current row through the data
 * set, converting to the field's kind on writing. The state decides what is allowed, and moving
 * the cursor first posts a pending row. Row marks and copies of deleted rows record changes until
 * confirmed, and observers are told of cursor, row and structure changes.
 */
#include "core/data/DataSetMemoria.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// An exponent of zero or less gives 1. The largest that fits in 64 bits is 18.
qint64 Potencia10(int p_Expoente)
{
    qint64 r = 1;
    for (int i = 0; i < p_Expoente; ++i)
        r *= 10;
    return r;
}

// value / 10^escala moved to another scale, rounding half away from zero.
qint64 Reescala(qint64 p_Valor, int p_De, int p_Para)
{
    // Moving to more places only appends zeros: 1234 from scale 2 to 4 is 123400. The product must
    // fit in 64 bits.
    if (p_Para >= p_De)
        return p_Valor * Potencia10(p_Para - p_De);
    const qint64 div = Potencia10(p_De - p_Para);
    const qint64 q = p_Valor / div;
    const qint64 resto = p_Valor % div;
    // The remainder has the sign of the value, so its size is compared. From scale 3 to 2, 12345
    // leaves 5 and becomes 1235, and -12345 becomes -1235. The sign is taken from the value
    // because the quotient may be 0, as for -5, which becomes -1.
    if (2 * (resto < 0 ? -resto : resto) >= div)
        return p_Valor < 0 ? q - 1 : q + 1;
    return q;
}

// Writes the digits without going through floating point: -1234 at scale 2 is "-12,34" with a
// comma as separator. The sign is held apart so that zeros are filled in after it.
QString TextoEscalado(const TNumeroEscalado& e, QChar p_Separador)
{
    if (e.escala <= 0)
        return QString::number(e.valor);
    const bool negativo = e.valor < 0;
    QString d = QString::number(negativo ? -e.valor : e.valor);
    // Fills up to one digit more than the scale, so that a digit stands before the separator: 5 at
    // scale 2 becomes "005" and then "0,05".
    while (d.size() <= e.escala)
        d.prepend('0');
    d.insert(d.size() - e.escala, p_Separador);
    return negativo ? '-' + d : d;
}

// Accepts comma or point as the decimal mark and no thousands mark: "1.234,56" leaves a point in
// the fraction and is refused. "12,345" read at scale 2 gives the digits 12345 with 3 places,
// rescaled to 1235. On false the output is untouched.
bool LeEscalado(const QString& p_Texto, int p_Escala, TNumeroEscalado& p_Saida)
{
    QString t = p_Texto.trimmed();
    t.replace(',', '.');
    const int ponto = int(t.indexOf('.'));
    QString inteira = ponto < 0 ? t : t.left(ponto);
    QString fracao = ponto < 0 ? QString() : t.mid(ponto + 1);
    // The sign is remembered before it is removed, since the check below admits only digits. This
    // also lets "-,5" through, whose whole part is then empty.
    bool negativo = inteira.startsWith('-');
    if (negativo || inteira.startsWith('+'))
        inteira.remove(0, 1);
    // Catches empty text, a lone sign and a lone decimal mark.
    if (inteira.isEmpty() && fracao.isEmpty())
        return false;
    for (const QString& parte : {inteira, fracao})
        for (QChar c : parte)
            if (!c.isDigit())
                return false;
    const int casas = int(fracao.size());
    bool ok = true;
    const qint64 bruto = (inteira + fracao).isEmpty() ? 0 : (inteira + fracao).toLongLong(&ok);
    // Digits that do not fit in 64 bits are refused rather than wrapped.
    if (!ok)
        return false;
    p_Saida.escala = p_Escala;
    p_Saida.valor = Reescala(negativo ? -bruto : bruto, casas, p_Escala);
    return true;
}

// UTC serves here as a label for plain clock time, with no conversion. It keeps daylight-saving
// rules out, and CelulaDe has a compact form only for date-times with this label.
QDateTime DataHoraSemFuso(const QDate& p_Data, const QTime& p_Hora)
{
    return QDateTime(p_Data, p_Hora, Qt::UTC);
}

// It must not return: the date and time cases of Converte have no break after calling it and would
// run into the next case.
[[noreturn]] void ErroConversao(const QVariant& p_Valor, const QString& p_Campo, const char* p_Tipo)
{
    throw EDataSetMemoria(QStringLiteral("'%1' não é um valor %2 válido para o campo '%3'.")
                              .arg(p_Valor.toString(), QString::fromLatin1(p_Tipo), p_Campo));
}

// Scaled values are rescaled and whole numbers multiplied, so 7 at scale 2 is 700; floating ones
// are rounded half away from zero. The remaining types go through their text, which raises an
// error if it is not a number.
TNumeroEscalado ComoEscalado(const QVariant& v, int p_Escala, const QString& p_Campo)
{
    if (v.metaType() == QMetaType::fromType<TNumeroEscalado>()) {
        const auto e = v.value<TNumeroEscalado>();
        return TNumeroEscalado{Reescala(e.valor, e.escala, p_Escala), p_Escala};
    }
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return TNumeroEscalado{v.toLongLong() * Potencia10(p_Escala), p_Escala};
    case QMetaType::Double:
    case QMetaType::Float:
        return TNumeroEscalado{qint64(std::llround(v.toDouble() * double(Potencia10(p_Escala)))), p_Escala};
    default: {
        TNumeroEscalado e;
        if (!LeEscalado(v.toString(), p_Escala, e))
            ErroConversao(v, p_Campo, "numérico");
        return e;
    }
    }
}

// A value converted to what a field of the given kind stores.
QVariant Converte(const QVariant& v, const TDefinicaoCampo& d)
{
    // Null passes for every kind and becomes an invalid QVariant, which CelulaDe stores as a null
    // cell. Whether the field may be null is checked by Grava.
    if (!v.isValid() || v.isNull())
        return QVariant();
    switch (d.tipo) {
    case TTipoColuna::Texto: {
        // Stored text uses a point for scaled numbers, whereas TextoDe shows them with a comma.
        QString t = v.metaType() == QMetaType::fromType<TNumeroEscalado>()
                        ? TextoEscalado(v.value<TNumeroEscalado>(), '.')
                        : v.toString();
        // Longer text is cut without an error; size 0 means no limit.
        if (d.tamanho > 0 && t.size() > d.tamanho)
            t.truncate(d.tamanho);
        return t;
    }
    case TTipoColuna::BlobTexto: return v.toString();
    case TTipoColuna::Inteiro: {
        if (v.metaType() == QMetaType::fromType<TNumeroEscalado>()) {
            const auto e = v.value<TNumeroEscalado>();
            // Places are rounded away, not cut: 12,50 becomes 13.
            return qlonglong(Reescala(e.valor, e.escala, 0));
        }
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
            return qlonglong(std::llround(v.toDouble()));
        if (v.typeId() == QMetaType::Bool)
            return qlonglong(v.toBool() ? 1 : 0);
        bool ok = false;
        // Text must be a whole number; "12,5" raises an error instead of being rounded.
        const qlonglong n = v.toString().trimmed().toLongLong(&ok);
        if (!ok)
            ErroConversao(v, d.nome, "inteiro");
        return n;
    }
    case TTipoColuna::Escalado: return QVariant::fromValue(ComoEscalado(v, d.escala, d.nome));
    case TTipoColuna::Flutuante: {
        if (v.metaType() == QMetaType::fromType<TNumeroEscalado>()) {
            const auto e = v.value<TNumeroEscalado>();
            return double(e.valor) / double(Potencia10(e.escala));
        }
        bool ok = false;
        QString t = v.toString().trimmed();
        if (v.typeId() == QMetaType::QString)
            t.replace(',', '.');
        const double x = t.toDouble(&ok);
        if (!ok)
            ErroConversao(v, d.nome, "numérico");
        return x;
    }
    case TTipoColuna::Data:
        // A date-time loses its time of day here.
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().date();
        if (v.typeId() == QMetaType::QDate)
            return v;
        // Text is accepted in this one format. An empty string is no date and raises the error, so
        // clearing a field needs a null.
        if (const QDate x = QDate::fromString(v.toString().trimmed(), QStringLiteral("dd/MM/yyyy")); x.isValid())
            return x;
        ErroConversao(v, d.nome, "de data");
    case TTipoColuna::Hora:
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().time();
        if (v.typeId() == QMetaType::QTime)
            return v;
        if (const QTime x = QTime::fromString(v.toString().trimmed(), QStringLiteral("HH:mm:ss")); x.isValid())
            return x;
        ErroConversao(v, d.nome, "de hora");
    case TTipoColuna::DataHora: {
        // Kept as wall-clock date and time, never through the local zone.
        if (v.typeId() == QMetaType::QDate)
            return DataHoraSemFuso(v.toDate(), QTime(0, 0));
        if (v.typeId() == QMetaType::QDateTime) {
            const QDateTime x = v.toDateTime();
            // Another time spec is replaced without shifting the clock: 14:00 local stays 14:00.
            return x.timeSpec() == Qt::UTC ? v : DataHoraSemFuso(x.date(), x.time());
        }
        const QString t = v.toString().trimmed();
        const qsizetype espaco = t.indexOf(QLatin1Char(' '));
        // Tries date and time first. If the time part is bad, the whole text also fails the
        // date-only format below, so it raises an error instead of turning into midnight.
        if (espaco > 0) {
            const QDate x = QDate::fromString(t.left(espaco), QStringLiteral("dd/MM/yyyy"));
            const QTime h = QTime::fromString(t.mid(espaco + 1).trimmed(), QStringLiteral("HH:mm:ss"));
            if (x.isValid() && h.isValid())
                return DataHoraSemFuso(x, h);
        }
        if (const QDate x = QDate::fromString(t, QStringLiteral("dd/MM/yyyy")); x.isValid())
            return DataHoraSemFuso(x, QTime(0, 0));
        ErroConversao(v, d.nome, "de data e hora");
    }
    case TTipoColuna::Booleano: return v.toBool();
    case TTipoColuna::BlobBinario:
    case TTipoColuna::Binario: return v.toByteArray();
    case TTipoColuna::Nulo: return v;
    }
    return v;
}

}  // namespace

// ------------------------------------------------------------------ field

TCampoMemoria::TCampoMemoria(TDataSetMemoria& p_DataSet, int p_Indice, const TDefinicaoCampo& p_Definicao)
    : m_DataSet(p_DataSet)
    , m_Indice(p_Indice)
    , m_Def(p_Definicao)
{
}

// Looks the cell up at each call, so one field object follows the cursor. Scaled numbers come back
// exact; a closed set or one without a current row gives an invalid value.
QVariant TCampoMemoria::ValorBruto() const
{
    const TDataSetMemoria::TCelula* c = m_DataSet.CelulaAtual(m_Indice);
    return c ? m_DataSet.ValorDe(*c) : QVariant();
}

// Having no current row counts as null. Type 0 is CelNulo; an empty string has a type of its own
// and is not null.
bool TCampoMemoria::Nulo() const
{
    const TDataSetMemoria::TCelula* c = m_DataSet.CelulaAtual(m_Indice);
    return !c || c->tipo == 0;
}

// Scaled numbers come out as double here, which may not hold all their digits; ComoMoeda reads
// them without that step.
QVariant TCampoMemoria::Valor() const
{
    const QVariant v = ValorBruto();
    if (v.metaType() == QMetaType::fromType<TNumeroEscalado>()) {
        const auto e = v.value<TNumeroEscalado>();
        return double(e.valor) / double(Potencia10(e.escala));
    }
    return v;
}

QString TCampoMemoria::ComoTexto() const
{
    return TextoDe(ValorBruto());
}

// Takes the value as an argument, so it can also format one that is not in the current row. Null
// gives an empty text.
QString TCampoMemoria::TextoDe(const QVariant& v) const
{
    if (!v.isValid())
        return QString();
    switch (m_Def.tipo) {
    case TTipoColuna::Escalado: return TextoEscalado(v.value<TNumeroEscalado>(), ',');
    case TTipoColuna::Flutuante: return QString::number(v.toDouble(), 'g', 15).replace('.', ',');
    case TTipoColuna::Data: return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case TTipoColuna::Hora: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case TTipoColuna::DataHora: {
        const QDateTime dh = v.toDateTime();
        // Midnight shows as the date alone, so a time of exactly 00:00:00 is not visible in the
        // text.
        if (dh.time() == QTime(0, 0))
            return dh.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dh.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case TTipoColuna::Booleano: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case TTipoColuna::BlobBinario:
    case TTipoColuna::Binario: return QString::fromLatin1(v.toByteArray());
    default: return v.toString();
    }
}

QString TCampoMemoria::TextoExibicao() const
{
    return TextoExibicaoDe(ValorBruto());
}

// A handler, if set, replaces all the rules below and is called for nulls too, so it must cope
// with an invalid value.
QString TCampoMemoria::TextoExibicaoDe(const QVariant& p_Valor) const
{
    if (m_AoObterTexto)
        return m_AoObterTexto(*this, p_Valor);
    if (!p_Valor.isValid())
        return QString();
    if (m_Def.tipo == TTipoColuna::BlobBinario)
        return QStringLiteral("(BLOB)");
    return TextoDe(p_Valor);
}

// Reuses Converte with a copy of the definition whose kind is changed, so reading follows the
// rules of writing: 12,50 reads as 13 and text that is no whole number raises an error. Null reads
// as 0.
qint64 TCampoMemoria::ComoInteiro64() const
{
    const QVariant v = ValorBruto();
    if (!v.isValid())
        return 0;
    TDefinicaoCampo d = m_Def;
    d.tipo = TTipoColuna::Inteiro;
    return Converte(v, d).toLongLong();
}

// Meant for values within 32 bits; ComoInteiro64 keeps larger ones whole.
int TCampoMemoria::ComoInteiro() const
{
    return int(ComoInteiro64());
}

double TCampoMemoria::ComoDouble() const
{
    const QVariant v = ValorBruto();
    if (!v.isValid())
        return 0.0;
    TDefinicaoCampo d = m_Def;
    d.tipo = TTipoColuna::Flutuante;
    return Converte(v, d).toDouble();
}

TDateTime TCampoMemoria::ComoDataHora() const
{
    const QVariant v = ValorBruto();
    if (!v.isValid())
        return TDateTime();
    switch (v.typeId()) {
    case QMetaType::QDate: return TDateTime::DeData(v.toDate());
    case QMetaType::QTime: return TDateTime::DeHora(v.toTime());
    case QMetaType::QDateTime: return TDateTime::DeDataHora(v.toDateTime());
    default: break;
    }
    // Other kinds, text above all, go through the formats of Converte and raise an error when they
    // match none.
    TDefinicaoCampo d = m_Def;
    d.tipo = TTipoColuna::DataHora;
    return TDateTime::DeDataHora(Converte(v, d).toDateTime());
}

// Asks for scale 4, the unit of the raw currency value: 12,34 held as 1234 at scale 2 becomes
// 123400. A scaled field is thus read without floating point.
Currency TCampoMemoria::ComoMoeda() const
{
    const QVariant v = ValorBruto();
    if (!v.isValid())
        return Currency();
    return Currency::DeBruto(ComoEscalado(v, 4, m_Def.nome).valor);
}

bool TCampoMemoria::ComoBooleano() const
{
    const QVariant v = ValorBruto();
    if (!v.isValid())
        return false;
    // Text counts as true for "TRUE", "S" or "1" in either case; other text, such as "N", is
    // false.
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed().toUpper();
        return t == QLatin1String("TRUE") || t == QLatin1String("S") || t == QLatin1String("1");
    }
    return v.toBool();
}

QByteArray TCampoMemoria::ComoBytes() const
{
    const QVariant v = ValorBruto();
    if (!v.isValid())
        return QByteArray();
    if (v.typeId() == QMetaType::QString)
        return v.toString().toLatin1();
    return v.toByteArray();
}

// The other setters end here. The conversion runs before the cell is replaced, so a value that
// raises an error leaves the old one in place and observers hear nothing.
void TCampoMemoria::DefineValor(const QVariant& p_Valor)
{
    if (m_SomenteLeitura)
        throw EDataSetMemoria(QStringLiteral("O campo %1 não pode ser alterado.").arg(m_Def.nome));
    m_DataSet.ExigeEdicao();
    m_DataSet.DefineCelula(m_Indice, Converte(p_Valor, m_Def));
    m_DataSet.Avisa(TDataSetMemoria::TEvento::RegistroAlterado, m_DataSet.m_Atual);
}

void TCampoMemoria::DefineDataHora(TDateTime p_Valor)
{
    // An empty date is stored as null, not as some base date.
    if (p_Valor.Vazia()) {
        DefineNulo();
        return;
    }
    switch (m_Def.tipo) {
    case TTipoColuna::Data: DefineValor(p_Valor.Data()); break;
    case TTipoColuna::Hora: DefineValor(p_Valor.Hora()); break;
    default: DefineValor(DataHoraSemFuso(p_Valor.Data(), p_Valor.Hora()));
    }
}

// Passes the raw value at scale 4 and leaves the rounding to the field: 12,3456 in a field of
// scale 2 is stored as 12,35.
void TCampoMemoria::DefineMoeda(Currency p_Valor)
{
    DefineValor(QVariant::fromValue(TNumeroEscalado{p_Valor.Bruto(), 4}));
}

void TCampoMemoria::DefineNulo()
{
    DefineValor(QVariant());
}

// ------------------------------------------------------------------ dataset

// ------------------------------------------------------------------ cells

namespace {

// CelNulo must stay 0: a default cell is a null one, which Adiciona and the loader rely on, and
// Nulo compares with 0.
enum TTipoCelula : quint8 {
    CelNulo = 0,
    CelInteiro32,
    CelInteiro64,
    CelReal,
    CelBooleano,
    CelEscalado,     // extra: decimal places
    CelData,         // Julian day
    CelHora,         // milliseconds of the day
    CelDataHoraUtc,  // Julian day and milliseconds, wall clock
    CelTexto,        // Latin-1 bytes; extra: 1 for a null QString
    CelTextoUtf16,   // characters beyond Latin-1, in the blocks
    CelBytes,        // extra: 1 for a null QByteArray
    CelGeral,        // index in the side list
};

// Text up to this many bytes lies in the cell itself. Writing and reading choose between cell and
// block by the same limit, so both must use it.
constexpr quint32 CURTO = 8;
constexpr size_t TAMANHO_BLOCO = 64 * 1024;

}  // namespace

// Hands out pieces of large blocks and frees them all at once. Replacing a cell leaves its old
// bytes behind until Limpa. In return, pieces do not move, so cells can be copied freely and
// several may point to the same bytes.
struct TDataSetMemoria::TArmazem {
    std::vector<std::unique_ptr<char[]>> blocos;
    char* livre = nullptr;
    size_t resta = 0;
    std::deque<QVariant> gerais;

    char* Reserva(size_t p_Tamanho, size_t p_Alinhamento)
    {
        // Bytes to skip to the next multiple of the alignment, which must be a power of two: an
        // odd address with alignment 2 skips 1, and alignment 1 skips none.
        size_t ajuste = size_t(-reinterpret_cast<quintptr>(livre)) & (p_Alinhamento - 1);
        if (ajuste + p_Tamanho > resta) {
            // A piece above 16384 bytes gets a block of its own, and the block in use stays
            // current with its remaining space.
            if (p_Tamanho > TAMANHO_BLOCO / 4) {
                blocos.emplace_back(new char[p_Tamanho]);
                return blocos.back().get();
            }
            blocos.emplace_back(new char[TAMANHO_BLOCO]);
            livre = blocos.back().get();
            resta = TAMANHO_BLOCO;
            ajuste = 0;
        }
        char* p = livre + ajuste;
        livre += ajuste + p_Tamanho;
        resta -= ajuste + p_Tamanho;
        return p;
    }

    // Cells that point into the blocks or the side list are void after this, so they have to be
    // dropped as well.
    void Limpa()
    {
        blocos.clear();
        blocos.shrink_to_fit();
        livre = nullptr;
        resta = 0;
        gerais.clear();
        gerais.shrink_to_fit();
    }
};

void TDataSetMemoria::LimpaArmazem()
{
    m_Armazem->Limpa();
}

// The bytes are copied, so the caller's buffer may be reused afterwards. They are taken as they
// come; ValorDe later reads them as Latin-1.
TDataSetMemoria::TCelula TDataSetMemoria::CelulaTexto(const char* p_Dados, qsizetype p_Tamanho)
{
    TCelula c;
    c.tipo = CelTexto;
    c.tamanho = quint32(p_Tamanho);
    if (c.tamanho <= CURTO)
        std::memcpy(c.u.curto, p_Dados, size_t(p_Tamanho));
    else {
        char* p = m_Armazem->Reserva(size_t(p_Tamanho), 1);
        std::memcpy(p, p_Dados, size_t(p_Tamanho));
        c.u.bytes = p;
    }
    return c;
}

// Chooses the compact form by the type of the value. Whatever has none, or does not fit it, leaves
// the switch and goes whole into the side list, so ValorDe can give it back unchanged.
TDataSetMemoria::TCelula TDataSetMemoria::CelulaDe(const QVariant& v)
{
    TCelula c;
    if (!v.isValid())
        return c;
    switch (v.typeId()) {
    case QMetaType::Int:
        c.tipo = CelInteiro32;
        c.u.inteiro = v.toInt();
        return c;
    case QMetaType::LongLong:
        c.tipo = CelInteiro64;
        c.u.inteiro = v.toLongLong();
        return c;
    case QMetaType::Double:
        c.tipo = CelReal;
        c.u.real = v.toDouble();
        return c;
    case QMetaType::Bool:
        c.tipo = CelBooleano;
        c.u.inteiro = v.toBool() ? 1 : 0;
        return c;
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        // An invalid date has no usable Julian day, so it is kept as a value in the side list.
        if (!d.isValid())
            break;
        c.tipo = CelData;
        c.u.inteiro = d.toJulianDay();
        return c;
    }
    case QMetaType::QTime: {
        const QTime t = v.toTime();
        if (!t.isValid())
            break;
        c.tipo = CelHora;
        c.u.inteiro = t.msecsSinceStartOfDay();
        return c;
    }
    case QMetaType::QDateTime: {
        const QDateTime dh = v.toDateTime();
        // The compact form has no room for a time spec and is read back as UTC, so other
        // date-times go to the side list.
        if (!dh.isValid() || dh.timeSpec() != Qt::UTC)
            break;
        const qint64 dia = dh.date().toJulianDay();
        // The day has only 32 bits in this form.
        if (dia < INT32_MIN || dia > INT32_MAX)
            break;
        c.tipo = CelDataHoraUtc;
        c.u.dh.dia = qint32(dia);
        c.u.dh.ms = dh.time().msecsSinceStartOfDay();
        return c;
    }
    case QMetaType::QString: {
        const QString& t = *static_cast<const QString*>(v.constData());
        const qsizetype n = t.size();
        const char16_t* d = reinterpret_cast<const char16_t*>(t.constData());
        // Text whose characters all fit in one byte takes one byte each: "ação" needs 4 and stays
        // in the cell. A single character above 0xFF sends the whole text to the UTF-16 form.
        bool latin1 = true;
        for (qsizetype k = 0; k < n && latin1; ++k)
            latin1 = d[k] <= 0xFF;
        if (latin1) {
            char curto[CURTO];
            char* p = n <= qsizetype(CURTO) ? curto : m_Armazem->Reserva(size_t(n), 1);
            for (qsizetype k = 0; k < n; ++k)
                p[k] = char(d[k]);
            c.tipo = CelTexto;
            c.tamanho = quint32(n);
            if (n <= qsizetype(CURTO))
                std::memcpy(c.u.curto, curto, size_t(n));
            else
                c.u.bytes = p;
        } else {
            // This form uses the blocks even for short text, because its size counts characters of
            // two bytes. ValorDe therefore follows the pointer here without testing the limit.
            char* p = m_Armazem->Reserva(size_t(n) * 2, 2);
            std::memcpy(p, d, size_t(n) * 2);
            c.tipo = CelTextoUtf16;
            c.tamanho = quint32(n);
            c.u.bytes = p;
        }
        // Keeps a null QString apart from an empty one, as both have size 0.
        c.extra = t.isNull() ? 1 : 0;
        return c;
    }
    case QMetaType::QByteArray: {
        const QByteArray& b = *static_cast<const QByteArray*>(v.constData());
        c = CelulaTexto(b.constData(), b.size());
        c.tipo = CelBytes;
        c.extra = b.isNull() ? 1 : 0;
        return c;
    }
    default:
        if (v.metaType() == QMetaType::fromType<TNumeroEscalado>()) {
            const auto e = v.value<TNumeroEscalado>();
            // The scale has to fit in the one byte of extra.
            if (e.escala < 0 || e.escala > 255)
                break;
            c.tipo = CelEscalado;
            c.u.inteiro = e.valor;
            c.extra = quint8(e.escala);
            return c;
        }
        break;
    }
    c = TCelula();
    c.tipo = CelGeral;
    // The index is taken before the value is added, so it is the place the value will get.
    c.u.inteiro = qint64(m_Armazem->gerais.size());
    m_Armazem->gerais.push_back(v);
    return c;
}

// Rebuilds the value that CelulaDe packed, with the same type, so int and 64-bit integers stay
// distinct. Text and bytes are copied out and outlive the store.
QVariant TDataSetMemoria::ValorDe(const TCelula& c) const
{
    const char* bytes = c.tamanho <= CURTO ? c.u.curto : c.u.bytes;
    switch (c.tipo) {
    case CelNulo: return QVariant();
    case CelInteiro32: return QVariant(int(c.u.inteiro));
    case CelInteiro64: return QVariant(qlonglong(c.u.inteiro));
    case CelReal: return QVariant(c.u.real);
    case CelBooleano: return QVariant(c.u.inteiro != 0);
    case CelEscalado: return QVariant::fromValue(TNumeroEscalado{c.u.inteiro, int(c.extra)});
    case CelData: return QVariant(QDate::fromJulianDay(c.u.inteiro));
    case CelHora: return QVariant(QTime::fromMSecsSinceStartOfDay(int(c.u.inteiro)));
    case CelDataHoraUtc:
        return QVariant(QDateTime(QDate::fromJulianDay(c.u.dh.dia), QTime::fromMSecsSinceStartOfDay(c.u.dh.ms),
                                  Qt::UTC));
    case CelTexto:
        return c.extra ? QVariant(QString()) : QVariant(QString::fromLatin1(bytes, qsizetype(c.tamanho)));
    case CelTextoUtf16:
        return QVariant(QString(reinterpret_cast<const QChar*>(c.u.bytes), qsizetype(c.tamanho)));
    case CelBytes: return c.extra ? QVariant(QByteArray()) : QVariant(QByteArray(bytes, qsizetype(c.tamanho)));
    default: return m_Armazem->gerais[size_t(c.u.inteiro)];
    }
}

TDataSetMemoria::TDataSetMemoria()
    : m_Armazem(std::make_unique<TArmazem>())
{
}

TDataSetMemoria::~TDataSetMemoria()
{
    // Sent while the members still exist, so observers can let go of the data set in time.
    Avisa(TEvento::Destruido, -1);
}

void TDataSetMemoria::Avisa(TEvento p_Evento, int p_Linha)
{
    // Goes through a copy, since an observer may add or remove observers while being called. One
    // removed during the round is still called in it.
    const auto copia = m_Observadores;
    for (const auto& [id, obs] : copia)
        obs(p_Evento, p_Linha);
}

int TDataSetMemoria::AdicionaObservador(TObservador p_Observador)
{
    // Numbers only go up, so a removed observer's id is not given to another.
    const int id = m_ProximoObservador++;
    m_Observadores.emplace_back(id, std::move(p_Observador));
    return id;
}

void TDataSetMemoria::RemoveObservador(int p_Id)
{
    std::erase_if(m_Observadores, [p_Id](const auto& o) { return o.first == p_Id; });
}

void TDataSetMemoria::ExigeAtivo() const
{
    if (m_Estado == TEstado::Inativo)
        throw EDataSetMemoria(QStringLiteral("Operação não permitida com o conjunto de dados fechado."));
}

// Refuses a closed set as well as one that is merely browsing.
void TDataSetMemoria::ExigeEdicao() const
{
    if (m_Estado != TEstado::Insercao && m_Estado != TEstado::Edicao)
        throw EDataSetMemoria(QStringLiteral("O conjunto de dados não está em modo de inclusão ou edição."));
}

// Rows lie one after another: with 5 fields, row 2 and column 3 is cell 13. The position is not
// checked here, so callers must have a current row. The cell is replaced whole, which leaves bytes
// shared with other cells alone.
void TDataSetMemoria::DefineCelula(int p_Coluna, const QVariant& p_Valor)
{
    m_Valores[size_t(m_Atual) * m_Campos.size() + size_t(p_Coluna)] = CelulaDe(p_Valor);
}

// The pointer holds only until rows are added, removed or reloaded, so it should be used at once.
const TDataSetMemoria::TCelula* TDataSetMemoria::CelulaAtual(int p_Coluna) const
{
    if (m_Estado == TEstado::Inativo || m_Atual < 0 || m_Atual >= m_Linhas)
        return nullptr;
    return &m_Valores[size_t(m_Atual) * m_Campos.size() + size_t(p_Coluna)];
}

// Destroys the previous field objects, so pointers to them must not be kept across a new
// structure.
void TDataSetMemoria::MontaCampos(const std::vector<TDefinicaoCampo>& p_Defs)
{
    m_Campos.clear();
    m_IndicePorNome.clear();
    for (const TDefinicaoCampo& d : p_Defs) {
        const int i = int(m_Campos.size());
        m_Campos.push_back(std::make_unique<TCampoMemoria>(*this, i, d));
        m_IndicePorNome.insert(d.nome.toUpper(), i);  // a repeated name finds its last field
    }
}

void TDataSetMemoria::DefineCampos(const std::vector<TDefinicaoCampo>& p_Campos)
{
    // The set is closed first because the cells are laid out by the number of fields. The flag set
    // below makes these fields survive later closings.
    Fecha();
    MontaCampos(p_Campos);
    m_CamposDefinidos = true;
    Avisa(TEvento::Estrutura, -1);
}

void TDataSetMemoria::LimpaCampos()
{
    Fecha();
    m_Campos.clear();
    m_IndicePorNome.clear();
    m_CamposDefinidos = false;
    Avisa(TEvento::Estrutura, -1);
}

// Opens the set without rows and without a server, for data built up in memory with Adiciona.
void TDataSetMemoria::CriaDataSet()
{
    if (m_Campos.empty())
        throw EDataSetMemoria(QStringLiteral("Conjunto de dados sem campos definidos."));
    Fecha();
    m_Estado = TEstado::Navegacao;
    ConfirmaAlteracoes();
    Avisa(TEvento::Estrutura, -1);
}

TCampoMemoria& TDataSetMemoria::Campo(int p_Indice) const
{
    if (p_Indice < 0 || p_Indice >= int(m_Campos.size()))
        throw EDataSetMemoria(QStringLiteral("Índice de campo fora do intervalo: %1.").arg(p_Indice));
    return *m_Campos[size_t(p_Indice)];
}

// The search ignores case and returns null for an unknown name, where CampoPorNome raises an
// error.
TCampoMemoria* TDataSetMemoria::ProcuraCampo(const QString& p_Nome) const
{
    const auto it = m_IndicePorNome.constFind(p_Nome.toUpper());
    return it == m_IndicePorNome.constEnd() ? nullptr : m_Campos[size_t(*it)].get();
}

TCampoMemoria& TDataSetMemoria::CampoPorNome(const QString& p_Nome) const
{
    TCampoMemoria* c = ProcuraCampo(p_Nome);
    if (!c)
        throw EDataSetMemoria(QStringLiteral("Campo '%1' não encontrado.").arg(p_Nome));
    return *c;
}

void TDataSetMemoria::Abre()
{
    if (!m_Servidor)
        throw EDataSetMemoria(QStringLiteral("Conjunto de dados sem servidor definido."));
    if (m_NomeProvedor.isEmpty())
        throw EDataSetMemoria(QStringLiteral("Conjunto de dados sem provedor definido."));
    // Closing comes after the checks, so a missing server or provider leaves the open data as it
    // was.
    Fecha();
    m_Servidor->ForneceDados(m_NomeProvedor, m_TextoComando, *this);
}

// Drops a pending row without posting it. Fields taken from a result go too, and pointers to them
// with them, while declared ones stay. On a closed set it does nothing and sends no notice.
void TDataSetMemoria::Fecha()
{
    if (m_Estado == TEstado::Inativo)
        return;
    m_Estado = TEstado::Inativo;
    // The current cells, the edit copy and the deleted rows are all dropped before the store whose
    // bytes they point to.
    m_Valores.clear();
    m_Valores.shrink_to_fit();
    m_CopiaEdicao.clear();
    ConfirmaAlteracoes();
    LimpaArmazem();
    m_Linhas = 0;
    m_Atual = -1;
    m_Fim = m_Inicio = true;
    if (!m_CamposDefinidos) {
        m_Campos.clear();
        m_IndicePorNome.clear();
    }
    Avisa(TEvento::Estrutura, -1);
}

// Maps result columns to fields, settles once per field how it is read, then fills the cells row
// by row. The set becomes active only after the last row, so a failure leaves it closed.
void TDataSetMemoria::CarregaDoComando(TComandoFirebird& p_Comando)
{
    Fecha();
    const std::vector<TColunaInfo>& colunas = p_Comando.Colunas();
    // Which column of the result feeds each field.
    std::vector<int> origem;
    std::vector<bool> converter;
    // With declared fields the result must hold each of them by name; its other columns are
    // ignored.
    if (m_CamposDefinidos) {
        for (const auto& c : m_Campos) {
            const int i = p_Comando.IndiceColuna(c->Nome());
            if (i < 0)
                throw EDataSetMemoria(QStringLiteral("Campo '%1' não encontrado.").arg(c->Nome()));
            origem.push_back(i);
            const TColunaInfo& ci = colunas[size_t(i)];
            // Conversion is needed for another kind, another scale, or text from a column wider
            // than the field. Fields that match skip it and take the faster paths below.
            converter.push_back(ci.tipo != c->Tipo() || (ci.tipo == TTipoColuna::Escalado && ci.escala != c->Escala()) ||
                                (c->Tipo() == TTipoColuna::Texto && c->Tamanho() > 0 && ci.tamanho > c->Tamanho()));
        }
    } else {
        std::vector<TDefinicaoCampo> defs;
        for (int i = 0; i < int(colunas.size()); ++i) {
            const TColunaInfo& ci = colunas[size_t(i)];
            TDefinicaoCampo d;
            d.nome = ci.nome;
            d.tipo = ci.tipo;
            d.tamanho = (ci.tipo == TTipoColuna::Texto || ci.tipo == TTipoColuna::Binario) ? ci.tamanho : 0;
            d.escala = ci.escala;
            // A column that refuses NULL becomes a required field, which Grava then checks.
            d.obrigatorio = !ci.anulavel;
            d.tabela = ci.tabela;
            d.campo = ci.campo;
            defs.push_back(d);
            origem.push_back(i);
            converter.push_back(false);
        }
        MontaCampos(defs);
    }

    // How each field is read: text of a single-byte connection as its
    // bytes, whole and scaled numbers as they are, the rest as a value.
    enum TModo { Geral, EscaladoConvertido, TextoDireto, InteiroDireto, EscaladoDireto };
    const size_t n = m_Campos.size();
    // Direct text copies the bytes and reads them back as Latin-1, which works only where one byte
    // is one character.
    const bool umByte = p_Comando.Conexao().IdCharset() != 4;
    std::vector<TModo> modo(n);
    std::vector<bool> inteiro64(n);
    for (size_t j = 0; j < n; ++j) {
        const TColunaInfo& ci = colunas[size_t(origem[j])];
        // Remembers the width so that the value later comes back as int or as a 64-bit integer.
        inteiro64[j] = ci.tipoSql == 580;  // SQL_INT64
        if (converter[j])
            modo[j] = ci.tipo == TTipoColuna::Escalado ? EscaladoConvertido : Geral;
        else if (ci.tipo == TTipoColuna::Texto && umByte)
            modo[j] = TextoDireto;
        else if (ci.tipo == TTipoColuna::Inteiro && ci.escala <= 0)
            modo[j] = InteiroDireto;
        else if (ci.tipo == TTipoColuna::Escalado && ci.escala >= 0 && ci.escala <= 255)
            modo[j] = EscaladoDireto;
        else
            modo[j] = Geral;
    }
    // The previous row's text of each column: an equal text shares its
    // bytes (cities, states, situations repeat down a listing).
    std::vector<TCelula> anterior(n);
    try {
        while (p_Comando.Proximo()) {
            for (size_t j = 0; j < n; ++j) {
                const int i = origem[j];
                TCelula c;
                switch (modo[j]) {
                case TextoDireto: {
                    const char* d = nullptr;
                    int tam = 0;
                    // Leaves the cell in its default state, which is null.
                    if (!p_Comando.BytesTexto(i, d, tam))
                        break;
                    const TCelula& a = anterior[j];
                    // Only long texts are compared, since short ones need no block and hold no
                    // pointer. A short text does not replace the remembered one, so long, short
                    // and the same long again still share.
                    if (quint32(tam) > CURTO && a.tamanho == quint32(tam) && std::memcmp(a.u.bytes, d, size_t(tam)) == 0)
                        c = a;
                    else {
                        c = CelulaTexto(d, tam);
                        if (c.tamanho > CURTO)
                            anterior[j] = c;
                    }
                    break;
                }
                case InteiroDireto:
                    if (!p_Comando.Nulo(i)) {
                        c.tipo = inteiro64[j] ? CelInteiro64 : CelInteiro32;
                        c.u.inteiro = p_Comando.ValorEscalado(i).valor;
                    }
                    break;
                case EscaladoDireto:
                    if (!p_Comando.Nulo(i)) {
                        const TNumeroEscalado e = p_Comando.ValorEscalado(i);
                        c.tipo = CelEscalado;
                        c.u.inteiro = e.valor;
                        c.extra = quint8(e.escala);
                    }
                    break;
                case EscaladoConvertido:
                    // The exact scaled number goes through the field's rules: 12,3456 into a field
                    // of scale 2 is stored as 12,35.
                    if (!p_Comando.Nulo(i))
                        c = CelulaDe(Converte(QVariant::fromValue(p_Comando.ValorEscalado(i)), m_Campos[j]->Definicao()));
                    break;
                case Geral: {
                    QVariant v = p_Comando.Valor(i);
                    if (converter[j])
                        v = Converte(v, m_Campos[j]->Definicao());
                    c = CelulaDe(v);
                    break;
                }
                }
                // A null is added too: each row must give exactly one cell per field, or the rows
                // after it would shift.
                m_Valores.push_back(c);
            }
            ++m_Linhas;
        }
    } catch (...) {
        // A failure midway discards the rows already read, and fields built for this result,
        // before the error goes on.
        m_Valores.clear();
        LimpaArmazem();
        m_Linhas = 0;
        if (!m_CamposDefinidos) {
            m_Campos.clear();
            m_IndicePorNome.clear();
        }
        throw;
    }
    m_Estado = TEstado::Navegacao;
    m_Atual = m_Linhas > 0 ? 0 : -1;
    m_Inicio = true;
    // On an empty result both the begin and the end flag are true.
    m_Fim = m_Linhas == 0;
    Avisa(TEvento::Estrutura, -1);
}

int TDataSetMemoria::QuantidadeRegistros() const
{
    return m_Estado == TEstado::Inativo ? 0 : m_Linhas;
}

// Counts from 1; 0 means closed or without a current row.
int TDataSetMemoria::NumeroRegistro() const
{
    return (m_Estado == TEstado::Inativo || m_Atual < 0) ? 0 : m_Atual + 1;
}

void TDataSetMemoria::Primeiro()
{
    ExigeAtivo();
    // A pending row is posted before moving. If a required field is empty, Grava raises an error
    // and the cursor stays on that row; the other moves do the same.
    if (m_Estado != TEstado::Navegacao)
        Grava();
    m_Atual = m_Linhas > 0 ? 0 : -1;
    m_Inicio = true;
    m_Fim = m_Linhas == 0;
    Avisa(TEvento::Cursor, m_Atual);
}

void TDataSetMemoria::Ultimo()
{
    ExigeAtivo();
    if (m_Estado != TEstado::Navegacao)
        Grava();
    m_Atual = m_Linhas - 1;
    m_Fim = true;
    m_Inicio = m_Linhas == 0;
    Avisa(TEvento::Cursor, m_Atual);
}

// The end flag is set by the call that finds no further row, while the cursor stays on the last
// one. With 3 rows, the third call from the first row sets it, so a loop until the end visits
// every row.
void TDataSetMemoria::Proximo()
{
    ExigeAtivo();
    if (m_Estado != TEstado::Navegacao)
        Grava();
    m_Inicio = false;
    if (m_Atual + 1 < m_Linhas) {
        ++m_Atual;
        m_Fim = false;
    } else {
        m_Fim = true;
    }
    Avisa(TEvento::Cursor, m_Atual);
}

void TDataSetMemoria::Anterior()
{
    ExigeAtivo();
    if (m_Estado != TEstado::Navegacao)
        Grava();
    m_Fim = false;
    // Mirrors Proximo: the begin flag is set only by trying to go before the first row.
    if (m_Atual > 0) {
        --m_Atual;
        m_Inicio = false;
    } else {
        m_Inicio = true;
    }
    Avisa(TEvento::Cursor, m_Atual);
}

void TDataSetMemoria::DefineNumeroRegistro(int p_Numero)
{
    ExigeAtivo();
    // Numbers run from 1 to the row count. The check comes before the posting, so a wrong number
    // leaves a pending row pending.
    if (p_Numero < 1 || p_Numero > m_Linhas)
        throw EDataSetMemoria(QStringLiteral("Registro %1 inexistente.").arg(p_Numero));
    if (m_Estado != TEstado::Navegacao)
        Grava();
    m_Atual = p_Numero - 1;
    m_Inicio = m_Fim = false;
    Avisa(TEvento::Cursor, m_Atual);
}

// The new row goes to the end, whatever the cursor was on; Cancela counts on that to remove it
// again.
void TDataSetMemoria::Adiciona()
{
    ExigeAtivo();
    if (m_Estado != TEstado::Navegacao)
        Grava();
    // The added cells are default ones, so the row starts with all fields null.
    m_Valores.resize(m_Valores.size() + m_Campos.size());
    m_Atual = m_Linhas++;
    // Existing marks grow by one. If there are none, MarcaLinha creates them for all rows
    // including the new one, so the row count has to be raised first.
    if (!m_EstadoLinhas.empty())
        m_EstadoLinhas.push_back(TEstadoLinha::Inserida);
    MarcaLinha(m_Atual, TEstadoLinha::Inserida);
    m_Estado = TEstado::Insercao;
    m_Inicio = m_Fim = false;
    Avisa(TEvento::RegistroIncluido, m_Atual);
}

void TDataSetMemoria::Edita()
{
    ExigeAtivo();
    // A row already being edited or inserted stays so, and its saved copy is not overwritten.
    if (m_Estado != TEstado::Navegacao)
        return;
    if (m_Atual < 0)
        throw EDataSetMemoria(QStringLiteral("Não há registro para editar."));
    const auto inicio = m_Valores.begin() + std::ptrdiff_t(size_t(m_Atual) * m_Campos.size());
    // Copying the cells is enough for Cancela: the bytes they point to stay in the store until the
    // set is closed.
    m_CopiaEdicao.assign(inicio, inicio + std::ptrdiff_t(m_Campos.size()));
    m_Estado = TEstado::Edicao;
}

void TDataSetMemoria::Grava()
{
    ExigeEdicao();
    // The required fields are checked before anything changes, so after the error the row is still
    // in edit mode and can be completed or cancelled.
    for (const auto& c : m_Campos)
        if (c->Obrigatorio() && c->Nulo())
            throw EDataSetMemoria(QStringLiteral("O campo '%1' deve ter um valor.").arg(c->Nome()));
    // A row added since the last confirmation keeps its inserted mark when edited again, because
    // as a whole it is still new.
    if (m_Estado == TEstado::Edicao && EstadoLinha() == TEstadoLinha::Inalterada)
        MarcaLinha(m_Atual, TEstadoLinha::Modificada);
    m_CopiaEdicao.clear();
    m_Estado = TEstado::Navegacao;
    Avisa(TEvento::RegistroAlterado, m_Atual);
}

void TDataSetMemoria::Cancela()
{
    if (m_Estado == TEstado::Insercao) {
        const int linha = m_Atual;
        // The inserted row is the last one, so shortening the vector removes it. The cursor then
        // goes to the new last row, not to where it was before the insertion.
        m_Valores.resize(m_Valores.size() - m_Campos.size());
        --m_Linhas;
        if (!m_EstadoLinhas.empty())
            m_EstadoLinhas.pop_back();
        m_Estado = TEstado::Navegacao;
        m_Atual = m_Linhas - 1;
        m_Fim = m_Linhas == 0;
        m_Inicio = m_Linhas == 0;
        Avisa(TEvento::RegistroExcluido, linha);
    } else if (m_Estado == TEstado::Edicao) {
        // Puts the cells saved by Edita back over the row.
        std::copy(m_CopiaEdicao.begin(), m_CopiaEdicao.end(),
                  m_Valores.begin() + std::ptrdiff_t(size_t(m_Atual) * m_Campos.size()));
        m_CopiaEdicao.clear();
        m_Estado = TEstado::Navegacao;
        Avisa(TEvento::RegistroAlterado, m_Atual);
    }
}

void TDataSetMemoria::Exclui()
{
    ExigeAtivo();
    // A row still being inserted is simply given up and leaves no record of a deletion.
    if (m_Estado == TEstado::Insercao) {
        Cancela();
        return;
    }
    if (m_Atual < 0)
        throw EDataSetMemoria(QStringLiteral("Não há registro para excluir."));
    m_Estado = TEstado::Navegacao;
    m_CopiaEdicao.clear();
    const int linha = m_Atual;
    const auto inicio = m_Valores.begin() + std::ptrdiff_t(size_t(linha) * m_Campos.size());
    // Only rows that existed before the last confirmation are kept as deleted. The copy must come
    // before the erase, which invalidates the iterator.
    if (EstadoLinhaEm(linha) != TEstadoLinha::Inserida)
        m_Excluidos.emplace_back(inicio, inicio + std::ptrdiff_t(m_Campos.size()));
    // Marks are found by row number and must lose the same position as the cells.
    if (!m_EstadoLinhas.empty())
        m_EstadoLinhas.erase(m_EstadoLinhas.begin() + linha);
    m_Valores.erase(inicio, inicio + std::ptrdiff_t(m_Campos.size()));
    --m_Linhas;
    // The cursor keeps its number and so lands on the following row. Deleting the last of 3 rows
    // moves it from 2 to 1, and deleting the only row gives -1.
    if (m_Atual >= m_Linhas)
        m_Atual = m_Linhas - 1;
    m_Fim = m_Linhas == 0;
    m_Inicio = m_Linhas == 0;
    Avisa(TEvento::RegistroExcluido, linha);
}

void TDataSetMemoria::MarcaLinha(int p_Linha, TEstadoLinha p_Estado)
{
    if (p_Linha < 0 || p_Linha >= m_Linhas)
        return;
    // While nothing has changed there are no marks at all, which stands for all rows unchanged;
    // the first change creates them.
    if (m_EstadoLinhas.empty())
        m_EstadoLinhas.assign(size_t(m_Linhas), TEstadoLinha::Inalterada);
    m_EstadoLinhas[size_t(p_Linha)] = p_Estado;
}

TDataSetMemoria::TEstadoLinha TDataSetMemoria::EstadoLinhaEm(int p_Linha) const
{
    // Also answers for the empty vector, so callers need not know whether marks exist.
    if (p_Linha < 0 || size_t(p_Linha) >= m_EstadoLinhas.size())
        return TEstadoLinha::Inalterada;
    return m_EstadoLinhas[size_t(p_Linha)];
}

// Marks may exist without any change: a row inserted and then deleted leaves the others marked
// unchanged, so each mark is looked at.
bool TDataSetMemoria::TemAlteracoes() const
{
    if (!m_Excluidos.empty())
        return true;
    for (TEstadoLinha e : m_EstadoLinhas)
        if (e != TEstadoLinha::Inalterada)
            return true;
    return false;
}

// Deleted rows are numbered from 0 in the order of deletion and can be read until the changes are
// confirmed or the set is closed.
QVariant TDataSetMemoria::ValorExcluido(int p_Excluido, const QString& p_Campo) const
{
    const TCampoMemoria& campo = CampoPorNome(p_Campo);
    if (p_Excluido < 0 || p_Excluido >= int(m_Excluidos.size()))
        throw EDataSetMemoria(QStringLiteral("Registro excluído inexistente: %1").arg(p_Excluido));
    return ValorDe(m_Excluidos[size_t(p_Excluido)][size_t(campo.Indice())]);
}

// Takes the present rows as the new starting point. Their values stay, but the deleted rows can no
// longer be read.
void TDataSetMemoria::ConfirmaAlteracoes()
{
    m_EstadoLinhas.clear();
    m_Excluidos.clear();
}

// Reads another row without moving the cursor or posting a pending one. A position outside the
// table gives an invalid value, and a scaled number comes back unconverted, unlike from the
// field's Valor.
QVariant TDataSetMemoria::ValorEm(int p_Linha, int p_Coluna) const
{
    if (m_Estado == TEstado::Inativo || p_Linha < 0 || p_Linha >= m_Linhas || p_Coluna < 0 ||
        p_Coluna >= int(m_Campos.size()))
        return QVariant();
    return ValorDe(m_Valores[size_t(p_Linha) * m_Campos.size() + size_t(p_Coluna)]);
}
