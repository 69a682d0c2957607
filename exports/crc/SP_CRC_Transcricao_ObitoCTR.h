/*
 * Sets out the transcribed death rows for the export grid: ten visible columns, then nine hidden
 * ones, with no logic. The column names differ from those of TSP_CRC_REG_ObitoCTR even where the
 * content matches, so code that reads rows by name can't serve both.
 */
#pragma once
// The rows of SP_CRC_TRANSCRICAO_OBITO, the Livro E death transcriptions of a
// period for the CRC registry load, as the export grid shows them: the class
// only describes the columns (captions and widths; the columns it hides).
#include "core/data/Model.h"

class TSP_CRC_Transcricao_ObitoCTR : public TModel {
    MAPEAMENTO(TSP_CRC_Transcricao_ObitoCTR, "SP_CRC_TRANSCRICAO_OBITO");
    CAMPO(QString, ENVIAR, {.Titulo = "Enviar", .TamanhoColunaGrid = 10, .GridCheckBox = true});
    // NOME in the other death model; likewise NOME_PAI, DATA_OBITO and DATA_REGISTRO have an
    // underscore here that NOMEPAI, DATAOBITO and DATAREGISTRO lack.
    CAMPO(QString, NOME_FALECIDO, {.Titulo = "Nome", .TamanhoColunaGrid = 60});
    CAMPO(QString, NOME_PAI, {.Titulo = "Nome Pai", .TamanhoColunaGrid = 50});
    CAMPO(QString, NOME_MAE, {.Titulo = "Nome Mãe", .TamanhoColunaGrid = 50});
    CAMPO(QString, MATRICULA, {.Titulo = "Matrícula", .TamanhoColunaGrid = 38});
    CAMPO(TDateTime, DATA_OBITO, {.Titulo = "Data Óbito", .TamanhoColunaGrid = 10, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(TDateTime, DATA_REGISTRO, {.Titulo = "Data Registro", .TamanhoColunaGrid = 10, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(TDateTime, DATANASC, {.Titulo = "Data Nascimento", .TamanhoColunaGrid = 14, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, PAIS, {.Titulo = "Nacionalidade", .TamanhoColunaGrid = 30});
    CAMPO(QString, SEXO, {.Titulo = "Sexo", .TamanhoColunaGrid = 8});
    // Hidden from here down, including the address and CPF that the other death model shows.
    CAMPO(QString, IBGE_NAT, {.Titulo = "IBGE_NAT", .MostraNoGride = false});
    CAMPO(QString, ENDERECO, {.Titulo = "ENDERECO", .MostraNoGride = false});
    CAMPO(QString, NUMERO_PREDIO, {.Titulo = "NUMERO_PREDIO", .MostraNoGride = false});
    CAMPO(QString, BAIRRO, {.Titulo = "BAIRRO", .MostraNoGride = false});
    CAMPO(QString, COMPLEMENTO, {.Titulo = "COMPLEMENTO", .MostraNoGride = false});
    CAMPO(QString, IBGE_RES, {.Titulo = "IBGE_RES", .MostraNoGride = false});
    // One column holds the RG, where the other death model splits it into number, issuing body and
    // state.
    CAMPO(QString, RG, {.Titulo = "RG", .MostraNoGride = false});
    CAMPO(QString, CPF, {.Titulo = "CPF", .MostraNoGride = false});
    CAMPO(QString, OBSERVACAO, {.Titulo = "OBSERVACAO", .MostraNoGride = false});
};
