#pragma once
// ZIP archives: compressing the files of a folder, extracting an archive
// (without paths and never overwriting, or with its folders and replacing
// files), and writing out an archive kept among the program's resources.
#include <QString>
#include <QStringList>

// Creates (or replaces) the archive p_NomeArquivo inside the folder, holding
// every file of the folder that matches the mask (hidden files too, the
// archive itself never), stored without paths. False, and nothing written,
// when no file matches, a file cannot be added or the archive cannot be
// written.
bool CompactaArquivos(const QString& p_Pasta, const QString& p_Mascara, const QString& p_NomeArquivo);
// The same for the files of the folder named in p_Nomes, stored in that
// order; false when a name is not a file of the folder.
bool CompactaArquivos(const QString& p_Pasta, const QStringList& p_Nomes, const QString& p_NomeArquivo);

enum class TModoExtracao {
    // Files only, without their folders; a file already there is kept and
    // unsafe entries are skipped.
    SemCaminhos,
    // With the archive's folders; each file is written beside its target and
    // renamed over it, so a program that is running keeps its old file whole
    // and the new one appears whole. The file keeps the archive's executable
    // bit (or the replaced file's). An absolute, ".." or link entry refuses
    // the whole archive before anything is written.
    Substituindo,
};

// Extracts every file of the archive into the folder. Entries whose name is
// absolute or climbs out with ".." (and, when replacing, links, and entries
// whose folder in the target is a link or a file, or whose file is a
// folder there) are refused and listed in p_Recusados. Answers the count of
// files written; -1 when the archive cannot be opened, and, when replacing,
// when an entry is refused (nothing written: every entry and target is
// checked first) or a file cannot be written (files written before that
// one stay replaced). p_Motivo, when given, receives why, entry by entry.
int ExtraiArquivosZip(const QString& p_ArquivoZip, const QString& p_PastaDestino,
                      QStringList* p_Recusados = nullptr, TModoExtracao p_Modo = TModoExtracao::SemCaminhos,
                      QString* p_Motivo = nullptr);

// Writes the program's resource ":/ZIP/" + p_NomeRecurso into p_NomeArquivo
// in the program's folder, extracts it there (no overwriting, errors
// swallowed), waits one second and deletes the archive file.
void ExtraiRecursoZip(const QString& p_NomeRecurso, const QString& p_NomeArquivo);
