/*
 * Maps one row of CARTORIOSP and supplies the query that lists them. Loading and creating go
 * through the templates of TRegistroSimples, which are given this class as their type. Only the
 * city's key belongs to the table; its name and state come from the join with CIDADE.
 */
#pragma once
// Another registry office the office deals with: the one that holds an
// earlier entry, receives a communication, or whose public signature is kept.
#include "registers/pequenos/RegistroSimples.h"

class TCartoriospCTR : public TRegistroSimples {
    MAPEAMENTO(TCartoriospCTR, "CARTORIOSP");
    // The C. prefix is the alias given to CARTORIOSP in Consulta; renaming it there means changing
    // these search names too.
    CAMPO(int, CODCARTORIOSP, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 8, .CampoPesquisa = "C.CODCARTORIOSP", .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    GENERATOR(CODCARTORIOSP, "CODCARTORIOSP_GEN");
    CAMPO(QString, NOME, {.Titulo = "Nome Cartório", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 50, .CampoPesquisa = "C.NOME"});
    CAMPO(QString, ENDERECO, {.Titulo = "Endereço", .Tamanho = 40, .PodeSerNulo = false, .TamanhoColunaGrid = 40});
    CAMPO(QString, BAIRRO, {.Titulo = "Bairro", .Tamanho = 30, .PodeSerNulo = false, .TamanhoColunaGrid = 30});
    CAMPO(QString, NUMEROPREDIO, {.Titulo = "Nº", .Tamanho = 6, .PodeSerNulo = false, .TamanhoColunaGrid = 8});
    CAMPO(QString, CEP, {.Titulo = "CEP", .Tamanho = 8, .Mascara = "99999\\-999;0; ", .TamanhoColunaGrid = 10});
    CAMPO(QString, DDD, {.Titulo = "DDD", .Tamanho = 3, .TamanhoColunaGrid = 6});
    CAMPO(QString, TELEFONE, {.Titulo = "Telefone", .Tamanho = 8, .Mascara = "9999\\-9999;0; ", .TamanhoColunaGrid = 10});
    // Both joined tables have this column, so the search name needs the alias to be unambiguous.
    CAMPO(int, CODCIDADE, {.Titulo = "Cidade", .PodeSerNulo = false, .MostraNoGride = false, .CampoPesquisa = "C.CODCIDADE", .TipoCampo = ftInteger});
    // The six characters hold the digits only: 123456 is shown as 12.345-6.
    CAMPO(QString, CODSERVENTIA, {.Titulo = "Cód. Nac. Serventia", .Tamanho = 6, .Mascara = "99\\.999\\-9;0; ", .TamanhoColunaGrid = 18});
    // Marked as calculated, as is ESTADO, because the value is read through the alias CID and is
    // no column of this table.
    CAMPO(QString, CIDADE, {.Titulo = "Cidade", .Tamanho = 40, .CampoCalculado = true, .TamanhoColunaGrid = 40, .CampoPesquisa = "CID.CIDADE"});
    CAMPO(QString, ESTADO, {.Titulo = "Estado", .Tamanho = 2, .CampoCalculado = true, .TamanhoColunaGrid = 7, .CampoPesquisa = "CID.ESTADO"});

public:
    static std::unique_ptr<TCartoriospCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                         const QString& p_ListaDeCampos = QString())
    {
        return Carrega<TCartoriospCTR>(p_Codigo, p_Status, p_ListaDeCampos);
    }
    static std::unique_ptr<TCartoriospCTR> NovoRegistro() { return Novo<TCartoriospCTR>(); }

protected:
    // The parts are given in the order select, from, filter and sort. The left join keeps an
    // office in the list even when its city has no row, leaving CIDADE and ESTADO NULL. The filter
    // on a NULL key matches nothing, as the key is mandatory.
    TConsulta Consulta() const override
    {
        return {"SELECT NOME, CIDADE, ESTADO, CODSERVENTIA, CODCARTORIOSP, ENDERECO, BAIRRO, NUMEROPREDIO, CEP, DDD, "
                "TELEFONE, C.CODCIDADE",
                "FROM CARTORIOSP C LEFT JOIN CIDADE CID ON (C.CODCIDADE = CID.CODCIDADE)",
                "WHERE CODCARTORIOSP IS NULL", "ORDER BY NOME"};
    }
};
