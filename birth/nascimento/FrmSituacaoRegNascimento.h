/*
 * Binds the generic situation dialog to birth entries, with the key taken from a public field and
 * the loaded objects handed back as birth objects.
 */
#pragma once
// The situation dialog of a birth entry.
#include "birth/nascimento/NascimentoCTR.h"
#include "entries/situacao/FrmSituacaoRegistro.h"

class TFrmSituacaoRegNascimento : public TFrmSituacaoRegistro {
    Q_OBJECT
public:
    explicit TFrmSituacaoRegNascimento(QWidget* p_Pai = nullptr);

    // Set by the caller before showing.
    int gv_CodNascimento = 0;

    // The unchecked cast holds because Carrega builds the entry as a TNascimentoCTR.
    TNascimentoCTR* gvo_Nascimento() const { return static_cast<TNascimentoCTR*>(Registro()); }
    TNascimentoCTR* gvo_CopiaNascimento() const { return static_cast<TNascimentoCTR*>(CopiaRegistro()); }

protected:
    int Chave() const override { return gv_CodNascimento; }
    std::unique_ptr<TModel> Carrega(int p_Chave, const QString& p_Colunas) const override;
    bool DefineSituacao(TModel& p_Registro, const QString& p_ScriptJunto) override;
};
