#pragma once
// The calculator window: the display, the mode, message and indicator
// panels, the tape and the buttons (none takes the focus, so the window
// gets every key). The opener puts the starting value into pnlVisor, shows
// it modally and reads BtnOkCopiar's Tag (1: copy the result back).
#include "shell/calculadora/Calculadora.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QStatusBar;

class TfrmCalc : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCalc(QWidget* p_Pai = nullptr);
    // Registers the window under "TfrmCalc".
    static void Registra();
    TCalculadora& Calculadora() { return m_Calc; }

    QLabel* pnlVisor;
    QLabel* pnlModo;
    QLabel* pnlOper;
    QLabel* pnlErro;
    QLabel* PnlOpDisplay;
    QList<QLabel*> pnlVal;      // pnlVal1 .. pnlVal12
    QList<QLabel*> pnlOperan;   // pnlOperan1 .. pnlOperan12
    QPushButton* btnPonto;
    QPushButton* btnPF;
    QPushButton* btn2c;
    QPushButton* btn4c;
    QPushButton* BtnOkCopiar;
    QPushButton* BtnFechar;
    QStatusBar* StsBrAjuda;

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QPushButton* Botao(const char* p_Nome, const QString& p_Legenda, const QString& p_Dica = QString());
    void Aciona(const char* p_Nome);
    void Mostra();
    QString m_Legenda;
    TCalculadora m_Calc;
};
