#pragma once
// Temporary files, folder listings by mask, folders and the numbered range
// folders of documents.
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <memory>

// Appends "/" unless the text already ends with "\" or "/".
QString ComSeparadorFinal(const QString& p_Pasta);

// The drive letter and colon at the start of a path ("D:", upper-cased), or
// empty.
QString UnidadeDoCaminho(const QString& p_Caminho);

// Image types: 1 ".bmp", 2 ".gif", 3 ".ico", 4 ".jpg", 5 ".jpeg", 6 ".pcx",
// 7 ".png", 8 ".tif"; any other: empty.
QString RetornaExtensaoImagem(int p_TipoImagem);

// A new empty file with a unique name ending in p_Extensao, in the folder
// TEMP/ of the program's folder (made when missing). The file is created and
// opened at once, readable by this user only, and deleted when the object is
// destroyed. nullptr when the folder or the file cannot be made.
// p_Pasta is not used.
std::unique_ptr<QTemporaryFile> RetornaArquivoTemporario(const QString& p_Extensao,
                                                         const QString& p_Pasta = QString());

// Copies the picture through a temporary file of the image type (the office's
// logos use 4, JPEG): the destination is cleared and loaded from that file.
// Nothing happens when the source is empty. Raises std::runtime_error when
// the picture cannot be written or read back.
void CopiaImagemViaArquivo(QImage& p_Destino, const QImage& p_Origem, int p_TipoImagem);

// The names (without folder) of every entry of the folder that matches the
// mask, folders, hidden entries, "." and ".." included. Masks match without
// regard to case, and "*.*" matches every name.
QStringList ListaArquivosPasta(const QString& p_Pasta, const QString& p_Mascara);
// The file on disk whose path equals p_Caminho without regard to the letter
// case of its name (the folder's own case is kept); empty when there is none.
QString LocalizaArquivoSemCaixa(const QString& p_Caminho);
// Deletes every file of the folder that matches the mask; subfolders stay.
void ApagaArquivosPasta(const QString& p_Pasta, const QString& p_Mascara);
// True when the folder exists or could be made (one level).
bool CriaPasta(const QString& p_Pasta);

// The folder, under p_PastaBase, of the range of 10,000 that holds the record
// number: 1 to 10000 (and 0) in "0000001/", 10001 to 20000 in "0010001/", ...
// The name has seven digits, or as many as the number when it is longer. Both
// folders are made when missing. The answer ends with "/".
QString RetornaPastaFaixa(const QString& p_PastaBase, const QString& p_Numero);
// The name alone of that range folder ("0010001"), nothing made.
QString NomePastaFaixa(const QString& p_Numero);
