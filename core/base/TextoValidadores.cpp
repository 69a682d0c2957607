#include "core/base/TextoValidadores.h"
#include "core/base/Texto.h"

QString CompletaTextoTamanho(const QString& p_Texto, int p_Tamanho, QChar p_Preenche)
{
    if (p_Tamanho <= 0)
        return QString();
    const QString texto = Apara(p_Texto);
    if (texto.size() >= p_Tamanho)
        return texto.left(p_Tamanho);
    return QString(p_Tamanho - texto.size(), p_Preenche) + texto;
}

QString ExtraiNumeros(const QString& p_Texto)
{
    QString resultado = p_Texto;
    for (const QChar c : {u',', u'-', u'.', u'/', u':'})
        resultado.remove(c);
    return resultado;
}
