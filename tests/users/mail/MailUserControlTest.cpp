/*
 * Sends the user-administration mails through TMailUserControl to a local SMTP server started by
 * the test, and checks what arrived and what the server logged. Conta points a mail object at that
 * server's port, account and certificate; a test then calls a sending method and reads the mail
 * back with Recebida. Messages to the user go to one global recorder, which the fixture empties
 * before its tests. The password generator is checked alone at the end.
 */
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/ServidorSmtp.h"
#include "users/control/MailUserControl.h"

#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace {

class MailUserControlTest : public ::testing::Test {
protected:
    void SetUp() override { TApresentadorGravador::Global().Limpa(); }
    // The office's account on the local server.
    void Conta(TMailUserControl& p_Mail, const TServidorSmtp& p_Servidor) const
    {
        // Overwrites the account settings, so a test that needs one of them wrong must change it
        // after this call.
        p_Mail.ServidorSMTP = "127.0.0.1";
        p_Mail.Porta = p_Servidor.Porta();
        p_Mail.Usuario = "cartorio";
        p_Mail.Senha = TServidorSmtp::SENHA;
        p_Mail.EmailRemetente = TServidorSmtp::REMETENTE;
        p_Mail.NomeRemetente = "Administrador Sistema";
        p_Mail.AuthType = TUCAuthType::atSASL;
        p_Mail.ArquivoAutoridades = p_Servidor.Certificado();
    }
    TApresentadorGravador& Gravador() const { return TApresentadorGravador::Global(); }
};

TEST_F(MailUserControlTest, TheNoticesArriveOverStartTlsWithTheirPlaceholdersFilled)
{
    TServidorSmtp servidor("starttls");
    TMailUserControl mail;
    Conta(mail, servidor);
    using TEnvio = std::function<bool(TMailUserControl&)>;
    // The accents and the apostrophe must come back intact from both the To header and the body.
    const QString nome = "José D'Ávila", login = "JOSE", email = "jose@destino.teste", perfil = "Escreventes";
    const struct {
        const char* titulo;
        TEnvio envia;
        // Text expected after "Nova Senha: "; it has to repeat what the row's lambda passes as the
        // password, since the two are written apart.
        QString senha;
        QString terceira;
    } casos[] = {
        {"Inclusão de usuário", [&](TMailUserControl& m) { return m.EnviaEmailAdicionaUsuario(nome, login, "", email, perfil); },
         "", "Senha criada com sucesso:"},
        {"Alteração de usuário",
         [&](TMailUserControl& m) { return m.EnviaEmailAlteraUsuario(nome, login, "Não Alterada", email, perfil); },
         "Não Alterada", "Atenção: Você solicitou uma alteração de senha do sistema."},
        {"Alteração de senha",
         [&](TMailUserControl& m) { return m.EnviaEmailSenhaTrocada(nome, login, ":nome :Senha", email, perfil); },
         ":nome :Senha", "Você alterou sua senha do sistema."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        // Takes away the mail of the previous round, so that a send that delivers nothing cannot
        // pass on an old file.
        QFile::remove(servidor.Caminho("recebida.json"));
        ASSERT_TRUE(c.envia(mail));
        ASSERT_TRUE(servidor.Recebeu());
        const QJsonObject m = servidor.Recebida();
        EXPECT_TRUE(m["tls"].toBool());
        EXPECT_EQ(m["subject"].toString(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(m["from"].toString(), "Administrador Sistema <" + TServidorSmtp::REMETENTE + ">");
        EXPECT_EQ(m["to"].toString(), nome + " <" + email + ">");
        const QStringList linhas = m["corpo"].toString().remove('\r').split('\n');
        // Index 11 is the highest one read below, so fewer than 12 lines must stop the test before
        // the indexing.
        ASSERT_GE(linhas.size(), 12);
        EXPECT_EQ(linhas[2], c.terceira);
        EXPECT_EQ(linhas[3], "Nome: " + nome);
        EXPECT_EQ(linhas[4], "Login: JOSE");
        // Replacing in order: the password's ":nome" was put in after the names were filled.
        EXPECT_EQ(linhas[5], "Nova Senha: " + c.senha);
        EXPECT_EQ(linhas[6], "Email: " + email);
        EXPECT_EQ(linhas[7], "Perfil: Escreventes");
        EXPECT_EQ(linhas[9], "Atenciosamente,");
        EXPECT_EQ(linhas[11], "Administrador do sistema");
    }
    // The account's password went only after TLS, by AUTH LOGIN with the sender address.
    EXPECT_TRUE(servidor.Saida().contains("AUTH LOGIN " + TServidorSmtp::REMETENTE.toUtf8() + " tls"));
    EXPECT_FALSE(servidor.Saida().contains("claro"));
}

TEST_F(MailUserControlTest, ATemplateThatIsOffSendsNothing)
{
    TServidorSmtp servidor("starttls");
    TMailUserControl mail;
    Conta(mail, servidor);
    // The forced-change template starts switched off, while the new-user one has to be switched
    // off here. A template that is off returns false with neither mail nor message box, and this
    // is checked before the send further down gives the server something to receive.
    EXPECT_FALSE(mail.SenhaForcada.Ativo);
    EXPECT_FALSE(mail.EnviaEmailSenhaForcada("Ana", "ANA", "x", "ana@destino.teste", "P"));
    mail.AdicionaUsuario.Ativo = false;
    EXPECT_FALSE(mail.EnviaEmailAdicionaUsuario("Ana", "ANA", "x", "ana@destino.teste", "P"));
    EXPECT_FALSE(servidor.Recebeu());
    EXPECT_TRUE(Gravador().caixas.isEmpty());
    // Switched on, the forced-change notice goes with its own text.
    mail.SenhaForcada.Ativo = true;
    ASSERT_TRUE(mail.EnviaEmailSenhaForcada("Ana", "ANA", "x", "ana@destino.teste", "P"));
    EXPECT_EQ(servidor.Recebida()["subject"].toString(), "Troca de senha forçada");
}

TEST_F(MailUserControlTest, WithoutASenderAddressNothingIsSent)
{
    TServidorSmtp servidor("starttls");
    TMailUserControl mail;
    Conta(mail, servidor);
    // Without a sender the two methods answer differently: the notice returns false and shows a
    // message box, the forgotten password returns an empty text.
    mail.EmailRemetente.clear();
    EXPECT_FALSE(mail.EnviaEmailAdicionaUsuario("Ana", "ANA", "", "ana@destino.teste", "P"));
    ASSERT_EQ(Gravador().caixas.size(), 1);
    EXPECT_EQ(Gravador().caixas[0].texto, "Conta de email não configurada.");
    EXPECT_FALSE(servidor.Recebeu());
    EXPECT_EQ(mail.EnviaEsqueceuSenha(4, "Ana", "ANA", "ANTIGA", "ana@destino.teste", "P"), "");
}

TEST_F(MailUserControlTest, AForgottenPasswordIsNewOnlyWhenItWasMailed)
{
    TServidorSmtp servidor("starttls");
    TMailUserControl mail;
    Conta(mail, servidor);
    const QString nova = mail.EnviaEsqueceuSenha(4, "Ana", "ANA", "ANTIGA", "ana@destino.teste", "P");
    // Ten characters drawn from a to f and 0 to 9. The same text must stand in the mail, since the
    // return value is how the caller learns the new password.
    EXPECT_TRUE(QRegularExpression("^[a-f0-9]{10}$").match(nova).hasMatch()) << nova.toStdString();
    ASSERT_TRUE(servidor.Recebeu());
    EXPECT_TRUE(servidor.Recebida()["corpo"].toString().contains("Senha: " + nova));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, "A senha foi enviada para o seu email.");

    // No e-mail address: told so, and the old password stays.
    Gravador().Limpa();
    EXPECT_EQ(mail.EnviaEsqueceuSenha(4, "Ana", "ANA", "ANTIGA", "", "P"), "");
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, "Usuário não possui email");

    // A refused login: the error is swallowed, nothing new.
    mail.Senha = "errada";
    EXPECT_EQ(mail.EnviaEsqueceuSenha(4, "Ana", "ANA", "ANTIGA", "ana@destino.teste", "P"), "");
}

TEST_F(MailUserControlTest, APasswordIsNeverSentInClear)
{
    TServidorSmtp servidor("semtls");
    TMailUserControl mail;
    Conta(mail, servidor);
    // Here the failure reaches the caller as an exception, unlike in EnviaEsqueceuSenha, which
    // turns a refused login into an empty text. The log without AUTH shows that sending stopped
    // before the login began.
    EXPECT_ANY_THROW(mail.EnviaEmailSenhaTrocada("Ana", "ANA", "x", "ana@destino.teste", "P"));
    EXPECT_FALSE(servidor.Recebeu());
    EXPECT_FALSE(servidor.Saida().contains("AUTH"));
}

TEST(GeneratePassword, DrawsFromTheAskedSets)
{
    // The letters stop at f in either case. With no set chosen the result is empty, although 12
    // characters were asked for.
    const struct {
        bool minusculas, maiusculas, digitos;
        const char* padrao;
    } casos[] = {{true, false, true, "^[a-f0-9]{12}$"}, {false, true, false, "^[A-F]{12}$"},
                 {true, true, true, "^[a-fA-F0-9]{12}$"}, {false, false, false, "^$"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.padrao);
        const QString s = TMailUserControl::GeneratePassword(12, c.minusculas, c.maiusculas, c.digitos);
        EXPECT_TRUE(QRegularExpression(c.padrao).match(s).hasMatch()) << s.toStdString();
    }
    // Every one of the 16 characters shows up in 2000 draws.
    const QString muitos = TMailUserControl::GeneratePassword(2000, true, false, true);
    for (QChar ch : QStringLiteral("abcdef0123456789"))
        EXPECT_TRUE(muitos.contains(ch)) << ch.toLatin1();
}

}  // namespace
