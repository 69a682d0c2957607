#pragma once
// One HTTP request sent and waited for, the user's window kept alive
// meanwhile (its input held back), given up after a time limit or when the
// caller cancels it. The peer's certificate is verified as Qt does by default.
#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkRequest;

struct TRespostaHttp {
    bool respondeu = false;  // false: erro says why (no answer, the time ran out, cancelled)
    bool esgotado = false;
    bool cancelado = false;
    int status = 0;
    QByteArray corpo;
    QByteArray tipoConteudo;  // the Content-Type header
    QString erro;
};

// Handed to a request so that another part of the window (a "Cancelar"
// button, a closing form) can give it up while it is waiting.
class TCancelamentoHttp : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void Cancela();
    bool Cancelado() const { return m_Cancelado; }
    void Rearma() { m_Cancelado = false; }
signals:
    void Pedido();

private:
    bool m_Cancelado = false;
};

struct TControleHttp {
    // Time to reach the peer and hand it the request; 0: only the total limit.
    int tempoConexaoMs = 0;
    TCancelamentoHttp* cancelamento = nullptr;
    // A POST that must reach the peer at most once: Qt would send it again,
    // unasked, over a new connection when the peer closes the first one
    // without answering.
    bool semReenvio = false;
};

namespace RequisicaoHttp {
// p_Verbo "GET" or "POST" (p_Corpo then sent as it is).
TRespostaHttp Executa(QNetworkAccessManager& p_Rede, const QNetworkRequest& p_Pedido, const QByteArray& p_Verbo,
                      const QByteArray& p_Corpo, int p_TempoLimiteMs, const TControleHttp& p_Controle = {});
}  // namespace RequisicaoHttp
