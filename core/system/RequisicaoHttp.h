#pragma once
// One HTTP request sent and waited for, the user's window kept alive
// meanwhile (its input held back), given up after a time limit. The peer's
// certificate is verified as Qt does by default.
#include <QByteArray>
#include <QString>

class QNetworkAccessManager;
class QNetworkRequest;

struct TRespostaHttp {
    bool respondeu = false;  // false: erro says why (no answer, or the time ran out)
    bool esgotado = false;
    int status = 0;
    QByteArray corpo;
    QByteArray tipoConteudo;  // the Content-Type header
    QString erro;
};

namespace RequisicaoHttp {
// p_Verbo "GET" or "POST" (p_Corpo then sent as it is).
TRespostaHttp Executa(QNetworkAccessManager& p_Rede, const QNetworkRequest& p_Pedido, const QByteArray& p_Verbo,
                      const QByteArray& p_Corpo, int p_TempoLimiteMs);
}  // namespace RequisicaoHttp
