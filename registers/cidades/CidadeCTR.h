#pragma once
// One municipality of the table CIDADE, Brazilian or foreign: every place the
// system names (addresses, places of birth, death and marriage, the office's
// seat) points to a row here, and the exports read its IBGE code, state and
// country from it.
#include "core/data/Model.h"

#include <QString>

#include <memory>

class TCidadeCTR : public TModel {
    MAPEAMENTO(TCidadeCTR, "CIDADE");
    CAMPO(int, CODCIDADE, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 8, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    GENERATOR(CODCIDADE, "CODCIDADE_GEN");
    CAMPO(QString, CIDADE, {.Titulo = "Cidade", .Tamanho = 40, .PodeSerNulo = false, .TamanhoColunaGrid = 40});
    CAMPO(QString, ESTADO, {.Titulo = "Estado", .Tamanho = 2, .PodeSerNulo = false, .TamanhoColunaGrid = 8, .AlinhamentoGrid = "C"});
    CAMPO(QString, CODIBGE, {.Titulo = "Código IBGE", .Tamanho = 9, .PodeSerNulo = false, .Mascara = "99\\-99999\\-99;0; ", .TamanhoColunaGrid = 12, .AlinhamentoGrid = "C"});
    CAMPO(QString, PAIS, {.Titulo = "País", .Tamanho = 50, .PodeSerNulo = false, .TamanhoColunaGrid = 30});

public:
    // The state and code of every city abroad.
    static inline const QString ESTADO_EXTERIOR = QStringLiteral("**");
    static inline const QString IBGE_EXTERIOR = QStringLiteral("989999999");
    // A Brazilian city whose municipality code is not known.
    static inline const QString IBGE_SEM_CODIGO = QStringLiteral("999999999");
    static inline const QString PAIS_BRASIL = QStringLiteral("BRASIL");

    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    // A new object, with the row of that CODCIDADE when p_Codigo is digits.
    static std::unique_ptr<TCidadeCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                     const QString& p_ListaDeCampos = QString());
    // A new city: provisional key (the generator is not advanced), MS, "50", BRASIL.
    static std::unique_ptr<TCidadeCTR> NovoRegistro();

private:
    bool ValidaCidadeBrasileira();
    bool CidadeDuplicada();
};
