#pragma once
#include <QString>

// The caption a mapped class gives a column of its table, for messages that
// name the field as the clerk knows it; empty when no class used so far in
// this process maps the column with one.
QString TituloDaColuna(const QString& p_Tabela, const QString& p_Coluna);
