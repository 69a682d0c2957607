/*
 * Hands the loading and situation change of the shared dialog to TObitoCTR.
 */
#include "death/situacao/FrmSituacaoRegObito.h"

TFrmSituacaoRegObito::TFrmSituacaoRegObito(QWidget* p_Pai)
    : TFrmSituacaoRegistro(TObitoCTR::Especie(QString()), p_Pai)
{
}

std::unique_ptr<TModel> TFrmSituacaoRegObito::Carrega(int p_Chave, const QString& p_Colunas) const
{
    return TObitoCTR::CarregaObjeto(QString::number(p_Chave), QString(), p_Colunas);
}

bool TFrmSituacaoRegObito::DefineSituacao(TModel& p_Registro, const QString& p_ScriptJunto)
{
    // The cast is unchecked: p_Registro must really be a TObitoCTR, as Carrega returns.
    return TObitoCTR::DefineSituacaoRegistro(static_cast<TObitoCTR&>(p_Registro), p_ScriptJunto);
}
