/*
 * Resolves the executable's folder through the /proc/self/exe link on first use and keeps it under
 * a mutex for later calls. Defining an empty folder clears the stored value, so the next query
 * resolves it again.
 */
#include "core/system/PastaPrograma.h"

#include "core/system/ArquivosPastas.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>

namespace {
QMutex g_TravaPasta;
QString g_Pasta;

QString PastaDoExecutavel()
{
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    return ComSeparadorFinal(QFileInfo(exe.symLinkTarget()).absolutePath());
}
}  // namespace

QString PastaPrograma()
{
    QMutexLocker l(&g_TravaPasta);
    if (g_Pasta.isEmpty())
        g_Pasta = PastaDoExecutavel();
    return g_Pasta;
}

void DefinePastaPrograma(const QString& p_Pasta)
{
    QMutexLocker l(&g_TravaPasta);
    // Made absolute now, so a later change of working directory does not move the folder.
    g_Pasta = p_Pasta.isEmpty() ? QString() : ComSeparadorFinal(QDir(p_Pasta).absolutePath());
}
