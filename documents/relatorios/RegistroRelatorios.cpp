#include "documents/relatorios/RegistroRelatorios.h"

#include "documents/relatorios/FrmPreviewCabecalhoFeitos.h"
#include "documents/relatorios/FrmPreviewExportaRelJuntaMilitar.h"
#include "documents/relatorios/FrmRelIndiceCasamento.h"
#include "documents/relatorios/FrmRelIndiceFeitos.h"
#include "documents/relatorios/FrmRelIndiceLivroE.h"
#include "documents/relatorios/FrmRelIndiceNascimento.h"
#include "documents/relatorios/FrmRelIndiceObito.h"
#include "documents/relatorios/FrmRelOutrasInstituicoes.h"
#include "documents/relatorios/FrmRelPoliciaFederal.h"

void RegistraFormulariosRelatorios()
{
    TFrmRel_IndiceNascimento::Registra();
    TFrmRel_IndiceObito::Registra();
    TFrmRel_IndiceCasamento::Registra();
    TFrmRel_IndiceLivroE::Registra();
    TFrmRel_IndiceFeitos::Registra();
    TfrmFRPreviewCabecalhoFeitos::Registra();
    TfrmFRPreviewRelPoliciaFederal::Registra();
    TFrmPreviewExportaRelJuntaMilitar::Registra();
    TfrmFRPreviewRelOutrasInstituicoes::Registra();
}
