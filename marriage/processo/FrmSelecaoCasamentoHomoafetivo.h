#pragma once
// The question asked when a new marriage process is opened: is it between
// persons of the same sex? However the dialog is closed, the answer is "S"
// or "N".
#include <QDialog>
#include <QString>

class QPushButton;
class TGrupoOpcoes;

class TFrmSelecaoCasamentoHomoafetivo : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSelecaoCasamentoHomoafetivo(QWidget* p_Pai = nullptr);

    // "S" or "N".
    QString gv_Casa_Homoafetivo;

    TGrupoOpcoes* RdGrpCasamentoHomofetivo;
    QPushButton* BtnOk;

    void VerificaOpcaoSelecionada();

    // The OK button and the close box both fix the answer.
    void done(int p_Resultado) override;

protected:
    void closeEvent(QCloseEvent* e) override;
};
