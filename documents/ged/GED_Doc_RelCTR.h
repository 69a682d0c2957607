#pragma once
// The record a document belongs to (GED_DOC_REL): its group and its key as
// text, for example a birth's CODNASCIMENTO.
#include "core/data/Model.h"

#include <QString>

#include <memory>

class TGED_Doc_RelCTR : public TModel {
    MAPEAMENTO(TGED_Doc_RelCTR, "GED_DOC_REL");
    CAMPO(int, IDGED_DOCUMENTO, {.Titulo = "IDGED_DOCUMENTO", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 70, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    CAMPO(QString, CHAVE_DUXOR, {.Titulo = "CHAVE_DUXOR", .Chave = true, .Tamanho = 10, .PodeSerNulo = false, .TamanhoColunaGrid = 80});
    CAMPO(int, IDGED_GRUPO_DOC, {.Titulo = "Código Grupo", .PodeSerNulo = false, .TamanhoColunaGrid = 70, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override {}
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    // A new object, with the first record row of that document when
    // p_Codigo is digits.
    static std::unique_ptr<TGED_Doc_RelCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                          const QString& p_ListaDeCampos = QString());
    static std::unique_ptr<TGED_Doc_RelCTR> NovoRegistro();
};
