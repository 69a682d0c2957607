#pragma once
// Qt's own dialogs and texts (file dialogs, context menus, buttons) in
// Portuguese: the translations Debian ships for pt_BR.
#include <QStringList>

// Installs the pt_BR catalogues found in Qt's translations folder; answers
// the names of those loaded (empty when none is installed on the workstation).
QStringList CarregaTraducoesQt();
