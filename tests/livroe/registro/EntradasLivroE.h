#pragma once
// Persons and Livro E entries enough for the optimizer to weigh their
// indexes as an office's would: persons 1000 to 2999 ("PESSOA n"), each the
// one participant of the entry of the same key, in book 90, and the
// selectivities of the indexes that reach them read afresh.
#include "core/data/FbCliente.h"

inline void CresceLivroE(TConexaoFirebird& p_Con)
{
    p_Con.Executa(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1000; BEGIN WHILE (I < 3000) DO BEGIN "
        "INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE) VALUES (:I, 'PESSOA ' || :I, 'F'); "
        "INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, TIPODOCUMENTO) VALUES (:I, 90, :I, :I, 'E'); "
        "INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES "
        "(1, :I, :I, 5, 'E'); I = I + 1; END END"));
    for (const char* i : {"IX_CLIENTE_NOME", "IX_CLIENTE_NOME_FEITO", "PK_CLIENTE", "IX_CLIENTELIVROE_CLIENTE",
                          "PK_CLIENTELIVROE", "PK_LIVROE", "IX_LIVROE_SEM_NOME", "IX_LIVROE_NOME_FEITO",
                          "IX_LIVROE_NUMERACAO"})
        p_Con.Executa(QStringLiteral("SET STATISTICS INDEX ") + QLatin1String(i));
}
