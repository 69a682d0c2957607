#pragma once
// The office's templates: ".DOT" files under MODELOS, found whatever the
// letter case on disk, read as DOCX (a Word 97 one converted once by
// LibreOffice into a cached DOCX, redone when the template changes).
#include "core/system/ArquivosPastas.h"

#include <QString>

class TDocumentoWord;

// The template, or, for a missing one whose name holds "_GRAT", the one
// without it; empty after the message "Arquivo não localizado." when
// neither exists.
QString LocalizaModeloGratuito(const QString& p_Caminho);

// A new document on the template, with a document's content type; false
// with the reason when the template is missing, cannot be converted or is
// not a Word file.
bool CarregaModeloWord(const QString& p_Caminho, TDocumentoWord& p_Documento, QString* p_Erro);

// The DOCX that stands for a template (the template itself when it is
// already OOXML); empty with the reason on failure.
QString ArquivoDocxDoModelo(const QString& p_Caminho, QString* p_Erro);
