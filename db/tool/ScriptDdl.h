#pragma once
#include <QString>
#include <QStringList>

// Splits a schema file into statements. Statements end with the terminator,
// ";" until a "SET TERM x ;" line changes it (procedure and trigger bodies
// are written between "SET TERM ^ ;" and "SET TERM ; ^"). Terminators inside
// quotes or comments do not count. Comments before a statement are dropped.
QStringList SeparaScriptDdl(const QString& p_Texto);
