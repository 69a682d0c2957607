#pragma once
// The user-control layer of the running module: its settings, the current
// user, the texts of its windows, the users-logged row and the log table.
// It reaches the database only through its data connector.
#include "users/control/UCConfiguracoes.h"
#include "users/control/UCCurrentUser.h"
#include "users/control/UCDataConnector.h"
#include "users/control/UCIdiomaTabela.h"
#include "users/control/UCTabelas.h"
#include "users/control/UCUserSettings.h"
#include "users/control/UCUsersLogged.h"
#include "users/control/UCExtraRights.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <stdexcept>

class TDataSetMemoria;
class TMailUserControl;
class TDMServer;
class QWidget;

enum class TUCCriptografia { cPadrao, cMD5 };
enum class TUCLoginMode { lmActive, lmPassive };

// A configuration error found when the component is set up.
class EUserControl : public std::runtime_error {
public:
    explicit EUserControl(const QString& p_Mensagem)
        : std::runtime_error(p_Mensagem.toStdString())
        , m_Mensagem(p_Mensagem)
    {
    }
    QString Mensagem() const { return m_Mensagem; }

private:
    QString m_Mensagem;
};

class TUserControl : public QObject {
    Q_OBJECT
public:
    explicit TUserControl(QObject* p_Owner = nullptr);
    ~TUserControl() override;

    QString About;
    TUCCriptografia Criptografia = TUCCriptografia::cMD5;
    bool AutoStart = false;
    QString ApplicationID;
    QString ModuloID;
    TUCControlRight ControlRight;
    TUCUser User;
    TUCUserProfile UserProfile;
    TUCUserColaborador UserColaborador;
    TUCUserPasswordChange UserPasswordChange;
    TUCUsersLogged UsersLogged;
    TUCUserLogoff UsersLogoff;
    TUCLogControl LogControl;
    QPointer<TMailUserControl> MailUserControl;
    quint16 EncryptKey = 0;
    TUCNotAllowedItems NotAllowedItems;
    TUCLogin Login;
    TUCLoginMode LoginMode = TUCLoginMode::lmActive;
    TUCTableUsers TableUsers;
    TUCTableRights TableRights;
    TUCTableUsersLogged TableUsersLogged;
    TUCExtraRights ExtraRights;  // the form components that can receive rights
    TDMServer* Connection = nullptr;       // handed to the data connector
    TDMServer* LocalConnection = nullptr;  // handed to the data connector
    bool CheckValidationKey = false;

    // Failed attempts of the login window shown now (restarts with each window).
    int FRetry = 0;
    // The workstation's LOG_ATIVO ("S" or "N") read at each login attempt; it
    // switches the login's trace lines.
    QString FStatusLogDUXOR = QStringLiteral("N");

    TUCLanguage Language() const { return m_Language; }
    // Every text but ForcaTrocaSenha takes the language's value.
    void SetLanguage(TUCLanguage p_Idioma);

    TUCDataConnector* DataConnector() const { return m_DataConnector; }
    void SetDataConnector(TUCDataConnector* p_Conector);

    TUCCurrentUser& CurrentUser() { return m_CurrentUser; }
    TUCUserSettings& UserSettings() { return m_UserSettings; }
    // The per-form rights components of open forms, and the user-message
    // components told after a login.
    QList<QPointer<QObject>>& ControlList() { return m_ControlList; }
    QList<QPointer<QObject>>& LoginMonitorList() { return m_LoginMonitorList; }

    // Checks the settings (EUserControl with the texts of the language
    // table), raises OnStartApplication and, with AutoStart, runs Execute as
    // soon as the data connection exists.
    void Loaded();
    // The start-up work, in the main thread: stops waiting for the
    // connection; with lmPassive nobody is logged yet, so nothing else runs.
    void Execute();
    bool Iniciado() const { return m_Iniciado; }

    // One row of the log table; nothing with the log off or without a connector.
    void Log(const QString& p_Msg, int p_Level);
    // Reads raise EUCFalhaBanco when the query failed (already shown).
    bool ExisteUsuario(const QString& p_Login);
    // Names (or logins) of every user, never of profiles, by name.
    QStringList GetAllUsers(bool p_Names);
    static QString GetLocalUserName();
    static QString GetLocalIP();

    // Opens a select through the data connector; EUCFalhaBanco when it failed.
    std::unique_ptr<TDataSetMemoria> AbreConsulta(const QString& p_Sql);

signals:
    void OnLogin(QString& p_Login, QString& p_Password);
    void OnStartApplication();
    void OnLoginSucess(int p_IdUser, bool p_Privileged, const QString& p_Email, const QString& p_Password,
                       const QString& p_Nome, const QString& p_Login);
    void OnLoginError(const QString& p_Login, const QString& p_Password);
    void OnApplyRightsMenuIt(QAction* p_MenuItem);
    void OnApplyRightsActionIt(QAction* p_Action);
    void OnCustomUsersForm(QWidget*& p_Form);
    void OnCustomUsersProfileForm(QWidget*& p_Form);
    void OnCustomLoginForm(QWidget*& p_Form);
    void OnCustomChangePasswordForm(QWidget*& p_Form);
    void OnCustomLogControlForm(QWidget*& p_Form);
    void OnCustomInitialMsg();
    void OnCustomUserLoggedForm(QWidget*& p_Form);
    void OnAddUserAdmin();
    void OnChangeUser(int p_IdUser);
    void OnDeleteUser(int p_IdUser);
    void OnAddProfile(int p_IdProfile);
    void OnDeleteProfile(int p_IdProfile);
    void OnChangePassword(int p_IdUser, const QString& p_NewPassword, const QString& p_OldPassword,
                          const QString& p_Login);
    void OnLogoff(int p_IdUser);
    void OnAfterLogin();

private:
    void VerificaTabelas() const;
    void ConectorRemovido(TUCDataConnector* p_Conector);

    TUCLanguage m_Language = TUCLanguage::ucPortuguesBr;
    QPointer<TUCDataConnector> m_DataConnector;
    TUCCurrentUser m_CurrentUser;
    TUCUserSettings m_UserSettings;
    QList<QPointer<QObject>> m_ControlList;
    QList<QPointer<QObject>> m_LoginMonitorList;
    QTimer m_EsperaConexao;
    bool m_Iniciado = false;
};
