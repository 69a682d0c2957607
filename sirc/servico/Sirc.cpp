/*
 * Sends one operation to the SIRC web service as a SOAP 1.2 POST and turns the reply into a result
 * or a message for the clerk. Settings are loaded first, then given to the client that GetSirc
 * builds. Each Executa call checks the settings and the address, builds the envelope, posts it and
 * reads the reply. The proxy is chosen once, when the client is built, and shared by all its
 * calls.
 */
#include "sirc/servico/Sirc.h"

#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/state/CatalogoConfiguracoes.h"
#include "core/state/InfoConexao.h"
#include "core/state/Internet.h"
#include "core/system/Embaralha.h"
#include "core/system/RequisicaoHttp.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString SERVICO = QStringLiteral("serviço SIRC");

// Reads one setting under the machine that its owner maps to. The text is trimmed first, so a
// value of blanks reaches ValorOuPadrao as an empty one.
QString Le(TDMClient& p_Cliente, const TItemConfiguracao& p_Item)
{
    const QString conteudo = p_Cliente.RetornaConteudoConfiguracao(
        CatalogoConfiguracoes::Maquina(p_Item.dono), p_Item.identificador, p_Item.parametro);
    return CatalogoConfiguracoes::ValorOuPadrao(p_Item, conteudo.trimmed());
}

// Turns a setting into a positive number of seconds. Text that fails SomenteNumeros, or that gives
// zero, yields the item's default.
int Segundos(const QString& p_Texto, const TItemConfiguracao& p_Item)
{
    // Six characters cap the value at 999999, so the later multiplication by 1000 gives at most
    // 999,999,000 and still fits an int. A longer entry is cut, not refused: "1234567" becomes
    // 123456.
    const int s = SomenteNumeros(p_Texto) ? p_Texto.left(6).toInt() : 0;
    return s > 0 ? s : p_Item.padrao.toInt();
}

class TSircHttp : public Sirc {
public:
    TSircHttp(const TConfiguracaoSirc& p_Configuracao, TCancelamentoHttp* p_Cancelamento)
        : m_Configuracao(p_Configuracao)
        , m_Cancelamento(p_Cancelamento)
    {
        TInternet::CarregaDadosProxy();
        // Both a host and a positive port are needed. Otherwise NoProxy is set explicitly, because
        // a network manager with no proxy of its own would follow the application's proxy
        // settings.
        if (!TInternet::HostProxy.isEmpty() && TInternet::PortaProxy > 0)
            m_Rede.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, TInternet::HostProxy,
                                          quint16(TInternet::PortaProxy), TInternet::UsuarioProxy,
                                          TInternet::SenhaProxy));
        else
            m_Rede.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }

    // Runs one operation and waits for its outcome. Every early return carries a message in erro,
    // and sucesso is set only after a 200 reply whose resultado was read.
    TRespostaSirc Executa(TOperacaoSirc p_Operacao, int p_Cns, const QString& p_Usuario, const QString& p_Senha,
                          const QString& p_Conteudo) override
    {
        TRespostaSirc r;
        const QString falta = m_Configuracao.SemValor();
        // The validation password may be missing, since the password sent is the one in p_Senha.
        // SemValor looks at it last, so getting its name back also means that the address and the
        // namespace are filled.
        if (!falta.isEmpty() && falta != CatalogoConfiguracoes::SIRC_SENHA_VALIDACAO.parametro) {
            r.erro = QStringLiteral("Configuração do %1 não informada: %2.").arg(SERVICO, falta);
            return r;
        }
        r.erro = m_Configuracao.RecusaEndereco();
        if (!r.erro.isEmpty())
            return r;

        QNetworkRequest pedido{QUrl(m_Configuracao.endereco.trimmed())};
        // A redirect is not followed, because its target would not have passed RecusaEndereco and
        // the body carries the password. A 302 ends below as a status other than 200.
        pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        pedido.setHeader(QNetworkRequest::ContentTypeHeader,
                         QByteArrayLiteral("application/soap+xml; charset=utf-8"));
        const QByteArray corpo =
            EnvelopeSirc::Monta(m_Configuracao.espacoNomes, p_Operacao, p_Cns, p_Usuario, p_Senha, p_Conteudo);
        TControleHttp controle;
        controle.tempoConexaoMs = m_Configuracao.tempoConexaoSegundos * 1000;
        controle.cancelamento = m_Cancelamento;
        // A second POST could deliver the same file twice, so the request is made without
        // resending.
        controle.semReenvio = true;
        const TRespostaHttp h = RequisicaoHttp::Executa(m_Rede, pedido, "POST", corpo,
                                                        m_Configuracao.tempoLimiteSegundos * 1000, controle);
        // Tested before respondeu because the outcome is unknown here: the service may have taken
        // the file before the wait ended. The caller learns this from incerto.
        if (h.cancelado || h.esgotado) {
            r.incerto = true;
            r.erro = (h.cancelado ? QStringLiteral("Comunicação com o %1 cancelada.")
                                  : QStringLiteral("Tempo esgotado na comunicação com o %1."))
                         .arg(SERVICO) +
                     QStringLiteral("\r\nO arquivo pode ter chegado ao SIRC: confira antes de enviá-lo de novo.");
            return r;
        }
        if (!h.respondeu) {
            r.erro = QStringLiteral("Não foi possível acessar o %1.\r\n%2").arg(SERVICO, h.erro);
            return r;
        }
        QString resultado;
        QString falha;
        bool ehFalha = false;
        const bool leu = EnvelopeSirc::Le(h.corpo, resultado, falha, ehFalha);
        // The fault comes before the status, since SOAP faults usually arrive with an HTTP error
        // code and their text says more than the number. The fault text is filled in last, so a
        // "%1" inside it is not taken for a placeholder.
        if (ehFalha) {
            r.erro = QStringLiteral("O %1 recusou a operação (código %2):\r\n%3").arg(SERVICO).arg(h.status).arg(falha);
            return r;
        }
        if (h.status != 200) {
            r.erro = QStringLiteral("O %1 respondeu com o código %2.").arg(SERVICO).arg(h.status);
            return r;
        }
        if (!leu) {
            r.erro = QStringLiteral("Resposta inesperada do %1: sem resultado.").arg(SERVICO);
            return r;
        }
        r.sucesso = true;
        r.resultado = resultado;
        r.erro.clear();
        return r;
    }

private:
    TConfiguracaoSirc m_Configuracao;
    // Not owned: the object pointed to must outlive this client, which hands the pointer to each
    // request.
    TCancelamentoHttp* m_Cancelamento;
    QNetworkAccessManager m_Rede;
};

}  // namespace

// The returned name is written as the element of the request body, so it must match the service's
// spelling exactly. A value outside the enumeration gives an empty string.
QString NomeOperacaoSirc(TOperacaoSirc p_Operacao)
{
    using O = TOperacaoSirc;
    switch (p_Operacao) {
    case O::validarMovimentoCasamento: return QStringLiteral("validarMovimentoCasamento");
    case O::validarMovimentoObito: return QStringLiteral("validarMovimentoObito");
    case O::enviarMovimentoObito: return QStringLiteral("enviarMovimentoObito");
    case O::enviarMovimentoNascimento: return QStringLiteral("enviarMovimentoNascimento");
    case O::enviarMovimentoCasamento: return QStringLiteral("enviarMovimentoCasamento");
    case O::validarMovimentoCancelamento: return QStringLiteral("validarMovimentoCancelamento");
    case O::declararInexistenciaMovimento: return QStringLiteral("declararInexistenciaMovimento");
    case O::validarMovimentoNascimento: return QStringLiteral("validarMovimentoNascimento");
    case O::enviarMovimentoCancelamento: return QStringLiteral("enviarMovimentoCancelamento");
    }
    return QString();
}

// Without a data client only the default validation user is filled in here, and the caller finds
// the gaps through SemValor.
TConfiguracaoSirc TConfiguracaoSirc::Carrega()
{
    namespace C = CatalogoConfiguracoes;
    TConfiguracaoSirc c;
    c.usuarioValidacao = C::SIRC_USUARIO_VALIDACAO.padrao;
    TDMClient* cliente = DMClient();
    if (!cliente)
        return c;
    c.endereco = Le(*cliente, C::SIRC_ENDERECO);
    c.espacoNomes = Le(*cliente, C::SIRC_NAMESPACE);
    c.tempoConexaoSegundos = Segundos(Le(*cliente, C::SIRC_TEMPO_CONEXAO), C::SIRC_TEMPO_CONEXAO);
    c.tempoLimiteSegundos = Segundos(Le(*cliente, C::SIRC_TEMPO_LIMITE), C::SIRC_TEMPO_LIMITE);
    c.usuarioValidacao = Le(*cliente, C::SIRC_USUARIO_VALIDACAO);
    const QString guardada = Le(*cliente, C::SIRC_SENHA_VALIDACAO);
    if (!guardada.isEmpty()) {
        // A password that cannot be decoded for want of a key is left empty and loading goes on,
        // so the other settings remain usable.
        try {
            c.senhaValidacao = DecodificaTexto(guardada, TInfoConexao::ChaveTextosGuardados());
        } catch (const EChaveCriptografia&) {
            // The start-up has already said that the installation has no key.
            c.senhaValidacao.clear();
        }
    }
    return c;
}

// Gives the parameter name of the first missing setting, or an empty string when none is missing.
// The order matters: Executa relies on the password being tested last.
QString TConfiguracaoSirc::SemValor() const
{
    namespace C = CatalogoConfiguracoes;
    if (endereco.trimmed().isEmpty())
        return C::SIRC_ENDERECO.parametro;
    if (espacoNomes.trimmed().isEmpty())
        return C::SIRC_NAMESPACE.parametro;
    if (senhaValidacao.isEmpty())
        return C::SIRC_SENHA_VALIDACAO.parametro;
    return QString();
}

// Answers an empty string when the address is accepted, otherwise the message to show. An address
// with a user or password embedded in it is refused even over https.
QString TConfiguracaoSirc::RecusaEndereco() const
{
    // The clerk's CPF and password travel in the request: only over TLS, or
    // to a relay of this same machine.
    const QUrl url(endereco.trimmed());
    const QString recusa = QStringLiteral("Endereço do serviço SIRC recusado: %1\r\n"
                                          "Use https:// (ou http:// somente para esta máquina).")
                               .arg(endereco.trimmed());
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return recusa;
    if (url.scheme() == QLatin1String("https"))
        return QString();
    if (url.scheme() != QLatin1String("http"))
        return recusa;
    const QString host = url.host().toLower();
    // QHostAddress parses literal addresses only and looks no name up. A host name other than
    // localhost therefore gives a null address, which is not loopback, and is refused over http.
    if (host == QLatin1String("localhost") || QHostAddress(host).isLoopback())
        return QString();
    return recusa;
}

// The caller owns the client, which keeps its own copy of the settings; later changes to
// p_Configuracao do not reach it.
std::unique_ptr<Sirc> GetSirc(const TConfiguracaoSirc& p_Configuracao, TCancelamentoHttp* p_Cancelamento)
{
    return std::make_unique<TSircHttp>(p_Configuracao, p_Cancelamento);
}

namespace EnvelopeSirc {

QByteArray Monta(const QString& p_EspacoNomes, TOperacaoSirc p_Operacao, int p_Cns, const QString& p_Usuario,
                 const QString& p_Senha, const QString& p_Conteudo)
{
    QByteArray corpo;
    QXmlStreamWriter w(&corpo);
    w.writeStartDocument();
    w.writeNamespace(ESPACO_SOAP12, QStringLiteral("soap"));
    w.writeStartElement(ESPACO_SOAP12, QStringLiteral("Envelope"));
    w.writeStartElement(ESPACO_SOAP12, QStringLiteral("Body"));
    // Body's start tag is still open at this point, so the prefix is declared on Body and the
    // operation element below uses it.
    w.writeNamespace(p_EspacoNomes.trimmed(), QStringLiteral("sirc"));
    w.writeStartElement(p_EspacoNomes.trimmed(), NomeOperacaoSirc(p_Operacao));
    // The four parameters are written without a prefix and so belong to no namespace, unlike the
    // operation element around them. The writer escapes their text, so XML passed in p_Conteudo
    // travels as plain characters.
    w.writeTextElement(QStringLiteral("cns"), QString::number(p_Cns));
    w.writeTextElement(QStringLiteral("usuario"), p_Usuario);
    w.writeTextElement(QStringLiteral("senha"), p_Senha);
    w.writeTextElement(QStringLiteral("conteudo"), p_Conteudo);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return corpo;
}

// Returns true only when a resultado element was read whole. A fault returns false with p_EhFalha
// set, and p_Falha stays empty if the fault has no Text. Neither one found, or broken XML before
// them, returns false with p_EhFalha unset.
bool Le(const QByteArray& p_Corpo, QString& p_Resultado, QString& p_Falha, bool& p_EhFalha)
{
    p_Resultado.clear();
    p_Falha.clear();
    p_EhFalha = false;
    QXmlStreamReader r(p_Corpo);
    bool naFalha = false;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (r.namespaceUri() == ESPACO_SOAP12 && r.name() == QLatin1String("Fault")) {
            naFalha = true;
            p_EhFalha = true;
        } else if (naFalha && r.namespaceUri() == ESPACO_SOAP12 && r.name() == QLatin1String("Text")) {
            // The Reason's text (the Code's values are QNames, not Text).
            p_Falha = r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            // Stops at the first Text, so when a reason comes in several languages the first one
            // is kept.
            return false;
        } else if (!naFalha && r.name() == QLatin1String("resultado")) {
            // Matched by local name in any namespace, and never inside a fault. Text of nested
            // elements is gathered too, where the reader's default would raise an error; a reply
            // cut off within the element is caught by hasError.
            p_Resultado = r.readElementText(QXmlStreamReader::IncludeChildElements);
            return !r.hasError();
        }
    }
    return false;
}

}  // namespace EnvelopeSirc
