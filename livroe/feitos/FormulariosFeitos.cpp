/*
 * Gathers the registrations in one call: two forms register themselves through their own Registra,
 * two are registered here by class name, and the listings follow.
 */
#include "livroe/feitos/FormulariosFeitos.h"

#include "core/widgets/RegistroFormularios.h"
#include "livroe/feitos/FrmFeitoAndamento.h"
#include "livroe/feitos/FrmFeitos.h"
#include "livroe/feitos/FrmFeitosRegistros.h"
#include "livroe/feitos/ListagensFeitos.h"

void RegistraFormulariosFeitos()
{
    TFrmFeitos::Registra();
    RegistraClasseFormulario<TFrmFeitosNatureza>(QStringLiteral("TFrmFeitosNatureza"));
    RegistraClasseFormulario<TFrmFeitosSituacao>(QStringLiteral("TFrmFeitosSituacao"));
    TFrmFeitoAndamento::Registra();
    RegistraListagensFeitos();
}
