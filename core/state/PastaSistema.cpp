/*
 * Works out the shared folder by rules on its stored text. One function lets a user's file-server
 * setting replace the folder; the other rebuilds it from the database server, the access kind and
 * the folder known so far.
 */
#include "core/state/PastaSistema.h"

#include <QRegularExpression>
#include <QStringList>

QString PastaSistemaDoUsuario(const QString& p_PastaAtual, const QString& p_ServidorArquivos)
{
    if (p_ServidorArquivos.trimmed().isEmpty() || p_ServidorArquivos.contains(QLatin1String("LOCALHOST")))
        return p_PastaAtual;
    return p_ServidorArquivos;
}

QString CalculaPastaSistema(const TEntradaPastaSistema& e)
{
    QString pasta = e.pastaSistema;
    if (e.servidorBanco.toUpper() != QLatin1String("LOCALHOST")) {
        QString servidor;
        const QString tipo = e.tipoAcessoServidor;
        if (tipo == QLatin1String("IP"))
            servidor = e.servidorIP;
        else if (tipo != QLatin1String("LOCAL"))
            servidor = e.servidorNome;
        else
            servidor = e.unidadePrograma;

        if (!servidor.isEmpty()) {
            const qsizetype p = pasta.indexOf(QLatin1String("DUXOR"));  // 0-based
            if (p >= 0) {
                // From the character before "DUXOR" on (the separator), at most 200.
                const QString resto = pasta.mid(std::max<qsizetype>(0, p - 1), 200).trimmed();
                static const QStringList unidades = {"C:", "D:", "E:", "F:", "G:"};
                if (unidades.contains(servidor.toUpper()))
                    pasta = servidor + resto;
                else
                    pasta = QStringLiteral("\\\\") + servidor + resto;
            }
        } else if (!e.pastaParametro.isEmpty()) {
            // Taken whole, and only when the chosen server text is empty.
            pasta = e.pastaParametro;
        }
        // Order matters: turning every backslash first makes the share's leading pair visible as
        // "//", which is then restored. With server "SRV", "C:\DUXOR\X" becomes "\\SRV\DUXOR\X",
        // then "//SRV/DUXOR/X", then "\\SRV/DUXOR/X".
        pasta.replace('\\', '/');
        pasta.replace(QLatin1String("//"), QLatin1String("\\\\"));
    } else {
        pasta.remove(QLatin1String("_2_5"));
    }
    return ComSeparadorFinal(pasta);
}
