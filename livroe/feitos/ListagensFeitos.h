#pragma once
// The listings of the natures, the situations and a case's progress
// entries: the rows of the register form's grid.
#include "shell/relatorios/FrmFRPreview.h"

class TfrmFRPreviewRelFeitoNatureza : public TfrmFRPreview {
    Q_OBJECT
public:
    explicit TfrmFRPreviewRelFeitoNatureza(QWidget* p_Pai = nullptr);
};

class TfrmFRPreviewRelFeitoSituacao : public TfrmFRPreview {
    Q_OBJECT
public:
    explicit TfrmFRPreviewRelFeitoSituacao(QWidget* p_Pai = nullptr);
};

class TfrmFRPreviewRelFeitoAndamento : public TfrmFRPreview {
    Q_OBJECT
public:
    explicit TfrmFRPreviewRelFeitoAndamento(QWidget* p_Pai = nullptr);
};

void RegistraListagensFeitos();
