/*
 * Checks the login from the typed password to the logged row. Some tests click through the window
 * with Tenta, others call VerificaLogin or StartLogin directly, and both then compare the recorded
 * messages, the current user, the failure count in FRetry and the tables. The user control keeps
 * its state between attempts, so a test that logs in twice first deletes the logged row and, where
 * it matters, zeroes the user and the count. The last fixture adds a mail server for the forgotten
 * password.
 */
#include "tests/users/login/LoginBanco.h"

#include "core/base/Texto.h"
#include "core/system/ArquivoEstacao.h"
#include "core/system/ArquivoIni.h"
#include "core/system/Estacao.h"
#include "core/system/Log.h"
#include "tests/support/ServidorSmtp.h"
#include "users/control/MailUserControl.h"
#include "users/login/TrocaSenha.h"

#include <QAction>
#include <QStackedWidget>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QRegularExpression>
#include <QDate>

namespace {

class LoginTest : public TLoginBanco {};

TEST_F(LoginTest, ThePasswordDigestEndsWithTheIdInLetters)
{
    // The digits turn into letters one by one: 1 gives A, 9 gives I, 0 gives Z and 7 gives G. The
    // letters are appended to the password before the digest is taken.
    EXPECT_EQ(NumeroParaLetras(1907), "AIZG");
    EXPECT_EQ(HashSenhaUsuario("segredo", 1907), HashSenha("segredoAIZG"));
    // Passwords are kept in lower case, so capitals give the same digest.
    EXPECT_EQ(HashSenhaUsuario("SeGreDo", 1907), HashSenhaUsuario("segredo", 1907));
    // The id is part of the digest, so two users with the same password have different digests and
    // one cannot be copied to the other's row.
    EXPECT_NE(HashSenhaUsuario("segredo", 1908), HashSenhaUsuario("segredo", 1907));
}

TEST_F(LoginTest, LoginsAsATableOfCases)
{
    CriaUsuario({10, "MARIA", "segredo"});
    CriaUsuario({11, "JOSE", "segredo", 1});
    CriaUsuario({12, "PERFIL BALCAO", "segredo", 0, 0, "P"});
    CriaUsuario({13, "ANTONIO", "segredo"});
    // Stored from "Maiuscula" and later typed as "MAIUSCULA": both are lowered before the digest,
    // so they match.
    CriaUsuario({14, "CARLA", "Maiuscula"});
    // A row edited outside the program keeps its old key.
    Sql("UPDATE UC_USUARIOS SET UCPRIVILEGED = -1 WHERE UCIDUSER = 13");
    // A wrong password, an unknown login, a profile and an altered row share this one message;
    // only the inactive user is told apart.
    const QString invalido = UC().UserSettings().CommonMessages.InvalidLogin;
    const QString inativo = UC().UserSettings().CommonMessages.InactiveLogin;
    struct Caso {
        const char* nome;
        QString login, senha;
        int usuario;      // the current user afterwards, 0: nobody
        QString mensagem;  // empty: none
    };
    const Caso casos[] = {
        {"right password", "MARIA", "segredo", 10, QString()},
        {"lower-case login", "maria", "segredo", 10, QString()},
        {"wrong password", "MARIA", "errada", 0, invalido},
        {"unknown login", "NINGUEM", "segredo", 0, invalido},
        {"profile name as login", "PERFIL BALCAO", "segredo", 0, invalido},
        {"inactive user", "JOSE", "segredo", 0, inativo},
        {"edited UCPRIVILEGED", "ANTONIO", "segredo", 0, invalido},
        {"typed with capitals", "CARLA", "MAIUSCULA", 14, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Gravador().Limpa();
        // A new window for each case, because the result of the previous one would still be held
        // by the old window.
        auto janela = CriaFormLogin(UC());
        Tenta(*janela, c.login, c.senha);
        EXPECT_EQ(UC().CurrentUser().UserID, c.usuario);
        EXPECT_EQ(janela->result() == QDialog::Accepted, c.usuario != 0);
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(Textos().isEmpty()) << Textos().join("|").toStdString();
            // An accepted login leaves exactly one row for the user. It is deleted below so that
            // the next login of the same user starts with none.
            EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM UC_USERSLOGGED WHERE UCIDUSER = '%1'").arg(c.usuario)),
                      1);
            UC().UsersLogged.DelCurrentUser();
        } else {
            EXPECT_EQ(Textos(), QStringList{c.mensagem});
            // An inactive user counts as a failure too, although the password was right.
            EXPECT_EQ(UC().FRetry, 1);
        }
        // The count lives in the user control and not in the window. Five cases in a row fail
        // here, so without this reset the third of them would end the program.
        UC().FRetry = 0;
        UC().CurrentUser().UserID = 0;
    }
    EXPECT_EQ(m_Terminou, 0);
}

TEST_F(LoginTest, TheThirdFailureEndsTheProgramAndAnEmptyPasswordIsNeverCounted)
{
    CriaUsuario({10, "MARIA", "segredo"});
    CriaUsuario({11, "JOSE", "segredo", 1});
    auto janela = CriaFormLogin(UC());
    Tenta(*janela, "MARIA", "");
    EXPECT_EQ(Textos(), QStringList{"Informe sua senha."});
    // An attempt with no password is answered before it is judged, so the count stays at 0.
    EXPECT_EQ(UC().FRetry, 0);
    Tenta(*janela, "", "segredo");
    EXPECT_EQ(Textos().last(), "Informe o seu nome de usuário.");
    // The count goes to 1 here and to 2 with the inactive user, and the program still runs. Had
    // the empty login above been counted, the inactive user would already have been the third
    // failure.
    Tenta(*janela, "MARIA", "errada");
    Tenta(*janela, "JOSE", "segredo");
    EXPECT_EQ(m_Terminou, 0);
    EXPECT_TRUE(janela->BtBtnEntrar->isEnabled());
    Tenta(*janela, "MARIA", "errada");
    EXPECT_EQ(m_Terminou, 1);
    EXPECT_EQ(Textos().last(), "3 Tentativas de login inválido.\r\nPor motivos de segurança o \r\nsistema será fechado.");
    // The flags may carry other bits besides, so only those of MSG_ERRO are compared.
    EXPECT_EQ(Gravador().mensagens.last().flags & MSG_ERRO, MSG_ERRO);
    EXPECT_EQ(UC().CurrentUser().UserID, 0);
}

TEST_F(LoginTest, ABlockedAddressEndsTheProgramAfterAGoodLogin)
{
    CriaUsuario({10, "MARIA", "segredo"});
    // The blocked address is the one the program itself finds for this station, so the row matches
    // on whatever machine runs the test.
    const QString ip = RetornaIPEstacao("CLIENTE");
    Sql(QStringLiteral("INSERT INTO UC_RESTRICAO_IP (IP, SITUACAO) VALUES ('%1', 'B')").arg(ip));
    auto janela = CriaFormLogin(UC());
    Tenta(*janela, "MARIA", "segredo");
    EXPECT_EQ(Textos(), QStringList{"O IP: " + ip + " está com acesso bloqueado no servidor."});
    // The password was right, yet the block ends the program at the first attempt, without an
    // accepted window or a logged row.
    EXPECT_EQ(m_Terminou, 1);
    EXPECT_NE(janela->result(), QDialog::Accepted);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_USERSLOGGED"), 0);

    // The same row with 'L' no longer blocks, which shows that the state decides and not the mere
    // presence of the address.
    Sql(QStringLiteral("UPDATE UC_RESTRICAO_IP SET SITUACAO = 'L' WHERE IP = '%1'").arg(ip));
    Gravador().Limpa();
    janela = CriaFormLogin(UC());
    Tenta(*janela, "MARIA", "segredo");
    EXPECT_TRUE(Textos().isEmpty());
    EXPECT_EQ(UC().CurrentUser().UserID, 10);
}

TEST_F(LoginTest, AMissingWorkstationFileStopsTheAttempt)
{
    CriaUsuario({10, "MARIA", "segredo"});
    // The file is removed before the window is created, so the attempt has no workstation data to
    // work with.
    QFile::remove(ArquivoEstacao::Caminho());
    auto janela = CriaFormLogin(UC());
    Tenta(*janela, "MARIA", "segredo");
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].numero, 1);
    EXPECT_TRUE(Gravador().mensagens[0].texto.endsWith(ArquivoEstacao::Caminho()));
    EXPECT_EQ(UC().CurrentUser().UserID, 0);
    // The fault lies with the station and not with the user, so it is not counted, and the button
    // stays enabled for another try.
    EXPECT_EQ(UC().FRetry, 0);
    EXPECT_TRUE(janela->BtBtnEntrar->isEnabled());
}

TEST_F(LoginTest, TheFingerprintFindsTheRowByLoginAlone)
{
    CriaUsuario({10, "MARIA", "segredo"});
    CriaUsuario({11, "JOSE", "segredo", 1});
    // A matched fingerprint needs no password; a row's state still decides.
    EXPECT_EQ(VerificaLogin(UC(), "MARIA", QString(), true, false), LOGIN_ACEITO);
    EXPECT_EQ(UC().CurrentUser().UserID, 10);
    UC().UsersLogged.DelCurrentUser();
    EXPECT_EQ(VerificaLogin(UC(), "JOSE", QString(), true, false), LOGIN_INATIVO);
    // The same empty password without the fingerprint flag is refused, so it is the flag that
    // waives the password.
    EXPECT_EQ(VerificaLogin(UC(), "MARIA", QString(), false, false), LOGIN_INVALIDO);

    auto janela = CriaFormLogin(UC());
    // The fingerprint page is made current first, as the user would do; the kind of login used is
    // later found in the workstation file.
    janela->PgCntrlAcesso->setCurrentWidget(janela->TbShtLoginDigital);
    janela->EditUsuario->setText("ninguem");
    janela->BtBtnLerDigital->click();
    // The login was typed in small letters and comes back in capitals. With nobody to compare
    // against, the attempt is not counted.
    EXPECT_EQ(Textos().last(), "Usuário NINGUEM não possui biometria cadastrada.");
    EXPECT_EQ(UC().FRetry, 0);
    // A user with no template enrolled fails the comparison and the attempt counts.
    Gravador().Limpa();
    janela->EditUsuario->setText("MARIA");
    janela->BtBtnLerDigital->click();
    EXPECT_EQ(Textos().last(), UC().UserSettings().CommonMessages.InvalidLogin);
    EXPECT_EQ(UC().FRetry, 1);
    EXPECT_EQ(TArquivoIni(ArquivoEstacao::Caminho()).LeTexto("GERAL", "TIPO_LOGIN"), "BIOMETRIA");
}

TEST_F(LoginTest, TheOnlyPrivilegedCheckNeitherLogsInNorAcceptsOthers)
{
    CriaUsuario({10, "MARIA", "segredo"});
    CriaUsuario({20, "CHEFE", "segredo", 0, -1});
    // The password is right; the missing privilege alone refuses the user.
    EXPECT_EQ(VerificaLogin(UC(), "MARIA", "segredo", false, true), LOGIN_INVALIDO);
    EXPECT_EQ(VerificaLogin(UC(), "CHEFE", "segredo", false, true), LOGIN_ACEITO);
    // LOGIN_ACEITO is here only an answer: no current user is set and no logged row is written, so
    // whoever was working stays as before.
    EXPECT_EQ(UC().CurrentUser().UserID, 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_USERSLOGGED"), 0);
}

TEST_F(LoginTest, TheAdministratorMustChangeItsPasswordAndThenHasEveryAction)
{
    DefineSenhaAdministrador("inicial");
    // A plain QObject serves as the action manager, since the actions are found as its children by
    // their object names.
    QObject gerente;
    for (const char* nome : {"ActnCidade", "ActnNivelSeguranca", "ActnTrocarSenha", "ActnRegistroNascimento"})
        (new QAction(&gerente))->setObjectName(nome);
    // An action with a name outside the known rights stays disabled even for the administrator.
    auto* semDireito = new QAction(&gerente);
    semDireito->setObjectName("ActnQueNaoExiste");
    UC().ControlRight.ActionManager = &gerente;

    bool fechamentoRecusado = false;
    // Answers both windows of the login, told apart by qobject_cast. VerificaLogin opens the
    // password window itself, so this function can be entered again while Tenta is still running.
    m_Modal = [&](QDialog& p_Janela) {
        if (auto* login = qobject_cast<TfrmLoginWindow*>(&p_Janela)) {
            Tenta(*login, "administrador", "inicial");
            return login->result();
        }
        auto* troca = qobject_cast<TTrocaSenha*>(&p_Janela);
        if (!troca)
            return int(QDialog::Rejected);
        // The change is forced right after a login, so the current password is not asked for
        // again.
        EXPECT_FALSE(troca->EditAtu->isEnabled());
        troca->reject();
        // The result alone would prove nothing, as a new dialog already holds Rejected. The
        // message shows that the closing was refused.
        fechamentoRecusado = troca->result() != QDialog::Accepted && Textos().contains("Mudança de senha obrigatória");
        troca->EditNova->setText("nova senha");
        troca->EditConfirma->setText("nova senha");
        troca->BtGrava->click();
        return troca->result();
    };
    ASSERT_TRUE(StartLogin(UC(), false));
    EXPECT_TRUE(fechamentoRecusado);
    EXPECT_EQ(m_Terminou, 0);
    EXPECT_EQ(UC().CurrentUser().UserID, 999999999);
    EXPECT_TRUE(Textos().contains("Atenção, sua senha expirou, favor troca-la"));
    EXPECT_TRUE(Textos().contains("Senha alterada com sucesso!"));
    // Saving the new password also clears the expired mark; otherwise the next login would demand
    // another change.
    EXPECT_EQ(Conta("SELECT UCUSEREXPIRED FROM UC_USUARIOS WHERE UCIDUSER = 999999999"), 0);
    EXPECT_EQ(Escalar("SELECT UCPASSWORD FROM UC_USUARIOS WHERE UCIDUSER = 999999999").toString(),
              HashSenhaUsuario("nova senha", 999999999));
    for (QAction* a : gerente.findChildren<QAction*>()) {
        SCOPED_TRACE(a->objectName().toStdString());
        EXPECT_EQ(a->isEnabled(), a != semDireito);
    }
    // A new office has no support account: the login goes on without message 93.
    for (const TPedidoMensagem& m : Gravador().mensagens)
        EXPECT_NE(m.numero, 93);

    // The check itself still tells a missing fixed account.
    Gravador().Limpa();
    // A login that is in no row gives message 93, so its absence above means that StartLogin did
    // not raise it.
    VerificaUsuarioInicial(UC(), "QUORVANTE");
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].numero, 93);

    UC().UsersLogged.DelCurrentUser();
    // The state is put back to nobody logged, so the second login is judged by the table alone.
    UC().CurrentUser().UserID = 0;
    m_Modal = nullptr;
    // With the hook empty a password window would be rejected at once. The new password is
    // accepted and no longer marked as expired.
    EXPECT_EQ(VerificaLogin(UC(), "ADMINISTRADOR", "nova senha", false, false), LOGIN_ACEITO);
    EXPECT_FALSE(UC().CurrentUser().PasswordUserExpired);
}

TEST_F(LoginTest, NobodyLoggedEndsTheProgram)
{
    m_Modal = [](QDialog&) { return int(QDialog::Rejected); };
    EXPECT_FALSE(StartLogin(UC(), false));
    // Closing the login without a user counts one end of the program; the exit button below makes
    // it two.
    EXPECT_EQ(m_Terminou, 1);
    auto janela = CriaFormLogin(UC());
    // While nobody is logged the window may not be closed, so the exit button is the way out.
    EXPECT_FALSE(janela->PodeFechar());
    janela->BtBtnSairUS->click();
    EXPECT_EQ(m_Terminou, 2);
}

TEST_F(LoginTest, TheDaysLogHoldsTheTraceButNeitherPasswordNorDigest)
{
    CriaUsuario({10, "MARIA", "segredo-do-dia"});
    TArquivoIni ini(ArquivoEstacao::Caminho());
    // The switch and today's date are written before the window is created, because the window
    // takes the log state from this file.
    ini.GravaTexto("GERAL", "LOG_ATIVO", "S");
    ini.GravaTexto("GERAL", "DATA_LOG_ATIVO", QDate::currentDate().toString("dd/MM/yyyy"));
    auto janela = CriaFormLogin(UC());
    // A wrong and a right attempt, so that the log would have had the chance to keep either
    // password.
    Tenta(*janela, "MARIA", "errada-de-proposito");
    Tenta(*janela, "MARIA", "segredo-do-dia");
    ASSERT_EQ(UC().CurrentUser().UserID, 10);
    QFile log(CaminhoArquivoLog(QDate::currentDate()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(log.readAll());
    EXPECT_TRUE(texto.contains("LOGIN UCBase: 2: 6-6 - Login registrado"));
    EXPECT_TRUE(texto.contains("LOGIN UCBase: 2: 2-6 - Login por senha"));
    for (const QString& segredo : {QString("segredo-do-dia"), QString("errada-de-proposito"),
                                   HashSenhaUsuario("segredo-do-dia", 10), HashSenhaUsuario("errada-de-proposito", 10)}) {
        SCOPED_TRACE(segredo.toStdString());
        // Compared without regard to case, because passwords are lowered on their way to the
        // digest and could appear in either form.
        EXPECT_FALSE(texto.contains(segredo, Qt::CaseInsensitive));
    }
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_AUDITORIA"), 0);
}

TEST_F(LoginTest, APasswordSetWithTheForcedFlagMustBeChangedWithinTheUsersOwnDays)
{
    CriaUsuario({10, "MARIA", "segredo", 0, 0, "U", 0, 15});
    // The flag is on only around the first change, so that the second one below is an ordinary
    // change.
    UC().UserPasswordChange.ForcePassword = true;
    ASSERT_TRUE(ChangePassword(UC(), 10, "Mandada"));
    UC().UserPasswordChange.ForcePassword = false;
    EXPECT_EQ(Conta("SELECT UCUSEREXPIRED FROM UC_USUARIOS WHERE UCIDUSER = 10"), 1);
    // The limit comes from the user's own 15 days: a password set on the 1st is valid until the
    // 16th.
    EXPECT_EQ(Escalar("SELECT UCPASSEXPIRED FROM UC_USUARIOS WHERE UCIDUSER = 10").toString(),
              QDate::currentDate().addDays(15).toString("dd/MM/yyyy"));
    m_Modal = [](QDialog&) { return int(QDialog::Rejected); };
    // The change window is rejected, yet the login is accepted and the user keeps the expired
    // mark.
    EXPECT_EQ(VerificaLogin(UC(), "MARIA", "mandada", false, false), LOGIN_ACEITO);
    EXPECT_TRUE(UC().CurrentUser().PasswordUserExpired);
    EXPECT_TRUE(Textos().contains("Atenção, sua senha expirou, favor troca-la"));
    UC().UsersLogged.DelCurrentUser();

    ASSERT_TRUE(ChangePassword(UC(), 10, "outra"));
    EXPECT_EQ(Conta("SELECT UCUSEREXPIRED FROM UC_USUARIOS WHERE UCIDUSER = 10"), 0);
    // A change without the flag removes the limit as well as the mark, leaving the date null and
    // not just later.
    EXPECT_TRUE(Escalar("SELECT UCPASSEXPIRED FROM UC_USUARIOS WHERE UCIDUSER = 10").isNull());
}

TEST_F(LoginTest, ChangeUserRewritesTheKeySoTheSamePasswordStillLogsIn)
{
    CriaUsuario({10, "MARIA", "segredo"});
    ASSERT_TRUE(ChangeUser(UC(), 10, "MARIA.S", true, 0, 30, 0, 0, "m@s.br", "Maria Souza"));
    // The login, the privilege and the inactive mark go into the row key, so a key left from the
    // old values would give LOGIN_INVALIDO. The digest depends only on the password and the id, so
    // it outlives the new login name.
    EXPECT_EQ(VerificaLogin(UC(), "MARIA.S", "segredo", false, false), LOGIN_ACEITO);
    EXPECT_TRUE(UC().CurrentUser().Privileged);
    EXPECT_EQ(UC().CurrentUser().UserName, "Maria Souza");
    ASSERT_TRUE(ChangeUser(UC(), 10, "MARIA.S", true, 1, 30, 0, 0, "m@s.br", "Maria Souza"));
    EXPECT_EQ(VerificaLogin(UC(), "MARIA.S", "segredo", false, false), LOGIN_INATIVO);
}

TEST_F(LoginTest, LogoffDeletesTheLoggedRowAndLeavesNobodyLogged)
{
    CriaUsuario({10, "MARIA", "segredo"});
    // Starts at -1 so that a signal carrying 0 can be told from no signal.
    int saiu = -1;
    QObject::connect(&UC(), &TUserControl::OnLogoff, [&](int p_Id) { saiu = p_Id; });
    ASSERT_EQ(VerificaLogin(UC(), "MARIA", "segredo", false, false), LOGIN_ACEITO);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_USERSLOGGED"), 1);
    Logoff(UC());
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join("|").toStdString();
    // The signal carries the id of the user who left, although the current user is 0 once Logoff
    // returns.
    EXPECT_EQ(saiu, 10);
    EXPECT_EQ(UC().CurrentUser().UserID, 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_USERSLOGGED"), 0);
}

}  // namespace

namespace {

// The mail server starts before the database is opened: a process started
// while the embedded engine holds the file would share its locks.
class EsqueciSenhaTest : public TLoginBanco {
protected:
    // A member is built with the fixture, before gtest calls SetUp, and that is what gives the
    // order described above.
    TServidorSmtp servidor{"starttls"};
};

TEST_F(EsqueciSenhaTest, AMailedPasswordMustBeChangedAtTheFirstLogin)
{
    TMailUserControl& mail = *m_Form->UCMail();
    mail.ServidorSMTP = "127.0.0.1";
    mail.Porta = servidor.Porta();
    mail.Usuario = "cartorio";
    mail.Senha = TServidorSmtp::SENHA;
    mail.EmailRemetente = TServidorSmtp::REMETENTE;
    mail.AuthType = TUCAuthType::atSASL;
    // The test server's own certificate is given as the authority, so the encrypted connection can
    // be verified.
    mail.ArquivoAutoridades = servidor.Certificado();
    mail.EsqueceuSenha.Ativo = true;
    CriaUsuario({10, "MARIA", "esquecida", 0, 0, "U", 0, 20});

    auto janela = CriaFormLogin(UC());
    // The window was not shown, so isVisible would be false in any case; isVisibleTo tells whether
    // the label would appear with it.
    EXPECT_TRUE(janela->LblEsqueceuSenha->isVisibleTo(janela.get()));
    janela->EditUsuario->setText("maria");
    // The answer must be waiting before the call, since the question is asked inside it.
    Gravador().Responde(RESP_SIM);
    DefinePedeTexto([](const QString&, const QString& p_Pergunta, QString& p_Texto) {
        EXPECT_EQ(p_Pergunta, "Informe seu Email");
        p_Texto = "X@Y.Z";  // typed in capitals; compared in lower case
        return true;
    });
    EsqueceuSenhaClick(UC(), *janela);
    DefinePedeTexto(nullptr);
    ASSERT_TRUE(servidor.Recebeu()) << Textos().join("|").toStdString();
    const QString corpo = servidor.Recebida().value("corpo").toString();
    // The new password is picked out of the mail as a lone run of ten small hexadecimal
    // characters, such as a1b2c3d4e5.
    const QRegularExpressionMatch m = QRegularExpression("\\b([a-f0-9]{10})\\b").match(corpo);
    ASSERT_TRUE(m.hasMatch()) << corpo.toStdString();
    EXPECT_EQ(Conta("SELECT UCUSEREXPIRED FROM UC_USUARIOS WHERE UCIDUSER = 10"), 1);
    EXPECT_EQ(Escalar("SELECT UCPASSEXPIRED FROM UC_USUARIOS WHERE UCIDUSER = 10").toString(),
              QDate::currentDate().addDays(20).toString("dd/MM/yyyy"));

    bool trocaForcada = false;
    m_Modal = [&](QDialog& p_J) {
        if (auto* t = qobject_cast<TTrocaSenha*>(&p_J))
            trocaForcada = t->ForcarTroca;
        return int(QDialog::Rejected);
    };
    EXPECT_EQ(VerificaLogin(UC(), "MARIA", m.captured(1), false, false), LOGIN_ACEITO);
    // The window is rejected here; what counts is that it was opened in its forced mode.
    EXPECT_TRUE(trocaForcada);
}

}  // namespace
