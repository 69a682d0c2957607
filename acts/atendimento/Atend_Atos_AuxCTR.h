#pragma once
// An auxiliary act of the office sold at the service desk (a copy, a
// service) with a price of its own; a price of 0 is typed by the clerk.
// DEB_CRED "D" marks a debit, which only the cash desk may post.
#include "core/data/Model.h"

class TAtend_Atos_AuxCTR : public TModel {
    MAPEAMENTO(TAtend_Atos_AuxCTR, "ATEND_ATOS_AUX");
    CAMPO(int, CODATO_AUX, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 5, .TipoCampo = ftInteger});
    GENERATOR(CODATO_AUX, "CODATO_AUX_GEN");
    CAMPO(QString, DESCRICAO, {.Titulo = "Descrição", .Tamanho = 100, .TamanhoColunaGrid = 50});
    CAMPO(Currency, VALOR, {.Titulo = "Valor", .Mascara = "#,##0.00", .AlinhamentoGrid = "D", .TipoCampo = ftCurrency});
    CAMPO(QString, DEB_CRED, {.Titulo = "Débito/Crédito", .Tamanho = 1, .TamanhoColunaGrid = 10});
    CAMPO(QString, PADRAO, {.Titulo = "Padrão", .Tamanho = 1, .TamanhoColunaGrid = 8});
    CAMPO(QString, STATUS, {.Titulo = "Status", .Tamanho = 1, .TamanhoColunaGrid = 8, .CampoStatus = true});
    CAMPO(QString, TIPOIMPRESSAO, {.Titulo = "Tipo Impressão", .Tamanho = 1, .TamanhoColunaGrid = 15});
    CAMPO(QString, COPIA_AUTENTICADA, {.Titulo = "Cópia Aut.", .Tamanho = 1, .TamanhoColunaGrid = 15});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    // The row of that code when p_Codigo is digits; otherwise the empty object.
    static std::unique_ptr<TAtend_Atos_AuxCTR> CarregaObjeto(const QString& p_Codigo,
                                                             const QString& p_Status = QString(),
                                                             const QString& p_ListaDeCampos = QString());
    // Active, a credit, printed as a receipt, not an authenticated copy;
    // the key shown is the generator's value + 1, not taken.
    static std::unique_ptr<TAtend_Atos_AuxCTR> NovoRegistro();
};
