/*
 * Downloads a file through libcurl and computes a file's SHA-256. BaixaArquivoFTP opens the
 * destination for appending, sets up one transfer and runs it to its end before returning;
 * meanwhile libcurl calls Escreve with the data and Progresso with the counts, both sharing one
 * TRecepcao. The download does not compute the hash: a caller that wants it calls Sha256Arquivo
 * afterwards.
 */
#include "core/system/BaixaFTP.h"

#include <QCryptographicHash>
#include <QFile>
#include <QUrl>

#include <curl/curl.h>

namespace {

// What the two libcurl callbacks need. It owns neither pointer, so both objects must outlive
// curl_easy_perform.
struct TRecepcao {
    QFile* arquivo;
    const TProgressoFTP* progresso;
};

size_t Escreve(char* p_Dados, size_t p_Tamanho, size_t p_Quantos, void* p_Contexto)
{
    auto* r = static_cast<TRecepcao*>(p_Contexto);
    const qint64 n = qint64(p_Tamanho * p_Quantos);
    // Answering fewer bytes than were received makes libcurl stop with a write error, so a full
    // disk ends the transfer.
    return r->arquivo->write(p_Dados, n) == n ? size_t(n) : 0;
}

int Progresso(void* p_Contexto, curl_off_t p_Total, curl_off_t p_Recebidos, curl_off_t, curl_off_t)
{
    auto* r = static_cast<TRecepcao*>(p_Contexto);
    if (*r->progresso)
        (*r->progresso)(qint64(p_Recebidos), qint64(p_Total));
    // Zero lets the transfer go on; another value would abort it.
    return 0;
}

}  // namespace

bool BaixaArquivoFTP(const TContaFTP& p_Conta, const QString& p_PastaRemota, const QString& p_Nome,
                     const QString& p_Destino, QString& p_Erro, const TProgressoFTP& p_Progresso)
{
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(p_Conta.host);
    url.setPort(p_Conta.porta);
    QString pasta = p_PastaRemota;
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    url.setPath(pasta + p_Nome);
    // A URL without a host can still be valid to QUrl, so the host is tested by itself.
    if (!url.isValid() || p_Conta.host.trimmed().isEmpty()) {
        p_Erro = QStringLiteral("Servidor de FTP não configurado.");
        return false;
    }
    QFile arquivo(p_Destino);
    // Must be asked before the open below, which creates a missing file.
    const bool existia = arquivo.exists();
    if (!arquivo.open(QIODevice::Append)) {
        p_Erro = arquivo.errorString();
        return false;
    }
    CURL* c = curl_easy_init();
    if (!c) {
        p_Erro = QStringLiteral("Falha ao iniciar a transferência.");
        return false;
    }
    TRecepcao recepcao{&arquivo, &p_Progresso};
    char erro[CURL_ERROR_SIZE] = {};
    const QByteArray endereco = url.toEncoded();
    const QByteArray usuario = p_Conta.usuario.toUtf8();
    const QByteArray senha = p_Conta.senha.toUtf8();
    const QByteArray autoridades = QFile::encodeName(p_Conta.arquivoAutoridades);
    curl_easy_setopt(c, CURLOPT_URL, endereco.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    // Demands TLS for both control and data connections: a server without it makes the transfer
    // fail instead of going on in the clear. The certificate checks keep libcurl's defaults, which
    // are on.
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!autoridades.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, autoridades.constData());
    curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, senha.constData());
    curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L);
    curl_easy_setopt(c, CURLOPT_IPRESOLVE, static_cast<long>(CURL_IPRESOLVE_V4));
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
    // Starts where the local part ends: with 1000 bytes on disk the server is asked to go on from
    // byte 1000, and Append puts the rest after them. A new file gives 0, the whole file.
    curl_easy_setopt(c, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(arquivo.size()));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
    // Gives up after 60 seconds below 1 byte per second. There is no limit on the total time, so a
    // slow but moving download can finish.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Escreve);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &recepcao);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Progresso);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &recepcao);
    // libcurl leaves the progress callback uncalled unless this is 0.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
    const CURLcode resultado = curl_easy_perform(c);
    curl_easy_cleanup(c);
    // Closed before the size is looked up below, so buffered bytes are already on disk.
    arquivo.close();
    if (resultado == CURLE_OK)
        return true;
    p_Erro = erro[0] ? QString::fromUtf8(erro) : QString::fromUtf8(curl_easy_strerror(resultado));
    // Removes just an empty file that this call created; a part that arrived stays for the next
    // call to resume.
    if (!existia && QFile(p_Destino).size() == 0)
        QFile::remove(p_Destino);
    return false;
}

QString Sha256Arquivo(const QString& p_Caminho)
{
    QFile f(p_Caminho);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash h(QCryptographicHash::Sha256);
    // Reads the device in blocks up to its end, so a large file is not held in memory whole.
    if (!h.addData(&f))
        return QString();
    return QString::fromLatin1(h.result().toHex());
}
