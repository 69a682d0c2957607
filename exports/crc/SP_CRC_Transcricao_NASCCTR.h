#pragma once
// The rows of SP_CRC_TRANSCRICAO_NASC, the Livro E birth transcriptions of a
// period for the CRC registry load, as the export grid shows them: the class
// only describes the columns (captions and widths; the columns it hides).
#include "core/data/Model.h"

class TSP_CRC_Transcricao_NASCCTR : public TModel {
    MAPEAMENTO(TSP_CRC_Transcricao_NASCCTR, "SP_CRC_TRANSCRICAO_NASC");
    CAMPO(QString, ENVIAR, {.Titulo = "Enviar", .TamanhoColunaGrid = 10, .GridCheckBox = true});
    CAMPO(QString, NOME_REGISTRADO, {.Titulo = "Nome", .TamanhoColunaGrid = 60});
    CAMPO(QString, NOME_PAI, {.Titulo = "Nome Pai", .TamanhoColunaGrid = 50});
    CAMPO(QString, NOME_MAE, {.Titulo = "Nome Mãe", .TamanhoColunaGrid = 50});
    CAMPO(QString, MATRICULA, {.Titulo = "Marícula", .TamanhoColunaGrid = 38});
    CAMPO(TDateTime, DATA_NASCIMENTO, {.Titulo = "Data Nascimento", .TamanhoColunaGrid = 15, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(TDateTime, HORANASC, {.Titulo = "Hora Nasc.", .TamanhoColunaGrid = 10, .CampoTimeStamp = true, .TipoCampo = ftTime});
    CAMPO(TDateTime, DATA_REGISTRO, {.Titulo = "Data Registro", .TamanhoColunaGrid = 15, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, SEXO, {.Titulo = "Sexo", .TamanhoColunaGrid = 8});
    CAMPO(QString, PAISNASC, {.Titulo = "Nacionalidade", .TamanhoColunaGrid = 30});
    CAMPO(QString, CPF_REGISTRADO, {.Titulo = "CPF_REGISTRADO", .MostraNoGride = false});
    CAMPO(QString, CIDADENASC, {.Titulo = "CIDADENASC", .MostraNoGride = false});
    CAMPO(QString, IBGEMUNNASC, {.Titulo = "IBGEMUNNASC", .MostraNoGride = false});
    CAMPO(QString, OBSERVACAO, {.Titulo = "OBSERVACAO", .MostraNoGride = false});
    CAMPO(QString, LOCALNASCIMENTO, {.Titulo = "LOCALNASCIMENTO", .MostraNoGride = false});
};
