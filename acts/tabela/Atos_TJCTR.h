#pragma once
// An act of the state court's table, as the office charges and records it:
// its code, value, recording flags, seal colour and class, and the value
// bands of an act charged by a base value. The program only reads the table;
// the save rules keep it sound for whoever maintains it.
#include "acts/tabela/Atos_FaixaCTR.h"
#include "core/data/Model.h"

class TAtos_TJCTR : public TModel {
    MAPEAMENTO(TAtos_TJCTR, "ATOS_TJ");
    CAMPO(int, ID_ATO, {.Titulo = "ID_ATO", .Chave = true, .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});
    GENERATOR(ID_ATO, "ID_ATO_GEN");
    CAMPO(int, CODIGO_ATO, {.Titulo = "Ato", .PodeSerNulo = false, .TamanhoColunaGrid = 50, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    CAMPO(QString, DESCRICAO, {.Titulo = "Descrição", .Tamanho = 300, .PodeSerNulo = false, .MostraNoGride = false});
    CAMPO(QString, DESCRICAORESUMO, {.Titulo = "Descrição Resumida", .Tamanho = 100, .PodeSerNulo = false, .TamanhoColunaGrid = 300});
    CAMPO(QString, UTILIZA_SELO, {.Titulo = "Utiliza Selo", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C"});
    CAMPO(QString, UTILIZA_BASECALCULO, {.Titulo = "Utiliza Base Cálculo", .Tamanho = 1, .PodeSerNulo = false, .MostraNoGride = false});
    CAMPO(QString, UTILIZA_QTDE_DOC, {.Titulo = "UTILIZA_QTDE_DOC", .Tamanho = 1, .PodeSerNulo = false, .MostraNoGride = false});
    CAMPO(QString, UTILIZA_PROTOCOLO, {.Titulo = "Utiliza Protocolo", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C"});
    CAMPO(QString, UTILIZA_QTDE_ATOS, {.Titulo = "Utiliza Qtde Atos", .Tamanho = 1, .PodeSerNulo = false, .MostraNoGride = false});
    CAMPO(QString, UTILIZA_LIVRO_FOLHA, {.Titulo = "Utiliza Livro e Folha", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C"});
    CAMPO(QString, UTILIZA_INTERVALO_SELO, {.Titulo = "Intervalo de Selos", .Tamanho = 1, .PodeSerNulo = false, .MostraNoGride = false});
    CAMPO(QString, UTILIZA_APENAS_1_SELO, {.Titulo = "UTILIZA_APENAS_1_SELO", .Tamanho = 1, .PodeSerNulo = false, .MostraNoGride = false});
    CAMPO(Currency, VALOR, {.Titulo = "Valor Ato", .PodeSerNulo = false, .Mascara = "#,##0.00", .TamanhoColunaGrid = 80, .AlinhamentoGrid = "D", .TipoCampo = ftCurrency});
    CAMPO(QString, POSSUI_FAIXA, {.Titulo = "Possui Faixa", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C"});
    CAMPO(QString, STATUS, {.Titulo = "Situação", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 60, .CampoStatus = true, .AlinhamentoGrid = "C"});
    CAMPO(QString, COR_SELO, {.Titulo = "Cor do Selo", .Tamanho = 2, .PodeSerNulo = false, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C"});
    CAMPO(QString, USUARIO_INFORMA_SELO, {.Titulo = "USUARIO_INFORMA_SELO", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(QString, USUARIO_DEVECONFIRMAR_ATO, {.Titulo = "Confirmar Ato", .Tamanho = 1, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C"});
    CAMPO(QString, UTILIZA_MATRICULA, {.Titulo = "UTILIZA_MATRICULA", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(QString, DESCRICAORECIBO, {.Titulo = "Descrição Recibo", .Tamanho = 35, .TamanhoColunaGrid = 200});
    CAMPO(QString, PROTOCOLO_DE_ENTREGA, {.Titulo = "Protocolo Entrega", .Tamanho = 1, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C"});
    CAMPO(int, IDSELO_CLASSIF, {.Titulo = "IDSELO_CLASSIF", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(QString, LETRA_SELO, {.Titulo = "Letra do Selo", .Tamanho = 3, .CampoCalculado = true, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C"});
    CAMPO(Currency, VALOR_SELO, {.Titulo = "Valor do Selo", .Mascara = "#,##0.00", .CampoCalculado = true, .TamanhoColunaGrid = 80, .AlinhamentoGrid = "D", .TipoCampo = ftCurrency});
    DETALHES(TAtos_FaixaCTR, ATOS_FAIXA, "ID_ATO");

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    // A new act; when p_Codigo is digits, the row of that ID_ATO.
    static std::unique_ptr<TAtos_TJCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                      const QString& p_ListaDeCampos = QString());
    // An act as a clerk starts one: a digital seal, every flag "N".
    static std::unique_ptr<TAtos_TJCTR> NovoRegistro();

    // LETRA_SELO and VALOR_SELO from the act's seal class (empty and 0
    // without one, or while the seal system is off).
    static void CarregaDadosAdicionaisAtosTJ(TAtos_TJCTR& p_Objeto);

    // The emolument of the band holding p_ValorImovel (the first in INICIAL
    // order when it lies on two), 0 when none holds it or the act is exempt
    // (p_Isento "S"). p_ValorReducaoEmol takes no part.
    static Currency CalculaValorEmolumentoRegistroFaixa(int p_Codigo_Ato, Currency p_ValorImovel,
                                                        const QString& p_Isento, Currency p_ValorReducaoEmol);

    // True when the code lies in the range of a speciality the office holds:
    // 100-199 notes, 200-299 civil registry, 300-399 real estate, 400-499
    // protest, 500-699 titles and documents and legal entities.
    static bool EhAtoDaDestaServentia(int p_CodigoAtoTJ);
};
