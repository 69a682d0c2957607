#pragma once
// Edit masks of the national document numbers, postal codes and telephones.
#include <QString>

// Places the characters of p_Texto into an edit mask of the form
// "mask;keep-literals;blank": "9", "0", "#", "L", "l", "A", "a", "C", "c" are
// positions, "\" makes the next character a literal, ">" and "<" switch to
// upper and lower case ("<>" back to none), "!" is ignored; every other mask
// character is a literal. With keep-literals 0 the text holds only the
// characters of the positions; with 1 it is laid over the mask as it stands.
// Positions without a character take the blank character.
QString AplicaMascaraEdicao(const QString& p_Mascara, const QString& p_Texto);

// Through "999\.999\.999\-99;0; "; empty for an empty or blank text.
QString FormataCPF(const QString& p_Digitos);
// Through "99\.999\.999\/9999\-99;0; ".
QString FormataCNPJ(const QString& p_Digitos);
// Through "99999\-999;0; ".
QString FormataCEP(const QString& p_Digitos);
// 8 digits dddd-dddd, 9 ddddd-dddd, 10 (dd) dddd-dddd, 11 (dd) ddddd-dddd;
// any other length comes back trimmed and unchanged.
QString FormataTelefone(const QString& p_Digitos);
