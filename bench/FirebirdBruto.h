#pragma once
// The Firebird client's own interface called directly, as the baseline of
// the benchmarks: no layer of ours between the program and the library.
#include <firebird/Interface.h>

#include <cstring>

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

}  // namespace Bruto
