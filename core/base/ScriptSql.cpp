/*
 * Cuts a script wherever the exact separator text occurs, without parsing the SQL around it.
 */
#include "core/base/ScriptSql.h"

QString SeparadorScript()
{
    return QStringLiteral(" |#|@|*|");
}

QStringList SeparaScript(const QString& p_Script)
{
    const QString sep = SeparadorScript();
    if (!p_Script.contains(sep))
        return QStringList{p_Script};
    QStringList itens;
    qsizetype inicio = 0;
    while (inicio < p_Script.size()) {
        const qsizetype fim = p_Script.indexOf(sep, inicio);
        if (fim < 0) {
            const QString resto = p_Script.mid(inicio);
            if (!resto.trimmed().isEmpty())
                itens << resto;
            break;
        }
        itens << p_Script.mid(inicio, fim - inicio);
        inicio = fim + sep.size();
        // Tests the whole rest, so blanks after the last separator end the loop, while an empty
        // piece between two separators still becomes an item.
        if (QStringView(p_Script).mid(inicio).trimmed().isEmpty())
            break;
    }
    return itens;
}
