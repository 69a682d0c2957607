/*
 * Drives the password-change window against a user in the test database and checks what it says,
 * what it stores and when it closes. Loga creates and logs in user 10, then empties the message
 * recorder, so the texts a test reads come from the window. The recorder keeps its messages until
 * emptied, so the loops empty it on each pass.
 */
#include "tests/users/login/LoginBanco.h"

#include "users/login/TrocaSenha.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

class TrocaSenhaTest : public TLoginBanco {
protected:
    void Loga()
    {
        CriaUsuario({10, "MARIA", "atual"});
        ASSERT_EQ(VerificaLogin(UC(), "MARIA", "atual", false, false), LOGIN_ACEITO);
        Gravador().Limpa();
    }
    QString SenhaGuardada() const
    {
        return Escalar("SELECT UCPASSWORD FROM UC_USUARIOS WHERE UCIDUSER = 10").toString();
    }
};

TEST_F(TrocaSenhaTest, EachRefusalKeepsTheStoredPassword)
{
    Loga();
    UC().UserPasswordChange.MinPasswordLength = 6;
    struct Caso {
        const char* atual;
        const char* nova;
        const char* confirma;
        QString mensagem;
        const char* foco;
    };
    // The rows also fix part of the order of the checks. With a minimum of 6, "atual" has 5
    // characters and the empty text has 0, yet they get the equality and the required messages, so
    // those two checks come before the length. "curta", also 5, passes them and reaches it.
    const Caso casos[] = {
        {"errada", "novinha", "novinha", "Senha Atual não confere!", "EditAtu"},
        {"atual", "novinha", "outra", "Os campos: Nova Senha e Confirmação devem ser iguais.", "EditNova"},
        {"atual", "atual", "atual", "Nova senha igual a senha atual", "EditNova"},
        {"atual", "", "", "A Senha é obrigatória", "EditNova"},
        {"atual", "curta", "curta", "A senha deve conter no mínimo 6 caracteres", "EditNova"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        Gravador().Limpa();
        TTrocaSenha janela(UC(), false);
        janela.show();
        janela.EditAtu->setText(c.atual);
        janela.EditNova->setText(c.nova);
        janela.EditConfirma->setText(c.confirma);
        janela.BtGrava->click();
        EXPECT_EQ(Textos(), QStringList{c.mensagem});
        EXPECT_EQ(janela.focusWidget() ? janela.focusWidget()->objectName() : QString(), c.foco);
        EXPECT_NE(janela.result(), QDialog::Accepted);
        // The user's id goes into the hash with the password, so the expected value must be built
        // with the 10 that Loga created.
        EXPECT_EQ(SenhaGuardada(), HashSenhaUsuario("atual", 10));
    }
}

TEST_F(TrocaSenhaTest, AGoodChangeIsStoredInLowerCaseAndTheWindowCloses)
{
    Loga();
    TTrocaSenha janela(UC(), false);
    janela.show();
    EXPECT_EQ(janela.windowTitle(), "ZIDAZUZO - " + UC().UserSettings().ChangePassword.WindowCaption);
    EXPECT_FALSE(janela.LblEsqueceuSenha->isVisible());
    EXPECT_EQ(janela.focusWidget(), janela.EditAtu);
    // Letter case is ignored on the way in: ATUAL is accepted for the stored "atual", and the box
    // turns Nova#Senha into nova#senha.
    janela.EditAtu->setText("ATUAL");
    janela.EditNova->setText("Nova#Senha");
    janela.EditConfirma->setText("nova#senha");
    EXPECT_EQ(janela.EditNova->text(), "nova#senha");
    janela.BtGrava->click();
    EXPECT_EQ(Textos(), QStringList{"Senha alterada com sucesso!"});
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    EXPECT_EQ(SenhaGuardada(), HashSenhaUsuario("nova#senha", 10));
    EXPECT_EQ(UC().CurrentUser().Password, SenhaGuardada());
    // The session is dropped by hand, from the logged list and from the current user, so the login
    // below starts with nobody logged.
    UC().UsersLogged.DelCurrentUser();
    UC().CurrentUser().UserID = 0;
    EXPECT_EQ(VerificaLogin(UC(), "MARIA", "nova#senha", false, false), LOGIN_ACEITO);
}

TEST_F(TrocaSenhaTest, AForcedWindowCannotBeClosedUntilAValidPasswordIsSaved)
{
    Loga();
    TTrocaSenha janela(UC(), true);
    janela.show();
    EXPECT_FALSE(janela.EditAtu->isEnabled());
    EXPECT_EQ(janela.focusWidget(), janela.EditNova);
    // The unary plus turns the lambdas, which have different types, into function pointers of one
    // type, as the braced list needs.
    for (auto fecha : {+[](TTrocaSenha& j) { j.close(); }, +[](TTrocaSenha& j) { j.reject(); },
                       +[](TTrocaSenha& j) { j.BtCancel->click(); }}) {
        Gravador().Limpa();
        fecha(janela);
        EXPECT_TRUE(janela.isVisible());
        EXPECT_EQ(Textos(), QStringList{"Mudança de senha obrigatória"});
    }
    janela.EditNova->setText("x");
    janela.EditConfirma->setText("y");
    janela.BtGrava->click();
    EXPECT_TRUE(janela.isVisible());
    // Only the confirmation is corrected, and the current password is never typed, as its box is
    // disabled; this save lets the window close.
    janela.EditConfirma->setText("x");
    janela.BtGrava->click();
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    EXPECT_EQ(SenhaGuardada(), HashSenhaUsuario("x", 10));
}

}  // namespace

namespace {

// As a clerk types it: Enter in the confirmation box saves.
TEST_F(TrocaSenhaTest, EnterInTheConfirmationSavesAsTheButtonDoes)
{
    Loga();
    TTrocaSenha janela(UC(), false);
    janela.show();
    janela.EditAtu->setText("atual");
    janela.EditNova->setText("nova senha");
    janela.EditConfirma->setText("nova senha");
    janela.EditConfirma->setFocus();
    // sendEvent delivers at once and takes no ownership, so the events can live on the stack and
    // the result is ready afterwards.
    QKeyEvent aperta(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent solta(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(janela.EditConfirma, &aperta);
    QApplication::sendEvent(janela.EditConfirma, &solta);
    EXPECT_EQ(Textos(), QStringList{"Senha alterada com sucesso!"});
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    EXPECT_EQ(SenhaGuardada(), HashSenhaUsuario("nova senha", 10));
}

}  // namespace
