#pragma once
// The administration windows write through one script in one transaction,
// so a delete or an insert is whole or not at all.
#include <QStringList>

class TUserControl;

// True when the server module answered "OK" (a failure has been shown).
bool ExecutaScriptAdministracao(TUserControl& p_UC, const QStringList& p_Instrucoes);
