#pragma once
// A nature of case (what kind of procedure a case of the Livro de Feitos is).
// PADRAO "S": supplied with the system, never altered; key 1 is the
// marriage-licensing process.
#include "registers/pequenos/RegistroSimples.h"

class TFeito_NaturezaCTR : public TRegistroSimples {
    MAPEAMENTO(TFeito_NaturezaCTR, "FEITO_NATUREZA");
    CAMPO(int, CODFEI_NAT, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    GENERATOR(CODFEI_NAT, "CODFEI_NAT_GEN");
    CAMPO(QString, DESCRICAO, {.Titulo = "Descrição", .Tamanho = 30, .PodeSerNulo = false, .TamanhoColunaGrid = 30});
    CAMPO(QString, STATUS, {.Titulo = "Situação", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .CampoStatus = true, .AlinhamentoGrid = "C"});
    CAMPO(QString, PADRAO, {.Titulo = "Padrão", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "C"});

public:
    static constexpr int NATUREZA_HABILITACAO = 1;

    static std::unique_ptr<TFeito_NaturezaCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                             const QString& p_ListaDeCampos = QString())
    {
        return Carrega<TFeito_NaturezaCTR>(p_Codigo, p_Status, p_ListaDeCampos);
    }
    // A nature the office creates: active, not the system's.
    static std::unique_ptr<TFeito_NaturezaCTR> NovoRegistro()
    {
        auto n = Novo<TFeito_NaturezaCTR>();
        n->PADRAO = QStringLiteral("N");
        n->STATUS = QStringLiteral("A");
        return n;
    }

protected:
    TConsulta Consulta() const override
    {
        return {"SELECT DESCRICAO, STATUS, PADRAO, CODFEI_NAT", "FROM FEITO_NATUREZA", "WHERE CODFEI_NAT IS NULL",
                "ORDER BY DESCRICAO", "STATUS = 'A' ", "STATUS = 'I' "};
    }
};
