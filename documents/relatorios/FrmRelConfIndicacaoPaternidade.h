#pragma once
// The births registered in a period without a father's name, for the
// paternity-indication procedure.
#include "documents/relatorios/FrmRelatorio.h"

class TFrmRel_ConfIndicacaoPaternidade : public TFrmRelatorio {
    Q_OBJECT
public:
    explicit TFrmRel_ConfIndicacaoPaternidade(QWidget* p_Pai = nullptr);
    static void Registra();
    void FormShow(QObject* Sender) override;
    bool CarregaConsultaRelatorio() override;

    TQZ_DateEdit* QZ_DateEdit_Inicio;
    TQZ_DateEdit* QZ_DateEdit_Final;
};
