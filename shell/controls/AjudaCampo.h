#pragma once
// Field help: the main window's "Variável do campo selecionado" turns the
// cursor into the help cursor; the next click on a field opens the help
// site's page of the field's template variable.
#include <QString>

void AtivaCursorAjudaCampo();
bool CursorAjudaCampoAtivo();

// The page of a field: the help address + "variaveis/variavelc_" + number +
// ".htm"; empty when no help address is set.
QString EnderecoAjudaCampo(int p_HelpContext);

// On a click: when the help cursor is on, it goes back to the default and,
// for a number above 0, the page opens in the browser. True when the help
// cursor was on.
bool TrataCliqueAjudaCampo(int p_HelpContext);
