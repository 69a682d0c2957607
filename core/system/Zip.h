#pragma once
// ZIP archives: compressing the files of a folder, extracting an archive
// without paths, and writing out an archive kept among the program's
// resources.
#include <QString>
#include <QStringList>

// Creates (or replaces) the archive p_NomeArquivo inside the folder, holding
// every file of the folder that matches the mask (hidden files too, the
// archive itself never), stored without paths. False, and nothing written,
// when no file matches, a file cannot be added or the archive cannot be
// written.
bool CompactaArquivos(const QString& p_Pasta, const QString& p_Mascara, const QString& p_NomeArquivo);

// Extracts every file of the archive into the folder without paths, never
// overwriting a file that is already there. Entries whose name is absolute
// or climbs out with ".." are refused and listed in p_Recusados. Answers the
// count of files written; -1 when the archive cannot be opened.
int ExtraiArquivosZip(const QString& p_ArquivoZip, const QString& p_PastaDestino,
                      QStringList* p_Recusados = nullptr);

// Writes the program's resource ":/ZIP/" + p_NomeRecurso into p_NomeArquivo
// in the program's folder, extracts it there (no overwriting, errors
// swallowed), waits one second and deletes the archive file.
void ExtraiRecursoZip(const QString& p_NomeRecurso, const QString& p_NomeArquivo);
