#pragma once
// The monthly list of every death registered, for the state and federal
// institutions the office sends it to, optionally a page per RG state.
#include "documents/relatorios/FrmRelListaMensal.h"

class TQZ_CheckBox;
class TQZ_TextEdit;

class TfrmFRPreviewRelOutrasInstituicoes : public TFrmRel_ListaMensal {
    Q_OBJECT
public:
    explicit TfrmFRPreviewRelOutrasInstituicoes(QWidget* p_Pai = nullptr);
    static void Registra();
    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    bool CarregaConsultaRelatorio() override;

    TQZ_ComboSelecao* QZ_ComboSelecao_Instituicao;
    TQZ_TextEdit* QZ_TextEdit_Instituicao;
    TQZ_CheckBox* QZ_CheckBox_AgruparEstado;

private:
    void InstituicaoOuMesMudou();
};
