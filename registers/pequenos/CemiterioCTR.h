/*
 * Maps a CEMITERIO row to typed fields and supplies the search query behind the cemetery form. The
 * row itself stores the city as the key CODCIDADE, while the city's name and state reach the
 * search grid through a join.
 */
#pragma once
// A cemetery and its city.
#include "registers/pequenos/RegistroSimples.h"

class TCemiterioCTR : public TRegistroSimples {
    MAPEAMENTO(TCemiterioCTR, "CEMITERIO");
    CAMPO(int, CODCEMITERIO, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .CampoPesquisa = "M.CODCEMITERIO", .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    GENERATOR(CODCEMITERIO, "CODCEMITERIO_GEN");
    CAMPO(QString, NOMECEMITERIO, {.Titulo = "Cemitério", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 60, .CampoPesquisa = "M.NOMECEMITERIO"});
    CAMPO(int, CODCIDADE, {.Titulo = "Cidade", .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    // Calculated: CIDADE and ESTADO come from table CIDADE, so a cemetery's city is changed
    // through CODCIDADE.
    CAMPO(QString, CIDADE, {.Titulo = "Cidade", .Tamanho = 40, .CampoCalculado = true, .TamanhoColunaGrid = 40, .CampoPesquisa = "C.CIDADE"});
    CAMPO(QString, ESTADO, {.Titulo = "Estado", .Tamanho = 2, .CampoCalculado = true, .TamanhoColunaGrid = 8, .CampoPesquisa = "C.ESTADO"});

public:
    static std::unique_ptr<TCemiterioCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                           const QString& p_ListaDeCampos = QString())
    {
        return Carrega<TCemiterioCTR>(p_Codigo, p_Status, p_ListaDeCampos);
    }
    static std::unique_ptr<TCemiterioCTR> NovoRegistro() { return Novo<TCemiterioCTR>(); }

protected:
    // The null-key condition matches no cemetery, so the query as written brings no rows. The
    // inner join would also leave out a cemetery whose CODCIDADE has no city.
    TConsulta Consulta() const override { return {"SELECT M.NOMECEMITERIO, M.CODCEMITERIO, C.CIDADE, C.ESTADO", "FROM CEMITERIO M JOIN CIDADE C ON (M.CODCIDADE = C.CODCIDADE)", "WHERE M.CODCEMITERIO IS NULL", "ORDER BY NOMECEMITERIO"}; }
};
