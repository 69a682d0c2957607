/*
 * Maps the table REPRESENTANTE, whose key is a pair of client codes, and adds three calculated
 * columns taken from joined tables. Objects start blank through NovoRegistro or are looked up by
 * CarregaObjeto, while CarregaSelectConsulta supplies the query that fills the listing.
 */
#pragma once
// Who represents a person or company (CODCLIENTE_1 represents CODCLIENTE)
// and in which role.
#include "core/data/Model.h"

#include <QString>

#include <memory>

class TRepresentanteCTR : public TModel {
    MAPEAMENTO(TRepresentanteCTR, "REPRESENTANTE");
    CAMPO(int, CODCLIENTE_1, {.Titulo = "CODCLIENTE_1", .Chave = true, .PodeSerNulo = false, .PermiteConsulta = false, .TamanhoColunaGrid = 8, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    // The key is the pair, so one representative can act for several clients: (5, 9) and (5, 12)
    // are different rows.
    CHAVE_PRIMARIA(CODCLIENTE_1, "CODCLIENTE_1, CODCLIENTE");
    CAMPO(int, CODCLIENTE, {.Titulo = "CODCLIENTE", .Chave = true, .PodeSerNulo = false, .PermiteConsulta = false, .TamanhoColunaGrid = 8, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, CODFUNCAO, {.Titulo = "CODFUNCAO", .PermiteConsulta = false, .TamanhoColunaGrid = 8, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    // NOME and the two fields below are not columns of this table; the aliases CLI and F in
    // CampoPesquisa must match those in CarregaSelectConsulta.
    CAMPO(QString, NOME, {.Titulo = "Nome", .Tamanho = 60, .CampoCalculado = true, .TamanhoColunaGrid = 60, .CampoPesquisa = "CLI.NOME"});
    CAMPO(QString, DESCRICAO, {.Titulo = "Função", .Tamanho = 15, .CampoCalculado = true, .TamanhoColunaGrid = 20, .CampoPesquisa = "F.DESCRICAO"});
    CAMPO(QString, PROCURADOR, {.Titulo = "Procurador", .Tamanho = 1, .CampoCalculado = true, .TamanhoColunaGrid = 10, .CampoPesquisa = "F.PROCURADOR"});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    // Empty because the key is made of two codes set on the object, not a generated number.
    void DefineGeneratorFinal() override {}
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    static std::unique_ptr<TRepresentanteCTR> CarregaObjeto(const QString& p_Codigo,
                                                            const QString& p_Status = QString(),
                                                            const QString& p_ListaDeCampos = QString());
    static std::unique_ptr<TRepresentanteCTR> NovoRegistro() { return std::make_unique<TRepresentanteCTR>(); }
};
