#pragma once
// The listings of the Livro E models and registration types, over the rows
// of their register forms' grids.
#include "shell/relatorios/FrmFRPreview.h"

class TfrmFRPreviewRelModLivroE : public TfrmFRPreview {
    Q_OBJECT
public:
    explicit TfrmFRPreviewRelModLivroE(QWidget* p_Pai = nullptr);
};

class TfrmFRPreviewTelTipoRegSentenca : public TfrmFRPreview {
    Q_OBJECT
public:
    explicit TfrmFRPreviewTelTipoRegSentenca(QWidget* p_Pai = nullptr);
};

void RegistraListagensLivroE();
