/*
 * Carries a login from the window to the applied rights, and writes the user rows that later
 * logins depend on. StartLogin shows the window made by CriaFormLogin; its buttons lead to
 * BotaoEntrarClick, which renews the connection, asks VerificaLogin for a verdict and then checks
 * the station's address. The outcome travels through the shared p_UC: the current user's id stays
 * 0 until a login is accepted, and FRetry counts the refusals. ChangePassword and ChangeUser write
 * the same row key that VerificaLogin recomputes, so the three must agree on how it is built.
 */
#include "users/login/UCLogin.h"

#include "core/base/DataHora.h"
#include "core/base/HashSenha.h"
#include "core/base/ScriptSql.h"
#include "core/base/Texto.h"
#include "core/base/Versao.h"
#include "core/data/DMServer.h"
#include "core/data/Firebird.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivoEstacao.h"
#include "core/system/ArquivoIni.h"
#include "core/system/Estacao.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "users/control/LeitorBiometrico.h"
#include "users/control/MailUserControl.h"
#include "users/control/UserControl.h"
#include "users/login/FimPrograma.h"
#include "users/login/FrmLoginWindow.h"
#include "users/login/TrocaSenha.h"
#include "users/messages/UCApplicationMessage.h"
#include "users/rights/UCControls.h"
#include "users/rights/UCRights.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace AE = ArquivoEstacao;

namespace {

// The log switch is read from p_UC at each call. PreparaConexao loads it again from the
// workstation file, so a change made there takes hold from the next login attempt.
void Rastro(const TUserControl& p_UC, const QString& p_Texto)
{
    GravaLog(p_Texto, p_UC.FStatusLogDUXOR);
}

QString Campo(const TDataSetMemoria& p_Ds, const char* p_Nome)
{
    return p_Ds.CampoPorNome(QString::fromLatin1(p_Nome)).ComoTexto();
}

// The executable's name is compared in upper case and with its extension: app.exe is looked up as
// APP.EXE and must be stored that way. An unregistered program gives 0.
int IdModulo(TUserControl& p_UC)
{
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUpper();
    auto ds = p_UC.AbreConsulta(QStringLiteral("SELECT UC_IDMODULO FROM UC_MODULOS WHERE NOMEEXECUTAVEL = ") +
                                QuotedStr(exe));
    return ds->Vazio() ? 0 : ds->Campo(0).ComoInteiro();
}

// The id is needed before the password can be checked, because HashSenhaUsuario takes it together
// with the typed password. An unknown login gives 0, and the main query, which filters on the same
// login and record type, then comes back empty too.
int IdDoLogin(TUserControl& p_UC, const QString& p_Login)
{
    const TUCTableUsers& t = p_UC.TableUsers;
    auto ds = p_UC.AbreConsulta(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4 AND %5 = 'U'")
                                    .arg(t.FieldUserID, t.TableName, t.FieldLogin, QuotedStr(p_Login),
                                         t.FieldTypeRec));
    return ds->Vazio() ? 0 : ds->Campo(0).ComoInteiro();
}

// The user's own rights, those of the profile, the users-logged row, the
// rights of the open forms and the messages waiting; then, when the password
// has expired, the change that cannot be skipped.
void RegistraUsuarioCorrente(TUserControl& p_UC, const TDataSetMemoria& p_Ds)
{
    TUCCurrentUser& u = p_UC.CurrentUser();
    u.UserID = p_Ds.CampoPorNome(QStringLiteral("UCIDUSER")).ComoInteiro();
    u.UserName = Campo(p_Ds, "UCUSERNAME");
    u.UserLogin = Campo(p_Ds, "UCLOGIN");
    const QDate expira = QDate::fromString(Campo(p_Ds, "UCPASSEXPIRED"), QStringLiteral("dd/MM/yyyy"));
    // Text that is empty or not in the dd/MM/yyyy form gives an invalid QDate, and the expiry then
    // falls back to the present moment. ChangePassword writes the column in this same form.
    u.DateExpiration = expira.isValid() ? TDateTime::DeData(expira) : TDateTime::Agora();
    u.PasswordUserExpired = Campo(p_Ds, "UCUSEREXPIRED") == QLatin1String("1");
    u.UserDaysExpired = Campo(p_Ds, "UCUSERDAYSSUN").toInt();
    u.UserIDDUXOR = Campo(p_Ds, "UCIDDUXOR");
    u.Password = Campo(p_Ds, "UCPASSWORD");
    u.Email = Campo(p_Ds, "UCEMAIL");
    u.Privileged = Campo(p_Ds, "UCPRIVILEGED").toInt() != 0;
    u.Profile = Campo(p_Ds, "UCPROFILE").toInt();

    // CarregaDireitos receives only p_UC, so the current user has to be filled in before it. The
    // open forms get their rights further down, once these are loaded.
    CarregaDireitos(p_UC);
    emit p_UC.OnLoginSucess(u.UserID, u.Privileged, u.Email, u.Password, u.UserName, u.UserLogin);
    if (u.UserID != 0)
        p_UC.UsersLogged.RegistraUsuarioLogado(AE::PADRAO_HOSTNAME);
    // An object destroyed since it was listed leaves a null QPointer. The qobject_cast gives null
    // for it, as for an object of another type, so such entries are passed over.
    for (const QPointer<QObject>& c : p_UC.ControlList())
        if (auto* controles = qobject_cast<TUCControls*>(c.data()))
            controles->ApplyRights();
    for (const QPointer<QObject>& m : p_UC.LoginMonitorList())
        if (auto* mensagens = qobject_cast<TUCApplicationMessage*>(m.data()))
            mensagens->CheckMessages();
    // This runs while VerificaLogin is still at work: the change window closes before
    // BotaoEntrarClick receives its verdict and goes on to the address check.
    if (u.PasswordUserExpired) {
        ExibeMensagem(0, p_UC.UserSettings().CommonMessages.PasswordExpired, MSG_INFORMACAO);
        ShowChangePassword(p_UC, true);
    }
}

// Steps 4 to 6 of an attempt: the workstation file, the connection read
// again from it, the login kind and the log switch. False after message 1.
bool PreparaConexao(TUserControl& p_UC, TfrmLoginWindow& p_Janela)
{
    const QString caminho = AE::Caminho();
    if (!QFile::exists(caminho)) {
        ExibeMensagem(1, QStringLiteral("O arquivo de configuração de conexão não foi localizado:\r\n") + caminho,
                      MSG_ERRO);
        return false;
    }
    // The order matters: the connector lets go of the old connection, the address is loaded again,
    // the connection is created, and the connector is given the renewed one last, ahead of the
    // first query of the attempt.
    if (p_UC.DataConnector())
        p_UC.DataConnector()->UCCloseConnection();
    if (p_UC.Connection) {
        TFirebird::DefineEnderecoBanco(TFirebird::CARREGAR);
        TFirebird::CriaConexao(p_UC.Connection->SQLConnectionServer(), QStringLiteral("ISO8859_1"), false,
                               QString(), true);
    }
    TArquivoIni ini(caminho);
    // The kind of login is saved before any credential is checked, so a refused attempt also
    // leaves its kind in the file.
    ini.GravaTexto(AE::SECAO_GERAL, AE::TIPO_LOGIN,
                   p_Janela.PaginaSenha() ? QStringLiteral("SENHA") : QStringLiteral("BIOMETRIA"));
    p_UC.FStatusLogDUXOR = ini.LeTexto(AE::SECAO_GERAL, AE::LOG_ATIVO, AE::PADRAO_LOG_ATIVO);
    if (p_UC.DataConnector())
        p_UC.DataConnector()->UCRedefineConnection(p_UC.Connection, p_UC.LocalConnection);
    return true;
}

void HabilitaBotoes(TfrmLoginWindow& p_Janela, bool p_Habilita)
{
    p_Janela.BtBtnEntrar->setEnabled(p_Habilita);
    p_Janela.BtBtnLerDigital->setEnabled(p_Habilita);
}

}  // namespace

// The query itself checks the password: the hash is one of its conditions, so a wrong password and
// an unknown login both give no row and the same LOGIN_INVALIDO. With p_Digital that condition is
// left out and p_Senha is not compared, so the caller must have matched the fingerprint first.
int VerificaLogin(TUserControl& p_UC, const QString& p_Login, const QString& p_Senha, bool p_Digital,
                  bool p_SoPrivilegiado)
{
    Rastro(p_UC, QStringLiteral("LOGIN UCBase: 0: 1-1 - Inicio VerificaLogin"));
    // Override cursors pile up, so this one needs the restore at the end. Both catches just set
    // the result and fall through to it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Rastro(p_UC, QStringLiteral("LOGIN UCBase: 2: 1-6 - Validando usuário e senha"));
    // Starts as refused, so a missing row or a wrong key needs no branch of its own.
    int resultado = LOGIN_INVALIDO;
    try {
        const TUCTableUsers& t = p_UC.TableUsers;
        const int id = IdDoLogin(p_UC, p_Login);
        const int modulo = IdModulo(p_UC);
        // The left join keeps a user who has no profile in this module; UCPROFILE is then null. An
        // inner join would turn that user away as an invalid login.
        QString sql = QStringLiteral("SELECT U.UCIDUSER, U.UCKEY, U.UCLOGIN, U.UCPASSWORD, U.UCPRIVILEGED, "
                                     "U.UCUSERNAME, U.UCUSERDAYSSUN, U.UCEMAIL, U.UCINATIVO, U.UCTIPO_SUPERVISOR, "
                                     "U.UCPASSEXPIRED, U.UCUSEREXPIRED, U.UCIDDUXOR, U.FIR_DIGITAL, P.UCPROFILE "
                                     "FROM %1 U LEFT JOIN UC_USERPERFILMOD P ON (P.UCIDUSER = U.%2 AND "
                                     "P.UC_IDMODULO = %3) WHERE U.%4 = %5 AND U.%6 = 'U'")
                          .arg(t.TableName, t.FieldUserID, QString::number(modulo), t.FieldLogin,
                               QuotedStr(p_Login), t.FieldTypeRec);
        if (p_Digital) {
            Rastro(p_UC, QStringLiteral("LOGIN UCBase: 2: 2-6 - Login por biometria"));
        } else {
            Rastro(p_UC, QStringLiteral("LOGIN UCBase: 2: 2-6 - Login por senha"));
            sql += QStringLiteral(" AND U.%1 = %2").arg(t.FieldPassword, QuotedStr(HashSenhaUsuario(p_Senha, id)));
            // Privileged users carry -1, the value ChangeUser writes, so here the right password
            // of an ordinary user is refused as well.
            if (p_SoPrivilegiado)
                sql += QStringLiteral(" AND U.%1 = -1").arg(t.FieldPrivileged);
        }
        Rastro(p_UC, QStringLiteral("LOGIN UCBase: 2: 3-6 - Obtendo informações do login"));
        auto ds = p_UC.AbreConsulta(sql);
        if (!ds->Vazio()) {
            Rastro(p_UC, QStringLiteral("LOGIN UCBase: 2: 4-6 - Validando informações obtidas"));
            // The key is recomputed from these six columns and must equal the stored UCKEY, or the
            // result stays LOGIN_INVALIDO. Code that changes one of them has to write a new UCKEY
            // in the same update, as ChangeUser does; otherwise the user can no longer log in.
            const QString chave = ChaveLinhaUsuario(Campo(*ds, "UCIDUSER"), Campo(*ds, "UCLOGIN"),
                                                    Campo(*ds, "UCPRIVILEGED"), Campo(*ds, "UCINATIVO"),
                                                    Campo(*ds, "UCTIPO_SUPERVISOR"), Campo(*ds, "FIR_DIGITAL"));
            if (chave == Campo(*ds, "UCKEY")) {
                // The inactive mark is looked at after the password and the key have passed, so an
                // inactive user who types a wrong password gets LOGIN_INVALIDO, not LOGIN_INATIVO.
                if (Campo(*ds, "UCINATIVO").toInt() != 0) {
                    resultado = LOGIN_INATIVO;
                } else {
                    Rastro(p_UC, QStringLiteral("LOGIN UCBase: 2: 5-6 - Registrando login"));
                    // With p_SoPrivilegiado the credentials are checked and nothing more: the
                    // current user, the loaded rights and the users-logged row stay as they were.
                    if (!p_SoPrivilegiado)
                        RegistraUsuarioCorrente(p_UC, *ds);
                    Rastro(p_UC, QStringLiteral("LOGIN UCBase: 2: 6-6 - Login registrado"));
                    resultado = LOGIN_ACEITO;
                }
            }
        }
        // An inactive user raises no OnLoginError, and neither does a failed query, which goes
        // straight to the catches below.
        if (resultado == LOGIN_INVALIDO)
            emit p_UC.OnLoginError(p_Login, p_Senha);
    } catch (const EUCFalhaBanco&) {
        resultado = LOGIN_INTERROMPIDO;  // the connector has shown its message
    } catch (const std::exception& e) {
        ExibeMensagem(0, QStringLiteral("Falha ao se conectar com o banco de dados.\r\n") +
                             QString::fromUtf8(e.what()),
                      MSG_ERRO);
        resultado = LOGIN_INTERROMPIDO;
    }
    // The in-process server keeps its connection: the saves that follow run on it.
    QApplication::restoreOverrideCursor();
    return resultado;
}

void VerificaUsuarioInicial(TUserControl& p_UC, const QString& p_Login)
{
    const TUCTableUsers& t = p_UC.TableUsers;
    auto ds = p_UC.AbreConsulta(QStringLiteral("SELECT %1 AS idUser FROM %2 WHERE %3 = %4")
                                    .arg(t.FieldUserID, t.TableName, t.FieldLogin, QuotedStr(p_Login.toUpper())));
    if (!ds->Vazio())
        return;
    // Both fixed users are made by the family's administration module, never here.
    ExibeMensagem(93,
                  QStringLiteral("Usuário Administrador ainda não cadastrado.\r\nAcesse o módulo Administração para "
                                 "que seja criado automaticamente\r\no usuário Administrador e suas permissões."),
                  MSG_INFORMACAO);
}

// Serves both buttons; the page shown decides between password and fingerprint. The buttons stay
// disabled during the attempt, and interrompe enables them again on the ways out that leave the
// window open for another try.
void BotaoEntrarClick(TUserControl& p_UC, TfrmLoginWindow& p_Janela)
{
    HabilitaBotoes(p_Janela, false);
    p_Janela.MostraStatus(QString());
    QString login = p_Janela.EditUsuario->text().toUpper();
    QString senha = p_Janela.EditSenha->text();
    // Cleared before anything can fail, so an abandoned attempt leaves the id at 0, which
    // StartLogin takes as nobody logged in.
    p_UC.CurrentUser().UserID = 0;
    // An empty p_Aviso means that the message has already been shown where the failure happened; a
    // null p_Foco leaves the focus where it is.
    const auto interrompe = [&p_Janela](const QString& p_Aviso, QWidget* p_Foco) {
        if (!p_Aviso.isEmpty())
            ExibeMensagem(0, p_Aviso, MSG_AVISO);
        if (p_Foco)
            p_Foco->setFocus();
        HabilitaBotoes(p_Janela, true);
    };
    if (login.isEmpty())
        return interrompe(QStringLiteral("Informe o seu nome de usuário."), p_Janela.EditUsuario);
    if (!PreparaConexao(p_UC, p_Janela))
        return interrompe(QString(), nullptr);

    bool digital = false;
    try {
        if (p_Janela.PaginaSenha()) {
            if (senha.isEmpty())
                return interrompe(QStringLiteral("Informe sua senha."), p_Janela.EditSenha);
        } else {
            QString cadastrada, dedos;
            if (!CarregaDigitalCadastrada(p_UC.Connection, QStringLiteral("UC_USUARIOS"), QStringLiteral("UCLOGIN"),
                                          p_UC.LocalConnection, cadastrada, dedos, login))
                return interrompe(QStringLiteral("Usuário ") + login + QStringLiteral(" não possui biometria cadastrada."),
                                  nullptr);
            QString capturada;
            digital = VerificaDigital(cadastrada, capturada);
        }
        emit p_UC.OnLogin(login, senha);
        if (login == LOGIN_ADMINISTRADOR) {
            VerificaUsuarioInicial(p_UC, LOGIN_ADMINISTRADOR);
            // A new office has no support account until the maker's
            // administration module makes it: written to the log, not shown
            // at every login of the administrator.
            const TUCTableUsers& t = p_UC.TableUsers;
            if (p_UC.AbreConsulta(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4")
                                      .arg(t.FieldUserID, t.TableName, t.FieldLogin, QuotedStr(LOGIN_SUPORTE)))
                    ->Vazio())
                Rastro(p_UC, QStringLiteral("LOGIN UCBase: usuário ") + LOGIN_SUPORTE + QStringLiteral(" ainda não cadastrado"));
        }
    } catch (const std::exception& e) {
        // A EUCFalhaBanco has already been shown by the connector, so a message here would be the
        // second one for the same failure.
        if (!dynamic_cast<const EUCFalhaBanco*>(&e))
            ExibeMensagem(0, QStringLiteral("Falha ao se conectar com o banco de dados.\r\n") +
                                 QString::fromUtf8(e.what()),
                          MSG_ERRO);
        return interrompe(QString(), nullptr);
    }

    p_Janela.MostraStatus(QStringLiteral("Verificando Login"));
    // Lets the window paint the status before the queries block the thread. Waiting clicks are
    // handled here too, and with the buttons disabled they cannot start a second attempt inside
    // this one.
    QCoreApplication::processEvents();
    const int resultado = VerificaLogin(p_UC, login, senha, digital, false);
    p_Janela.MostraStatus(QString());
    // Leaves before FRetry is touched, so a database that could not be read does not use up an
    // attempt.
    if (resultado == LOGIN_INTERROMPIDO)
        return interrompe(QString(), nullptr);
    if (resultado != LOGIN_ACEITO) {
        const TUCUserCommonMSG& m = p_UC.UserSettings().CommonMessages;
        ExibeMensagem(0, resultado == LOGIN_INATIVO ? m.InactiveLogin : m.InvalidLogin, MSG_AVISO);
        ++p_UC.FRetry;
        const int maximo = p_UC.Login.MaxLoginAttempts;
        // With a maximum of 3, the first two refusals go back to the window and the third shows
        // the error and ends the program. A maximum of 0 sets no limit. Inactive logins count like
        // invalid ones, and StartLogin sets the counter back to 0.
        if (maximo > 0 && p_UC.FRetry == maximo) {
            ExibeMensagem(0, QString(m.MaxLoginAttemptsError).replace(QStringLiteral("%d"), QString::number(maximo)),
                          MSG_ERRO);
            TerminaPrograma();
            return;
        }
        return interrompe(QString(), p_Janela.EditSenha);
    }

    // The address is checked once the user is known; a blocked one ends the program.
    const QString ip = RetornaIPEstacao(QStringLiteral("CLIENTE"));
    bool liberado = true;
    try {
        // With no connection object there is nobody to ask and the login goes on; when the check
        // itself throws, the address counts as blocked.
        liberado = !p_UC.Connection || p_UC.Connection->IP_AcessoLiberado(ip);
    } catch (const std::exception&) {
        liberado = false;
    }
    if (!liberado) {
        ExibeMensagem(0, QStringLiteral("O IP: ") + ip + QStringLiteral(" está com acesso bloqueado no servidor."),
                      MSG_ERRO);
        // VerificaLogin has already recorded this user as logged, so the record is taken back. It
        // goes before the id is cleared, the order Logoff also keeps.
        p_UC.UsersLogged.DelCurrentUser();
        p_UC.CurrentUser().UserID = 0;
        TerminaPrograma();
        return;
    }
    p_Janela.GravaNomeLogin();
    HabilitaBotoes(p_Janela, true);
    p_Janela.accept();
}

// The new password is mailed first and stored afterwards. EnviaEsqueceuSenha answers the password
// once the mail has gone, or an empty text when it has not; in that case the method returns and
// the old password stays in force.
void EsqueceuSenhaClick(TUserControl& p_UC, TfrmLoginWindow& p_Janela)
{
    if (!PreparaConexao(p_UC, p_Janela))
        return;
    const TUCTableUsers& t = p_UC.TableUsers;
    try {
        auto ds = p_UC.AbreConsulta(QStringLiteral("Select * from %1 Where %2 = %3")
                                        .arg(t.TableName, t.FieldLogin,
                                             QuotedStr(p_Janela.EditUsuario->text().toUpper())));
        if (ds->Vazio()) {
            ExibeMensagem(0, QStringLiteral("Usuário não cadastrado."), MSG_AVISO);
            return;
        }
        const QString email = Campo(*ds, "UCEMAIL");
        if (email.trimmed().isEmpty()) {
            ExibeMensagem(0, QStringLiteral("Usuário não possui conta de Email cadastrada."), MSG_AVISO);
            return;
        }
        const QString pergunta = QStringLiteral(
            "Uma nova senha será criada e enviada para\rseu endereço de Email cadastrado no sistema.\rCaso não receba "
            "o Email, favor verificar seu cadastro de usuário\rcom o administrador do sistema.\r\rDeseja continuar?");
        if (ExibeMensagem(0, pergunta, MSG_PERGUNTA | MSG_SIM_NAO) != RESP_SIM)
            return;
        QString digitado;
        if (!PedeTexto(QStringLiteral("DUXOR"), QStringLiteral("Informe seu Email"), digitado))
            return;
        digitado = digitado.toLower();
        if (digitado.isEmpty())
            return;
        if (digitado != email) {
            ExibeMensagem(0, QStringLiteral("Email informado não confere com o Email cadastrado."), MSG_AVISO);
            return;
        }
        const int id = ds->CampoPorNome(QStringLiteral("UCIDUSER")).ComoInteiro();
        auto nome = p_UC.AbreConsulta(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4")
                                          .arg(t.FieldUserName, t.TableName, t.FieldUserID, QString::number(id)));
        const QString nomeLido = nome->Vazio() ? QString() : nome->Campo(0).ComoTexto();
        if (!p_UC.MailUserControl)
            return;
        const QString nova = p_UC.MailUserControl->EnviaEsqueceuSenha(id, nomeLido, Campo(*ds, "UCLOGIN"),
                                                                      Campo(*ds, "UCPASSWORD"), email, nomeLido);
        if (nova.isEmpty())
            return;
        // ForcePassword is state shared through p_UC. It is raised for this one call, so that the
        // mailed password is marked for change at the next login, and lowered again so that later
        // ordinary changes are not marked.
        p_UC.UserPasswordChange.ForcePassword = true;
        ChangePassword(p_UC, id, nova);
        p_UC.UserPasswordChange.ForcePassword = false;
    } catch (const EUCFalhaBanco&) {
    }
}

// The row is read first because the key is built from stored columns the caller does not pass.
// When the query fails or the row is missing, nothing is written and no signal is sent.
bool ChangePassword(TUserControl& p_UC, int p_IdUser, const QString& p_NovaSenha)
{
    const TUCTableUsers& t = p_UC.TableUsers;
    std::unique_ptr<TDataSetMemoria> ds;
    try {
        ds = p_UC.AbreConsulta(QStringLiteral("SELECT %1 AS login, %2 AS senha, %3 AS UCPRIVILEGED, %4 AS UCINATIVO, "
                                              "UCTIPO_SUPERVISOR, FIR_DIGITAL, %5 AS UCUSERDAYSSUN FROM %6 WHERE %7 = %8")
                                   .arg(t.FieldLogin, t.FieldPassword, t.FieldPrivileged, t.FieldUserInative,
                                        t.FieldUserDaysSun, t.TableName, t.FieldUserID, QString::number(p_IdUser)));
    } catch (const EUCFalhaBanco&) {
        return false;
    }
    if (ds->Vazio())
        return false;
    // Firebird turns unquoted aliases into upper case, so the column selected as login is read
    // back as LOGIN.
    const QString login = Campo(*ds, "LOGIN");
    const QString chave = ChaveLinhaUsuario(QString::number(p_IdUser), login, Campo(*ds, "UCPRIVILEGED"),
                                            Campo(*ds, "UCINATIVO"), Campo(*ds, "UCTIPO_SUPERVISOR"),
                                            Campo(*ds, "FIR_DIGITAL"));
    // This text enters the SQL as it stands, which is why the date below is quoted here while Null
    // stays a bare keyword. An ordinary change clears both the date and the expired flag.
    QString expira = QStringLiteral("Null");
    QString expirado = QStringLiteral("0");
    if (p_UC.UserPasswordChange.ForcePassword) {
        // The user's own days: a forgotten password is changed with nobody logged.
        const int dias = Campo(*ds, "UCUSERDAYSSUN").toInt();
        // With 30 days, a password forced on 01/03 gets 31/03 as its date; with 0 days it gets the
        // current day. The flag of 1 is what makes RegistraUsuarioCorrente open the forced change
        // at the next login.
        expira = QuotedStr(QDate::currentDate().addDays(dias).toString(QStringLiteral("dd/MM/yyyy")));
        expirado = QStringLiteral("1");
    }
    // The first arg call takes nine texts and fills %1 to %9; %10 and %11 wait for the second
    // call. Without a connector the update counts as failed.
    const bool ok = p_UC.DataConnector() &&
                    p_UC.DataConnector()->UCExecSQL(
                        QStringLiteral("Update %1 Set %2 = %3, %4 = %5, %6 = %7, %8 = %9 Where %10 = %11")
                            .arg(t.TableName, t.FieldPassword, QuotedStr(HashSenhaUsuario(p_NovaSenha, p_IdUser)),
                                 t.FieldKey, QuotedStr(chave), t.FieldDateExpired, expira, t.FieldUserExpired,
                                 expirado)
                            .arg(t.FieldUserID, QString::number(p_IdUser)));
    // Listeners receive the new password as it was given, and the previous one as the column held
    // it.
    if (ok)
        emit p_UC.OnChangePassword(p_IdUser, p_NovaSenha, Campo(*ds, "SENHA"), login);
    return ok;
}

// The delete comes first so that the insert cannot leave two profiles for one module. For user 7,
// module 3 and profile 5 the list is the delete for 7 and 3, then an insert with the values 3, 7,
// 5 after the generated id; profile 0 gives the delete alone.
QStringList InstrucoesPerfilDoModulo(int p_IdUser, int p_Perfil)
{
    const QString condicao =
        QStringLiteral("UCIDUSER = %1 AND UC_IDMODULO = %2").arg(p_IdUser).arg(TInfoConexao::IdModulo);
    QStringList i{QStringLiteral("DELETE FROM UC_USERPERFILMOD WHERE ") + condicao};
    if (p_Perfil > 0)
        i << QStringLiteral("INSERT INTO UC_USERPERFILMOD (UC_IDUSERPERFMOD, UC_IDMODULO, UCIDUSER, UCPROFILE) VALUES "
                            "(GEN_ID(UC_IDUSERPERFMOD_GEN, 1), %1, %2, %3)")
                 .arg(TInfoConexao::IdModulo)
                 .arg(p_IdUser)
                 .arg(p_Perfil);
    return i;
}

// The login is stored as given. BotaoEntrarClick searches for it in upper case, so p_Login should
// arrive in upper case.
bool ChangeUser(TUserControl& p_UC, int p_IdUser, const QString& p_Login, bool p_Privilegiado, int p_Inativo,
                int p_Dias, int p_Expirado, int p_Perfil, const QString& p_Email, const QString& p_Nome)
{
    const TUCTableUsers& t = p_UC.TableUsers;
    std::unique_ptr<TDataSetMemoria> ds;
    try {
        ds = p_UC.AbreConsulta(QStringLiteral("SELECT UCTIPO_SUPERVISOR, FIR_DIGITAL FROM %1 WHERE %2 = %3")
                                   .arg(t.TableName, t.FieldUserID, QString::number(p_IdUser)));
    } catch (const EUCFalhaBanco&) {
        return false;
    }
    if (ds->Vazio())
        return false;
    const QString privilegiado = p_Privilegiado ? QStringLiteral("-1") : QStringLiteral("0");
    // The key has to describe the row as it will be after the update: the new login, privilege and
    // inactive mark come from the parameters, while the supervisor type and the fingerprint, which
    // this update leaves alone, come from the stored row.
    const QString chave = ChaveLinhaUsuario(QString::number(p_IdUser), p_Login, privilegiado,
                                            QString::number(p_Inativo), Campo(*ds, "UCTIPO_SUPERVISOR"),
                                            Campo(*ds, "FIR_DIGITAL"));
    const QStringList atribuicoes = {
        t.FieldUserName + QStringLiteral(" = ") + QuotedStr(p_Nome),
        t.FieldLogin + QStringLiteral(" = ") + QuotedStr(p_Login),
        t.FieldEmail + QStringLiteral(" = ") + QuotedStr(p_Email),
        t.FieldPrivileged + QStringLiteral(" = ") + privilegiado,
        t.FieldKey + QStringLiteral(" = ") + QuotedStr(chave),
        t.FieldUserExpired + QStringLiteral(" = ") + QString::number(p_Expirado),
        t.FieldUserDaysSun + QStringLiteral(" = ") + QString::number(p_Dias),
        t.FieldUserInative + QStringLiteral(" = ") + QString::number(p_Inativo),
    };
    QStringList instrucoes = {QStringLiteral("Update ") + t.TableName + QStringLiteral(" Set ") +
                              atribuicoes.join(QStringLiteral(", ")) + QStringLiteral(" Where ") + t.FieldUserID +
                              QStringLiteral(" = ") + QString::number(p_IdUser)};
    // The profile of a module lives in UC_USERPERFILMOD, never in the users
    // row; it changes with the row, in the same transaction.
    if (p_Perfil >= 0)
        instrucoes += InstrucoesPerfilDoModulo(p_IdUser, p_Perfil);
    // With p_Perfil at -1 the script holds the update alone; at 0, the update and a delete; at 5,
    // the update, a delete and an insert.
    QString script;
    for (const QString& i : instrucoes)
        script += i + QStringLiteral("; ") + SeparadorScript();
    const bool ok = p_UC.DataConnector() && p_UC.DataConnector()->UCExecSQL(script);
    if (ok)
        emit p_UC.OnChangeUser(p_IdUser);
    return ok;
}

void ShowChangePassword(TUserControl& p_UC, bool p_Forcado)
{
    QWidget* propria = nullptr;
    // A listener may supply its own window by filling the pointer, which must happen before emit
    // returns, so a queued connection would come too late. If it stays null or is not a QDialog,
    // the standard window is used. p_Forcado reaches only that standard window.
    emit p_UC.OnCustomChangePasswordForm(propria);
    if (auto* janela = qobject_cast<QDialog*>(propria)) {
        ExibeModal(*janela);
        return;
    }
    TTrocaSenha janela(p_UC, p_Forcado);
    ExibeModal(janela);
}

// OnLogoff goes out while the id still names the user who is leaving; the users-logged record is
// removed next, and only then is the id cleared. In passive mode the rights are applied again with
// no user; in the other modes the login window returns, and the program ends if nobody logs in.
void Logoff(TUserControl& p_UC)
{
    emit p_UC.OnLogoff(p_UC.CurrentUser().UserID);
    for (const QPointer<QObject>& c : p_UC.ControlList())
        if (auto* controles = qobject_cast<TUCControls*>(c.data()))
            controles->LockControls();
    p_UC.UsersLogged.DelCurrentUser();
    p_UC.CurrentUser().UserID = 0;
    if (p_UC.LoginMode == TUCLoginMode::lmPassive)
        AplicaDireitos(p_UC);
    else
        StartLogin(p_UC, false);
}

// The lambdas hold p_UC by reference, so it must outlive the window. The window is also the
// context object of the connections, so they end with it.
std::unique_ptr<TfrmLoginWindow> CriaFormLogin(TUserControl& p_UC)
{
    auto janela = std::make_unique<TfrmLoginWindow>();
    TfrmLoginWindow* j = janela.get();
    j->PainelVersao->setText(RetornaVersaoArquivo(QCoreApplication::applicationFilePath(), QStringLiteral("BUILD")));
    j->setWindowTitle(p_UC.ApplicationID + QStringLiteral(" - ") + p_UC.ModuloID + QStringLiteral(" : ") +
                      p_UC.UserSettings().Login.WindowCaption);
    j->EsqueceuSenhaAtivo = p_UC.MailUserControl && p_UC.MailUserControl->EsqueceuSenha.Ativo;
    j->LblEsqueceuSenha->setVisible(j->EsqueceuSenhaAtivo);
    QObject::connect(j->BtBtnEntrar, &QPushButton::clicked, j, [&p_UC, j] { BotaoEntrarClick(p_UC, *j); });
    QObject::connect(j->BtBtnLerDigital, &QPushButton::clicked, j, [&p_UC, j] { BotaoEntrarClick(p_UC, *j); });
    QObject::connect(j->LblEsqueceuSenha, &QLabel::linkActivated, j, [&p_UC, j] { EsqueceuSenhaClick(p_UC, *j); });
    // Evaluated at each call, not when the window is made, so it follows the id that
    // BotaoEntrarClick clears and VerificaLogin fills in.
    j->PodeFechar = [&p_UC] {
        return p_UC.CurrentUser().UserID > 0 || p_UC.CurrentUser().UserLogin == LOGIN_ADMINISTRADOR;
    };
    return janela;
}

// The result is judged by the current user's id and not by how the window was closed, so a custom
// window must also leave a valid user in p_UC. Any exception that escapes the window ends the
// program in the same way as a login that was given up.
bool StartLogin(TUserControl& p_UC, bool p_AutoLogin)
{
    Q_UNUSED(p_AutoLogin);
    p_UC.CurrentUser().UserID = 0;
    p_UC.FRetry = 0;
    QWidget* propria = nullptr;
    emit p_UC.OnCustomLoginForm(propria);
    try {
        if (auto* janela = qobject_cast<QDialog*>(propria)) {
            ExibeModal(*janela);
        } else {
            auto nova = CriaFormLogin(p_UC);
            ExibeModal(*nova);
        }
    } catch (...) {
        TerminaPrograma();
        return false;
    }
    if (p_UC.CurrentUser().UserID > 0) {
        AplicaDireitos(p_UC);
        return true;
    }
    TerminaPrograma();
    return false;
}
