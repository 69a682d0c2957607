/*
 * Maps one row of the death transcriptions to typed fields, with no logic of its own. The visible
 * columns identify the deceased and the entry; details such as documents, cause and burial are
 * declared but hidden. The names NOME_FALECIDO, O_CODLIVROE, NUMAVERBACAO and DATA_REGISTRO are
 * repeated as text in the LISTAS entry of this procedure, so they change together. A mismatch
 * there would not be caught by the compiler, because both sides are plain text.
 */
#pragma once
// The rows of SP_SIRC_TRANSCRICAO_OBITO, the Livro E death transcriptions of a SIRC run
// with their annotations, as the export grid shows them: the class only
// describes the columns (the grid's captions and widths; the columns it does
// not name stay hidden).
#include "core/data/Model.h"

class TSP_SIRC_Transcricao_ObitoCTR : public TModel {
    MAPEAMENTO(TSP_SIRC_Transcricao_ObitoCTR, "SP_SIRC_TRANSCRICAO_OBITO");
    CAMPO(QString, ENVIAR, {.Titulo = "Enviar", .Tamanho = 3, .TamanhoColunaGrid = 10, .GridCheckBox = true});
    // First sort key of the list. Deaths under the same name are then kept apart by O_CODLIVROE,
    // so the rows of one record stay next to each other.
    CAMPO(QString, NOME_FALECIDO, {.Titulo = "Nome ", .Tamanho = 123, .TamanhoColunaGrid = 50});
    CAMPO(QString, NOME_PAI, {.Titulo = "Nome Pai", .Tamanho = 60, .TamanhoColunaGrid = 50});
    CAMPO(QString, NOME_MAE, {.Titulo = "Nome Mãe", .Tamanho = 60, .TamanhoColunaGrid = 50});
    // Book, page and entry number have their own names in this list: LIVROOBITO, FOLHAOBITO and
    // ORDEMOBITO, where the other transcriptions use O_LIVRO, O_FOLHA and O_TERMO. The captions
    // are the same, which hides the difference on screen. Code that looks these columns up by name
    // needs a separate case for deaths.
    CAMPO(int, LIVROOBITO, {.Titulo = "Livro", .TamanhoColunaGrid = 8, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, FOLHAOBITO, {.Titulo = "Folha", .TamanhoColunaGrid = 8, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, ORDEMOBITO, {.Titulo = "Termo", .TamanhoColunaGrid = 10, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, MATRICULA, {.Titulo = "Matrícula", .Tamanho = 32, .TamanhoColunaGrid = 32});
    CAMPO(TDateTime, DATA_OBITO, {.Titulo = "Data Óbito", .TamanhoColunaGrid = 10, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // Registration date named in LISTAS for this list, distinct from DATA_OBITO, the day of the
    // death itself.
    CAMPO(TDateTime, DATA_REGISTRO, {.Titulo = "Data Registro", .TamanhoColunaGrid = 10, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(TDateTime, DATANASC, {.Titulo = "Data Nascimento", .TamanhoColunaGrid = 10, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // Birthplace code, with IBGE_RES further down for the residence; both are text of the same
    // size and easy to confuse.
    CAMPO(QString, IBGE_NAT, {.Titulo = "IBGE_NAT", .Tamanho = 9, .MostraNoGride = false});
    CAMPO(QString, PAIS, {.Titulo = "Pais", .Tamanho = 50, .TamanhoColunaGrid = 50});
    CAMPO(QString, SEXO, {.Titulo = "Sexo", .Tamanho = 1, .TamanhoColunaGrid = 6});
    CAMPO(QString, ENDERECO, {.Titulo = "ENDERECO", .Tamanho = 40, .MostraNoGride = false});
    CAMPO(QString, NUMERO_PREDIO, {.Titulo = "NUMERO_PREDIO", .Tamanho = 6, .MostraNoGride = false});
    CAMPO(QString, BAIRRO, {.Titulo = "BAIRRO", .Tamanho = 30, .MostraNoGride = false});
    CAMPO(QString, COMPLEMENTO, {.Titulo = "COMPLEMENTO", .Tamanho = 15, .MostraNoGride = false});
    CAMPO(QString, IBGE_RES, {.Titulo = "IBGE_RES", .Tamanho = 9, .MostraNoGride = false});
    // Holds the eleven digits of a CPF without punctuation.
    CAMPO(QString, CPF, {.Titulo = "CPF", .Tamanho = 11, .TamanhoColunaGrid = 11});
    CAMPO(QString, OBSERVACAO, {.Titulo = "OBSERVACAO", .MostraNoGride = false, .TipoCampo = ftMemo});
    CAMPO(QString, O_RNE, {.Titulo = "O_RNE", .Tamanho = 20, .MostraNoGride = false});
    CAMPO(QString, O_RG, {.Titulo = "O_RG", .Tamanho = 14, .MostraNoGride = false});
    CAMPO(QString, O_RG_UF, {.Titulo = "O_RG_UF", .Tamanho = 2, .MostraNoGride = false});
    CAMPO(QString, O_RG_ORGAOEMISSOR, {.Titulo = "O_RG_ORGAOEMISSOR", .Tamanho = 2, .MostraNoGride = false});
    // Each of the two documents with an issue date, RG and CNH, keeps that date in its own column
    // next to the number and state.
    CAMPO(TDateTime, O_RG_EXPEDICAO, {.Titulo = "O_RG_EXPEDICAO", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, O_CNH, {.Titulo = "O_CNH", .Tamanho = 11, .MostraNoGride = false});
    CAMPO(QString, O_CNH_UF, {.Titulo = "O_CNH_UF", .Tamanho = 2, .MostraNoGride = false});
    CAMPO(TDateTime, O_CNH_EXPEDICAO, {.Titulo = "O_CNH_EXPEDICAO", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // Time of death, kept apart from DATA_OBITO. The type is TDateTime in both, and ftTime is what
    // makes this one a time.
    CAMPO(TDateTime, HORAOBITO, {.Titulo = "HORAOBITO", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftTime});
    CAMPO(QString, ESTADOCIVIL, {.Titulo = "ESTADOCIVIL", .Tamanho = 1, .MostraNoGride = false});
    // Place of death as text of up to 60 characters, not a code.
    CAMPO(QString, LOCALOBITO, {.Titulo = "LOCALOBITO", .Tamanho = 60, .MostraNoGride = false});
    CAMPO(QString, ELEITOR, {.Titulo = "ELEITOR", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(QString, DEIXOUBENS, {.Titulo = "DEIXOUBENS", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(QString, PAIS_OBITO, {.Titulo = "PAIS_OBITO", .Tamanho = 50, .MostraNoGride = false});
    CAMPO(QString, CIDADE_OBITO, {.Titulo = "CIDADE_OBITO", .Tamanho = 40, .MostraNoGride = false});
    // A memo, since a cause of death can run longer than a fixed column would allow; it has no
    // Tamanho for that reason.
    CAMPO(QString, CAUSAOBITO, {.Titulo = "CAUSAOBITO", .MostraNoGride = false, .TipoCampo = ftMemo});
    CAMPO(QString, NOMECEMITERIO, {.Titulo = "NOMECEMITERIO", .Tamanho = 60, .MostraNoGride = false});
    CAMPO(QString, NOMEMEDICO, {.Titulo = "NOMEMEDICO", .Tamanho = 60, .MostraNoGride = false});
    CAMPO(QString, DECLARANTE, {.Titulo = "DECLARANTE", .Tamanho = 60, .MostraNoGride = false});
    // Grouping key: a record row and its annotations share one value. Hidden, because it is an
    // internal number with no meaning for the user.
    CAMPO(int, O_CODLIVROE, {.Titulo = "O_CODLIVROE", .MostraNoGride = false, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(TDateTime, ENVIADO_SIRC, {.Titulo = "ENVIADO_SIRC", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // The annotation text itself. Its visibility is left to the default, whereas the coded AV_
    // columns that follow are hidden one by one.
    CAMPO(QString, AV_AVERBACAO, {.Titulo = "AV_AVERBACAO", .TipoCampo = ftMemo});
    CAMPO(QString, AV_TIPO_AVERB_ANOT, {.Titulo = "AV_TIPO_AVERB_ANOT", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(QString, AV_MOTIVO, {.Titulo = "AV_MOTIVO", .Tamanho = 2, .MostraNoGride = false});
    CAMPO(TDateTime, AV_DATA_MOTIVO, {.Titulo = "AV_DATA_MOTIVO", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, AV_PROCESSOJUDICIAL, {.Titulo = "AV_PROCESSOJUDICIAL", .Tamanho = 30, .MostraNoGride = false});
    CAMPO(TDateTime, AV_DATASENTENCAJUDICIAL, {.Titulo = "AV_DATASENTENCAJUDICIAL", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // Size 32 like MATRICULA, so a reference to another entry fits whole.
    CAMPO(QString, AV_MATRICULA_REF, {.Titulo = "AV_MATRICULA_REF", .Tamanho = 32, .MostraNoGride = false});
    CAMPO(int, ORDEM_REG_AV, {.Titulo = "ORDEM_REG_AV", .MostraNoGride = false, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, TIPOOPERACAO, {.Titulo = "TIPOOPERACAO", .Tamanho = 3, .MostraNoGride = false});
    // Last sort key. Without it the annotations of one death could come before the record row they
    // belong to.
    CAMPO(int, NUMAVERBACAO, {.Titulo = "NUMAVERBACAO", .MostraNoGride = false, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
};
