#pragma once
// One of the office's staff who sign acts (clerks, substitutes, the
// registrar), with the titles printed in documents, the status and what the
// person may do in the civil registry. A system user links to one row.
#include "core/data/Model.h"

#include <QString>

#include <memory>

class TEscreventeCTR : public TModel {
    MAPEAMENTO(TEscreventeCTR, "ESCREVENTE");
    CAMPO(int, CODESCREVENTE, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 8, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    GENERATOR(CODESCREVENTE, "CODESCREVENTE_GEN");
    CAMPO(QString, NOME, {.Titulo = "Nome", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 55});
    CAMPO(QString, CARGO, {.Titulo = "Cargo Tabelionato", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 45});
    CAMPO(QString, ESCREVENTE, {.Titulo = "Escrevente", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "C"});
    CAMPO(QString, STATUS, {.Titulo = "Status", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 6, .CampoStatus = true, .AlinhamentoGrid = "C"});
    CAMPO(QString, PODE_INCLUIR_NASCIMENTO, {.Titulo = "Inclui Reg. Nascimento", .Tamanho = 1, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "C"});
    CAMPO(QString, PODE_INCLUIR_OBITO, {.Titulo = "Inclui Reg. Óbito", .Tamanho = 1, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "C"});
    CAMPO(QString, PODE_INCLUIR_CASAMENTO, {.Titulo = "Inclui Proc. Casamento", .Tamanho = 1, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "C"});
    // Nullable in the table, yet every signer needs the title the civil
    // registry prints (PodeGravar requires it).
    CAMPO(QString, CARGO_ZUZADADI, {.Titulo = "Cargo Reg. Civil", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 45});
    CAMPO(QString, INFORMA_CERTIDAO_NASC, {.Titulo = "Informa Cert. Nasc.", .Tamanho = 1, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "C"});
    CAMPO(QString, INFORMA_CERTIDAO_OBITO, {.Titulo = "Informa Cert. Óbito", .Tamanho = 1, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "C"});
    CAMPO(QString, INFORMA_CERTIDAO_CASA, {.Titulo = "Informa Cert. Casamento", .Tamanho = 1, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "C"});
    CAMPO(QString, CPF, {.Titulo = "CPF", .Tamanho = 11, .Mascara = "999\\.999\\.999\\-99;0; ", .TamanhoColunaGrid = 14});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    // A new object (key 0 for an empty code), with the row of that key when
    // p_Codigo is digits; only the columns of p_ListaDeCampos when given.
    static std::unique_ptr<TEscreventeCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                         const QString& p_ListaDeCampos = QString());
    // A new row: provisional key, active, every permission "N".
    static std::unique_ptr<TEscreventeCTR> NovoRegistro();
};
