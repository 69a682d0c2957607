/*
 * Maps a row of GED_VERSAO_DOC to an object that is read, checked and written through TModel. The
 * field declarations give the caption, size, null rule and grid layout of the columns, the
 * overrides plug this table's own rules and search query into the base class, and the static
 * functions hand out objects that the caller owns.
 */
#pragma once
// A stored version of a document (GED_VERSAO_DOC). Its number is unique per
// document and is the one the stored file's name carries.
#include "core/data/Model.h"

#include <QString>

#include <memory>

class TGED_Versao_DocCTR : public TModel {
    MAPEAMENTO(TGED_Versao_DocCTR, "GED_VERSAO_DOC");
    CAMPO(int, IDGED_VERSAO_DOC, {.Titulo = "Código Versão", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 70, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    // Names the generator for the row's own key. VERSAO has no such line, so its number does not
    // come from a GENERATOR declared here.
    GENERATOR(IDGED_VERSAO_DOC, "IDGED_VERSAO_DOC_GEN");
    CAMPO(int, IDGED_DOCUMENTO, {.Titulo = "Código Doc.", .PodeSerNulo = false, .TamanhoColunaGrid = 70, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    CAMPO(int, VERSAO, {.Titulo = "Versão", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 50, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    CAMPO(TDateTime, DATA_HORA, {.Titulo = "Data Hora Doc.", .PodeSerNulo = false, .TamanhoColunaGrid = 120, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDateTime});
    CAMPO(QString, ACAO, {.Titulo = "Ação", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 40, .AlinhamentoGrid = "C"});
    CAMPO(QString, JUSTIFICATIVA, {.Titulo = "Justificativa", .Tamanho = 250, .TamanhoColunaGrid = 250});
    CAMPO(QString, IDUSER_DUXOR, {.Titulo = "Usuário", .Tamanho = 10, .PodeSerNulo = false, .TamanhoColunaGrid = 60});
    CAMPO(QString, NOME_ARQUIVO_IMP, {.Titulo = "Nome Arq. Importado", .Tamanho = 250, .TamanhoColunaGrid = 250});
    CAMPO(QString, ORIGEM, {.Titulo = "Origem", .Tamanho = 1, .TamanhoColunaGrid = 40, .AlinhamentoGrid = "C"});
    // Five characters are declared, so even ".DOCX" with its dot fits.
    CAMPO(QString, EXTENSAO_ARQUIVO, {.Titulo = "EXTENSAO_ARQUIVO", .Tamanho = 5, .PodeSerNulo = false, .TamanhoColunaGrid = 50});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    // Answers true whatever the argument, so this table adds no security-level rule of its own.
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    // The body is empty: nothing is kept of the object passed in, so no comparison of old and new
    // values can rest on this call.
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    // A new object, with the row of that IDGED_VERSAO_DOC when p_Codigo is digits.
    static std::unique_ptr<TGED_Versao_DocCTR> CarregaObjeto(const QString& p_Codigo,
                                                             const QString& p_Status = QString(),
                                                             const QString& p_ListaDeCampos = QString());
    static std::unique_ptr<TGED_Versao_DocCTR> NovoRegistro();
};
