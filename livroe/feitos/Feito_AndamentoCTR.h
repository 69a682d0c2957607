#pragma once
// A progress entry of a case of the Livro de Feitos: the day, the time it
// was recorded, the clerk, the situation the case reached and a note.
#include "core/data/Model.h"

#include <QString>

#include <memory>

class TFeito_AndamentoCTR : public TModel {
    MAPEAMENTO(TFeito_AndamentoCTR, "FEITO_ANDAMENTO");
    CAMPO(int, CODFEI_ANDA, {.Titulo = "Código Feito Andamento", .Chave = true, .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    GENERATOR(CODFEI_ANDA, "CODFEI_ANDA_GEN");
    CAMPO(int, CODFEI_SIT, {.Titulo = "Situação", .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(int, CODESCREVENTE, {.Titulo = "CODESCREVENTE", .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(int, CODFEITO, {.Titulo = "Código Feito", .PodeSerNulo = false, .TamanhoColunaGrid = 10, .CampoPesquisa = "A.CODFEITO", .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(TDateTime, DATA, {.Titulo = "Data", .PodeSerNulo = false, .TamanhoColunaGrid = 12, .CampoTimeStamp = true, .CampoPesquisa = "A.DATA", .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(TDateTime, HORA, {.Titulo = "Hora", .PodeSerNulo = false, .PermiteConsulta = false, .TamanhoColunaGrid = 10, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftTime});
    CAMPO(QString, HISTORICO, {.Titulo = "Histórico", .Tamanho = 250, .PodeSerNulo = false, .TamanhoColunaGrid = 250, .CampoPesquisa = "A.HISTORICO"});
    CAMPO(QString, NOMEESCREVENTE, {.Titulo = "Escrevente", .Tamanho = 60, .CampoCalculado = true, .TamanhoColunaGrid = 50, .CampoPesquisa = "E.NOME"});
    CAMPO(QString, FEI_SITUACAO, {.Titulo = "Situação", .Tamanho = 30, .CampoCalculado = true, .TamanhoColunaGrid = 30, .CampoPesquisa = "S.DESCRICAO"});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    // No security-level rule guards a progress entry.
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    // A new entry: a provisional key, the server's date and the logged
    // user's clerk.
    static std::unique_ptr<TFeito_AndamentoCTR> NovoRegistro();
    // The entry of that key when p_Codigo is digits only; else an empty entry.
    static std::unique_ptr<TFeito_AndamentoCTR> CarregaObjeto(const QString& p_Codigo,
                                                              const QString& p_Status = QString(),
                                                              const QString& p_ListaDeCampos = QString());
};
