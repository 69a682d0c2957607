/*
 * Supplies the marriage part of the situation dialog: how an entry is loaded by key, how its new
 * situation is stored, and which names belong to it.
 */
#include "marriage/situacao/FrmSituacaoRegCasamento.h"

TFrmSituacaoRegCasamento::TFrmSituacaoRegCasamento(QWidget* p_Pai)
    : TFrmSituacaoRegistro(TCasamentoCTR::Especie(), p_Pai)
{
}

std::unique_ptr<TModel> TFrmSituacaoRegCasamento::Carrega(int p_Chave, const QString& p_Colunas) const
{
    return TCasamentoCTR::CarregaObjeto(QString::number(p_Chave), QString(), p_Colunas);
}

bool TFrmSituacaoRegCasamento::DefineSituacao(TModel& p_Registro, const QString& p_ScriptJunto)
{
    // static_cast checks nothing, so p_Registro must be a TCasamentoCTR, as Carrega returns.
    return TCasamentoCTR::DefineSituacaoRegistro(static_cast<TCasamentoCTR&>(p_Registro), gv_NomeNoivo, gv_NomeNoiva,
                                                 p_ScriptJunto);
}

QStringList TFrmSituacaoRegCasamento::Nomes(const TModel&) const
{
    return {gv_NomeNoivo, gv_NomeNoiva};
}
