/*
 * Talks to a Firebird server through the client library's object interface, giving Qt code a
 * connection, prepared statements and typed column values. A statement goes from SQL text to
 * Prepara, then MontaEntrada packs the bound values into one message buffer, and Executa or Abre
 * sends it; rows come back in m_BufSaida, where Valor, ValorEscalado and BytesTexto read by stored
 * offsets. Statements work in the connection's transaction when it has one, otherwise in one of
 * their own, which Fecha ends. The connection's generation number ties a prepared statement to the
 * attachment it was made on. Library exceptions are turned into EFirebird at the edges.
 */
#include "core/data/FbCliente.h"

#include <firebird/Interface.h>

#include <QDate>
#include <QStringEncoder>
#include <QDateTime>
#include <QTime>

#include <cstring>

using namespace Firebird;

namespace {

IMaster* Mestre()
{
    // Initialised on the first call and kept for the life of the process, so later calls reuse the
    // same interface.
    static IMaster* m = fb_get_master_interface();
    return m;
}

IUtil* Util()
{
    return Mestre()->getUtilInterface();
}

// A status wrapper that is always disposed of.
class Status {
public:
    Status()
        : m_Status(Mestre()->getStatus())
        , m_Wrapper(m_Status)
    {
    }
    ~Status() { m_Status->dispose(); }
    // Lets a caller write &st where the interface expects a status pointer. The wrapper raises
    // FbException when a call reports an error, so the calls here need no result checks of their
    // own.
    ThrowStatusWrapper* operator&() { return &m_Wrapper; }

private:
    // Must stay declared before m_Wrapper: members are initialised in declaration order, and the
    // wrapper is built from this pointer.
    IStatus* m_Status;
    ThrowStatusWrapper m_Wrapper;
};

// Every error code of a status vector, in order.
std::vector<long> CodigosDoStatus(const intptr_t* p_Erros)
{
    std::vector<long> codigos;
    if (!p_Erros)
        return codigos;
    // The vector is a run of tagged entries, and e has to land on a tag each time or an argument
    // would be read as one. For gds, A, string, ptr, gds, B, end the steps are 2, 2, 2 and the
    // result is A, B. A cstring entry carries a length and a pointer, hence 3.
    for (const intptr_t* e = p_Erros; *e != isc_arg_end;) {
        switch (*e) {
        case isc_arg_gds: codigos.push_back(long(e[1])); e += 2; break;
        case isc_arg_cstring: e += 3; break;
        default: e += 2; break;  // strings, numbers, SQL state, warnings: one argument each
        }
    }
    return codigos;
}

// A status kept by its owner for calls made again and again (fetching rows,
// running statements), cleared before each one.
class TStatusReusado {
public:
    explicit TStatusReusado(IStatus* p_Status)
        : m_Wrapper(p_Status)
    {
        // Clears what the previous call left behind, so an old error is not taken for a new one.
        // The status itself belongs to the object that passed it in, which disposes of it in its
        // destructor; this class never does.
        p_Status->init();
    }
    ThrowStatusWrapper* operator&() { return &m_Wrapper; }

private:
    ThrowStatusWrapper m_Wrapper;
};

[[noreturn]] void Relanca(const FbException& e)
{
    // Copies the text and codes out of the status while the caught exception is still alive, so
    // call this from inside the catch block. The first gds code becomes the main one, or 0 if the
    // vector has none, and the full list travels along.
    char buf[4096];
    Util()->formatStatus(buf, sizeof buf, e.getStatus());
    const intptr_t* erros = e.getStatus()->getErrors();
    std::vector<long> codigos = CodigosDoStatus(erros);
    const long gds = codigos.empty() ? 0 : codigos.front();
    const int sqlcode = erros ? int(isc_sqlcode(erros)) : 0;
    throw EFirebird(QString::fromLatin1(buf), gds, sqlcode, std::move(codigos));
}

// Releases a reference of the client library on every path unless let go
// (a handle whose close or free succeeded is released by the library).
template <class T>
class TSolta {
public:
    explicit TSolta(T* p = nullptr)
        : m_P(p)
    {
    }
    ~TSolta()
    {
        if (m_P)
            m_P->release();
    }
    // Copying is barred because two holders of one pointer would each release it.
    TSolta(const TSolta&) = delete;
    TSolta& operator=(const TSolta&) = delete;
    T* operator->() const { return m_P; }
    T* get() const { return m_P; }
    // Overwrites the pointer without releasing the one held, so it is meant for a holder that is
    // empty.
    void Reinicia(T* p) { m_P = p; }
    // Hands the pointer back and empties the holder, so the destructor does nothing. Called right
    // after a successful close, when a further release would be one too many.
    T* Larga()
    {
        T* p = m_P;
        m_P = nullptr;
        return p;
    }

private:
    T* m_P;
};

// Parameter buffers and builders are disposed of, not released.
class TDescarta {
public:
    explicit TDescarta(IXpbBuilder* p)
        : m_P(p)
    {
    }
    ~TDescarta() { m_P->dispose(); }
    TDescarta(const TDescarta&) = delete;
    TDescarta& operator=(const TDescarta&) = delete;

private:
    IXpbBuilder* m_P;
};

// Runs f, turning the client library's exceptions into EFirebird.
template <class F>
auto Chama(F&& f) -> decltype(f())
{
    // Only FbException is converted. An EFirebird thrown inside f, for instance by a nested Chama
    // in TransacaoDe, passes through unchanged. Relanca never returns, so the catch branch needs
    // no result.
    try {
        return f();
    } catch (const FbException& e) {
        Relanca(e);
    }
}

unsigned IdCharset(const QString& p_Nome)
{
    // The lookup ignores case. A name not listed gives 0, which Codifica handles like ISO8859_1,
    // while the connection parameters still carry the name as it was given.
    const QString n = p_Nome.toUpper();
    if (n == QLatin1String("ISO8859_1"))
        return 21;
    if (n == QLatin1String("UTF8"))
        return 4;
    if (n == QLatin1String("WIN1252"))
        return 53;
    return 0;
}

ITransaction* NovaTransacao(IAttachment* p_Anexo)
{
    Status st;
    IXpbBuilder* tpb = Util()->getXpbBuilder(&st, IXpbBuilder::TPB, nullptr, 0);
    // Declared after st so that it is destroyed first, and before the inserts so that the builder
    // is also disposed of when one of them throws.
    TDescarta descarta(tpb);
    tpb->insertTag(&st, isc_tpb_read_committed);
    tpb->insertTag(&st, isc_tpb_rec_version);
    tpb->insertTag(&st, isc_tpb_wait);
    tpb->insertTag(&st, isc_tpb_write);
    // The new transaction is owned by the caller, who must commit, roll back or release it.
    return p_Anexo->startTransaction(&st, tpb->getBufferLength(&st), tpb->getBuffer(&st));
}

QString Decimal(qint64 p_Valor, int p_Escala)
{
    // With no decimal places the number is printed as it is; a negative scale does not multiply
    // it.
    if (p_Escala <= 0)
        return QString::number(p_Valor);
    const bool negativo = p_Valor < 0;
    QString digitos = QString::number(negativo ? -(p_Valor) : p_Valor);
    // Pads until at least one digit stands before the point: 5 with scale 2 becomes 005 and then
    // 0.05, while -1234 with scale 2 becomes -12.34. The sign is set aside so that it is not
    // counted as a digit.
    while (digitos.size() <= p_Escala)
        digitos.prepend('0');
    digitos.insert(digitos.size() - p_Escala, '.');
    return negativo ? '-' + digitos : digitos;
}

}  // namespace

EFirebird::EFirebird(const QString& p_Mensagem, long p_CodigoGds, int p_SqlCode, std::vector<long> p_Codigos)
    : std::runtime_error(p_Mensagem.toStdString())
    , m_Mensagem(p_Mensagem)
    , m_CodigoGds(p_CodigoGds)
    , m_SqlCode(p_SqlCode)
    , m_Codigos(std::move(p_Codigos))
{
    // Lets code that raises its own error with a single code, as Codifica does, still offer a
    // non-empty list. Code 0 means no code and leaves the list empty.
    if (m_Codigos.empty() && m_CodigoGds != 0)
        m_Codigos.push_back(m_CodigoGds);
}

QString ColunaDoLiteral(const QString& s, qsizetype p_Posicao)
{
    // Where the literal holding the position opens.
    qsizetype inicio = -1;
    bool dentro = false;
    // Walks from the start of the command, because whether an apostrophe opens or closes depends
    // on those before it. It stops at the position asked for, so dentro then tells whether that
    // position lies in a literal and inicio where that literal opened.
    for (qsizetype i = 0; i < s.size() && i <= p_Posicao; ++i) {
        if (s[i] != QLatin1Char('\''))
            continue;
        if (dentro && i + 1 < s.size() && s[i + 1] == QLatin1Char('\'') && i + 1 <= p_Posicao) {
            ++i;  // a doubled apostrophe inside the literal
            continue;
        }
        dentro = !dentro;
        if (dentro)
            inicio = i;
    }
    // A position outside any literal has no column to name; the caller then leaves the field out
    // of its message.
    if (!dentro || inicio < 0)
        return QString();
    const auto ehNome = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); };
    qsizetype j = inicio - 1;
    while (j >= 0 && s[j].isSpace())
        --j;
    if (j >= 0 && s[j] == QLatin1Char('=')) {  // COLUMN = 'value'
        --j;
        while (j >= 0 && s[j].isSpace())
            --j;
        // Reads the name backwards from the equals sign: for SET NOME = 'x' it returns NOME. If no
        // name character stands there, as after a quoted identifier or in <=, the result is empty.
        const qsizetype fim = j + 1;
        while (j >= 0 && ehNome(s[j]))
            --j;
        return s.mid(j + 1, fim - j - 1);
    }
    // INSERT INTO T (C1, C2) VALUES (v1, v2): the literal's place among the values.
    const qsizetype values = s.lastIndexOf(QLatin1String("VALUES"), inicio, Qt::CaseInsensitive);
    if (values < 0)
        return QString();
    const qsizetype abreValores = s.indexOf(QLatin1Char('('), values);
    const qsizetype fechaColunas = s.lastIndexOf(QLatin1Char(')'), values);
    const qsizetype abreColunas = fechaColunas < 0 ? -1 : s.lastIndexOf(QLatin1Char('('), fechaColunas);
    // Without a column list, as in INSERT INTO T VALUES ('x'), there are no names to match
    // against, so the answer is empty.
    if (abreValores < 0 || abreValores > inicio || abreColunas < 0)
        return QString();
    int lugar = 0;
    int nivel = 0;
    bool emLiteral = false;
    // Counts the commas between the opening parenthesis and the literal, skipping those in other
    // literals or nested calls. In (A, B, C) VALUES (1, F(2, 3), 'x') the comma inside F is at
    // level 1 and does not count, so lugar ends at 2 and the column is C.
    for (qsizetype i = abreValores + 1; i < inicio; ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('\''))
            emLiteral = !emLiteral;  // a doubled apostrophe toggles twice
        else if (emLiteral)
            continue;
        else if (c == QLatin1Char('('))
            ++nivel;
        else if (c == QLatin1Char(')'))
            --nivel;
        else if (c == QLatin1Char(',') && nivel == 0)
            ++lugar;
    }
    const QStringList colunas = s.mid(abreColunas + 1, fechaColunas - abreColunas - 1).split(QLatin1Char(','));
    return lugar < colunas.size() ? colunas[lugar].trimmed() : QString();
}

// ---------------------------------------------------------------- connection

TConexaoFirebird::TConexaoFirebird()
    : m_Status(Mestre()->getStatus())
{
}

TConexaoFirebird::~TConexaoFirebird()
{
    // An exception leaving a destructor would end the program, so errors are dropped here. The
    // status is disposed of last, after the closing work is done.
    try {
        Fecha();
    } catch (...) {
    }
    m_Status->dispose();
}

void TConexaoFirebird::DefineParametros(const TParametrosConexao& p_Parametros)
{
    m_Parametros = p_Parametros;
    // The global qualifier is needed because the class has a member of the same name. The
    // identifier is kept so that Codifica and Decodifica need not look up the name for each value.
    m_IdCharset = ::IdCharset(m_Parametros.charset);
}

QByteArray TConexaoFirebird::Codifica(const QString& p_Texto, const QString& p_Coluna, bool p_ComandoSql) const
{
    const unsigned charset = m_IdCharset;
    if (charset == 4)
        return p_Texto.toUtf8();
    // The first character the connection's set cannot hold, if any.
    qsizetype ruim = -1;
    if (charset == 53) {
        QStringEncoder enc("windows-1252");
        // Encodes one character at a time so that the index of the first failure is known;
        // encoding the whole text would only tell that something failed. ASCII is skipped because
        // it is the same in both sets.
        for (qsizetype i = 0; i < p_Texto.size() && ruim < 0; ++i) {
            const QChar c = p_Texto[i];
            if (c.unicode() < 0x80)
                continue;
            (void)enc.encode(QStringView(&p_Texto.constData()[i], 1));
            if (enc.hasError())
                ruim = i;
        }
    } else {
        const QChar* d = p_Texto.constData();
        // Latin-1 holds exactly the code points up to U+00FF. The euro sign, U+20AC, is therefore
        // refused here although the windows-1252 branch accepts it.
        for (qsizetype i = 0, n = p_Texto.size(); i < n; ++i)
            if (d[i].unicode() > 0xFF) {
                ruim = i;
                break;
            }
    }
    if (ruim >= 0) {
        const QChar c = p_Texto[ruim];
        // A character beyond U+FFFF takes two QChars. Joining them makes the message show the
        // whole character and its real code point instead of half a pair.
        const bool par = c.isHighSurrogate() && ruim + 1 < p_Texto.size() && p_Texto[ruim + 1].isLowSurrogate();
        const char32_t ponto = par ? QChar::surrogateToUcs4(c, p_Texto[ruim + 1]) : char32_t(c.unicode());
        // For a whole SQL command the column has to be worked out from the text around the
        // character; for a single value the caller names it, if it can.
        const QString coluna = p_ComandoSql ? ColunaDoLiteral(p_Texto, ruim) : p_Coluna;
        throw EFirebird(QStringLiteral("O caractere \"%1\" (U+%2)%3 não pode ser gravado: o conjunto de caracteres "
                                       "%4 do banco de dados não o comporta. Nada foi gravado.")
                            .arg(p_Texto.mid(ruim, par ? 2 : 1))
                            .arg(QString::number(uint(ponto), 16).toUpper().rightJustified(4, QLatin1Char('0')))
                            .arg(coluna.isEmpty() ? QString() : QStringLiteral(" do campo ") + coluna)
                            .arg(m_Parametros.charset.toUpper()),
                        isc_transliteration_failed);
    }
    if (charset == 53)
        return QStringEncoder("windows-1252").encode(p_Texto);
    return p_Texto.toLatin1();
}

QString TConexaoFirebird::Decodifica(const char* p_Dados, int p_Tamanho) const
{
    if (m_IdCharset == 4)
        return QString::fromUtf8(p_Dados, p_Tamanho);
    return QString::fromLatin1(p_Dados, p_Tamanho);
}

static IXpbBuilder* MontaDpb(ThrowStatusWrapper* st, const TParametrosConexao& p)
{
    IXpbBuilder* dpb = Util()->getXpbBuilder(st, IXpbBuilder::DPB, nullptr, 0);
    // The caller takes ownership only on return, so a failure while filling the builder must
    // dispose of it here.
    try {
        const QString usuario = p.usuario.isEmpty() ? QStringLiteral("SYSDBA") : p.usuario;
        dpb->insertString(st, isc_dpb_user_name, usuario.toUtf8().constData());
        if (!p.senha.isEmpty())
            dpb->insertString(st, isc_dpb_password, p.senha.toUtf8().constData());
        dpb->insertString(st, isc_dpb_lc_ctype, p.charset.toLatin1().constData());
        dpb->insertInt(st, isc_dpb_sql_dialect, p.dialeto);
        // A negative escritaForcada means no preference: the tag is left out and the database
        // keeps its own setting.
        if (p.escritaForcada >= 0)
            dpb->insertInt(st, isc_dpb_force_write, p.escritaForcada);
    } catch (...) {
        dpb->dispose();
        throw;
    }
    return dpb;
}

void TConexaoFirebird::Abre()
{
    // Opening an open connection does nothing, not even renewing the generation. After a lost link
    // Fecha must therefore come first, or this returns with the dead handle still in place.
    if (m_Anexo)
        return;
    Chama([&] {
        Status st;
        IXpbBuilder* dpb = MontaDpb(&st, m_Parametros);
        TDescarta descarta(dpb);
        const QByteArray banco = m_Parametros.database.toUtf8();
        m_Anexo = Mestre()->getDispatcher()->attachDatabase(&st, banco.constData(), dpb->getBufferLength(&st),
                                                              dpb->getBuffer(&st));
    });
    // Reached only when the attach succeeded. The new number makes TComandoFirebird::Prepara
    // discard statements that were prepared on an earlier attachment.
    ++m_Geracao;
}

void TConexaoFirebird::CriaBanco(int p_TamanhoPagina)
{
    // Unlike Abre, an open connection is an error here, since returning quietly would suggest that
    // a database had been created.
    if (m_Anexo)
        throw EFirebird(QStringLiteral("A conexão já está aberta."));
    Chama([&] {
        Status st;
        IXpbBuilder* dpb = MontaDpb(&st, m_Parametros);
        TDescarta descarta(dpb);
        dpb->insertInt(&st, isc_dpb_page_size, p_TamanhoPagina);
        // The connection's character set and dialect are also stored as those of the new database,
        // so the two agree from the start. On success the object is left attached to that
        // database.
        dpb->insertString(&st, isc_dpb_set_db_charset, m_Parametros.charset.toLatin1().constData());
        dpb->insertInt(&st, isc_dpb_set_db_sql_dialect, m_Parametros.dialeto);
        const QByteArray banco = m_Parametros.database.toUtf8();
        m_Anexo = Mestre()->getDispatcher()->createDatabase(&st, banco.constData(), dpb->getBufferLength(&st),
                                                              dpb->getBuffer(&st));
    });
    ++m_Geracao;
}

void TConexaoFirebird::ApagaBanco()
{
    if (!m_Anexo)
        throw EFirebird(QStringLiteral("Conexão com o banco de dados não está aberta."));
    // The open transaction is ended before the drop. Its failure is ignored, because the data is
    // about to go anyway, and Rollback has already cleared m_Transacao by then.
    if (m_Transacao) {
        try {
            Rollback();
        } catch (const EFirebird&) {
        }
    }
    // If the drop fails this throws with m_Anexo still set, so the connection remains open and can
    // still be closed.
    Chama([&] {
        Status st;
        m_Anexo->dropDatabase(&st);
    });
    m_Anexo = nullptr;  // a dropped database releases its attachment
}

void TConexaoFirebird::Fecha()
{
    // The transaction has to end before the detach. A failed rollback does not stop the closing.
    if (m_Transacao) {
        try {
            Rollback();
        } catch (const EFirebird&) {
            m_Transacao = nullptr;
        }
    }
    if (!m_Anexo)
        return;
    // The member is cleared before the detach, so whatever the outcome the object counts as closed
    // and Abre can be called again.
    IAttachment* a = m_Anexo;
    m_Anexo = nullptr;
    try {
        Status st;
        a->detach(&st);
    } catch (const FbException&) {
        a->release();  // the link is gone already; let go of the handle
    }
}

bool TConexaoFirebird::Responde() const
{
    // Asks the server itself, since m_Anexo stays set after a link is lost. The state is not
    // changed: on false the caller still has to call Fecha and then Abre.
    if (!m_Anexo)
        return false;
    try {
        Status st;
        m_Anexo->ping(&st);
        return true;
    } catch (const FbException&) {
        return false;
    }
}

void TConexaoFirebird::IniciaTransacao()
{
    if (!m_Anexo)
        throw EFirebird(QStringLiteral("Conexão com o banco de dados não está aberta."));
    // One transaction per connection at a time; the statements of this connection share it through
    // TransacaoDe.
    if (m_Transacao)
        throw EFirebird(QStringLiteral("Já existe uma transação aberta nesta conexão."));
    m_Transacao = Chama([&] { return NovaTransacao(m_Anexo); });
}

void TConexaoFirebird::Commit()
{
    if (!m_Transacao)
        return;
    // The member is emptied first so that no path, including the throwing ones, leaves a finished
    // transaction in it. With no transaction open the call does nothing.
    ITransaction* t = m_Transacao;
    m_Transacao = nullptr;
    try {
        Status st;
        t->commit(&st);
    } catch (const FbException& e) {
        // A transaction that could not commit is undone here, so the
        // connection can start the next one.
        try {
            Status st;
            t->rollback(&st);
        } catch (const FbException&) {
            t->release();
        }
        // Reports the commit's own error, after the clean-up, and not that of the rollback that
        // followed.
        Relanca(e);
    }
}

void TConexaoFirebird::Rollback()
{
    if (!m_Transacao)
        return;
    ITransaction* t = m_Transacao;
    m_Transacao = nullptr;
    try {
        Status st;
        t->rollback(&st);
    } catch (const FbException& e) {
        // A handle whose rollback failed was not released by the library, so it is let go here
        // before the error is passed on.
        t->release();
        Relanca(e);
    }
}

void TConexaoFirebird::Executa(const QString& p_Sql)
{
    if (!m_Anexo)
        throw EFirebird(QStringLiteral("Conexão com o banco de dados não está aberta."));
    // Encoded before a transaction is started, so a character that does not fit throws with
    // nothing opened.
    const QByteArray sql = Codifica(p_Sql, QString(), true);
    // Without an open transaction the command gets one of its own, committed or rolled back here.
    // Otherwise the caller's transaction is used and left open, even on error.
    const bool propria = (m_Transacao == nullptr);
    if (propria)
        IniciaTransacao();
    try {
        Chama([&] {
            TStatusReusado st(m_Status);
            m_Anexo->execute(&st, m_Transacao, sql.size(), sql.constData(), unsigned(m_Parametros.dialeto), nullptr,
                             nullptr, nullptr, nullptr);
        });
    } catch (...) {
        if (propria)
            Rollback();
        throw;
    }
    // Outside the try block on purpose: Commit already rolls back when it fails, so the handler
    // above must not act on it again.
    if (propria)
        Commit();
}

// ---------------------------------------------------------------- statement

namespace {

// Longest text a VARCHAR parameter carries; longer ones go as text blobs.
constexpr qsizetype MAIOR_VARCHAR = 32765;

// A VARCHAR parameter's length rounded up, so that values of nearby
// lengths share one input layout.
unsigned TamanhoVarchar(qsizetype p_Bytes)
{
    // Rounds up to a multiple of 64: 0 and 64 bytes give 64, 65 gives 128. Near the top, 32750
    // rounds to 32768 and is cut to 32765, which still holds the value because MontaEntrada sends
    // anything longer as a blob.
    const qsizetype arredondado = ((std::max<qsizetype>(1, p_Bytes) + 63) / 64) * 64;
    return unsigned(std::min(arredondado, MAIOR_VARCHAR));
}

QString TextoParametro(const QVariant& v)
{
    // The text form is for values whose type does not match the parameter's; the server converts
    // it. Dates and times use a fixed year-first format, so the user's locale plays no part.
    switch (v.typeId()) {
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    case QMetaType::QDateTime: {
        // Date and time as written, whatever the zone it was made in.
        const QDateTime dh = v.toDateTime();
        return dh.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') +
               dh.time().toString(QStringLiteral("HH:mm:ss.zzz"));
    }
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case QMetaType::Double:
    // 17 significant digits are enough for a double to come back as the same value.
    case QMetaType::Float: return QString::number(v.toDouble(), 'g', 17);
    default:
        if (v.metaType() == QMetaType::fromType<TNumeroEscalado>()) {
            const auto e = v.value<TNumeroEscalado>();
            return Decimal(e.valor, e.escala);
        }
        return v.toString();
    }
}

// Firebird counts days from 17/11/1858 and times in ten-thousandths of a second.
ISC_DATE DiaFirebird(const QDate& p_Data)
{
    // 17/11/1858 is Julian day 2400001 and gives 0; 01/01/2000 is 2451545 and gives 51544. DataDe
    // does the reverse.
    return ISC_DATE(p_Data.toJulianDay() - 2400001);
}

ISC_TIME HoraFirebird(const QTime& p_Hora)
{
    // Milliseconds to ten-thousandths: 01:00 is 3,600,000 ms and becomes 36,000,000.
    return ISC_TIME(p_Hora.msecsSinceStartOfDay()) * 10;
}

void GravaBlob(IAttachment* p_Anexo, ITransaction* p_Tra, const QByteArray& p_Bytes, unsigned char* p_Destino)
{
    Status st;
    ISC_QUAD id;
    TSolta<IBlob> blob(p_Anexo->createBlob(&st, p_Tra, &id, 0, nullptr));
    // The segment length is limited, so the bytes go in pieces: 70,000 bytes are sent as 32,768,
    // 32,768 and 4,464. An empty array writes no segment and yields an empty blob, not NULL.
    for (qsizetype pos = 0; pos < p_Bytes.size(); pos += 32768) {
        const auto pedaco = unsigned(std::min<qsizetype>(32768, p_Bytes.size() - pos));
        blob->putSegment(&st, pedaco, p_Bytes.constData() + pos);
    }
    blob->close(&st);
    // The successful close released the handle, so the holder must let go of it. If a call above
    // throws instead, the holder's destructor releases it.
    blob.Larga();
    // The message carries only the blob's identifier. It is copied bytewise because the
    // destination is an offset in a byte buffer.
    std::memcpy(p_Destino, &id, sizeof id);
}

}  // namespace

TComandoFirebird::TComandoFirebird(TConexaoFirebird& p_Conexao, const QString& p_Sql)
    : m_Conexao(p_Conexao)
    , m_Status(Mestre()->getStatus())
    , m_Sql(p_Sql)
{
}

TComandoFirebird::~TComandoFirebird()
{
    // Fecha commits a transaction of the statement's own that is still open, and a failure of that
    // commit is dropped here. The statement handle is freed after the cursor is closed.
    try {
        Fecha();
    } catch (...) {
    }
    Libera();
    m_Status->dispose();
}



void TComandoFirebird::DefineSql(const QString& p_Sql)
{
    // Ends the current result, committing the statement's own transaction. The prepared handle is
    // kept: Prepara compares texts later, so setting the same SQL again costs no new prepare.
    Fecha();
    m_Sql = p_Sql;
}

static ITransaction* TransacaoDe(TConexaoFirebird& c, ITransaction*& propria)
{
    // The connection's transaction takes precedence. Otherwise one is started on first need and
    // then reused, so that preparing, writing blobs and executing share a single transaction. The
    // new handle goes into the caller's variable, m_TransacaoPropria, and TerminaTransacaoPropria
    // ends it.
    if (c.Transacao())
        return c.Transacao();
    if (!propria)
        propria = Chama([&] { return NovaTransacao(c.Anexo()); });
    return propria;
}

void TComandoFirebird::Libera()
{
    if (m_Cursor) {
        m_Cursor->release();
        m_Cursor = nullptr;
    }
    if (m_MetaEntrada) {
        m_MetaEntrada->release();
        m_MetaEntrada = nullptr;
    }
    if (m_MetaSaida) {
        m_MetaSaida->release();
        m_MetaSaida = nullptr;
    }
    if (m_Comando) {
        try {
            Status st;
            // A successful free releases the handle; only after a failure does it have to be
            // released by hand.
            m_Comando->free(&st);
        } catch (const FbException&) {
            m_Comando->release();
        }
        m_Comando = nullptr;
    }
    // Emptying the remembered shapes and text makes the next Prepara and MontaEntrada start
    // afresh. The statement's own transaction is not touched here.
    m_FormaEntrada.clear();
    m_SqlPreparado.clear();
    m_Colunas.clear();
    m_OffsetSaida.clear();
    m_OffsetNuloSaida.clear();
}

void TComandoFirebird::Prepara()
{
    if (!m_Conexao.Conectado())
        throw EFirebird(QStringLiteral("Conexão com o banco de dados não está aberta."));
    // The handle is reused only if the text is the same and the connection was not reopened since;
    // a handle from an earlier attachment would be useless on the new one.
    if (m_Comando && m_SqlPreparado == m_Sql && m_GeracaoPreparo == m_Conexao.Geracao())
        return;  // only the values change
    Libera();
    ITransaction* tra = TransacaoDe(m_Conexao, m_TransacaoPropria);
    const QByteArray sql = m_Conexao.Codifica(m_Sql, QString(), true);
    Chama([&] {
        Status st;
        m_Comando = m_Conexao.Anexo()->prepare(&st, tra, sql.size(), sql.constData(),
                                                unsigned(m_Conexao.Parametros().dialeto),
                                                IStatement::PREPARE_PREFETCH_METADATA);
        m_TipoComando = m_Comando->getType(&st);
        TSolta<IMessageMetadata> entrada(m_Comando->getInputMetadata(&st));
        m_ParametrosEsperados = entrada->getCount(&st);
        m_TipoParametro.resize(m_ParametrosEsperados);
        // The lowest bit of the type only says whether the parameter may be NULL. Clearing it lets
        // MontaEntrada compare against the plain SQL_ constants.
        for (unsigned i = 0; i < m_ParametrosEsperados; ++i)
            m_TipoParametro[i] = {entrada->getType(&st, i) & ~1u, entrada->getScale(&st, i)};
    });
    // Recorded only after the prepare and the input description succeeded. If they throw, the text
    // cleared by Libera stays empty, so the next call does not take the handle as ready.
    m_SqlPreparado = m_Sql;
    m_GeracaoPreparo = m_Conexao.Geracao();
    DescreveSaida();
}

void TComandoFirebird::MontaEntrada()
{
    const unsigned n = m_ParametrosEsperados;
    if (m_Valores.size() != n)
        throw EFirebird(QStringLiteral("O comando espera %1 parâmetro(s) e recebeu %2.").arg(n).arg(m_Valores.size()));
    if (n == 0) {
        // An empty buffer makes Executa and Abre pass a null pointer as the input message.
        m_BufEntrada.clear();
        return;
    }
    // What each value is sent as: its bytes and the shape of its parameter
    // (0 keeps the statement's own type, for NULL).
    std::vector<QByteArray> dados(n);
    // The second number depends on the type: the subtype for a blob, the decimal places for
    // SQL_INT64, the length in bytes for SQL_VARYING, and 0 for the others.
    std::vector<std::pair<unsigned, unsigned>> forma(n);
    // Tells whether the layout of the previous run can be kept. It starts true if there is one for
    // the same number of parameters and falls at the first value that does not fit.
    bool mesma = m_MetaEntrada && m_FormaEntrada.size() == n;
    for (unsigned i = 0; i < n; ++i) {
        const QVariant& v = m_Valores[i];
        if (!v.isValid() || v.isNull()) {
            // A NULL fits any layout, so it takes the earlier shape and does not force a rebuild.
            // With {0, 0} none of the builder branches below applies.
            forma[i] = mesma ? m_FormaEntrada[i] : std::pair<unsigned, unsigned>{0, 0};
            continue;
        }
        const auto [tipoOriginal, escalaOriginal] = m_TipoParametro[i];
        const bool inteiro = tipoOriginal == SQL_SHORT || tipoOriginal == SQL_LONG || tipoOriginal == SQL_INT64;
        const int id = v.typeId();
        if (v.typeId() == QMetaType::QByteArray) {
            dados[i] = v.toByteArray();
            // Byte arrays go as binary blobs whatever type the parameter has, so no character set
            // conversion is applied to them.
            forma[i] = {SQL_BLOB, 0};
        } else if (inteiro && escalaOriginal == 0 &&
                   (id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::UInt || id == QMetaType::Short)) {
            forma[i] = {SQL_INT64, 0};
        } else if (inteiro && v.metaType() == QMetaType::fromType<TNumeroEscalado>()) {
            // The value keeps its own number of decimal places: 1234 with scale 2 is declared with
            // scale -2 and read as 12.34. No floating point is involved.
            forma[i] = {SQL_INT64, unsigned(v.value<TNumeroEscalado>().escala)};
        } else if (tipoOriginal == SQL_TYPE_DATE && id == QMetaType::QDate) {
            forma[i] = {SQL_TYPE_DATE, 0};
        } else if (tipoOriginal == SQL_TYPE_TIME && id == QMetaType::QTime) {
            forma[i] = {SQL_TYPE_TIME, 0};
        } else if (tipoOriginal == SQL_TIMESTAMP && id == QMetaType::QDateTime) {
            forma[i] = {SQL_TIMESTAMP, 0};
        } else if ((tipoOriginal == SQL_DOUBLE || tipoOriginal == SQL_FLOAT) &&
                   (id == QMetaType::Double || id == QMetaType::Float)) {
            forma[i] = {SQL_DOUBLE, 0};
        } else {
            dados[i] = m_Conexao.Codifica(TextoParametro(v));
            if (dados[i].size() > MAIOR_VARCHAR)
                forma[i] = {SQL_BLOB, 1};
            else if (mesma && m_FormaEntrada[i].first == SQL_VARYING &&
                     m_FormaEntrada[i].second >= unsigned(dados[i].size()))
                forma[i] = m_FormaEntrada[i];
            else
                forma[i] = {SQL_VARYING, TamanhoVarchar(dados[i].size())};
        }
        if (mesma && forma[i] != m_FormaEntrada[i])
            mesma = false;
    }
    Chama([&] {
        Status st;
        if (!mesma) {
            if (m_MetaEntrada) {
                m_MetaEntrada->release();
                // Cleared before the rebuild, so that if the builder throws, the next call finds
                // no layout and builds one again.
                m_MetaEntrada = nullptr;
            }
            const unsigned charset = m_Conexao.IdCharset();
            TSolta<IMessageMetadata> original(m_Comando->getInputMetadata(&st));
            // Starts from the statement's own description, so parameters sent as NULL with shape
            // {0, 0} keep the type the server gave them.
            TSolta<IMetadataBuilder> b(original->getBuilder(&st));
            for (unsigned i = 0; i < n; ++i) {
                const auto [tipo, tamanho] = forma[i];
                if (tipo == SQL_BLOB) {
                    // Adding 1 to a type, here and below, marks the parameter as nullable, so the
                    // same layout serves when a later run binds NULL.
                    b->setType(&st, i, SQL_BLOB + 1);
                    b->setSubType(&st, i, int(tamanho));  // 0 binary, 1 text
                    b->setLength(&st, i, sizeof(ISC_QUAD));
                    if (tamanho == 1)
                        b->setCharSet(&st, i, charset);
                } else if (tipo == SQL_INT64) {
                    b->setType(&st, i, SQL_INT64 + 1);
                    b->setLength(&st, i, sizeof(ISC_INT64));
                    // Firebird expresses decimal places as a negative scale, the opposite sign of
                    // TNumeroEscalado.
                    b->setScale(&st, i, -int(tamanho));
                } else if (tipo == SQL_TYPE_DATE || tipo == SQL_TYPE_TIME) {
                    b->setType(&st, i, tipo + 1);
                    b->setLength(&st, i, 4);
                    b->setScale(&st, i, 0);
                } else if (tipo == SQL_TIMESTAMP || tipo == SQL_DOUBLE) {
                    b->setType(&st, i, tipo + 1);
                    b->setLength(&st, i, 8);
                    b->setScale(&st, i, 0);
                } else if (tipo == SQL_VARYING) {
                    b->setType(&st, i, SQL_VARYING + 1);
                    b->setSubType(&st, i, 0);
                    b->setScale(&st, i, 0);
                    b->setCharSet(&st, i, charset);
                    b->setLength(&st, i, tamanho);
                }
            }
            m_MetaEntrada = b->getMetadata(&st);
            m_BufEntrada.assign(m_MetaEntrada->getMessageLength(&st), 0);
            m_OffsetEntrada.resize(n);
            m_OffsetNuloEntrada.resize(n);
            for (unsigned i = 0; i < n; ++i) {
                // The offsets come from the finished layout, which decides on alignment. They are
                // kept so that later runs with the same shapes only write values.
                m_OffsetEntrada[i] = m_MetaEntrada->getOffset(&st, i);
                m_OffsetNuloEntrada[i] = m_MetaEntrada->getNullOffset(&st, i);
            }
            m_FormaEntrada = forma;
        }
        // A blob has to be created in the transaction that will execute the statement; both obtain
        // it from TransacaoDe.
        ITransaction* tra = TransacaoDe(m_Conexao, m_TransacaoPropria);
        unsigned char* base = m_BufEntrada.data();
        for (unsigned i = 0; i < n; ++i) {
            auto* nulo = reinterpret_cast<short*>(base + m_OffsetNuloEntrada[i]);
            unsigned char* dado = base + m_OffsetEntrada[i];
            const QVariant& v = m_Valores[i];
            // For NULL only the indicator is written. Old bytes may remain in the data area, as
            // the server ignores them when the indicator is -1.
            if (!v.isValid() || v.isNull()) {
                *nulo = -1;
                continue;
            }
            *nulo = 0;
            switch (forma[i].first) {
            case SQL_BLOB: GravaBlob(m_Conexao.Anexo(), tra, dados[i], dado); continue;
            case SQL_INT64: {
                const int64_t x = v.metaType() == QMetaType::fromType<TNumeroEscalado>()
                                      ? v.value<TNumeroEscalado>().valor
                                      : int64_t(v.toLongLong());
                std::memcpy(dado, &x, sizeof x);
                continue;
            }
            case SQL_TYPE_DATE: {
                const ISC_DATE x = DiaFirebird(v.toDate());
                std::memcpy(dado, &x, sizeof x);
                continue;
            }
            case SQL_TYPE_TIME: {
                const ISC_TIME x = HoraFirebird(v.toTime());
                std::memcpy(dado, &x, sizeof x);
                continue;
            }
            case SQL_TIMESTAMP: {
                const QDateTime dh = v.toDateTime();  // its date and time as written, whatever its zone
                const ISC_TIMESTAMP x{DiaFirebird(dh.date()), HoraFirebird(dh.time())};
                std::memcpy(dado, &x, sizeof x);
                continue;
            }
            case SQL_DOUBLE: {
                const double x = v.toDouble();
                std::memcpy(dado, &x, sizeof x);
                continue;
            }
            default: break;
            }
            // A VARCHAR is stored as a two-byte length followed by its bytes, without a
            // terminator. The length fits because larger values were turned into blobs above.
            const auto tam = static_cast<unsigned short>(dados[i].size());
            std::memcpy(dado, &tam, sizeof tam);
            std::memcpy(dado + sizeof tam, dados[i].constData(), tam);
        }
    });
}

void TComandoFirebird::DescreveSaida()
{
    m_Colunas.clear();
    m_OffsetSaida.clear();
    m_OffsetNuloSaida.clear();
    Chama([&] {
        Status st;
        m_MetaSaida = m_Comando->getOutputMetadata(&st);
        const unsigned n = m_MetaSaida->getCount(&st);
        // One buffer holds one row and is overwritten by each fetch; the offsets collected below
        // locate the columns in it.
        m_BufSaida.assign(m_MetaSaida->getMessageLength(&st), 0);
        for (unsigned i = 0; i < n; ++i) {
            TColunaInfo c;
            c.nome = QString::fromUtf8(m_MetaSaida->getAlias(&st, i));
            c.campo = QString::fromUtf8(m_MetaSaida->getField(&st, i));
            c.tabela = QString::fromUtf8(m_MetaSaida->getRelation(&st, i));
            c.tipoSql = int(m_MetaSaida->getType(&st, i) & ~1u);
            c.tamanho = int(m_MetaSaida->getLength(&st, i));
            // The sign is turned so that escala counts decimal places: a NUMERIC(9,2) reports -2
            // and is kept as 2.
            c.escala = -m_MetaSaida->getScale(&st, i);
            c.anulavel = m_MetaSaida->isNullable(&st, i);
            const unsigned cs = m_MetaSaida->getCharSet(&st, i);
            switch (c.tipoSql) {
            case SQL_TEXT:
            // Character set 1 marks raw bytes, which must not be decoded as text; Valor returns
            // them as a QByteArray.
            case SQL_VARYING: c.tipo = (cs == 1) ? TTipoColuna::Binario : TTipoColuna::Texto; break;
            case SQL_SHORT:
            case SQL_LONG:
            case SQL_INT64: c.tipo = c.escala > 0 ? TTipoColuna::Escalado : TTipoColuna::Inteiro; break;
            case SQL_FLOAT:
            case SQL_DOUBLE:
            case SQL_D_FLOAT: c.tipo = TTipoColuna::Flutuante; break;
            case SQL_TYPE_DATE: c.tipo = TTipoColuna::Data; break;
            case SQL_TYPE_TIME: c.tipo = TTipoColuna::Hora; break;
            case SQL_TIMESTAMP: c.tipo = TTipoColuna::DataHora; break;
            case SQL_BOOLEAN: c.tipo = TTipoColuna::Booleano; break;
            case SQL_BLOB:
                c.tipo = m_MetaSaida->getSubType(&st, i) == 1 ? TTipoColuna::BlobTexto : TTipoColuna::BlobBinario;
                break;
            default: c.tipo = TTipoColuna::Nulo;
            }
            // Appended in message order, so one index serves for m_Colunas and both offset lists.
            m_Colunas.push_back(c);
            m_OffsetSaida.push_back(m_MetaSaida->getOffset(&st, i));
            m_OffsetNuloSaida.push_back(m_MetaSaida->getNullOffset(&st, i));
        }
    });
}

void TComandoFirebird::Executa()
{
    // Closes the previous result first, which commits the statement's own transaction if it was
    // still open.
    Fecha();
    try {
        Prepara();
        MontaEntrada();
        if (m_TipoComando == isc_info_sql_stmt_select || m_TipoComando == isc_info_sql_stmt_select_for_upd) {
            Chama([&] {
                Status st;
                m_Cursor = m_Comando->openCursor(&st, TransacaoDe(m_Conexao, m_TransacaoPropria), m_MetaEntrada,
                                                 m_BufEntrada.empty() ? nullptr : m_BufEntrada.data(), m_MetaSaida, 0);
                // The first row is fetched at once, so Valor can be used straight after Executa
                // and the next Proximo moves to the second row. After Abre it is Proximo that
                // brings the first.
                m_TemLinha = m_Cursor->fetchNext(&st, m_BufSaida.data()) == IStatus::RESULT_OK;
            });
            return;  // the first row, if any, stays readable
        }
        Chama([&] {
            TStatusReusado st(m_Status);
            // Statements that are not selects but return values, such as INSERT with RETURNING,
            // deliver their single row directly into m_BufSaida, without a cursor.
            const bool saida = !m_Colunas.empty();
            m_Comando->execute(&st, TransacaoDe(m_Conexao, m_TransacaoPropria), m_MetaEntrada,
                               m_BufEntrada.empty() ? nullptr : m_BufEntrada.data(), saida ? m_MetaSaida : nullptr,
                               saida ? m_BufSaida.data() : nullptr);
            m_TemLinha = saida;
        });
    } catch (...) {
        // Rolls back the statement's own transaction; one that belongs to the connection is left
        // for its owner to decide.
        Fecha(false);
        throw;
    }
    // With no output there is nothing left to read, so the statement's own transaction is
    // committed now, and an error in that commit reaches the caller. With output it stays open,
    // which lets blobs be read, until Fecha or the next run.
    if (m_Colunas.empty())
        Fecha();
}

void TComandoFirebird::Abre()
{
    Fecha();
    try {
        Prepara();
        MontaEntrada();
        Chama([&] {
            Status st;
            m_Cursor = m_Comando->openCursor(&st, TransacaoDe(m_Conexao, m_TransacaoPropria), m_MetaEntrada,
                                             m_BufEntrada.empty() ? nullptr : m_BufEntrada.data(), m_MetaSaida, 0);
        });
    } catch (...) {
        Fecha(false);
        throw;
    }
    // The cursor stands before the first row, so values read as NULL until Proximo returns true.
    m_TemLinha = false;
}

bool TComandoFirebird::Proximo()
{
    if (!m_Cursor)
        return false;
    // Overwrites m_BufSaida, so pointers obtained from BytesTexto do not outlast this call. At the
    // end of the rows it returns false, and columns then read as NULL.
    m_TemLinha = Chama([&] {
        TStatusReusado st(m_Status);
        return m_Cursor->fetchNext(&st, m_BufSaida.data()) == IStatus::RESULT_OK;
    });
    return m_TemLinha;
}

void TComandoFirebird::Fecha()
{
    Fecha(true);
}

void TComandoFirebird::Fecha(bool p_Commit)
{
    // The cursor is closed before the transaction it lives in is ended. The prepared handle and
    // its layouts remain for the next run.
    if (m_Cursor) {
        try {
            Status st;
            m_Cursor->close(&st);
        } catch (const FbException&) {
            m_Cursor->release();
        }
        m_Cursor = nullptr;
    }
    m_TemLinha = false;
    TerminaTransacaoPropria(p_Commit);
}

void TComandoFirebird::TerminaTransacaoPropria(bool p_Commit)
{
    if (!m_TransacaoPropria)
        return;
    ITransaction* t = m_TransacaoPropria;
    // Cleared first, so a failure below cannot lead to the same transaction being ended twice.
    m_TransacaoPropria = nullptr;
    try {
        Status st;
        if (p_Commit)
            t->commit(&st);
        else
            t->rollback(&st);
    } catch (const FbException& e) {
        try {
            Status st;
            t->rollback(&st);
        } catch (const FbException&) {
            t->release();
        }
        // Only a failed commit is reported, since data was lost. A failed rollback stays silent
        // because Executa and Abre are then already passing on the error that caused it.
        if (p_Commit)
            Relanca(e);
    }
}

int TComandoFirebird::IndiceColuna(const QString& p_Nome) const
{
    for (int i = 0; i < int(m_Colunas.size()); ++i)
        if (m_Colunas[i].nome.compare(p_Nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool TComandoFirebird::Nulo(int p_Indice) const
{
    // No current row or an index out of range also counts as NULL. The readers below rely on this
    // check before they touch the buffer.
    if (!m_TemLinha || p_Indice < 0 || p_Indice >= int(m_Colunas.size()))
        return true;
    return *reinterpret_cast<const short*>(m_BufSaida.data() + m_OffsetNuloSaida[size_t(p_Indice)]) != 0;
}

TNumeroEscalado TComandoFirebird::ValorEscalado(int p_Indice) const
{
    TNumeroEscalado r;
    if (Nulo(p_Indice))
        return r;
    const TColunaInfo& c = m_Colunas[size_t(p_Indice)];
    const unsigned char* d = m_BufSaida.data() + m_OffsetSaida[size_t(p_Indice)];
    r.escala = c.escala;
    // Copies the stored integer exactly, whatever its width: 12.34 in a NUMERIC(9,2) gives valor
    // 1234 and escala 2. The bytes are copied with memcpy because the buffer has no type of its
    // own.
    switch (c.tipoSql) {
    case SQL_SHORT: { short v; std::memcpy(&v, d, sizeof v); r.valor = v; break; }
    case SQL_LONG: { int32_t v; std::memcpy(&v, d, sizeof v); r.valor = v; break; }
    case SQL_INT64: { int64_t v; std::memcpy(&v, d, sizeof v); r.valor = v; break; }
    // Other types go through Valor. Valor calls back here only for the three integer types handled
    // above, so the two cannot call each other without end.
    default: r.escala = 0; r.valor = Valor(p_Indice).toLongLong();
    }
    return r;
}

bool TComandoFirebird::BytesTexto(int p_Indice, const char*& p_Dados, int& p_Tamanho) const
{
    if (Nulo(p_Indice))
        return false;
    const TColunaInfo& c = m_Colunas[size_t(p_Indice)];
    const unsigned char* d = m_BufSaida.data() + m_OffsetSaida[size_t(p_Indice)];
    if (c.tipoSql == SQL_TEXT) {
        // Points into m_BufSaida without copying or decoding, so the caller must use the bytes
        // before the next fetch or run. A CHAR has its full declared length, padding included; a
        // VARCHAR has the length stored in front of it. On false the output arguments are
        // untouched.
        p_Dados = reinterpret_cast<const char*>(d);
        p_Tamanho = c.tamanho;
        return true;
    }
    if (c.tipoSql == SQL_VARYING) {
        unsigned short tam;
        std::memcpy(&tam, d, sizeof tam);
        p_Dados = reinterpret_cast<const char*>(d + sizeof tam);
        p_Tamanho = tam;
        return true;
    }
    return false;
}

QByteArray TComandoFirebird::LeBlob(const unsigned char* p_Id) const
{
    QByteArray r;
    Chama([&] {
        Status st;
        ISC_QUAD id;
        std::memcpy(&id, p_Id, sizeof id);
        // The identifier in the row is looked up in the transaction the row was read in, so that
        // transaction must still be open. Nothing is started here.
        ITransaction* tra = m_Conexao.Transacao() ? m_Conexao.Transacao() : m_TransacaoPropria;
        TSolta<IBlob> blob(m_Conexao.Anexo()->openBlob(&st, tra, &id, 0, nullptr));
        char buf[32768];
        for (;;) {
            unsigned lido = 0;
            const int res = blob->getSegment(&st, sizeof buf, buf, &lido);
            // RESULT_SEGMENT means the segment was larger than the buffer and its rest comes with
            // the next call, so the loop goes on. Any other result than these two ends the
            // reading.
            if (res != IStatus::RESULT_OK && res != IStatus::RESULT_SEGMENT)
                break;
            r.append(buf, lido);
        }
        blob->close(&st);
        blob.Larga();
    });
    return r;
}

namespace {

// Firebird's day numbers and time units turned into dates and times by
// arithmetic: no calendar library call, no time zone.
QDate DataDe(ISC_DATE p_Dia)
{
    // Firebird counts days from 17/11/1858 (the modified Julian day).
    return QDate::fromJulianDay(qint64(p_Dia) + 2400001);
}

QTime HoraDe(ISC_TIME p_Hora)
{
    // Ten units make a millisecond; the remainder is dropped, so 36,000,007 reads as 01:00:00.000.
    return QTime::fromMSecsSinceStartOfDay(int(p_Hora / 10));
}

}  // namespace

QVariant TComandoFirebird::Valor(int p_Indice) const
{
    if (Nulo(p_Indice))
        return QVariant();
    const TColunaInfo& c = m_Colunas[size_t(p_Indice)];
    const unsigned char* d = m_BufSaida.data() + m_OffsetSaida[size_t(p_Indice)];
    switch (c.tipoSql) {
    case SQL_TEXT:
        if (c.tipo == TTipoColuna::Binario)
            return QByteArray(reinterpret_cast<const char*>(d), c.tamanho);
        return m_Conexao.Decodifica(reinterpret_cast<const char*>(d), c.tamanho);
    case SQL_VARYING: {
        unsigned short tam;
        std::memcpy(&tam, d, sizeof tam);
        const char* p = reinterpret_cast<const char*>(d + sizeof tam);
        if (c.tipo == TTipoColuna::Binario)
            return QByteArray(p, tam);
        return m_Conexao.Decodifica(p, tam);
    }
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        const TNumeroEscalado e = ValorEscalado(p_Indice);
        // SMALLINT and INTEGER come back as int and BIGINT as qlonglong, which keeps its full
        // range.
        if (c.escala <= 0)
            return c.tipoSql == SQL_INT64 ? QVariant(qlonglong(e.valor)) : QVariant(int(e.valor));
        // Scaled numbers become a double, 1234 with scale 2 giving 1234 / 100 = 12.34. Where exact
        // decimals matter, use ValorEscalado.
        double div = 1;
        for (int i = 0; i < c.escala; ++i)
            div *= 10;
        return double(e.valor) / div;
    }
    case SQL_FLOAT: { float v; std::memcpy(&v, d, sizeof v); return double(v); }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: { double v; std::memcpy(&v, d, sizeof v); return v; }
    case SQL_BOOLEAN: return bool(*d);
    case SQL_TYPE_DATE: {
        ISC_DATE v;
        std::memcpy(&v, d, sizeof v);
        return DataDe(v);
    }
    case SQL_TYPE_TIME: {
        ISC_TIME v;
        std::memcpy(&v, d, sizeof v);
        return HoraDe(v);
    }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP v;
        std::memcpy(&v, d, sizeof v);
        // The wall-clock date and time as stored: a time that the local
        // zone skips (a daylight-saving gap) is still a valid value.
        return QDateTime(DataDe(v.timestamp_date), HoraDe(v.timestamp_time), Qt::UTC);
    }
    case SQL_BLOB: {
        // The row holds only the identifier, so each call reads the whole blob from the server
        // again; keep the result if it is needed more than once.
        const QByteArray bytes = LeBlob(d);
        if (c.tipo == TTipoColuna::BlobTexto)
            return m_Conexao.Decodifica(bytes.constData(), int(bytes.size()));
        return bytes;
    }
    default: return QVariant();
    }
}

QVariant TComandoFirebird::Valor(const QString& p_Nome) const
{
    const int i = IndiceColuna(p_Nome);
    // An unknown name throws, whereas an index out of range in the other overload quietly gives an
    // empty QVariant.
    if (i < 0)
        throw EFirebird(QStringLiteral("Campo '%1' não encontrado.").arg(p_Nome));
    return Valor(i);
}
