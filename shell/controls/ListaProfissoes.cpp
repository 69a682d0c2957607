/*
 * Gives each edit the same word-list path; a standard exception ends the loop quietly, and edits
 * already served keep their list.
 */
#include "shell/controls/ListaProfissoes.h"

#include "core/state/InfoConexao.h"
#include "shell/controls/QZ_TextEdit.h"

#include <stdexcept>

void OfereceProfissoes(std::initializer_list<TQZ_TextEdit*> p_Edits)
{
    try {
        const QString lista = TInfoConexao::PastaSistemaLocal() + QStringLiteral("PROFISSOES.TXT");
        for (TQZ_TextEdit* e : p_Edits)
            e->DefineArquivoLookUpItems(lista);
    } catch (const std::exception&) {
    }
}
