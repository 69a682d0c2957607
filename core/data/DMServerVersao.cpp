// The server-version query of the server module, through the Firebird
// service manager.
#include "core/system/CredenciaisBanco.h"
#include "core/data/DMServer.h"

#include <firebird/Interface.h>

using namespace Firebird;

namespace {

// Reads a text preceded by its length in two bytes, low byte first, and moves p past it so that
// the caller goes on with the next item. The bytes 03 00 61 62 63 give "abc" and advance p by 5. A
// length that runs past the end gives an empty text.
QString LeTexto(const unsigned char*& p, const unsigned char* fim)
{
    if (p + 2 > fim)
        return QString();
    const unsigned tam = unsigned(p[0]) | (unsigned(p[1]) << 8);
    p += 2;
    if (p + tam > fim)
        return QString();
    QString r = QString::fromLatin1(reinterpret_cast<const char*>(p), int(tam));
    p += tam;
    return r;
}

}  // namespace

// Attaches to the service manager, asks for three items in one query and joins them with spaces.
// Errors of the client library leave as EFirebird, after the interfaces are given back.
QString TDMServer::ObterVersaoServidor(const QString& Servidor)
{
    IMaster* mestre = fb_get_master_interface();
    // This wrapper turns a failed call into an FbException, which is why the calls below check no
    // status.
    ThrowStatusWrapper st(mestre->getStatus());
    IService* servico = nullptr;
    IXpbBuilder* spb = nullptr;
    QString versao, implementacao;
    int versaoServico = 0;
    try {
        spb = mestre->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::SPB_ATTACH, nullptr, 0);
        spb->insertString(&st, isc_spb_user_name, "SYSDBA");
        const QByteArray senha = CredenciaisBanco::Le().senha.toUtf8();
        if (!senha.isEmpty())
            spb->insertString(&st, isc_spb_password, senha.constData());
        // Without a server name the local service manager is used; "srv" becomes
        // "srv:service_mgr".
        const QByteArray nome = (Servidor.isEmpty() ? QStringLiteral("service_mgr")
                                                    : Servidor + QStringLiteral(":service_mgr"))
                                    .toUtf8();
        servico = mestre->getDispatcher()->attachServiceManager(&st, nome.constData(), spb->getBufferLength(&st),
                                                                spb->getBuffer(&st));
        const unsigned char pedido[] = {isc_info_svc_server_version, isc_info_svc_implementation,
                                        isc_info_svc_version};
        unsigned char resposta[1024] = {};
        servico->query(&st, 0, nullptr, sizeof pedido, pedido, sizeof resposta, resposta);
        const unsigned char* p = resposta;
        const unsigned char* fim = resposta + sizeof resposta;
        // Each item starts with its code, so their order does not matter. An unexpected code ends
        // the walk, because its length is not known and the next item could not be found.
        while (p < fim && *p != isc_info_end) {
            const unsigned char item = *p++;
            if (item == isc_info_svc_server_version)
                versao = LeTexto(p, fim);
            else if (item == isc_info_svc_implementation)
                implementacao = LeTexto(p, fim);
            else if (item == isc_info_svc_version && p + 4 <= fim) {
                // Four bytes, low byte first: 02 00 00 00 is 2.
                versaoServico = int(unsigned(p[0]) | (unsigned(p[1]) << 8) | (unsigned(p[2]) << 16) |
                                    (unsigned(p[3]) << 24));
                p += 4;
            } else
                break;
        }
        // Each pointer is cleared once given back, so a later failure does not release it again in
        // the handler.
        servico->detach(&st);
        servico = nullptr;
        spb->dispose();
        spb = nullptr;
    } catch (const FbException& e) {
        char buf[2048];
        mestre->getUtilInterface()->formatStatus(buf, sizeof buf, e.getStatus());
        // Only what was obtained before the failure is still set, and only that is released.
        if (servico)
            servico->release();
        if (spb)
            spb->dispose();
        st.dispose();
        throw EFirebird(QString::fromLatin1(buf));
    }
    st.dispose();
    return QStringLiteral("%1 %2 %3").arg(versao, implementacao).arg(versaoServico);
}
