/*
 * Maps one row of the birth transcriptions to typed fields and contains no logic. It covers much
 * the same ground as the list of local births, but several names and sizes differ, for example
 * DATA_NASCIMENTO for DATANASC and NOME_REGISTRADO for NOME. Code written for one list cannot be
 * pointed at the other unchanged. The sort columns, the key and the registration date are repeated
 * as text in LISTAS and must match the names here.
 */
#pragma once
// The rows of SP_SIRC_TRANSCRICAO_NASC, the Livro E birth transcriptions of a SIRC run
// with their annotations, as the export grid shows them: the class only
// describes the columns (the grid's captions and widths; the columns it does
// not name stay hidden).
#include "core/data/Model.h"

class TSP_SIRC_Transcricao_NascCTR : public TModel {
    MAPEAMENTO(TSP_SIRC_Transcricao_NascCTR, "SP_SIRC_TRANSCRICAO_NASC");
    CAMPO(QString, ENVIAR, {.Titulo = "Enviar", .Tamanho = 3, .TamanhoColunaGrid = 10, .GridCheckBox = true});
    // First sort key. The grid column is about half the declared size, 60 against 123, so a long
    // name may be cut on screen while the field holds it whole.
    CAMPO(QString, NOME_REGISTRADO, {.Titulo = "Nome", .Tamanho = 123, .TamanhoColunaGrid = 60});
    CAMPO(QString, NOME_PAI, {.Titulo = "Nome Pai", .Tamanho = 60, .TamanhoColunaGrid = 60});
    CAMPO(QString, NOME_MAE, {.Titulo = "Nome Mae", .Tamanho = 60, .TamanhoColunaGrid = 60});
    // Book, page and entry number are integers aligned with "D", as in the other lists.
    CAMPO(int, O_LIVRO, {.Titulo = "Livro", .TamanhoColunaGrid = 8, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, O_FOLHA, {.Titulo = "Folha", .TamanhoColunaGrid = 8, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, O_TERMO, {.Titulo = "Termo", .TamanhoColunaGrid = 8, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, MATRICULA, {.Titulo = "Matrícula", .Tamanho = 32, .TamanhoColunaGrid = 32});
    CAMPO(TDateTime, DATA_NASCIMENTO, {.Titulo = "Data Nascimento", .TamanhoColunaGrid = 12, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // No TamanhoColunaGrid here nor in DATA_REGISTRO, so both columns take the default width;
    // ftTime selects the time part of the value.
    CAMPO(TDateTime, HORANASC, {.Titulo = "Hora Nasc.", .CampoTimeStamp = true, .TipoCampo = ftTime});
    CAMPO(TDateTime, DATA_REGISTRO, {.Titulo = "Data Registro", .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, CPF_REGISTRADO, {.Titulo = "CPF Registrado", .Tamanho = 11, .TamanhoColunaGrid = 11});
    CAMPO(QString, SEXO, {.Titulo = "Sexo", .Tamanho = 1, .TamanhoColunaGrid = 1});
    // City and municipality code are both hidden, while the country is shown below; in the local
    // births list the country is hidden as well.
    CAMPO(QString, CIDADENASC, {.Titulo = "CIDADENASC", .Tamanho = 40, .MostraNoGride = false});
    CAMPO(QString, IBGEMUNNASC, {.Titulo = "IBGEMUNNASC", .Tamanho = 9, .MostraNoGride = false});
    CAMPO(QString, PAISNASC, {.Titulo = "Pais Nascimento", .Tamanho = 50, .TamanhoColunaGrid = 50});
    CAMPO(QString, OBSERVACAO, {.Titulo = "OBSERVACAO", .MostraNoGride = false, .TipoCampo = ftMemo});
    // Free text of up to 60 characters, where the local births keep a one-character code under the
    // same name.
    CAMPO(QString, LOCALNASCIMENTO, {.Titulo = "LOCALNASCIMENTO", .Tamanho = 60, .MostraNoGride = false});
    CAMPO(QString, AVOMMAT, {.Titulo = "Avó Materna", .Tamanho = 60, .TamanhoColunaGrid = 60});
    CAMPO(QString, AVOHMAT, {.Titulo = "Avô Materno", .Tamanho = 60, .TamanhoColunaGrid = 60});
    CAMPO(QString, AVOMPAT, {.Titulo = "Avó Paterna", .Tamanho = 60, .TamanhoColunaGrid = 60});
    CAMPO(QString, AVOHPAT, {.Titulo = "Avô Paterno", .Tamanho = 60, .TamanhoColunaGrid = 60});
    // A single address serves the parents here, without the separate father's columns of the local
    // births.
    CAMPO(QString, ENDERECO_FILIACAO, {.Titulo = "ENDERECO_FILIACAO", .Tamanho = 40, .MostraNoGride = false});
    CAMPO(QString, BAIRRO_FILIACAO, {.Titulo = "BAIRRO_FILIACAO", .Tamanho = 30, .MostraNoGride = false});
    CAMPO(QString, NUMPREDIO_FILIACAO, {.Titulo = "NUMPREDIO_FILIACAO", .Tamanho = 6, .MostraNoGride = false});
    CAMPO(QString, COMPLEM_FILIACAO, {.Titulo = "COMPLEM_FILIACAO", .Tamanho = 15, .MostraNoGride = false});
    // Grouping key of the list; NOME_REGISTRADO alone would merge namesakes.
    CAMPO(int, O_CODLIVROE, {.Titulo = "O_CODLIVROE", .MostraNoGride = false, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(TDateTime, ENVIADO_SIRC, {.Titulo = "ENVIADO_SIRC", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // Shown or hidden by the default of MostraNoGride, which is not set here.
    CAMPO(QString, AV_AVERBACAO, {.Titulo = "AV_AVERBACAO", .TipoCampo = ftMemo});
    CAMPO(QString, AV_TIPO_AVERB_ANOT, {.Titulo = "AV_TIPO_AVERB_ANOT", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(QString, AV_MOTIVO, {.Titulo = "AV_MOTIVO", .Tamanho = 2, .MostraNoGride = false});
    CAMPO(TDateTime, AV_DATA_MOTIVO, {.Titulo = "AV_DATA_MOTIVO", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, AV_PROCESSOJUDICIAL, {.Titulo = "AV_PROCESSOJUDICIAL", .Tamanho = 30, .MostraNoGride = false});
    CAMPO(TDateTime, AV_DATASENTENCAJUDICIAL, {.Titulo = "AV_DATASENTENCAJUDICIAL", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, AV_MATRICULA_REF, {.Titulo = "AV_MATRICULA_REF", .Tamanho = 32, .MostraNoGride = false});
    CAMPO(int, ORDEM_REG_AV, {.Titulo = "ORDEM_REG_AV", .MostraNoGride = false, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, TIPOOPERACAO, {.Titulo = "TIPOOPERACAO", .Tamanho = 3, .MostraNoGride = false});
    // Last sort key, placing a record row before its annotations within one O_CODLIVROE.
    CAMPO(int, NUMAVERBACAO, {.Titulo = "NUMAVERBACAO", .MostraNoGride = false, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
};
