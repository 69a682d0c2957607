#include "core/system/RequisicaoHttp.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <memory>

namespace RequisicaoHttp {

TRespostaHttp Executa(QNetworkAccessManager& p_Rede, const QNetworkRequest& p_Pedido, const QByteArray& p_Verbo,
                      const QByteArray& p_Corpo, int p_TempoLimiteMs)
{
    QNetworkReply* resposta = p_Verbo == "POST" ? p_Rede.post(p_Pedido, p_Corpo) : p_Rede.get(p_Pedido);
    const std::unique_ptr<QNetworkReply> dono(resposta);
    QEventLoop espera;
    QTimer limite;
    limite.setSingleShot(true);
    bool esgotado = false;
    QObject::connect(&limite, &QTimer::timeout, &espera, [&] {
        esgotado = true;
        resposta->abort();
    });
    QObject::connect(resposta, &QNetworkReply::finished, &espera, &QEventLoop::quit);
    limite.start(p_TempoLimiteMs);
    if (!resposta->isFinished())
        espera.exec(QEventLoop::ExcludeUserInputEvents);
    limite.stop();

    TRespostaHttp r;
    r.esgotado = esgotado;
    const QVariant status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (esgotado || !status.isValid()) {
        r.erro = resposta->errorString();
        return r;
    }
    r.respondeu = true;
    r.status = status.toInt();
    r.tipoConteudo = resposta->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    r.corpo = resposta->readAll();
    return r;
}

}  // namespace RequisicaoHttp
