#pragma once
// The situation dialog of a marriage entry; the caller gives both names.
#include "entries/situacao/FrmSituacaoRegistro.h"
#include "marriage/casamento/CasamentoCTR.h"

class TFrmSituacaoRegCasamento : public TFrmSituacaoRegistro {
    Q_OBJECT
public:
    explicit TFrmSituacaoRegCasamento(QWidget* p_Pai = nullptr);

    // Set by the caller before showing: the entry's PROCESSO and the names.
    int gv_CodCasamento = 0;
    QString gv_NomeNoivo;
    QString gv_NomeNoiva;

    TCasamentoCTR* gvo_Casamento() const { return static_cast<TCasamentoCTR*>(Registro()); }
    TCasamentoCTR* gvo_CopiaCasamento() const { return static_cast<TCasamentoCTR*>(CopiaRegistro()); }

protected:
    int Chave() const override { return gv_CodCasamento; }
    std::unique_ptr<TModel> Carrega(int p_Chave, const QString& p_Colunas) const override;
    bool DefineSituacao(TModel& p_Registro, const QString& p_ScriptJunto) override;
    QStringList Nomes(const TModel& p_Registro) const override;
};
