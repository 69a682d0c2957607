/*
 * Holds one release callback for the whole process and puts each request to it.
 */
#include "acts/liberacao/AutorizacaoAtos.h"

namespace {

TAutorizaTransacao& Instalada()
{
    static TAutorizaTransacao autoriza;
    return autoriza;
}

}  // namespace

void DefineAutorizaTransacao(TAutorizaTransacao p_Autoriza)
{
    Instalada() = std::move(p_Autoriza);
}

bool AutorizaTransacao(int p_NivelSeguranca, const QStringList& p_ListaDeLiberacoes)
{
    const TAutorizaTransacao& autoriza = Instalada();
    // An empty std::function tests false, so the call is skipped instead of throwing
    // std::bad_function_call.
    return autoriza && autoriza(p_NivelSeguranca, p_ListaDeLiberacoes);
}
