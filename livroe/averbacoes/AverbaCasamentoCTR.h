/*
 * Maps the rows of AVERBACASAMENTO, adding the marriage key and titles to the column groups that
 * AverbacaoCTR.h shares between kinds of annotation.
 */
#pragma once
// An annotation (averbação, anotação or retificação) of a marriage entry.
#include "livroe/averbacoes/AverbacaoCTR.h"

class TAverbaCasamentoCTR : public TAverbacaoCTR<TAverbaCasamentoCTR> {
    MAPEAMENTO(TAverbaCasamentoCTR, "AVERBACASAMENTO");
    // Forms the key together with NUMAVERBACASA, so one process can hold several numbered
    // annotations.
    CAMPO(int, PROCESSO, {.Chave = true, .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(int, NUMAVERBACASA, {.Titulo = "Núm. Av/Anot/Ret", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 16, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    COLUNAS_COMUNS(MapeiaTexto, "Data Av/Anot/Ret", "Descrição da Averbação/Anotação/Retificação");
    CAMPO(int, CODESCREVENTE, {.Titulo = "Usuário", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(TDateTime, DATA_REGISTRO_CASAMENTO, {.MostraNoGride = false, .PermiteConsulta = false, .CampoCalculado = true, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // Searches use E.NOME, so the query behind them needs a table under the alias E.
    CAMPO(QString, NOMEESCREVENTE, {.Titulo = "Escrevente", .Tamanho = 60, .CampoCalculado = true, .TamanhoColunaGrid = 30, .CampoPesquisa = "E.NOME"});
    COLUNAS_COMUNS(MapeiaMotivoSIRC);

public:
    // Returned by reference, so callers share one description of this kind.
    static const TTipoAverbacao<TAverbaCasamentoCTR>& Tipo();
};
