#include "documents/relatorios/RegistroRelatorios.h"

#include "documents/relatorios/FrmRelIndiceNascimento.h"
#include "documents/relatorios/FrmRelIndiceObito.h"

void RegistraFormulariosRelatorios()
{
    TFrmRel_IndiceNascimento::Registra();
    TFrmRel_IndiceObito::Registra();
}
