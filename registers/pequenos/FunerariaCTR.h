/*
 * Maps a FUNERARIA row, with its address and contact data, and supplies the search query. Loading
 * and creating go through the shared Carrega and Novo templates, which the funeral home form
 * reaches through its factories.
 */
#pragma once
// A funeral home, with its address and city.
#include "registers/pequenos/RegistroSimples.h"

class TFunerariaCTR : public TRegistroSimples {
    MAPEAMENTO(TFunerariaCTR, "FUNERARIA");
    CAMPO(int, CODFUNERARIA, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    GENERATOR(CODFUNERARIA, "CODFUNERARIA_GEN");
    CAMPO(QString, NOMEFUNERARIA, {.Titulo = "Nome Funerária", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 60});
    // The sizes of the address columns are repeated as typing limits in TFrmFuneraria, so a change
    // here has to be made there too.
    CAMPO(QString, ENDERECO, {.Titulo = "ENDERECO", .Tamanho = 40, .TamanhoColunaGrid = 40});
    CAMPO(QString, NUMEROPREDIO, {.Titulo = "NUMEROPREDIO", .Tamanho = 6, .TamanhoColunaGrid = 6});
    CAMPO(QString, COMPLEMENTO, {.Titulo = "COMPLEMENTO", .Tamanho = 15, .TamanhoColunaGrid = 15});
    CAMPO(QString, BAIRRO, {.Titulo = "BAIRRO", .Tamanho = 30, .TamanhoColunaGrid = 30});
    // Size 8 leaves room for the eight digits alone; the hyphen belongs to the mask.
    CAMPO(QString, CEP, {.Titulo = "CEP", .Tamanho = 8, .Mascara = "99999\\-999;0; ", .TamanhoColunaGrid = 10});
    CAMPO(QString, TELEFONE, {.Titulo = "TELEFONE", .Tamanho = 8, .Mascara = "9999\\-9999;0; ", .TamanhoColunaGrid = 10});
    CAMPO(QString, DDD, {.Titulo = "DDD", .Tamanho = 3, .TamanhoColunaGrid = 5});
    // Hidden in the grid, and the query joins no city table, so the search shows no city.
    CAMPO(int, CODCIDADE, {.Titulo = "Cidade", .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});

public:
    static std::unique_ptr<TFunerariaCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                           const QString& p_ListaDeCampos = QString())
    {
        return Carrega<TFunerariaCTR>(p_Codigo, p_Status, p_ListaDeCampos);
    }
    static std::unique_ptr<TFunerariaCTR> NovoRegistro() { return Novo<TFunerariaCTR>(); }

protected:
    // The null-key condition matches no row as written.
    TConsulta Consulta() const override { return {"SELECT NOMEFUNERARIA, ENDERECO, NUMEROPREDIO, COMPLEMENTO, BAIRRO, CEP, DDD, TELEFONE, CODCIDADE, CODFUNERARIA", "FROM FUNERARIA", "WHERE CODFUNERARIA IS NULL", "ORDER BY NOMEFUNERARIA"}; }
};
