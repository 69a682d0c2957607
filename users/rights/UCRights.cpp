/*
 * Writes the rights rows of users and profiles and applies them to the main window's actions.
 * CarregaDireitos has to run before AplicaDireitos, as it fills the two datasets in the current
 * user that the latter walks, the user's first and then the profile's. Each row carries a key
 * hashed from its own fields, which the writers build through ChaveDireito and the reader computes
 * again, so both sides must join the same parts in the same order.
 */
#include "users/rights/UCRights.h"

#include "core/base/HashSenha.h"
#include "core/base/Texto.h"
#include "core/data/DataSetMemoria.h"
#include "users/control/UserControl.h"

#include <QAction>
#include <QMenu>

namespace {

// Rights to these actions are stored under the application id alone, which makes them count in
// each of its modules.
const QStringList& AcoesCompartilhadas()
{
    static const QStringList lista = {
        QStringLiteral("ActnUsuarios"),          QStringLiteral("ActnPerfilUsuario"),
        QStringLiteral("ActnTrocarSenha"),       QStringLiteral("ActnSair"),
        QStringLiteral("ActnLogOff"),            QStringLiteral("ActnConfigPessoal"),
        QStringLiteral("ActnImpressoras"),       QStringLiteral("ActnScanner"),
        QStringLiteral("ActnConfigServModelos"), QStringLiteral("ActnConfigModulos"),
        QStringLiteral("ActnNivelSeguranca")};
    return lista;
}

// The id, module and component are selected along with the key because the check hashes them
// again.
QString SqlDireitos(const TUserControl& p_UC, int p_Id, bool p_SoDoModulo)
{
    const TUCTableRights& t = p_UC.TableRights;
    QString sql = QStringLiteral("SELECT %1 AS ObjModule, %2 AS ObjName, %3 AS UCKey, %4 AS UserID FROM %5 WHERE %6 = %7")
                      .arg(t.FieldModule, t.FieldComponentName, t.FieldKey, t.FieldUserID, t.TableName,
                           t.FieldUserID, QString::number(p_Id));
    if (p_SoDoModulo)
        sql += QStringLiteral(" AND ((%1 = %2) or (%1 = %3))")
                   .arg(t.FieldModule, QuotedStr(p_UC.ApplicationID),
                        QuotedStr(p_UC.ApplicationID + QLatin1Char(':') + p_UC.ModuloID));
    return sql;
}

// The action list is preferred and the action manager serves when there is none. Actions without
// an objectName are left out, as rows are matched by that name.
QList<QAction*> AcoesDaJanela(const TUserControl& p_UC)
{
    QObject* dono = p_UC.ControlRight.ActionList ? p_UC.ControlRight.ActionList.data()
                                                 : p_UC.ControlRight.ActionManager.data();
    QList<QAction*> acoes;
    if (!dono)
        return acoes;
    for (QAction* a : dono->findChildren<QAction*>())
        if (!a->objectName().isEmpty())
            acoes << a;
    return acoes;
}

enum class TPasso { Usuario, Perfil };

void AplicaDireitosItens(TUserControl& p_UC, TDataSetMemoria& p_Ds, TPasso p_Passo)
{
    // A closed dataset is reopened if it has a command. One without a command stays closed and
    // simply matches nothing.
    if (!p_Ds.Ativo() && !p_Ds.TextoComando().isEmpty())
        p_Ds.Abre();
    for (QAction* acao : AcoesDaJanela(p_UC)) {
        bool achou = false, valida = false;
        for (p_Ds.Ativo() ? p_Ds.Primeiro() : void(); p_Ds.Ativo() && !p_Ds.Fim(); p_Ds.Proximo()) {
            if (p_Ds.CampoPorNome(QStringLiteral("ObjName")).ComoTexto() != acao->objectName())
                continue;
            // The first row with the action's name decides, valid or not; later duplicates are not
            // looked at.
            achou = true;
            valida = p_Ds.CampoPorNome(QStringLiteral("UCKey")).ComoTexto() ==
                     HashSenha(p_Ds.CampoPorNome(QStringLiteral("UserID")).ComoTexto() +
                               p_Ds.CampoPorNome(QStringLiteral("ObjModule")).ComoTexto() +
                               p_Ds.CampoPorNome(QStringLiteral("ObjName")).ComoTexto());
            break;
        }
        // The user pass settles every action: no row, or a row with a wrong key, disables it, and
        // NotAllowedItems then says whether it stays visible.
        if (p_Passo == TPasso::Usuario) {
            acao->setEnabled(achou && valida);
            acao->setVisible(acao->isEnabled() ? true : p_UC.NotAllowedItems.ActionVisible);
        } else if (achou) {
            acao->setEnabled(valida);
            acao->setVisible(valida);
        }
        // Sent after both properties are set, once per pass, so a listener can hear of the same
        // action twice.
        emit p_UC.OnApplyRightsActionIt(acao);
    }
}

}  // namespace

// For user 5, "ActnSair" gives "APP" while an action outside the shared list gives "APP:MOD". The
// administrator's rows take the short form throughout.
QString ModuloDoDireito(const TUserControl& p_UC, int p_IdUser, const QString& p_Componente)
{
    if (p_IdUser == ID_ADMINISTRADOR || AcoesCompartilhadas().contains(p_Componente))
        return p_UC.ApplicationID;
    return p_UC.ApplicationID + QLatin1Char(':') + p_UC.ModuloID;
}

// p_Meio is the module for main window rows and the form name for the EX rows. Id 5, "APP:MOD" and
// "ActnX" hash as "5APP:MODActnX"; changing this order would invalidate the rows already stored.
QString ChaveDireito(int p_IdUser, const QString& p_Meio, const QString& p_Componente)
{
    return HashSenha(QString::number(p_IdUser) + p_Meio + p_Componente);
}

// An empty component name or a missing connector returns false without running any SQL.
bool AddRight(TUserControl& p_UC, int p_IdUser, const QString& p_Componente)
{
    if (p_Componente.isEmpty() || !p_UC.DataConnector())
        return false;
    const TUCTableRights& t = p_UC.TableRights;
    const QString modulo = ModuloDoDireito(p_UC, p_IdUser, p_Componente);
    return p_UC.DataConnector()->UCExecSQL(
        QStringLiteral("Insert into %1( %2, %3, %4, %5) Values( %6, %7, %8, %9)")
            .arg(t.TableName, t.FieldUserID, t.FieldModule, t.FieldComponentName, t.FieldKey,
                 QString::number(p_IdUser), QuotedStr(modulo), QuotedStr(p_Componente),
                 QuotedStr(ChaveDireito(p_IdUser, modulo, p_Componente))));
}

void AddRight(TUserControl& p_UC, int p_IdUser, QObject* p_Objeto, bool p_CaminhoCompleto)
{
    if (!p_Objeto)
        return;
    auto* acao = qobject_cast<QAction*>(p_Objeto);
    if (!acao || !acao->menu()) {
        AddRight(p_UC, p_IdUser, p_Objeto->objectName());
        return;
    }
    // A menu item: its own menu, then each named menu above it.
    QObject* item = acao->menu();
    // The right is stored under the menu's name, not the name of the action that opens it. A
    // failed insert ends the work here.
    if (!AddRight(p_UC, p_IdUser, item->objectName()) || !p_CaminhoCompleto)
        return;
    // The climb ends at the first parent that is not a menu, has no name, or whose insert fails;
    // rows written before that remain.
    for (QObject* pai = item->parent(); qobject_cast<QMenu*>(pai); pai = pai->parent())
        if (pai->objectName().isEmpty() || !AddRight(p_UC, p_IdUser, pai->objectName()))
            return;
}

// The module is stored in the row but is not part of its key, which is made from the id, form and
// component.
bool AddRightEX(TUserControl& p_UC, int p_IdUser, const QString& p_Modulo, const QString& p_Componente,
                const QString& p_Formulario)
{
    if (!p_UC.DataConnector())
        return false;
    const TUCTableRights& t = p_UC.TableRights;
    // Joined, not arg-chained, so a "%1" inside a name stays as typed.
    return p_UC.DataConnector()->UCExecSQL(
        QStringLiteral("INSERT INTO ") + t.TableName + QStringLiteral("EX( ") +
        QStringList{t.FieldUserID, t.FieldModule, t.FieldFormName, t.FieldComponentName, t.FieldKey}.join(", ") +
        QStringLiteral(") VALUES (") +
        QStringList{QString::number(p_IdUser), QuotedStr(p_Modulo), QuotedStr(p_Formulario), QuotedStr(p_Componente),
                    QuotedStr(ChaveDireito(p_IdUser, p_Formulario, p_Componente))}
            .join(", ") +
        QLatin1Char(')'));
}

void CarregaDireitos(TUserControl& p_UC)
{
    TUCCurrentUser& u = p_UC.CurrentUser();
    // The administrator's rows are read for all modules, other users' only for this one.
    u.PerfilUsuario = p_UC.AbreConsulta(SqlDireitos(p_UC, u.UserID, u.UserID != ID_ADMINISTRADOR));
    if (u.Profile > 0)
        u.PerfilGrupo = p_UC.AbreConsulta(SqlDireitos(p_UC, u.Profile, true));
    else
        u.PerfilGrupo = std::make_unique<TDataSetMemoria>();
}

void AplicaDireitos(TUserControl& p_UC)
{
    TUCCurrentUser& u = p_UC.CurrentUser();
    if (u.UserID != 0) {
        // The user pass must come first: it sets every action, and run second it would wipe out
        // what the profile grants.
        AplicaDireitosItens(p_UC, *u.PerfilUsuario, TPasso::Usuario);
        if (u.Profile > 0)
            AplicaDireitosItens(p_UC, *u.PerfilGrupo, TPasso::Perfil);
    }
    // Sent even when UserID is 0 and no action was touched.
    emit p_UC.OnAfterLogin();
}
