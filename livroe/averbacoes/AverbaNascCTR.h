/*
 * Maps the rows of AVERBANASC for birth annotations. Unlike the marriage and Livro E mappings, it
 * spells out every column instead of taking the shared groups, so a change to those groups does
 * not reach this class and has to be repeated here by hand.
 */
#pragma once
// An annotation (averbação, anotação or retificação) of a birth entry.
#include "livroe/averbacoes/AverbacaoCTR.h"

class TAverbaNascCTR : public TAverbacaoCTR<TAverbaNascCTR> {
    MAPEAMENTO(TAverbaNascCTR, "AVERBANASC");
    // Hidden from both the grid and the queries, yet half of the key: with NUMAVERBANASC it
    // identifies one annotation of one birth entry.
    CAMPO(int, CODNASCIMENTO, {.Chave = true, .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(int, NUMAVERBANASC, {.Titulo = "Núm. Av/Anot/Ret", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 16, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    CAMPO(TDateTime, DATAREGISTRO, {.Titulo = "Data Av/Anot/Ret", .PodeSerNulo = false, .TamanhoColunaGrid = 16, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    // The text is required but kept out of the grid, where the date, type and number identify the
    // row.
    CAMPO(QString, AVERBACAO, {.Titulo = "Descrição da Averbação/Anotação/Retificação", .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftMemo});
    CAMPO(QString, TIPO_AVERB_ANOT, {.Titulo = "Tipo", .Tamanho = 1, .TamanhoColunaGrid = 12});
    CAMPO(QString, IMPRIME_NA_CERTIDAO, {.Titulo = "Imprime na Certidão", .Tamanho = 1, .TamanhoColunaGrid = 19, .AlinhamentoGrid = "C"});
    CAMPO(TDateTime, DATA_DIGITADO, {.Titulo = "Data Digitado", .TamanhoColunaGrid = 13, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(int, CODESCREVENTE, {.Titulo = "Usuário", .MostraNoGride = false, .TipoCampo = ftInteger});
    // Calculated like NOMEESCREVENTE below, so whatever loads the row has to supply both values.
    CAMPO(TDateTime, DATA_REGISTRO_NASCIMENTO, {.MostraNoGride = false, .PermiteConsulta = false, .CampoCalculado = true, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, NOMEESCREVENTE, {.Titulo = "Escrevente", .Tamanho = 60, .CampoCalculado = true, .TamanhoColunaGrid = 30, .CampoPesquisa = "E.NOME"});
    // This field and the three after it are hidden from grid and queries alike, while the SIRC
    // columns that follow are shown.
    CAMPO(QString, MOTIVO, {.Tamanho = 2, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(TDateTime, DATA_MOTIVO, {.MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, PROCESSOJUDICIAL, {.Tamanho = 30, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(TDateTime, DATASENTENCAJUDICIAL, {.MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(TDateTime, ENVIADO_SIRC, {.Titulo = "Enviado SIRC", .TamanhoColunaGrid = 12, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(QString, MATRICULA_REF, {.Titulo = "Matrícula Referenciada", .Tamanho = 32, .TamanhoColunaGrid = 40});
    CAMPO(QString, ALTERADO_SIRC, {.Titulo = "Atualizado SIRC", .Tamanho = 1, .TamanhoColunaGrid = 15, .AlinhamentoGrid = "C"});

public:
    // Gives the description of the birth kind, typed on this class so that it cannot be mixed up
    // with another kind's.
    static const TTipoAverbacao<TAverbaNascCTR>& Tipo();
};
