/*
 * Maps the POSTOINDIGENA table to the integer key COD_PIN and a description, and adds no save rule
 * of its own to those of TRegistroSimples.
 */
#pragma once
// An indigenous post of an indigenous birth.
#include "registers/pequenos/RegistroSimples.h"

class TPostoindigenaCTR : public TRegistroSimples {
    MAPEAMENTO(TPostoindigenaCTR, "POSTOINDIGENA");
    CAMPO(int, COD_PIN, {.Titulo = "Código PIN", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    GENERATOR(COD_PIN, "COD_PIN_GEN");
    CAMPO(QString, DESCRICAO, {.Titulo = "Nome Posto Indígena", .Tamanho = 50, .PodeSerNulo = false, .TamanhoColunaGrid = 50});

public:
    static std::unique_ptr<TPostoindigenaCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                           const QString& p_ListaDeCampos = QString())
    {
        // As in the base, a code that is not digits skips the query and returns a new object.
        return Carrega<TPostoindigenaCTR>(p_Codigo, p_Status, p_ListaDeCampos);
    }
    static std::unique_ptr<TPostoindigenaCTR> NovoRegistro() { return Novo<TPostoindigenaCTR>(); }

protected:
    // The filter tests a required key for NULL, so on its own it selects nothing.
    TConsulta Consulta() const override { return {"SELECT DESCRICAO, COD_PIN", "FROM POSTOINDIGENA", "WHERE COD_PIN IS NULL", "ORDER BY DESCRICAO"}; }
};
