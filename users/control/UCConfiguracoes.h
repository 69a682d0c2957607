#pragma once
// The setting objects of the user-control component. In each group that has
// both, the action and the menu item exclude each other; a reference clears
// itself when the object it names is destroyed.
#include <QAction>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <QStringList>

// A group of an action or a menu item (one or the other).
class TUCAcaoOuMenu {
public:
    QAction* Action() const { return m_Action; }
    QAction* MenuItem() const { return m_MenuItem; }
    void SetAction(QAction* p_Action)
    {
        m_Action = p_Action;
        if (p_Action)
            m_MenuItem = nullptr;
    }
    void SetMenuItem(QAction* p_MenuItem)
    {
        m_MenuItem = p_MenuItem;
        if (p_MenuItem)
            m_Action = nullptr;
    }

private:
    QPointer<QAction> m_Action;
    QPointer<QAction> m_MenuItem;
};

class TUCUser : public TUCAcaoOuMenu {
public:
    bool UsePrivilegedField = false;
    bool ProtectAdministrator = true;
    void Assign(const TUCUser& p_Origem) { *this = p_Origem; }
};

class TUCUserProfile : public TUCAcaoOuMenu {
public:
    bool Active = true;
    void Assign(const TUCUserProfile& p_Origem) { *this = p_Origem; }
};

class TUCUserColaborador {
public:
    bool Active = true;
    QPointer<QAction> Action;
    void Assign(const TUCUserColaborador& p_Origem) { *this = p_Origem; }
};

class TUCUserPasswordChange : public TUCAcaoOuMenu {
public:
    bool ForcePassword = false;
    int MinPasswordLength = 0;
    void Assign(const TUCUserPasswordChange& p_Origem) { *this = p_Origem; }
};

class TUCUserLogoff : public TUCAcaoOuMenu {
public:
    void Assign(const TUCUserLogoff& p_Origem) { *this = p_Origem; }
};

class TUCAutoLogin {
public:
    bool Active = false;
    QString User, Password;
    bool MessageOnError = true;
    void Assign(const TUCAutoLogin& p_Origem)
    {
        Active = p_Origem.Active;
        User = p_Origem.User;
        Password = p_Origem.Password;
    }
};

class TUCInitialLogin {
public:
    QString User, Email, Password;
    QStringList InitialRights;
    void Assign(const TUCInitialLogin& p_Origem)
    {
        User = p_Origem.User;
        Password = p_Origem.Password;
    }
};

enum class TUCGetLoginName { lnNone, lnUserName, lnMachineName };
// How the login and password edits present what is typed.
enum class TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class TUCLogin {
public:
    TUCAutoLogin AutoLogin;
    TUCInitialLogin InitialLogin;
    int MaxLoginAttempts = 0;
    TUCGetLoginName GetLoginName = TUCGetLoginName::lnNone;
    TEditCharCase CharCaseUser = TEditCharCase::ecNormal;
    TEditCharCase CharCasePass = TEditCharCase::ecNormal;
    bool ActiveDateExpired = false;
    int DaysOfSunExpired = 30;
    void Assign(const TUCLogin& p_Origem) { MaxLoginAttempts = p_Origem.MaxLoginAttempts; }
};

class TUCNotAllowedItems {
public:
    bool MenuVisible = true;
    bool ActionVisible = true;
    void Assign(const TUCNotAllowedItems& p_Origem) { *this = p_Origem; }
};

class TUCLogControl {
public:
    bool Active = true;
    QString TableLog;
    void Assign(const TUCLogControl& p_Origem) { *this = p_Origem; }
};

// Whose actions receive the rights: an action list, a main menu, an action
// manager (any object whose child actions are the program's) or a menu bar.
class TUCControlRight {
public:
    QPointer<QObject> ActionList;
    QPointer<QMenuBar> MainMenu;
    QPointer<QObject> ActionManager;
    QPointer<QObject> ActionMainMenuBar;
    void Assign(const TUCControlRight& p_Origem) { ActionList = p_Origem.ActionList; }
};
