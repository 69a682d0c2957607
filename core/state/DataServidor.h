#pragma once
// The server's date, as the program uses it for "today": read at start-up
// and refreshed by the notifications thread. Shared under a lock, and never
// moved back (a late answer must not undo a newer one).
#include "core/base/DataHora.h"

namespace DataServidor {
TDateTime Valor();
// Takes p_Data unless it is older than the date already held; answers
// whether it was taken.
bool Atualiza(TDateTime p_Data);
// Forgets the date (the next Atualiza takes any value).
void Limpa();
}  // namespace DataServidor
