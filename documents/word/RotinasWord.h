#pragma once
// The filling routines of the template language over a document: variables
// in their six forms, long texts, pictures, the fee markers and table rows.
#include "core/base/Moeda.h"
#include "documents/word/DocumentoWord.h"

#include <QImage>
#include <QString>
#include <QStringList>


// Fills the six forms of the variable (angle, hash, plus, bang, at,
// bracket) with the renderings of its type; a value that its type cannot
// read raises EConversao before anything is replaced.
void SubstituiTextoWord(TDocumentoWord& p_Documento, const QString& p_Variavel, const QString& p_Conteudo,
                        const QString& p_Tipo, const QString& p_ConteudoPadraoQuandoVazio,
                        bool p_SubstituiApenasUmaVez, bool p_SubstituirNoCabecalho);

// A long text into the first form of the variable found (hash, angle, bang,
// plus), whole; the list is emptied. A blank text removes that form.
void SubstituiTextoLongoWord_SL(TDocumentoWord& p_Documento, const QString& p_Variavel, QStringList& p_Texto);

// A text of any length into every hash form of the variable (and in the
// headers when asked); an empty text removes all six forms.
void SubstituiTextoLongoWord_String(TDocumentoWord& p_Documento, const QString& p_Variavel, const QString& p_Texto,
                                    bool p_SubstituiNoCabecalho);

// The picture in place of every hash form of the variable, in the main text
// and the headers.
void SubstituiImagemWord(TDocumentoWord& p_Documento, const QString& p_Variavel, const QImage& p_Imagem);

// "Emolumentos: Gratuito." or "Emolumentos: Isento." into the fee
// variable's hash form, "#EMOL_SEMTOTAL#" and "#EMOL_SEMTOTAL_COM5F#";
// otherwise the three texts of the fee computation: made again when asked
// (for the act's code with its table values when p_ValorAto is 0, else for
// the given emolument and seal value), else those of the last one.
void SubstituiValorEmolumentosWord(TDocumentoWord& p_Documento, const QString& p_Variavel, bool p_Gratuito,
                                   bool p_Isento, int p_CodAtoTJ, Currency p_ValorAto, Currency p_ValorSelo,
                                   bool p_Recalcular);

// Appends each item to its cell of the row, with the right border where the
// item is not empty (or always, when asked) and the bottom border when asked.
void PreencheLinhaTabelaWord(TTabelaWord& p_Tabela, int p_Linha, const QStringList& p_Itens, bool p_BordaInferior,
                             bool p_BordaDireitaSempre);
