#pragma once
// The database work of one notifications run, on a connection of its own
// (made and closed with the run, never the main thread's): the server's
// time, the logged user's heartbeat, the waiting-tickets test and the
// unread-messages test.
#include "core/base/DataHora.h"

#include <QList>
#include <QString>

#include <memory>

class TConexaoFirebird;

class TDMNotificacoes {
public:
    TDMNotificacoes();
    ~TDMNotificacoes();
    // False when the run has no connection.
    bool CriaConexao();
    TDateTime RetornaData_HoraServidor(TDateTime p_DataPadrao);
    void AtualizaDataHoraLogin(const QString& p_UCIDLogin);
    // "Existem senhas aguardando atendimento." when the terminal has
    // tickets waiting today (the server's date).
    void MensagemSenhaAtendimento(int p_CodTerminalAtend, bool p_NotificaSenhaAtendendo, QString& p_Texto,
                                  bool p_NotificaSenhaOcioso);
    // The user's unread messages: the new ones (not announced before) and
    // the old ones; the text says both when there are new ones.
    void MensagensCorreio(int& p_Total, int p_IdUsuario, QString& p_Texto, const QString& p_Script = QString());

    QList<int> o_ListaMensagens;
    int gv_QtdeLembretes = 0;

private:
    std::unique_ptr<TConexaoFirebird> gvo_SQLConnection;
};
