#pragma once
// The user-to-user messages component: sends, stamps and marks deleted the
// messages of its table, and opens the message box.
#include <QObject>
#include <QPointer>
#include <QString>

class TUserControl;

class TUCApplicationMessage : public QObject {
    Q_OBJECT
public:
    explicit TUCApplicationMessage(QObject* p_Owner = nullptr);
    ~TUCApplicationMessage() override;

    bool Active = false;
    int Interval = 30000;  // milliseconds
    QString TableMessages;
    QPointer<TUserControl> UserControl;

    // Registers with the user control, which then checks after every login.
    // Raises EUserControl without a user control.
    void Loaded();
    bool Ready() const { return m_Ready; }
    void SetActive(bool p_Active) { Active = p_Active; }
    void SetUserControl(TUserControl* p_UserControl);

    // From the current user; false when the insert failed (already shown).
    // Raises EUCFalhaBanco when the number could not be read.
    bool SendAppMessage(int p_ToUser, const QString& p_Subject, const QString& p_Msg);
    // Stamps the receipt of the current user's new messages.
    void CheckMessages();
    // After the user's Yes, marks the message deleted on one side ("FROM" or
    // "TO"); the row stays. True when marked.
    bool DeleteAppMessage(int p_IdMsg, const QString& p_From_To);
    // Marks one message read or not read.
    bool MarcaLida(int p_IdMsg, bool p_Lida);
    // Opens the message box; the box is returned so the caller may keep it.
    QWidget* ShowMessages(bool p_Modal);

    // "MM/DD/YYYY HH:MM:SS" of the program clock, as the table stores it.
    static QString DataHoraAtual();

private:
    void Desregistra();
    bool m_Ready = false;
};
