#pragma once
// One run of the notifications: a thread with its own data module and
// connection. It reads the server's time, renews the heartbeat and tests
// the waiting tickets; alerts and the program clock are handed to the main
// thread through queued calls. The thread frees itself when it ends.
#include <QPointer>
#include <QString>
#include <QThread>

class QLabel;

class ThreadNotificacao : public QThread {
    Q_OBJECT
public:
    ThreadNotificacao(int p_UserID, const QString& p_Sistema, bool p_AtualizarDataHora, bool p_AtualizaDataHoraLogin,
                      const QString& p_ID_Logon, QLabel* p_ImageNotificacao, bool p_NotificaAgenda,
                      bool p_NotificaSenhaAtendimento, bool p_NotificaMensagem, bool p_NotificaSenhaOcioso);

    // Builds and shows an alert in the main thread.
    static void MostraAlerta(const QString& p_Sistema, const QString& p_Mensagem, const QString& p_AcaoClick,
                             QLabel* p_Imagem);

    // Runs made and runs ended since the program began.
    static int ExecucoesIniciadas();
    static int ExecucoesTerminadas();

protected:
    void run() override;

private:
    void Notifica(const QString& p_Mensagem, const QString& p_AcaoClick);
    int FUserID;
    QString FID_Logon;
    QString FSistema;
    QPointer<QLabel> FImageNotificacao;
    bool FAtualizarDataHora, FAtualizaDataHoraLogin, FNotificaSenhaAtendimento, FNotificaSenhaOcioso,
        FNotificaMensagem, FNotificaAgenda;
};
