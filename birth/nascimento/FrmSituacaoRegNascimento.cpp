/*
 * Feeds the base situation dialog with birth data: it passes the birth description, loads the
 * entry by key and hands the situation change to TNascimentoCTR.
 */
#include "birth/nascimento/FrmSituacaoRegNascimento.h"

TFrmSituacaoRegNascimento::TFrmSituacaoRegNascimento(QWidget* p_Pai)
    : TFrmSituacaoRegistro(TNascimentoCTR::Especie(), p_Pai)
{
}

std::unique_ptr<TModel> TFrmSituacaoRegNascimento::Carrega(int p_Chave, const QString& p_Colunas) const
{
    return TNascimentoCTR::CarregaObjeto(QString::number(p_Chave), QString(), p_Colunas);
}

bool TFrmSituacaoRegNascimento::DefineSituacao(TModel& p_Registro, const QString& p_ScriptJunto)
{
    return TNascimentoCTR::DefineSituacaoRegistro(static_cast<TNascimentoCTR&>(p_Registro), p_ScriptJunto);
}
