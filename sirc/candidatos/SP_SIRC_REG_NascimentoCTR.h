/*
 * Maps one row of the birth list to typed fields and holds no logic of its own. MAPEAMENTO ties
 * the class to the procedure, and each CAMPO pairs a C++ type with a column name and its display
 * options. NOME, CODNASCIMENTO, NUMAVERBACAO and DATAREGISTRO are also spelled out in the LISTAS
 * entry of the same procedure, so a rename has to reach both places. A hidden column is still
 * declared and stays part of the row, although the user does not see it.
 */
#pragma once
// The rows of SP_SIRC_REG_NASCIMENTO, the birth entries of a SIRC run
// with their annotations, as the export grid shows them: the class only
// describes the columns (the grid's captions and widths; the columns it does
// not name stay hidden).
#include "core/data/Model.h"

// The options are designated initialisers, which C++ accepts only in the order the struct declares
// them. A new CAMPO therefore keeps the order used here: Titulo, Tamanho, then TamanhoColunaGrid
// or MostraNoGride, then AlinhamentoGrid, CampoTimeStamp and TipoCampo. An option left out takes
// its default.
class TSP_SIRC_REG_NascimentoCTR : public TModel {
    // The same text is the nome of the first LISTAS entry, from which Consulta builds its select;
    // both must name the same procedure.
    MAPEAMENTO(TSP_SIRC_REG_NascimentoCTR, "SP_SIRC_REG_NASCIMENTO");
    // The tick is a text column of size 3 drawn as a check box, so code that tests it compares
    // text, not a bool.
    CAMPO(QString, ENVIAR, {.Titulo = "Enviar", .Tamanho = 3, .TamanhoColunaGrid = 6, .GridCheckBox = true});
    // First sort key of the list. CODNASCIMENTO comes second so that namesakes do not mix: two
    // births under one name with codes 10 and 11 give the rows of 10 first, then those of 11.
    CAMPO(QString, NOME, {.Titulo = "Nome", .Tamanho = 60, .TamanhoColunaGrid = 60});
    CAMPO(QString, SEXO, {.Titulo = "Sexo", .Tamanho = 1, .TamanhoColunaGrid = 5});
    CAMPO(int, O_LIVRO, {.Titulo = "Livro", .TamanhoColunaGrid = 6, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, O_FOLHA, {.Titulo = "Folha", .TamanhoColunaGrid = 6, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, O_TERMO, {.Titulo = "Termo", .TamanhoColunaGrid = 8, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, TIPOOPERACAO, {.Titulo = "TIPOOPERACAO", .Tamanho = 3, .MostraNoGride = false});
    // Last sort key, which places the rows inside one birth. It is hidden, yet the ORDER BY
    // depends on it to put the record row ahead of its annotations.
    CAMPO(int, NUMAVERBACAO, {.Titulo = "NUMAVERBACAO", .MostraNoGride = false, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, NOMEMAE, {.Titulo = "Nome Mãe", .Tamanho = 60, .TamanhoColunaGrid = 50});
    CAMPO(QString, NOMEPAI, {.Titulo = "Nome Pai", .Tamanho = 60, .TamanhoColunaGrid = 50});
    // Size 32 fits the 32 digits of a civil registry matrícula; the grid column is a little wider
    // than the text.
    CAMPO(QString, MATRICULA, {.Titulo = "Matrícula", .Tamanho = 32, .TamanhoColunaGrid = 38});
    CAMPO(TDateTime, DATANASC, {.Titulo = "Data Nasc.", .TamanhoColunaGrid = 12, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // Date and time of birth are two TDateTime fields, and TipoCampo tells them apart: ftDate for
    // DATANASC, ftTime here. Changing it would show the wrong half of the value.
    CAMPO(TDateTime, HORANASC, {.Titulo = "Hora Nasc.", .TamanhoColunaGrid = 12, .CampoTimeStamp = true, .TipoCampo = ftTime});
    // Named as dataRegistro in the LISTAS entry. The transcription lists spell it DATA_REGISTRO,
    // so the name cannot be shared between the two families.
    CAMPO(TDateTime, DATAREGISTRO, {.Titulo = "Data Registro", .TamanhoColunaGrid = 12, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, REG_NASC_VIVO, {.Titulo = "D.N.V.", .Tamanho = 20, .TamanhoColunaGrid = 20});
    CAMPO(QString, GEMEO, {.Titulo = "GEMEO", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(int, TIPOGRAVIDEZ, {.Titulo = "TIPOGRAVIDEZ", .MostraNoGride = false, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, IBGEMUNNASC, {.Titulo = "IBGEMUNNASC", .Tamanho = 9, .MostraNoGride = false});
    CAMPO(QString, PAISNASC, {.Titulo = "PAISNASC", .Tamanho = 50, .MostraNoGride = false});
    // Eleven characters hold the bare digits of a CPF; with its dots and dash it would need 14.
    CAMPO(QString, O_PAI_CPF, {.Titulo = "CPF Pai", .Tamanho = 11, .TamanhoColunaGrid = 18});
    CAMPO(TDateTime, DATANASC_PAI, {.Titulo = "DATANASC_PAI", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(int, IDADEPAI, {.Titulo = "IDADEPAI", .MostraNoGride = false, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, IBGERESPAI, {.Titulo = "IBGERESPAI", .Tamanho = 9, .MostraNoGride = false});
    CAMPO(QString, ENDERECO_PAI, {.Titulo = "ENDERECO_PAI", .Tamanho = 40, .MostraNoGride = false});
    CAMPO(QString, NUMEROPREDIO_PAI, {.Titulo = "NUMEROPREDIO_PAI", .Tamanho = 6, .MostraNoGride = false});
    CAMPO(QString, BAIRRO_PAI, {.Titulo = "BAIRRO_PAI", .Tamanho = 30, .MostraNoGride = false});
    CAMPO(QString, PAI_PROFISSAO, {.Titulo = "Profissão Pai", .Tamanho = 40, .TamanhoColunaGrid = 30});
    CAMPO(QString, PAINACIONAL, {.Titulo = "Nacionalidade Pai", .Tamanho = 50, .TamanhoColunaGrid = 30});
    CAMPO(QString, IBGENATPAI, {.Titulo = "IBGENATPAI", .Tamanho = 9, .MostraNoGride = false});
    CAMPO(QString, O_MAE_CPF, {.Titulo = "CPF Mãe", .Tamanho = 11, .TamanhoColunaGrid = 15});
    CAMPO(TDateTime, DATANASC_MAE, {.Titulo = "DATANASC_MAE", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(int, IDADEMAE, {.Titulo = "IDADEMAE", .MostraNoGride = false, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, IBGERESMAE, {.Titulo = "IBGERESMAE", .Tamanho = 9, .MostraNoGride = false});
    // The address columns here carry no suffix, while the father's end in _PAI. They stand among
    // the mother's columns, so take care not to read them as a general address of the record.
    CAMPO(QString, ENDERECO, {.Titulo = "ENDERECO", .Tamanho = 40, .MostraNoGride = false});
    CAMPO(QString, NUMEROPREDIO, {.Titulo = "NUMEROPREDIO", .Tamanho = 6, .MostraNoGride = false});
    CAMPO(QString, BAIRRO, {.Titulo = "BAIRRO", .Tamanho = 30, .MostraNoGride = false});
    CAMPO(QString, CPF_REGISTRADO, {.Titulo = "CPF do Registrado", .Tamanho = 11, .TamanhoColunaGrid = 18});
    CAMPO(QString, MAENACIONAL, {.Titulo = "Nacionalidade Mãe", .Tamanho = 50, .TamanhoColunaGrid = 30});
    CAMPO(QString, MAE_PROFISSAO, {.Titulo = "Profissão Mãe", .Tamanho = 40, .TamanhoColunaGrid = 30});
    CAMPO(QString, IBGENATMAE, {.Titulo = "IBGENATMAE", .Tamanho = 9, .MostraNoGride = false});
    // A memo has no Tamanho, since its text has no fixed length.
    CAMPO(QString, OBSERVACAO, {.Titulo = "OBSERVACAO", .MostraNoGride = false, .TipoCampo = ftMemo});
    // One character, so a code. The birth transcriptions have a column of the same name with size
    // 60, and the two cannot be handled alike.
    CAMPO(QString, LOCALNASCIMENTO, {.Titulo = "LOCALNASCIMENTO", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(QString, CIDADENASCPAI, {.Titulo = "CIDADENASCPAI", .Tamanho = 40, .MostraNoGride = false});
    CAMPO(QString, UFNASCPAI, {.Titulo = "UFNASCPAI", .Tamanho = 2, .MostraNoGride = false});
    CAMPO(QString, CIDADENASCMAE, {.Titulo = "CIDADENASCMAE", .Tamanho = 40, .MostraNoGride = false});
    CAMPO(QString, UFNASCMAE, {.Titulo = "UFNASCMAE", .Tamanho = 2, .MostraNoGride = false});
    CAMPO(int, O_CODLOCALIDADE, {.Titulo = "O_CODLOCALIDADE", .MostraNoGride = false, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, NOMEJUIZJUDICIAL, {.Titulo = "NOMEJUIZJUDICIAL", .Tamanho = 60, .MostraNoGride = false});
    CAMPO(QString, NOMEJUIZADOJUDICIAL, {.Titulo = "NOMEJUIZADOJUDICIAL", .Tamanho = 80, .MostraNoGride = false});
    CAMPO(QString, NUMEROPROCESSOJUDICIAL, {.Titulo = "NUMEROPROCESSOJUDICIAL", .Tamanho = 35, .MostraNoGride = false});
    CAMPO(TDateTime, O_DATAMANDADO, {.Titulo = "O_DATAMANDADO", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, O_MAE_RG_NUMERO, {.Titulo = "O_MAE_RG_NUMERO", .Tamanho = 25, .MostraNoGride = false});
    CAMPO(QString, O_MAE_RG_ORGAO, {.Titulo = "O_MAE_RG_ORGAO", .Tamanho = 2, .MostraNoGride = false});
    CAMPO(QString, O_MAE_RG_UF, {.Titulo = "O_MAE_RG_UF", .Tamanho = 2, .MostraNoGride = false});
    CAMPO(QString, O_PAI_RG_NUMERO, {.Titulo = "O_PAI_RG_NUMERO", .Tamanho = 25, .MostraNoGride = false});
    CAMPO(QString, O_PAI_RG_ORGAO, {.Titulo = "O_PAI_RG_ORGAO", .Tamanho = 2, .MostraNoGride = false});
    CAMPO(QString, O_PAI_RG_UF, {.Titulo = "O_PAI_RG_UF", .Tamanho = 2, .MostraNoGride = false});
    // By the captions, AVOM marks a grandmother and AVOH a grandfather, with MAT or PAT for the
    // side: AVOMPAT is the paternal grandmother. The names differ by one letter and are easily
    // swapped.
    CAMPO(QString, AVOMMAT, {.Titulo = "Avó Materna", .Tamanho = 60, .TamanhoColunaGrid = 40});
    CAMPO(QString, AVOHMAT, {.Titulo = "Avô Materno", .Tamanho = 60, .TamanhoColunaGrid = 40});
    CAMPO(QString, AVOMPAT, {.Titulo = "Avó Paterna", .Tamanho = 60, .TamanhoColunaGrid = 40});
    CAMPO(QString, AVOHPAT, {.Titulo = "Avô Paterno", .Tamanho = 60, .TamanhoColunaGrid = 40});
    // Grouping key of the list: rows with the same value are one birth and its annotations.
    CAMPO(int, CODNASCIMENTO, {.Titulo = "Cód. Nascimento", .TamanhoColunaGrid = 10, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(TDateTime, ENVIADO_SIRC, {.Titulo = "ENVIADO_SIRC", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // Unlike the AV_ columns after it, this one does not set MostraNoGride, so its visibility
    // follows the default of the option.
    CAMPO(QString, AV_AVERBACAO, {.Titulo = "AV_AVERBACAO", .TipoCampo = ftMemo});
    CAMPO(QString, AV_TIPO_AVERB_ANOT, {.Titulo = "AV_TIPO_AVERB_ANOT", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(QString, AV_MOTIVO, {.Titulo = "AV_MOTIVO", .Tamanho = 2, .MostraNoGride = false});
    CAMPO(TDateTime, AV_DATA_MOTIVO, {.Titulo = "AV_DATA_MOTIVO", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, AV_PROCESSOJUDICIAL, {.Titulo = "AV_PROCESSOJUDICIAL", .Tamanho = 30, .MostraNoGride = false});
    CAMPO(TDateTime, AV_DATASENTENCAJUDICIAL, {.Titulo = "AV_DATASENTENCAJUDICIAL", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // Same size as MATRICULA, as it holds a matrícula too, the one an annotation refers to.
    CAMPO(QString, AV_MATRICULA_REF, {.Titulo = "AV_MATRICULA_REF", .Tamanho = 32, .MostraNoGride = false});
    CAMPO(int, ORDEM_REG_AV, {.Titulo = "ORDEM_REG_AV", .MostraNoGride = false, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
};
