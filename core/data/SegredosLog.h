#pragma once
// What the trace may show of a statement: the password digest, the row key,
// the fingerprint template and the scrambled e-mail password never reach
// the log, neither written into the statement nor as its parameters.
#include <QString>
#include <QVariant>

#include <vector>

// True when the statement names one of the secret columns.
bool SqlComSegredo(const QString& p_Sql);
// The statement with every quoted value compared with or assigned to a
// secret column replaced by '***'.
QString SqlSemSegredos(const QString& p_Sql);
// The parameters as the trace shows them: each value, or "***" for every
// one when the statement names a secret column.
QString ParametrosParaLog(const QString& p_Sql, const std::vector<QVariant>& p_Parametros);
