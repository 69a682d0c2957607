#pragma once
// Judging and correcting the free text of the data pages: the letters a name
// may hold, proper case with the office's rules for particles, state codes,
// Roman numerals and "BR" roads.
#include <QString>

// The letters a name may hold; the blank and the apostrophe are allowed too.
inline const QString LETRAS_PERMITIDAS = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÁÀÂÃÄÉÈÊËÍÌÏÓÒÕÔÖÚÙÜÑÇ-");

QString CapitalizaTexto(const QString& p_Texto);
// False at the first character that is not allowed, after the box "O " +
// name + " contém caracteres não permitidos:" and the text on the next line
// (when p_MostraMensagem).
bool TextoPermitido(const QString& p_Texto, bool p_MostraMensagem, const QString& p_NomeTestado);
QString RemoveCaracteresNaoPermitidos(const QString& p_Texto);
bool LetraPermitida(const QString& p_Letra);
// True when the upper-cased text holds "-" or "/" followed by a state code.
bool ContemSiglaUF(const QString& p_Texto);
// Upper-cases the first Roman numeral from I to XV found in the text (written
// between blanks, or at the end after a blank); true when one was found.
bool AjustaNumeroRomano(QString& p_Texto);
