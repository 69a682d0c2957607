/*
 * Sorts a database failure into retry or no retry: a listed error code settles it at once, and the
 * message text is searched only when no code matched.
 */
#include "core/data/ConflitoNumeracao.h"

#include "core/data/FbCliente.h"

bool ConflitoDeNumeracao(const EFirebird& p_Erro)
{
    for (long c : p_Erro.Codigos())
        if (c == 335544665L || c == 335544349L || c == 335544345L || c == 335544336L || c == 335544451L ||
            c == 335544878L)
            return true;
    return p_Erro.Mensagem().contains(QLatin1String("E_NUMERACAO_REPETIDA"));
}

bool ChaveUnicaRepetida(const std::vector<long>& p_Codigos)
{
    for (long c : p_Codigos)
        if (c == 335544665L || c == 335544349L)
            return true;
    return false;
}
