#pragma once
// The received-letter register form: the sender's number, the arrival date
// and, when the letter sets one, the last day to answer, with the deadline
// calculator.
#include "documents/oficios/FrmOficio.h"

class TOficio_RecCTR;

class TFrmOficio_Rec : public TFrmOficio {
    Q_OBJECT
public:
    explicit TFrmOficio_Rec(QWidget* p_Pai = nullptr);

    static void Registra();

    TQZ_DateEdit* QZ_DateEdit_DataRecebido;
    TQZ_ComboSelecao* QZ_ComboSelecao_PossuiPrazo;
    TQZ_DateEdit* QZ_DateEdit_DataFinalPrazo;
    QToolButton* BtnCalcularPrazo;

    void FormCreate(QObject* Sender) override;
    void Controller_Para_Tela() override;
    void Tela_Para_Controller() override;
    void AtualizaLblEdtCodigo() override;
    void FormShow(QObject* Sender) override;

    void QZ_ComboSelecao_PossuiPrazoChange();
    void BtnCalcularPrazoClick();

protected:
    int ChaveOficio() const override;
    // Every show warns of missing holidays, not only the first.
    void showEvent(QShowEvent* e) override;

private:
    TOficio_RecCTR& Oficio() const;
    void AvisaFeriados();
    bool m_FormShowFeito = false;
};
