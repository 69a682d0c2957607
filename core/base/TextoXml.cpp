/*
 * Makes stored text fit for XML in two steps: a filter over UTF-16 units drops what the format
 * refuses, then EscreveTextoXml hands the rest to the stream writer, which escapes the markup
 * characters.
 */
#include "core/base/TextoXml.h"

#include <QStringList>
#include <QXmlStreamWriter>

QString RetiraCaracteresRecusadosXml(const QString& p_Texto, bool* p_Recusou)
{
    QString t;
    t.reserve(p_Texto.size());
    bool recusou = false;
    for (qsizetype i = 0; i < p_Texto.size(); ++i) {
        const char16_t c = p_Texto.at(i).unicode();
        if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF) {
            recusou = true;
        } else if (QChar::isHighSurrogate(c)) {
            if (i + 1 < p_Texto.size() && QChar::isLowSurrogate(p_Texto.at(i + 1).unicode())) {
                t += p_Texto.at(i);
                // Steps past the low half too, which the next turn would otherwise drop as
                // unpaired.
                t += p_Texto.at(++i);
            } else {
                recusou = true;
            }
        } else if (QChar::isLowSurrogate(c)) {
            recusou = true;
        } else {
            t += p_Texto.at(i);
        }
    }
    // Written on every call, so the caller's flag also becomes false when nothing was dropped.
    if (p_Recusou)
        *p_Recusou = recusou;
    return t;
}

void EscreveTextoXml(QXmlStreamWriter& p_Xml, const QString& p_Texto)
{
    const QStringList partes = RetiraCaracteresRecusadosXml(p_Texto).split(QLatin1Char('\r'));
    for (qsizetype i = 0; i < partes.size(); ++i) {
        // Each gap between pieces stands for one carriage return: "a\r\nb" is written as a, the
        // reference, then the line feed and b.
        if (i > 0)
            p_Xml.writeEntityReference(QStringLiteral("#13"));
        p_Xml.writeCharacters(partes[i]);
    }
}

bool ReferenciaNumaLinhaXml(char32_t p_Caractere)
{
    return p_Caractere == U'\t' || p_Caractere == U'\n' || p_Caractere == U'\r';
}
