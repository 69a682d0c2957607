#include "core/system/AtalhoAreaTrabalho.h"
#include "core/system/ArquivosPastas.h"
#include "core/base/Texto.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {


// A value of a desktop entry: backslash and line breaks escaped.
QString ValorEntrada(QString p_Valor)
{
    p_Valor.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    p_Valor.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    p_Valor.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    p_Valor.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return p_Valor;
}

// The program as one argument of Exec: in double quotes, with the quote, the
// backquote, the dollar and the backslash escaped, and % doubled so no field
// code is expanded.
QString ArgumentoExec(QString p_Programa)
{
    QString citado;
    for (const QChar c : p_Programa) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            citado += QLatin1Char('\\');
        citado += c;
    }
    citado.replace(QLatin1Char('%'), QLatin1String("%%"));
    return ValorEntrada(QLatin1Char('"') + citado + QLatin1Char('"'));
}

}  // namespace

bool CriaAtalhoAreaTrabalho(const QString& p_Alvo, const QString& p_Pasta, const QString& p_Nome)
{
    const QString areaTrabalho = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString nome = Apara(p_Nome);
    if (areaTrabalho.isEmpty() || nome.isEmpty() || nome.contains(QLatin1Char('/')) || nome == QLatin1String("..")
        || !QDir().mkpath(areaTrabalho))
        return false;
    const QString pasta = ComSeparadorFinal(Apara(p_Pasta));

    const QString conteudo = QStringLiteral("[Desktop Entry]\n"
                                            "Type=Application\n"
                                            "Name=%1\n"
                                            "Exec=%2\n"
                                            "Path=%3\n"
                                            "Terminal=false\n")
                                 .arg(ValorEntrada(nome), ArgumentoExec(p_Alvo), ValorEntrada(pasta));
    QSaveFile arquivo(areaTrabalho + QLatin1Char('/') + nome + QStringLiteral(".desktop"));
    if (!arquivo.open(QIODevice::WriteOnly))
        return false;
    arquivo.write(conteudo.toUtf8());
    if (!arquivo.commit())
        return false;
    // Desktops start only launchers their owner may execute.
    return QFile::setPermissions(arquivo.fileName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                         | QFile::ReadGroup | QFile::ReadOther);
}
