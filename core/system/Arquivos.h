#pragma once
// The program's folder, INI values and moving a file without overwriting.
#include <QString>

// The folder of the running program, with its trailing separator.
QString PastaAplicacao();

// A key's text value of an INI file (Latin-1, names without case), or the
// default when the file, section or key is missing.
QString LeIni(const QString& p_Arquivo, const QString& p_Secao, const QString& p_Chave, const QString& p_Padrao);
// Writes the value at once; false when the file could not be written.
bool GravaIni(const QString& p_Arquivo, const QString& p_Secao, const QString& p_Chave, const QString& p_Valor);

// Moves (renames) the file; when the target exists, "_1", "_2" ... goes
// before the target's extension (at the end of a name without one) until the
// name is free. An existing file is never overwritten. False when the move
// failed.
bool MoveArquivoNomeUnico(const QString& p_Origem, const QString& p_Destino);

// Moves every file of the folder whose name ends in p_Extensao (".txt",
// without regard to case) into its sibling folder "PROCESSADO", made when
// missing, with MoveArquivoNomeUnico: what an export leaves waiting to be
// sent goes aside before it writes the next. The empty text when all moved;
// otherwise the reason, naming each file or folder that failed.
QString MoveArquivosParaProcessado(const QString& p_PastaTransmitir, const QString& p_Extensao);

// Moves every file of p_Origem whose name matches p_Mascara (without regard
// to case) into p_Destino, made when missing, with MoveArquivoNomeUnico; the
// process's current folder stays as it is. The empty text when all moved;
// otherwise the reason, naming each file or folder that failed.
QString MoveArquivosPasta(const QString& p_Origem, const QString& p_Mascara, const QString& p_Destino);
