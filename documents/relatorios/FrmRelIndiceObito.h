#pragma once
// The index of a death book (or of a stillbirth book) of one registration locality.
#include "documents/relatorios/FrmRelIndiceLivro.h"

class TQZ_CheckBox;

class TFrmRel_IndiceObito : public TFrmRel_IndiceLivro {
    Q_OBJECT
public:
    explicit TFrmRel_IndiceObito(QWidget* p_Pai = nullptr);
    static void Registra();
    bool CarregaConsultaRelatorio() override;

    TQZ_CheckBox* QZ_CheckBox_Natimorto;
};
