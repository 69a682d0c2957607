#pragma once
// Sends one e-mail at a time through an SMTP server with the account of the
// logged user (or of the account being tested), optionally followed by the
// status window.
//
// Use: DefineContaEmail, InicializaEmail, fill EmailPara, NomePara, EmailCC,
// EmailCCO, Assunto, CorpoEmail and Anexos, then EnviarEmail.
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

// What follows one send on the screen. The status window of the widgets
// layer installs its factory; without one a send shows nothing.
class IStatusEnvioEmail {
public:
    virtual ~IStatusEnvioEmail() = default;
    virtual void Mostra(const QString& p_Destinatario, const QString& p_Assunto) = 0;
    virtual void Status(const QString& p_Texto) = 0;
    // The audible warning of a failed send.
    virtual void Alerta() = 0;
};
using TFabricaStatusEnvioEmail = std::unique_ptr<IStatusEnvioEmail> (*)();
void DefineFabricaStatusEnvioEmail(TFabricaStatusEnvioEmail p_Fabrica);

// How the connection is secured, as the sender-domain table chooses it.
enum class TSegurancaEmail {
    TLSImplicito,             // TLS from the connection on
    STARTTLSQuandoOferecido,  // STARTTLS when the server offers it
    STARTTLSObrigatorio,      // STARTTLS, the send fails without it
    SASLLogin,                // no row: account flag "S", SASL LOGIN
    Padrao,                   // no row: any other flag
};

struct TRegraDominioEmail {
    QString dominio;  // fragment looked for in the sender address ("@provider")
    TSegurancaEmail seguranca;
};

// The shipped sender-domain table: seven rows in their fixed order and
// security; the domain fragments are the installation's settings
// DOMINIO1 ... DOMINIO7 of the section [EMAIL] of the workstation file. A row
// without a fragment never matches.
QList<TRegraDominioEmail> TabelaDominiosEmail();

// The first row whose fragment occurs in the sender address (case-sensitive)
// decides; without one, flag "S" gives SASL LOGIN and any other the default.
TSegurancaEmail SegurancaPorDominio(const QString& p_Remetente, const QString& p_Flag,
                                    const QList<TRegraDominioEmail>& p_Tabela);

// The SMTP client's progress texts as the status window shows them.
QString TraduzStatusEmail(const QString& p_TextoCliente);

// A failure to connect, authenticate or send, or an unreadable attachment.
class EEnviaEmail : public std::runtime_error {
public:
    explicit EEnviaEmail(const QString& p_Mensagem);
    QString Mensagem() const { return m_Mensagem; }

private:
    QString m_Mensagem;
};

class TEnviaEmail {
public:
    TEnviaEmail();
    ~TEnviaEmail();
    TEnviaEmail(const TEnviaEmail&) = delete;
    TEnviaEmail& operator=(const TEnviaEmail&) = delete;

    // Host, sender address, account user, password, login name, port (text;
    // not a number gives 0, the protocol's default port) and the account's
    // "S"/"N" flag. The SMTP user name is the sender address; the account
    // user and the login name are not used for the connection. Applies the
    // sender-domain table (TabelaDominios).
    void DefineContaEmail(const QString& p_Host, const QString& p_Conta, const QString& p_UsuarioConta,
                          const QString& p_Senha, const QString& p_NomeLogin, const QString& p_Porta,
                          const QString& p_Flag);

    // Clears recipient, its name, copy, blind copy, subject, body and
    // attachments.
    void InicializaEmail();

    // Sends the message; false, without any attempt, when the sender address
    // is empty. Raises EEnviaEmail when the send fails (with p_MostraStatus,
    // after the status window has shown the error for 5 seconds).
    bool EnviarEmail(bool p_MostraStatus);

    QString EmailConta() const { return m_Conta; }
    QString Host() const { return m_Host; }
    int Porta() const { return m_Porta; }
    TSegurancaEmail Seguranca() const { return m_Seguranca; }

    QString NomeRemetente;  // shown beside the sender address; empty: the address
    QString EmailPara;
    QString NomePara;
    QString EmailCC;
    QString EmailCCO;
    QString Assunto;
    QStringList CorpoEmail;  // the body's lines
    QStringList Anexos;      // attachment file paths

    // The sender-domain table applied by DefineContaEmail.
    QList<TRegraDominioEmail> TabelaDominios;
    // Limits so that a dead server cannot hold the program.
    int TempoLimiteConexaoSeg = 30;
    int TempoLimiteTotalSeg = 300;
    int TempoEsperaErroMs = 5000;  // how long the status window shows an error
    // Certificate authorities to trust instead of the system's (PEM file);
    // empty: the system's.
    QString ArquivoAutoridades;

private:
    void Envia();
    void Status(const QString& p_TextoCliente);
    void FechaStatus();
    static int Depuracao(void* p_Curl, int p_Tipo, char* p_Dados, size_t p_Tamanho, void* p_Objeto);

    QString m_Host;
    QString m_Conta;
    QString m_Senha;
    int m_Porta = 0;
    TSegurancaEmail m_Seguranca = TSegurancaEmail::Padrao;
    std::unique_ptr<IStatusEnvioEmail> m_FrmStatus;
    bool m_Conectado = false;
};
