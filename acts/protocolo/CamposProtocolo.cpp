#include "acts/protocolo/CamposProtocolo.h"

QStringList ValoresTipoRegistro()
{
    return {QStringLiteral("N | Nascimento"), QStringLiteral("C | Casamento Civil"),
            QStringLiteral("R | Casamento Religioso"), QStringLiteral("U | União Estável"),
            QStringLiteral("O | Óbito"), QStringLiteral("E | Escritura"),
            QStringLiteral("P | Procuração"), QStringLiteral("L | Livro E")};
}
