#pragma once
// The register forms' audit writer over TUc_auditoriaCTR, installed once at start.
#include "shell/cadastro/GanchosCadastro.h"

class TAuditoriaCadastro : public IAuditoriaCadastro {
public:
    bool GeraLogTabela(const TModel& p_Objeto, const TModel* p_CopiaObjeto, const QString& p_Operacao,
                       const QString& p_ClasseFormulario, const QString& p_Apelido) override;
};

// The audit of a change of p_Objeto against its copy, as the statements of a
// script of its own in p_Script (empty for the support users, who get no
// audit rows), so that the caller runs it with the change; false when the row
// could not be made (the clerk was told why).
bool ScriptAuditoriaAlteracao(const TModel& p_Objeto, const TModel* p_CopiaObjeto, const QString& p_ClasseFormulario,
                              const QString& p_Apelido, QString& p_Script);

// One UC_AUDITORIA row as the statements of a script of its own in
// p_Script, for the caller to run with what it records (so both commit or
// neither): a new ID_AUDITORIA, the server's date and time, this workstation,
// company "01" and the logged user. Empty for the support users (no audit
// rows); false when the row could not be made (the clerk was told why).
bool ScriptAuditoria(const QString& p_Operacao, const QString& p_Tabela, const QString& p_Apelido,
                     const QString& p_Chave, const QString& p_Formulario, const QString& p_Informacao,
                     QString& p_Script);

// Makes the process-wide writer the register forms use.
void InstalaAuditoriaCadastro();
