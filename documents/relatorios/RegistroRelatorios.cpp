/*
 * Registers the report forms by calling the static Registra of one class after another. The calls
 * share no data here and none hands a result back, so this function cannot tell its caller about a
 * failure. A new report form of this group needs both its include and its line in the function.
 */
#include "documents/relatorios/RegistroRelatorios.h"

#include "documents/relatorios/FrmPreviewCabecalhoFeitos.h"
#include "documents/relatorios/FrmPreviewExportaRelJuntaMilitar.h"
#include "documents/relatorios/FrmRelCasamentosLavrados.h"
#include "documents/relatorios/FrmRelConfIndicacaoPaternidade.h"
#include "documents/relatorios/FrmRelIndiceCasamento.h"
#include "documents/relatorios/FrmRelIndiceFeitos.h"
#include "documents/relatorios/FrmRelIndiceLivroE.h"
#include "documents/relatorios/FrmRelIndiceNascimento.h"
#include "documents/relatorios/FrmRelIndiceObito.h"
#include "documents/relatorios/FrmRelMaternidadePeriodo.h"
#include "documents/relatorios/FrmRelNomesMaisRegistrados.h"
#include "documents/relatorios/FrmRelOutrasInstituicoes.h"
#include "documents/relatorios/FrmRelPoliciaFederal.h"
#include "documents/relatorios/FrmRelPublicacaoJornal.h"
#include "documents/relatorios/FrmRelRegistroIndigena.h"
#include "documents/relatorios/FrmRelResumoIdadeIndigena.h"

// Because each Registra is named here, the linker has to bring in that form's code even when
// nothing else in the program refers to the class.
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
    TFrmRel_ConfIndicacaoPaternidade::Registra();
    TFrmRel_NomesMaisRegistrados::Registra();
    TFrmRel_MaternidadePeriodo::Registra();
    TFrmRel_RelacaoRegistroIndigena::Registra();
    TFrmRel_ResumoIdadeRegistroIndigena::Registra();
    TFrmRel_PublicacaoJornal::Registra();
    TFrmRelCasamentosLavrados::Registra();
}
