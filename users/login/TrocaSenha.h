#pragma once
// The change-password window of the logged user. Opened for a forced change
// it cannot be closed until a valid new password is saved.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TUserControl;

class TTrocaSenha : public QDialog {
    Q_OBJECT
public:
    TTrocaSenha(TUserControl& p_UC, bool p_ForcarTroca, QWidget* p_Parent = nullptr);

    QLabel* LbDescricao;
    QLineEdit* EditAtu;
    QLineEdit* EditNova;
    QLineEdit* EditConfirma;
    QPushButton* BtGrava;
    QPushButton* BtCancel;
    QLabel* LblEsqueceuSenha;

    bool ForcarTroca;

    // "Gravar": checks the three boxes and stores the new password.
    void TrocaSenhaGravarClick();

public:
    // Esc and the window's close button.
    void reject() override;

protected:
    void showEvent(QShowEvent* p_Evento) override;
    void closeEvent(QCloseEvent* p_Evento) override;

private:
    bool PodeFechar();
    TUserControl& m_UC;
};
