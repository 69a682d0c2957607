/*
 * Maps the table of situations and leaves loading, creating and querying to the templates and
 * hooks of TRegistroSimples. STATUS holds "A" for active or "I" for inactive, and the progress
 * form offers only the active ones in its combo.
 */
#pragma once
// A situation a case of the Livro de Feitos passes through; each progress
// entry names one.
#include "registers/pequenos/RegistroSimples.h"

class TFeito_SituacaoCTR : public TRegistroSimples {
    MAPEAMENTO(TFeito_SituacaoCTR, "FEITO_SITUACAO");
    CAMPO(int, CODFEI_SIT, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    GENERATOR(CODFEI_SIT, "CODFEI_SIT_GEN");
    CAMPO(QString, DESCRICAO, {.Titulo = "Descrição", .Tamanho = 30, .PodeSerNulo = false, .TamanhoColunaGrid = 30});
    CAMPO(QString, STATUS, {.Titulo = "Situação", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .CampoStatus = true, .AlinhamentoGrid = "C"});

public:
    static std::unique_ptr<TFeito_SituacaoCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                             const QString& p_ListaDeCampos = QString())
    {
        return Carrega<TFeito_SituacaoCTR>(p_Codigo, p_Status, p_ListaDeCampos);
    }
    // A new situation is active.
    static std::unique_ptr<TFeito_SituacaoCTR> NovoRegistro()
    {
        auto s = Novo<TFeito_SituacaoCTR>();
        s->STATUS = QStringLiteral("A");
        return s;
    }

protected:
    // The texts go by position: select, from, starting filter, order, active filter and inactive
    // filter. The starting filter asks for a null key, which no row has, so it yields an empty
    // list.
    TConsulta Consulta() const override
    {
        return {"SELECT DESCRICAO, STATUS, CODFEI_SIT", "FROM FEITO_SITUACAO", "WHERE CODFEI_SIT IS NULL",
                "ORDER BY DESCRICAO", "STATUS = 'A' ", "STATUS = 'I' "};
    }
};
