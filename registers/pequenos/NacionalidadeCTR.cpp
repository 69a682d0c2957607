/*
 * Refuses a nationality whose name another record already holds.
 */
#include "registers/pequenos/NacionalidadeCTR.h"

#include "core/data/DMClient.h"
#include "core/system/Mensagem.h"

#include <optional>

bool TNacionalidadeCTR::RegraPropria()
{
    std::optional<TDMClient> proprio;
    TDMClient* cliente = DMClient();
    if (!cliente)
        cliente = &proprio.emplace();
    const int codigo = cliente->NacionalidadeDuplicada(NACIONALIDADE);
    // A match on the record's own key is no duplicate: finding 7 while CODNACAO is 7 passes.
    if (codigo > 0 && codigo != CODNACAO) {
        ExibeMensagem(0, QStringLiteral("Esta Nacionalidade já está cadastrada!"), MSG_INFORMACAO);
        return false;
    }
    return true;
}
