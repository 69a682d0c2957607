#pragma once
// The indigenous births of a period counted by sex and age band.
#include "documents/relatorios/FrmRelatorio.h"

class TFrmRel_ResumoIdadeRegistroIndigena : public TFrmRelatorio {
    Q_OBJECT
public:
    explicit TFrmRel_ResumoIdadeRegistroIndigena(QWidget* p_Pai = nullptr);
    static void Registra();
    bool CarregaConsultaRelatorio() override;

    TQZ_DateEdit* QZ_DateEdit_DataInicial;
    TQZ_DateEdit* QZ_DateEdit_DataFinal;
    // The counts laid out as the table prints them, a row per age band and the total.
    TDataSetMemoria Tabela;
};
