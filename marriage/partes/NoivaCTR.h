/*
 * Maps the NOIVA table to a record class: the column declarations carry titles, sizes, null rules
 * and search columns, and loaders, a new-record factory and section setters work on top of them.
 * The base TParteCasamentoCTR reaches columns by name, and Diferencas() gives it the names that
 * differ between the party tables. A caller loads or creates a record, fills it section by section
 * through the Dados_ methods, and the base's PodeGravar cleans and checks the values before a
 * write. Renaming a column here means changing those name strings too, because the compiler does
 * not tie them together.
 */
#pragma once
// The second party of a marriage process (table NOIVA); its rules are the
// parties' common ones (ParteCasamento.h) over this table's differences.
#include "marriage/partes/ParteCasamento.h"

// Gives the base holder this table's list of names. CarregaDadosAdicionais uses that list both as
// keys of the holder and as column names of the query result, so the two must agree.
class TDadosAdicionaisNoiva : public TDadosAdicionaisParte {
public:
    TDadosAdicionaisNoiva();
};

class TNoivaCTR : public TParteCasamentoCTR {
    MAPEAMENTO(TNoivaCTR, "NOIVA");
    // A new record gets a preview number here first; DefineGeneratorFinal swaps it for a drawn one
    // unless the key was changed to another positive number in between.
    CAMPO(int, CODNOIVA, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 8, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    // The base calls RetornaGenerator with 0 for the preview key and with 1 for the final one.
    GENERATOR(CODNOIVA, "CODNOIVA_GEN");
    // Trimmed, stripped of double spaces and checked for valid characters by ValidaDados. Searches
    // are pointed at the phonetic column, so that column has to follow each change of the name.
    CAMPO(QString, NOMENOIVA, {.Titulo = "Nome da Noiva", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 40, .CampoPesquisa = "NOMENOIVA_FONETICO"});
    CAMPO(QString, NOVONOMENOIVA, {.Titulo = "Novo Nome", .Tamanho = 60, .TamanhoColunaGrid = 40, .CampoPesquisa = "NOVONOMENOIVA_FONETICO"});
    // Derived value: ValidaDados recomputes it from the cleaned name, so whatever is put here by
    // hand is overwritten.
    CAMPO(QString, NOMENOIVA_FONETICO, {.Titulo = "Nome Fonético", .Tamanho = 60, .MostraNoGride = false, .CampoFonetico = true});
    CAMPO(QString, NOVONOMENOIVA_FONETICO, {.Titulo = "Novo Nome Fonético", .Tamanho = 60, .MostraNoGride = false, .CampoFonetico = true});
    // One-character code, set to "S" on a new record. It is not among the columns that ValidaDados
    // trims, so it must arrive without blanks.
    CAMPO(QString, ESTADOCIVILNOIVA, {.Titulo = "Estado Civil", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 4, .AlinhamentoGrid = "C"});
    // A new record starts with the value from TDiferencasParte::Sexo; the person section then
    // overwrites it, and an empty one is stored as NULL.
    CAMPO(QString, SEXO, {.Titulo = "Sexo", .Tamanho = 1, .TamanhoColunaGrid = 4, .AlinhamentoGrid = "C"});
    // PodeSerNulo = false is not the last word for profession, birth date, street, number and
    // district: when ACERVO is "S", DefineListasNulos moves these five to the nullable list for
    // that record.
    CAMPO(QString, PROFISSAO, {.Titulo = "Profissão", .Tamanho = 30, .PodeSerNulo = false, .TamanhoColunaGrid = 20});
    CAMPO(TDateTime, DATANASC, {.Titulo = "Data de Nascimento", .PodeSerNulo = false, .TamanhoColunaGrid = 10, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(QString, ENDERECO, {.Titulo = "Endereço", .Tamanho = 40, .PodeSerNulo = false, .TamanhoColunaGrid = 30});
    CAMPO(QString, NUMEROPREDIO, {.Titulo = "Número", .Tamanho = 6, .PodeSerNulo = false, .TamanhoColunaGrid = 6});
    CAMPO(QString, BAIRRO, {.Titulo = "Bairro", .Tamanho = 30, .PodeSerNulo = false, .TamanhoColunaGrid = 20});
    CAMPO(QString, COMPLEMENTO, {.Titulo = "Complemento", .Tamanho = 15, .TamanhoColunaGrid = 15});
    CAMPO(QString, CEP, {.Titulo = "CEP", .Tamanho = 8, .TamanhoColunaGrid = 9});
    // Filled on a new record from the office's default nationality when that is above zero, then
    // copied to CODNACAO_1 and CODNACAO_2.
    CAMPO(int, CODNACAO, {.Titulo = "Nacionalidade", .MostraNoGride = false, .TipoCampo = ftInteger});
    // The four ftMemo columns have no Tamanho, and are kept out of both the grid and the searches.
    // Left empty, they are written as NULL.
    CAMPO(QString, ULTIMOCONJUGE, {.Titulo = "Último Cônjuge", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(QString, PROCURADOR, {.Titulo = "Procurador", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(QString, TUTOR, {.Titulo = "Tutor", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(QString, AROGO, {.Titulo = "A Rogo", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    // Both consent flags start as "N" on a new record, so consent has to be given explicitly.
    CAMPO(QString, CONSENTIMENTOPAI, {.Titulo = "Consentimento do Pai", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(QString, CONSENTIMENTOMAE, {.Titulo = "Consentimento da Mãe", .Tamanho = 1, .MostraNoGride = false});
    // ValidaDados empties this column once the RG check has passed, so the identity document lives
    // in the RG_ columns and text copied here does not survive a save.
    CAMPO(QString, DOCIDENT, {.Titulo = "Documento", .Tamanho = 25, .TamanhoColunaGrid = 20});
    CAMPO(QString, RG_NUMERO, {.Titulo = "RG", .Tamanho = 25, .MostraNoGride = false});
    CAMPO(QString, RG_ORGAOEMISSOR, {.Titulo = "Órgão Emissor", .Tamanho = 2, .MostraNoGride = false});
    CAMPO(QString, RG_SIGLAORGAO, {.Titulo = "Sigla do Órgão", .Tamanho = 25, .MostraNoGride = false});
    CAMPO(QString, RG_UF, {.Titulo = "UF do RG", .Tamanho = 2, .MostraNoGride = false});
    CAMPO(TDateTime, RG_EXPEDICAO, {.Titulo = "Expedição do RG", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // Eleven characters fit the bare digits of a CPF, while the 14-wide grid column has room for
    // the punctuated form. An empty CPF is accepted; a filled one must pass ValidaCPF.
    CAMPO(QString, CPF, {.Titulo = "CPF", .Tamanho = 11, .TamanhoColunaGrid = 14});
    CAMPO(QString, PIS_PASEP, {.Titulo = "PIS/PASEP", .Tamanho = 11, .MostraNoGride = false});
    CAMPO(TDateTime, PIS_NIT_EXPEDICAO, {.Titulo = "Expedição do PIS", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, PASSAPORTE, {.Titulo = "Passaporte", .Tamanho = 12, .MostraNoGride = false});
    CAMPO(TDateTime, PASSAPORTE_EXPEDICAO, {.Titulo = "Expedição do Passaporte", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(TDateTime, PASSAPORTE_VALIDADE, {.Titulo = "Validade do Passaporte", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, CARTAO_SUS, {.Titulo = "Cartão SUS", .Tamanho = 15, .MostraNoGride = false});
    // Zone, section and city below depend on this number: when it is empty, ValidaDados clears all
    // three.
    CAMPO(QString, TITULOELEITORAL, {.Titulo = "Título de Eleitor", .Tamanho = 12, .MostraNoGride = false});
    CAMPO(QString, TITULOELEIT_ZONA, {.Titulo = "Zona", .Tamanho = 3, .MostraNoGride = false});
    CAMPO(QString, TITULOELEIT_SECAO, {.Titulo = "Seção", .Tamanho = 4, .MostraNoGride = false});
    CAMPO(int, CODCIDADE_TITULO, {.Titulo = "Cidade do Título", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(QString, CNH, {.Titulo = "CNH", .Tamanho = 11, .MostraNoGride = false});
    CAMPO(QString, CNH_UF, {.Titulo = "UF da CNH", .Tamanho = 2, .MostraNoGride = false});
    CAMPO(TDateTime, CNH_EXPEDICAO, {.Titulo = "Expedição da CNH", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(TDateTime, CNH_VALIDADE, {.Titulo = "Validade da CNH", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, GRUPO_SANG, {.Titulo = "Grupo Sanguíneo", .Tamanho = 3, .MostraNoGride = false});
    CAMPO(QString, EMAIL, {.Titulo = "E-mail", .Tamanho = 50, .MostraNoGride = false});
    // CopiaGenitor builds the parents' column names from a stem and a suffix, here "NOME" + "PAI".
    // The father's and mother's columns must therefore keep matching names, as in DI_PAI and
    // DI_MAE.
    CAMPO(QString, NOMEPAI, {.Titulo = "Nome do Pai", .Tamanho = 60});
    CAMPO(TDateTime, DATANASCPAI, {.Titulo = "Nascimento do Pai", .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(TDateTime, DATAOBITOPAI, {.Titulo = "Óbito do Pai", .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    // This flag and MAEFALECIDA do not follow the stem-and-suffix pattern, so their full names are
    // passed to CopiaGenitor.
    CAMPO(QString, PAIFALECIDO, {.Titulo = "Pai Falecido", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(QString, DI_PAI, {.Titulo = "Documento do Pai", .Tamanho = 20});
    CAMPO(QString, PROFISSAOPAI, {.Titulo = "Profissão do Pai", .Tamanho = 30, .MostraNoGride = false});
    CAMPO(QString, ESTADOCIVILPAI, {.Titulo = "Estado Civil do Pai", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(QString, ENDERECOPAI, {.Titulo = "Endereço do Pai", .Tamanho = 40, .MostraNoGride = false});
    CAMPO(QString, NUMEROPREDIOPAI, {.Titulo = "Número do Pai", .Tamanho = 6, .MostraNoGride = false});
    CAMPO(QString, BAIRROPAI, {.Titulo = "Bairro do Pai", .Tamanho = 30, .MostraNoGride = false});
    // The suffixes are fixed for the base: _1 is the father's nationality and _2 the mother's.
    CAMPO(int, CODNACAO_1, {.Titulo = "Nacionalidade do Pai", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(QString, NOMEMAE, {.Titulo = "Nome da Mãe", .Tamanho = 60});
    CAMPO(TDateTime, DATANASCMAE, {.Titulo = "Nascimento da Mãe", .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(TDateTime, DATAOBITOMAE, {.Titulo = "Óbito da Mãe", .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(QString, MAEFALECIDA, {.Titulo = "Mãe Falecida", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(QString, DI_MAE, {.Titulo = "Documento da Mãe", .Tamanho = 20});
    CAMPO(QString, PROFISSAOMAE, {.Titulo = "Profissão da Mãe", .Tamanho = 30, .MostraNoGride = false});
    CAMPO(QString, ESTADOCIVILMAE, {.Titulo = "Estado Civil da Mãe", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(QString, ENDERECOMAE, {.Titulo = "Endereço da Mãe", .Tamanho = 40, .MostraNoGride = false});
    CAMPO(QString, NUMEROPREDIOMAE, {.Titulo = "Número da Mãe", .Tamanho = 6, .MostraNoGride = false});
    CAMPO(QString, BAIRROMAE, {.Titulo = "Bairro da Mãe", .Tamanho = 30, .MostraNoGride = false});
    CAMPO(int, CODNACAO_2, {.Titulo = "Nacionalidade da Mãe", .MostraNoGride = false, .TipoCampo = ftInteger});
    // ValidaDados accepts an empty letter, "A", "B" or "E", in upper case, and refuses the save
    // for anything else.
    CAMPO(QString, LETRALIVRO, {.Titulo = "Letra do Livro", .Tamanho = 1, .MostraNoGride = false});
    // Book, page, term, registry office and the letter above are checked as a set: all five filled
    // or all five missing. For the numbers, 0 counts as missing.
    CAMPO(int, LIVRONASCIMENTO, {.Titulo = "Livro da Certidão", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(int, FOLHANASCNOIV, {.Titulo = "Folha da Certidão", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(int, ORDEMNASCIMENTO, {.Titulo = "Termo da Certidão", .MostraNoGride = false, .TipoCampo = ftInteger});
    // Copied with the certificate section but left out of the completeness count, as are the
    // registration date and CNRC_CI.
    CAMPO(QString, FVLIVRONASC, {.Titulo = "FV da Certidão", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(TDateTime, DATAREGISTRO, {.Titulo = "Data de Registro da Certidão", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(int, CODCARTORIO, {.Titulo = "Cartório da Certidão", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(TDateTime, DATA_CASAMENTO_CRC, {.Titulo = "Data do Casamento da Certidão", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, CNRC_CI, {.Titulo = "CNRC_CI", .Tamanho = 120, .MostraNoGride = false});
    CAMPO(int, CODCIDADE, {.Titulo = "Cidade de residência da Noiva", .MostraNoGride = false, .TipoCampo = ftInteger});
    // City numbers do not mean the same in both party tables: by its title this is the residence,
    // whereas in NOIVO the column CODCIDADE_1 is the birth city. Go through TDiferencasParte
    // rather than assume a number's role.
    CAMPO(int, CODCIDADE_1, {.Titulo = "Cidade de residência da Noiva", .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(int, CODCIDADE_2, {.Titulo = "Naturalidade da Mãe", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(int, CODCIDADE_3, {.Titulo = "Cidade de residência do Pai", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(int, CODCIDADE_4, {.Titulo = "Naturalidade do Pai", .MostraNoGride = false, .TipoCampo = ftInteger});
    // The party's own birth city and so a required column, although in NOIVO the same name holds
    // the mother's birth city.
    CAMPO(int, CODCIDADE_5, {.Titulo = "Naturalidade da Noiva", .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});
    // Unlike the other numbered cities, the base addresses this one by its literal name, so it
    // must keep this role in both tables.
    CAMPO(int, CODCIDADE_6, {.Titulo = "Cidade do Cartório da Certidão", .MostraNoGride = false, .TipoCampo = ftInteger});

public:
    // The virtual call lets base code running on an object find this table's names; the static
    // version serves loaders that have no object yet.
    const TDiferencasParte& Diferencas() const override { return DiferencasDaTabela(); }
    static const TDiferencasParte& DiferencasDaTabela();

    static std::unique_ptr<TNoivaCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                 const QString& p_ListaDeCampos = QString());
    static std::unique_ptr<TNoivaCTR> NovoRegistro();

    // True also when no certificate data was entered at all, so it does not prove that a
    // certificate exists.
    bool ValidaDadosCertidaoNoiva(bool p_MostraMensagem) const { return ValidaDadosCertidao(p_MostraMensagem); }
    // A holder of its own with the names of the party p_CodNoiva.
    static std::unique_ptr<TDadosAdicionaisNoiva> CarregaDadosAdicionaisNoiva(int p_CodNoiva);

    // Only fills columns and returns the copy's result. Cleaning and checking wait until
    // PodeGravar, so a true result does not mean that the data is valid.
    static bool Dados_DaNoiva_Para_Classe(TNoivaCTR& p_Objeto, const TDadosPessoaParte& p_Dados)
    {
        return p_Objeto.Dados_DaPessoa_Para_Classe(p_Dados);
    }
    // Father and mother share the type TDadosGenitorParte, so the compiler cannot catch swapped
    // arguments; the method chosen decides which parent's columns are written.
    static bool Dados_DoPaiNoiva_Para_Classe(TNoivaCTR& p_Objeto, const TDadosGenitorParte& p_Dados)
    {
        return p_Objeto.Dados_DoPai_Para_Classe(p_Dados);
    }
    static bool Dados_DaMaeNoiva_Para_Classe(TNoivaCTR& p_Objeto, const TDadosGenitorParte& p_Dados)
    {
        return p_Objeto.Dados_DaMae_Para_Classe(p_Dados);
    }
    // The book arrives as one text and is split into LETRALIVRO and LIVRONASCIMENTO by the base.
    static bool Dados_OutrosDadosNoiva_Para_Classe(TNoivaCTR& p_Objeto, const TDadosCertidaoParte& p_Dados)
    {
        return p_Objeto.Dados_OutrosDados_Para_Classe(p_Dados);
    }
};
