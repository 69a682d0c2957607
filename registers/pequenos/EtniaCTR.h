#pragma once
// An ethnic group of an indigenous birth.
#include "registers/pequenos/RegistroSimples.h"

class TEtniaCTR : public TRegistroSimples {
    MAPEAMENTO(TEtniaCTR, "ETNIA");
    CAMPO(int, COD_ETNIA, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    GENERATOR(COD_ETNIA, "COD_ETNIA_GEN");
    CAMPO(QString, DESCRICAO, {.Titulo = "Nome Etnia", .Tamanho = 50, .PodeSerNulo = false, .TamanhoColunaGrid = 50});

public:
    static std::unique_ptr<TEtniaCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                           const QString& p_ListaDeCampos = QString())
    {
        return Carrega<TEtniaCTR>(p_Codigo, p_Status, p_ListaDeCampos);
    }
    // Unlike the other registers, a new ethnic group shows no code until it is saved.
    static std::unique_ptr<TEtniaCTR> NovoRegistro() { return std::make_unique<TEtniaCTR>(); }

protected:
    TConsulta Consulta() const override { return {"SELECT DESCRICAO, COD_ETNIA", "FROM ETNIA", "WHERE COD_ETNIA IS NULL", "ORDER BY DESCRICAO"}; }
};
