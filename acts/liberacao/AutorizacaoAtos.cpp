#include "acts/liberacao/AutorizacaoAtos.h"

#include "users/liberacao/LiberatransacaoCTR.h"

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
    if (const TAutorizaTransacao& autoriza = Instalada())
        return autoriza(p_NivelSeguranca, p_ListaDeLiberacoes);
    return TLiberatransacaoCTR::AutorizaTransacao(p_NivelSeguranca, p_ListaDeLiberacoes);
}
