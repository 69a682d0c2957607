/*
 * Maps a JORNAL row as a key and a name, and supplies the search query. The newspaper form creates
 * and loads its objects through the two static functions.
 */
#pragma once
// A newspaper that publishes marriage banns.
#include "registers/pequenos/RegistroSimples.h"

class TJornalCTR : public TRegistroSimples {
    MAPEAMENTO(TJornalCTR, "JORNAL");
    CAMPO(int, CODJORNAL, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    GENERATOR(CODJORNAL, "CODJORNAL_GEN");
    CAMPO(QString, NOMEJORNAL, {.Titulo = "Nome Jornal", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 60});

public:
    static std::unique_ptr<TJornalCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                           const QString& p_ListaDeCampos = QString())
    {
        return Carrega<TJornalCTR>(p_Codigo, p_Status, p_ListaDeCampos);
    }
    static std::unique_ptr<TJornalCTR> NovoRegistro() { return Novo<TJornalCTR>(); }

protected:
    // NOMEJORNAL and CODJORNAL are also the columns named by the newspaper listing, so renaming
    // one affects both. The null-key condition matches no row.
    TConsulta Consulta() const override { return {"SELECT NOMEJORNAL, CODJORNAL", "FROM JORNAL", "WHERE CODJORNAL IS NULL", "ORDER BY NOMEJORNAL"}; }
};
