/*
 * Maps a JUIZ row and supplies its search query, adding an active or inactive status to the key,
 * name and court.
 */
#pragma once
// A judge whose court orders the records cite.
#include "registers/pequenos/RegistroSimples.h"

class TJuizCTR : public TRegistroSimples {
    MAPEAMENTO(TJuizCTR, "JUIZ");
    CAMPO(int, CODJUIZ, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    GENERATOR(CODJUIZ, "CODJUIZ_GEN");
    CAMPO(QString, NOMEJUIZ, {.Titulo = "Nome", .Tamanho = 60, .TamanhoColunaGrid = 60});
    CAMPO(QString, VARALOCALIDADE, {.Titulo = "Vara/Localidade", .Tamanho = 100, .TamanhoColunaGrid = 60});
    // Holds A or I, the two letters that the judge form's combo and the query conditions below
    // also use.
    CAMPO(QString, STATUS, {.Titulo = "Situação", .Tamanho = 1, .TamanhoColunaGrid = 8, .CampoStatus = true, .AlinhamentoGrid = "C"});

public:
    static std::unique_ptr<TJuizCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                           const QString& p_ListaDeCampos = QString())
    {
        return Carrega<TJuizCTR>(p_Codigo, p_Status, p_ListaDeCampos);
    }
    // A new judge is active.
    static std::unique_ptr<TJuizCTR> NovoRegistro()
    {
        auto j = Novo<TJuizCTR>();
        j->STATUS = QStringLiteral("A");
        return j;
    }

protected:
    // The last two texts separate active from inactive judges, so a row with another status, or a
    // null one, meets neither. The null-key condition matches no row.
    TConsulta Consulta() const override { return {"SELECT NOMEJUIZ, VARALOCALIDADE, STATUS, CODJUIZ", "FROM JUIZ", "WHERE CODJUIZ IS NULL", "ORDER BY NOMEJUIZ", "STATUS = 'A'", "STATUS = 'I'"}; }
};
