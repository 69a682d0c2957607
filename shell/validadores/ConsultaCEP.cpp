/*
 * Asks a web service for the addresses of a postal code and turns its JSON answer into a
 * TRespostaCEP. Busca joins the configured base address and the code, sends a GET under the
 * configured time limit and hands status and body to LeResposta; a timeout or a failed connection
 * is answered before any body is read. A code the service does not know is a successful look-up
 * with an empty list, so a caller has to test ok first and the list after it.
 */
#include "shell/validadores/ConsultaCEP.h"

#include "core/system/ArquivoIni.h"
#include "core/system/CredenciaisBanco.h"
#include "core/system/RequisicaoHttp.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

namespace ConsultaCEP {

namespace {

const QString SECAO = QStringLiteral("CEP");

QString Texto(const QJsonObject& o, const char* p_Chave)
{
    // Goes through QVariant so that a number becomes text as well as a string does; a missing key
    // gives an empty string.
    return o.value(QLatin1String(p_Chave)).toVariant().toString();
}

bool EnderecoValido(const QJsonObject& o)
{
    // State and city are the least an address must carry; other keys may be missing and leave
    // their fields empty.
    return o.value(QLatin1String("state")).isString() && o.value(QLatin1String("city")).isString();
}

TEnderecoCEP Endereco(const QJsonObject& o)
{
    return {Texto(o, "address_type"), Texto(o, "address_name"), Texto(o, "complement"),
            Texto(o, "district"),     Texto(o, "city"),         Texto(o, "state")};
}

TRespostaCEP Erro(const QString& p_Texto)
{
    TRespostaCEP r;
    r.erro = p_Texto;
    return r;
}

const QString RESPOSTA_INVALIDA = QStringLiteral("Resposta inválida do serviço de CEP.");

// The service's body: one address, a list of them, or its "not found" object.
TRespostaCEP LeResposta(int p_Status, const QByteArray& p_Corpo)
{
    QJsonParseError falha;
    const QJsonDocument doc = QJsonDocument::fromJson(p_Corpo, &falha);
    const QJsonObject objeto = doc.object();
    // Comes before the other status test, since a 404 would otherwise be reported as an error; the
    // "not_found" object counts under whatever status it arrives.
    if (p_Status == 404 || (doc.isObject() && Texto(objeto, "code") == QLatin1String("not_found"))) {
        TRespostaCEP r;
        r.ok = true;
        return r;
    }
    if (p_Status != 200) {
        const QString mensagem = doc.isObject() ? Texto(objeto, "message") : QString();
        return Erro(mensagem.isEmpty() ? QStringLiteral("O serviço de CEP respondeu com o código %1.").arg(p_Status)
                                       : mensagem);
    }
    // Tested only now, so that an error answer whose body is not JSON is still reported by its
    // status above.
    if (falha.error != QJsonParseError::NoError)
        return Erro(RESPOSTA_INVALIDA);
    TRespostaCEP r;
    if (doc.isObject()) {
        if (!EnderecoValido(objeto))
            return Erro(RESPOSTA_INVALIDA);
        r.enderecos.push_back(Endereco(objeto));
    } else {
        // One bad entry refuses the whole list. An empty list passes and reads as "not found".
        for (const QJsonValue& v : doc.array()) {
            if (!v.isObject() || !EnderecoValido(v.toObject()))
                return Erro(RESPOSTA_INVALIDA);
            r.enderecos.push_back(Endereco(v.toObject()));
        }
    }
    r.ok = true;
    return r;
}

}  // namespace

QString EnderecoServico()
{
    const QString endereco = TArquivoIni(CredenciaisBanco::Caminho()).LeTexto(SECAO, QStringLiteral("ENDERECO")).trimmed();
    return endereco.isEmpty() ? ENDERECO_PADRAO : endereco;
}

int TempoLimiteSegundos()
{
    const int s = TArquivoIni(CredenciaisBanco::Caminho()).LeInteiro(SECAO, QStringLiteral("TEMPO_LIMITE"),
                                                                      TEMPO_LIMITE_PADRAO);
    // Zero and negative settings fall back to the default as well.
    return s > 0 ? s : TEMPO_LIMITE_PADRAO;
}

TRespostaCEP Busca(const QString& p_CEP)
{
    // The code is appended directly, so the base address must end where the code begins, with its
    // slash for instance. Encoding keeps a character such as "/" in the code from changing the
    // path.
    const QUrl url(EnderecoServico() + QString::fromLatin1(QUrl::toPercentEncoding(p_CEP.trimmed())));
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return Erro(QStringLiteral("Endereço do serviço de CEP inválido: %1").arg(EnderecoServico()));

    QNetworkAccessManager rede;
    QNetworkRequest pedido(url);
    pedido.setRawHeader("Accept", "application/json");
    // Redirects are followed, except from https down to http.
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    const TRespostaHttp resposta = RequisicaoHttp::Executa(rede, pedido, "GET", {}, TempoLimiteSegundos() * 1000);
    if (resposta.esgotado)
        return Erro(QStringLiteral("Tempo esgotado na consulta do CEP."));
    if (!resposta.respondeu)
        return Erro(resposta.erro);
    return LeResposta(resposta.status, resposta.corpo);
}

}  // namespace ConsultaCEP
