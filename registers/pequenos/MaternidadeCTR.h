/*
 * Maps a MATERNIDADE row as a key and a name, and supplies the search query. The maternity form
 * obtains empty, new and loaded objects of this type through its factories.
 */
#pragma once
// A maternity unit, the place of a birth.
#include "registers/pequenos/RegistroSimples.h"

class TMaternidadeCTR : public TRegistroSimples {
    MAPEAMENTO(TMaternidadeCTR, "MATERNIDADE");
    CAMPO(int, CODMATERNIDADE, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    GENERATOR(CODMATERNIDADE, "CODMATERNIDADE_GEN");
    // The size 60 is repeated as the typing limit in the form's descriptor; keep the two equal.
    CAMPO(QString, NOMEMATERNIDADE, {.Titulo = "Nome Maternidade", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 60});

public:
    static std::unique_ptr<TMaternidadeCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                           const QString& p_ListaDeCampos = QString())
    {
        return Carrega<TMaternidadeCTR>(p_Codigo, p_Status, p_ListaDeCampos);
    }
    static std::unique_ptr<TMaternidadeCTR> NovoRegistro() { return Novo<TMaternidadeCTR>(); }

protected:
    // The null-key condition matches no row as written.
    TConsulta Consulta() const override { return {"SELECT NOMEMATERNIDADE, CODMATERNIDADE", "FROM MATERNIDADE", "WHERE CODMATERNIDADE IS NULL", "ORDER BY NOMEMATERNIDADE"}; }
};
