/*
 * Builds and sends the mails that tell users about their passwords. The constructor fills one
 * template per occasion; the public senders hand theirs to Envia, which checks that it is active,
 * fills in the marks through PreencheModelo and passes the message to TEnviaEmail.
 * EnviaEsqueceuSenha also makes the new password and answers it, so that its caller stores it only
 * after the mail has gone. The account settings must be in place before the first send.
 */
#include "users/control/MailUserControl.h"

#include "core/system/EnviaEmail.h"
#include "core/system/Mensagem.h"

#include <QRandomGenerator>

namespace {

TUCMailMessage Modelo(bool p_Ativo, const char* p_Titulo, QStringList p_Inicio)
{
    TUCMailMessage m;
    m.Ativo = p_Ativo;
    m.Titulo = QString::fromUtf8(p_Titulo);
    m.Mensagem = p_Inicio;
    return m;
}

// The words after the second colon are the marks PreencheModelo replaces, so their spelling must
// match there. These lists are built at program start, so a TMailUserControl should not be created
// by another file's static initialization, where they could still be empty.
const QStringList SEIS_LINHAS = {QStringLiteral("Nome: :nome"), QStringLiteral("Login: :login"),
                                 QStringLiteral("Nova Senha: :senha"), QStringLiteral("Email: :email"),
                                 QStringLiteral("Perfil: :perfil")};
const QStringList FECHO = {QString(), QStringLiteral("Atenciosamente,"), QString(),
                           QStringLiteral("Administrador do sistema")};

}  // namespace

TMailUserControl::TMailUserControl(QObject* p_Owner)
    : QObject(p_Owner)
{
    const QStringList criada = {QStringLiteral("Senha criada com sucesso:")};
    AdicionaUsuario = Modelo(true, "Inclusão de usuário",
                             QStringList{QStringLiteral("Inclusão de Senha - DUXOR"), QString()} + criada +
                                 SEIS_LINHAS + FECHO);
    AlteraUsuario = Modelo(true, "Alteração de usuário",
                           QStringList{QStringLiteral("Alteração de Senha - DUXOR"), QString(),
                                       QStringLiteral("Atenção: Você solicitou uma alteração de senha do sistema.")} +
                               SEIS_LINHAS + FECHO);
    // EsqueceuSenha has fields beyond those of a plain template. The cast assigns just the common
    // part, and the fields of its own are set right after.
    static_cast<TUCMailMessage&>(EsqueceuSenha) =
        Modelo(true, "Alteração de Senha",
               QStringList{QStringLiteral("Solicitação de Senha - DUXOR"), QString(),
                           QStringLiteral("Atenção: Você solicitou uma nova senha do sistema."),
                           QStringLiteral("Nome: :nome"), QStringLiteral("Login: :login"),
                           QStringLiteral("Senha: :senha"), QStringLiteral("Email: :email"),
                           QStringLiteral("Perfil: :perfil")} +
                   FECHO);
    EsqueceuSenha.LabelLoginForm = QStringLiteral("Esqueci a senha");
    EsqueceuSenha.MensagemEmailEnviado = QStringLiteral("A senha foi enviada para o seu email.");
    // The one template that starts inactive: EnviaEmailSenhaForcada sends nothing and answers
    // false until Ativo is turned on.
    SenhaForcada = Modelo(false, "Troca de senha forçada",
                          QStringList{QStringLiteral("Alteração de Senha Forçada - DUXOR"), QString(),
                                      QStringLiteral("Atenção: Você ou um administrador forçou a troca de sua senha "
                                                     "do sistema, sua senha foi alterada para a senha abaixo:")} +
                              SEIS_LINHAS + FECHO);
    SenhaTrocada = Modelo(true, "Alteração de senha",
                          QStringList{QStringLiteral("Alteração de Senha - DUXOR"), QString(),
                                      QStringLiteral("Você alterou sua senha do sistema.")} +
                              SEIS_LINHAS + FECHO);
}

// Works on a copy, so the template can be used again. The marks are in lower case with the colon
// in front: for Ana, "Nome: :nome" becomes "Nome: Ana" and the label stays. A template may leave
// out a mark; its value is then simply not used.
QString TMailUserControl::PreencheModelo(const TUCMailMessage& p_Modelo, const QString& p_Nome,
                                         const QString& p_Login, const QString& p_Senha, const QString& p_Email,
                                         const QString& p_Perfil)
{
    QString texto = p_Modelo.Mensagem.join(QLatin1Char('\n'));
    texto.replace(QStringLiteral(":nome"), p_Nome, Qt::CaseSensitive);
    texto.replace(QStringLiteral(":login"), p_Login, Qt::CaseSensitive);
    texto.replace(QStringLiteral(":senha"), p_Senha, Qt::CaseSensitive);
    texto.replace(QStringLiteral(":email"), p_Email, Qt::CaseSensitive);
    texto.replace(QStringLiteral(":perfil"), p_Perfil, Qt::CaseSensitive);
    return texto;
}

bool TMailUserControl::Envia(const TUCMailMessage& p_Modelo, const QString& p_Nome, const QString& p_Login,
                             const QString& p_Senha, const QString& p_Email, const QString& p_Perfil)
{
    // Tested before the account, so an inactive template is skipped in silence, without the
    // message about a missing sender address. Both cases answer false.
    if (!p_Modelo.Ativo)
        return false;
    if (EmailRemetente.isEmpty()) {
        CaixaMensagemSistema(QStringLiteral("Conta de email não configurada."), QString(), MSG_INFORMACAO);
        return false;
    }
    TEnviaEmail envio;
    envio.DefineContaEmail(ServidorSMTP, EmailRemetente, Usuario, Senha, Usuario, QString::number(Porta),
                           AuthType == TUCAuthType::atSASL ? QStringLiteral("S") : QStringLiteral("N"));
    envio.ArquivoAutoridades = ArquivoAutoridades;
    envio.InicializaEmail();
    envio.NomeRemetente = NomeRemetente;
    envio.EmailPara = p_Email;
    envio.NomePara = p_Nome;
    envio.Assunto = p_Modelo.Titulo;
    // The body is handed over as a list of lines, so the filled text is cut again at the line
    // breaks that PreencheModelo put in. Empty template lines survive as blank lines.
    envio.CorpoEmail = PreencheModelo(p_Modelo, p_Nome, p_Login, p_Senha, p_Email, p_Perfil).split(QLatin1Char('\n'));
    return envio.EnviarEmail(true);
}

// False can mean an inactive template or a missing sender address as well as a failed sending. The
// same holds for the three senders that follow.
bool TMailUserControl::EnviaEmailAdicionaUsuario(const QString& p_Nome, const QString& p_Login,
                                                 const QString& p_Senha, const QString& p_Email,
                                                 const QString& p_Perfil)
{
    return Envia(AdicionaUsuario, p_Nome, p_Login, p_Senha, p_Email, p_Perfil);
}

bool TMailUserControl::EnviaEmailAlteraUsuario(const QString& p_Nome, const QString& p_Login,
                                               const QString& p_Senha, const QString& p_Email,
                                               const QString& p_Perfil)
{
    return Envia(AlteraUsuario, p_Nome, p_Login, p_Senha, p_Email, p_Perfil);
}

bool TMailUserControl::EnviaEmailSenhaForcada(const QString& p_Nome, const QString& p_Login,
                                              const QString& p_Senha, const QString& p_Email,
                                              const QString& p_Perfil)
{
    return Envia(SenhaForcada, p_Nome, p_Login, p_Senha, p_Email, p_Perfil);
}

bool TMailUserControl::EnviaEmailSenhaTrocada(const QString& p_Nome, const QString& p_Login,
                                              const QString& p_Senha, const QString& p_Email,
                                              const QString& p_Perfil)
{
    return Envia(SenhaTrocada, p_Nome, p_Login, p_Senha, p_Email, p_Perfil);
}

// An empty answer means that the caller must leave the stored password alone. The user's id and
// present password are accepted but not used, since the new password does not depend on them.
QString TMailUserControl::EnviaEsqueceuSenha(int, const QString& p_Nome, const QString& p_Login, const QString&,
                                             const QString& p_Email, const QString& p_Perfil)
{
    // Ten characters drawn from the lower-case letters and the digits, a set of 16. It is simply
    // dropped if one of the checks below refuses.
    const QString nova = GeneratePassword(10, true, false, true);
    if (!EsqueceuSenha.Ativo)
        return QString();
    if (p_Email.trimmed().isEmpty()) {
        ExibeMensagem(0, QStringLiteral("Usuário não possui email"), MSG_INFORMACAO | MSG_OK);
        return QString();
    }
    try {
        if (!Envia(EsqueceuSenha, p_Nome, p_Login, nova, p_Email, p_Perfil))
            return QString();
    } catch (...) {
        // Nothing reached the user, so the stored password must stay.
        return QString();
    }
    // Shown only after Envia has answered true, so the user is not told of a mail that was refused
    // or failed.
    ExibeMensagem(0, EsqueceuSenha.MensagemEmailEnviado, MSG_INFORMACAO | MSG_OK);
    return nova;
}

// Each position is drawn separately, so characters may repeat and a chosen kind may be absent from
// the result. With no kind chosen, or a length of 0 or less, the answer is empty.
QString TMailUserControl::GeneratePassword(int p_Tamanho, bool p_Minusculas, bool p_Maiusculas, bool p_Digitos)
{
    QString alfabeto;
    if (p_Minusculas)
        alfabeto += QStringLiteral("abcdef");
    if (p_Maiusculas)
        alfabeto += QStringLiteral("ABCDEF");
    if (p_Digitos)
        alfabeto += QStringLiteral("0123456789");
    QString senha;
    if (alfabeto.isEmpty())
        return senha;
    // The upper bound is exclusive: with 16 characters the index runs from 0 to 15. The system
    // generator draws on the operating system's random source and needs no seed.
    for (int i = 0; i < p_Tamanho; ++i)
        senha += alfabeto.at(int(QRandomGenerator::system()->bounded(quint32(alfabeto.size()))));
    return senha;
}
