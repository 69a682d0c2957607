#pragma once
// Before a certificate or another document of a record is produced: the
// clerk who signs it, optionally the clerk who signs a signature
// recognition, and the document model when the caller asks for one.
#include "acts/memoria/DadosCartorioMemoria.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TQZ_CheckBox;
class TQZ_ComboSelecao;

using TTipoCargoCertidao = TTipoCargoMemory;

class TFrmSelExtraiCertidao : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSelExtraiCertidao(QWidget* p_Pai = nullptr);
    static void Registra();

    bool gv_MostrarModelo = false;
    TTipoCargoCertidao gv_TipoCargo = tcRegistroCivil;
    bool gv_Liberado = false;
    QString gv_EscreventeAssina;
    QString gv_CargoEscreventeAssina;
    QString gv_EscreventeFirma;
    QString gv_CargoEscreventeFirma;

    // The clerk code of the last signer chosen in this run (0 at start).
    static inline int UltimoEscreventeAssina = 0;

    QLabel* LblTitulo = nullptr;
    QLabel* LblMensagem = nullptr;
    QComboBox* CmbBxEscreventeAssina = nullptr;
    QComboBox* CmbBxEscreventeFirma = nullptr;
    TQZ_ComboSelecao* QZ_ComboSelecao_Modelo = nullptr;
    QGroupBox* GrpBxOpcoes = nullptr;
    TQZ_CheckBox* QZ_CheckBox_Gratuito = nullptr;
    TQZ_CheckBox* QZ_CheckBox_NovoTermo = nullptr;
    QLabel* LblQtde = nullptr;
    QSpinBox* SpnEdtQtde = nullptr;
    QPushButton* BtnGerarDocumento = nullptr;
    QPushButton* BtnFechar = nullptr;

    void BtnGerarDocumentoClick();
    void BtnFecharClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
};
