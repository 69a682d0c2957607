#pragma once
// The office's holidays: fixed ones ("F", the same day every year, kept once
// per year) and moving ones ("M", typed each year), skipped by deadlines in
// business days.
#include "core/data/Model.h"

#include <QString>

#include <memory>

class TFeriadoCTR : public TModel {
    MAPEAMENTO(TFeriadoCTR, "FERIADO");
    CAMPO(int, ID_FERIADO, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    GENERATOR(ID_FERIADO, "ID_FERIADO_GEN");
    CAMPO(TDateTime, DATA, {.Titulo = "Data", .PodeSerNulo = false, .TamanhoColunaGrid = 10, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(QString, TIPO, {.Titulo = "Tipo", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 8, .AlinhamentoGrid = "C"});
    CAMPO(QString, DESCRICAO, {.Titulo = "Descrição", .Tamanho = 40, .PodeSerNulo = false, .TamanhoColunaGrid = 40});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    static std::unique_ptr<TFeriadoCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                      const QString& p_ListaDeCampos = QString());
    // Provisional key, no date, no type.
    static std::unique_ptr<TFeriadoCTR> NovoRegistro();

    // Deletes the holiday at once; true when the database answered "OK".
    static bool ExcluirFeriado(int p_ID);
    // Copies the fixed holidays of the base year to the next year in one
    // script; refused as a whole when p_AnoADuplicar already has a fixed
    // holiday, and reported when the base year has none. A fixed 29
    // February has no day in the next year and is left out of the copy.
    static bool DuplicaFeriadosFixos(int p_AnoBase, int p_AnoADuplicar);
};
