/*
 * Decides how the marriage rows look in the export grid: which columns appear, with what caption
 * and width, and which stay out of sight. There is no logic here, only a declaration. The mapping
 * ties the class to its procedure, then come the visible columns, and from SEXO_NOIVO down the
 * hidden ones.
 */
#pragma once
// The rows of SP_CRC_REG_CASAMENTO, the marriages of this office registered in
// a period for the CRC registry load, as the export grid shows them: the class
// only describes the columns (captions and widths; the columns it hides).
// Columns it does not name show under their own names.
#include "core/data/Model.h"

class TSP_CRC_REG_CasamentoCTR : public TModel {
    // The first argument has to be this very class and the text its procedure, so a model copied
    // from this one needs both changed.
    MAPEAMENTO(TSP_CRC_REG_CasamentoCTR, "SP_CRC_REG_CASAMENTO");
    // The mark is kept as text and not as a bool, although the grid draws it as a check box; code
    // that reads it has to compare strings.
    CAMPO(QString, ENVIAR, {.Titulo = "Enviar", .TamanhoColunaGrid = 10, .GridCheckBox = true});
    CAMPO(QString, NOMENOIVO, {.Titulo = "Nome Noivo", .TamanhoColunaGrid = 60});
    // A column apart from NOMENOIVO: the grid shows both names side by side, and neither replaces
    // the other.
    CAMPO(QString, NOVONOMENOIVO, {.Titulo = "Novo Nome Noivo", .TamanhoColunaGrid = 60});
    CAMPO(QString, NOMENOIVA, {.Titulo = "Nome Noiva", .TamanhoColunaGrid = 60});
    CAMPO(QString, NOVONOMENOIVA, {.Titulo = "Novo Nome Noiva", .TamanhoColunaGrid = 60});
    CAMPO(QString, MATRICULA, {.Titulo = "Matrícula", .TamanhoColunaGrid = 38});
    // The settings are designated initializers, which C++ accepts only in the order the struct
    // declares them, so a new entry has to keep the order seen here: caption, width,
    // CampoTimeStamp, TipoCampo.
    CAMPO(TDateTime, DATACASAMENTO, {.Titulo = "Data Casamento", .TamanhoColunaGrid = 15, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(TDateTime, DATAREGISTRO, {.Titulo = "Data Registro", .TamanhoColunaGrid = 12, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(TDateTime, NASC_NOIVO, {.Titulo = "Data Nasc. Noivo", .TamanhoColunaGrid = 15, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(TDateTime, NASC_NOIVA, {.Titulo = "Data Nasc. Noiva", .TamanhoColunaGrid = 15, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, CPF_NOIVO, {.Titulo = "CPF Noivo", .TamanhoColunaGrid = 15});
    CAMPO(QString, PAI_NOIVO, {.Titulo = "Pai Noivo", .TamanhoColunaGrid = 50});
    CAMPO(QString, MAE_NOIVO, {.Titulo = "Mãe Noivo", .TamanhoColunaGrid = 50});
    CAMPO(QString, NACIONALIDADE_NOIVO, {.Titulo = "Nacionalidade Noivo", .TamanhoColunaGrid = 30});
    CAMPO(QString, CPF_NOIVA, {.Titulo = "CPF Noiva", .TamanhoColunaGrid = 15});
    CAMPO(QString, SEXO_NOIVA, {.Titulo = "Sexo Noiva", .TamanhoColunaGrid = 10});
    CAMPO(QString, PAI_NOIVA, {.Titulo = "Pai Noiva", .TamanhoColunaGrid = 50});
    CAMPO(QString, MAE_NOIVA, {.Titulo = "Mãe Noiva", .TamanhoColunaGrid = 50});
    CAMPO(QString, NACIONALIDADE_NOIVA, {.Titulo = "Nacionalidade Noiva", .TamanhoColunaGrid = 50});
    // Hidden from here down. Deleting one of these entries would not remove the column from the
    // grid: unnamed, it would show under its own name.
    CAMPO(QString, SEXO_NOIVO, {.Titulo = "SEXO_NOIVO", .MostraNoGride = false});
    CAMPO(QString, IBGE_NAT_NOIVO, {.Titulo = "IBGE_NAT_NOIVO", .MostraNoGride = false});
    CAMPO(QString, IBGE_RES_NOIVO, {.Titulo = "IBGE_RES_NOIVO", .MostraNoGride = false});
    CAMPO(QString, IBGE_NAT_NOIVA, {.Titulo = "IBGE_NAT_NOIVA", .MostraNoGride = false});
    CAMPO(QString, IBGE_RES_NOIVA, {.Titulo = "IBGE_RES_NOIVA", .MostraNoGride = false});
    CAMPO(QString, REGIMEDEBENS, {.Titulo = "REGIMEDEBENS", .MostraNoGride = false});
    CAMPO(QString, OBSERVACAO, {.Titulo = "OBSERVACAO", .MostraNoGride = false});
    CAMPO(QString, CIDADE_NAT_NOIVA, {.Titulo = "CIDADE_NAT_NOIVA", .MostraNoGride = false});
    CAMPO(QString, CIDADE_RES_NOIVA, {.Titulo = "CIDADE_RES_NOIVA", .MostraNoGride = false});
    CAMPO(QString, CIDADE_NAT_NOIVO, {.Titulo = "CIDADE_NAT_NOIVO", .MostraNoGride = false});
    CAMPO(QString, CIDADE_RES_NOIVO, {.Titulo = "CIDADE_RES_NOIVO", .MostraNoGride = false});
};
