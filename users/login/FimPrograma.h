#pragma once
// The end of the program asked by the login (its "Sair" buttons, Esc, the
// last failed attempt, a blocked address). The program leaves at once; a
// test installs a routine that records the request instead.
#include <functional>

void TerminaPrograma();
using TTerminaPrograma = std::function<void()>;
// An empty function goes back to leaving the process.
void DefineTerminaPrograma(TTerminaPrograma p_Termina);
