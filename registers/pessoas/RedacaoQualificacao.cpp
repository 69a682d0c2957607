/*
 * Holds one shared set of wording routines, replaced whole by each install; reading it fails if
 * even one of the three is unset.
 */
#include "registers/pessoas/RedacaoQualificacao.h"

#include <stdexcept>

namespace {
TRedacaoQualificacao g_Redacao;
}

void DefineRedacaoQualificacao(const TRedacaoQualificacao& p_Redacao) { g_Redacao = p_Redacao; }

const TRedacaoQualificacao& RedacaoQualificacao()
{
    if (!g_Redacao.NomeMes || !g_Redacao.NomeProprio || !g_Redacao.NumeroOrgaoUF)
        throw std::logic_error("Rotinas de redação da qualificação não instaladas.");
    return g_Redacao;
}
