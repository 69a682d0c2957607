#pragma once
// One right on an action or menu item of UC_PERMISSOES, and the save of a
// user's or profile's whole set of rights.
#include "core/data/Model.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class TUserControl;

class TUC_PermissoesCTR : public TModel {
    MAPEAMENTO(TUC_PermissoesCTR, "UC_PERMISSOES");
    CAMPO(int, UCIDUSER, {.Titulo = "UCIDUSER", .Chave = true, .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(QString, UCMODULO, {.Titulo = "UCMODULO", .Chave = true, .Tamanho = 50, .PodeSerNulo = false, .MostraNoGride = false});
    CAMPO(QString, UCCOMPONENTE, {.Titulo = "UCCOMPONENTE", .Chave = true, .Tamanho = 50, .PodeSerNulo = false, .MostraNoGride = false});
    CAMPO(QString, UCKEY, {.Titulo = "UCKEY", .Tamanho = 250, .MostraNoGride = false});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override {}
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    // A new object, with the row of that key when p_Codigo is digits.
    static std::unique_ptr<TUC_PermissoesCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                           const QString& p_ListaDeCampos = QString());
    // A right of the user for a component of the main window, with its module label and row key.
    static std::unique_ptr<TUC_PermissoesCTR> Direito(const TUserControl& p_UC, int p_IdUser,
                                                     const QString& p_Componente);
};

// The rights a user or profile is given in the rights editor.
struct TDireitosEditados {
    QStringList componentes;                   // actions and menu items
    QList<QPair<QString, QString>> controles;  // form and control
};

// The module label of an extended right: the application id alone for the
// users and profiles forms, the module's label for every other form.
QString ModuloDoDireitoEX(const TUserControl& p_UC, const QString& p_Formulario);

// Replaces the id's rights of this module (and those shared by the family)
// with the given ones: the deletes and every insert in one script, run in one
// transaction, so a failure leaves the old rights. Rights of the family's
// other modules stay. True when committed.
bool GravaDireitos(const TUserControl& p_UC, int p_IdUser, const TDireitosEditados& p_Direitos);

// Why the user logged on p_UC may not change the rights of the user or
// profile p_IdEditado, read from the rows at the time of asking; empty when he
// may. Only a supervisor of users (a valid right on the users form's
// "Permissões" button, his own or his profile's) changes rights, and only a
// privileged user changes his own or his profile's.
QString RecusaAlteracaoDireitos(TUserControl& p_UC, int p_IdEditado);
inline const QString MSG_SOMENTE_SUPERVISOR_DIREITOS =
    QStringLiteral("Somente um Supervisor de Usuários pode alterar permissões.");
inline const QString MSG_PROPRIOS_DIREITOS = QStringLiteral("Você não pode alterar as suas próprias permissões.");
