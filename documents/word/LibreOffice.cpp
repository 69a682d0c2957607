/*
 * Runs two external programs synchronously: soffice, to convert a document to another format, and
 * lp, to send a PDF to a printer. A conversion works in a temporary folder under TEMP that holds
 * both the LibreOffice profile and the output, and the result reaches the destination only after
 * it has been checked. Both operations block the caller, answer false on failure and put a message
 * for the user in p_Erro when it is given. The one shared state is the conversion time limit, read
 * when the wait for soffice begins.
 */
#include "documents/word/LibreOffice.h"

#include "core/system/PastaPrograma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// In milliseconds, so two minutes by default; it bounds only the conversion itself, not the start
// of soffice nor printing.
int g_TempoLimite = 120000;

}  // namespace

void DefineTempoLimiteLibreOffice(int p_Milissegundos)
{
    g_TempoLimite = p_Milissegundos;
}

int TempoLimiteLibreOffice()
{
    return g_TempoLimite;
}

bool ConverteComLibreOffice(const QString& p_Arquivo, const QString& p_Formato, const QString& p_Destino,
                            QString* p_Erro)
{
    auto falha = [&](const QString& p_Motivo) {
        if (p_Erro)
            *p_Erro = p_Motivo;
        return false;
    };
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return falha(QStringLiteral("O LibreOffice (soffice) não está instalado nesta estação.\r\n"
                                    "Não foi possível converter o arquivo:\r\n")
                     + p_Arquivo);
    QDir().mkpath(PastaPrograma() + QStringLiteral("TEMP"));
    // QTemporaryDir creates just the last folder of the path, so TEMP must exist first. Its
    // destructor removes the profile and the output on every return.
    QTemporaryDir trabalho(PastaPrograma() + QStringLiteral("TEMP/libreoffice_XXXXXX"));
    if (!trabalho.isValid())
        return falha(QStringLiteral("Não foi possível criar a pasta de trabalho em TEMP."));
    // A profile of its own: a LibreOffice the clerk has open never blocks it.
    const QString perfil = QUrl::fromLocalFile(trabalho.path() + QStringLiteral("/perfil")).toString();
    const QString saida = trabalho.path() + QStringLiteral("/saida");
    QDir().mkpath(saida);
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(soffice, {QStringLiteral("-env:UserInstallation=") + perfil, QStringLiteral("--headless"),
                      QStringLiteral("--norestore"), QStringLiteral("--nologo"), QStringLiteral("--convert-to"),
                      p_Formato, QStringLiteral("--outdir"), saida, QFileInfo(p_Arquivo).absoluteFilePath()});
    if (!p.waitForStarted(10000))
        return falha(QStringLiteral("Não foi possível iniciar o LibreOffice (soffice)."));
    if (!p.waitForFinished(g_TempoLimite)) {
        p.kill();
        // Gives the killed process up to five seconds to end before the working folder is removed.
        p.waitForFinished(5000);
        return falha(QStringLiteral("O LibreOffice não concluiu a conversão no tempo limite:\r\n") + p_Arquivo);
    }
    // "doc:MS Word 97" names the filter after the extension.
    const QString gerado = saida + QLatin1Char('/') + QFileInfo(p_Arquivo).completeBaseName() + QLatin1Char('.')
                           + p_Formato.section(QLatin1Char(':'), 0, 0);
    // A zero exit code is not enough: the output must also exist and have content.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !QFileInfo(gerado).isFile()
        || QFileInfo(gerado).size() == 0)
        return falha(QStringLiteral("O LibreOffice não conseguiu converter o arquivo:\r\n") + p_Arquivo
                     + QStringLiteral("\r\n") + QString::fromLocal8Bit(p.readAll()).trimmed());
    QDir().mkpath(QFileInfo(p_Destino).absolutePath());
    // Copying beside the destination first keeps the old file intact if the copy fails.
    const QString temporario = p_Destino + QStringLiteral(".convertendo");
    QFile::remove(temporario);
    if (!QFile::copy(gerado, temporario))
        return falha(QStringLiteral("Não foi possível gravar o arquivo convertido:\r\n") + p_Destino);
    // QFile::rename does not overwrite an existing file, so the old one goes first.
    QFile::remove(p_Destino);
    if (!QFile::rename(temporario, p_Destino)) {
        QFile::remove(temporario);
        return falha(QStringLiteral("Não foi possível gravar o arquivo convertido:\r\n") + p_Destino);
    }
    return true;
}

bool ImprimePdf(const QString& p_Pdf, const QString& p_Impressora, QString* p_Erro)
{
    const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (lp.isEmpty()) {
        if (p_Erro)
            *p_Erro = QStringLiteral("O comando de impressão (lp) não está instalado nesta estação.");
        return false;
    }
    QStringList argumentos;
    // With a blank name, -d is left out and lp uses its default printer.
    if (!p_Impressora.trimmed().isEmpty())
        argumentos << QStringLiteral("-d") << p_Impressora.trimmed();
    // After "--", a path starting with a hyphen is still taken as a file.
    argumentos << QStringLiteral("--") << p_Pdf;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(lp, argumentos);
    // Success means lp accepted the job, not that the pages came out.
    if (!p.waitForStarted(10000) || !p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit
        || p.exitCode() != 0) {
        if (p_Erro)
            *p_Erro = QStringLiteral("Não foi possível imprimir na impressora ") + p_Impressora
                      + QStringLiteral(":\r\n") + QString::fromLocal8Bit(p.readAll()).trimmed();
        return false;
    }
    return true;
}
