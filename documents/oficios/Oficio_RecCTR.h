/*
 * Maps a received letter onto its table and declares the operations on it. The CAMPO entries carry
 * the title, size and null rule of each column next to the member that holds its value, and the
 * methods in the matching source work on those members directly. PodeGravar is where values that
 * depend on each other are brought into line, so it may change the object it checks. The listing
 * reads a view, not the table.
 */
#pragma once
// A received official letter: the sender's own number, the letter's date
// and the day it arrived, subject, sender, contact, the record it concerns
// and, when it sets one, the last day to answer.
#include "core/data/Model.h"

#include <QString>

#include <memory>

class TOficio_RecCTR : public TModel {
    MAPEAMENTO(TOficio_RecCTR, "OFICIO_REC");
    // Positive from NovoRegistro on, though only provisional; DefineGeneratorFinal replaces it
    // only when it is zero or below.
    CAMPO(int, ID_OFICIO_REC, {.Titulo = "ID_OFICIO_REC", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 0, .TipoCampo = ftInteger});
    GENERATOR(ID_OFICIO_REC, "ID_OFICIO_REC_GEN");
    CAMPO(TDateTime, DATA, {.Titulo = "DATA", .PodeSerNulo = false, .TamanhoColunaGrid = 0, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(QString, NUM_OFICIO_TERC, {.Titulo = "Ofício Nº", .Tamanho = 50, .PodeSerNulo = false, .TamanhoColunaGrid = 30});
    CAMPO(QString, ASSUNTO, {.Titulo = "ASSUNTO", .Tamanho = 150, .PodeSerNulo = false, .TamanhoColunaGrid = 50});
    CAMPO(int, CODESCREVENTE, {.Titulo = "CODESCREVENTE", .PodeSerNulo = false, .TamanhoColunaGrid = 0, .TipoCampo = ftInteger});
    CAMPO(int, ID_OFICIO_RD, {.Titulo = "ID_OFICIO_RD", .PodeSerNulo = false, .TamanhoColunaGrid = 0, .TipoCampo = ftInteger});
    CAMPO(QString, NOMECONTATO, {.Titulo = "Nome Contato", .Tamanho = 100, .TamanhoColunaGrid = 40});
    CAMPO(QString, CARGOCONTATO, {.Titulo = "Cargo Contato", .Tamanho = 100, .TamanhoColunaGrid = 40});
    // Optional: PodeGravar turns "*" into empty, which is stored as null.
    CAMPO(QString, TIPOREG, {.Titulo = "TIPOREG", .Tamanho = 1, .TamanhoColunaGrid = 1});
    CAMPO(QString, NOME, {.Titulo = "Nome", .Tamanho = 150, .TamanhoColunaGrid = 60});
    // Must not be before DATA nor after today; it is also the start of the period that DATA_PRAZO
    // closes.
    CAMPO(TDateTime, DATA_RECEBIDO, {.Titulo = "Data Recebimento", .PodeSerNulo = false, .TamanhoColunaGrid = 14, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    // "S" makes DATA_PRAZO compulsory and "N" erases it.
    CAMPO(QString, POSSUI_PRAZO, {.Titulo = "Possui Prazo", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "C"});
    CAMPO(TDateTime, DATA_PRAZO, {.Titulo = "Data Final Prazo", .TamanhoColunaGrid = 14, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    // This field and the two below are marked as calculated; CarregaSelectConsulta takes them from
    // the view VW_CONSULTA_OFICIO_REC.
    CAMPO(QString, REMETENTE, {.Titulo = "Remetente", .Tamanho = 100, .CampoCalculado = true, .TamanhoColunaGrid = 40});
    CAMPO(QString, NUM_OFICIO_CART, {.Titulo = "Ofício Referenciado Nº", .Tamanho = 16, .CampoCalculado = true, .TamanhoColunaGrid = 20, .AlinhamentoGrid = "C"});
    CAMPO(QString, NOMETIPOREG, {.Titulo = "Tipo Certidão", .Tamanho = 19, .CampoCalculado = true, .TamanhoColunaGrid = 25});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    // Gives an object even when p_Codigo is not numeric; no query is run then.
    static std::unique_ptr<TOficio_RecCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                         const QString& p_ListaDeCampos = QString());
    // Provisional key, with a deadline and both dates empty.
    static std::unique_ptr<TOficio_RecCTR> NovoRegistro();
};
