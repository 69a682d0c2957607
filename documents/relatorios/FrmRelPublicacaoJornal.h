#pragma once
// The couples whose banns go to the newspaper: the marriage processes of a
// period, but for conversions of a stable union and free processes.
#include "documents/relatorios/FrmRelatorio.h"

class TFrmRel_PublicacaoJornal : public TFrmRelatorio {
    Q_OBJECT
public:
    explicit TFrmRel_PublicacaoJornal(QWidget* p_Pai = nullptr);
    static void Registra();
    void FormShow(QObject* Sender) override;
    bool CarregaConsultaRelatorio() override;

    TQZ_DateEdit* QZ_DateEdit_Inicio;
    TQZ_DateEdit* QZ_DateEdit_Final;
};
