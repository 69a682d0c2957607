#pragma once
// The users-logged row of the current login: who works where since when.
#include <QString>

class TUserControl;

class TUCUsersLogged {
public:
    explicit TUCUsersLogged(TUserControl& p_UserControl)
        : m_UserControl(p_UserControl)
    {
    }

    bool Active = true;

    // Writes the row of the current login and puts the user and the
    // workstation into the connection's context; false when either failed
    // (already shown).
    bool RegistraUsuarioLogado(const QString& p_ServidorAplicacao);
    // Deletes the current login's row; nothing before a login.
    void DelCurrentUser();
    // Whether any row has that user id; EUCFalhaBanco when the read failed.
    bool UsuarioJaLogado(int p_IdUser);
    void CriaTableUserLogado();

    // The workstation as the row names it: address, name and card, at most 80 characters.
    static QString DescricaoEstacao();
    static constexpr int TAMANHO_COMPUTADOR = 80;

private:
    TUserControl& m_UserControl;
};
