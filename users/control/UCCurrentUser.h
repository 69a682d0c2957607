#pragma once
// The logged user: 0 while nobody is logged.
#include "core/data/DataSetMemoria.h"
#include "core/base/DataHora.h"

#include <QString>

#include <memory>

class TUCCurrentUser {
public:
    TUCCurrentUser()
        : PerfilUsuario(std::make_unique<TDataSetMemoria>())
        , PerfilGrupo(std::make_unique<TDataSetMemoria>())
    {
    }

    // The user's own rights rows and those of the user's profile.
    std::unique_ptr<TDataSetMemoria> PerfilUsuario;
    std::unique_ptr<TDataSetMemoria> PerfilGrupo;

    int UserID = 0;
    int Profile = 0;  // 0 or less: no profile
    int UserIDOld = 0;
    QString IdLogon;  // the users-logged row of this login
    QString UserName, UserLogin, Password, Email;
    TDateTime DateExpiration;
    bool Privileged = false;
    bool PasswordUserExpired = false;
    int UserDaysExpired = 0;
    QString UserIDDUXOR;  // the clerk linked to the user
};
