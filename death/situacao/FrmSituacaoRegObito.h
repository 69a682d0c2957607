/*
 * Binds the general situation dialog to one death entry: overrides supply the key, the record and
 * the situation change.
 */
#pragma once
// The situation dialog of a death entry.
#include "entries/situacao/FrmSituacaoRegistro.h"
#include "death/ObitoCTR.h"

class TFrmSituacaoRegObito : public TFrmSituacaoRegistro {
    Q_OBJECT
public:
    explicit TFrmSituacaoRegObito(QWidget* p_Pai = nullptr);

    // Set by the caller before showing.
    int gv_CodObito = 0;

    // Unchecked cast: it relies on the base holding an object that Carrega made.
    TObitoCTR* gvo_Obito() const { return static_cast<TObitoCTR*>(Registro()); }
    TObitoCTR* gvo_CopiaObito() const { return static_cast<TObitoCTR*>(CopiaRegistro()); }

protected:
    int Chave() const override { return gv_CodObito; }
    std::unique_ptr<TModel> Carrega(int p_Chave, const QString& p_Colunas) const override;
    bool DefineSituacao(TModel& p_Registro, const QString& p_ScriptJunto) override;
};
