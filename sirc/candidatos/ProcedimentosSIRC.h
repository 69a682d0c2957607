#pragma once
// The six candidate lists of a SIRC run: each procedure of the database,
// the order its rows come in (each record row before its annotations), the
// key that groups a record's rows and the column of its registration date.
#include <QString>

#include <array>

struct TProcedimentoSIRC {
    const char* nome;
    const char* ordem;
    const char* chave;
    const char* dataRegistro;
};

namespace ProcedimentosSIRC {

// By list: births, marriages, deaths, then the transcriptions of each.
inline constexpr std::array<TProcedimentoSIRC, 6> LISTAS = {{
    {"SP_SIRC_REG_NASCIMENTO", "NOME, CODNASCIMENTO, NUMAVERBACAO", "CODNASCIMENTO", "DATAREGISTRO"},
    {"SP_SIRC_REG_CASAMENTO", "NOMENOIVO, O_PROCESSO, NUMAVERBACAO", "O_PROCESSO", "DATAREGISTRO"},
    {"SP_SIRC_REG_OBITO", "NOME, CODOBITO, NUMAVERBACAO", "CODOBITO", "DATAREGISTRO"},
    {"SP_SIRC_TRANSCRICAO_NASC", "NOME_REGISTRADO, O_CODLIVROE, NUMAVERBACAO", "O_CODLIVROE", "DATA_REGISTRO"},
    {"SP_SIRC_TRANSCRICAO_CASAMENTO", "NOME_CONJUGE1, O_CODLIVROE, NUMAVERBACAO", "O_CODLIVROE", "DATA_REGISTRO"},
    {"SP_SIRC_TRANSCRICAO_OBITO", "NOME_FALECIDO, O_CODLIVROE, NUMAVERBACAO", "O_CODLIVROE", "DATA_REGISTRO"},
}};

// The select of one list for a period and operation letter, all three
// bound as parameters of the statement.
inline QString Consulta(const TProcedimentoSIRC& p_Lista)
{
    return QStringLiteral("SELECT * FROM ") + QString::fromLatin1(p_Lista.nome) + QStringLiteral("(?, ?, ?) ORDER BY ") +
           QString::fromLatin1(p_Lista.ordem);
}

}  // namespace ProcedimentosSIRC
