#pragma once
// The listing of the cities of the register form's current search.
#include "shell/relatorios/FrmFRPreview.h"

class TfrmFRPreviewCidade : public TfrmFRPreview {
    Q_OBJECT
public:
    explicit TfrmFRPreviewCidade(QWidget* p_Pai = nullptr);
    static void Registra();
};
