/*
 * Reads and rewrites the list files for the lists built on top of them. LeConteudo turns bytes
 * into lines and remembers the byte-order mark in TConteudo, and GravaConteudo uses that to write
 * the same encoding back. Altera joins the two under a lock and runs the caller's change in
 * between, while Le reads without taking the lock.
 */
#include "registers/listas/ArquivoLista.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QThread>

#include <optional>

namespace {

struct TConteudo {
    QStringList linhas;
    std::optional<QStringConverter::Encoding> bom;  // the encoding a byte-order mark named
};

bool LeConteudo(const QString& p_Arquivo, TConteudo& p_Conteudo)
{
    QFile f(p_Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    // Without a mark this gives no encoding, and the bytes are then taken as windows-1252.
    p_Conteudo.bom = QStringConverter::encodingForData(bytes);
    QString texto;
    if (p_Conteudo.bom) {
        QStringDecoder decodificador(*p_Conteudo.bom, QStringDecoder::Flag::Default);
        texto = decodificador(bytes);  // the mark itself is dropped by the decoder
    } else {
        QStringDecoder decodificador("windows-1252");
        texto = decodificador(bytes);
    }
    // The pairs go first: replacing a lone CR earlier would turn CR LF into two line ends and put
    // a blank line after the real one.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    p_Conteudo.linhas = texto.split(QLatin1Char('\n'));
    // A text that ends with a line end splits into one empty piece too many, and an empty file
    // into a single empty piece, so it comes out as no lines.
    if (!p_Conteudo.linhas.isEmpty() && p_Conteudo.linhas.last().isEmpty())
        p_Conteudo.linhas.removeLast();
    return true;
}

QString GravaConteudo(const QString& p_Arquivo, const TConteudo& p_Conteudo)
{
    // The last line is closed as well, so a line added later starts on its own. An empty list
    // writes no line end.
    const QString texto = p_Conteudo.linhas.isEmpty() ? QString() : p_Conteudo.linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    QByteArray bytes;
    if (p_Conteudo.bom) {
        QStringEncoder codificador(*p_Conteudo.bom, QStringEncoder::Flag::WriteBom);
        bytes = codificador(texto);
    } else {
        QStringEncoder codificador("windows-1252");
        bytes = codificador(texto);
    }
    QSaveFile f(p_Arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return f.errorString();
    if (f.write(bytes) != bytes.size()) {
        // The reason is read before the write is cancelled; the old file stays in place because
        // commit is not reached.
        const QString erro = f.errorString();
        f.cancelWriting();
        return erro;
    }
    if (!f.commit())
        return f.errorString();
    return QString();
}

// Takes the lock, trying again at short random intervals until p_EsperaMs
// has passed: QLockFile's own wait doubles its pauses, and a workstation
// waiting that way loses every turn to those that keep coming back.
bool Trava(QLockFile& p_Trava, int p_EsperaMs)
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        if (p_Trava.tryLock(0))
            return true;
        // Tested after the attempt, so even a wait of zero tries once.
        if (t.elapsed() >= p_EsperaMs)
            return false;
        // A pause of 0.5 ms to just under 5 ms.
        QThread::usleep(500 + QRandomGenerator::global()->bounded(4500));
    }
}

}  // namespace

namespace ArquivoLista {

bool Le(const QString& p_Arquivo, QStringList& p_Linhas)
{
    TConteudo c;
    if (!LeConteudo(p_Arquivo, c))
        return false;
    p_Linhas = c.linhas;
    return true;
}

bool CriaVazio(const QString& p_Arquivo)
{
    if (QFile::exists(p_Arquivo))
        return true;
    QFile f(p_Arquivo);
    return f.open(QIODevice::WriteOnly);
}

bool Altera(const QString& p_Arquivo, const std::function<void(QStringList& p_Linhas)>& p_Altera,
            QString* p_Motivo)
{
    const auto falha = [&](const QString& p_Por) {
        if (p_Motivo)
            *p_Motivo = p_Por;
        return false;
    };
    QLockFile trava(p_Arquivo + QStringLiteral(".lck"));
    // Shorter than the wait for the lock (30 s against 60 s), so a workstation can outlast an
    // abandoned lock within one call. The work done under the lock has to stay well below that
    // time.
    trava.setStaleLockTime(TRAVA_VENCIDA_MS);
    if (!Trava(trava, ESPERA_TRAVA_MS))
        return falha(trava.error() == QLockFile::LockFailedError
                         ? QStringLiteral("o arquivo está em uso por outra estação")
                         : QStringLiteral("não foi possível criar o arquivo de trava %1")
                               .arg(QDir::toNativeSeparators(p_Arquivo + QStringLiteral(".lck"))));
    if (!QFile::exists(p_Arquivo))
        return falha(QStringLiteral("o arquivo não existe"));
    TConteudo c;
    if (!LeConteudo(p_Arquivo, c))
        return falha(QStringLiteral("o arquivo não pôde ser lido"));
    p_Altera(c.linhas);
    const QString erro = GravaConteudo(p_Arquivo, c);
    if (!erro.isEmpty())
        return falha(erro);
    // The lock is released when trava goes out of scope, on the failure returns too.
    return true;
}

}  // namespace ArquivoLista
