#pragma once
// The monthly list for the military board: the deaths of men aged 17 to 45
// born in the country, registered in the office's own locality.
#include "documents/relatorios/FrmRelListaMensal.h"

class TFrmPreviewExportaRelJuntaMilitar : public TFrmRel_ListaMensal {
    Q_OBJECT
public:
    explicit TFrmPreviewExportaRelJuntaMilitar(QWidget* p_Pai = nullptr);
    static void Registra();
    bool CarregaConsultaRelatorio() override;
};
