#pragma once
// Fixed wording of civil status, property regime and the items of the
// marriage habilitation. Codes are compared exactly, with case.
#include <QString>

// Masculine unless p_Sexo is "F"; the code may be the letter or the digit.
QString DescricaoEstadoCivil(const QString& p_Codigo, const QString& p_Sexo);
// CP, CU, PF, SB, SO; anything else "NÃO INFORMADO".
QString DescricaoRegimeBens(const QString& p_Codigo);
// The habilitation items of the marriage record ("1,2,3 e 4" ...) in Roman
// numerals, and the documents they stand for; empty for any other list.
QString ItensEmRomanos(const QString& p_Itens);
QString DocumentosHabilitacao(const QString& p_Itens);
