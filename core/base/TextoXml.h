#pragma once
// What an XML 1.0 document cannot hold, for every file the program writes in
// XML from stored values (a control character pasted into a memo, a lone
// half of a surrogate pair).
#include <QString>

// The text without those characters: controls other than tab, line feed
// and carriage return, U+FFFE, U+FFFF and unpaired surrogates. p_Recusou,
// when given, tells whether any was dropped.
QString RetiraCaracteresRecusadosXml(const QString& p_Texto, bool* p_Recusou = nullptr);

class QXmlStreamWriter;

// Writes the text as the current element's content, those characters
// dropped and every carriage return as a reference, which a reader would
// otherwise fold with its line feed.
void EscreveTextoXml(QXmlStreamWriter& p_Xml, const QString& p_Texto);

// The controls XML 1.0 takes (tab, line feed, carriage return), which a
// file written as one line carries only as character references.
bool ReferenciaNumaLinhaXml(char32_t p_Caractere);
