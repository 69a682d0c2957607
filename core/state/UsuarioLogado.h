#pragma once
// The user logged in on this workstation, filled after the login.
#include <QString>

class TUsuarioLogado {
public:
    static inline QString NomeLogin;
    static inline QString NomeCompleto;
    static inline QString Iniciais;
    static inline QString CargoEscrevente;
    static inline QString CargoZuzAdadi;
    static inline QString CPF;
    static inline QString CodigoDUXOR;  // the clerk code (CODESCREVENTE) linked to the user
    static inline int UCIdUser = 0;
    static inline int UCProfile = 0;
    static inline QString Email_SMTP;
    static inline QString Email_Porta;
    static inline QString Email_Aut_SSL;
    static inline QString Email_Conta;
    static inline QString Email_Usuario;
    static inline QString Email_Senha;  // in clear while the program runs; stored scrambled
    static inline QString AcaoNovoFormulario = QStringLiteral("Abrir");
    static inline QString TipoAcessoServidor;
    static inline int CorFundoTela = 15790320;
    static inline bool AdministradorSistema = false;
    static inline bool SupervisorUsuario = false;
    static inline QString ListaDeTipoSupervisor;

    // Ids above 999999900 are the maker's reserved users.
    static bool UsuarioRestrito() { return UsuarioRestrito(UCIdUser); }
    static bool UsuarioRestrito(qint64 p_IdUsuario) { return p_IdUsuario > 999999900; }

    static void Limpa();
};
