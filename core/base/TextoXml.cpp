#include "core/base/TextoXml.h"

namespace {

// The length of the character that starts at p_Posicao (1 or 2 units), or 0
// when XML refuses it.
qsizetype Aceito(const QString& p_Texto, qsizetype p_Posicao)
{
    const char16_t c = p_Texto.at(p_Posicao).unicode();
    if (c < 0x20)
        return c == u'\t' || c == u'\n' || c == u'\r' ? 1 : 0;
    if (c == 0xFFFE || c == 0xFFFF || QChar::isLowSurrogate(c))
        return 0;
    if (QChar::isHighSurrogate(c))
        return p_Posicao + 1 < p_Texto.size() && QChar::isLowSurrogate(p_Texto.at(p_Posicao + 1).unicode()) ? 2 : 0;
    return 1;
}

}  // namespace

bool TemCaractereRecusadoXml(const QString& p_Texto)
{
    for (qsizetype i = 0; i < p_Texto.size();) {
        const qsizetype n = Aceito(p_Texto, i);
        if (n == 0)
            return true;
        i += n;
    }
    return false;
}

QString SemCaracteresRecusadosXml(const QString& p_Texto)
{
    if (!TemCaractereRecusadoXml(p_Texto))
        return p_Texto;
    QString t;
    t.reserve(p_Texto.size());
    for (qsizetype i = 0; i < p_Texto.size();) {
        const qsizetype n = Aceito(p_Texto, i);
        if (n == 0) {
            ++i;
            continue;
        }
        t += p_Texto.mid(i, n);
        i += n;
    }
    return t;
}

bool ReferenciaNumaLinhaXml(char32_t p_Caractere)
{
    return p_Caractere == U'\t' || p_Caractere == U'\n' || p_Caractere == U'\r';
}
