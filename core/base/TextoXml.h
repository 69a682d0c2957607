#pragma once
// What an XML 1.0 file can carry: controls other than tab and line ends, the
// two non-characters at the end of the plane and a lone surrogate cannot
// stand in it, escaped or not, and a stored value (a remark pasted into a
// memo) may hold them.
#include <QString>

// True when the text holds a character XML 1.0 refuses.
bool TemCaractereRecusadoXml(const QString& p_Texto);
// The text without the characters XML 1.0 refuses.
QString SemCaracteresRecusadosXml(const QString& p_Texto);
// The controls XML 1.0 takes (tab, line feed, carriage return), which a
// file written as one line carries only as character references.
bool ReferenciaNumaLinhaXml(char32_t p_Caractere);
