/*
 * Plain holders of names for three tables; every name starts empty, so the names must be filled in
 * before a statement is built from them.
 */
#pragma once
// Table and column names the user-control statements are built from.
#include <QString>

class TUCTableUsers {
public:
    QString FieldUserID, FieldUserName, FieldLogin, FieldPassword, FieldEmail, FieldPrivileged, FieldTypeRec,
        FieldProfile, FieldKey, FieldDateExpired, FieldUserExpired, FieldUserDaysSun, FieldUserInative, TableName;
    // Member-wise copy: empty names in the source overwrite names already set here.
    void Assign(const TUCTableUsers& p_Origem) { *this = p_Origem; }
};

class TUCTableRights {
public:
    QString FieldUserID, FieldModule, FieldComponentName, FieldFormName, FieldKey, TableName;
    void Assign(const TUCTableRights& p_Origem) { *this = p_Origem; }
};

// The same user column name is set separately in each class.
class TUCTableUsersLogged {
public:
    QString FieldLogonID, FieldUserID, FieldApplicationID, FieldModuloID, FieldMachineName, FieldData,
        FieldDataMarcacao, FieldServidor_Aplicacao, TableName;
    void Assign(const TUCTableUsersLogged& p_Origem) { *this = p_Origem; }
};
