#pragma once
// The program's client data module, or one made for the call when none is
// installed (a tool or a test without the main window).
#include "core/data/DMClient.h"

#include <optional>

template <class F>
auto NoClienteDados(F p_Chamada)
{
    std::optional<TDMClient> proprio;
    TDMClient* cliente = DMClient();
    if (!cliente)
        cliente = &proprio.emplace();
    return p_Chamada(*cliente);
}
