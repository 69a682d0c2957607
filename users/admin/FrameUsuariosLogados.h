#pragma once
// The users-logged frame of the user-control switchboard: who is logged in
// to this application, on which computer, since when; and a message to one
// of them when the program carries user messages.
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;
class TUCApplicationMessage;
class TUserControl;

class TUCFrame_UsersLogged : public QWidget {
    Q_OBJECT
public:
    TUCFrame_UsersLogged(TUserControl& p_UC, QWidget* p_Parent = nullptr);

    QLabel* LabelCaption;
    QTableWidget* DbGridUsersLogged;
    QPushButton* BtnMessage;
    QPushButton* BtnRefresh;
    QPushButton* BtnClose;

    // Reads the rows again.
    void Atualiza();
    // Asks a text and sends it to the selected user.
    void BtnMessageClick();

private:
    TUCApplicationMessage* Mensagens() const;
    TUserControl& m_UC;
};
