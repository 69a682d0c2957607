#pragma once
// The template viewer of the registers: the template (a Word 97 one through
// its converted DOCX) opened by the Word object for the clerk.
#include <QString>

bool AbreModeloNoWord(const QString& p_Arquivo, QString* p_Erro);
