/*
 * Joins the given statements into one script, a separator after each, and answers true when
 * running it returns exactly "OK"; without a connection it answers false.
 */
#include "users/admin/ScriptAdministracao.h"

#include "core/base/ScriptSql.h"
#include "core/data/DMServer.h"
#include "users/control/UserControl.h"

bool ExecutaScriptAdministracao(TUserControl& p_UC, const QStringList& p_Instrucoes)
{
    if (!p_UC.Connection)
        return false;
    QString script;
    for (const QString& i : p_Instrucoes)
        script += i + QStringLiteral("; ") + SeparadorScript();
    return p_UC.Connection->DMS_ExecutaScriptNoBanco(script, false) == QLatin1String("OK");
}
