// Giving up a request: the caller's cancel and the connection time, against
// peers of the test's own on 127.0.0.1 that take a request and never answer.
#include "core/system/RequisicaoHttp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>

namespace {

// Accepts and reads everything, answers nothing; p_Le false: never accepts
// nor reads, so a large request stalls in the connection.
class TPeerMudo {
public:
    explicit TPeerMudo(bool p_Le)
    {
        // No port is given, so the system picks a free one and Pedido reads it back for the
        // address.
        EXPECT_TRUE(m_Servidor.listen(QHostAddress::LocalHost));
        if (!p_Le) {
            // The system still completes the connection while accepting is paused, but nobody
            // reads from it. What the client sends piles up in the socket buffers until they are
            // full.
            m_Servidor.pauseAccepting();
            return;
        }
        QObject::connect(&m_Servidor, &QTcpServer::newConnection, [this] {
            // One signal can stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* s = m_Servidor.nextPendingConnection()) {
                ++conexoes;
                QObject::connect(s, &QTcpSocket::readyRead, s, [s] { s->readAll(); });
            }
        });
    }
    QNetworkRequest Pedido() const
    {
        // Built at each call from the port the server is listening on.
        QNetworkRequest p(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(m_Servidor.serverPort())));
        p.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
        return p;
    }
    int conexoes = 0;

private:
    QTcpServer m_Servidor;
};

TEST(RequisicaoHttp, ACancelEndsTheWaitAndACancelledRequestIsNotSent)
{
    QNetworkAccessManager rede;
    // Keeps a proxy set on the machine from standing between the request and the local peer.
    rede.setProxy(QNetworkProxy::NoProxy);
    TPeerMudo peer(true);
    TCancelamentoHttp cancela;
    // The peer runs in this same thread, and so does this timer, so both work only because Executa
    // handles events while it waits.
    QTimer::singleShot(200, &cancela, &TCancelamentoHttp::Cancela);
    QElapsedTimer relogio;
    relogio.start();
    TRespostaHttp r = RequisicaoHttp::Executa(rede, peer.Pedido(), "POST", "abc", 60000, {0, &cancela});
    // The request itself may take 60 seconds, so an end within 10 can only come from the cancel.
    // The flags have to say the same: cancelled, neither timed out nor answered.
    EXPECT_LT(relogio.elapsed(), 10000);
    EXPECT_TRUE(r.cancelado);
    EXPECT_FALSE(r.esgotado);
    EXPECT_FALSE(r.respondeu);
    EXPECT_EQ(peer.conexoes, 1);

    // The cancel holds until Rearma is called, so this second request ends at once with the same
    // flag.
    r = RequisicaoHttp::Executa(rede, peer.Pedido(), "POST", "abc", 60000, {0, &cancela});
    EXPECT_TRUE(r.cancelado);
    QElapsedTimer pausa;
    pausa.start();
    // Events are handled for 300 ms more so that a connection opened after all would reach the
    // peer and be counted; the count has to stay at 1.
    while (pausa.elapsed() < 300)
        QCoreApplication::processEvents();
    EXPECT_EQ(peer.conexoes, 1);

    // Once rearmed, the same object serves for a new request and can cancel it 100 ms into the
    // wait.
    cancela.Rearma();
    QTimer::singleShot(100, &cancela, &TCancelamentoHttp::Cancela);
    r = RequisicaoHttp::Executa(rede, peer.Pedido(), "POST", "abc", 60000, {0, &cancela});
    EXPECT_TRUE(r.cancelado);
}

TEST(RequisicaoHttp, ARequestThePeerDoesNotTakeInTimeRunsOutOfConnectionTime)
{
    QNetworkAccessManager rede;
    rede.setProxy(QNetworkProxy::NoProxy);
    TPeerMudo peer(false);
    QElapsedTimer relogio;
    relogio.start();
    // 64 MiB are far more than the socket buffers hold, so the sending stalls, while a small body
    // would fit and look sent. The 500 ms of connection time then run out long before the 60
    // seconds of the whole request. No cancel object is given.
    const TRespostaHttp r =
        RequisicaoHttp::Executa(rede, peer.Pedido(), "POST", QByteArray(64 * 1024 * 1024, 'x'), 60000, {500, nullptr});
    EXPECT_LT(relogio.elapsed(), 15000);
    EXPECT_TRUE(r.esgotado);
    EXPECT_FALSE(r.cancelado);
    EXPECT_FALSE(r.respondeu);
}

// Takes each request whole, counts it and closes the connection unanswered.
class TPeerQueFecha {
public:
    TPeerQueFecha()
    {
        EXPECT_TRUE(m_Servidor.listen(QHostAddress::LocalHost));
        QObject::connect(&m_Servidor, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = m_Servidor.nextPendingConnection())
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // A request can arrive in pieces, so the bytes are gathered per socket until
                    // the blank line after the headers and the body "abc" are there. Only a
                    // complete request counts, and the tests with this peer must send exactly that
                    // body.
                    m_Lido[s] += s->readAll();
                    if (m_Lido[s].endsWith("\r\n\r\nabc")) {
                        ++pedidos;
                        // Drops the connection at once without any answer, the case in which a
                        // client may decide to send again.
                        s->abort();
                    }
                });
        });
    }
    QNetworkRequest Pedido() const
    {
        QNetworkRequest p(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(m_Servidor.serverPort())));
        p.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
        return p;
    }
    int pedidos = 0;

private:
    QTcpServer m_Servidor;
    // Kept per socket, as a repeated request comes over a new connection and has to be counted on
    // its own.
    std::map<QTcpSocket*, QByteArray> m_Lido;
};

TEST(RequisicaoHttp, APostMarkedToBeSentOnceIsNotSentAgainWhenThePeerCloses)
{
    const struct {
        bool semReenvio;
        int pedidos;
    } casos[] = {{true, 1}, {false, 2}};  // without the mark, Qt itself sends it a second time
    // Manager and peer are new for each case, so no open connection and no count passes from one
    // to the other.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.semReenvio);
        QNetworkAccessManager rede;
        rede.setProxy(QNetworkProxy::NoProxy);
        TPeerQueFecha peer;
        TControleHttp controle;
        controle.semReenvio = c.semReenvio;
        const TRespostaHttp r = RequisicaoHttp::Executa(rede, peer.Pedido(), "POST", "abc", 10000, controle);
        EXPECT_FALSE(r.respondeu);
        EXPECT_FALSE(r.esgotado);
        EXPECT_EQ(peer.pedidos, c.pedidos);
    }
}

}  // namespace
