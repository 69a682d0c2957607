#pragma once
// Opens the rights editor for one user or profile of the users and profiles
// registers, with the rows it already holds and those of its profile.
#include <QString>

class QWidget;
class TUserControl;

struct TPedidoEditorDireitos {
    int id = 0;
    QString nome;         // the login or the profile name
    int perfil = 0;       // the user's profile in this module; 0 none (or a profile is edited)
    bool ehPerfil = false;
};

// The user control of the running program (nullptr before it exists).
TUserControl* UserControlPrograma();

// Shows the editor modally on the program's user control; the editor saves
// its own rights.
void AbreEditorDireitos(const TPedidoEditorDireitos& p_Pedido, QWidget* p_Dono);
// The same on a given user control.
void AbreEditorDireitos(TUserControl& p_UC, const TPedidoEditorDireitos& p_Pedido, QWidget* p_Dono);
