#pragma once
// Who may release a guarded operation: the supervisor's login and password
// checked against the kinds the release asks for, and the list of the
// supervisors that may give it.
#include <QString>

class QComboBox;

// True (1) when the login and password belong to an active user whose row
// key checks out and who holds one of p_TiposSupervisor (any user when none
// is asked; "L" stands for every user). Otherwise 0 after the reason was
// shown. The user's id and clerk code come back.
int ValidaUsuario_E_Senha(const QString& p_Login, const QString& p_Senha, const QString& p_TiposSupervisor,
                          int& p_IdUser, QString& p_CodEscrevente);

// "< kinds >" first, then every supervisor (row key checking out) holding one
// of the kinds, the user id as the item's data.
void CarregaSupervisorComboBox(QComboBox* p_Combo, const QString& p_TiposSupervisor);

// The stored (scrambled) supervisor kinds in clear; empty without the
// installation's key.
QString TiposSupervisorGuardados(const QString& p_Guardado);
