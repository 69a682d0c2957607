/*
 * Declares the form that keeps the chosen month and year in two inputs, which FormShow presets and
 * CarregaConsultaRelatorio reads for its query.
 */
#pragma once
// The marriages registered in a month.
#include "documents/relatorios/FrmRelatorio.h"

class QSpinBox;
class TQZ_ComboSelecao;

class TFrmRelCasamentosLavrados : public TFrmRelatorio {
    Q_OBJECT
public:
    explicit TFrmRelCasamentosLavrados(QWidget* p_Pai = nullptr);
    static void Registra();
    void FormShow(QObject* Sender) override;
    bool CarregaConsultaRelatorio() override;

    TQZ_ComboSelecao* QZ_ComboSelecao_Mes;
    QSpinBox* SpnEdtAno;
};
