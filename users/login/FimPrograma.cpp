/*
 * Ends the process with code 0 unless a replacement routine is installed, in which case
 * TerminaPrograma returns to its caller.
 */
#include "users/login/FimPrograma.h"

#include <cstdlib>

namespace {
TTerminaPrograma g_Termina;
}

void TerminaPrograma()
{
    if (g_Termina) {
        g_Termina();
        return;
    }
    std::exit(0);
}

void DefineTerminaPrograma(TTerminaPrograma p_Termina)
{
    g_Termina = std::move(p_Termina);
}
