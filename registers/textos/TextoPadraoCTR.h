#pragma once
// A ready-made sentence for a free-text field of the birth, marriage and
// death records: the record kind (MODULO) and the button of that record's
// form that offers it (OBJETOCAMPO).
#include "core/data/Model.h"

#include <QList>
#include <QString>

#include <memory>

// One text button of a record form: its stored name and the caption the
// standard-texts form lists it by.
struct TBotaoTextoPadrao {
    const char* modulo;
    const char* objetoCampo;
    const char* legenda;
};
// The buttons of a module ("C" marriage, "N" birth, "O" death), in order;
// none for another letter.
QList<TBotaoTextoPadrao> BotoesTextoPadrao(const QString& p_Modulo);

class TTextoPadraoCTR : public TModel {
    MAPEAMENTO(TTextoPadraoCTR, "TEXTOPADRAO");
    CAMPO(int, CODTEXTO, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    GENERATOR(CODTEXTO, "CODTEXTO_GEN");
    CAMPO(QString, MODULO, {.Titulo = "Módulo", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 15});
    CAMPO(QString, OBJETOCAMPO, {.Titulo = "Campo", .Tamanho = 40, .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, TEXTO, {.Titulo = "Texto", .Tamanho = 150, .PodeSerNulo = false, .TamanhoColunaGrid = 100});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    static std::unique_ptr<TTextoPadraoCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                          const QString& p_ListaDeCampos = QString());
    static std::unique_ptr<TTextoPadraoCTR> NovoRegistro();
};
