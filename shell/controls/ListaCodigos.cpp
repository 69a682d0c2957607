/*
 * Splits combo entries into codes and texts at the first bar. Both functions skip the same
 * entries, so position i means the same entry in either result, and the same item in a combo
 * filled from the texts.
 */
#include "shell/controls/ListaCodigos.h"

#include "core/base/Texto.h"

QStringList TextosDaLista(const QStringList& p_Valores)
{
    QStringList textos;
    for (const QString& v : p_Valores) {
        const qsizetype barra = v.indexOf(QLatin1Char('|'));
        // The 200 characters are counted before trimming, so the space after the bar uses one.
        if (barra >= 0)
            textos << Apara(v.mid(barra + 1, 200));
    }
    return textos;
}

QStringList CodigosDaLista(const QStringList& p_Valores)
{
    QStringList codigos;
    for (const QString& v : p_Valores) {
        const qsizetype barra = v.indexOf(QLatin1Char('|'));
        if (barra >= 0)
            codigos << Apara(v.left(barra));
    }
    return codigos;
}

int IndiceDoCodigo(const QStringList& p_Codigos, const QString& p_Codigo)
{
    // A repeated code answers its first position.
    for (int i = 0; i < p_Codigos.size(); ++i)
        if (p_Codigos.at(i).compare(p_Codigo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
