/*
 * Keeps a single date for the whole process behind one mutex; Atualiza compares and stores under
 * the same lock, so no other write can slip in between.
 */
#include "core/state/DataServidor.h"

#include <mutex>

namespace {
std::mutex g_Trava;
TDateTime g_Data;
}  // namespace

TDateTime DataServidor::Valor()
{
    std::lock_guard trava(g_Trava);
    return g_Data;
}

bool DataServidor::Atualiza(TDateTime p_Data)
{
    std::lock_guard trava(g_Trava);
    if (p_Data < g_Data)
        return false;
    g_Data = p_Data;
    return true;
}

void DataServidor::Limpa()
{
    std::lock_guard trava(g_Trava);
    g_Data = TDateTime();
}

void DataServidor::Define(TDateTime p_Data)
{
    std::lock_guard trava(g_Trava);
    g_Data = p_Data;
}
