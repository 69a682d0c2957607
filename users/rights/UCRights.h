#pragma once
// Writing rights rows with their keys, and switching the main window's
// actions from the logged user's rows and those of the user's profile.
#include <QString>

class QObject;
class TDataSetMemoria;
class TUserControl;

// The administrator, whose rights are shared by every module.
inline constexpr int ID_ADMINISTRADOR = 999999999;

// The module label a right carries: ApplicationID alone for the
// administrator and the shared actions, "ApplicationID:ModuloID" otherwise.
QString ModuloDoDireito(const TUserControl& p_UC, int p_IdUser, const QString& p_Componente);
// The key of a rights row; a row changed outside the program does not match it.
QString ChaveDireito(int p_IdUser, const QString& p_Meio, const QString& p_Componente);

// One rights row; an empty name writes nothing. True when written.
bool AddRight(TUserControl& p_UC, int p_IdUser, const QString& p_Componente);
// A menu item's name (and, with p_CaminhoCompleto, its named parents); any
// other object's name.
void AddRight(TUserControl& p_UC, int p_IdUser, QObject* p_Objeto, bool p_CaminhoCompleto);
// One extended (form component) row. True when written.
bool AddRightEX(TUserControl& p_UC, int p_IdUser, const QString& p_Modulo, const QString& p_Componente,
                const QString& p_Formulario);

// Opens the logged user's rights (PerfilUsuario) and, with a profile, the
// profile's (PerfilGrupo). Raises EUCFalhaBanco when a read failed.
void CarregaDireitos(TUserControl& p_UC);
// After a login: the user pass, then the profile pass, then OnAfterLogin.
void AplicaDireitos(TUserControl& p_UC);
