#pragma once
// The index of a birth book of one registration locality.
#include "documents/relatorios/FrmRelIndiceLivro.h"

class TFrmRel_IndiceNascimento : public TFrmRel_IndiceLivro {
    Q_OBJECT
public:
    explicit TFrmRel_IndiceNascimento(QWidget* p_Pai = nullptr);
    static void Registra();
    bool CarregaConsultaRelatorio() override;
};
