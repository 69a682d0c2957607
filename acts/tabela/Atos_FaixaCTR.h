#pragma once
// One value band of a court act: from INICIAL to FINAL (both inclusive) the
// act's emolument is VALOR. The act gives the band its ID_ATO; ID_FAIXA is
// given with the band.
#include "core/data/Model.h"

class TAtos_FaixaCTR : public TModel {
    MAPEAMENTO(TAtos_FaixaCTR, "ATOS_FAIXA");
    CAMPO(int, ID_ATO, {.Titulo = "ID_ATO", .Chave = true, .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(int, ID_FAIXA, {.Titulo = "ID_FAIXA", .Chave = true, .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});
    CHAVE_PRIMARIA(ID_FAIXA, "ID_ATO, ID_FAIXA");
    CAMPO(Currency, INICIAL, {.Titulo = "Inicial", .PodeSerNulo = false, .Mascara = "#,##0.00", .AlinhamentoGrid = "D", .TipoCampo = ftCurrency});
    CAMPO(Currency, FINAL, {.Titulo = "Final", .PodeSerNulo = false, .Mascara = "#,##0.00", .AlinhamentoGrid = "D", .TipoCampo = ftCurrency});
    CAMPO(Currency, VALOR, {.Titulo = "Valor", .PodeSerNulo = false, .Mascara = "#,##0.00", .AlinhamentoGrid = "D", .TipoCampo = ftCurrency});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override {}
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    // A new band; with a key "ID_ATO;ID_FAIXA" of digits, that band's row.
    static std::unique_ptr<TAtos_FaixaCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                         const QString& p_ListaDeCampos = QString());
};
