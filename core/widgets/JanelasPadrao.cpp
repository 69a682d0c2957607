/*
 * Plugs window-making functions into the lower layers' hooks by address, and registers the status
 * form before its hook is set.
 */
#include "core/widgets/JanelasPadrao.h"

#include "core/system/EnviaEmail.h"
#include "core/system/Mensagem.h"
#include "core/widgets/FrmMensagem.h"
#include "core/widgets/FrmStatusEnvioEmail.h"

void InstalaJanelasPadrao()
{
    DefineFabricaApresentadorJanelas(&ApresentadorFormularioMensagem);
    TFrmStatusEnvioEmail::Registra();
    DefineFabricaStatusEnvioEmail(&CriaStatusJanelaEnvioEmail);
}
