#pragma once
// The account notices of the user-control layer: five templates with
// placeholders, sent from the office's account through the e-mail sender.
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
    // Starts with the templates the office ships.
    explicit TMailUserControl(QObject* p_Owner = nullptr);

    TUCAuthType AuthType = TUCAuthType::atSASL;
    QString ServidorSMTP, Usuario, Senha;
    int Porta = 587;
    QString NomeRemetente, EmailRemetente;
    TUCMailMessage AdicionaUsuario, AlteraUsuario, SenhaForcada, SenhaTrocada;
    TUCMEsqueceuSenha EsqueceuSenha;
    // Certificate authorities trusted instead of the system's (PEM); empty: the system's.
    QString ArquivoAutoridades;

    // True when sent; false with the template off or no sender address.
    // Raises EEnviaEmail when the send failed (after the status window).
    bool EnviaEmailAdicionaUsuario(const QString& p_Nome, const QString& p_Login, const QString& p_Senha,
                                   const QString& p_Email, const QString& p_Perfil);
    bool EnviaEmailAlteraUsuario(const QString& p_Nome, const QString& p_Login, const QString& p_Senha,
                                 const QString& p_Email, const QString& p_Perfil);
    bool EnviaEmailSenhaForcada(const QString& p_Nome, const QString& p_Login, const QString& p_Senha,
                                const QString& p_Email, const QString& p_Perfil);
    bool EnviaEmailSenhaTrocada(const QString& p_Nome, const QString& p_Login, const QString& p_Senha,
                                const QString& p_Email, const QString& p_Perfil);
    // The new password when it was mailed, else empty (the stored one stays).
    QString EnviaEsqueceuSenha(int p_IdUser, const QString& p_Nome, const QString& p_Login,
                               const QString& p_SenhaAtual, const QString& p_Email, const QString& p_Perfil);
    static QString GeneratePassword(int p_Tamanho, bool p_Minusculas, bool p_Maiusculas, bool p_Digitos);
    // The body with its placeholders filled.
    static QString PreencheModelo(const TUCMailMessage& p_Modelo, const QString& p_Nome, const QString& p_Login,
                                  const QString& p_Senha, const QString& p_Email, const QString& p_Perfil);

private:
    bool Envia(const TUCMailMessage& p_Modelo, const QString& p_Nome, const QString& p_Login,
               const QString& p_Senha, const QString& p_Email, const QString& p_Perfil);
};
