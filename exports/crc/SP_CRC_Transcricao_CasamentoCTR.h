#pragma once
// The rows of SP_CRC_TRANSCRICAO_CASAMENTO, the Livro E marriage
// transcriptions of a period for the CRC registry load, as the export grid
// shows them: the class only describes the columns (captions and widths; the
// columns it hides). Columns it does not name show under their own names.
#include "core/data/Model.h"

class TSP_CRC_Transcricao_CasamentoCTR : public TModel {
    MAPEAMENTO(TSP_CRC_Transcricao_CasamentoCTR, "SP_CRC_TRANSCRICAO_CASAMENTO");
    CAMPO(QString, ENVIAR, {.Titulo = "Enviar", .TamanhoColunaGrid = 10, .GridCheckBox = true});
    CAMPO(QString, NOME_CONJUGE1, {.Titulo = "Nome Cônjuge 1", .TamanhoColunaGrid = 60});
    CAMPO(QString, NOME_CONJUGE2, {.Titulo = "Nome Cônjuge 2", .TamanhoColunaGrid = 60});
    CAMPO(QString, NOVONOME_CONJUGE1, {.Titulo = "Novo Nome Cônjuge 1", .TamanhoColunaGrid = 60});
    CAMPO(QString, NOVONOME_CONJUGE2, {.Titulo = "Novo Nome Cônjuge 2", .TamanhoColunaGrid = 60});
    CAMPO(QString, MATRICULA, {.Titulo = "Matrícula", .TamanhoColunaGrid = 38});
    CAMPO(TDateTime, DATA_CASAMENTO, {.Titulo = "Data Casamento", .TamanhoColunaGrid = 12, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(TDateTime, DATA_REGISTRO, {.Titulo = "Data Registro", .TamanhoColunaGrid = 12, .CampoTimeStamp = true, .TipoCampo = ftDate});
};
