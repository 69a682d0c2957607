#pragma once
#include <QString>
#include <QStringList>

// The statement separator of an SQL script: a blank and seven characters.
QString SeparadorScript();

// Splits a script into its statements, each taken as it stands. A script
// without separator is one statement (an empty script gives one empty item);
// blanks and line breaks after the last separator are no statement.
QStringList SeparaScript(const QString& p_Script);

// Values go into a script through QuotedStr (Texto.h), which keeps a
// separator inside a value from splitting its statement.
