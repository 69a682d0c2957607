#pragma once
// The printed list of the ceremonies of a period not yet registered, by day.
#include "documents/relatorios/FrmRelatorio.h"

class TGrupoOpcoes;

class TfrmRel_AgendaCasamentos : public TFrmRelatorio {
    Q_OBJECT
public:
    explicit TfrmRel_AgendaCasamentos(QWidget* p_Pai = nullptr);
    static void Registra();
    void FormShow(QObject* Sender) override;
    bool CarregaConsultaRelatorio() override;

    // A phone as shown: 8 characters as 9999-9999, 9 as 99999-9999, any
    // other value as stored; for editing, the stored value.
    static QString ClientDataSetFONEGetText(const QString& p_Valor, bool p_Exibicao);

    TGrupoOpcoes* RdGrpTipoCasamento;
    TQZ_DateEdit* QZ_DateEdit_Inicio;
    TQZ_DateEdit* QZ_DateEdit_Final;
};
