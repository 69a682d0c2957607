#pragma once
// Turns the process chosen in the process form into its marriage entry:
// the registration date, the seal stock, then the numbering, registry
// number and act in one transaction (GeracaoCasamento), and on request the
// communication act.
#include "marriage/casamento/GeracaoCasamento.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class TQZ_CheckBox;
class TQZ_DateEdit;
class TQZ_TextEdit;

class TFrmGerarCasamento : public QDialog {
    Q_OBJECT
public:
    explicit TFrmGerarCasamento(QWidget* p_Pai = nullptr);

    // Set by the caller before showing.
    int gv_CodProcesso = 0;
    QString gv_Comunitario;
    bool gv_PodeUtilizarSeloAntigo = false;

    QLabel* LblTitulo;
    QGroupBox* GrpBxNoivos;
    TQZ_TextEdit* QZ_TextEdit_NomeNoivo;
    TQZ_TextEdit* QZ_TextEdit_NomeNoiva;
    TQZ_TextEdit* QZ_TextEdit_TipoCasamento;
    TQZ_CheckBox* QZ_CheckBox_Gratuito;
    TQZ_CheckBox* QZ_CheckBox_Hab_OutraServentia;
    TQZ_DateEdit* QZ_DateEdit_Registro;
    TQZ_CheckBox* QZ_CheckBox_GerarComunicacao;
    QPushButton* BtnConfirmar;
    QPushButton* BtnSair;

    void FormShow();
    void BtnConfirmarClick();
    // The entry made by the last confirmation (Livro 0 when none).
    const TCasamentoGerado& Gerado() const { return m_Gerado; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    bool PodeFechar() const;
    void Gera();
    TCasamentoGerado m_Gerado;
};
