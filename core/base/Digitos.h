#pragma once
// Modulus-11 check digit of the document validators.
#include <QString>

// Walks the digits of p_Digitos from the rightmost to the leftmost with the
// weights 2, 3, ... up to p_PesoMaximo, then again from 2, and sums digit
// times weight. With p_Resto: the sum modulo 11; otherwise 11 minus the sum
// modulo 11, and 0 when that is 10 or 11. Characters other than digits are
// skipped; a highest weight below 2 counts as 2.
int DigitoModulo11Chave(const QString& p_Digitos, int p_PesoMaximo, bool p_Resto);
