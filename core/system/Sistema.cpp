/*
 * Answers whether a given program is running and takes pictures of the primary screen. The process
 * check walks /proc and compares first the executable's link, then the first word of the command
 * line, with the wanted name, and stops at the first match. The JPEG capture builds on the plain
 * one, so a null image there becomes empty data here.
 */
#include "core/system/Sistema.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace {

// The file name of a path written with "/" or "\" (a Windows program run
// under an emulator shows C:\...\WINWORD.EXE).
QString NomeArquivo(const QString& p_Caminho)
{
    // Without a separator both searches give -1, so mid(0) returns the whole name.
    const qsizetype barra = std::max(p_Caminho.lastIndexOf(QLatin1Char('/')), p_Caminho.lastIndexOf(QLatin1Char('\\')));
    return p_Caminho.mid(barra + 1);
}

bool Confere(const QString& p_Caminho, const QString& p_Executavel)
{
    return !p_Caminho.isEmpty() && (p_Caminho.compare(p_Executavel, Qt::CaseInsensitive) == 0 ||
                                    NomeArquivo(p_Caminho).compare(p_Executavel, Qt::CaseInsensitive) == 0);
}

}  // namespace

bool ProcessoEmExecucao(const QString& p_Executavel)
{
    const QString procurado = p_Executavel.trimmed();
    if (procurado.isEmpty())
        return false;
    const QDir proc(QStringLiteral("/proc"));
    const QStringList pids = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        // Processes are the entries of /proc whose names are numbers; the rest is kernel
        // information.
        if (pid.isEmpty() || !pid[0].isDigit())
            continue;
        const QString pasta = QStringLiteral("/proc/") + pid;
        QString exe = QFileInfo(pasta + QStringLiteral("/exe")).symLinkTarget();
        // Linux adds this ten-character suffix to the link once the running program's file is
        // deleted or replaced; left on, neither path nor name would match.
        if (exe.endsWith(QLatin1String(" (deleted)")))
            exe.chop(10);
        if (Confere(exe, procurado))
            return true;
        QFile cmdline(pasta + QStringLiteral("/cmdline"));
        if (cmdline.open(QIODevice::ReadOnly)) {
            const QByteArray dados = cmdline.read(4096);
            const QString primeiro = QString::fromLocal8Bit(dados.left(dados.indexOf('\0')));
            if (Confere(primeiro, procurado))
                return true;
        }
    }
    return false;
}

QImage CapturaTela()
{
    QScreen* tela = QGuiApplication::primaryScreen();
    if (!tela)
        return QImage();
    const QRect area = tela->geometry();
    QImage imagem = tela->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    // On a high-density screen the grab has more pixels than the logical geometry: an area of
    // 1920x1080 at ratio 2 arrives as 3840x2160 and is scaled back.
    if (!imagem.isNull() && imagem.size() != area.size())
        imagem = imagem.scaled(area.size());
    return imagem;
}

QByteArray CapturaTelaJPEG()
{
    const QImage imagem = CapturaTela();
    if (imagem.isNull())
        return QByteArray();
    QByteArray dados;
    QBuffer buffer(&dados);
    buffer.open(QIODevice::WriteOnly);
    if (!imagem.save(&buffer, "JPEG"))
        return QByteArray();
    return dados;
}
