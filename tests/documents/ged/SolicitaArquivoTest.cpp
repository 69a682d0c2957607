/*
 * Fetches stored documents through TSolicitaArquivo by both of its routes, a socket to the
 * document server and the store's shared folder, and checks the file that arrives. A request is
 * described in static fields, set after the object is built and read by RetornaArquivoServidor, so
 * their values carry over from one call to the next. For the socket route, TServidorGEDTeste
 * listens on the loopback address and replays a scripted answer. It lives in the test's own thread
 * and can answer only while the client lets Qt's event loop run.
 */
#include "documents/ged/FrmSocketClient.h"
#include "documents/ged/SolicitaArquivo.h"

#include "tests/documents/ged/ComBancoGED.h"

#include <QStringEncoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Encodes a length the way the answer announces it: a signed 64-bit number, lowest byte first. 10
// becomes 0A followed by seven zero bytes, and -1, used for a file that is not available, becomes
// eight FF bytes.
QByteArray Tamanho(qint64 p_Tamanho)
{
    QByteArray b(8, '\0');
    qToLittleEndian<qint64>(p_Tamanho, b.data());
    return b;
}

// The document server's side, on 127.0.0.1: once the whole expected request
// has arrived it plays its answer, a list of steps a few milliseconds apart.
class TServidorGEDTeste : public QObject {
public:
    // A step that has both bytes and fecha writes first and then closes; a step with neither is
    // just a pause.
    struct TPasso {
        QByteArray bytes;
        bool fecha = false;
    };

    explicit TServidorGEDTeste(int p_TamanhoPedido)
        : m_TamanhoPedido(p_TamanhoPedido)
    {
        // No port is given, so the system picks a free one; Porta() is what tells the client where
        // to connect.
        m_Servidor.listen(QHostAddress::LocalHost);
        QObject::connect(&m_Servidor, &QTcpServer::newConnection, this, [this] {
            m_Conexao = m_Servidor.nextPendingConnection();
            QObject::connect(m_Conexao, &QTcpSocket::readyRead, this, [this] {
                // TCP may deliver the request in pieces, so it is gathered until the expected byte
                // count is reached.
                pedido += m_Conexao->readAll();
                // m_Respondeu keeps the answer from being played twice. Bytes beyond the expected
                // count still end up in pedido, so an overlong request fails the comparison in the
                // test.
                if (pedido.size() >= m_TamanhoPedido && !m_Respondeu) {
                    m_Respondeu = true;
                    Passo(0);
                }
            });
        });
    }
    quint16 Porta() const { return m_Servidor.serverPort(); }

    std::vector<TPasso> passos;
    QByteArray pedido;

private:
    // Plays one step and schedules the next. When the list runs out the connection stays open, so
    // an empty list makes a server that takes the request and says nothing.
    void Passo(size_t i)
    {
        if (i >= passos.size() || !m_Conexao)
            return;
        if (!passos[i].bytes.isEmpty()) {
            m_Conexao->write(passos[i].bytes);
            // Sends the bytes now instead of leaving them in Qt's buffer, where they could be
            // joined to the next step and the split under test would be lost.
            m_Conexao->flush();
        }
        if (passos[i].fecha) {
            // disconnectFromHost lets bytes still waiting go out before it closes, so a step's
            // content is not cut by its own close.
            m_Conexao->disconnectFromHost();
            return;
        }
        // With this object as context the timer dies with it, so no step runs on a server the test
        // has already destroyed.
        QTimer::singleShot(5, this, [this, i] { Passo(i + 1); });
    }

    QTcpServer m_Servidor;
    // Not owned here: the socket is a child of m_Servidor and is deleted with it.
    QTcpSocket* m_Conexao = nullptr;
    int m_TamanhoPedido;
    bool m_Respondeu = false;
};

class SolicitaArquivo : public TTesteComGED {
protected:
    void SetUp() override
    {
        TTesteComGED::SetUp();
        // These limits are static and shared by the whole program, so the old values are kept for
        // TearDown; the shorter ones keep the tests quick.
        m_Intervalo = TFrmSocketClient::IntervaloTimerMs;
        m_Silencio = TFrmSocketClient::TempoLimiteSilencioMs;
        TFrmSocketClient::IntervaloTimerMs = 20;
        TFrmSocketClient::TempoLimiteSilencioMs = 3000;
        TSolicitaArquivo::TipoArquivo = TSolicitaArquivo::ARQUIVO_DOCUMENTO;
    }
    void TearDown() override
    {
        TFrmSocketClient::IntervaloTimerMs = m_Intervalo;
        TFrmSocketClient::TempoLimiteSilencioMs = m_Silencio;
        TServidorGED::TransferenciaServidorGED = false;
        TTesteComGED::TearDown();
    }
    // The request of the stored file "GED_12_1.PDF" of folder "CERTIDÃO/0000001".
    static void Pede(TSolicitaArquivo&, const QString& p_Destino)
    {
        // The folder is given with a backslash, while the request expected on the wire has forward
        // slashes: CERTIDÃO/0000001/GED_12_1.PDF.
        TSolicitaArquivo::PastaOrigemArquivo = "CERTIDÃO\\0000001";
        TSolicitaArquivo::NomeArquivoGED = "GED_12_1.PDF";
        // The local name has no extension; ".PDF" is taken from the stored name, which gives
        // "LIVRO A_v1.PDF".
        TSolicitaArquivo::NomeArquivoUser = "LIVRO A_v1";
        TSolicitaArquivo::PastaDestino = p_Destino;
    }
    QStringList ArquivosDestino() const
    {
        // Hidden files are listed too, so a partial download under a dotted name would be seen. A
        // folder that does not exist gives an empty list.
        return QDir(Pasta() + "RECEBIDOS").entryList(QDir::Files | QDir::Hidden);
    }

    int m_Intervalo = 0, m_Silencio = 0;
};

TEST_F(SolicitaArquivo, TheDocumentServersAnswers)
{
    // 9 + 5000 + 2 = 5011 bytes. The explicit length 2 is needed because the tail starts with a
    // zero byte, which would otherwise end the literal.
    const QByteArray conteudo = QByteArray("%PDF-1.4\n") + QByteArray(5000, 'x') + QByteArray("\0\xFF", 2);
    const QString conexao = "Erro ao conectar com servidor.\r\nVerifique se o Servidor GED está em execução.";
    using P = TServidorGEDTeste::TPasso;
    struct Caso {
        const char* nome;
        int tipo;
        std::vector<P> passos;
        bool semServidor;
        bool esperado;
        QString mensagem;
    };
    // The size goes alone, then 5011 bytes in slices of 700 make seven full pieces and one of 111,
    // and an empty step closes the connection.
    std::vector<P> pedacos = {{Tamanho(conteudo.size())}};
    for (int i = 0; i < conteudo.size(); i += 700)
        pedacos.push_back({conteudo.mid(i, 700)});
    pedacos.push_back({{}, true});
    // An announced -1 is reported as not available, while size 0, an early close and surplus bytes
    // fail without a message. The bound is 2^30 = 1073741824 bytes, and the case announces one
    // more.
    const Caso casos[] = {
        {"size and content in one packet", 5, {{Tamanho(conteudo.size()) + conteudo, true}}, false, true, ""},
        {"a template, size and content apart", 0, {{Tamanho(conteudo.size())}, {conteudo}}, false, true, ""},
        {"content in many pieces", 5, pedacos, false, true, ""},
        {"the size itself in two pieces", 5, {{Tamanho(conteudo.size()).left(3)}, {Tamanho(conteudo.size()).mid(3) + conteudo}},
         false, true, ""},
        {"file not available", 5, {{Tamanho(-1)}}, false, false, "Arquivo não disponível:\r\nLIVRO A_v1.PDF"},
        {"size 0 then close", 5, {{Tamanho(0), true}}, false, false, ""},
        {"early close", 5, {{Tamanho(conteudo.size()) + conteudo.left(1000), true}}, false, false, ""},
        {"more bytes than announced", 5, {{Tamanho(10) + conteudo.left(15)}}, false, false, ""},
        {"a size over the bound", 5, {{Tamanho((qint64(1) << 30) + 1) + conteudo.left(100)}}, false, false,
         "Arquivo muito grande para receber:\r\nLIVRO A_v1.PDF (1073741825 bytes)"},
        {"silence until the time-out", 5, {}, false, false, conexao},
        {"nothing listening", 5, {}, true, false, conexao},
    };
    QStringEncoder ansi("windows-1252");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Gravador().Limpa();
        // Removes what the previous case received, so that an old file cannot pass for a new one;
        // the request has to create the folder again.
        QDir(Pasta() + "RECEBIDOS").removeRecursively();
        // Only the silent case has to sit out the time limit, so it gets 300 ms; the others keep
        // 3000 ms as a margin.
        TFrmSocketClient::TempoLimiteSilencioMs = QString(c.nome).startsWith("silence") ? 300 : 3000;
        TServidorGED::TransferenciaServidorGED = true;
        const QByteArray esperado =
            ansi.encode(QString(c.tipo == 0 ? "<|Modelo|>" : "<|ArqGED|>") + "CERTIDÃO/0000001/GED_12_1.PDF");
        ASSERT_EQ(esperado.count('\xC3'), 1);  // the folder's "Ã" as one ANSI byte
        // The server waits for the encoded byte count. Too large a number would leave it waiting,
        // and the case would end as silence.
        auto servidor = std::make_unique<TServidorGEDTeste>(esperado.size());
        servidor->passos = c.passos;
        TServidorGED::HostServidorGED = "127.0.0.1";
        TServidorGED::PortaSocketGED = servidor->Porta();
        // The port was noted while the server held it; destroying the server now leaves that port
        // with nobody listening.
        if (c.semServidor)
            servidor.reset();

        // Built before the fields are filled, because construction sets PastaDestino itself, as
        // the shared folder test checks.
        TSolicitaArquivo pedido;
        TSolicitaArquivo::TipoArquivo = c.tipo;
        Pede(pedido, Pasta() + "RECEBIDOS");
        EXPECT_EQ(pedido.RetornaArquivoServidor(), c.esperado);

        if (servidor) {
            EXPECT_EQ(servidor->pedido, esperado);
        }
        EXPECT_EQ(TSolicitaArquivo::ExtensaoArquivo, ".PDF");
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(Gravador().mensagens.isEmpty());
        } else {
            ASSERT_EQ(Gravador().mensagens.size(), 1);
            EXPECT_EQ(Gravador().mensagens[0].texto, c.mensagem);
            EXPECT_EQ(Gravador().mensagens[0].flags, MSG_ERRO);
        }
        // Either the whole file or nothing at all, not even a partial one.
        if (c.esperado) {
            EXPECT_EQ(ArquivosDestino(), QStringList{"LIVRO A_v1.PDF"});
            EXPECT_EQ(Conteudo(Pasta() + "RECEBIDOS/LIVRO A_v1.PDF"), conteudo);
        } else {
            EXPECT_TRUE(ArquivosDestino().isEmpty()) << ArquivosDestino().join(",").toStdString();
        }
    }
}

TEST_F(SolicitaArquivo, FromTheSharedFolderOfTheStore)
{
    // This test does not turn TransferenciaServidorGED on, so the request reads the store's folder
    // directly and no server is needed.
    Configura();
    QDir().mkpath(Loja() + "NASC/0000001");
    QFile f(Loja() + "NASC/0000001/GED_12_1.PDF");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("documento guardado");
    f.close();

    // An empty destination is the program's TEMP folder; ".PDF" is kept.
    TSolicitaArquivo pedido;
    EXPECT_EQ(TSolicitaArquivo::PastaDestino, Pasta());
    TSolicitaArquivo::PastaOrigemArquivo = " NASC\\0000001 ";
    TSolicitaArquivo::NomeArquivoGED = "GED_12_1.PDF";
    TSolicitaArquivo::NomeArquivoUser = "LIVRO A_v1";
    TSolicitaArquivo::PastaDestino = "";
    ASSERT_TRUE(pedido.RetornaArquivoServidor());
    // The call writes the tidied folder back into the static field: blanks trimmed, the backslash
    // turned and a slash added at the end.
    EXPECT_EQ(TSolicitaArquivo::PastaOrigemArquivo, "NASC/0000001/");
    EXPECT_EQ(TSolicitaArquivo::PastaDestino, Pasta() + "TEMP/");
    EXPECT_EQ(Conteudo(Pasta() + "TEMP/LIVRO A_v1.PDF"), "documento guardado");

    // A second fetch replaces the local copy.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("nova");
    f.close();
    // The same object is used again with the fields the first call left, so their tidied form must
    // also be accepted as input.
    ASSERT_TRUE(pedido.RetornaArquivoServidor());
    EXPECT_EQ(Conteudo(Pasta() + "TEMP/LIVRO A_v1.PDF"), "nova");

    // A file missing from the store: false, and the caller says so.
    TSolicitaArquivo::NomeArquivoGED = "GED_12_2.PDF";
    TSolicitaArquivo::NomeArquivoUser = "LIVRO A_v2";
    EXPECT_FALSE(pedido.RetornaArquivoServidor());
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "TEMP/LIVRO A_v2.PDF"));
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(SolicitaArquivo, ARequestThatWouldLeaveTheStoreOrTheDestinationFails)
{
    Configura();
    QDir().mkpath(Loja() + "NASC/0000001");
    // A real file one level above the document folder: the paths with ".." do lead to it, so their
    // failure cannot be put down to an absent file.
    QFile f(m_Loja.path() + "/SEGREDO.PDF");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("fora da pasta de documentos");
    f.close();
    struct Caso {
        QString pasta, guardado, local;
    };
    const Caso casos[] = {
        {"../", "SEGREDO.PDF", "COPIA"},
        {"NASC/../..", "SEGREDO.PDF", "COPIA"},
        {"/etc", "passwd", "COPIA"},
        {"C:\\WINDOWS", "win.ini", "COPIA"},
        {"NASC/0000001", "../../../SEGREDO.PDF", "COPIA"},
        {"NASC/0000001", "GED_12_1.PDF", "../../FORA"},
        {"NASC/0000001", "GED_12_1.PDF", "SUB\\FORA"},
        {"NASC/0000001", "GED_12_1.PDF", ""},
    };
    TSolicitaArquivo pedido;
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.pasta + " " + c.guardado + " " + c.local).toStdString());
        TSolicitaArquivo::PastaOrigemArquivo = c.pasta;
        TSolicitaArquivo::NomeArquivoGED = c.guardado;
        TSolicitaArquivo::NomeArquivoUser = c.local;
        TSolicitaArquivo::PastaDestino = Pasta() + "RECEBIDOS/";
        EXPECT_FALSE(pedido.RetornaArquivoServidor());
    }
    EXPECT_TRUE(ArquivosDestino().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "FORA.PDF"));
}

}  // namespace
