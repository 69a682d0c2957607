#pragma once
// The user-control switchboard "Controle de Usuários": link buttons that
// show, one at a time, the users, profiles, log and users-logged frames.
#include <QDialog>

#include <memory>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QVBoxLayout;
class TDataSetMemoria;
class TUserControl;

// Users (type "U") with their grid and buttons.
class TUCFrame_User : public QWidget {
    Q_OBJECT
public:
    TUCFrame_User(TUserControl& p_UC, QWidget* p_Parent = nullptr);

    QTableWidget* DbGridUser;
    QPushButton* BtAdic;
    QPushButton* BtAlt;
    QPushButton* BtExclui;
    QPushButton* BtAcess;
    QPushButton* BtPass;
    QPushButton* BtnFecha;

    // Reads the users again and selects the row of p_Id when given.
    void Abre(int p_Id = 0);
    int IdSelecionado() const;
    void BtExcluiClick();
    void BtPassClick();
    // The rights editor for the selected user, its profile's rights shown apart.
    void BtAcessClick();
    // The add/alter dialog; 0 adds a user.
    void Edita(int p_Id);

private:
    void AtualizaBotoes();
    TUserControl& m_UC;
};

// Profiles (type "P").
class TFrame_Profile : public QWidget {
    Q_OBJECT
public:
    TFrame_Profile(TUserControl& p_UC, QWidget* p_Parent = nullptr);

    QTableWidget* DbGridPerf;
    QPushButton* BtnAddPer;
    QPushButton* BtnAltPer;
    QPushButton* BtnExcPer;
    QPushButton* BtnAcePer;
    QPushButton* BtnFecha;

    void Abre(int p_Id = 0);
    int IdSelecionado() const;
    void BtnAddPerClick();
    void BtnAltPerClick();
    void BtnExcPerClick();
    // The rights editor for the selected profile.
    void BtnAcePerClick();

private:
    void Grava(int p_Id, const QString& p_Descricao);
    TUserControl& m_UC;
};

// The add/alter profile dialog: the profile's description.
class TfrmIncluirPerfil : public QDialog {
    Q_OBJECT
public:
    TfrmIncluirPerfil(TUserControl& p_UC, bool p_Alterando, QWidget* p_Parent = nullptr);
    QLineEdit* EditDescricao;
    QPushButton* BtGrava;
    QPushButton* BtCancela;
};

class TFormUserPerf : public QDialog {
    Q_OBJECT
public:
    explicit TFormUserPerf(TUserControl& p_UC, QWidget* p_Parent = nullptr);

    QPushButton* lbUsuarios;
    QPushButton* lbPerfil;
    QPushButton* lbLog;
    QPushButton* lbUsuariosLogados;

    // The frame shown now (nullptr before the first).
    QWidget* FrameAtual() const { return m_Frame; }
    void MostraUsuarios();
    void MostraPerfis();
    void MostraLog();
    void MostraUsuariosLogados();

protected:
    void showEvent(QShowEvent* p_Evento) override;

private:
    // Shows a frame of that class in the panel, unless it is the one shown.
    template <class TFrame>
    void Mostra();
    TUserControl& m_UC;
    QVBoxLayout* m_Painel;
    QWidget* m_Frame = nullptr;
};
