#pragma once
// LibreOffice started headless for the conversions Word did for the office:
// a Word 97 template into DOCX, a document into PDF, and printing that PDF
// through CUPS.
#include <QString>

// Converts p_Arquivo into the format ("docx", "pdf") and moves the result to
// p_Destino. LibreOffice runs with a profile of its own under TEMP and within
// the time limit; false with a clear reason (missing soffice, a failed or
// timed-out conversion), and no file at p_Destino, on failure.
bool ConverteComLibreOffice(const QString& p_Arquivo, const QString& p_Formato, const QString& p_Destino,
                            QString* p_Erro);

// The time limit of one conversion, in milliseconds.
void DefineTempoLimiteLibreOffice(int p_Milissegundos);
int TempoLimiteLibreOffice();

// Sends a PDF to the printer with "lp -d"; the system's default printer is
// never changed. An empty printer name leaves the choice to CUPS.
bool ImprimePdf(const QString& p_Pdf, const QString& p_Impressora, QString* p_Erro);
