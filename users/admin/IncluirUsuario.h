#pragma once
// The add/alter user dialog of the user-control switchboard.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TUserControl;

class TfrmIncluirUsuario : public QDialog {
    Q_OBJECT
public:
    // p_IdUser 0 adds a user; any other id alters that user.
    TfrmIncluirUsuario(TUserControl& p_UC, int p_IdUser, QWidget* p_Parent = nullptr);

    QLineEdit* EditNome;
    QLineEdit* EditLogin;
    QLineEdit* EditEmail;
    QCheckBox* ckPrivilegiado;
    QCheckBox* ckUserExpira;
    QSpinBox* SpinExpira;
    QComboBox* ComboStatus;
    // The user's profile in this module, with a button that clears it; only
    // when profiles are in use.
    QComboBox* ComboPerfil;
    QPushButton* BtLimpaPerfil;
    QPushButton* BtGravar;
    QPushButton* BtCancela;

    // The id written (the new one after an addition).
    int IdUser() const { return m_IdUser; }
    // The chosen profile's id (0: none).
    int PerfilEscolhido() const;
    void BtGravarClick();

private:
    bool Inclui();
    void CarregaPerfis();
    TUserControl& m_UC;
    int m_IdUser;
    int m_Expirado = 0;
    // Whether the profiles and the user's own were read: a profile not read
    // is never written over.
    bool m_PerfisLidos = false;
    bool m_PerfilLido = false;
};
