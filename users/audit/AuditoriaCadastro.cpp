#include "users/audit/AuditoriaCadastro.h"

#include "users/audit/Uc_auditoriaCTR.h"

void TAuditoriaCadastro::GeraLogTabela(const TModel& p_Objeto, const TModel* p_CopiaObjeto, const QString& p_Operacao,
                                       const QString& p_ClasseFormulario, const QString& p_Apelido)
{
    TUc_auditoriaCTR auditoria;
    TUc_auditoriaCTR::GeraLogTabelaAuditoria(auditoria, p_Objeto, p_CopiaObjeto, p_Operacao, p_ClasseFormulario,
                                             p_Apelido);
}

void InstalaAuditoriaCadastro()
{
    static TAuditoriaCadastro auditoria;
    DefineAuditoriaCadastro(&auditoria);
}
