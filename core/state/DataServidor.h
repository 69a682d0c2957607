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
// Sets the date as given, older or not (a day chosen by hand).
void Define(TDateTime p_Data);
}  // namespace DataServidor

// The same shared date under the name the office's classes read it by
// (TInfoConexao::DataServidor): reading gives the value held now.
class TDataServidorCompartilhada {
public:
    operator TDateTime() const { return DataServidor::Valor(); }
    TDataServidorCompartilhada& operator=(TDateTime p_Data)
    {
        DataServidor::Define(p_Data);
        return *this;
    }
    TDateTime ParteData() const { return DataServidor::Valor().ParteData(); }
    QDate Data() const { return DataServidor::Valor().Data(); }
};
