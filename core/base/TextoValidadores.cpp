/*
 * Forwards to Texto.cpp, whose rules apply unchanged; ExtraiNumeros removes just punctuation, so
 * letters and blanks stay.
 */
#include "core/base/TextoValidadores.h"
#include "core/base/Texto.h"

QString CompletaTextoTamanho(const QString& p_Texto, int p_Tamanho, QChar p_Preenche)
{
    return CompletaEsquerda(p_Texto, p_Tamanho, p_Preenche);
}

QString ExtraiNumeros(const QString& p_Texto)
{
    return RemovePontuacao(p_Texto);
}
