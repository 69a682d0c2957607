/*
 * Writes and launches the shell script that outlives this program and puts the new file in its
 * place. GeraBatAtualizacao prepares the folder, has TextoScriptAtualizacao compose the text and
 * starts it; from then on the script alone owns the remaining steps. Its order matters: wait, set
 * the old file aside, move the new one in, start it.
 */
#include "registers/atualizacao/ScriptAtualizacao.h"

#include "core/system/ArquivosPastas.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

namespace {

// One shell word whatever the text holds: in single quotes, each quote
// written as '\''.
QByteArray AspasShell(const QString& p_Texto)
{
    // Encoded as the file system expects, so accented names still match on disk. The name d'agua
    // comes out as 'd'\''agua'.
    QByteArray bytes = QFile::encodeName(p_Texto);
    bytes.replace('\'', QByteArrayLiteral("'\\''"));
    return '\'' + bytes + '\'';
}

}  // namespace

QString NomeProgramaAntigo(const QString& p_NomePrograma)
{
    // Only the last extension is replaced: "a.b.exe" becomes "a.b.OLD".
    return QFileInfo(p_NomePrograma).completeBaseName() + QStringLiteral(".OLD");
}

QByteArray TextoScriptAtualizacao(const QString& p_PastaPrograma, const QString& p_NomePrograma,
                                  const QString& p_NovoArquivo, qint64 p_Processo, const QString& p_Script)
{
    QByteArray t;
    t += "#!/bin/sh\n";
    t += "PROCESSO=" + QByteArray::number(p_Processo) + '\n';
    t += "PASTA=" + AspasShell(p_PastaPrograma) + '\n';
    t += "PROGRAMA=" + AspasShell(p_NomePrograma) + '\n';
    t += "ANTIGO=" + AspasShell(NomeProgramaAntigo(p_NomePrograma)) + '\n';
    t += "NOVO=" + AspasShell(p_NovoArquivo) + '\n';
    t += "SCRIPT=" + AspasShell(p_Script) + '\n';
    // The program and its old copy are named relative to this folder, so the script gives up here
    // rather than move files elsewhere.
    t += "cd \"$PASTA\" || exit 1\n";
    // A process that has ended but was not yet reaped by its parent counts as ended.
    t += "while kill -0 \"$PROCESSO\" 2>/dev/null && ! grep -q '^State:[[:space:]]*Z' \"/proc/$PROCESSO/status\" "
         "2>/dev/null; do\n";
    t += "  sleep 0.2\n";
    t += "done\n";
    // The new file is moved in only if the old one was set aside or there was none.
    t += "if [ ! -e \"$PROGRAMA\" ] || mv -f -- \"$PROGRAMA\" \"$ANTIGO\"; then\n";
    t += "  if mv -f -- \"$NOVO\" \"$PROGRAMA\"; then\n";
    // Started in the background with its streams detached, so the script can go on and delete
    // itself while the program runs.
    t += "    ( \"./$PROGRAMA\" </dev/null >/dev/null 2>&1 & )\n";
    // The workstation is never left without its program.
    t += "  elif [ -e \"$ANTIGO\" ]; then\n";
    t += "    mv -f -- \"$ANTIGO\" \"$PROGRAMA\"\n";
    t += "  fi\n";
    t += "fi\n";
    t += "rm -f -- \"$SCRIPT\"\n";
    return t;
}

bool GeraBatAtualizacao(const QString& p_PastaPrograma, const QString& p_NomePrograma, const QString& p_NovoArquivo,
                        qint64 p_Processo, QString* p_Script)
{
    const QString pasta = ComSeparadorFinal(p_PastaPrograma);
    const QString antigo = LocalizaArquivoSemCaixa(pasta + NomeProgramaAntigo(p_NomePrograma));
    if (!antigo.isEmpty())
        QFile::remove(antigo);

    // QTemporaryFile replaces the X's by unique characters and deletes the file when this function
    // returns early.
    QTemporaryFile script(pasta + QStringLiteral("ATUALIZA_XXXXXX.sh"));
    if (!script.open())
        return false;
    const QString caminho = script.fileName();
    const QByteArray texto = TextoScriptAtualizacao(pasta, p_NomePrograma, p_NovoArquivo, p_Processo, caminho);
    if (script.write(texto) != texto.size() || !script.flush())
        return false;
    script.close();
    if (!QProcess::startDetached(QStringLiteral("/bin/sh"), {caminho}, pasta))
        return false;
    // Switched off only after a successful start; otherwise the file could vanish before the shell
    // has read it.
    script.setAutoRemove(false);
    if (p_Script)
        *p_Script = caminho;
    return true;
}
