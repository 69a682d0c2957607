#pragma once
// A case of the Livro de Feitos: a procedure the office opens for a
// requester (a marriage-licensing process, a late birth registration...),
// with its book, page and term, its order within the year, its nature, the
// kind of record it concerns with that record's key, and its status.
#include "core/data/Model.h"

#include <QString>

#include <memory>

class TFeitoCTR : public TModel {
    MAPEAMENTO(TFeitoCTR, "FEITO");
    CAMPO(int, CODFEITO, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 8, .TipoCampo = ftInteger});
    GENERATOR(CODFEITO, "CODFEITO_GEN");
    CAMPO(int, CODFEI_NAT, {.Titulo = "Natureza", .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(TDateTime, DATAREGISTRO, {.Titulo = "Data Registro", .PodeSerNulo = false, .TamanhoColunaGrid = 12, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(int, LIVROFEITO, {.Titulo = "Livro Feito", .PodeSerNulo = false, .TamanhoColunaGrid = 10, .TipoCampo = ftInteger});
    CAMPO(int, FOLHAFEITO, {.Titulo = "Folha Feito", .PodeSerNulo = false, .TamanhoColunaGrid = 9, .TipoCampo = ftInteger});
    CAMPO(int, ORDEMFEITO, {.Titulo = "Termo Feito", .PodeSerNulo = false, .TamanhoColunaGrid = 10, .TipoCampo = ftInteger});
    CAMPO(QString, REQUERENTE, {.Titulo = "Requerente", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 50});
    CAMPO(QString, DDD, {.Titulo = "DDD", .Tamanho = 2, .TamanhoColunaGrid = 4});
    CAMPO(QString, TELEFONE, {.Titulo = "Telefone", .Tamanho = 9, .Mascara = "99999\\-9999;0; ", .TamanhoColunaGrid = 10});
    CAMPO(QString, TIPO, {.Titulo = "TIPO", .Tamanho = 2, .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, NUMPROCESSO_MP, {.Titulo = "Nº Processo MP", .Tamanho = 15, .TamanhoColunaGrid = 15});
    CAMPO(QString, TIPOINCLUSAO, {.Titulo = "Tipo Inclusão", .Tamanho = 1, .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, STATUS, {.Titulo = "Situação", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 15});
    CAMPO(int, CODNASCIMENTO, {.Titulo = "Cód. Nascimento", .PermiteConsulta = false, .TamanhoColunaGrid = 14, .TipoCampo = ftInteger});
    CAMPO(int, CODOBITO, {.Titulo = "Cód. Óbito", .PermiteConsulta = false, .TamanhoColunaGrid = 10, .TipoCampo = ftInteger});
    CAMPO(int, PROCESSO, {.Titulo = "Cód. Processo", .PermiteConsulta = false, .TamanhoColunaGrid = 12, .TipoCampo = ftInteger});
    CAMPO(int, CODLIVROE, {.Titulo = "Cod. Livro E", .PermiteConsulta = false, .TamanhoColunaGrid = 10, .TipoCampo = ftInteger});
    CAMPO(int, ORDEMANUAL, {.Titulo = "Ordem", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(QString, NOME, {.Titulo = "Nome", .Tamanho = 123, .CampoCalculado = true, .TamanhoColunaGrid = 50});
    CAMPO(QString, LIVROREG, {.Titulo = "Livro Reg.", .Tamanho = 10, .CampoCalculado = true, .TamanhoColunaGrid = 8});
    CAMPO(int, FOLHAREG, {.Titulo = "Folha Reg.", .CampoCalculado = true, .TamanhoColunaGrid = 8, .TipoCampo = ftInteger});
    CAMPO(int, TERMOREG, {.Titulo = "Termo Reg.", .CampoCalculado = true, .TamanhoColunaGrid = 9, .TipoCampo = ftInteger});
    CAMPO(QString, TIPO_COMPLETO, {.Titulo = "Tipo", .Tamanho = 19, .CampoCalculado = true, .TamanhoColunaGrid = 20});
    CAMPO(QString, DESCR_NATUREZA, {.Titulo = "Natureza", .Tamanho = 30, .CampoCalculado = true, .TamanhoColunaGrid = 25});
    CAMPO(QString, ORDEM_ANO, {.Titulo = "Ordem/Ano", .Tamanho = 10, .PermiteConsulta = false, .CampoCalculado = true, .TamanhoColunaGrid = 11, .AlinhamentoGrid = "D"});
    CAMPO(QString, REG_TARDIO, {.Titulo = "Reg. Tardio", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 10});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    // No security-level rule guards a case.
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    // A new case: a provisional key (the generator's current value plus 1),
    // the server date, in progress, numbered by the database.
    static std::unique_ptr<TFeitoCTR> NovoRegistro();
    // The case of that key when p_Codigo is digits only; else an empty case.
    static std::unique_ptr<TFeitoCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                    const QString& p_ListaDeCampos = QString());

    // The kind of a case in words ("NA" "Nascimento"...); empty for another.
    static QString TextoTipo(const QString& p_Tipo);
};
