#pragma once
// The monthly list of the deaths of foreigners for the federal police.
#include "documents/relatorios/FrmRelListaMensal.h"

class TfrmFRPreviewRelPoliciaFederal : public TFrmRel_ListaMensal {
    Q_OBJECT
public:
    explicit TfrmFRPreviewRelPoliciaFederal(QWidget* p_Pai = nullptr);
    static void Registra();
    bool CarregaConsultaRelatorio() override;
};
