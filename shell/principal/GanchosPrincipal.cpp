/*
 * Holds the user control and services given by the program: the control as a plain pointer, null
 * until set and not deleted here, the services as a copy.
 */
#include "shell/principal/GanchosPrincipal.h"

namespace {
IControleUsuarioPrincipal* g_Controle = nullptr;
TServicosPrincipal g_Servicos;
}  // namespace

void DefineControleUsuarioPrincipal(IControleUsuarioPrincipal* p_Controle) { g_Controle = p_Controle; }
IControleUsuarioPrincipal* ControleUsuarioPrincipal() { return g_Controle; }
void DefineServicosPrincipal(const TServicosPrincipal& p_Servicos) { g_Servicos = p_Servicos; }
const TServicosPrincipal& ServicosPrincipal() { return g_Servicos; }
