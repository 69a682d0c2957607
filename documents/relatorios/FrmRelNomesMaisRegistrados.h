#pragma once
// The first names (simple or compound) most often registered in a period.
#include "documents/relatorios/FrmRelatorio.h"

class TQZ_ComboSelecao;

class TFrmRel_NomesMaisRegistrados : public TFrmRelatorio {
    Q_OBJECT
public:
    explicit TFrmRel_NomesMaisRegistrados(QWidget* p_Pai = nullptr);
    static void Registra();
    bool CarregaConsultaRelatorio() override;

    TQZ_ComboSelecao* QZ_ComboSelecao_Nome;
    TQZ_DateEdit* QZ_DateEdit_Inicial;
    TQZ_DateEdit* QZ_DateEdit_Final;
    TQZ_ComboSelecao* QZ_ComboSelecao_Sexo;
};
