/*
 * Maps a model's row to typed fields and supplies the pieces of its query. Loading and creation go
 * through the base class templates, and the caller owns the object returned.
 */
#pragma once
// A Livro E model (MODELOLIVROE): the Word templates of the term and of the
// certificate of one kind of entry, in the models folder of the file server.
#include "registers/pequenos/RegistroSimples.h"

class TModeloLivroECTR : public TRegistroSimples {
    MAPEAMENTO(TModeloLivroECTR, "MODELOLIVROE");
    CAMPO(int, CODMODELOLIVROE, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 8, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    GENERATOR(CODMODELOLIVROE, "CODMODELOLIVROE_GEN");
    CAMPO(QString, DESCRICAO, {.Titulo = "Descrição", .Tamanho = 40, .TamanhoColunaGrid = 40});
    CAMPO(QString, ARQUIVO_TERMO, {.Titulo = "Nome do arquivo termo", .Tamanho = 40, .TamanhoColunaGrid = 30});
    CAMPO(QString, ARQUIVO_CERTIDAO, {.Titulo = "Nome do arquivo certidão", .Tamanho = 40, .TamanhoColunaGrid = 30});
    CAMPO(QString, STATUS, {.Titulo = "Situação", .Tamanho = 1, .TamanhoColunaGrid = 8, .CampoStatus = true, .AlinhamentoGrid = "C"});
    // Holds one letter, "E", "N", "C" or "O", as written by the form, or nothing when no kind was
    // chosen.
    CAMPO(QString, TIPODOCUMENTO, {.Titulo = "Tipo Registro", .Tamanho = 1, .TamanhoColunaGrid = 13, .AlinhamentoGrid = "C"});

public:
    static std::unique_ptr<TModeloLivroECTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                           const QString& p_ListaDeCampos = QString())
    {
        return Carrega<TModeloLivroECTR>(p_Codigo, p_Status, p_ListaDeCampos);
    }
    static std::unique_ptr<TModeloLivroECTR> NovoRegistro() { return Novo<TModeloLivroECTR>(); }

protected:
    TConsulta Consulta() const override
    {
        // The pieces are columns, table, filter, order and the conditions for active and inactive
        // rows. The key cannot be null, so the filter as it stands matches no row. A field added
        // above also has to be added to this SELECT to be read by it.
        return {"SELECT DESCRICAO, ARQUIVO_TERMO, ARQUIVO_CERTIDAO, STATUS, TIPODOCUMENTO, CODMODELOLIVROE",
                "FROM MODELOLIVROE", "WHERE CODMODELOLIVROE IS NULL", "ORDER BY DESCRICAO", "STATUS = 'A' ",
                "STATUS = 'I' "};
    }
};
