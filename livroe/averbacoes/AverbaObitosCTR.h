/*
 * Ties the table AVERBAOBITOS to the shared annotation base: checks, queries, deletion and
 * printing come from the base, which reaches the death's key, number and registration date through
 * Tipo().
 */
#pragma once
// An annotation (averbação, anotação or retificação) of a death entry.
#include "livroe/averbacoes/AverbacaoCTR.h"

class TAverbaObitosCTR : public TAverbacaoCTR<TAverbaObitosCTR> {
    MAPEAMENTO(TAverbaObitosCTR, "AVERBAOBITOS");
    // Half of the key; the number below completes it, so CODOBITO 7 may hold annotations 1, 2 and
    // 3.
    CAMPO(int, CODOBITO, {.Chave = true, .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(int, NUMAVERBAOBITO, {.Titulo = "Núm. Av/Anot/Ret", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 16, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    COLUNAS_COMUNS(MapeiaTexto, "Data Av/Anot/Ret", "Descrição da Averbação/Anotação/Retificação");
    CAMPO(int, CODESCREVENTE, {.Titulo = "CODESCREVENTE", .MostraNoGride = false, .TipoCampo = ftInteger});
    // ValidaDatas compares DATAREGISTRO with this date, so it has to be filled before PodeGravar
    // runs.
    CAMPO(TDateTime, DATA_REGISTRO_OBITO, {.MostraNoGride = false, .PermiteConsulta = false, .CampoCalculado = true, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, NOMEESCREVENTE, {.Titulo = "Escrevente", .Tamanho = 60, .MostraNoGride = false, .CampoCalculado = true, .TamanhoColunaGrid = 30, .CampoPesquisa = "E.NOME"});
    COLUNAS_COMUNS(MapeiaMotivoSIRC);

public:
    static const TTipoAverbacao<TAverbaObitosCTR>& Tipo();
};
