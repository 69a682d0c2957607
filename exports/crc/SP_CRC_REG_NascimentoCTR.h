/*
 * Sets out the birth rows for the export grid as a plain declaration, without logic. Ten columns
 * are visible, from the mark to the D.N.V. number, and the parents' details that follow are kept
 * hidden. A column moves between the two groups by changing its settings, not by removing its
 * entry.
 */
#pragma once
// The rows of SP_CRC_REG_NASCIMENTO, the births of this office registered in a
// period for the CRC registry load, as the export grid shows them: the class
// only describes the columns (captions and widths; the columns it hides).
// Columns it does not name show under their own names.
#include "core/data/Model.h"

class TSP_CRC_REG_NascimentoCTR : public TModel {
    MAPEAMENTO(TSP_CRC_REG_NascimentoCTR, "SP_CRC_REG_NASCIMENTO");
    // Text drawn as a check box, so the mark is read and written as a string.
    CAMPO(QString, ENVIAR, {.Titulo = "Enviar", .TamanhoColunaGrid = 10, .GridCheckBox = true});
    CAMPO(QString, NOME, {.Titulo = "Nome", .TamanhoColunaGrid = 60});
    CAMPO(QString, NOMEMAE, {.Titulo = "Nome Mãe", .TamanhoColunaGrid = 50});
    CAMPO(QString, NOMEPAI, {.Titulo = "Nome Pai", .TamanhoColunaGrid = 50});
    CAMPO(QString, SEXO, {.Titulo = "Sexo", .TamanhoColunaGrid = 8});
    CAMPO(QString, MATRICULA, {.Titulo = "Matrícula", .TamanhoColunaGrid = 38});
    CAMPO(TDateTime, DATANASC, {.Titulo = "Data Nasc.", .TamanhoColunaGrid = 12, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // Date and time of birth come in two TDateTime columns. Both are flagged as time stamps, and
    // TipoCampo alone tells them apart: ftDate for DATANASC, ftTime here.
    CAMPO(TDateTime, HORANASC, {.Titulo = "Hora Nasc.", .TamanhoColunaGrid = 12, .CampoTimeStamp = true, .TipoCampo = ftTime});
    CAMPO(TDateTime, DATAREGISTRO, {.Titulo = "Data Registro", .TamanhoColunaGrid = 12, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // The caption differs from the field name, so a search for "D.N.V." leads here and not to a
    // field of that name.
    CAMPO(QString, REG_NASC_VIVO, {.Titulo = "D.N.V.", .TamanhoColunaGrid = 20});
    // Hidden from here down; without its entry a column would show under its own name.
    CAMPO(QString, GEMEO, {.Titulo = "GEMEO", .MostraNoGride = false});
    // The integer columns of this class state their type and the alignment "D"; the text columns
    // state neither.
    CAMPO(int, TIPOGRAVIDEZ, {.Titulo = "TIPOGRAVIDEZ", .MostraNoGride = false, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, IBGEMUNNASC, {.Titulo = "IBGEMUNNASC", .MostraNoGride = false});
    CAMPO(QString, PAISNASC, {.Titulo = "PAISNASC", .MostraNoGride = false});
    CAMPO(TDateTime, DATANASC_PAI, {.Titulo = "DATANASC_PAI", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // The age is a column of its own beside DATANASC_PAI; nothing in this class derives one from
    // the other, so either has to be read by itself.
    CAMPO(int, IDADEPAI, {.Titulo = "IDADEPAI", .MostraNoGride = false, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, IBGERESPAI, {.Titulo = "IBGERESPAI", .MostraNoGride = false});
    CAMPO(QString, ENDERECO_PAI, {.Titulo = "ENDERECO_PAI", .MostraNoGride = false});
    CAMPO(QString, NUMEROPREDIO_PAI, {.Titulo = "NUMEROPREDIO_PAI", .MostraNoGride = false});
    CAMPO(QString, BAIRRO_PAI, {.Titulo = "BAIRRO_PAI", .MostraNoGride = false});
    CAMPO(QString, PAINASCIONAL, {.Titulo = "PAINASCIONAL", .MostraNoGride = false});
    CAMPO(QString, IBGENATPAI, {.Titulo = "IBGENATPAI", .MostraNoGride = false});
    CAMPO(TDateTime, DATANASC_MAE, {.Titulo = "DATANASC_MAE", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(int, IDADEMAE, {.Titulo = "IDADEMAE", .MostraNoGride = false, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, IBGERESMAE, {.Titulo = "IBGERESMAE", .MostraNoGride = false});
    // These three address names carry no suffix, unlike ENDERECO_PAI, NUMEROPREDIO_PAI and
    // BAIRRO_PAI above. Both sets are text, so taking one for the other still compiles.
    CAMPO(QString, ENDERECO, {.Titulo = "ENDERECO", .MostraNoGride = false});
    CAMPO(QString, NUMEROPREDIO, {.Titulo = "NUMEROPREDIO", .MostraNoGride = false});
    CAMPO(QString, BAIRRO, {.Titulo = "BAIRRO", .MostraNoGride = false});
    CAMPO(QString, CPF_REGISTRADO, {.Titulo = "CPF_REGISTRADO", .MostraNoGride = false});
    CAMPO(QString, MAENASCIONAL, {.Titulo = "MAENASCIONAL", .MostraNoGride = false});
    CAMPO(QString, IBGENATMAE, {.Titulo = "IBGENATMAE", .MostraNoGride = false});
    CAMPO(QString, OBSERVACAO, {.Titulo = "OBSERVACAO", .MostraNoGride = false});
    CAMPO(QString, LOCALNASCIMENTO, {.Titulo = "LOCALNASCIMENTO", .MostraNoGride = false});
    CAMPO(QString, CIDADENASCPAI, {.Titulo = "CIDADENASCPAI", .MostraNoGride = false});
    CAMPO(QString, CIDADENASCMAE, {.Titulo = "CIDADENASCMAE", .MostraNoGride = false});
};
