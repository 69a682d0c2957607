#pragma once
// The Firebird client's own interface called directly, as the baseline of
// the benchmarks: no layer of ours between the program and the library.
#include <firebird/Interface.h>

#include <QString>

#include <cstdint>
#include <cstring>
#include <string>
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

// Every row of a select, each text decoded from Latin-1 and each row
// buffer kept, as a program reading the rows itself would: answers the
// number of rows.
inline int LeLinhas(Firebird::IAttachment* p_Anexo, const std::string& p_Sql, long* p_Soma = nullptr)
{
    using namespace Firebird;
    TStatus st;
    ITransaction* t = Inicia(p_Anexo, st);
    IStatement* s = p_Anexo->prepare(&st, t, unsigned(p_Sql.size()), p_Sql.c_str(), 3,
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
    std::vector<std::vector<unsigned char>> linhas;
    IResultSet* rs = s->openCursor(&st, t, nullptr, nullptr, m, 0);
    long soma = 0;
    while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK) {
        for (unsigned i = 0; i < n; ++i) {
            if (*reinterpret_cast<const short*>(&buf[nulo[i]]))
                continue;
            const unsigned char* d = &buf[off[i]];
            switch (tipo[i]) {
            case SQL_VARYING: {
                unsigned short len;
                std::memcpy(&len, d, 2);
                soma += QString::fromLatin1(reinterpret_cast<const char*>(d + 2), len).size();
                break;
            }
            case SQL_TEXT: soma += QString::fromLatin1(reinterpret_cast<const char*>(d), tam[i]).size(); break;
            case SQL_LONG: { int32_t v; std::memcpy(&v, d, 4); soma += v; break; }
            case SQL_INT64: { int64_t v; std::memcpy(&v, d, 8); soma += long(v); break; }
            case SQL_TYPE_DATE: { ISC_DATE v; std::memcpy(&v, d, 4); soma += v; break; }
            default: break;
            }
        }
        linhas.push_back(buf);
    }
    rs->close(&st);
    m->release();
    s->free(&st);
    t->commit(&st);
    if (p_Soma)
        *p_Soma += soma;
    return int(linhas.size());
}

}  // namespace Bruto
