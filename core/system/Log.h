#pragma once
// The daily log: LOG/Log_ddmmyyyy.txt beside the program, one line per call
// (time, two blanks, the text), CR LF line ends, windows-1252 text. Nothing
// is written unless the switch is exactly "S" (callers pass LogAtivo, or "S"
// for lines that are always written).
#include <QDate>
#include <QString>

void GravaLog(const QString& p_Texto, const QString& p_LogAtivo, bool p_Servidor = false);

// The path of the log file of a day (the server's file when p_Servidor).
QString CaminhoArquivoLog(const QDate& p_Data, bool p_Servidor = false);

// A log that cannot be written is reported once per run; this arms the
// report again.
void RearmaAvisoFalhaLog();
