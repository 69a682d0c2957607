#pragma once
// The audit report: one card per row of the viewer's grid, with the viewer's
// filter as the page header.
#include "shell/relatorios/FrmFRPreview.h"

class TfrmRelAuditoria : public TfrmFRPreview {
    Q_OBJECT
public:
    // p_TituloJanela: the viewer's parameter caption from "Auditoria" on.
    TfrmRelAuditoria(TDataSetMemoria& p_Dados, const QString& p_TituloJanela, QWidget* p_Pai = nullptr);

    static TDefinicaoRelatorio Definicao(TDataSetMemoria& p_Dados, const QString& p_TituloJanela);

    void FormShow(QObject* Sender) override;
    bool CarregaConsultaRelatorio() override;
};
