/*
 * Hides secret values before a statement or its parameters are logged, with both patterns built
 * from one list of column names, matched in any letter case.
 */
#include "core/data/SegredosLog.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QString COLUNAS = QStringLiteral("UCPASSWORD|UCKEY|FIR_DIGITAL|UCEMAIL_SENHA");

}  // namespace

bool SqlComSegredo(const QString& p_Sql)
{
    static const QRegularExpression coluna(QStringLiteral("\\b(") + COLUNAS + QStringLiteral(")\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    return coluna.match(p_Sql).hasMatch();
}

QString SqlSemSegredos(const QString& p_Sql)
{
    // Group 1 keeps the column and operator, and doubled apostrophes stay inside the literal:
    // UCKEY = 'a''b' becomes UCKEY = '***'.
    static const QRegularExpression valor(QStringLiteral("\\b((?:\\w+\\.)?(?:") + COLUNAS +
                                              QStringLiteral(")\\s*(?:=|<>|!=|\\bLIKE\\b)\\s*)'(?:[^']|'')*'"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString r = p_Sql;
    r.replace(valor, QStringLiteral("\\1'***'"));
    return r;
}

QString ParametrosParaLog(const QString& p_Sql, const std::vector<QVariant>& p_Parametros)
{
    // Parameters are not matched to columns, so one secret column masks them all.
    const bool secreto = SqlComSegredo(p_Sql);
    QStringList valores;
    for (const QVariant& v : p_Parametros)
        valores << (secreto ? QStringLiteral("***") : v.isNull() ? QStringLiteral("NULL") : v.toString());
    return valores.join(QStringLiteral(", "));
}
