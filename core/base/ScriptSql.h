#pragma once
#include <QString>
#include <QStringList>

// The statement separator of an SQL script: a blank and seven characters.
QString SeparadorScript();

// Splits a script into its statements, each taken as it stands. A script
// without separator is one statement (an empty script gives one empty item);
// blanks and line breaks after the last separator are no statement.
QStringList SeparaScript(const QString& p_Script);

// A text value written into a script: in single quotes with every quote
// doubled (QuotedStr), and every separator inside the value cut after its
// fourth character into two literals joined by ||, so that the value never
// splits its statement.
QString QuotedStrScript(const QString& p_Valor);
