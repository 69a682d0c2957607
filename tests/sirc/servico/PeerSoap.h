#pragma once
// A SOAP 1.2 peer of the test's own on 127.0.0.1 standing for the SIRC
// service: it checks every request it takes (path, content type, envelope,
// the operation in the service namespace, its children in order, cns an
// integer, conteudo text) and answers as the case asks.
#include "sirc/servico/Sirc.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace PeerSoap {

inline const QString NS = QStringLiteral("http://teste.sirc.local/ws");
inline const QString CAMINHO = QStringLiteral("/SircWs/Movimento");

enum class TModoPeer { Resultado, Falha500, NaoEncontrado, Mudo, Fecha, ResultadoSemElemento };

// What the peer found wrong in a request (empty: none) and what it read.
struct TPedidoLido {
    QString defeito;
    bool viaProxy = false;  // the request line named the whole address
    QString operacao;
    QString cns, usuario, senha, conteudo;
};

inline TPedidoLido Confere(const QByteArray& p_Cabecalho, const QByteArray& p_Corpo)
{
    TPedidoLido p;
    QList<QByteArray> linhas = p_Cabecalho.split('\n');
    if (!linhas.isEmpty() && linhas.first().startsWith("POST http://")) {
        const int barra = linhas.first().indexOf('/', 12);
        linhas.first() = "POST " + linhas.first().mid(barra);
        p.viaProxy = true;
    }
    if (linhas.isEmpty() || !linhas.first().startsWith("POST " + CAMINHO.toLatin1() + " HTTP/1.1")) {
        p.defeito = QStringLiteral("linha de pedido: ") + QString::fromLatin1(linhas.value(0));
        return p;
    }
    bool tipo = false;
    for (const QByteArray& l : linhas)
        if (l.toLower().startsWith("content-type:"))
            tipo = l.mid(13).trimmed() == "application/soap+xml; charset=utf-8";
    if (!tipo) {
        p.defeito = QStringLiteral("Content-Type");
        return p;
    }
    QXmlStreamReader r(p_Corpo);
    QStringList caminho;
    QStringList filhos;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t != QXmlStreamReader::StartElement)
            continue;
        const QString nome = r.name().toString();
        if (caminho.isEmpty() && (nome != "Envelope" || r.namespaceUri() != EnvelopeSirc::ESPACO_SOAP12))
            p.defeito = QStringLiteral("envelope");
        else if (caminho.size() == 1 && (nome != "Body" || r.namespaceUri() != EnvelopeSirc::ESPACO_SOAP12))
            p.defeito = QStringLiteral("body");
        else if (caminho.size() == 2) {
            if (r.namespaceUri() != NS)
                p.defeito = QStringLiteral("namespace da operação: ") + r.namespaceUri().toString();
            p.operacao = nome;
        } else if (caminho.size() == 3) {
            if (!r.namespaceUri().isEmpty())
                p.defeito = QStringLiteral("filho qualificado");
            filhos << nome;
            const QString texto = r.readElementText();  // fails on any child element: conteudo must be text
            if (r.hasError())
                p.defeito = QStringLiteral("%1 não é texto").arg(nome);
            if (nome == "cns")
                p.cns = texto;
            else if (nome == "usuario")
                p.usuario = texto;
            else if (nome == "senha")
                p.senha = texto;
            else if (nome == "conteudo")
                p.conteudo = texto;
            continue;
        }
        caminho << nome;
    }
    if (r.hasError() && p.defeito.isEmpty())
        p.defeito = QStringLiteral("XML: ") + r.errorString();
    if (p.defeito.isEmpty() && filhos != QStringList{"cns", "usuario", "senha", "conteudo"})
        p.defeito = QStringLiteral("filhos: ") + filhos.join(',');
    bool inteiro = false;
    p.cns.toInt(&inteiro);
    if (p.defeito.isEmpty() && !inteiro)
        p.defeito = QStringLiteral("cns não inteiro: ") + p.cns;
    return p;
}

class TPeerSoap : public QObject {
public:
    explicit TPeerSoap(TModoPeer p_Modo, QString p_Resultado = {})
        : m_Modo(p_Modo)
        , m_Resultado(std::move(p_Resultado))
    {
        EXPECT_TRUE(m_Servidor.listen(QHostAddress::LocalHost));
        connect(&m_Servidor, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_Servidor.nextPendingConnection()) {
                s->setParent(this);
                connect(s, &QTcpSocket::readyRead, this, [this, s] { Recebe(s); });
            }
        });
    }
    QString Endereco() const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_Servidor.serverPort()).arg(CAMINHO);
    }
    std::vector<TPedidoLido> pedidos;
    // The result of an operation answered apart from the others.
    std::map<QString, QString> porOperacao;
    // How long a result waits before it is answered.
    int atrasoMs = 0;

private:
    void Recebe(QTcpSocket* p_Socket)
    {
        QByteArray& b = m_Buffers[p_Socket];
        b += p_Socket->readAll();
        const int fim = b.indexOf("\r\n\r\n");
        if (fim < 0)
            return;
        const QByteArray cabecalho = b.left(fim);
        int tamanho = 0;
        for (const QByteArray& l : cabecalho.split('\n'))
            if (l.toLower().startsWith("content-length:"))
                tamanho = l.mid(15).trimmed().toInt();
        if (b.size() < fim + 4 + tamanho)
            return;
        pedidos.push_back(Confere(cabecalho, b.mid(fim + 4, tamanho)));
        b.clear();
        switch (m_Modo) {
        case TModoPeer::Mudo: return;
        case TModoPeer::Fecha: p_Socket->abort(); return;
        case TModoPeer::NaoEncontrado: Responde(p_Socket, "404 Not Found", "text/html", "<html>404</html>"); return;
        case TModoPeer::Falha500:
            Responde(p_Socket, "500 Internal Server Error", "application/soap+xml; charset=utf-8",
                     "<?xml version=\"1.0\"?><env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\">"
                     "<env:Body><env:Fault><env:Code><env:Value>env:Sender</env:Value></env:Code>"
                     "<env:Reason><env:Text xml:lang=\"pt\">CNS n&#227;o habilitado</env:Text></env:Reason>"
                     "</env:Fault></env:Body></env:Envelope>");
            return;
        case TModoPeer::ResultadoSemElemento:
            Responde(p_Socket, "200 OK", "application/soap+xml; charset=utf-8",
                     "<?xml version=\"1.0\"?><env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\">"
                     "<env:Body><ns:resposta xmlns:ns=\"" + NS.toUtf8() + "\"/></env:Body></env:Envelope>");
            return;
        case TModoPeer::Resultado: {
            const auto proprio = porOperacao.find(pedidos.back().operacao);
            QString escapado = (proprio != porOperacao.end() ? proprio->second : m_Resultado).toHtmlEscaped();
            const QByteArray corpo = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><env:Envelope "
                                     "xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\"><env:Body><ns:" +
                                     pedidos.back().operacao.toUtf8() + "Response xmlns:ns=\"" + NS.toUtf8() +
                                     "\"><resultado>" + escapado.toUtf8() + "</resultado></ns:" +
                                     pedidos.back().operacao.toUtf8() + "Response></env:Body></env:Envelope>";
            if (atrasoMs <= 0)
                Responde(p_Socket, "200 OK", "application/soap+xml; charset=utf-8", corpo);
            else
                QTimer::singleShot(atrasoMs, p_Socket, [p_Socket, corpo] {
                    Responde(p_Socket, "200 OK", "application/soap+xml; charset=utf-8", corpo);
                });
            return;
        }
        }
    }
    static void Responde(QTcpSocket* p_Socket, const QByteArray& p_Status, const QByteArray& p_Tipo,
                         const QByteArray& p_Corpo)
    {
        p_Socket->write("HTTP/1.1 " + p_Status + "\r\nContent-Type: " + p_Tipo +
                        "\r\nContent-Length: " + QByteArray::number(p_Corpo.size()) +
                        "\r\nConnection: close\r\n\r\n" + p_Corpo);
        p_Socket->disconnectFromHost();
    }

    TModoPeer m_Modo;
    QString m_Resultado;
    QTcpServer m_Servidor;
    std::map<QTcpSocket*, QByteArray> m_Buffers;
};

inline TConfiguracaoSirc Configuracao(const QString& p_Endereco)
{
    TConfiguracaoSirc c;
    c.endereco = p_Endereco;
    c.espacoNomes = NS;
    c.tempoConexaoSegundos = 5;
    c.tempoLimiteSegundos = 2;
    c.usuarioValidacao = QStringLiteral("907185");
    c.senhaValidacao = QStringLiteral("s&nh<a>");
    return c;
}

}  // namespace PeerSoap
