#pragma once
// A new document enters document management scanned (its pages joined into
// one PDF) or imported (a file copied unchanged): either way a working file
// in TEMP/GED and a TGED_DocumentoCTR describing it, which wait for the save.
#include <QString>

#include <memory>

class QWidget;
class TGED_DocumentoCTR;

namespace PastasTrabalhoGED {
// The working folders under the program's folder, made when missing; each
// ends with "/": the scan's page images, the new documents, and the record's
// existing documents fetched for display.
QString Temp();
QString Ged();
QString Arquivos();
}  // namespace PastasTrabalhoGED

// What the document is for: a new document, a new version of an existing
// one, or its deletion.
enum TAcaoDocumentoGED { adNovo = 0, adNovaVersao = 1, adExclusao = 2 };

// Scans p_QtdPaginas pages (asking for each page after the first) into
// TEMP/GED/<p_NomeDocumento>.PDF. Nothing when a page is cancelled, when no
// scanner is configured, when no page came or when the PDF cannot be made;
// a device error raises EScanner. p_IDDocTemp counts the working documents
// of the form: a document made takes the next number as its provisional key.
std::unique_ptr<TGED_DocumentoCTR> DigitalizaDocumentoGED(QWidget* p_Form, bool p_UsarInterface, const QString& p_Cor,
                                                          int p_DPI, int p_QtdPaginas, int& p_IDDocTemp,
                                                          int p_IDDocExistente, int p_Acao, int p_IDTipoDoc,
                                                          const QString& p_NomeDocumento);

// Copies p_Arquivo to TEMP/GED/<trimmed p_NomeDocumento><its extension>.
// Nothing, with the message, when the copy fails.
std::unique_ptr<TGED_DocumentoCTR> ImportaArquivoGED(const QString& p_Arquivo, const QString& p_NomeDocumento,
                                                     const QString& p_Descricao, int& p_IDDocTemp,
                                                     int p_IDDocExistente, int p_Acao, int p_IDTipoDoc);
