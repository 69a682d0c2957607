/*
 * Maps the table OFICIO_REM_DEST to a model class. The column properties hold titles, lengths and
 * grid layout, while the overrides supply the save checks, the key and the select. The columns
 * marked PodeSerNulo = false are the ones PodeGravar lists as required, so the two places have to
 * change together.
 */
#pragma once
// The bodies and persons letters are sent to and received from, with their
// postal address: one row is the recipient of a sent letter and the sender
// of a received one.
#include "core/data/Model.h"

#include <QString>

#include <memory>

class TOficio_rem_destCTR : public TModel {
    MAPEAMENTO(TOficio_rem_destCTR, "OFICIO_REM_DEST");
    CAMPO(int, ID_OFICIO_RD, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    GENERATOR(ID_OFICIO_RD, "ID_OFICIO_RD_GEN");
    CAMPO(QString, NOME, {.Titulo = "Nome", .Tamanho = 150, .PodeSerNulo = false, .TamanhoColunaGrid = 100});
    CAMPO(QString, ENDERECO, {.Titulo = "Endereço", .Tamanho = 40, .PodeSerNulo = false, .TamanhoColunaGrid = 40});
    CAMPO(QString, NUMPREDIO, {.Titulo = "Nº Prédio", .Tamanho = 6, .PodeSerNulo = false, .TamanhoColunaGrid = 6, .AlinhamentoGrid = "D"});
    CAMPO(QString, BAIRRO, {.Titulo = "Bairro", .Tamanho = 30, .PodeSerNulo = false, .TamanhoColunaGrid = 30});
    // Eight characters hold the digits of a CEP without its hyphen.
    CAMPO(QString, CEP, {.Titulo = "CEP", .Tamanho = 8, .PodeSerNulo = false, .TamanhoColunaGrid = 8});
    // Optional, like DDD and TELEFONE: PodeGravar puts it in LISTA_NULOS when it is empty.
    CAMPO(QString, COMPLEMENTO, {.Titulo = "Complemento", .Tamanho = 15, .TamanhoColunaGrid = 15});
    CAMPO(int, CODCIDADE, {.Titulo = "Cidade", .PodeSerNulo = false, .TamanhoColunaGrid = 0, .TipoCampo = ftInteger});
    CAMPO(QString, DDD, {.Titulo = "DDD", .Tamanho = 2, .TamanhoColunaGrid = 2});
    // The area code has its own column, DDD, so nine characters are enough for the number itself.
    CAMPO(QString, TELEFONE, {.Titulo = "Telefone", .Tamanho = 9, .TamanhoColunaGrid = 12, .AlinhamentoGrid = "D"});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    // Accepts whatever it is asked; this table adds no rule by security level.
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    static std::unique_ptr<TOficio_rem_destCTR> CarregaObjeto(const QString& p_Codigo,
                                                              const QString& p_Status = QString(),
                                                              const QString& p_ListaDeCampos = QString());
    // The caller owns the new object, which already has a key above the generator value read for
    // it.
    static std::unique_ptr<TOficio_rem_destCTR> NovoRegistro();
};
