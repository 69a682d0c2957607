/*
 * Keeps two process-wide flags behind plain functions, so the SaiuCom tests answer from whatever
 * was last set and a false p_Saiu gives false whatever the flags hold.
 */
#include "shell/controls/TeclasSaida.h"

namespace {
bool g_UltimaTeclaEnterTab = false;
bool g_UltimaTeclaShiftTab = false;
}  // namespace

void DefineUltimaTeclaEnterTab(bool p_Valor) { g_UltimaTeclaEnterTab = p_Valor; }
void DefineUltimaTeclaShiftTab(bool p_Valor) { g_UltimaTeclaShiftTab = p_Valor; }
bool UltimaTeclaEnterTab() { return g_UltimaTeclaEnterTab; }
bool UltimaTeclaShiftTab() { return g_UltimaTeclaShiftTab; }

bool SaiuComEnterTab(bool p_Saiu) { return p_Saiu && g_UltimaTeclaEnterTab; }
bool SaiuComShiftTab(bool p_Saiu) { return p_Saiu && g_UltimaTeclaShiftTab; }
