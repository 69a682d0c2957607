/*
 * Sets out the death rows for the export grid, the widest of these models: forty visible columns
 * up to NATIMORTO, then the hidden ones. It is a declaration only and holds no logic. Several
 * pairs of columns have similar names but different captions or visibility, so a field is best
 * looked up by its exact name and not by what the grid calls it.
 */
#pragma once
// The rows of SP_CRC_REG_OBITO, the deaths of this office registered in a
// period for the CRC registry load, as the export grid shows them: the class
// only describes the columns (captions and widths; the columns it hides).
// Columns it does not name show under their own names.
#include "core/data/Model.h"

class TSP_CRC_REG_ObitoCTR : public TModel {
    MAPEAMENTO(TSP_CRC_REG_ObitoCTR, "SP_CRC_REG_OBITO");
    // The check box works on a text value, so a test of the mark is a string comparison.
    CAMPO(QString, ENVIAR, {.Titulo = "Enviar", .TamanhoColunaGrid = 10, .GridCheckBox = true});
    CAMPO(QString, NOME, {.Titulo = "Nome", .TamanhoColunaGrid = 60});
    CAMPO(QString, NOMEPAI, {.Titulo = "Nome Pai", .TamanhoColunaGrid = 50});
    CAMPO(QString, NOMEMAE, {.Titulo = "Nome Mãe", .TamanhoColunaGrid = 50});
    // Book, leaf and term are integers and carry the alignment "D", as CODLOCALIDADE does further
    // down; the text columns leave type and alignment out.
    CAMPO(int, LIVROOBITO, {.Titulo = "Livro", .TamanhoColunaGrid = 8, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, FOLHAOBITO, {.Titulo = "Folha", .TamanhoColunaGrid = 8, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    // The grid calls this "Termo" while the field is ORDEMOBITO; code has to use the field name.
    CAMPO(int, ORDEMOBITO, {.Titulo = "Termo", .TamanhoColunaGrid = 8, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, MATRICULA, {.Titulo = "Matrícula", .TamanhoColunaGrid = 38});
    CAMPO(QString, DECL_OBITO, {.Titulo = "Decl. Óbito", .TamanhoColunaGrid = 12});
    CAMPO(TDateTime, DATANASC, {.Titulo = "Data Nascimento", .TamanhoColunaGrid = 14, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(TDateTime, DATAOBITO, {.Titulo = "Data Óbito", .TamanhoColunaGrid = 10, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // The time of death is a separate TDateTime from DATAOBITO. With ftTime the column is a time;
    // copying the ftDate of its neighbours would make it a date column.
    CAMPO(TDateTime, HORAOBITO, {.Titulo = "Hora Óbito", .TamanhoColunaGrid = 10, .CampoTimeStamp = true, .TipoCampo = ftTime});
    CAMPO(TDateTime, DATAREGISTRO, {.Titulo = "Data Registro", .TamanhoColunaGrid = 10, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // The age is text and means nothing without UDVIDA, the unit in the next column: the same
    // number can count different units. It can't be compared as a number without converting it
    // first.
    CAMPO(QString, IDADE, {.Titulo = "Idade", .TamanhoColunaGrid = 5});
    CAMPO(QString, UDVIDA, {.Titulo = "Un. Vida", .TamanhoColunaGrid = 8});
    // Captioned as nationality although the field is PAIS. The country of death is another column,
    // PAIS_OBITO, so the two must not be swapped.
    CAMPO(QString, PAIS, {.Titulo = "Nacionalidade", .TamanhoColunaGrid = 30});
    CAMPO(QString, SEXO, {.Titulo = "Sexo", .TamanhoColunaGrid = 8});
    CAMPO(QString, ENDERECO, {.Titulo = "Endereço", .TamanhoColunaGrid = 40});
    CAMPO(QString, NUMEROPREDIO, {.Titulo = "Nº", .TamanhoColunaGrid = 6});
    CAMPO(QString, BAIRRO, {.Titulo = "Bairro", .TamanhoColunaGrid = 30});
    CAMPO(QString, COMPLEMENTO, {.Titulo = "Complemento", .TamanhoColunaGrid = 15});
    CAMPO(QString, TITULOELEITORAL, {.Titulo = "Título Eleitor", .TamanhoColunaGrid = 12});
    CAMPO(QString, RG_NUMERO, {.Titulo = "RG Nº", .TamanhoColunaGrid = 14});
    // This is the issuing body shown in the grid; RG_ORGAOEMISSOR is a second, hidden column on
    // the same subject.
    CAMPO(QString, RG_SIGLAORGAO, {.Titulo = "RG Órgão", .TamanhoColunaGrid = 10});
    CAMPO(QString, RG_UF, {.Titulo = "RG UF", .TamanhoColunaGrid = 8});
    CAMPO(QString, CPF, {.Titulo = "CPF", .TamanhoColunaGrid = 14});
    CAMPO(QString, DESCONHECIDO, {.Titulo = "Desconhecido", .TamanhoColunaGrid = 10});
    CAMPO(QString, ESTADOCIVILFALECIDO, {.Titulo = "Estado Civ.", .TamanhoColunaGrid = 10});
    CAMPO(QString, DEIXOUBENS, {.Titulo = "Deixou Bens", .TamanhoColunaGrid = 10});
    // Up to three benefit numbers, each in its own column and not as one joined text; the second
    // and third names end in 2 and 3, the first has no digit.
    CAMPO(QString, NB_INSS, {.Titulo = "INSS 1 Nº", .TamanhoColunaGrid = 10});
    CAMPO(QString, NB_INSS2, {.Titulo = "INSS 2 Nº", .TamanhoColunaGrid = 10});
    CAMPO(QString, NB_INSS3, {.Titulo = "INSS 3 Nº", .TamanhoColunaGrid = 10});
    CAMPO(QString, PIS_PASEP, {.Titulo = "PIS/PASEP", .TamanhoColunaGrid = 11});
    CAMPO(QString, PAIS_OBITO, {.Titulo = "País Óbito", .TamanhoColunaGrid = 30});
    CAMPO(QString, NOMEMEDICO, {.Titulo = "Nome Médico", .TamanhoColunaGrid = 50});
    CAMPO(QString, CRMMEDICO, {.Titulo = "CRM Médico", .TamanhoColunaGrid = 13});
    CAMPO(QString, DECLARANTE, {.Titulo = "Declarante", .TamanhoColunaGrid = 50});
    // Not the same column as LOCALFALECIMENTO, which is hidden further down; both are text, so the
    // compiler won't notice a mix-up.
    CAMPO(QString, LOCALOBITO, {.Titulo = "Local Óbito", .TamanhoColunaGrid = 50});
    CAMPO(int, CODLOCALIDADE, {.Titulo = "Localidade", .TamanhoColunaGrid = 10, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, NATIMORTO, {.Titulo = "Natimorto", .TamanhoColunaGrid = 10});
    // Hidden from here down. These entries are what keeps the columns out of the grid, since an
    // unnamed column shows under its own name.
    CAMPO(QString, IBGE_NAT, {.Titulo = "IBGE_NAT", .MostraNoGride = false});
    CAMPO(QString, IBGE_RES, {.Titulo = "IBGE_RES", .MostraNoGride = false});
    CAMPO(QString, RG_ORGAOEMISSOR, {.Titulo = "RG_ORGAOEMISSOR", .MostraNoGride = false});
    CAMPO(QString, RACA_COR, {.Titulo = "RACA_COR", .MostraNoGride = false});
    CAMPO(QString, OBSERVACAO, {.Titulo = "OBSERVACAO", .MostraNoGride = false});
    CAMPO(QString, ERAELEITOR, {.Titulo = "ERAELEITOR", .MostraNoGride = false});
    CAMPO(QString, LOCALFALECIMENTO, {.Titulo = "LOCALFALECIMENTO", .MostraNoGride = false});
    CAMPO(QString, NATUREZAOBITO, {.Titulo = "NATUREZAOBITO", .MostraNoGride = false});
    CAMPO(QString, IBGE_OBITO, {.Titulo = "IBGE_OBITO", .MostraNoGride = false});
    CAMPO(QString, CAUSAMORTE, {.Titulo = "CAUSAMORTE", .MostraNoGride = false});
    CAMPO(QString, NOMECEMITERIO, {.Titulo = "NOMECEMITERIO", .MostraNoGride = false});
    CAMPO(QString, CIDADE, {.Titulo = "CIDADE", .MostraNoGride = false});
    CAMPO(QString, ESTADO, {.Titulo = "ESTADO", .MostraNoGride = false});
    // The parents' codes don't come in pairs: residence of the father, birthplace of the mother,
    // residence of the mother, birthplace of the father. Go by the name, not by the position.
    CAMPO(QString, IBGE_RESPAI, {.Titulo = "IBGE_RESPAI", .MostraNoGride = false});
    CAMPO(QString, IBGE_NATMAE, {.Titulo = "IBGE_NATMAE", .MostraNoGride = false});
    CAMPO(QString, IBGE_RESMAE, {.Titulo = "IBGE_RESMAE", .MostraNoGride = false});
    CAMPO(QString, IBGE_NATPAI, {.Titulo = "IBGE_NATPAI", .MostraNoGride = false});
    // The DECL_ prefix keeps the declarant's papers apart from RG_NUMERO, RG_UF and CPF above,
    // which have the same endings.
    CAMPO(QString, DECL_RG_NUMERO, {.Titulo = "DECL_RG_NUMERO", .MostraNoGride = false});
    CAMPO(QString, DECL_RG_ORGAO, {.Titulo = "DECL_RG_ORGAO", .MostraNoGride = false});
    CAMPO(QString, DECL_RG_UF, {.Titulo = "DECL_RG_UF", .MostraNoGride = false});
    CAMPO(QString, DECL_CPF, {.Titulo = "DECL_CPF", .MostraNoGride = false});
};
