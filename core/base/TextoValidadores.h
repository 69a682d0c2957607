#pragma once
// Two small text routines of the document validators, under the names they
// use: CompletaEsquerda and RemovePontuacao of Texto.h.
#include <QString>

// The trimmed text cut to p_Tamanho characters, or filled on the left with
// p_Preenche up to that length; empty for a length of 0 or less.
QString CompletaTextoTamanho(const QString& p_Texto, int p_Tamanho, QChar p_Preenche);
// The text without the punctuation of formatted document numbers: , - . / :
QString ExtraiNumeros(const QString& p_Texto);
