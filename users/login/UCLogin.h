#pragma once
// The login of the user-control component: the login window's run, the
// check of a login and password (or fingerprint) against the users table,
// what follows a good login, the password and user updates, the
// change-password window and the log-off. The main window calls StartLogin
// once it is shown.
#include <QString>
#include <QStringList>

#include <memory>

class TUserControl;
class TfrmLoginWindow;

enum TResultadoLogin : int {
    LOGIN_INTERROMPIDO = -1,  // the database could not be read (already shown); nothing is counted
    LOGIN_ACEITO = 0,
    LOGIN_INVALIDO = 1,  // unknown login, wrong password or fingerprint, or a row edited outside the program
    LOGIN_INATIVO = 2,
};

inline const QString LOGIN_ADMINISTRADOR = QStringLiteral("ADMINISTRADOR");
inline const QString LOGIN_SUPORTE = QStringLiteral("QUORVANTE");

// Shows the login window until a user logs in; then applies the main
// window's rights and answers true. When nobody logs in the program ends.
bool StartLogin(TUserControl& p_UC, bool p_AutoLogin);

// Checks the login (upper case) with the password, or with a fingerprint
// already matched; a good login becomes the current user unless
// p_SoPrivilegiado. Answers a TResultadoLogin.
int VerificaLogin(TUserControl& p_UC, const QString& p_Login, const QString& p_Senha, bool p_Digital,
                  bool p_SoPrivilegiado);

// Stores a new password (and the row's key). With UserPasswordChange's
// ForcePassword the user must change it at the next login, within the
// user's own days. False when the row is missing or the update failed.
bool ChangePassword(TUserControl& p_UC, int p_IdUser, const QString& p_NovaSenha);

// The statements that make p_Perfil the user's only profile in this module
// (0: none); new rows take their id from the generator.
QStringList InstrucoesPerfilDoModulo(int p_IdUser, int p_Perfil);

// Rewrites a user's data and the row's key; the password stays. A profile
// of 0 or above replaces the user's profile in this module (0: none) in the
// same transaction; a negative one leaves it as it is.
bool ChangeUser(TUserControl& p_UC, int p_IdUser, const QString& p_Login, bool p_Privilegiado, int p_Inativo,
                int p_Dias, int p_Expirado, int p_Perfil, const QString& p_Email, const QString& p_Nome);

// The change-password window of the logged user (forced: it cannot be
// closed before a new password is saved).
void ShowChangePassword(TUserControl& p_UC, bool p_Forcado = false);

void Logoff(TUserControl& p_UC);

// The login window made and wired as StartLogin shows it.
std::unique_ptr<TfrmLoginWindow> CriaFormLogin(TUserControl& p_UC);
// "Entrar" and "Ler Digital".
void BotaoEntrarClick(TUserControl& p_UC, TfrmLoginWindow& p_Janela);
// "Esqueci minha senha".
void EsqueceuSenhaClick(TUserControl& p_UC, TfrmLoginWindow& p_Janela);
// Message 93 when ADMINISTRADOR or QUORVANTE is missing; the login goes on.
void VerificaUsuarioInicial(TUserControl& p_UC, const QString& p_Login);
