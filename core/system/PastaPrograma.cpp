#include "core/system/PastaPrograma.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>

namespace {
QMutex g_Trava;
QString g_Pasta;

QString ComBarra(QString p)
{
    if (!p.endsWith('/'))
        p += '/';
    return p;
}

QString PastaDoExecutavel()
{
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    return ComBarra(QFileInfo(exe.symLinkTarget()).absolutePath());
}
}  // namespace

QString PastaPrograma()
{
    QMutexLocker l(&g_Trava);
    if (g_Pasta.isEmpty())
        g_Pasta = PastaDoExecutavel();
    return g_Pasta;
}

void DefinePastaPrograma(const QString& p_Pasta)
{
    QMutexLocker l(&g_Trava);
    g_Pasta = p_Pasta.isEmpty() ? QString() : ComBarra(QDir(p_Pasta).absolutePath());
}
