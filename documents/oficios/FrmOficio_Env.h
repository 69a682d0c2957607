#pragma once
// The sent-letter register form: the letter with its yearly number, model
// and shipping data; from the search page its status, the Word letter, the
// envelopes and the letter's documents.
#include "documents/oficios/FrmOficio.h"

class QAction;
class QMenu;
class TOficio_EnvCTR;

class TFrmOficio_Env : public TFrmOficio {
    Q_OBJECT
public:
    explicit TFrmOficio_Env(QWidget* p_Pai = nullptr);

    static void Registra();

    TPnlPesquisa* PnlPesquisa_ModeloOficio;
    QGroupBox* GrpBxEnvio;
    TQZ_DateEdit* QZ_DateEdit_Data_Envio;
    TQZ_TextEdit* QZ_TextEdit_Num_AR;
    QAction* ActnAlterarStatus;
    QAction* ActnGerarOficio;
    QAction* ActnExcluirOficioGerado;
    QAction* ActnImprimirEnvelopeCartorio;
    QAction* ActnImprimirEnvelopeAR;
    QToolButton* BtnGerarOficio;
    QMenu* PMnGerarOficio;
    QToolButton* BtnImprimirEnvelope;
    QMenu* PMnImprimirEnvelope;
    QMenu* PMnGrid;

    void FormCreate(QObject* Sender) override;
    void Controller_Para_Tela() override;
    void Tela_Para_Controller() override;
    void AtualizaLblEdtCodigo() override;
    void CDSConsultaAfterOpen(TDataSetMemoria& DataSet) override;

    void ActnAlterarStatusExecute();
    void ActnExcluirOficioGeradoExecute();
    void ActnGerarOficioExecute();
    void ActnImprimirEnvelopeCartorioExecute();
    void ActnImprimirEnvelopeARExecute();

protected:
    int ChaveOficio() const override;

private:
    TOficio_EnvCTR& Oficio() const;
};
