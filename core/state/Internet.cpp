/*
 * Fills the process-wide proxy values from configuration rows read through the client data module.
 * Each load starts by clearing them, so nothing from an earlier load survives an early return. The
 * password comes last because it alone also needs the installation's scrambler key.
 */
#include "core/state/Internet.h"

#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/state/CatalogoConfiguracoes.h"
#include "core/state/InfoConexao.h"
#include "core/system/Embaralha.h"

namespace {

QString Le(TDMClient& p_Cliente, const TItemConfiguracao& p_Item)
{
    const QString conteudo = p_Cliente.RetornaConteudoConfiguracao(
        CatalogoConfiguracoes::Maquina(p_Item.dono), p_Item.identificador, p_Item.parametro);
    // Trimmed first, so a row holding only blanks reaches the default rule as empty text.
    return CatalogoConfiguracoes::ValorOuPadrao(p_Item, conteudo.trimmed());
}

}  // namespace

void TInternet::Limpa()
{
    UsaProxy = false;
    HostProxy.clear();
    PortaProxy = 0;
    UsuarioProxy.clear();
    SenhaProxy.clear();
}

void TInternet::CarregaDadosProxy()
{
    Limpa();
    TDMClient* cliente = DMClient();
    if (!cliente)
        return;
    namespace C = CatalogoConfiguracoes;
    HostProxy = Le(*cliente, C::PROXY_SERVIDOR);
    const QString porta = Le(*cliente, C::PROXY_PORTA);
    // At most nine digits are converted, so the result fits an int: the largest is 999999999.
    PortaProxy = SomenteNumeros(porta) ? porta.left(9).toInt() : 0;
    UsuarioProxy = Le(*cliente, C::PROXY_USUARIO);
    const QString guardada = Le(*cliente, C::PROXY_SENHA);
    if (guardada.isEmpty())
        return;
    try {
        SenhaProxy = DecodificaTexto(guardada, TInfoConexao::ChaveTextosGuardados());
    } catch (const EChaveCriptografia&) {
        // The start-up has already said that the installation has no key.
        SenhaProxy.clear();
    }
}
