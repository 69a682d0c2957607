#pragma once
// The Firebird client's own interface called directly, as the baseline of
// the benchmarks: no layer of ours between the program and the library.
#include <firebird/Interface.h>

#include <QString>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace Bruto {

inline Firebird::IMaster* Mestre()
{
    static Firebird::IMaster* m = Firebird::fb_get_master_interface();
    return m;
}

// One status for a whole run of calls.
class TStatus {
public:
    TStatus()
        : m_S(Mestre()->getStatus())
        , m_W(m_S)
    {
    }
    ~TStatus() { m_S->dispose(); }
    Firebird::ThrowStatusWrapper* operator&() { return &m_W; }

private:
    Firebird::IStatus* m_S;
    Firebird::ThrowStatusWrapper m_W;
};

// Read-committed, record-version, wait, read-write: the program's own kind.
inline Firebird::ITransaction* Inicia(Firebird::IAttachment* p_Anexo, TStatus& st)
{
    Firebird::IXpbBuilder* tpb = Mestre()->getUtilInterface()->getXpbBuilder(&st, Firebird::IXpbBuilder::TPB, nullptr, 0);
    tpb->insertTag(&st, isc_tpb_read_committed);
    tpb->insertTag(&st, isc_tpb_rec_version);
    tpb->insertTag(&st, isc_tpb_wait);
    tpb->insertTag(&st, isc_tpb_write);
    Firebird::ITransaction* t = p_Anexo->startTransaction(&st, tpb->getBufferLength(&st), tpb->getBuffer(&st));
    tpb->dispose();
    return t;
}

// The rows of a select fetched on the transaction p_T: for each row,
// p_Valor(type, bytes, length) on each of its values that is not null (the
// type without its null flag, the value's bytes in the row buffer, its
// declared length), then p_Linha(row buffer). Answers the number of rows.
template <class Valor, class Linha>
int PercorreLinhas(Firebird::IAttachment* p_Anexo, Firebird::ITransaction* p_T, TStatus& st, const std::string& p_Sql,
                   Valor&& p_Valor, Linha&& p_Linha)
{
    using namespace Firebird;
    IStatement* s = p_Anexo->prepare(&st, p_T, unsigned(p_Sql.size()), p_Sql.c_str(), 3,
                                     IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* m = s->getOutputMetadata(&st);
    const unsigned n = m->getCount(&st);
    std::vector<unsigned> off(n), nulo(n), tipo(n), tam(n);
    for (unsigned i = 0; i < n; ++i) {
        off[i] = m->getOffset(&st, i);
        nulo[i] = m->getNullOffset(&st, i);
        tipo[i] = m->getType(&st, i) & ~1u;
        tam[i] = m->getLength(&st, i);
    }
    std::vector<unsigned char> buf(m->getMessageLength(&st));
    IResultSet* rs = s->openCursor(&st, p_T, nullptr, nullptr, m, 0);
    int linhas = 0;
    while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK) {
        for (unsigned i = 0; i < n; ++i)
            if (!*reinterpret_cast<const short*>(&buf[nulo[i]]))
                p_Valor(tipo[i], &buf[off[i]], tam[i]);
        p_Linha(std::as_const(buf));
        ++linhas;
    }
    rs->close(&st);
    m->release();
    s->free(&st);
    return linhas;
}

// Every row of a select, each text decoded from Latin-1 and, unless
// p_GuardaLinhas is false, each row buffer kept, as a program reading the
// rows itself would: answers the number of rows.
inline int LeLinhas(Firebird::IAttachment* p_Anexo, const std::string& p_Sql, long* p_Soma = nullptr,
                    bool p_GuardaLinhas = true)
{
    using namespace Firebird;
    TStatus st;
    ITransaction* t = Inicia(p_Anexo, st);
    std::vector<std::vector<unsigned char>> linhas;
    long soma = 0;
    const int n = PercorreLinhas(
        p_Anexo, t, st, p_Sql,
        [&soma](unsigned p_Tipo, const unsigned char* d, unsigned p_Tamanho) {
            switch (p_Tipo) {
            case SQL_VARYING: {
                unsigned short len;
                std::memcpy(&len, d, 2);
                soma += QString::fromLatin1(reinterpret_cast<const char*>(d + 2), len).size();
                break;
            }
            case SQL_TEXT: soma += QString::fromLatin1(reinterpret_cast<const char*>(d), p_Tamanho).size(); break;
            case SQL_LONG: { int32_t v; std::memcpy(&v, d, 4); soma += v; break; }
            case SQL_INT64: { int64_t v; std::memcpy(&v, d, 8); soma += long(v); break; }
            case SQL_TYPE_DATE: { ISC_DATE v; std::memcpy(&v, d, 4); soma += v; break; }
            default: break;
            }
        },
        [&](const std::vector<unsigned char>& p_Linha) {
            if (p_GuardaLinhas)
                linhas.push_back(p_Linha);
        });
    t->commit(&st);
    if (p_Soma)
        *p_Soma += soma;
    return n;
}

}  // namespace Bruto
