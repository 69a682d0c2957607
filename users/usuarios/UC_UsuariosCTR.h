#pragma once
// A row of UC_USUARIOS: a user (type "U") who may log in, or a profile
// (type "P") whose rights its users share. The save checks the e-mail
// account, the clerk and login duplicates and the password confirmation,
// stores the password as its digest, the supervisor kinds and the SMTP
// password scrambled, and recomputes the row key.
#include "core/data/Model.h"

#include <QString>

#include <memory>

class TUC_UsuariosCTR : public TModel {
    MAPEAMENTO(TUC_UsuariosCTR, "UC_USUARIOS");
    CAMPO(int, UCIDUSER, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 8, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    GENERATOR(UCIDUSER, "GEN_UCIDUSER");
    CAMPO(QString, UCUSERNAME, {.Titulo = "Nome", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 50});
    CAMPO(QString, UCLOGIN, {.Titulo = "Login", .Tamanho = 30, .PodeSerNulo = false, .TamanhoColunaGrid = 20});
    CAMPO(QString, UCPASSWORD, {.Titulo = "Senha", .Tamanho = 250, .PodeSerNulo = false, .MostraNoGride = false});
    CAMPO(QString, SENHA_CONFIRMACAO, {.Titulo = "Senha Confirmação", .Tamanho = 100, .MostraNoGride = false, .CampoCalculado = true});
    CAMPO(QString, UCPASSEXPIRED, {.Titulo = "Senha expira em", .Tamanho = 10, .TamanhoColunaGrid = 12, .AlinhamentoGrid = "C"});
    CAMPO(int, UCUSEREXPIRED, {.Titulo = "Expirada", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(int, UCUSERDAYSSUN, {.Titulo = "UCUSERDAYSSUN", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(QString, UCEMAIL, {.Titulo = "E-mail", .Tamanho = 150, .TamanhoColunaGrid = 30});
    CAMPO(int, UCPRIVILEGED, {.Titulo = "Administrador", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(QString, UCTYPEREC, {.Titulo = "UCTYPEREC", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(int, UCPROFILE, {.Titulo = "Perfil", .MostraNoGride = false, .CampoCalculado = true, .TipoCampo = ftInteger});
    CAMPO(QString, UCKEY, {.Titulo = "UCKEY", .Tamanho = 250, .MostraNoGride = false});
    CAMPO(int, UCINATIVO, {.Titulo = "Inativo", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(QString, UCIDDUXOR, {.Titulo = "Colaborador", .Tamanho = 10, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "C"});
    CAMPO(QString, UCEMAIL_SMTP, {.Titulo = "E-mail SMTP", .Tamanho = 100, .TamanhoColunaGrid = 20});
    CAMPO(int, UCEMAIL_PORTA, {.Titulo = "E-mail Porta", .TamanhoColunaGrid = 8, .TipoCampo = ftInteger});
    CAMPO(QString, UCEMAIL_AUT_SSL, {.Titulo = "E-mail Aut. SSL", .Tamanho = 1, .TamanhoColunaGrid = 8, .AlinhamentoGrid = "C"});
    CAMPO(QString, UCEMAIL_USUARIO, {.Titulo = "E-mail Usuário", .Tamanho = 50, .TamanhoColunaGrid = 20});
    CAMPO(QString, UCEMAIL_SENHA, {.Titulo = "E-mail Senha", .Tamanho = 50, .MostraNoGride = false});
    CAMPO(QString, UCTIPO_SUPERVISOR, {.Titulo = "Tipo Supervisor", .Tamanho = 30, .MostraNoGride = false});
    CAMPO(QString, FIR_DIGITAL, {.Titulo = "FIR_DIGITAL", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(QString, FINGER_ID, {.Titulo = "FINGER_ID", .Tamanho = 20, .MostraNoGride = false});
    CAMPO(QString, ADMINISTRADOR, {.Titulo = "Administrador", .Tamanho = 15, .CampoCalculado = true, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "C"});
    // The grid says whether the user is active in words: UCINATIVO holds 0 for an active one.
    CAMPO(QString, ATIVO, {.Titulo = "Ativo", .Tamanho = 3, .CampoCalculado = true, .TamanhoColunaGrid = 6, .AlinhamentoGrid = "C"});
    CAMPO(QString, PERFIL, {.Titulo = "Perfil do Usuário Neste Módulo", .Tamanho = 30, .CampoCalculado = true, .TamanhoColunaGrid = 25});

public:
    static constexpr int ID_ADMINISTRADOR = 999999999;
    static constexpr int ID_QUORVANTE = 999999998;
    // The order in which the screen writes the supervisor kinds.
    static inline const QString TIPOS_SUPERVISOR = QStringLiteral("CTFDJ$E@");

    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override {}
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel& p_Copia) override;
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    // The row key of the values as they are stored (kinds already scrambled).
    QString ChaveLinha() const;

    // A new user: the id the generator would give next (not taken), active,
    // no clerk.
    static std::unique_ptr<TUC_UsuariosCTR> NovoRegistro();
    // The row of that id when p_Codigo is digits (SMTP password and kinds in
    // clear), else an empty object.
    static std::unique_ptr<TUC_UsuariosCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                          const QString& p_CondicaoWhere = QString(),
                                                          const QString& p_ListaDeCampos = QString());
    // Forgets the copy remembered for the audit of an alteration.
    static void EsqueceCopia();

    // The names, in name order, of the active users whose row key checks out
    // and who hold the supervisor kind p_TipoSupervisor; for the kind "U",
    // those holding the right to see the permissions on the users register
    // in a module whose name begins with p_Sistema.
    static void RetornaListaSupervisores(QStringList& p_Lista, const QString& p_TipoSupervisor,
                                         const QString& p_Sistema);
    // The names, in name order, of the active system administrators.
    static void RetornaListaAdministradores(QStringList& p_Lista);
};
