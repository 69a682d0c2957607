#pragma once
// A charge line of a queue ticket at the service desk: one court act (ID_ATO)
// or one auxiliary act (CODATO_AUX), with its quantity, emolument, the four
// state funds, the municipal tax and the seals. VALOR_TOTAL is what the cash
// desk collects for the line: the sum of its parts.
#include "core/base/DataHora.h"
#include "core/data/Model.h"

class TAtend_LancamentoCTR : public TModel {
    MAPEAMENTO(TAtend_LancamentoCTR, "ATEND_LANCAMENTO");
    CAMPO(int, CODATEND_LANC, {.Titulo = "CODATEND_LANC", .Chave = true, .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});
    GENERATOR(CODATEND_LANC, "CODATEND_LANC_GEN");
    CAMPO(int, CODATEND_SENHA, {.Titulo = "CODATEND_SENHA", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(int, CODATEND_TERM, {.Titulo = "CODATEND_TERM", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(int, QUATIDADE, {.Titulo = "Qtde", .TamanhoColunaGrid = 5, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(Currency, VALOR_UNITARIO, {.Titulo = "Valor Unit.", .Mascara = "#,##0.00", .TamanhoColunaGrid = 9, .AlinhamentoGrid = "D", .TipoCampo = ftCurrency});
    CAMPO(Currency, VALOR_TOTAL, {.Titulo = "Valor Total", .Mascara = "#,##0.00", .TamanhoColunaGrid = 10, .AlinhamentoGrid = "D", .TipoCampo = ftCurrency, .GridFontColor = clNavy});
    CAMPO(int, CODATO_AUX, {.Titulo = "Ato Aux.", .TamanhoColunaGrid = 8, .TipoCampo = ftInteger});
    CAMPO(int, ID_ATO, {.Titulo = "ID_ATO", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(Currency, FUNJECC10, {.Titulo = "FUNJECC", .Mascara = "#,##0.00", .TamanhoColunaGrid = 9, .AlinhamentoGrid = "D", .TipoCampo = ftCurrency});
    CAMPO(Currency, ISS, {.Titulo = "ISS", .Mascara = "#,##0.00", .TamanhoColunaGrid = 9, .AlinhamentoGrid = "D", .TipoCampo = ftCurrency});
    CAMPO(QString, GRATUITO, {.Titulo = "Gratuito", .Tamanho = 1, .TamanhoColunaGrid = 7, .AlinhamentoGrid = "C"});
    CAMPO(Currency, VALOR, {.Titulo = "Subtotal", .Mascara = "#,##0.00", .TamanhoColunaGrid = 9, .AlinhamentoGrid = "D", .TipoCampo = ftCurrency});
    CAMPO(int, CODESCREVENTE, {.Titulo = "CODESCREVENTE", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(Currency, FUNADEP6, {.Titulo = "FUNADEP", .Mascara = "#,##0.00", .TamanhoColunaGrid = 9, .AlinhamentoGrid = "D", .TipoCampo = ftCurrency});
    CAMPO(Currency, FUNDEPGE4, {.Titulo = "FUNDEPGE", .Mascara = "#,##0.00", .TamanhoColunaGrid = 11, .AlinhamentoGrid = "D", .TipoCampo = ftCurrency});
    CAMPO(Currency, FEADMP10, {.Titulo = "FEADMP", .Mascara = "#,##0.00", .TamanhoColunaGrid = 9, .AlinhamentoGrid = "D", .TipoCampo = ftCurrency});
    // The first day on which FEADMP is charged.
    CAMPO(TDateTime, DATA_INICIO_FEADMP10, {.Titulo = "DATA_INICIO_FEADMP10", .MostraNoGride = false, .PermiteConsulta = false, .CampoCalculado = true, .TipoCampo = ftDate});
    CAMPO(int, CODIGO_ATO, {.Titulo = "Ato TJ", .CampoCalculado = true, .TamanhoColunaGrid = 6, .CampoPesquisa = "TJ.CODIGO_ATO", .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    CAMPO(QString, DESCRICAORESUMO, {.Titulo = "DESCRICAORESUMO", .Tamanho = 100, .MostraNoGride = false, .CampoCalculado = true});
    CAMPO(QString, DESCRICAO, {.Titulo = "DESCRICAO", .Tamanho = 100, .MostraNoGride = false, .CampoCalculado = true});
    CAMPO(QString, NOME_ATO, {.Titulo = "Descrição do Ato", .Tamanho = 100, .CampoCalculado = true, .TamanhoColunaGrid = 100});
    CAMPO(Currency, VALOR_SELO, {.Titulo = "Selo", .Mascara = "##0.00", .TamanhoColunaGrid = 7, .AlinhamentoGrid = "D", .TipoCampo = ftCurrency});
    // On the desk's screen: "A" as read or added, "E" switched between free
    // and paid, "X" removed.
    CAMPO(QString, SITUACAO, {.Titulo = "SITUACAO", .Tamanho = 1, .MostraNoGride = false, .CampoCalculado = true});

public:
    TAtend_LancamentoCTR();

    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    static std::unique_ptr<TAtend_LancamentoCTR> CarregaObjeto(const QString& p_Codigo,
                                                               const QString& p_Status = QString(),
                                                               const QString& p_ListaDeCampos = QString());
    // Zero quantities and amounts, paid; the key shown is the generator's
    // value + 1, not taken.
    static std::unique_ptr<TAtend_LancamentoCTR> NovoRegistro();

    // Computes one line (p_VALOR_SELO is the seal of one act) and appends
    // its INSERT to the script; runs nothing. A key of 0 or less takes the
    // generator when the statement is built.
    static void Atend_Lancamento_Inserir(TAtend_LancamentoCTR& p_ObjAtend_Lancamento, int p_CODATEND_LANC,
                                         int p_CODATEND_SENHA, int p_QUANTIDADE, Currency p_VALOR_UNITARIO,
                                         Currency p_VALOR_SELO, int p_CODATO_AUX, int p_ID_ATO,
                                         const QString& p_GRATUITO);

    // Posts a charge of the court act of that code for the ticket and runs
    // the script at once: with p_InicializarScript false whatever the caller
    // appended before commits with it. False when nothing was written; an
    // act the table does not hold posts nothing.
    static bool Gera_Lancamento_Caixa(int p_CodSenha, int p_CodAto, int p_Quantidade, const QString& p_Isento,
                                      bool p_InicializarScript);
};
