/*
 * Opens the audit and permissions viewers asked for by the register forms, spreading an audit
 * request into separate arguments and adding the module label to a permissions request.
 */
#include "users/permissoes/VisoresControleUC.h"

#include "core/base/DataHora.h"
#include "users/audit/Uc_auditoriaCTR.h"
#include "users/control/UserControl.h"
#include "users/host/FrmUserControl.h"
#include "users/permissoes/UC_PermissoesexCTR.h"

void TVisoresControleUC::MostraFormAuditoria(const TPedidoAuditoria& p)
{
    TUc_auditoriaCTR::MostraFormAuditoria(p.usuario, p.supervisor, p.tabela, p.chave, p.operacao, p.classeFormulario,
                                          p.tituloFormulario, p.pesquisa, TDateTime(), TDateTime());
}

void TVisoresControleUC::MostraFormPermissoes(const QString& p_NomeComponente, const QString& p_Titulo)
{
    // The label joins both ids with a colon, as "APP" and "MOD" give "APP:MOD"; a fixed label
    // serves when no user control exists.
    TUserControl* uc = FrmUserControl() ? FrmUserControl()->UserControlDUXOR() : nullptr;
    const QString modulo = uc ? uc->ApplicationID + QLatin1Char(':') + uc->ModuloID
                              : QStringLiteral("ZIDAZUZO:ZUZADADI");
    TUC_PermissoesexCTR::MostraFormPermissoes(p_NomeComponente, p_Titulo, modulo);
}
