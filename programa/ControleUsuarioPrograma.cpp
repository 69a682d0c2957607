/*
 * Forwards what the main window asks of the user control to the user-control form, to its
 * UserControlDUXOR component or to the login routines. It keeps no copy of the user: each query
 * reads the component at that moment.
 */
#include "programa/ControleUsuarioPrograma.h"

#include "users/control/UserControl.h"
#include "users/host/FrmUserControl.h"
#include "users/login/UCLogin.h"

void TControleUsuarioPrograma::DefineConexaoLocal(TDMServer* p_Servidor)
{
    m_Form.UserControlDUXOR()->LocalConnection = p_Servidor;
}

void TControleUsuarioPrograma::InicializaControleUsuario(QObject* p_Acoes, QAction* p_ActnUsuarios,
                                                         QAction* p_ActnPerfilUsuario, QAction* p_ActnTrocarSenha,
                                                         QAction* p_ActnSair)
{
    // The form takes the actions in another order than this method: profile, exit, password,
    // users. All are QAction pointers, so the compiler would not notice a swap.
    m_Form.InicializaControleUsuario(p_Acoes, p_ActnPerfilUsuario, p_ActnSair, p_ActnTrocarSenha, p_ActnUsuarios);
}

bool TControleUsuarioPrograma::StartLogin()
{
    // The leading :: is needed: without it the name finds this member, which takes no arguments.
    return ::StartLogin(*m_Form.UserControlDUXOR(), false);
}

int TControleUsuarioPrograma::UsuarioAtual() const
{
    return m_Form.UserControlDUXOR()->CurrentUser().UserID;
}

QString TControleUsuarioPrograma::IdLogon() const
{
    return m_Form.UserControlDUXOR()->CurrentUser().IdLogon;
}

QString TControleUsuarioPrograma::ModuloId() const
{
    return m_Form.UserControlDUXOR()->ModuloID;
}

void TControleUsuarioPrograma::ConfiguraEmailAdmin() { m_Form.ConfiguraEmailAdmin(); }
void TControleUsuarioPrograma::ConfiguraEmailSenha() { m_Form.ConfiguraEmailSenha(); }

void TControleUsuarioPrograma::TrocaSenha()
{
    ShowChangePassword(*m_Form.UserControlDUXOR());
}

void TControleUsuarioPrograma::FinalizaControleUsuario()
{
    m_Form.FinalizaControleUsuario();
}
