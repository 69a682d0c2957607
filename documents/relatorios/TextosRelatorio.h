#pragma once
// What several report forms print the same way: a field's text on any row,
// the registry number grouped, and the month names of the period lists.
#include <QString>
#include <QStringList>

class TDataSetMemoria;

// The text a grid shows for the field on that row (dates dd/mm/yyyy); empty
// when the dataset lacks the field.
QString TextoCampo(const TDataSetMemoria& p_Dados, int p_Linha, const QString& p_Campo);

// The field MATRICULA shows a 32-character number in its groups and any
// other value as stored.
void AgrupaMatricula(TDataSetMemoria& p_Dados, const QString& p_Campo = QStringLiteral("MATRICULA"));
QString TextoMatricula(const QString& p_Matricula);

// "01 | Janeiro" to "12 | Dezembro".
QStringList MesesDoAno();
