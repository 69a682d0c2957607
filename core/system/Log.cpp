/*
 * Appends time-stamped lines to a file chosen by the current day and by the program or server
 * variant. GravaLog builds and encodes the text, then takes the mutex to pick the path and to
 * open, write and close the file. A failure comes back as text and is shown through ExibeMensagem
 * once, until RearmaAvisoFalhaLog resets the flag.
 */
#include "core/system/Log.h"

#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStringEncoder>
#include <QTime>

#include <atomic>

namespace {

QMutex g_TravaLog;
// Atomic because it is tested and set after g_TravaLog has been released.
std::atomic<bool> g_FalhaAvisada{false};

QString PastaLog()
{
    return PastaPrograma() + QStringLiteral("LOG");
}

// Writes the bytes at the end of the file; the error text, or empty.
QString Acrescenta(const QString& p_Caminho, const QByteArray& p_Bytes)
{
    if (!QDir().mkpath(PastaLog()))
        return QStringLiteral("não foi possível criar a pasta %1").arg(QDir::toNativeSeparators(PastaLog()));
    QFile f(p_Caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return f.errorString();
    if (f.write(p_Bytes) != p_Bytes.size())
        return f.errorString();
    // Closing flushes what is still buffered, so a failed write, on a full disk for instance, may
    // show only in the error state read after it.
    f.close();
    if (f.error() != QFileDevice::NoError)
        return f.errorString();
    return QString();
}

}  // namespace

QString CaminhoArquivoLog(const QDate& p_Data, bool p_Servidor)
{
    // 5 March 2024 gives "05/03/2024", then "05032024", and the file is Log_05032024.txt or
    // Log_Srv05032024.txt.
    const QString data = p_Data.toString(QStringLiteral("dd/MM/yyyy")).remove(QLatin1Char('/'));
    return PastaLog() + (p_Servidor ? QStringLiteral("/Log_Srv") : QStringLiteral("/Log_")) + data +
           QStringLiteral(".txt");
}

void GravaLog(const QString& p_Texto, const QString& p_LogAtivo, bool p_Servidor)
{
    if (p_LogAtivo != QLatin1String("S"))
        return;

    QString linhas = QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ") + p_Texto +
                     QStringLiteral("\r\n");
    if (p_Texto.contains(QLatin1String("SISTEMA FINALIZADO")))
        linhas += QStringLiteral("   \r\n");
    QStringEncoder cp1252("windows-1252");
    const QByteArray bytes = cp1252.encode(linhas);

    QString erro;
    QString caminho;
    {
        // The lock keeps lines of different threads from mixing. It ends before the failure
        // message is shown, because a presenter that itself calls GravaLog would otherwise block
        // on this non-recursive mutex.
        QMutexLocker l(&g_TravaLog);
        caminho = CaminhoArquivoLog(QDate::currentDate(), p_Servidor);
        erro = Acrescenta(caminho, bytes);
    }
    // The trace must never stop the program: the first failure is reported,
    // the rest are dropped.
    if (!erro.isEmpty() && !g_FalhaAvisada.exchange(true))
        ExibeMensagem(0, QStringLiteral("Não foi possível gravar o arquivo de log %1: %2")
                             .arg(QDir::toNativeSeparators(caminho), erro),
                      MSG_AVISO);
}

void RearmaAvisoFalhaLog()
{
    g_FalhaAvisada = false;
}
