#pragma once
// The box that lists the version information of the program file. Created
// by class name ("TFrmQUORVANTE"); no action of the main window opens it.
#include <QWidget>

class QPlainTextEdit;
class QFrame;

class TFrmQUORVANTE : public QWidget {
    Q_OBJECT
public:
    explicit TFrmQUORVANTE(QWidget* p_Pai = nullptr);
    static void Registra();

    QPlainTextEdit* MmInfo;
    QFrame* PnlRodape;

protected:
    // Empties the memo and adds the version text.
    void showEvent(QShowEvent* e) override;
};
