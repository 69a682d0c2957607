#pragma once
// A registration type of the Livro E's own acts (TIPO_REGSENTENCA):
// interdiction, tutelage ..., with the model it proposes. PADRAO "S" marks
// the types that come with the system, which are never altered.
#include "registers/pequenos/RegistroSimples.h"

class TTipo_RegSentencaCTR : public TRegistroSimples {
    MAPEAMENTO(TTipo_RegSentencaCTR, "TIPO_REGSENTENCA");
    CAMPO(int, CODREGSENT, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 8, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    GENERATOR(CODREGSENT, "CODREGSENT_GEN");
    CAMPO(QString, DESCRICAO, {.Titulo = "Descrição", .Tamanho = 50, .PodeSerNulo = false, .TamanhoColunaGrid = 50});
    CAMPO(QString, STATUS, {.Titulo = "Situação", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 8, .CampoStatus = true, .AlinhamentoGrid = "C"});
    CAMPO(QString, PADRAO, {.Titulo = "Padrão", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 7, .AlinhamentoGrid = "C"});
    CAMPO(int, CODMODELOLIVROE, {.Titulo = "Modelo", .TamanhoColunaGrid = 8, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});

public:
    static std::unique_ptr<TTipo_RegSentencaCTR> CarregaObjeto(const QString& p_Codigo,
                                                               const QString& p_Status = QString(),
                                                               const QString& p_ListaDeCampos = QString())
    {
        return Carrega<TTipo_RegSentencaCTR>(p_Codigo, p_Status, p_ListaDeCampos);
    }
    // A new type is the office's own.
    static std::unique_ptr<TTipo_RegSentencaCTR> NovoRegistro()
    {
        auto t = Novo<TTipo_RegSentencaCTR>();
        t->PADRAO = QStringLiteral("N");
        return t;
    }

protected:
    TConsulta Consulta() const override
    {
        return {"SELECT DESCRICAO, STATUS, PADRAO, CODMODELOLIVROE, CODREGSENT", "FROM TIPO_REGSENTENCA",
                "WHERE CODREGSENT IS NULL", "ORDER BY DESCRICAO", "STATUS = 'A' ", "STATUS = 'I' "};
    }
};
