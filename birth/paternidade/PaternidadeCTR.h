#pragma once
// A paternity request: the alleged father of a registered birth, one row of
// PATERNIDADE, from which the mother's declaration and the request itself
// are printed.
#include "entries/comum/RegistroCivilCTR.h"

#include <QString>

#include <memory>

class TPaternidadeCTR : public TRegistroCivilCTR {
    MAPEAMENTO(TPaternidadeCTR, "PATERNIDADE");
    CAMPO(int, CODPATERNIDADE, {.Titulo = "CODPATERNIDADE", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .TipoCampo = ftInteger});
    GENERATOR(CODPATERNIDADE, "CODPATERNIDADE_GEN");
    CAMPO(QString, NOME_NASCIDO, {.Titulo = "Nome", .Tamanho = 60, .CampoCalculado = true, .TamanhoColunaGrid = 40, .CampoPesquisa = "N.NOME"});
    CAMPO(QString, NOME, {.Titulo = "Nome Pai", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 40, .CampoPesquisa = "P.NOME"});
    CAMPO(int, LIVRONASCIMENTO, {.Titulo = "Livro", .CampoCalculado = true, .TamanhoColunaGrid = 8, .CampoPesquisa = "N.LIVRONASCIMENTO", .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, FOLHANASCIMENTO, {.Titulo = "Folha", .CampoCalculado = true, .TamanhoColunaGrid = 8, .CampoPesquisa = "N.FOLHANASCIMENTO", .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, FV, {.Titulo = "FV", .Tamanho = 1, .PermiteConsulta = false, .CampoCalculado = true, .TamanhoColunaGrid = 3, .CampoPesquisa = "N.FRENTEVERSO"});
    CAMPO(int, ORDEMNASCIMENTO, {.Titulo = "Ordem", .Mascara = "#,##0", .CampoCalculado = true, .TamanhoColunaGrid = 10, .CampoPesquisa = "N.ORDEMNASCIMENTO", .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, ENDERECO, {.Titulo = "Endereço", .Tamanho = 40, .TamanhoColunaGrid = 40});
    CAMPO(QString, NUMEROPREDIO, {.Titulo = "Nº", .Tamanho = 6, .TamanhoColunaGrid = 6});
    CAMPO(QString, COMPLEMENTO, {.Titulo = "Complemento", .Tamanho = 15, .TamanhoColunaGrid = 15});
    CAMPO(QString, BAIRRO, {.Titulo = "Bairro", .Tamanho = 30, .TamanhoColunaGrid = 30});
    CAMPO(QString, CEP, {.Titulo = "CEP", .Tamanho = 8, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, PROFISSAO, {.Titulo = "Profissão", .Tamanho = 20, .TamanhoColunaGrid = 20});
    CAMPO(QString, DDD, {.Titulo = "DDD", .Tamanho = 3, .TamanhoColunaGrid = 4});
    CAMPO(QString, TELEFONE, {.Titulo = "TELEFONE", .Tamanho = 9, .Mascara = "99999\\-9999;0; ", .TamanhoColunaGrid = 11});
    CAMPO(QString, DOCUMENTO, {.Titulo = "Documento", .Tamanho = 20, .TamanhoColunaGrid = 20});
    CAMPO(QString, AVOPATERNO, {.Titulo = "Avô Paterno", .Tamanho = 60, .TamanhoColunaGrid = 60});
    CAMPO(QString, AVOPATERNA, {.Titulo = "Avó Paterna", .Tamanho = 60, .TamanhoColunaGrid = 60});
    CAMPO(QString, OBSERVACAO, {.Titulo = "OBSERVACAO", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(int, CODNASCIMENTO, {.Titulo = "CODNASCIMENTO", .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(int, CODCIDADE, {.Titulo = "CODCIDADE", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(int, CODCIDADE_1, {.Titulo = "Cidade de Residência", .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(QString, ESTADOCIVIL, {.Titulo = "Estado Civil", .Tamanho = 1, .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false});

public:
    enum TTipoDocPaternidade { tdDeclaracao, tdSolicitacao };

    // The request of that key; an empty one, without a database call, for a
    // code that is empty or not digits. The caller owns it.
    static std::unique_ptr<TPaternidadeCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                          const QString& p_ListaDeCampos = QString());
    // A new request: the previewed key (the generator is not advanced), a
    // single father ("S").
    static std::unique_ptr<TPaternidadeCTR> NovoRegistro();

    // Fills the mother's declaration or the request from its template
    // (MODELOS/PaternidadeDeclaracao.DOT or PaternidadeSolicitacao.DOT of
    // the system folder) with the saved request and its birth, and opens it
    // for the clerk; a missing template is reported and opens nothing.
    static void ImprimeDocumentoPaternidade(TTipoDocPaternidade p_TipoDoc, int p_CodPaternidade,
                                            const QString& p_EscreventeAssina,
                                            const QString& p_CargoEscreventeAssina);

    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;
};
