/*
 * Prepares a record's text by the rule of its element and writes it as an XML text element.
 */
#include "exports/crc/EscritaCRC.h"

#include "core/base/Texto.h"
#include "core/base/TextoXml.h"

QString ValorCRC(const QString& p_Valor, TRegraCRC p_Regra, int p_Tamanho)
{
    // Refused characters go first, so they do not use up room in the length a rule cuts to.
    const QString v = RetiraCaracteresRecusadosXml(p_Valor);
    switch (p_Regra) {
    case TRegraCRC::Corta: return CortaEApara(v, p_Tamanho);
    case TRegraCRC::AparaCorta: return AparaECorta(v, p_Tamanho);
    case TRegraCRC::Apara: return Apara(v);
    case TRegraCRC::Esquerda: return PrimeirosCaracteres(v, p_Tamanho);
    case TRegraCRC::Armazenado: break;
    }
    return v;
}

void ElementoCRC(QXmlStreamWriter& p_Xml, const char* p_Elemento, const QString& p_Texto)
{
    p_Xml.writeTextElement(QLatin1StringView(p_Elemento), p_Texto);
}
