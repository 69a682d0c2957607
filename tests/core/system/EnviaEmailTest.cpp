/*
 * Sends mail through TEnviaEmail to servers on the local machine and checks both ends: what the
 * server received and what the status window painted. A test sets the account with
 * DefineContaEmail, fills the message fields and calls EnviarEmail, whose argument decides whether
 * the window is shown. InicializaEmail clears the message but keeps the account, so it has to run
 * before the fields are filled. The remaining tests cover the choice of security from the domain
 * table or the account flag, and the translation of status texts.
 */
#include "core/system/EnviaEmail.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/ServidorSmtp.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString REMETENTE = TServidorSmtp::REMETENTE;
const QString SENHA = TServidorSmtp::SENHA;

// Records every text the status window shows while it is painted.
class TObservaStatus : public QObject {
public:
    // A filter on the application sees the events of its widgets, so the window can be watched
    // without a pointer to it. The observer must therefore exist before EnviarEmail is called, and
    // the QApplication before the observer.
    TObservaStatus() { qApp->installEventFilter(this); }
    ~TObservaStatus() override { qApp->removeEventFilter(this); }
    QStringList textos;
    QStringList destinatarios;
    QStringList assuntos;
    QString titulo;

protected:
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override
    {
        // Texts are taken at paint time, so one that is replaced before the window repaints is not
        // recorded. The labels inside the window get paint events too, but their names differ and
        // they are passed over.
        if (p_Evento->type() == QEvent::Paint && p_Objeto->objectName() == QStringLiteral("FrmStatusEnvioEmail")) {
            auto* janela = static_cast<QWidget*>(p_Objeto);
            titulo = janela->windowTitle();
            Anota(textos, janela->findChild<QLabel*>("LblStatus"));
            Anota(destinatarios, janela->findChild<QLabel*>("StcTxtDestinatario"));
            Anota(assuntos, janela->findChild<QLabel*>("StcTxtAssunto"));
        }
        // Returning true would swallow the event and leave the window unpainted.
        return false;
    }

private:
    static void Anota(QStringList& p_Lista, QLabel* p_Rotulo)
    {
        // A missing label is recorded as a text of its own, so the comparison in the test fails
        // with a readable value and no null pointer is followed.
        const QString t = p_Rotulo ? p_Rotulo->text() : QStringLiteral("<sem rótulo>");
        // The window may paint the same text many times. Only a change adds an entry: the paints
        // A, A, B, A are kept as A, B, A.
        if (p_Lista.isEmpty() || p_Lista.last() != t)
            p_Lista.append(t);
    }
};

bool JanelaStatusAberta()
{
    // The list of top-level widgets includes hidden ones, so this answers false only once the
    // window is destroyed; hiding it is not enough.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("FrmStatusEnvioEmail"))
            return true;
    return false;
}

int PortaLivre()
{
    // Port 0 lets the system pick a free port. The listener closes on return, so a connection to
    // that port is refused as long as no other program takes it in the meantime.
    QTcpServer s;
    EXPECT_TRUE(s.listen(QHostAddress::LocalHost, 0));
    return s.serverPort();
}

QString Texto(const char* p_Utf8)
{
    return QString::fromUtf8(p_Utf8);
}

// An object with no domain rows, so the account flag decides.
std::unique_ptr<TEnviaEmail> NovoEnvio(const QList<TRegraDominioEmail>& p_Tabela = {})
{
    // A new sender starts with the installation's table. Replacing it keeps the result independent
    // of the machine's INI file.
    auto e = std::make_unique<TEnviaEmail>();
    e->TabelaDominios = p_Tabela;
    return e;
}

TEST(EnviaEmail, SendsIsoLatin1MessageWithAttachmentOverStartTlsWithAuthLogin)
{
    TServidorSmtp servidor("starttls");
    ASSERT_GT(servidor.Porta(), 0);
    QTemporaryDir dir;
    const QString anexo = dir.filePath("anexo.txt");
    // The explicit length is needed because the text holds a zero byte, where a plain literal
    // would end: 8 letters and 5 escaped bytes make 13. These bytes and the long run after them
    // must come through the attachment encoding unchanged.
    QByteArray conteudo("certidao\x00\x01\xff\r\n", 13);
    conteudo += QByteArray(3000, 'z');
    {
        // The block closes the file, so its data is on disk before the sender reads it.
        QFile f(anexo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }

    auto e = NovoEnvio();
    // The sender checks the TLS connection against the test server's own certificate.
    e->ArquivoAutoridades = servidor.Certificado();
    // With no domain rows, the flag "S" leads to SASLLogin. The login seen by the server below
    // uses the sender's address and not the user name passed here.
    e->DefineContaEmail("127.0.0.1", REMETENTE, "usuario", SENHA, "LOGIN", QString::number(servidor.Porta()), "S");
    EXPECT_EQ(e->Seguranca(), TSegurancaEmail::SASLLogin);
    e->InicializaEmail();
    e->EmailPara = "suporte@destino.teste";
    e->NomePara = Texto("Suporte Técnico");
    e->EmailCC = "copia@destino.teste";
    e->EmailCCO = "oculta@destino.teste";
    e->Assunto = Texto("Certidão de nascimento: João Conceição");
    // The characters all exist in ISO-8859-1. The line of 122 characters is longer than an encoded
    // mail line may be, so it shows that wrapping is undone on arrival.
    e->CorpoEmail = {Texto("Olá, João."), Texto("Segue a certidão em anexo (ç, ã, é, ü, º, ª, £)."), "",
                     QString(120, 'x') + Texto("ão")};
    e->Anexos = {anexo, "", " "};

    TObservaStatus status;
    ASSERT_TRUE(e->EnviarEmail(true));
    // The send removed the blank entries from the public list, so they are neither opened as files
    // nor sent.
    EXPECT_EQ(e->Anexos, QStringList{anexo});
    EXPECT_FALSE(JanelaStatusAberta());

    // The receiving side.
    const QJsonObject m = servidor.Recebida();
    EXPECT_TRUE(m["tls"].toBool());
    EXPECT_EQ(m["remetente"].toString(), REMETENTE);
    QStringList destinatarios;
    for (const QJsonValue& v : m["destinatarios"].toArray())
        destinatarios << v.toString();
    // The envelope holds the address, the copy and the hidden copy, in that order. The hidden one
    // must appear nowhere in the raw message, headers included, which is checked below.
    EXPECT_EQ(destinatarios, QStringList({"suporte@destino.teste", "copia@destino.teste", "oculta@destino.teste"}));
    EXPECT_EQ(m["subject"].toString(), e->Assunto);
    EXPECT_EQ(m["to"].toString(), Texto("Suporte Técnico <suporte@destino.teste>"));
    EXPECT_TRUE(m["from"].toString().contains("<" + REMETENTE + ">")) << m["from"].toString().toStdString();
    EXPECT_TRUE(m["cc"].toString().contains("copia@destino.teste"));
    EXPECT_EQ(m["bcc"].toString(), "");
    EXPECT_FALSE(servidor.Crua().contains("oculta@destino.teste"));
    EXPECT_FALSE(m["date"].toString().isEmpty());
    EXPECT_EQ(m["corpo_charset"].toString(), "iso-8859-1");
    QString corpo = m["corpo"].toString();
    // Mail lines end in CRLF and the body may gain a line end in transit, so both are evened out
    // before comparing.
    corpo.replace("\r\n", "\n");
    EXPECT_EQ(corpo.trimmed(), e->CorpoEmail.join("\n"));
    const QJsonArray anexos = m["anexos"].toArray();
    ASSERT_EQ(anexos.size(), 1);
    EXPECT_EQ(anexos[0].toObject()["nome"].toString(), "anexo.txt");
    EXPECT_EQ(QByteArray::fromBase64(anexos[0].toObject()["conteudo"].toString().toLatin1()), conteudo);
    // On the wire the subject and the body are ISO-8859-1.
    const QByteArray crua = servidor.Crua();
    EXPECT_TRUE(crua.contains("Subject: =?ISO-8859-1?")) << crua.left(600).toStdString();
    EXPECT_TRUE(crua.contains("charset=ISO-8859-1"));
    // The password was sent only after STARTTLS, through AUTH LOGIN.
    EXPECT_TRUE(servidor.Saida().contains("AUTH LOGIN " + REMETENTE.toUtf8() + " tls")) << servidor.Saida().toStdString();

    // The status window followed the send.
    EXPECT_EQ(status.titulo, "Envio de Email");
    // The window names the copy after the main address but leaves out the hidden copy.
    EXPECT_EQ(status.destinatarios.last(), "suporte@destino.teste;copia@destino.teste");
    EXPECT_EQ(status.assuntos.last(), e->Assunto);
    // The whole sequence is compared, so a missing, extra or misplaced step fails.
    EXPECT_EQ(status.textos, QStringList({"Conectando...", "Conectado", "Enviando mensagem...", "Desconectando...",
                                          "Desconectado"}))
        << status.textos.join(" | ").toStdString();
}

TEST(EnviaEmail, ImplicitTlsRowAndCopyOfBlanksOnly)
{
    TServidorSmtp servidor("implicito");
    ASSERT_GT(servidor.Porta(), 0);
    // The first row is not part of the sender's address, so the second decides. Its text is just
    // the start of the domain, and it wins although the flag is "N".
    auto e = NovoEnvio({{"@outro.teste", TSegurancaEmail::STARTTLSObrigatorio}, {"@cartorio", TSegurancaEmail::TLSImplicito}});
    e->ArquivoAutoridades = servidor.Certificado();
    e->DefineContaEmail("127.0.0.1", REMETENTE, "", SENHA, "", QString::number(servidor.Porta()), "N");
    EXPECT_EQ(e->Seguranca(), TSegurancaEmail::TLSImplicito);
    e->InicializaEmail();
    e->EmailPara = "destino@destino.teste";
    e->EmailCC = "   ";
    e->Assunto = "Teste\r\nX-Injetado: sim";  // a line break cannot add a header
    e->CorpoEmail = {"Mensagem de teste."};
    TObservaStatus status;
    ASSERT_TRUE(e->EnviarEmail(true));
    const QJsonObject m = servidor.Recebida();
    EXPECT_TRUE(m["tls"].toBool());
    // The carriage return and the line feed each become a blank, hence the two blanks in the
    // subject.
    EXPECT_EQ(m["subject"].toString(), "Teste  X-Injetado: sim");
    EXPECT_FALSE(servidor.Crua().contains("\nX-Injetado"));
    EXPECT_EQ(m["destinatarios"].toArray().size(), 1);
    EXPECT_EQ(m["anexos"].toArray().size(), 0);
    // A copy of blanks is not shown in the status window.
    EXPECT_EQ(status.destinatarios.last(), "destino@destino.teste");
    // A password was given, so the sender logs in even though the flag is "N" and no mechanism was
    // named.
    EXPECT_TRUE(servidor.Saida().contains("AUTH LOGIN " + REMETENTE.toUtf8() + " tls"));
}

TEST(EnviaEmail, NeverSendsThePasswordWithoutTls)
{
    TServidorSmtp servidor("semtls");
    ASSERT_GT(servidor.Porta(), 0);
    // No row matches and the flag is "S": the table would authenticate in
    // clear; the sender insists on STARTTLS, which this server lacks.
    auto e = NovoEnvio();
    e->DefineContaEmail("127.0.0.1", REMETENTE, "", SENHA, "", QString::number(servidor.Porta()), "S");
    e->EmailPara = "destino@destino.teste";
    e->Assunto = "Teste";
    // With no wait on an error, the failure is raised at once.
    e->TempoEsperaErroMs = 0;
    // A refused send is an exception; the return value false belongs to the case of an empty
    // sender.
    EXPECT_THROW(e->EnviarEmail(false), EEnviaEmail);
    EXPECT_FALSE(servidor.Saida().contains("AUTH")) << servidor.Saida().toStdString();
    EXPECT_FALSE(servidor.Recebeu());
}

TEST(EnviaEmail, StartTlsRequiredMeansRequiredAlsoWithoutAPassword)
{
    // This server would take the message in clear from anyone.
    TServidorSmtp servidor("aberto");
    ASSERT_GT(servidor.Porta(), 0);
    auto e = NovoEnvio({{"@cartorio.teste", TSegurancaEmail::STARTTLSObrigatorio}});
    // There is no password to protect here, so the demand for TLS can come only from the domain
    // row.
    e->DefineContaEmail("127.0.0.1", REMETENTE, "", "", "", QString::number(servidor.Porta()), "N");
    ASSERT_EQ(e->Seguranca(), TSegurancaEmail::STARTTLSObrigatorio);
    e->EmailPara = "destino@destino.teste";
    e->Assunto = "Teste";
    e->CorpoEmail = {"Mensagem privada."};
    e->TempoEsperaErroMs = 0;
    EXPECT_THROW(e->EnviarEmail(false), EEnviaEmail);
    EXPECT_FALSE(servidor.Recebeu());
    // The raw text is checked too, since a message could reach the server in clear without being
    // accepted.
    EXPECT_FALSE(servidor.Crua().contains("privada"));

    // The same message for a domain where STARTTLS is only tried goes out.
    auto tenta = NovoEnvio({{"@cartorio.teste", TSegurancaEmail::STARTTLSQuandoOferecido}});
    tenta->DefineContaEmail("127.0.0.1", REMETENTE, "", "", "", QString::number(servidor.Porta()), "N");
    tenta->EmailPara = "destino@destino.teste";
    tenta->Assunto = "Teste";
    tenta->CorpoEmail = {"Mensagem comum."};
    tenta->TempoEsperaErroMs = 0;
    EXPECT_TRUE(tenta->EnviarEmail(false));
    EXPECT_TRUE(servidor.Recebeu());
}

TEST(EnviaEmail, RefusedConnectionIsShownForFiveSecondsThenRaised)
{
    auto e = NovoEnvio();
    // The port has just been closed again, so the connection fails at once and the time measured
    // is nearly all the wait for the error text.
    e->DefineContaEmail("127.0.0.1", REMETENTE, "", SENHA, "", QString::number(PortaLivre()), "N");
    e->EmailPara = "destino@destino.teste";
    e->Assunto = "Teste";
    TObservaStatus status;
    QElapsedTimer t;
    t.start();
    QString mensagem;
    try {
        e->EnviarEmail(true);
        // Reached only if the send raises nothing, which would otherwise let the test go on with
        // an empty message.
        ADD_FAILURE() << "no error";
    } catch (const EEnviaEmail& erro) {
        mensagem = erro.Mensagem();
    }
    // TempoEsperaErroMs is left at its default here; this is the lower bound that default must
    // give.
    EXPECT_GE(t.elapsed(), 5000);
    // Two wordings are accepted. Whichever arrives must also be the last text the window showed.
    EXPECT_TRUE(mensagem.contains("Couldn't connect") || mensagem.contains("Connection refused"))
        << mensagem.toStdString();
    EXPECT_EQ(status.textos, QStringList({"Conectando...", mensagem})) << status.textos.join(" | ").toStdString();
    EXPECT_FALSE(JanelaStatusAberta());
}

TEST(EnviaEmail, ASilentServerTimesOut)
{
    // The system completes the connection from the listen queue without the test accepting it, so
    // the client is connected and waits for a greeting.
    QTcpServer mudo;  // accepts the connection and never answers
    ASSERT_TRUE(mudo.listen(QHostAddress::LocalHost, 0));
    auto e = NovoEnvio();
    e->DefineContaEmail("127.0.0.1", REMETENTE, "", SENHA, "", QString::number(mudo.serverPort()), "N");
    e->EmailPara = "destino@destino.teste";
    // The total limit ends the silence after 2 seconds and the error is shown for a tenth of a
    // second. The bound of 15 seconds below leaves room for a slow machine and still catches a
    // limit that is ignored.
    e->TempoLimiteTotalSeg = 2;
    e->TempoEsperaErroMs = 100;
    TObservaStatus status;
    QElapsedTimer t;
    t.start();
    QString mensagem;
    try {
        e->EnviarEmail(true);
        ADD_FAILURE() << "no error";
    } catch (const EEnviaEmail& erro) {
        mensagem = erro.Mensagem();
    }
    EXPECT_LT(t.elapsed(), 15000);
    EXPECT_TRUE(mensagem.contains("timed out")) << mensagem.toStdString();
    // "Conectado" is absent because the server's greeting never came.
    EXPECT_EQ(status.textos, QStringList({"Conectando...", mensagem})) << status.textos.join(" | ").toStdString();
    EXPECT_FALSE(JanelaStatusAberta());
}

TEST(EnviaEmail, UnreadableAttachmentFailsBeforeConnecting)
{
    QTcpServer ouvinte;
    ASSERT_TRUE(ouvinte.listen(QHostAddress::LocalHost, 0));
    auto e = NovoEnvio();
    e->DefineContaEmail("127.0.0.1", REMETENTE, "", SENHA, "", QString::number(ouvinte.serverPort()), "N");
    e->EmailPara = "destino@destino.teste";
    e->Anexos = {"/nao/existe/anexo.pdf"};
    try {
        e->EnviarEmail(false);
        ADD_FAILURE() << "no error";
    } catch (const EEnviaEmail& erro) {
        EXPECT_TRUE(erro.Mensagem().contains("/nao/existe/anexo.pdf")) << erro.Mensagem().toStdString();
    }
    // No event loop runs here, so the listener has to be given a moment to notice a connection.
    // Without this wait, the check below would pass even if the sender had connected.
    ouvinte.waitForNewConnection(200);
    EXPECT_FALSE(ouvinte.hasPendingConnections());
}

TEST(EnviaEmail, EmptySenderSendsNothingAndShowsNothing)
{
    auto e = NovoEnvio();
    e->DefineContaEmail("127.0.0.1", "", "", SENHA, "", "25", "S");
    e->EmailPara = "destino@destino.teste";
    // A missing sender is answered with false, not an exception, and before any window is created.
    EXPECT_FALSE(e->EnviarEmail(true));
    EXPECT_FALSE(JanelaStatusAberta());
}

TEST(EnviaEmail, AccountPortAndMessageReset)
{
    TEnviaEmail e;
    // Blanks around the number are dropped. Text that is no number, an empty text and a value
    // above 65535 give port 0.
    const std::pair<QString, int> portas[] = {{"587", 587}, {" 465 ", 465}, {"abc", 0}, {"", 0}, {"70000", 0}};
    for (const auto& [texto, porta] : portas) {
        // One object serves all the rows, so each call must replace the port before it: "abc"
        // after 465 has to give 0, not 465.
        e.DefineContaEmail("smtp.teste", REMETENTE, "", "", "", texto, "N");
        EXPECT_EQ(e.Porta(), porta) << texto.toStdString();
    }
    EXPECT_EQ(e.Host(), "smtp.teste");
    EXPECT_EQ(e.EmailConta(), REMETENTE);

    e.EmailPara = "a@b";
    e.NomePara = "A";
    e.EmailCC = "c@d";
    e.EmailCCO = "e@f";
    e.Assunto = "x";
    e.CorpoEmail = {"linha"};
    e.Anexos = {"/tmp/a"};
    e.InicializaEmail();
    EXPECT_TRUE(e.EmailPara.isEmpty() && e.NomePara.isEmpty() && e.EmailCC.isEmpty() && e.EmailCCO.isEmpty() &&
                e.Assunto.isEmpty() && e.CorpoEmail.isEmpty() && e.Anexos.isEmpty());
    EXPECT_EQ(e.EmailConta(), REMETENTE);
}

TEST(SegurancaPorDominio, FirstMatchingRowDecidesElseTheAccountFlag)
{
    using S = TSegurancaEmail;
    const QList<TRegraDominioEmail> tabela = {
        {"@prov1", S::TLSImplicito}, {"@prov2", S::STARTTLSQuandoOferecido}, {"", S::STARTTLSObrigatorio},
        {"@prov2.com", S::STARTTLSObrigatorio}, {"@Prov5", S::TLSImplicito},
    };
    struct Caso {
        const char* remetente;
        const char* flag;
        S esperada;
    };
    const Caso casos[] = {
        {"a@prov1.com", "N", S::TLSImplicito},
        {"a@prov2.com", "S", S::STARTTLSQuandoOferecido},  // rows 2 and 4 match: row 2
        {"a@prov2.com.br", "N", S::STARTTLSQuandoOferecido},
        {"a@prov5.com", "N", S::Padrao},                  // case-sensitive
        {"a@Prov5.com", "N", S::TLSImplicito},
        {"x@prov1@outro.com", "N", S::TLSImplicito},      // anywhere in the address
        {"a@outro.com", "S", S::SASLLogin},
        {"a@outro.com", "N", S::Padrao},
        {"a@outro.com", "", S::Padrao},
        {"a@outro.com", "s", S::Padrao},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(SegurancaPorDominio(c.remetente, c.flag, tabela), c.esperada) << c.remetente << " " << c.flag;
}

TEST(TabelaDominiosEmail, SevenRowsFromTheWorkstationFile)
{
    TPastaProgramaTeste pasta;
    // Without an INI file the rows have no domain, so none of them can match.
    for (const TRegraDominioEmail& r : TabelaDominiosEmail())
        EXPECT_TRUE(r.dominio.isEmpty());
    QFile f(pasta.Pasta() + "DUXOR_CLIENTE.INI");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Just three of the seven keys are written. Each keeps its own position, so DOMINIO3 is found
    // at index 2, and the blanks around its value are trimmed.
    f.write("[EMAIL]\r\nDOMINIO1=@um\r\nDOMINIO3= @tres \r\nDOMINIO7=@sete\r\n");
    f.close();
    const QList<TRegraDominioEmail> t = TabelaDominiosEmail();
    // An ASSERT, because the lines below index up to 6.
    ASSERT_EQ(t.size(), 7);
    using S = TSegurancaEmail;
    // The security belongs to the row's position and is the same whether or not a domain was
    // filled in.
    const S esperadas[7] = {S::TLSImplicito,           S::STARTTLSQuandoOferecido, S::STARTTLSObrigatorio,
                            S::STARTTLSQuandoOferecido, S::STARTTLSQuandoOferecido, S::TLSImplicito,
                            S::STARTTLSQuandoOferecido};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(t[i].seguranca, esperadas[i]) << i;
    EXPECT_EQ(t[0].dominio, "@um");
    EXPECT_EQ(t[1].dominio, "");
    EXPECT_EQ(t[2].dominio, "@tres");
    EXPECT_EQ(t[6].dominio, "@sete");
    TEnviaEmail e;  // the table of a new sender is the installation's
    // The address contains "@tres", so the third row decides and the flag "S" is not used.
    e.DefineContaEmail("h", "x@tres.com", "", "", "", "25", "S");
    EXPECT_EQ(e.Seguranca(), S::STARTTLSObrigatorio);
}

TEST(TraduzStatusEmail, ClientTextsAsTheStatusWindowShowsThem)
{
    // The whole text must match, final dot included: "Connected" without it passes through
    // unchanged, as do texts that have no translation.
    const std::pair<const char*, const char*> casos[] = {
        {"Connected.", "Conectado"},
        {"Encoding text", "Enviando mensagem..."},
        {"Encoding attachment", "Enviando mensagem..."},
        {"Disconnecting.", "Desconectando..."},
        {"Disconnected.", "Desconectado"},
        {"Connected", "Connected"},
        {"Resolving hostname.", "Resolving hostname."},
    };
    for (const auto& [cliente, mostrado] : casos)
        EXPECT_EQ(TraduzStatusEmail(cliente), mostrado) << cliente;
}

}  // namespace
