/*
 * Turns the fields of a TEnviaEmail into one SMTP transaction through libcurl and reports its
 * progress to an optional status window. EnviarEmail opens that window and closes it on success
 * and on failure, while Envia builds the URL, envelope, headers and MIME parts and blocks until
 * the transfer ends. During the transfer libcurl calls Depuracao, whose stage texts go through
 * Status and TraduzStatusEmail to the window. DefineContaEmail has to come first, because it picks
 * the security mode that Envia reads.
 */
#include "core/system/EnviaEmail.h"

#include "core/system/ArquivoEstacao.h"
#include "core/system/ArquivoIni.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QThread>
#include <QUuid>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

// Null until a factory is installed; EnviarEmail tests it before calling.
TFabricaStatusEnvioEmail g_FabricaStatus = nullptr;

const QString SECAO_EMAIL = QStringLiteral("EMAIL");

// libcurl's global set-up has to precede any handle. The once_flag runs it a single time per
// process, even when several threads construct their first TEnviaEmail together.
void IniciaCurl()
{
    static std::once_flag pronto;
    std::call_once(pronto, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Header values come from outside: no line break may end the header early.
QString SemQuebras(const QString& p_Texto)
{
    QString t = p_Texto;
    t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

// Drops angle brackets as well as line breaks, because the callers add their own. For example "
// <a@b> " becomes "a@b", and a blank text becomes empty, which Envia uses as its test for an
// unused field.
QString SoEndereco(const QString& p_Endereco)
{
    QString e = SemQuebras(p_Endereco).trimmed();
    e.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
    return e;
}

// One byte outside 0x20 to 0x7E, such as a tab or an accented letter, is enough to have the whole
// text encoded. An empty text counts as plain.
bool SoAsciiVisivel(const QByteArray& p_Bytes)
{
    for (const char c : p_Bytes)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
            return false;
    return true;
}

// RFC 2047 encoded words in ISO-8859-1, folded between the words.
QByteArray PalavrasCodificadas(const QByteArray& p_Latin1)
{
    QByteArray saida;
    // Base64 turns 42 bytes into 56 characters without padding; with the 15-character prefix and
    // the closing "?=" a word has 73, under the RFC 2047 limit of 75. A text of 100 bytes gives
    // words of 42, 42 and 16 bytes. Latin-1 has one byte per character, so a cut never splits one.
    for (qsizetype i = 0; i < p_Latin1.size(); i += 42) {
        // The space after the line break marks a continuation line; without it the next word would
        // be read as a new header.
        if (i > 0)
            saida += "\r\n ";
        saida += "=?ISO-8859-1?B?" + p_Latin1.mid(i, 42).toBase64() + "?=";
    }
    return saida;
}

QByteArray TextoCabecalho(const QString& p_Texto)
{
    // Breaks are replaced first, so the only ones in the result are the folds added by
    // PalavrasCodificadas.
    const QByteArray latin1 = SemQuebras(p_Texto).toLatin1();
    return SoAsciiVisivel(latin1) ? latin1 : PalavrasCodificadas(latin1);
}

// "name" <address>, the name encoded when it is not plain ASCII.
QByteArray Caixa(const QString& p_Nome, const QString& p_Endereco)
{
    const QByteArray endereco = SoEndereco(p_Endereco).toLatin1();
    const QByteArray nome = SemQuebras(p_Nome).toLatin1();
    if (nome.trimmed().isEmpty())
        return "<" + endereco + ">";
    if (!SoAsciiVisivel(nome))
        return PalavrasCodificadas(nome) + " <" + endereco + ">";
    QByteArray citado = nome;
    // Backslashes are doubled before quotes are escaped; the other way round would double the
    // backslashes just added. The name A "B" becomes "A \"B\"".
    citado.replace("\\", "\\\\").replace("\"", "\\\"");
    return "\"" + citado + "\" <" + endereco + ">";
}

// The error buffer holds the more specific text but can stay empty; then the general text of the
// result code is used.
QString ErroCurl(CURLcode p_Codigo, const char* p_Buffer)
{
    const QString detalhe = QString::fromLocal8Bit(p_Buffer).trimmed();
    return detalhe.isEmpty() ? QString::fromLatin1(curl_easy_strerror(p_Codigo)) : detalhe;
}

// One deleter for four libcurl handle kinds: the pointer type selects the release function.
// unique_ptr calls it on every way out of Envia, including the throws.
struct TLiberaCurl {
    void operator()(CURL* p) const { curl_easy_cleanup(p); }
    void operator()(curl_mime* p) const { curl_mime_free(p); }
    void operator()(curl_slist* p) const { curl_slist_free_all(p); }
    void operator()(CURLU* p) const { curl_url_cleanup(p); }
};

}  // namespace

QList<TRegraDominioEmail> TabelaDominiosEmail()
{
    // Index i belongs to the setting DOMINIO(i+1), so DOMINIO1 and DOMINIO6 mean TLS from the
    // start and DOMINIO3 mandatory STARTTLS. Reordering the list would silently change what
    // existing settings mean.
    static const TSegurancaEmail seguranca[7] = {
        TSegurancaEmail::TLSImplicito,            TSegurancaEmail::STARTTLSQuandoOferecido,
        TSegurancaEmail::STARTTLSObrigatorio,     TSegurancaEmail::STARTTLSQuandoOferecido,
        TSegurancaEmail::STARTTLSQuandoOferecido, TSegurancaEmail::TLSImplicito,
        TSegurancaEmail::STARTTLSQuandoOferecido,
    };
    const TArquivoIni ini(ArquivoEstacao::Caminho());
    QList<TRegraDominioEmail> tabela;
    for (int i = 0; i < 7; ++i)
        tabela.append({ini.LeTexto(SECAO_EMAIL, QStringLiteral("DOMINIO%1").arg(i + 1)).trimmed(), seguranca[i]});
    return tabela;
}

TSegurancaEmail SegurancaPorDominio(const QString& p_Remetente, const QString& p_Flag,
                                    const QList<TRegraDominioEmail>& p_Tabela)
{
    // Empty fragments are skipped because contains finds an empty text in every address, so one
    // unset row would decide for all. Row order counts: with "@ab" before "@abc", an address
    // ending in "@abc" takes the "@ab" row.
    for (const TRegraDominioEmail& regra : p_Tabela)
        if (!regra.dominio.isEmpty() && p_Remetente.contains(regra.dominio, Qt::CaseSensitive))
            return regra.seguranca;
    return p_Flag == QStringLiteral("S") ? TSegurancaEmail::SASLLogin : TSegurancaEmail::Padrao;
}

// Compares whole texts. Anything else passes unchanged, which is how "Conectando..." and the error
// messages reach the window through the same Status method.
QString TraduzStatusEmail(const QString& p_TextoCliente)
{
    if (p_TextoCliente == QStringLiteral("Connected."))
        return QStringLiteral("Conectado");
    if (p_TextoCliente == QStringLiteral("Encoding text") || p_TextoCliente == QStringLiteral("Encoding attachment"))
        return QStringLiteral("Enviando mensagem...");
    if (p_TextoCliente == QStringLiteral("Disconnecting."))
        return QStringLiteral("Desconectando...");
    if (p_TextoCliente == QStringLiteral("Disconnected."))
        return QStringLiteral("Desconectado");
    return p_TextoCliente;
}

// Keeps the text twice: what() gives it as UTF-8 bytes, Mensagem() as the QString.
EEnviaEmail::EEnviaEmail(const QString& p_Mensagem)
    : std::runtime_error(p_Mensagem.toStdString())
    , m_Mensagem(p_Mensagem)
{
}

// The domain table is read once per object, so a later change of the settings is not seen by an
// existing one.
TEnviaEmail::TEnviaEmail()
    : TabelaDominios(TabelaDominiosEmail())
{
    IniciaCurl();
}

void DefineFabricaStatusEnvioEmail(TFabricaStatusEnvioEmail p_Fabrica)
{
    g_FabricaStatus = p_Fabrica;
}

TEnviaEmail::~TEnviaEmail()
{
    FechaStatus();
}

void TEnviaEmail::DefineContaEmail(const QString& p_Host, const QString& p_Conta, const QString&,
                                   const QString& p_Senha, const QString&, const QString& p_Porta,
                                   const QString& p_Flag)
{
    m_Host = p_Host.trimmed();
    bool ok = false;
    // "587" gives 587; "abc", "0" and "70000" give 0, and Envia then leaves the port out of the
    // URL.
    const int porta = p_Porta.trimmed().toInt(&ok);
    m_Porta = ok && porta > 0 && porta < 65536 ? porta : 0;
    m_Conta = p_Conta;
    m_Senha = p_Senha;
    // The mode is fixed here, so a TabelaDominios changed by the caller must be in place before
    // this call.
    m_Seguranca = SegurancaPorDominio(p_Conta, p_Flag, TabelaDominios);
}

// Leaves the account, the limits and NomeRemetente alone, so one object can send several messages
// and a sender name carries over to the next.
void TEnviaEmail::InicializaEmail()
{
    EmailPara.clear();
    NomePara.clear();
    EmailCC.clear();
    EmailCCO.clear();
    Assunto.clear();
    CorpoEmail.clear();
    Anexos.clear();
}

bool TEnviaEmail::EnviarEmail(bool p_MostraStatus)
{
    if (m_Conta.isEmpty())
        return false;

    // Walks backwards so that a removal does not shift entries still to be visited. Envia would
    // try to open these blank entries as files and fail. The public Anexos list itself is changed.
    for (qsizetype i = Anexos.size() - 1; i >= 0; --i)
        if (Anexos.at(i).isEmpty() || Anexos.at(i) == QStringLiteral(" "))
            Anexos.removeAt(i);

    if (p_MostraStatus && !m_FrmStatus && g_FabricaStatus)
        m_FrmStatus = g_FabricaStatus();
    if (p_MostraStatus && m_FrmStatus) {
        QString destinatario = EmailPara;
        if (!EmailCC.trimmed().isEmpty())
            destinatario += QLatin1Char(';') + EmailCC;
        m_FrmStatus->Mostra(destinatario, Assunto);
        Status(QStringLiteral("Conectando..."));
        // Let the window be mapped before the send blocks the event loop;
        // from then on it is repainted explicitly.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    try {
        Envia();
    } catch (const EEnviaEmail& e) {
        if (m_FrmStatus) {
            Status(e.Mensagem());
            m_FrmStatus->Alerta();
            // The wait blocks the calling thread. The max keeps a negative setting from becoming a
            // huge unsigned wait.
            QThread::msleep(static_cast<unsigned long>(std::max(0, TempoEsperaErroMs)));
        }
        FechaStatus();
        throw;
    } catch (...) {
        FechaStatus();
        throw;
    }
    FechaStatus();
    return true;
}

void TEnviaEmail::Envia()
{
    // Every attachment must be readable before the server is bothered.
    for (const QString& anexo : std::as_const(Anexos)) {
        // Opening is only a test: the file closes at the end of each pass, and libcurl reads it by
        // name later.
        QFile f(anexo);
        if (!f.open(QIODevice::ReadOnly))
            throw EEnviaEmail(QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2").arg(anexo, f.errorString()));
    }

    std::unique_ptr<CURL, TLiberaCurl> curl(curl_easy_init());
    std::unique_ptr<CURLU, TLiberaCurl> url(curl_url());
    if (!curl || !url)
        throw EEnviaEmail(QStringLiteral("Não foi possível iniciar o cliente de e-mail."));

    const bool implicito = m_Seguranca == TSegurancaEmail::TLSImplicito;
    const bool autentica = !m_Senha.isEmpty();
    // A part that libcurl refuses ends the send before any connection is tried.
    if (curl_url_set(url.get(), CURLUPART_SCHEME, implicito ? "smtps" : "smtp", 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_HOST, m_Host.toUtf8().constData(), 0) != CURLUE_OK ||
        (m_Porta > 0 && curl_url_set(url.get(), CURLUPART_PORT, QByteArray::number(m_Porta).constData(), 0) != CURLUE_OK))
        throw EEnviaEmail(QStringLiteral("Servidor de e-mail inválido: \"%1\"").arg(m_Host));

    char erro[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
    // The handle keeps only a pointer to the URL object, as it does for the lists and the MIME
    // tree below, so they must all live until curl_easy_perform returns. String options are
    // copied.
    curl_easy_setopt(c, CURLOPT_CURLU, url.get());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(TempoLimiteConexaoSeg));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(TempoLimiteTotalSeg));
    // Together with the next option, aborts a transfer that stays under 1 byte per second for 60
    // seconds.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!ArquivoAutoridades.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, QFile::encodeName(ArquivoAutoridades).constData());
    // A password never travels without TLS, and a domain that requires
    // STARTTLS gets it with or without one: the message itself is private.
    const bool exigeTLS = autentica || m_Seguranca == TSegurancaEmail::STARTTLSObrigatorio;
    // With "smtps" TLS already runs before the first SMTP line, so this concerns "smtp" only.
    // CURLUSESSL_ALL fails the send when TLS cannot be had, CURLUSESSL_TRY goes on without it. A
    // password with the mode Padrao therefore gives CURLUSESSL_ALL.
    if (!implicito)
        curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(exigeTLS ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    const QByteArray usuario = m_Conta.toUtf8();
    const QByteArray senha = m_Senha.toUtf8();
    if (autentica) {
        curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, senha.constData());
        curl_easy_setopt(c, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
    }
    // libcurl calls the debug function only in verbose mode; without this the window would stay at
    // "Conectando...".
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &TEnviaEmail::Depuracao);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, this);

    // Envelope.
    const QByteArray de = "<" + SoEndereco(m_Conta).toLatin1() + ">";
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, de.constData());
    std::unique_ptr<curl_slist, TLiberaCurl> destinatarios;
    auto adiciona = [](std::unique_ptr<curl_slist, TLiberaCurl>& p_Lista, const QByteArray& p_Item) {
        curl_slist* nova = curl_slist_append(p_Lista.get(), p_Item.constData());
        if (!nova)
            throw EEnviaEmail(QStringLiteral("Sem memória para montar a mensagem."));
        // For a non-empty list the append returns the same head pointer. Without the release,
        // reset would free the very list it is about to hold.
        p_Lista.release();
        p_Lista.reset(nova);
    };
    // Each field gives at most one envelope recipient; its text is not split at separators. The
    // blind copy is delivered through this envelope alone.
    for (const QString& endereco : {EmailPara, EmailCC, EmailCCO})
        if (!SoEndereco(endereco).isEmpty())
            adiciona(destinatarios, "<" + SoEndereco(endereco).toLatin1() + ">");
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, destinatarios.get());

    // Message headers (Bcc is not written into them).
    std::unique_ptr<curl_slist, TLiberaCurl> cabecalhos;
    const QString dominio = SoEndereco(m_Conta).section(QLatin1Char('@'), 1);
    adiciona(cabecalhos, "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1());
    adiciona(cabecalhos, "From: " + Caixa(NomeRemetente.isEmpty() ? m_Conta : NomeRemetente, m_Conta));
    adiciona(cabecalhos, "To: " + Caixa(NomePara, EmailPara));
    if (!SoEndereco(EmailCC).isEmpty())
        adiciona(cabecalhos, "Cc: " + Caixa(EmailCC, EmailCC));
    adiciona(cabecalhos, "Subject: " + TextoCabecalho(Assunto));
    adiciona(cabecalhos, "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@" +
                             (dominio.isEmpty() ? QByteArray("localhost") : dominio.toLatin1()) + ">");
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos.get());

    // Body and attachments.
    std::unique_ptr<curl_mime, TLiberaCurl> mime(curl_mime_init(c));
    curl_mimepart* texto = curl_mime_addpart(mime.get());
    // The bytes must match the charset declared for the part below.
    const QByteArray corpo = CorpoEmail.join(QStringLiteral("\r\n")).toLatin1();
    curl_mime_data(texto, corpo.constData(), static_cast<size_t>(corpo.size()));
    curl_mime_type(texto, "text/plain; charset=ISO-8859-1");
    curl_mime_encoder(texto, "quoted-printable");
    const QMimeDatabase tipos;
    for (const QString& anexo : std::as_const(Anexos)) {
        curl_mimepart* parte = curl_mime_addpart(mime.get());
        if (curl_mime_filedata(parte, QFile::encodeName(anexo).constData()) != CURLE_OK)
            throw EEnviaEmail(QStringLiteral("Não foi possível abrir o arquivo \"%1\"").arg(anexo));
        // Has to follow curl_mime_filedata, which sets a file name of its own from the path.
        curl_mime_filename(parte, TextoCabecalho(QFileInfo(anexo).fileName()).constData());
        curl_mime_type(parte, tipos.mimeTypeForFile(anexo).name().toLatin1().constData());
        curl_mime_encoder(parte, "base64");
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

    // Reset for each send, since the object can be used again and Depuracao reacts only to the
    // first line received.
    m_Conectado = false;
    const CURLcode resultado = curl_easy_perform(c);
    if (resultado != CURLE_OK)
        throw EEnviaEmail(ErroCurl(resultado, erro));
    if (m_Conectado)
        Status(QStringLiteral("Disconnected."));
}

int TEnviaEmail::Depuracao(void*, int p_Tipo, char* p_Dados, size_t p_Tamanho, void* p_Objeto)
{
    auto* self = static_cast<TEnviaEmail*>(p_Objeto);
    // Wraps libcurl's buffer without copying, so the bytes may not be kept after the callback
    // returns.
    const QByteArray linha = QByteArray::fromRawData(p_Dados, static_cast<qsizetype>(p_Tamanho));
    if (p_Tipo == CURLINFO_HEADER_IN && !self->m_Conectado) {
        // The server's greeting.
        self->m_Conectado = true;
        self->Status(QStringLiteral("Connected."));
    } else if (p_Tipo == CURLINFO_HEADER_OUT) {
        if (linha.startsWith("DATA"))
            self->Status(QStringLiteral("Encoding text"));
        else if (linha.startsWith("QUIT"))
            self->Status(QStringLiteral("Disconnecting."));
    }
    return 0;
}

void TEnviaEmail::Status(const QString& p_TextoCliente)
{
    if (!m_FrmStatus)
        return;
    m_FrmStatus->Status(TraduzStatusEmail(p_TextoCliente));
}

// Called after each send and again by the destructor, so it must accept a window already gone. The
// next send that shows status gets a new one from the factory.
void TEnviaEmail::FechaStatus()
{
    if (!m_FrmStatus)
        return;
    m_FrmStatus.reset();
}
