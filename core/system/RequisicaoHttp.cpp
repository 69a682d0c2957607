/*
 * Sends one HTTP request and waits for it in a local event loop, making an asynchronous reply look
 * like a plain call. The total limit, the connection limit and the cancel signal each set a flag
 * and abort the reply; the reply's finished signal then ends the loop. The flags and the HTTP
 * status decide afterwards whether the result is an answer or an error.
 */
#include "core/system/RequisicaoHttp.h"

#include <QEventLoop>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <memory>

void TCancelamentoHttp::Cancela()
{
    // Set before the signal, and kept until Rearma, so a request started after the cancellation is
    // refused too.
    m_Cancelado = true;
    emit Pedido();
}

namespace {

// The body read once and never rewound: Qt cannot send it a second time.
class TCorpoUnico : public QIODevice {
public:
    TCorpoUnico(const QByteArray& p_Corpo, QObject* p_Pai)
        : QIODevice(p_Pai)
        , m_Corpo(p_Corpo)
    {
        open(QIODevice::ReadOnly);
    }
    // Being sequential is what tells Qt that the body cannot be rewound for another attempt.
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_Corpo.size() - m_Lidos + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* p_Dados, qint64 p_Maximo) override
    {
        const qint64 n = qMin(p_Maximo, qint64(m_Corpo.size()) - m_Lidos);
        // -1 marks the end of the body; 0 only means that no bytes were asked for while some
        // remain.
        if (n <= 0)
            return m_Lidos >= m_Corpo.size() ? -1 : 0;
        memcpy(p_Dados, m_Corpo.constData() + m_Lidos, size_t(n));
        m_Lidos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_Corpo;
    qint64 m_Lidos = 0;
};

}  // namespace

namespace RequisicaoHttp {

TRespostaHttp Executa(QNetworkAccessManager& p_Rede, const QNetworkRequest& p_Pedido, const QByteArray& p_Verbo,
                      const QByteArray& p_Corpo, int p_TempoLimiteMs, const TControleHttp& p_Controle)
{
    TRespostaHttp r;
    if (p_Controle.cancelamento && p_Controle.cancelamento->Cancelado()) {
        r.cancelado = true;
        r.erro = QStringLiteral("Operação cancelada.");
        return r;
    }
    QNetworkReply* resposta = nullptr;
    std::unique_ptr<TCorpoUnico> corpoUnico;
    // Verbs other than "POST" are sent as GET, without the body.
    if (p_Verbo == "POST" && p_Controle.semReenvio) {
        QNetworkRequest pedido(p_Pedido);
        // A sequential device has no size Qt could ask for, so the length is stated here. Without
        // buffering, Qt keeps no copy of the body that it could resend.
        pedido.setHeader(QNetworkRequest::ContentLengthHeader, p_Corpo.size());
        pedido.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        corpoUnico = std::make_unique<TCorpoUnico>(p_Corpo, nullptr);
        resposta = p_Rede.post(pedido, corpoUnico.get());
    } else
        resposta = p_Verbo == "POST" ? p_Rede.post(p_Pedido, p_Corpo) : p_Rede.get(p_Pedido);
    // Declared after corpoUnico and so destroyed before it: the reply never outlives the device it
    // reads from.
    const std::unique_ptr<QNetworkReply> dono(resposta);
    QEventLoop espera;
    QTimer limite;
    limite.setSingleShot(true);
    bool esgotado = false;
    bool cancelado = false;
    // abort() makes the reply emit finished, which leaves the wait loop; the flag records why.
    QObject::connect(&limite, &QTimer::timeout, &espera, [&] {
        esgotado = true;
        resposta->abort();
    });
    // The connection time ends once the peer has taken the whole request
    // (or begun to answer).
    QTimer conexao;
    conexao.setSingleShot(true);
    QObject::connect(&conexao, &QTimer::timeout, &espera, [&] {
        esgotado = true;
        resposta->abort();
    });
    QObject::connect(resposta, &QNetworkReply::uploadProgress, &conexao, [&](qint64 p_Enviados, qint64 p_Total) {
        if (p_Total > 0 && p_Enviados >= p_Total)
            conexao.stop();
    });
    // Arriving headers also end the connection time. This covers a GET, which has no body whose
    // upload could end it.
    QObject::connect(resposta, &QNetworkReply::metaDataChanged, &conexao, [&] { conexao.stop(); });
    if (p_Controle.cancelamento)
        QObject::connect(p_Controle.cancelamento, &TCancelamentoHttp::Pedido, &espera, [&] {
            cancelado = true;
            resposta->abort();
        });
    QObject::connect(resposta, &QNetworkReply::finished, &espera, &QEventLoop::quit);
    limite.start(p_TempoLimiteMs);
    if (p_Controle.tempoConexaoMs > 0)
        conexao.start(p_Controle.tempoConexaoMs);
    // A reply already finished has emitted its signal before the loop runs, and waiting for it
    // again would not end. User input stays queued during the wait, while timers, network and
    // repainting go on.
    if (!resposta->isFinished())
        espera.exec(QEventLoop::ExcludeUserInputEvents);
    limite.stop();
    conexao.stop();

    // Cancellation takes precedence, so the two flags are never reported together.
    r.esgotado = esgotado && !cancelado;
    r.cancelado = cancelado;
    const QVariant status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A status such as 404 or 500 still counts as an answer, with its body returned; only a
    // missing status, a timeout or a cancellation is an error. Data received before an abort is
    // dropped.
    if (esgotado || cancelado || !status.isValid()) {
        r.erro = cancelado ? QStringLiteral("Operação cancelada.") : resposta->errorString();
        return r;
    }
    r.respondeu = true;
    r.status = status.toInt();
    r.tipoConteudo = resposta->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    r.corpo = resposta->readAll();
    return r;
}

}  // namespace RequisicaoHttp
