#pragma once
// The account and the notice templates of the user-control mail.
#include <QObject>
#include <QString>
#include <QStringList>

class TUCMailMessage {
public:
    bool Ativo = false;
    QString Titulo;
    QStringList Mensagem;
    void Assign(const TUCMailMessage& p_Origem) { *this = p_Origem; }
};

class TUCMEsqueceuSenha : public TUCMailMessage {
public:
    QString LabelLoginForm;
    QString MensagemEmailEnviado;
};

enum class TUCAuthType { atNone, atSASL };

class TMailUserControl : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    TUCAuthType AuthType = TUCAuthType::atSASL;
    QString ServidorSMTP, Usuario, Senha;
    int Porta = 587;
    QString NomeRemetente, EmailRemetente;
    TUCMailMessage AdicionaUsuario, AlteraUsuario, SenhaForcada, SenhaTrocada;
    TUCMEsqueceuSenha EsqueceuSenha;
};
