#pragma once
// The register forms' audit writer over TUc_auditoriaCTR, installed once at start.
#include "shell/cadastro/GanchosCadastro.h"

class TAuditoriaCadastro : public IAuditoriaCadastro {
public:
    bool GeraLogTabela(const TModel& p_Objeto, const TModel* p_CopiaObjeto, const QString& p_Operacao,
                       const QString& p_ClasseFormulario, const QString& p_Apelido) override;
};

// Makes the process-wide writer the register forms use.
void InstalaAuditoriaCadastro();
