/*
 * Maps the NACIONALIDADE table to a two-column register: the integer key CODNACAO and the name,
 * with loading, new keys and save checks taken from TRegistroSimples.
 */
#pragma once
// A nationality, unique by its name.
#include "registers/pequenos/RegistroSimples.h"

class TNacionalidadeCTR : public TRegistroSimples {
    MAPEAMENTO(TNacionalidadeCTR, "NACIONALIDADE");
    CAMPO(int, CODNACAO, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    GENERATOR(CODNACAO, "CODNACAO_GEN");
    CAMPO(QString, NACIONALIDADE, {.Titulo = "Nacionalidade", .Tamanho = 30, .PodeSerNulo = false, .TamanhoColunaGrid = 50});

public:
    static std::unique_ptr<TNacionalidadeCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                           const QString& p_ListaDeCampos = QString())
    {
        // The result is not null: a code that is not digits gives an object with no row read into
        // it.
        return Carrega<TNacionalidadeCTR>(p_Codigo, p_Status, p_ListaDeCampos);
    }
    static std::unique_ptr<TNacionalidadeCTR> NovoRegistro() { return Novo<TNacionalidadeCTR>(); }

protected:
    // CODNACAO is a required key, so this default filter matches no row as it stands.
    TConsulta Consulta() const override { return {"SELECT NACIONALIDADE, CODNACAO", "FROM NACIONALIDADE", "WHERE CODNACAO IS NULL", "ORDER BY NACIONALIDADE"}; }
    // The same name twice is refused (message "Esta Nacionalidade já está cadastrada!").
    bool RegraPropria() override;
};
