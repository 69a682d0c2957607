#pragma once
// The hand-over of a self-update: a shell script in the program folder waits
// until the running program has ended, keeps it as ".OLD", moves the new
// file in, starts it and deletes itself.
#include <QString>

// The name of the kept old copy: the program's name with the extension ".OLD".
QString NomeProgramaAntigo(const QString& p_NomePrograma);

// The script's text for the program p_NomePrograma of the folder (its own
// name, no folder), the new file p_NovoArquivo (full path), the process to
// wait for and the script's own path. Every name is quoted for the shell.
QByteArray TextoScriptAtualizacao(const QString& p_PastaPrograma, const QString& p_NomePrograma,
                                  const QString& p_NovoArquivo, qint64 p_Processo, const QString& p_Script);

// Deletes a leftover ".OLD", writes the script under a unique name in the
// program folder and starts it detached with /bin/sh. False, with no script
// left behind, when it could not be written or started; p_Script receives
// its path.
bool GeraBatAtualizacao(const QString& p_PastaPrograma, const QString& p_NomePrograma, const QString& p_NovoArquivo,
                        qint64 p_Processo, QString* p_Script = nullptr);
