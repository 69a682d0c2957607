/*
 * Turns a template into a DOCX path and shows it in Word; failure is answered with false.
 */
#include "programa/VisorModeloWord.h"

#include "documents/word/ModeloWord.h"
#include "documents/word/ObjetoWord.h"

#include <exception>

bool AbreModeloNoWord(const QString& p_Arquivo, QString* p_Erro)
{
    const QString docx = ArquivoDocxDoModelo(p_Arquivo, p_Erro);
    if (docx.isEmpty())
        return false;
    try {
        TObjetoWord_DUXOR objeto;
        objeto.AbreDocumento(docx);
        objeto.MostraDocumento();
    } catch (const std::exception& erro) {
        // p_Erro is optional: with null the caller gets only the false answer.
        if (p_Erro)
            *p_Erro = QString::fromUtf8(erro.what());
        return false;
    }
    return true;
}
