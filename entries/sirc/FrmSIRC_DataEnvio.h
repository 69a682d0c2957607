#pragma once
// The manual SIRC stamp of one record or annotation: the day it was sent
// (or not sent) and whether SIRC holds its latest state. The stamp is
// written by the dialog itself, with the caller's audit row of the values
// confirmed in the same transaction.
#include "core/base/DataHora.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class TQZ_CheckBox;
class TQZ_DateEdit;
class TQZ_TextEdit;

class TFrmSIRC_DataEnvio : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSIRC_DataEnvio(QWidget* p_Pai = nullptr);

    // Set by the caller before showing.
    QString gv_Tabela;
    int gv_Chave = 0;
    int gv_ChaveAverba = 0;
    // The caller's audit row of the confirmed values (statements of a script,
    // each followed by the separator), written with the stamp; empty: none.
    std::function<QString(bool p_NaoEnviado, TDateTime p_DataEnvio, bool p_Atualizado)> gv_AuditoriaConfirmada;

    // Whether the dialog may close now.
    bool gv_PodeFechar = true;

    QLabel* LblTitulo;
    TQZ_TextEdit* QZ_TextEdit_Tipo;
    TQZ_TextEdit* QZ_TextEdit_Nome;
    TQZ_DateEdit* QZ_DateEdit_DataEnvioSIRC;
    TQZ_CheckBox* QZ_CheckBox_NaoEnviadoSIRC;
    TQZ_CheckBox* QZ_CheckBox_AtualizadoSIRC;
    QPushButton* BtnOk;
    QPushButton* BtBtnSair;

    // The stamp's statement for the table and keys set; empty for a table
    // outside the eight this control knows.
    QString MontaScriptEnvioSIRC() const;
    void BtnOkClick();
    void FormShow();

    // The kind text of " Tipo" for each table.
    static QString TextoTipo(const QString& p_Tabela);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int p_Resultado) override;

private:
    void AtualizadoMudou();
    void NaoEnviadoMudou();
    bool m_Mostrado = false;
};
