/*
 * Maps one parent row to typed fields and declares the hooks a save calls on it. The field options
 * carry the caption, size, nullability and grid behaviour of each column. SEXO decides whether the
 * row is read back as the father or the mother, and CODNASCIMENTO ties it to its birth entry.
 * NOME_FONETICO and the CNH dates depend on other fields and are adjusted during validation.
 */
#pragma once
// A socio-affective father ("M") or mother ("F") of a birth entry: one row
// of NASC_SOCIOAFETIVO, saved as a detail row of the entry (the entry's
// Pais_Socioafetivos refers to the objects the birth form keeps).
#include "entries/comum/RegistroCivilCTR.h"

#include <QString>

#include <memory>

class TNasc_SocioAfetivoCTR : public TRegistroCivilCTR {
    MAPEAMENTO(TNasc_SocioAfetivoCTR, "NASC_SOCIOAFETIVO");
    // The key is hidden from the grid and from searches; NovoRegistro fills it with a preview and
    // DefineGeneratorFinal draws one if it is still zero or less.
    CAMPO(int, CODNASCSOCIOAF, {.Titulo = "Cód. Socioafetivo", .Chave = true, .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    GENERATOR(CODNASCSOCIOAF, "CODNASCSOCIOAF_GEN");
    CHAVE_PRIMARIA(CODNASCSOCIOAF, "CODNASCSOCIOAF");
    // TNascimentoCTR::RetornaPaisSocioAfetivos sorts the rows by this value: "M" fills the father,
    // "F" the mother, and another value is ignored.
    CAMPO(QString, SEXO, {.Titulo = "Sexo", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 5});
    CAMPO(QString, NOME, {.Titulo = "Nome", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 60});
    CAMPO(QString, ESTADOCIVIL, {.Titulo = "Estado Civil", .Tamanho = 1, .PodeSerNulo = false, .PermiteConsulta = false, .TamanhoColunaGrid = 5});
    CAMPO(QString, RG_NUMERO, {.Titulo = "RG_NUMERO", .Tamanho = 14, .TamanhoColunaGrid = 14});
    CAMPO(QString, RG_ORGAOEMISSOR, {.Titulo = "RG_ORGAOEMISSOR", .Tamanho = 2, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, RG_SIGLAORGAO, {.Titulo = "RG_SIGLAORGAO", .Tamanho = 25, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, RG_UF, {.Titulo = "RG_UF", .Tamanho = 2, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(TDateTime, RG_EXPEDICAO, {.Titulo = "RG_EXPEDICAO", .MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // The 0 in the mask keeps the punctuation out of the stored value: 11 digits are saved, while
    // the grid column needs 14 places for the digits, two dots and a hyphen.
    CAMPO(QString, CPF, {.Titulo = "CPF", .Tamanho = 11, .Mascara = "999\\.999\\.999\\-99;0; ", .TamanhoColunaGrid = 14});
    CAMPO(QString, PROFISSAO, {.Titulo = "PROFISSAO", .Tamanho = 40, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(TDateTime, DATANASCIMENTO, {.Titulo = "DATANASCIMENTO", .MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(int, IDADE, {.Titulo = "IDADE", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(QString, DDD, {.Titulo = "DDD", .Tamanho = 2, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, TELEFONE, {.Titulo = "TELEFONE", .Tamanho = 9, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, ENDERECO, {.Titulo = "ENDERECO", .Tamanho = 40, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, NUMEROPREDIO, {.Titulo = "NUMEROPREDIO", .Tamanho = 6, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, BAIRRO, {.Titulo = "BAIRRO", .Tamanho = 30, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, CEP, {.Titulo = "CEP", .Tamanho = 8, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(int, CODCIDADE, {.Titulo = "CODCIDADE", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(int, CODNATURALIDADE, {.Titulo = "CODNATURALIDADE", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(QString, PAI, {.Titulo = "PAI", .Tamanho = 60, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, MAE, {.Titulo = "MAE", .Tamanho = 60, .MostraNoGride = false, .PermiteConsulta = false});
    // Required link to the birth entry. TNascimentoCTR::DefineGeneratorFinal writes it once the
    // entry's own key is settled, so a new entry need not know its key when the parent is typed
    // in.
    CAMPO(int, CODNASCIMENTO, {.Titulo = "Cód. Nascimento", .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(QString, EMAIL, {.Titulo = "EMAIL", .Tamanho = 60, .MostraNoGride = false, .PermiteConsulta = false});
    // ValidaDadosSocioafetivo checks this number when it is filled; when it is empty, both dates
    // below are cleared.
    CAMPO(QString, CNH, {.Titulo = "CNH", .Tamanho = 11, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(TDateTime, CNH_EXPEDICAO, {.Titulo = "CNH_EXPEDICAO", .MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(TDateTime, CNH_VALIDADE, {.Titulo = "CNH_VALIDADE", .MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // Derived from NOME at each validated save, so a value set by hand is overwritten.
    CAMPO(QString, NOME_FONETICO, {.Titulo = "NOME_FONETICO", .Tamanho = 60, .MostraNoGride = false, .CampoFonetico = true});

public:
    static std::unique_ptr<TNasc_SocioAfetivoCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                                const QString& p_ListaDeCampos = QString());
    // A new parent: the previewed key (the generator is not advanced),
    // civil status "0", sex "M".
    static std::unique_ptr<TNasc_SocioAfetivoCTR> NovoRegistro();

    // Returns true at once for a delete; for other operations a failed validation stops the save
    // before the null lists are set.
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    // Parent rows have no security rule of their own; the birth entry makes that check in its own
    // override.
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    // The trimming and the CNH check of a save (false after the CNH's message).
    bool ValidaDadosSocioafetivo();
    // Names the nullable and the required columns for the save; PodeGravar calls it after
    // validation has succeeded.
    void DefineListasNulosSocioafetivo();
};
