/*
 * Declares three records that each map one table and point to an act through ID_MOVIMENTO. The
 * macros tie every field to its column and describe how it is shown and whether it may be null;
 * PodeGravar then tests the values by hand. The column names therefore stand in the field macros,
 * in PodeGravar and in the select list, and a change to one must be carried to the others.
 */
#pragma once
// The rows that hang from an act performed: its parties, the base values of
// an act charged by bands, and the seal it used. They are sent with the
// placeholder key 1; the database gives each its own key.
#include "core/data/Model.h"

class TAtos_partesCTR : public TModel {
    MAPEAMENTO(TAtos_partesCTR, "ATOS_PARTES");
    // May not be null, and is also the column the default query sorts by.
    CAMPO(QString, NOME, {.Titulo = "NOME", .Tamanho = 120, .PodeSerNulo = false, .TamanhoColunaGrid = 300});
    CAMPO(int, ID_ATOSPARTES, {.Titulo = "ID_ATOSPARTES", .Chave = true, .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});
    GENERATOR(ID_ATOSPARTES, "ID_ATOSPARTES_GEN");
    CAMPO(int, ID_MOVIMENTO, {.Titulo = "ID_MOVIMENTO", .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});
    // A memo without a set length, kept out of the grid and of searches, yet still read by the
    // default query.
    CAMPO(QString, FIR_DIGITAL, {.Titulo = "FIR_DIGITAL", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    // Optional: when empty after trimming, PodeGravar names it in LISTA_NULOS.
    CAMPO(QString, TEXTOPROC_PF, {.Titulo = "TEXTOPROC_PF", .Tamanho = 120, .MostraNoGride = false});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    // Does nothing, so the key keeps the value it has; of the three records only TAtos_movfaixaCTR
    // draws one here.
    void DefineGeneratorFinal() override {}
    // No rule by security level applies: every call is accepted.
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;
};

class TAtos_movfaixaCTR : public TModel {
    MAPEAMENTO(TAtos_movfaixaCTR, "ATOS_MOVFAIXA");
    CAMPO(int, ID_ATOSMOVFAIXA, {.Titulo = "ID_ATOSMOVFAIXA", .Chave = true, .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});
    GENERATOR(ID_ATOSMOVFAIXA, "ID_ATOSMOVFAIXA_GEN");
    // Required, and zero is taken as not filled in, so a band with a value of 0 is listed as
    // missing.
    CAMPO(Currency, VALOR, {.Titulo = "VALOR", .PodeSerNulo = false, .Mascara = "#,##0.00", .AlinhamentoGrid = "D", .TipoCampo = ftCurrency});
    CAMPO(int, ID_MOVIMENTO, {.Titulo = "ID_MOVIMENTO", .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});
    // Fourteen characters hold the 14 digits of a CNPJ or the 11 of a CPF, without punctuation.
    CAMPO(QString, CPF_CNPJ, {.Titulo = "CPF_CNPJ", .Tamanho = 14});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;
};

class TSelo_movimentoCTR : public TModel {
    MAPEAMENTO(TSelo_movimentoCTR, "SELO_MOVIMENTO");
    // Unlike the keys of the other two records, this one does not turn MostraNoGride off, and
    // neither do the two ids below.
    CAMPO(int, ID_SELOMOVIMENTO, {.Titulo = "Cód. Mov. Selo", .Chave = true, .PodeSerNulo = false, .TipoCampo = ftInteger});
    GENERATOR(ID_SELOMOVIMENTO, "ID_SELOMOVIMENTO_GEN");
    CAMPO(int, ID_SELO, {.Titulo = "ID_SELO", .PodeSerNulo = false, .TipoCampo = ftInteger});
    CAMPO(int, ID_MOVIMENTO, {.Titulo = "ID_MOVIMENTO", .PodeSerNulo = false, .TipoCampo = ftInteger});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override {}
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;
};
