/*
 * Builds the hidden form's four components, gives them their settings and table names, and ends by
 * calling Loaded() on the user-control component. The constructor does all of that in one pass, so
 * a finished form is fully configured apart from its actions and mail account.
 * InicializaControleUsuario later attaches the main window's actions, and the two ConfiguraEmail
 * methods copy values from TInfoConexao, which must therefore be loaded first. The pointer
 * returned by FrmUserControl() is set through DefineFrmUserControl, not by the constructor, and
 * the destructor clears it.
 */
#include "users/host/FrmUserControl.h"

#include "core/state/InfoConexao.h"
#include "users/messages/UCApplicationMessage.h"
#include "users/control/MailUserControl.h"
#include "users/control/UCDataConnector.h"
#include "users/control/UserControl.h"

namespace {
TFrmUserControl* g_FrmUserControl = nullptr;
}

TFrmUserControl* FrmUserControl() { return g_FrmUserControl; }
void DefineFrmUserControl(TFrmUserControl* p_Form) { g_FrmUserControl = p_Form; }

// Each component is made as a child of the form, so Qt deletes whatever the destructor has not
// already deleted.
TFrmUserControl::TFrmUserControl(TDMServer* p_Servidor, QWidget* p_Parent)
    : QWidget(p_Parent)
    , m_Conector(new TUCDBXConn(this))
    , m_Mail(new TMailUserControl(this))
    , m_UserControl(new TUserControl(this))
    , m_ApplicationMessage(new TUCApplicationMessage(this))
{
    setObjectName(QStringLiteral("FrmUserControl"));
    m_Conector->setObjectName(QStringLiteral("UCDBXConnZWX"));
    m_Mail->setObjectName(QStringLiteral("UCMail"));
    m_UserControl->setObjectName(QStringLiteral("UserControlDUXOR"));
    m_ApplicationMessage->setObjectName(QStringLiteral("UCApplicationMessageDUXOR"));

    // The connector and, further down, the component itself both get the same server module for
    // their main and local connections, so neither works on a separate local database.
    m_Conector->SetConnection(p_Servidor);
    m_Conector->SetLocalConnection(p_Servidor);
    m_Mail->NomeRemetente = QStringLiteral("Administrador Sistema");

    TUserControl& uc = *m_UserControl;
    uc.Criptografia = TUCCriptografia::cMD5;
    uc.AutoStart = true;
    uc.ApplicationID = QStringLiteral("ZIDAZUZO");
    uc.ModuloID = QStringLiteral("ZUZADADI");
    uc.UsersLogged.Active = true;
    uc.LogControl.TableLog = QStringLiteral("UC_LOG");
    uc.MailUserControl = m_Mail;
    // The language has to be set before the logged-users table is described, because one of its
    // field names is looked up with uc.Language().
    uc.SetLanguage(TUCLanguage::ucPortuguesBr);
    // The cast keeps only the low 16 bits of the key: 65537 would become 1.
    uc.EncryptKey = quint16(TInfoConexao::ChaveCriptografia);
    uc.Login.MaxLoginAttempts = 3;
    // Every password is kept and typed in lower case.
    uc.Login.CharCasePass = TEditCharCase::ecLowerCase;
    uc.Login.InitialLogin.User = QStringLiteral("admin");
    uc.LoginMode = TUCLoginMode::lmPassive;
    uc.Connection = p_Servidor;
    uc.LocalConnection = p_Servidor;
    uc.SetDataConnector(m_Conector);
    uc.ExtraRights = CatalogoExtraRights();

    // This block and the next two tell the component the table and column names to use for users,
    // rights and logged-in sessions. A name changed here has to be changed in the database as
    // well.
    TUCTableUsers& u = uc.TableUsers;
    u.FieldUserID = QStringLiteral("UCIdUser");
    u.FieldUserName = QStringLiteral("UCUserName");
    u.FieldLogin = QStringLiteral("UCLogin");
    u.FieldPassword = QStringLiteral("UCPassword");
    u.FieldEmail = QStringLiteral("UCEmail");
    u.FieldPrivileged = QStringLiteral("UCPrivileged");
    u.FieldTypeRec = QStringLiteral("UCTypeRec");
    u.FieldProfile = QStringLiteral("UCProfile");
    u.FieldKey = QStringLiteral("UCKey");
    u.FieldDateExpired = QStringLiteral("UCPASSEXPIRED");
    u.FieldUserExpired = QStringLiteral("UCUserExpired");
    u.FieldUserDaysSun = QStringLiteral("UCUserDaysSun");
    u.FieldUserInative = QStringLiteral("UCInativo");
    u.TableName = QStringLiteral("UC_USUARIOS");

    TUCTableRights& r = uc.TableRights;
    r.FieldUserID = QStringLiteral("UCIDUSER");
    r.FieldModule = QStringLiteral("UCMODULO");
    r.FieldComponentName = QStringLiteral("UCCOMPONENTE");
    r.FieldFormName = QStringLiteral("UCFORMULARIO");
    r.FieldKey = QStringLiteral("UCKEY");
    r.TableName = QStringLiteral("UC_PERMISSOES");

    TUCTableUsersLogged& l = uc.TableUsersLogged;
    l.FieldLogonID = QStringLiteral("UCIdLogon");
    l.FieldUserID = QStringLiteral("UCIdUser");
    l.FieldApplicationID = QStringLiteral("UCApplicationId");
    l.FieldModuloID = QStringLiteral("UCModuloId");
    l.FieldMachineName = QStringLiteral("UCCOMPUTADOR");
    l.FieldData = QStringLiteral("UCData");
    l.FieldDataMarcacao = QStringLiteral("UCDataMarcacao");
    // Left at the layout's default name.
    l.FieldServidor_Aplicacao =
        TextoIdioma(uc.Language(), QStringLiteral("Const_TableUsersLogged_FieldServidor_Aplicacao"));
    l.TableName = QStringLiteral("UC_USERSLOGGED");

    // The message component stays inactive while it is set up, and nothing in the constructor
    // turns it on.
    m_ApplicationMessage->Active = false;
    m_ApplicationMessage->Interval = 30000;
    m_ApplicationMessage->TableMessages = QStringLiteral("UC_MENSAGENS");
    m_ApplicationMessage->UserControl = m_UserControl;

    // Loaded() comes last because it checks the settings made above; a setting assigned after it
    // would miss that check.
    uc.Loaded();
}

TFrmUserControl::~TFrmUserControl()
{
    // The pointer is cleared only if it still refers to this form, so destroying one form does not
    // unregister another that was defined later.
    if (g_FrmUserControl == this)
        g_FrmUserControl = nullptr;
    // The component goes before its connector, so its users-logged row can still be deleted.
    delete m_UserControl;
}

// Each action is handed to the part of the component that it opens or triggers. The form only
// passes the pointers on and keeps no copy of them.
void TFrmUserControl::InicializaControleUsuario(QObject* p_ActionManager, QAction* p_ActnPerfil,
                                                QAction* p_ActnLogoff, QAction* p_ActnTrocarSenha,
                                                QAction* p_ActnUsuarios)
{
    TUserControl& uc = *m_UserControl;
    uc.ControlRight.ActionManager = p_ActionManager;
    uc.UserProfile.SetAction(p_ActnPerfil);
    uc.UsersLogoff.SetAction(p_ActnLogoff);
    uc.UserPasswordChange.SetAction(p_ActnTrocarSenha);
    uc.User.SetAction(p_ActnUsuarios);
}

// Switches the messages off and resets the mail port to 0, but deletes nothing: the component
// lives on until the form is destroyed.
void TFrmUserControl::FinalizaControleUsuario()
{
    m_ApplicationMessage->Active = false;
    m_Mail->Porta = 0;
}

// With no sender address the method returns at once and leaves the mail component as it was. The
// port is stored as text: " 587 " is trimmed and gives 587, while text that is not a number gives
// 0.
void TFrmUserControl::ConfiguraEmailAdmin()
{
    if (TInfoConexao::EmailAdmin_Remetente.isEmpty())
        return;
    m_Mail->ServidorSMTP = TInfoConexao::EmailAdmin_SMTP;
    m_Mail->Porta = TInfoConexao::EmailAdmin_Porta.trimmed().toInt();
    m_Mail->EmailRemetente = TInfoConexao::EmailAdmin_Remetente;
    m_Mail->Usuario = TInfoConexao::EmailAdmin_Usuario;
    m_Mail->Senha = TInfoConexao::EmailAdmin_Senha;
    m_Mail->AuthType = TInfoConexao::EmailAdmin_SSL == QLatin1String("S") ? TUCAuthType::atSASL : TUCAuthType::atNone;
}

// Only an exact capital "S" turns a notification on; an empty value or "s" turns it off. All three
// switches are rewritten on each call.
void TFrmUserControl::ConfiguraEmailSenha()
{
    const QString sim = QStringLiteral("S");
    m_Mail->AdicionaUsuario.Ativo = TInfoConexao::EnviaEmailInclusao == sim;
    m_Mail->SenhaTrocada.Ativo = TInfoConexao::EnviaEmailAlteracao == sim;
    m_Mail->EsqueceuSenha.Ativo = TInfoConexao::EnviaEmailEsqueceu == sim;
}
