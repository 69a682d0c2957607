/*
 * Describes, field by field, the rows of three stored procedures, two for marriages and one for
 * deaths. MAPEAMENTO ties a class to its procedure's name, and each CAMPO gives a field its type
 * together with the title, size, width and alignment used when it is shown. The marriage classes
 * share a common set of fields, which the religious one extends, while the death class has its own
 * layout and keeps several entry numbers as text. No logic lives here: the export form loads the
 * rows, changes the marks and works out the death row's number columns.
 */
#pragma once
// The rows of the three communication procedures as the export form's
// grids show them: the mark first, as a check box, then who receives it and
// the entries. Nothing is saved from them.
#include "core/data/Model.h"

// Civil marriages. All the fields here appear again, with the same attributes, in the religious
// class below, so a change to a title, size or type usually has to be made in both. The braces do
// not shield their commas from the preprocessor, so CAMPO has to accept a varying number of
// arguments. The named attributes must also stay in the order in which their struct declares them,
// or the initializer does not compile.
class TSP_CRC_COM_CasaCivCTR : public TModel {
    MAPEAMENTO(TSP_CRC_COM_CasaCivCTR, "SP_CRC_COM_CASACIV");
    // The mark is text of up to three characters even though the grid draws a check box. Code that
    // sets or tests it has to work with the text value and not with a bool, which is why the
    // form's MarcaTodos takes a QString.
    CAMPO(QString, ENVIAR, {.Titulo = "Enviar", .Tamanho = 3, .TamanhoColunaGrid = 6, .AlinhamentoGrid = "C", .GridCheckBox = true});
    // Text, so leading zeros in an office code survive. COD_CARTORIOSP at the end of the class is
    // an integer and could not keep them, so the two should not be compared without converting.
    CAMPO(QString, CARTORIO_RECEBEDOR, {.Titulo = "Cartório Recebedor", .Tamanho = 6, .TamanhoColunaGrid = 10});
    CAMPO(QString, NASC_CASA, {.Titulo = "Nasc/Casa", .Tamanho = 1, .TamanhoColunaGrid = 4});
    CAMPO(TDateTime, DATA_NASC_CASA, {.Titulo = "Data Nasc/Casa", .TamanhoColunaGrid = 10, .TipoCampo = ftDate});
    CAMPO(TDateTime, DATA_REGISTRO_CASA, {.Titulo = "Data Registro", .TamanhoColunaGrid = 10, .TipoCampo = ftDate});
    CAMPO(QString, NOME_ADOTADO_NOIVO, {.Titulo = "Nome Adotado Noivo", .Tamanho = 60, .TamanhoColunaGrid = 30});
    CAMPO(QString, NOME_NOIVO, {.Titulo = "Noivo", .Tamanho = 60, .TamanhoColunaGrid = 30});
    CAMPO(QString, NOME_ADOTADO_NOIVA, {.Titulo = "Nome Adotado Noiva", .Tamanho = 60, .TamanhoColunaGrid = 30});
    CAMPO(QString, NOME_NOIVA, {.Titulo = "Noiva", .Tamanho = 60, .TamanhoColunaGrid = 30});
    CAMPO(QString, NOME_PAI_NOIVO, {.Titulo = "Pai", .Tamanho = 60, .TamanhoColunaGrid = 30});
    CAMPO(QString, NOME_MAE_NOIVO, {.Titulo = "Mãe", .Tamanho = 60, .TamanhoColunaGrid = 30});
    // Two sets of book, page and entry number follow. The _ATO set locates the marriage itself,
    // and the _ANOTADO set locates the older entry that is to receive the annotation. Both are
    // integers in the marriage classes, unlike in the death class.
    CAMPO(int, NUM_LIVRO_ATO, {.Titulo = "Livro", .TamanhoColunaGrid = 6, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, NUM_FOLHA_ATO, {.Titulo = "Folha", .TamanhoColunaGrid = 6, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, NUM_REGISTRO_ATO, {.Titulo = "Termo", .TamanhoColunaGrid = 7, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, NUM_LIVRO_ANOTADO, {.Titulo = "Livro Anotado", .TamanhoColunaGrid = 6, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, NUM_FOLHA_ANOTADO, {.Titulo = "Folha Anotado", .TamanhoColunaGrid = 6, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, NUM_REGISTRO_ANOTADO, {.Titulo = "Termo Anotado", .TamanhoColunaGrid = 7, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, SEXO, {.Titulo = "Sexo", .Tamanho = 1, .TamanhoColunaGrid = 4});
    // The only text field of the class without a Tamanho: no maximum length is declared for the
    // remarks, just the width of the column.
    CAMPO(QString, OBSERVACAO, {.Titulo = "Observação", .TamanhoColunaGrid = 40});
    CAMPO(QString, NOME_CARTORIOSP, {.Titulo = "Cartório", .Tamanho = 100, .TamanhoColunaGrid = 40});
    CAMPO(int, COD_CARTORIOSP, {.Titulo = "Código Cartório", .TamanhoColunaGrid = 6, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
};

// Religious marriages and conversions of stable union. To the civil fields it adds a religious
// date and a type after the registration date, and eight fields about the stable union at the end.
// Code written against the shared names can serve both marriage classes.
class TSP_CRC_COM_CasaRelCTR : public TModel {
    MAPEAMENTO(TSP_CRC_COM_CasaRelCTR, "SP_CRC_COM_CASAREL");
    CAMPO(QString, ENVIAR, {.Titulo = "Enviar", .Tamanho = 3, .TamanhoColunaGrid = 6, .AlinhamentoGrid = "C", .GridCheckBox = true});
    CAMPO(QString, CARTORIO_RECEBEDOR, {.Titulo = "Cartório Recebedor", .Tamanho = 6, .TamanhoColunaGrid = 10});
    CAMPO(QString, NASC_CASA, {.Titulo = "Nasc/Casa", .Tamanho = 1, .TamanhoColunaGrid = 4});
    CAMPO(TDateTime, DATA_NASC_CASA, {.Titulo = "Data Nasc/Casa", .TamanhoColunaGrid = 10, .TipoCampo = ftDate});
    CAMPO(TDateTime, DATA_REGISTRO_CASA, {.Titulo = "Data Registro", .TamanhoColunaGrid = 10, .TipoCampo = ftDate});
    CAMPO(TDateTime, DATA_RELIGIOSO, {.Titulo = "Data Religioso", .TamanhoColunaGrid = 10, .TipoCampo = ftDate});
    // Tells the kinds of marriage in this result apart, since one procedure returns both religious
    // marriages and conversions. The civil class needs no such field.
    CAMPO(QString, TIPO_CASAMENTO, {.Titulo = "Tipo", .Tamanho = 10, .TamanhoColunaGrid = 14});
    CAMPO(QString, NOME_ADOTADO_NOIVO, {.Titulo = "Nome Adotado Noivo", .Tamanho = 60, .TamanhoColunaGrid = 30});
    CAMPO(QString, NOME_NOIVO, {.Titulo = "Noivo", .Tamanho = 60, .TamanhoColunaGrid = 30});
    CAMPO(QString, NOME_ADOTADO_NOIVA, {.Titulo = "Nome Adotado Noiva", .Tamanho = 60, .TamanhoColunaGrid = 30});
    CAMPO(QString, NOME_NOIVA, {.Titulo = "Noiva", .Tamanho = 60, .TamanhoColunaGrid = 30});
    CAMPO(QString, NOME_PAI_NOIVO, {.Titulo = "Pai", .Tamanho = 60, .TamanhoColunaGrid = 30});
    CAMPO(QString, NOME_MAE_NOIVO, {.Titulo = "Mãe", .Tamanho = 60, .TamanhoColunaGrid = 30});
    CAMPO(int, NUM_LIVRO_ATO, {.Titulo = "Livro", .TamanhoColunaGrid = 6, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, NUM_FOLHA_ATO, {.Titulo = "Folha", .TamanhoColunaGrid = 6, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, NUM_REGISTRO_ATO, {.Titulo = "Termo", .TamanhoColunaGrid = 7, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, NUM_LIVRO_ANOTADO, {.Titulo = "Livro Anotado", .TamanhoColunaGrid = 6, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, NUM_FOLHA_ANOTADO, {.Titulo = "Folha Anotado", .TamanhoColunaGrid = 6, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, NUM_REGISTRO_ANOTADO, {.Titulo = "Termo Anotado", .TamanhoColunaGrid = 7, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, SEXO, {.Titulo = "Sexo", .Tamanho = 1, .TamanhoColunaGrid = 4});
    CAMPO(QString, OBSERVACAO, {.Titulo = "Observação", .TamanhoColunaGrid = 40});
    CAMPO(QString, NOME_CARTORIOSP, {.Titulo = "Cartório", .Tamanho = 100, .TamanhoColunaGrid = 40});
    CAMPO(int, COD_CARTORIOSP, {.Titulo = "Código Cartório", .TamanhoColunaGrid = 6, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    // The sentence of a conversion of stable union: read, not shown.
    CAMPO(TDateTime, DATAPROLATADAUE, {.Titulo = "DATAPROLATADAUE", .MostraNoGride = false, .TipoCampo = ftDate});
    // Hidden fields carry no column width, and their titles just repeat the field name because no
    // header shows them. They still have to be declared here for the row description to include
    // them.
    CAMPO(QString, NOMEJUIZUE, {.Titulo = "NOMEJUIZUE", .Tamanho = 60, .MostraNoGride = false});
    CAMPO(QString, VARALOCALJUIZUE, {.Titulo = "VARALOCALJUIZUE", .Tamanho = 100, .MostraNoGride = false});
    CAMPO(TDateTime, DATAJULGADOUE, {.Titulo = "DATAJULGADOUE", .MostraNoGride = false, .TipoCampo = ftDate});
    CAMPO(QString, NUMEROAUTOS, {.Titulo = "NUMEROAUTOS", .Tamanho = 50, .MostraNoGride = false});
    // The start of the union is held as separate day, month and year integers instead of a
    // TDateTime, so a start of which only the month or the year is known can still be represented.
    CAMPO(int, DIAINICIOUE, {.Titulo = "DIAINICIOUE", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(int, MESINICIOUE, {.Titulo = "MESINICIOUE", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(int, ANOINICIOUE, {.Titulo = "ANOINICIOUE", .MostraNoGride = false, .TipoCampo = ftInteger});
};

// Deaths. Some names differ from the marriage classes: the entry number is NUM_REG_ATO and
// NUM_REG_ANOTADO here, but NUM_REGISTRO_ATO and NUM_REGISTRO_ANOTADO there. Code that looks
// fields up by name therefore cannot be moved between the two without adjusting it.
class TSP_CRC_COM_ObitoCTR : public TModel {
    MAPEAMENTO(TSP_CRC_COM_ObitoCTR, "SP_CRC_COM_OBITO");
    CAMPO(QString, ENVIAR, {.Titulo = "Enviar", .Tamanho = 3, .TamanhoColunaGrid = 6, .AlinhamentoGrid = "C", .GridCheckBox = true});
    CAMPO(QString, CARTORIO_RECEBEDOR, {.Titulo = "Cartório Recebedor", .Tamanho = 6, .TamanhoColunaGrid = 10});
    CAMPO(QString, NOME_FALECIDO, {.Titulo = "Falecido", .Tamanho = 60, .TamanhoColunaGrid = 30});
    CAMPO(QString, MAE_FALECIDO, {.Titulo = "Mãe", .Tamanho = 60, .TamanhoColunaGrid = 30});
    CAMPO(QString, PAI_FALECIDO, {.Titulo = "Pai", .Tamanho = 60, .TamanhoColunaGrid = 30});
    CAMPO(TDateTime, DATA_NASC_CASA, {.Titulo = "Data Nasc/Casa", .TamanhoColunaGrid = 10, .TipoCampo = ftDate});
    CAMPO(TDateTime, DATA_OBITO, {.Titulo = "Data Óbito", .TamanhoColunaGrid = 10, .TipoCampo = ftDate});
    CAMPO(TDateTime, DATA_REG_OBITO, {.Titulo = "Data Registro", .TamanhoColunaGrid = 10, .TipoCampo = ftDate});
    CAMPO(QString, MUNICIPIO_FALECIMENTO, {.Titulo = "Município Falecimento", .Tamanho = 60, .TamanhoColunaGrid = 25});
    CAMPO(QString, CARTORIO_REMETENTE, {.Titulo = "Cartório Remetente", .Tamanho = 6, .TamanhoColunaGrid = 10});
    CAMPO(QString, NOME_MARIDO_ESPOSA, {.Titulo = "Cônjuge", .Tamanho = 60, .TamanhoColunaGrid = 30});
    CAMPO(int, NUM_LIVRO_ATO, {.Titulo = "Livro", .TamanhoColunaGrid = 6, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, NUM_FOLHA_ATO, {.Titulo = "Folha", .TamanhoColunaGrid = 6, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    // Text here, although the book and page beside it are integers. The right alignment only makes
    // it look like a number in the grid.
    CAMPO(QString, NUM_REG_ATO, {.Titulo = "Termo", .Tamanho = 6, .TamanhoColunaGrid = 7, .AlinhamentoGrid = "D"});
    CAMPO(QString, SEXO, {.Titulo = "Sexo", .Tamanho = 1, .TamanhoColunaGrid = 4});
    CAMPO(QString, OBSERVACAO, {.Titulo = "Observação", .TamanhoColunaGrid = 40});
    CAMPO(QString, NASC_CASA, {.Titulo = "Nasc/Casa", .Tamanho = 1, .TamanhoColunaGrid = 4});
    // The annotated entry comes as text because the book may carry a letter, which the form's
    // AjustaLinhaObito reads to tell which kind of entry is meant. An integer field would lose
    // that letter.
    CAMPO(QString, NUM_LIVRO_ANOTADO, {.Titulo = "Livro Anotado", .Tamanho = 6, .TamanhoColunaGrid = 7});
    CAMPO(QString, NUM_FOLHA_ANOTADO, {.Titulo = "Folha Anotado", .Tamanho = 6, .TamanhoColunaGrid = 7});
    CAMPO(QString, NUM_REG_ANOTADO, {.Titulo = "Termo Anotado", .Tamanho = 10, .TamanhoColunaGrid = 10});
    CAMPO(QString, NOME_CARTORIOSP, {.Titulo = "Cartório", .Tamanho = 100, .TamanhoColunaGrid = 40});
    CAMPO(int, COD_CARTORIOSP, {.Titulo = "Código Cartório", .TamanhoColunaGrid = 6, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    // DATA_NASC_CASA has room for a single date. These two keep the birth and the marriage apart,
    // so both can be present in the same row.
    CAMPO(TDateTime, DATA_NASC, {.Titulo = "Data Nascimento", .TamanhoColunaGrid = 10, .TipoCampo = ftDate});
    CAMPO(TDateTime, DATA_CASA, {.Titulo = "Data Casamento", .TamanhoColunaGrid = 10, .TipoCampo = ftDate});
    // Integer counterparts of the three _ANOTADO text fields above. They belong to the row
    // adjustment done by the form, so a change to the text fields' format has to be followed there
    // too.
    CAMPO(int, NUM_LIVRO_ANOTADO_CALC, {.Titulo = "Livro Anot.", .TamanhoColunaGrid = 6, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, NUM_FOLHA_ANOTADO_CALC, {.Titulo = "Folha Anot.", .TamanhoColunaGrid = 6, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, NUM_REG_ANOTADO_CALC, {.Titulo = "Termo Anot.", .TamanhoColunaGrid = 7, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
};
