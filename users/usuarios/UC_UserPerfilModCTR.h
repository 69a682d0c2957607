#pragma once
// The profile of a user in one module of the family (UC_USERPERFILMOD): at
// most one row per user and module; no row means no profile there.
#include "core/data/Model.h"

#include <QString>

#include <memory>

class TUC_UserPerfilModCTR : public TModel {
    MAPEAMENTO(TUC_UserPerfilModCTR, "UC_USERPERFILMOD");
    CAMPO(int, UC_IDUSERPERFMOD, {.Titulo = "UC_IDUSERPERFMOD", .Chave = true, .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});
    GENERATOR(UC_IDUSERPERFMOD, "UC_IDUSERPERFMOD_GEN");
    CAMPO(int, UC_IDMODULO, {.Titulo = "UC_IDMODULO", .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(int, UCIDUSER, {.Titulo = "UCIDUSER", .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(int, UCPROFILE, {.Titulo = "UCPROFILE", .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    // A new row (key 0 or below) takes the generator's next value.
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel& p_Copia) override;
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    static std::unique_ptr<TUC_UserPerfilModCTR> NovoRegistro();
    // Loads by key, or by p_CondicaoWhere with p_Codigo "0", when p_Codigo is
    // digits; otherwise an empty object.
    static std::unique_ptr<TUC_UserPerfilModCTR> CarregaObjeto(const QString& p_Codigo,
                                                               const QString& p_Status = QString(),
                                                               const QString& p_CondicaoWhere = QString(),
                                                               const QString& p_ListaDeCampos = QString());
    // The user's link in the running module (an empty object when none).
    static std::unique_ptr<TUC_UserPerfilModCTR> DoUsuario(int p_IdUser);
    // Appends to the current script the replacement of the user's link in
    // the running module: the old row goes, and a row for p_Perfil comes
    // when it is above 0. False when the row cannot be written.
    static bool AdicionaTrocaNoScript(int p_IdUser, int p_Perfil);
};
