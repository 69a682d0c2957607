#pragma once
// The set-password dialog of the user-control administration: a password
// and its confirmation, refused when empty, too short, obvious, or not
// confirmed.
#include <QDialog>

class QLineEdit;
class QPushButton;
class TUserControl;

class TSenhaForm : public QDialog {
    Q_OBJECT
public:
    TSenhaForm(TUserControl& p_UC, const QString& p_Titulo, QWidget* p_Parent = nullptr);

    QLineEdit* EditSenha;
    QLineEdit* EditConfirma;
    QPushButton* BtOk;
    QPushButton* BtCancel;

    // Runs the checks in order; the first failure is shown and keeps the dialog open.
    bool SenhaAceita();
    void accept() override;

    // Neighbouring keyboard letters, runs of digits and one common word.
    static inline const QString SENHAS_OBVIAS = QStringLiteral("qwertyuiopasdfghjklzxcvbnm0123456789senha");

private:
    TUserControl& m_UC;
};
