/*
 * A report form that joins a search panel to two date fields and overrides the create, show and
 * query steps it takes from TFrmRelatorio.
 */
#pragma once
// The births of one maternity unit registered in a period.
#include "documents/relatorios/FrmRelatorio.h"

class TPnlPesquisa;

class TFrmRel_MaternidadePeriodo : public TFrmRelatorio {
    Q_OBJECT
public:
    explicit TFrmRel_MaternidadePeriodo(QWidget* p_Pai = nullptr);
    static void Registra();
    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    bool CarregaConsultaRelatorio() override;

    TPnlPesquisa* PnlPesquisaMaternidade;
    TQZ_DateEdit* QZ_DateEdit_Inicio;
    TQZ_DateEdit* QZ_DateEdit_Final;
};
