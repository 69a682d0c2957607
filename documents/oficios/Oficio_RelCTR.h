#pragma once
// The pair of a sent letter and a received one that answers it, or that
// it answers. A letter has at most one pair.
#include "core/data/Model.h"

#include <QString>

#include <memory>

class TOficio_RelCTR : public TModel {
    MAPEAMENTO(TOficio_RelCTR, "OFICIO_REL");
    CAMPO(int, ID_OFICIO_ENV, {.Titulo = "ID_OFICIO_ENV", .Chave = true, .PodeSerNulo = false, .TipoCampo = ftInteger});
    CAMPO(int, ID_OFICIO_REC, {.Titulo = "ID_OFICIO_REC", .Chave = true, .PodeSerNulo = false, .TipoCampo = ftInteger});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override {}
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    static std::unique_ptr<TOficio_RelCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                         const QString& p_ListaDeCampos = QString());
    static std::unique_ptr<TOficio_RelCTR> NovoRegistro();

    // The received letter paired with a sent one: 0 and empty without a pair.
    static void RetornaNumeroOficioRec(int p_IdOficioEnv, int& p_IdOficioRec, QString& p_NumOficioRec);
    // The sent letter paired with a received one; without a pair the number
    // is empty and the key keeps what the caller put in.
    static void RetornaNumeroOficioEnv(int p_IdOficioRec, int& p_IdOficioEnv, QString& p_NumOficioEnv);

    // Appends to the save's script the pairing a letter form shows: with a
    // chosen letter (a number and a key above 0) the pair of both, after an
    // alteration has dropped every pair of either letter; an alteration
    // with the field cleared drops this letter's pairs; otherwise nothing.
    // p_CartaEnviada tells which of the two the saved letter is.
    static bool GeraScriptPareamento(bool p_CartaEnviada, bool p_Alteracao, int p_IdOficio, int p_IdEscolhido,
                                     const QString& p_NumEscolhido);
};
