#pragma once
// The listings of the newspapers and the judges; the other small registers'
// listings come with the report base.
#include "shell/relatorios/FrmFRPreview.h"

class TfrmFRPreviewJornal : public TfrmFRPreview {
    Q_OBJECT
public:
    explicit TfrmFRPreviewJornal(QWidget* p_Pai = nullptr);
};

class TfrmFRPreviewRelJuiz : public TfrmFRPreview {
    Q_OBJECT
public:
    explicit TfrmFRPreviewRelJuiz(QWidget* p_Pai = nullptr);
};

void RegistraListagensPequenos();
