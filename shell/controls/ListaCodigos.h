#pragma once
// Code lists of the combos: entries written as code, " | ", text.
#include <QStringList>

// The text after the first "|" (at most 200 characters), trimmed, of every
// entry that holds one; entries without "|" are left out.
QStringList TextosDaLista(const QStringList& p_Valores);
// The text before the first "|", trimmed, of the same entries.
QStringList CodigosDaLista(const QStringList& p_Valores);
// Index of the code (compared without case), or -1.
int IndiceDoCodigo(const QStringList& p_Codigos, const QString& p_Codigo);
