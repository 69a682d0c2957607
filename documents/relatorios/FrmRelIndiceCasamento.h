#pragma once
// The index of a marriage book (civil "B" or religious with civil effect
// "B-AUX") of one registration locality.
#include "documents/relatorios/FrmRelIndiceLivro.h"

class TQZ_ComboSelecao;

class TFrmRel_IndiceCasamento : public TFrmRel_IndiceLivro {
    Q_OBJECT
public:
    explicit TFrmRel_IndiceCasamento(QWidget* p_Pai = nullptr);
    static void Registra();
    void FormShow(QObject* Sender) override;
    bool CarregaConsultaRelatorio() override;

    TQZ_ComboSelecao* QZ_ComboSelecao_Tipo;
};
