#pragma once
// The status dialog of a sent letter: active or cancelled with its reason,
// saved under a supervisor's release with its audit row.
#include "documents/oficios/Oficio_EnvCTR.h"

#include <QDialog>

#include <memory>

class QGroupBox;
class QPushButton;
class QRadioButton;
class TQZ_TextEdit;

class TFrmSituacaoOficio : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSituacaoOficio(QWidget* p_Pai = nullptr);
    ~TFrmSituacaoOficio() override;

    // Set by the letter form before showing; read after it closes.
    int gv_CodOficio = 0;
    QString gv_NumOficio;
    QString gv_Destinatario;
    QString gv_SituacaoRegistro;
    QString gv_MotivoCancelado;

    QGroupBox* GrpBxDadosOficio;
    TQZ_TextEdit* QZ_TextEdit_NumOficio;
    TQZ_TextEdit* QZ_TextEdit_Nome;
    QGroupBox* cxRdGrpSituacao;
    QRadioButton* RdBtnAtivo;
    QRadioButton* RdBtnCancelado;
    QGroupBox* GrpBxMotivo;
    TQZ_TextEdit* QZ_TextEdit_Motivo;
    QPushButton* BitBtnGravar;
    QPushButton* BtBtnSair;

    // Loads the letter and shows its status; the form calls it on show.
    void FormShow();
    void BitBtnGravarClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void SituacaoMudou();
    std::unique_ptr<TOficio_EnvCTR> m_Oficio;
    std::unique_ptr<TOficio_EnvCTR> m_Copia;
    QString m_MotivoGravado;
    bool m_Carregado = false;
};
