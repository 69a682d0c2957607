#pragma once
// The index of a Livro E book.
#include "documents/relatorios/FrmRelIndiceLivro.h"

class TFrmRel_IndiceLivroE : public TFrmRel_IndiceLivro {
    Q_OBJECT
public:
    explicit TFrmRel_IndiceLivroE(QWidget* p_Pai = nullptr);
    static void Registra();
    bool CarregaConsultaRelatorio() override;
};
