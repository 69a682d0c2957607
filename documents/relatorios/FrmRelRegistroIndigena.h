#pragma once
// The indigenous births of a period with their administrative records, a
// page and a total per indigenous post.
#include "documents/relatorios/FrmRelatorio.h"

class TQZComboDinamico;

class TFrmRel_RelacaoRegistroIndigena : public TFrmRelatorio {
    Q_OBJECT
public:
    explicit TFrmRel_RelacaoRegistroIndigena(QWidget* p_Pai = nullptr);
    static void Registra();
    void FormCreate(QObject* Sender) override;
    bool CarregaConsultaRelatorio() override;

    TQZComboDinamico* QZComboDinamico_PostoIndigena;
    TQZ_DateEdit* QZ_DateEdit_DataInicial;
    TQZ_DateEdit* QZ_DateEdit_DataFinal;
};
