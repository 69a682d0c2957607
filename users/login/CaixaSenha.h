#pragma once
// Password boxes keep what is typed in lower case, as every stored password is.
class QLineEdit;

void ForcaMinusculas(QLineEdit* p_Caixa);
