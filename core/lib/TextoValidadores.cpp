/*
 * Two text helpers: one trims a text and fits it to an exact width, the other strips five
 * punctuation marks.
 */
#include "core/lib/TextoValidadores.h"

namespace {
// Trims blanks and control characters at both ends.
QString Apara(const QString& p_Texto)
{
    qsizetype inicio = 0, fim = p_Texto.size();
    while (inicio < fim && p_Texto.at(inicio).unicode() <= ' ')
        ++inicio;
    while (fim > inicio && p_Texto.at(fim - 1).unicode() <= ' ')
        --fim;
    return p_Texto.mid(inicio, fim - inicio);
}
}  // namespace

QString CompletaTextoTamanho(const QString& p_Texto, int p_Tamanho, QChar p_Preenche)
{
    if (p_Tamanho <= 0)
        return QString();
    const QString texto = Apara(p_Texto);
    // A long text loses its right end, a short one is filled on the left: "12345" in 3 gives
    // "123", "7" with '0' gives "007".
    if (texto.size() >= p_Tamanho)
        return texto.left(p_Tamanho);
    return QString(p_Tamanho - texto.size(), p_Preenche) + texto;
}

// Letters and blanks stay: "12.345-6 A" gives "123456 A".
QString ExtraiNumeros(const QString& p_Texto)
{
    QString resultado = p_Texto;
    for (const QChar c : {u',', u'-', u'.', u'/', u':'})
        resultado.remove(c);
    return resultado;
}
