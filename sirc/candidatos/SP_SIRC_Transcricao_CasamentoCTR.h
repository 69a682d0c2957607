/*
 * Maps one row of the marriage transcriptions to typed fields, without logic. The names matter
 * beyond the grid: ValoresCasamentoSIRC and its helper Conjuge look columns up by these same names
 * when asked for a transcription, building the spouses' ones from NOIVO, NOIVA and the numbers 1
 * and 2. A column hidden here can therefore still feed the export. Renaming one means changing the
 * procedure, this class and those lookups together.
 */
#pragma once
// The rows of SP_SIRC_TRANSCRICAO_CASAMENTO, the Livro E marriage transcriptions of a SIRC run
// with their annotations, as the export grid shows them: the class only
// describes the columns (the grid's captions and widths; the columns it does
// not name stay hidden).
#include "core/data/Model.h"

class TSP_SIRC_Transcricao_CasamentoCTR : public TModel {
    MAPEAMENTO(TSP_SIRC_Transcricao_CasamentoCTR, "SP_SIRC_TRANSCRICAO_CASAMENTO");
    CAMPO(QString, ENVIAR, {.Titulo = "Enviar", .Tamanho = 3, .TamanhoColunaGrid = 10, .GridCheckBox = true});
    // First sort key of the list. CONJUGE1 is the groom and CONJUGE2 the bride, the numbering
    // Conjuge relies on. The export keeps at most 100 characters of a name, so one that fills all
    // 123 loses its end.
    CAMPO(QString, NOME_CONJUGE1, {.Titulo = "Nome Noivo", .Tamanho = 123, .TamanhoColunaGrid = 50});
    CAMPO(QString, NOME_CONJUGE2, {.Titulo = "Nome Noiva", .Tamanho = 123, .TamanhoColunaGrid = 50});
    // Name after the marriage, with size 60 against 123 for the name before it. When it is blank
    // the export flags it as unknown and does not repeat the old name.
    CAMPO(QString, NOVONOME_CONJUGE1, {.Titulo = "Novo Nome Noivo", .Tamanho = 60, .TamanhoColunaGrid = 50});
    CAMPO(QString, NOVONOME_CONJUGE2, {.Titulo = "Novo Nome Noiva", .Tamanho = 60, .TamanhoColunaGrid = 50});
    CAMPO(QString, MATRICULA, {.Titulo = "Matrícula", .Tamanho = 32, .TamanhoColunaGrid = 32});
    CAMPO(TDateTime, DATA_CASAMENTO, {.Titulo = "Data Casamento", .TamanhoColunaGrid = 10, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(TDateTime, DATA_REGISTRO, {.Titulo = "Data Registro", .TamanhoColunaGrid = 10, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // Two-letter code that Regime turns into the word SIRC takes. CP, CU, PF and SB have their own
    // word; in a transcription any other value becomes OUTROS.
    CAMPO(QString, REGIMEBENS, {.Titulo = "Regime Bens", .Tamanho = 2, .TamanhoColunaGrid = 10});
    CAMPO(TDateTime, NASC_NOIVO, {.Titulo = "Data Nasc Noivo", .TamanhoColunaGrid = 14, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(TDateTime, NASC_NOIVA, {.Titulo = "Data Nasc Noiva", .TamanhoColunaGrid = 14, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, CPF_NOIVO, {.Titulo = "CPF Noivo", .Tamanho = 11, .TamanhoColunaGrid = 11});
    CAMPO(QString, SEXO_NOIVO, {.Titulo = "Sexo Noivo", .Tamanho = 1, .TamanhoColunaGrid = 8});
    CAMPO(QString, PAI_NOIVO, {.Titulo = "Pai Noivo", .Tamanho = 60, .TamanhoColunaGrid = 60});
    CAMPO(QString, MAE_NOIVO, {.Titulo = "Mãe Noivo", .Tamanho = 60, .TamanhoColunaGrid = 60});
    CAMPO(QString, NACIONALIDADE_NOIVO, {.Titulo = "Nacionalidade Noivo", .Tamanho = 40, .TamanhoColunaGrid = 50});
    CAMPO(QString, CPF_NOIVA, {.Titulo = "CPF Noiva", .Tamanho = 11, .TamanhoColunaGrid = 11});
    CAMPO(QString, SEXO_NOIVA, {.Titulo = "Sexo Noiva", .Tamanho = 1, .TamanhoColunaGrid = 1});
    CAMPO(QString, PAI_NOIVA, {.Titulo = "Pai Noiva", .Tamanho = 60, .TamanhoColunaGrid = 60});
    CAMPO(QString, MAE_NOIVA, {.Titulo = "Mãe Noiva", .Tamanho = 60, .TamanhoColunaGrid = 60});
    CAMPO(QString, NACIONALIDADE_NOIVA, {.Titulo = "Nacionalidade Noiva", .Tamanho = 40, .TamanhoColunaGrid = 50});
    // These four codes go through MunicipioSIRC on export, birthplace (NAT) and residence (RES)
    // for each spouse. They are hidden from the user but read from the row.
    CAMPO(QString, IBGE_NAT_NOIVO, {.Titulo = "IBGE_NAT_NOIVO", .Tamanho = 9, .MostraNoGride = false});
    CAMPO(QString, IBGE_RES_NOIVO, {.Titulo = "IBGE_RES_NOIVO", .Tamanho = 9, .MostraNoGride = false});
    CAMPO(QString, IBGE_NAT_NOIVA, {.Titulo = "IBGE_NAT_NOIVA", .Tamanho = 9, .MostraNoGride = false});
    CAMPO(QString, IBGE_RES_NOIVA, {.Titulo = "IBGE_RES_NOIVA", .Tamanho = 9, .MostraNoGride = false});
    CAMPO(QString, TIPOOPERACAO, {.Titulo = "TIPOOPERACAO", .Tamanho = 3, .MostraNoGride = false});
    CAMPO(QString, OBSERVACAO, {.Titulo = "OBSERVACAO", .MostraNoGride = false, .TipoCampo = ftMemo});
    // City of birth as plain text. The export falls back on it when the spouse is Brazilian and no
    // municipality code came out of IBGE_NAT_NOIVA.
    CAMPO(QString, CIDADE_NAT_NOIVA, {.Titulo = "CIDADE_NAT_NOIVA", .Tamanho = 40, .MostraNoGride = false});
    CAMPO(int, O_LIVRO, {.Titulo = "O_LIVRO", .MostraNoGride = false, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, O_FOLHA, {.Titulo = "O_FOLHA", .MostraNoGride = false, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, O_TERMO, {.Titulo = "O_TERMO", .MostraNoGride = false, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    // The letter R marks a religious marriage and switches on the extra elements for place and
    // celebrant; other values leave them out.
    CAMPO(QString, O_TIPOCASAMENTO, {.Titulo = "O_TIPOCASAMENTO", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(QString, CIDADE_RES_NOIVA, {.Titulo = "CIDADE_RES_NOIVA", .Tamanho = 40, .MostraNoGride = false});
    CAMPO(QString, CIDADE_NAT_NOIVO, {.Titulo = "CIDADE_NAT_NOIVO", .Tamanho = 40, .MostraNoGride = false});
    CAMPO(QString, CIDADE_RES_NOIVO, {.Titulo = "CIDADE_RES_NOIVO", .Tamanho = 40, .MostraNoGride = false});
    // Country of the ceremony, converted by PaisSIRC. The export fills it for transcriptions and
    // leaves it blank for marriages registered locally.
    CAMPO(QString, O_PAISCASAMENTO, {.Titulo = "O_PAISCASAMENTO", .Tamanho = 50, .MostraNoGride = false});
    // Grouping key of the list, in the role O_PROCESSO has for the local marriages. That column
    // does not exist here.
    CAMPO(int, O_CODLIVROE, {.Titulo = "O_CODLIVROE", .MostraNoGride = false, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(TDateTime, ENVIADO_SIRC, {.Titulo = "ENVIADO_SIRC", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // MostraNoGride is not set, so the default decides whether the annotation text shows, while
    // the AV_ columns below are hidden explicitly.
    CAMPO(QString, AV_AVERBACAO, {.Titulo = "AV_AVERBACAO", .TipoCampo = ftMemo});
    CAMPO(QString, AV_TIPO_AVERB_ANOT, {.Titulo = "AV_TIPO_AVERB_ANOT", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(QString, AV_MOTIVO, {.Titulo = "AV_MOTIVO", .Tamanho = 2, .MostraNoGride = false});
    CAMPO(TDateTime, AV_DATA_MOTIVO, {.Titulo = "AV_DATA_MOTIVO", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, AV_PROCESSOJUDICIAL, {.Titulo = "AV_PROCESSOJUDICIAL", .Tamanho = 30, .MostraNoGride = false});
    CAMPO(TDateTime, AV_DATASENTENCAJUDICIAL, {.Titulo = "AV_DATASENTENCAJUDICIAL", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, AV_MATRICULA_REF, {.Titulo = "AV_MATRICULA_REF", .Tamanho = 32, .MostraNoGride = false});
    CAMPO(int, ORDEM_REG_AV, {.Titulo = "ORDEM_REG_AV", .MostraNoGride = false, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    // Last sort key: within one O_CODLIVROE it puts the record row first and its annotations after
    // it.
    CAMPO(int, NUMAVERBACAO, {.Titulo = "NUMAVERBACAO", .MostraNoGride = false, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
};
