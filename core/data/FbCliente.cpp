#include "core/data/FbCliente.h"

#include <firebird/Interface.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cstring>

using namespace Firebird;

namespace {

IMaster* Mestre()
{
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
    ThrowStatusWrapper* operator&() { return &m_Wrapper; }

private:
    IStatus* m_Status;
    ThrowStatusWrapper m_Wrapper;
};

[[noreturn]] void Relanca(const FbException& e)
{
    char buf[4096];
    Util()->formatStatus(buf, sizeof buf, e.getStatus());
    const intptr_t* erros = e.getStatus()->getErrors();
    const long gds = (erros && erros[0] == isc_arg_gds) ? long(erros[1]) : 0;
    const int sqlcode = erros ? int(isc_sqlcode(erros)) : 0;
    throw EFirebird(QString::fromLatin1(buf), gds, sqlcode);
}

// Runs f, turning the client library's exceptions into EFirebird.
template <class F>
auto Chama(F&& f) -> decltype(f())
{
    try {
        return f();
    } catch (const FbException& e) {
        Relanca(e);
    }
}

unsigned IdCharset(const QString& p_Nome)
{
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
    try {
        tpb->insertTag(&st, isc_tpb_read_committed);
        tpb->insertTag(&st, isc_tpb_rec_version);
        tpb->insertTag(&st, isc_tpb_wait);
        tpb->insertTag(&st, isc_tpb_write);
        ITransaction* t = p_Anexo->startTransaction(&st, tpb->getBufferLength(&st), tpb->getBuffer(&st));
        tpb->dispose();
        return t;
    } catch (...) {
        tpb->dispose();
        throw;
    }
}

QString Decimal(qint64 p_Valor, int p_Escala)
{
    if (p_Escala <= 0)
        return QString::number(p_Valor);
    const bool negativo = p_Valor < 0;
    QString digitos = QString::number(negativo ? -(p_Valor) : p_Valor);
    while (digitos.size() <= p_Escala)
        digitos.prepend('0');
    digitos.insert(digitos.size() - p_Escala, '.');
    return negativo ? '-' + digitos : digitos;
}

}  // namespace

EFirebird::EFirebird(const QString& p_Mensagem, long p_CodigoGds, int p_SqlCode)
    : std::runtime_error(p_Mensagem.toStdString())
    , m_Mensagem(p_Mensagem)
    , m_CodigoGds(p_CodigoGds)
    , m_SqlCode(p_SqlCode)
{
}

// ---------------------------------------------------------------- connection

TConexaoFirebird::TConexaoFirebird() = default;

TConexaoFirebird::~TConexaoFirebird()
{
    try {
        Fecha();
    } catch (...) {
    }
}

QByteArray TConexaoFirebird::Codifica(const QString& p_Texto) const
{
    if (IdCharset(m_Parametros.charset) == 4)
        return p_Texto.toUtf8();
    return p_Texto.toLatin1();
}

QString TConexaoFirebird::Decodifica(const char* p_Dados, int p_Tamanho) const
{
    if (IdCharset(m_Parametros.charset) == 4)
        return QString::fromUtf8(p_Dados, p_Tamanho);
    return QString::fromLatin1(p_Dados, p_Tamanho);
}

static IXpbBuilder* MontaDpb(ThrowStatusWrapper* st, const TParametrosConexao& p)
{
    IXpbBuilder* dpb = Util()->getXpbBuilder(st, IXpbBuilder::DPB, nullptr, 0);
    const QString usuario = p.usuario.isEmpty() ? QStringLiteral("SYSDBA") : p.usuario;
    dpb->insertString(st, isc_dpb_user_name, usuario.toUtf8().constData());
    if (!p.senha.isEmpty())
        dpb->insertString(st, isc_dpb_password, p.senha.toUtf8().constData());
    dpb->insertString(st, isc_dpb_lc_ctype, p.charset.toLatin1().constData());
    dpb->insertInt(st, isc_dpb_sql_dialect, p.dialeto);
    return dpb;
}

void TConexaoFirebird::Abre()
{
    if (m_Anexo)
        return;
    Chama([&] {
        Status st;
        IXpbBuilder* dpb = MontaDpb(&st, m_Parametros);
        try {
            const QByteArray banco = m_Parametros.database.toUtf8();
            m_Anexo = Mestre()->getDispatcher()->attachDatabase(&st, banco.constData(), dpb->getBufferLength(&st),
                                                                  dpb->getBuffer(&st));
        } catch (...) {
            dpb->dispose();
            throw;
        }
        dpb->dispose();
    });
}

void TConexaoFirebird::CriaBanco(int p_TamanhoPagina)
{
    if (m_Anexo)
        throw EFirebird(QStringLiteral("A conexão já está aberta."));
    Chama([&] {
        Status st;
        IXpbBuilder* dpb = MontaDpb(&st, m_Parametros);
        try {
            dpb->insertInt(&st, isc_dpb_page_size, p_TamanhoPagina);
            dpb->insertString(&st, isc_dpb_set_db_charset, m_Parametros.charset.toLatin1().constData());
            dpb->insertInt(&st, isc_dpb_set_db_sql_dialect, m_Parametros.dialeto);
            const QByteArray banco = m_Parametros.database.toUtf8();
            m_Anexo = Mestre()->getDispatcher()->createDatabase(&st, banco.constData(), dpb->getBufferLength(&st),
                                                                  dpb->getBuffer(&st));
        } catch (...) {
            dpb->dispose();
            throw;
        }
        dpb->dispose();
    });
}

void TConexaoFirebird::Fecha()
{
    if (m_Transacao) {
        try {
            Rollback();
        } catch (const EFirebird&) {
            m_Transacao = nullptr;
        }
    }
    if (!m_Anexo)
        return;
    IAttachment* a = m_Anexo;
    m_Anexo = nullptr;
    try {
        Status st;
        a->detach(&st);
    } catch (const FbException&) {
        a->release();  // the link is gone already; let go of the handle
    }
}

void TConexaoFirebird::IniciaTransacao()
{
    if (!m_Anexo)
        throw EFirebird(QStringLiteral("Conexão com o banco de dados não está aberta."));
    if (m_Transacao)
        throw EFirebird(QStringLiteral("Já existe uma transação aberta nesta conexão."));
    m_Transacao = Chama([&] { return NovaTransacao(m_Anexo); });
}

void TConexaoFirebird::Commit()
{
    if (!m_Transacao)
        return;
    Chama([&] {
        Status st;
        m_Transacao->commit(&st);
    });
    m_Transacao = nullptr;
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
        t->release();
        Relanca(e);
    }
}

void TConexaoFirebird::Executa(const QString& p_Sql)
{
    if (!m_Anexo)
        throw EFirebird(QStringLiteral("Conexão com o banco de dados não está aberta."));
    const QByteArray sql = Codifica(p_Sql);
    const bool propria = (m_Transacao == nullptr);
    if (propria)
        IniciaTransacao();
    try {
        Chama([&] {
            Status st;
            m_Anexo->execute(&st, m_Transacao, sql.size(), sql.constData(), unsigned(m_Parametros.dialeto), nullptr,
                             nullptr, nullptr, nullptr);
        });
    } catch (...) {
        if (propria)
            Rollback();
        throw;
    }
    if (propria)
        Commit();
}

// ---------------------------------------------------------------- statement

TComandoFirebird::TComandoFirebird(TConexaoFirebird& p_Conexao, const QString& p_Sql)
    : m_Conexao(p_Conexao)
    , m_Sql(p_Sql)
{
}

TComandoFirebird::~TComandoFirebird()
{
    try {
        Fecha();
    } catch (...) {
    }
}

void TComandoFirebird::DefineSql(const QString& p_Sql)
{
    Fecha();
    m_Sql = p_Sql;
}

static ITransaction* TransacaoDe(TConexaoFirebird& c, ITransaction*& propria)
{
    if (c.Transacao())
        return c.Transacao();
    if (!propria)
        propria = Chama([&] { return NovaTransacao(c.Anexo()); });
    return propria;
}

void TComandoFirebird::Prepara()
{
    if (!m_Conexao.Conectado())
        throw EFirebird(QStringLiteral("Conexão com o banco de dados não está aberta."));
    ITransaction* tra = TransacaoDe(m_Conexao, m_TransacaoPropria);
    const QByteArray sql = m_Conexao.Codifica(m_Sql);
    Chama([&] {
        Status st;
        m_Comando = m_Conexao.Anexo()->prepare(&st, tra, sql.size(), sql.constData(),
                                                unsigned(m_Conexao.Parametros().dialeto),
                                                IStatement::PREPARE_PREFETCH_METADATA);
        m_TipoComando = m_Comando->getType(&st);
    });
    MontaEntrada();
    DescreveSaida();
}

void TComandoFirebird::MontaEntrada()
{
    Chama([&] {
        Status st;
        IMessageMetadata* original = m_Comando->getInputMetadata(&st);
        const unsigned n = original->getCount(&st);
        if (n == 0) {
            m_MetaEntrada = original;
            m_BufEntrada.clear();
            return;
        }
        if (m_Valores.size() != n) {
            original->release();
            throw EFirebird(QStringLiteral("O comando espera %1 parâmetro(s) e recebeu %2.").arg(n).arg(m_Valores.size()));
        }
        const unsigned charset = IdCharset(m_Conexao.Parametros().charset);
        std::vector<QByteArray> textos(n);
        IMetadataBuilder* b = original->getBuilder(&st);
        original->release();
        for (unsigned i = 0; i < n; ++i) {
            const QVariant& v = m_Valores[i];
            if (!v.isValid() || v.isNull())
                continue;
            if (v.typeId() == QMetaType::QByteArray) {
                b->setType(&st, i, SQL_BLOB + 1);
                b->setSubType(&st, i, 0);
                continue;
            }
            QString t;
            switch (v.typeId()) {
            case QMetaType::QDate: t = v.toDate().toString(QStringLiteral("yyyy-MM-dd")); break;
            case QMetaType::QTime: t = v.toTime().toString(QStringLiteral("HH:mm:ss.zzz")); break;
            case QMetaType::QDateTime: t = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); break;
            case QMetaType::Bool: t = v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); break;
            case QMetaType::Double:
            case QMetaType::Float: t = QString::number(v.toDouble(), 'g', 17); break;
            default:
                if (v.canConvert<TNumeroEscalado>() && v.metaType() == QMetaType::fromType<TNumeroEscalado>()) {
                    const auto e = v.value<TNumeroEscalado>();
                    t = Decimal(e.valor, e.escala);
                } else {
                    t = v.toString();
                }
            }
            textos[i] = m_Conexao.Codifica(t);
            b->setType(&st, i, SQL_VARYING + 1);
            b->setSubType(&st, i, 0);
            b->setScale(&st, i, 0);
            b->setCharSet(&st, i, charset);
            b->setLength(&st, i, unsigned(std::max<qsizetype>(1, textos[i].size())));
        }
        m_MetaEntrada = b->getMetadata(&st);
        b->release();
        m_BufEntrada.assign(m_MetaEntrada->getMessageLength(&st), 0);
        ITransaction* tra = TransacaoDe(m_Conexao, m_TransacaoPropria);
        for (unsigned i = 0; i < n; ++i) {
            unsigned char* base = m_BufEntrada.data();
            auto* nulo = reinterpret_cast<short*>(base + m_MetaEntrada->getNullOffset(&st, i));
            unsigned char* dado = base + m_MetaEntrada->getOffset(&st, i);
            const QVariant& v = m_Valores[i];
            if (!v.isValid() || v.isNull()) {
                *nulo = -1;
                continue;
            }
            *nulo = 0;
            if (v.typeId() == QMetaType::QByteArray) {
                const QByteArray bytes = v.toByteArray();
                ISC_QUAD id;
                IBlob* blob = m_Conexao.Anexo()->createBlob(&st, tra, &id, 0, nullptr);
                for (qsizetype pos = 0; pos < bytes.size(); pos += 32768) {
                    const auto pedaco = unsigned(std::min<qsizetype>(32768, bytes.size() - pos));
                    blob->putSegment(&st, pedaco, bytes.constData() + pos);
                }
                blob->close(&st);
                std::memcpy(dado, &id, sizeof id);
                continue;
            }
            const auto tam = static_cast<unsigned short>(textos[i].size());
            std::memcpy(dado, &tam, sizeof tam);
            std::memcpy(dado + sizeof tam, textos[i].constData(), tam);
        }
    });
}

void TComandoFirebird::DescreveSaida()
{
    m_Colunas.clear();
    Chama([&] {
        Status st;
        m_MetaSaida = m_Comando->getOutputMetadata(&st);
        const unsigned n = m_MetaSaida->getCount(&st);
        m_BufSaida.assign(m_MetaSaida->getMessageLength(&st), 0);
        for (unsigned i = 0; i < n; ++i) {
            TColunaInfo c;
            c.nome = QString::fromUtf8(m_MetaSaida->getAlias(&st, i));
            c.campo = QString::fromUtf8(m_MetaSaida->getField(&st, i));
            c.tabela = QString::fromUtf8(m_MetaSaida->getRelation(&st, i));
            c.tipoSql = int(m_MetaSaida->getType(&st, i) & ~1u);
            c.tamanho = int(m_MetaSaida->getLength(&st, i));
            c.escala = -m_MetaSaida->getScale(&st, i);
            c.anulavel = m_MetaSaida->isNullable(&st, i);
            const unsigned cs = m_MetaSaida->getCharSet(&st, i);
            switch (c.tipoSql) {
            case SQL_TEXT:
            case SQL_VARYING:
                c.tipo = (cs == 1) ? TTipoColuna::Binario : TTipoColuna::Texto;
                if (c.tipoSql == SQL_VARYING)
                    c.tamanho = c.tamanho;  // data length, without the length word
                break;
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
            m_Colunas.push_back(c);
        }
    });
}

void TComandoFirebird::Executa()
{
    Fecha();
    try {
        Prepara();
        if (m_TipoComando == isc_info_sql_stmt_select || m_TipoComando == isc_info_sql_stmt_select_for_upd) {
            Chama([&] {
                Status st;
                m_Cursor = m_Comando->openCursor(&st, TransacaoDe(m_Conexao, m_TransacaoPropria), m_MetaEntrada,
                                                 m_BufEntrada.empty() ? nullptr : m_BufEntrada.data(), m_MetaSaida, 0);
                m_TemLinha = m_Cursor->fetchNext(&st, m_BufSaida.data()) == IStatus::RESULT_OK;
            });
            return;  // the first row, if any, stays readable
        }
        Chama([&] {
            Status st;
            const bool saida = !m_Colunas.empty();
            m_Comando->execute(&st, TransacaoDe(m_Conexao, m_TransacaoPropria), m_MetaEntrada,
                               m_BufEntrada.empty() ? nullptr : m_BufEntrada.data(), saida ? m_MetaSaida : nullptr,
                               saida ? m_BufSaida.data() : nullptr);
            m_TemLinha = saida;
        });
    } catch (...) {
        TerminaTransacaoPropria(false);
        throw;
    }
    if (m_Colunas.empty())
        Fecha();
}

void TComandoFirebird::Abre()
{
    Fecha();
    try {
        Prepara();
        Chama([&] {
            Status st;
            m_Cursor = m_Comando->openCursor(&st, TransacaoDe(m_Conexao, m_TransacaoPropria), m_MetaEntrada,
                                             m_BufEntrada.empty() ? nullptr : m_BufEntrada.data(), m_MetaSaida, 0);
        });
    } catch (...) {
        Fecha();
        TerminaTransacaoPropria(false);
        throw;
    }
    m_TemLinha = false;
}

bool TComandoFirebird::Proximo()
{
    if (!m_Cursor)
        return false;
    m_TemLinha = Chama([&] {
        Status st;
        return m_Cursor->fetchNext(&st, m_BufSaida.data()) == IStatus::RESULT_OK;
    });
    return m_TemLinha;
}

void TComandoFirebird::Fecha()
{
    Status st;
    if (m_Cursor) {
        try {
            m_Cursor->close(&st);
        } catch (const FbException&) {
            m_Cursor->release();
        }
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
            m_Comando->free(&st);
        } catch (const FbException&) {
            m_Comando->release();
        }
        m_Comando = nullptr;
    }
    m_TemLinha = false;
    TerminaTransacaoPropria(true);
}

void TComandoFirebird::TerminaTransacaoPropria(bool p_Commit)
{
    if (!m_TransacaoPropria)
        return;
    ITransaction* t = m_TransacaoPropria;
    m_TransacaoPropria = nullptr;
    try {
        Status st;
        if (p_Commit)
            t->commit(&st);
        else
            t->rollback(&st);
    } catch (const FbException& e) {
        t->release();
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
    if (!m_TemLinha || p_Indice < 0 || p_Indice >= int(m_Colunas.size()))
        return true;
    Status st;
    const unsigned off = Chama([&] { return m_MetaSaida->getNullOffset(&st, unsigned(p_Indice)); });
    return *reinterpret_cast<const short*>(m_BufSaida.data() + off) != 0;
}

TNumeroEscalado TComandoFirebird::ValorEscalado(int p_Indice) const
{
    TNumeroEscalado r;
    if (Nulo(p_Indice))
        return r;
    const TColunaInfo& c = m_Colunas[p_Indice];
    Status st;
    const unsigned char* d = m_BufSaida.data() + Chama([&] { return m_MetaSaida->getOffset(&st, unsigned(p_Indice)); });
    r.escala = c.escala;
    switch (c.tipoSql) {
    case SQL_SHORT: { short v; std::memcpy(&v, d, sizeof v); r.valor = v; break; }
    case SQL_LONG: { int32_t v; std::memcpy(&v, d, sizeof v); r.valor = v; break; }
    case SQL_INT64: { int64_t v; std::memcpy(&v, d, sizeof v); r.valor = v; break; }
    default: r.escala = 0; r.valor = Valor(p_Indice).toLongLong();
    }
    return r;
}

QByteArray TComandoFirebird::LeBlob(const unsigned char* p_Id) const
{
    QByteArray r;
    Chama([&] {
        Status st;
        ISC_QUAD id;
        std::memcpy(&id, p_Id, sizeof id);
        ITransaction* tra = m_Conexao.Transacao() ? m_Conexao.Transacao() : m_TransacaoPropria;
        IBlob* blob = m_Conexao.Anexo()->openBlob(&st, tra, &id, 0, nullptr);
        char buf[32768];
        for (;;) {
            unsigned lido = 0;
            const int res = blob->getSegment(&st, sizeof buf, buf, &lido);
            if (res != IStatus::RESULT_OK && res != IStatus::RESULT_SEGMENT)
                break;
            r.append(buf, lido);
        }
        blob->close(&st);
    });
    return r;
}

QVariant TComandoFirebird::Valor(int p_Indice) const
{
    if (Nulo(p_Indice))
        return QVariant();
    const TColunaInfo& c = m_Colunas[p_Indice];
    Status st;
    const unsigned char* d = m_BufSaida.data() + Chama([&] { return m_MetaSaida->getOffset(&st, unsigned(p_Indice)); });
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
        if (c.escala <= 0)
            return c.tipoSql == SQL_INT64 ? QVariant(qlonglong(e.valor)) : QVariant(int(e.valor));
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
        unsigned a, m, dia;
        Util()->decodeDate(v, &a, &m, &dia);
        return QDate(int(a), int(m), int(dia));
    }
    case SQL_TYPE_TIME: {
        ISC_TIME v;
        std::memcpy(&v, d, sizeof v);
        unsigned h, mi, s, fr;
        Util()->decodeTime(v, &h, &mi, &s, &fr);
        return QTime(int(h), int(mi), int(s), int(fr / 10));
    }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP v;
        std::memcpy(&v, d, sizeof v);
        unsigned a, m, dia, h, mi, s, fr;
        Util()->decodeDate(v.timestamp_date, &a, &m, &dia);
        Util()->decodeTime(v.timestamp_time, &h, &mi, &s, &fr);
        return QDateTime(QDate(int(a), int(m), int(dia)), QTime(int(h), int(mi), int(s), int(fr / 10)));
    }
    case SQL_BLOB: {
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
    if (i < 0)
        throw EFirebird(QStringLiteral("Campo '%1' não encontrado.").arg(p_Nome));
    return Valor(i);
}
