/*
 * Queries the Receita Federal site in two steps: ObtemCaptcha fetches the verification image, then
 * Consulta posts the form with the answer to it. Both should run on the same object, since they
 * share m_Rede and the cookies it keeps. The page description in m_Pagina gives the paths, field
 * names and charset, so one class serves pages with different forms. Each step checks the address,
 * sends the request and passes the reply through Responde; when a step returns false, the reason
 * is in Erro.
 */
#include "registers/receita/ClienteReceita.h"

#include "core/state/Internet.h"
#include "core/system/ArquivoIni.h"
#include "core/system/CredenciaisBanco.h"
#include "core/system/RequisicaoHttp.h"

#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QUrl>

namespace {

const QString SITE = QStringLiteral("Receita Federal");

QByteArray Codifica(const QString& p_Texto, const QString& p_Codificacao)
{
    QStringEncoder codificador(p_Codificacao.toLatin1().constData());
    return QUrl::toPercentEncoding(QString::fromLatin1(QByteArray(codificador(p_Texto))));
}

// The charset in the reply header wins over the page's default. In "text/html; charset=ISO-8859-1"
// the mark is found at 11, so the name is read from 19 up to the next semicolon, without quotes.
QString Decodifica(const QByteArray& p_Corpo, const QByteArray& p_TipoConteudo, const QString& p_Padrao)
{
    QByteArray codificacao = p_Padrao.toLatin1();
    const int i = p_TipoConteudo.toLower().indexOf("charset=");
    if (i >= 0)
        codificacao = p_TipoConteudo.mid(i + 8).split(';').first().trimmed().replace('"', "");
    QStringDecoder decodificador(codificacao.constData());
    // A charset name Qt does not know would leave the decoder unusable, so the page's default
    // takes over.
    if (!decodificador.isValid())
        decodificador = QStringDecoder(p_Padrao.toLatin1().constData());
    return decodificador(p_Corpo);
}

}  // namespace

int TClienteReceita::TempoLimiteSegundos()
{
    const int s = TArquivoIni(CredenciaisBanco::Caminho())
                      .LeInteiro(QStringLiteral("RECEITA"), QStringLiteral("TEMPO_LIMITE"), TEMPO_LIMITE_PADRAO);
    // Zero or a negative setting also gives the default; the file is read again for each request.
    return s > 0 ? s : TEMPO_LIMITE_PADRAO;
}

TClienteReceita::TClienteReceita(const TPaginaReceita& p_Pagina)
    : m_Pagina(p_Pagina)
{
    TInternet::CarregaDadosProxy();
    // The proxy needs both a host and a port. Otherwise NoProxy is set explicitly, which keeps an
    // application-wide Qt proxy from being used instead.
    if (!TInternet::HostProxy.isEmpty() && TInternet::PortaProxy > 0)
        m_Rede.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, TInternet::HostProxy, quint16(TInternet::PortaProxy),
                                      TInternet::UsuarioProxy, TInternet::SenhaProxy));
    else
        m_Rede.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

QNetworkRequest TClienteReceita::Pedido(const QString& p_Caminho) const
{
    // The path is resolved against the configured address: a base ending in /a/b.asp with c.asp
    // gives /a/c.asp, while a path starting with a slash replaces the whole path.
    QNetworkRequest pedido(QUrl(URL.trimmed()).resolved(QUrl(p_Caminho)));
    // Redirects are followed, but not from https down to http.
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    pedido.setRawHeader("Referer", URL.trimmed().toUtf8());
    return pedido;
}

bool TClienteReceita::Responde(const TRespostaHttp& p_Resposta)
{
    // The order matters: a timeout gets its own message before the general failure, and the status
    // is looked at only once a reply has arrived.
    if (p_Resposta.esgotado) {
        Erro = QStringLiteral("Tempo esgotado na consulta à %1.").arg(SITE);
        return false;
    }
    if (!p_Resposta.respondeu) {
        Erro = QStringLiteral("Não foi possível acessar o site da %1.\r\n%2").arg(SITE, p_Resposta.erro);
        return false;
    }
    if (p_Resposta.status != 200) {
        Erro = QStringLiteral("O site da %1 respondeu com o código %2.").arg(SITE).arg(p_Resposta.status);
        return false;
    }
    return true;
}

bool TClienteReceita::EnderecoValido()
{
    // Only the web: the address is a setting, and Qt would also read a local file for it.
    const QUrl pagina(URL.trimmed());
    if (pagina.isValid() && (pagina.scheme() == QLatin1String("https") || pagina.scheme() == QLatin1String("http")))
        return true;
    Erro = QStringLiteral("Endereço de consulta da %1 inválido: %2").arg(SITE, URL);
    return false;
}

bool TClienteReceita::ObtemCaptcha(QByteArray& p_Imagem)
{
    Erro.clear();
    // Cleared first, so a failed call never leaves the previous image with the caller.
    p_Imagem.clear();
    if (!EnderecoValido())
        return false;
    const TRespostaHttp r =
        RequisicaoHttp::Executa(m_Rede, Pedido(m_Pagina.caminhoCaptcha), "GET", {}, TempoLimiteSegundos() * 1000);
    if (!Responde(r))
        return false;
    if (r.corpo.isEmpty()) {
        Erro = QStringLiteral("A %1 não enviou a imagem de verificação.").arg(SITE);
        return false;
    }
    p_Imagem = r.corpo;
    return true;
}

bool TClienteReceita::Consulta(const QString& p_Documento, const QString& p_Nascimento, const QString& p_Captcha)
{
    Erro.clear();
    m_Resultados.clear();
    if (!EnderecoValido())
        return false;
    std::vector<std::pair<QString, QString>> campos{{m_Pagina.campoDocumento, p_Documento}};
    // A page with no birth date field never sends p_Nascimento, whatever the caller passed.
    if (!m_Pagina.campoNascimento.isEmpty())
        campos.emplace_back(m_Pagina.campoNascimento, p_Nascimento);
    campos.emplace_back(m_Pagina.campoCaptcha, p_Captcha);
    campos.insert(campos.end(), m_Pagina.camposFixos.begin(), m_Pagina.camposFixos.end());
    QByteArray corpo;
    for (const auto& [nome, valor] : campos) {
        if (!corpo.isEmpty())
            corpo += '&';
        corpo += Codifica(nome, m_Pagina.codificacao) + '=' + Codifica(valor, m_Pagina.codificacao);
    }
    QNetworkRequest pedido = Pedido(m_Pagina.caminhoConsulta);
    pedido.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    const TRespostaHttp r = RequisicaoHttp::Executa(m_Rede, pedido, "POST", corpo, TempoLimiteSegundos() * 1000);
    if (!Responde(r))
        return false;
    const QStringList textos = PaginasReceita::TextosPagina(Decodifica(r.corpo, r.tipoConteudo, m_Pagina.codificacao));
    m_Resultados = PaginasReceita::LeResposta(m_Pagina, textos);
    // Status 200 does not mean the query was accepted, since a refusal is also a normal page. Only
    // a filled campoSucesso counts; otherwise whatever was read is dropped and the page's own
    // refusal text becomes the error, with a general message when it has none.
    if (!m_Resultados.value(m_Pagina.campoSucesso).isEmpty())
        return true;
    m_Resultados.clear();
    Erro = PaginasReceita::TextoRecusa(m_Pagina, textos);
    if (Erro.isEmpty())
        Erro = QStringLiteral("Resposta inesperada do site da %1.").arg(SITE);
    return false;
}
