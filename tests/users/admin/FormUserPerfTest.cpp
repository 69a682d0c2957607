// The user-control switchboard, opened directly, driven by its widgets' names.
#include "tests/users/admin/AdministracaoBanco.h"

#include "users/admin/FormUserPerf.h"
#include "users/admin/IncluirUsuario.h"
#include "users/admin/SenhaForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

using FormUserPerfTest = TAdministracaoBanco;

// Works on MARIA, id 10, for whom the fixture has put rows in the four tables checked below, so a
// count of 0 after the deletion means rows were removed.
TEST_F(FormUserPerfTest, DeletingAUserRemovesEveryRowThatNamesIt)
{
    TFormUserPerf janela(UC());
    janela.show();
    auto* frame = qobject_cast<TUCFrame_User*>(janela.FrameAtual());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Coluna(frame->DbGridUser, 1), (QStringList{"ADMINISTRADOR", "ANA", "JOSE", "MARIA"}));
    // The protected administrator cannot be deleted nor given a password here.
    Seleciona(frame->DbGridUser, "ADMINISTRADOR", 1);
    EXPECT_FALSE(frame->BtExclui->isEnabled());
    EXPECT_FALSE(frame->BtPass->isEnabled());

    Seleciona(frame->DbGridUser, "MARIA", 1);
    // The answer is given before the click because the question is asked while the click is still
    // running.
    Gravador().Responde(RESP_NAO);
    frame->BtExclui->click();
    EXPECT_EQ(Textos(), QStringList{"Confirma excluir o usuário \"MARIA\" ?"});
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_USUARIOS WHERE UCIDUSER = 10"), 1);
    Gravador().Responde(RESP_SIM);
    frame->BtExclui->click();
    for (const char* tabela : {"UC_USUARIOS", "UC_PERMISSOES", "UC_PERMISSOESEX", "UC_USERPERFILMOD"}) {
        SCOPED_TRACE(tabela);
        EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE UCIDUSER = 10").arg(tabela)), 0);
    }
    // Profile 50 holds the same module and component as the deleted user, so a deletion that
    // matched by right instead of by id would show here.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_PERMISSOES WHERE UCIDUSER = 50"), 1);
    EXPECT_EQ(Coluna(frame->DbGridUser, 1), (QStringList{"ADMINISTRADOR", "ANA", "JOSE"}));
}

// Runs the password form alone over a table of texts, then once through the users frame to see
// what is stored.
TEST_F(FormUserPerfTest, ASetPasswordThatIsObviousIsRefused)
{
    // The form is given no user, and the "aria" case needs a login to be part of, so MARIA is
    // logged in first.
    ASSERT_EQ(VerificaLogin(UC(), "MARIA", "segredo", false, false), LOGIN_ACEITO);
    Gravador().Limpa();
    UC().UserPasswordChange.MinPasswordLength = 4;
    struct Caso {
        const char* senha;
        const char* confirma;
        QString mensagem;
    };
    // The order of the checks shows in the data: "123" has 3 characters and stops at the minimum
    // of 4, while "3456", "qwer" and "aria" have exactly 4, pass the length and are refused as
    // obvious. An empty message stands for a password that is accepted.
    const Caso casos[] = {
        {"123", "123", "A senha deve conter no mínimo 4 caracteres"},
        {"3456", "3456", "Proibido utilizar senhas obvias!"},
        {"qwer", "qwer", "Proibido utilizar senhas obvias!"},
        {"aria", "aria", "Proibido utilizar senhas obvias!"},  // part of the login
        {"boa-senha", "outra", "Os campos: Nova Senha e Confirmação devem ser iguais."},
        {"boa-senha", "boa-senha", QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.senha);
        Gravador().Limpa();
        TSenhaForm senha(UC(), "Senha");
        senha.EditSenha->setText(c.senha);
        senha.EditConfirma->setText(c.confirma);
        senha.BtOk->click();
        // Acceptance must be silent and a refusal must give one message and leave the form not
        // accepted, so both sides are tested for the same case.
        EXPECT_EQ(Textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        EXPECT_EQ(senha.result() == QDialog::Accepted, c.mensagem.isEmpty());
    }
    UC().UsersLogged.DelCurrentUser();

    // Through the users frame the accepted password is stored.
    TFormUserPerf janela(UC());
    janela.show();
    auto* frame = qobject_cast<TUCFrame_User*>(janela.FrameAtual());
    Seleciona(frame->DbGridUser, "JOSE", 1);
    // The handler gets the dialog that the button opens and fills it in place of a person. The
    // cast is unchecked, so the handler must be replaced before a button that opens another kind
    // of dialog is clicked.
    m_Modal = [](QDialog& p_J) {
        auto& s = static_cast<TSenhaForm&>(p_J);
        s.EditSenha->setText("nova-do-jose");
        s.EditConfirma->setText("nova-do-jose");
        s.BtOk->click();
        return s.result();
    };
    frame->BtPass->click();
    // What is stored is the hash of the text together with JOSE's id, 11, so the expected value
    // needs both.
    EXPECT_EQ(Escalar("SELECT UCPASSWORD FROM UC_USUARIOS WHERE UCIDUSER = 11").toString(),
              HashSenhaUsuario("nova-do-jose", 11));
}

// Takes one profile through its life: added as 701, renamed, deleted without a question, and then
// the deletion of a profile that users still hold.
TEST_F(FormUserPerfTest, ProfilesAreAddedFromTheGeneratorAlteredAndDeleted)
{
    TFormUserPerf janela(UC());
    janela.show();
    janela.lbPerfil->click();
    auto* frame = qobject_cast<TFrame_Profile*>(janela.FrameAtual());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Coluna(frame->DbGridPerf, 0), (QStringList{"Nome CAIXA", "Nome ESCREVENTES"}));

    // The next id drawn is 701, which lets the queries below name the new row by number.
    Sql("SET GENERATOR GEN_UCIDUSER TO 700");
    m_Modal = [](QDialog& p_J) {
        auto& d = static_cast<TfrmIncluirPerfil&>(p_J);
        d.EditDescricao->setText("balcão");
        d.BtGrava->click();
        return d.result();
    };
    frame->BtnAddPer->click();
    // The typed "balcão" is stored in capitals, accented letter included, and type P marks the row
    // as a profile.
    EXPECT_EQ(Escalar("SELECT UCUSERNAME || '|' || UCTYPEREC FROM UC_USUARIOS WHERE UCIDUSER = 701").toString(),
              QString("BALCÃO|P"));
    // The alteration and the deletion below act on the selected row without choosing it again, so
    // the new profile must be left selected.
    EXPECT_EQ(frame->IdSelecionado(), 701);

    m_Modal = [](QDialog& p_J) {
        auto& d = static_cast<TfrmIncluirPerfil&>(p_J);
        EXPECT_EQ(d.EditDescricao->text(), QString("BALCÃO"));
        d.EditDescricao->setText("atendimento");
        d.BtGrava->click();
        return d.result();
    };
    frame->BtnAltPer->click();
    EXPECT_EQ(Escalar("SELECT UCUSERNAME FROM UC_USUARIOS WHERE UCIDUSER = 701").toString(), "ATENDIMENTO");

    // A profile nobody has goes without a question.
    Gravador().Limpa();
    frame->BtnExcPer->click();
    EXPECT_TRUE(Textos().isEmpty());
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_USUARIOS WHERE UCIDUSER = 701"), 0);

    // One held by two users asks first; then both have no profile.
    Seleciona(frame->DbGridPerf, "Nome ESCREVENTES");
    Gravador().Responde(RESP_SIM);
    frame->BtnExcPer->click();
    EXPECT_EQ(Textos(), QStringList{"Existem usuários com o perfil \"Nome ESCREVENTES\". Confirma excluir?"});
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_USUARIOS WHERE UCIDUSER = 50"), 0);
    // The two link rows stay and only their UCPROFILE is emptied: none has a profile, yet the
    // count of rows is still 2.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_USERPERFILMOD WHERE UCPROFILE IS NOT NULL"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_USERPERFILMOD"), 2);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_PERMISSOES WHERE UCIDUSER = 50"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_PERMISSOESEX WHERE UCIDUSER = 50"), 0);
    EXPECT_EQ(Coluna(frame->DbGridPerf, 0), QStringList{"Nome CAIXA"});
    // A second click on the shown frame keeps it.
    janela.lbPerfil->click();
    EXPECT_EQ(janela.FrameAtual(), frame);
}

// Follows user 301 from the add dialog to a first login, then through an alteration to a login
// refused for being inactive.
TEST_F(FormUserPerfTest, AUserAddedHereLogsInAndMustChangeThePasswordAndAnAlterationKeepsIt)
{
    TFormUserPerf janela(UC());
    janela.show();
    auto* frame = qobject_cast<TUCFrame_User*>(janela.FrameAtual());
    Sql("SET GENERATOR GEN_UCIDUSER TO 300");
    // An existing login is refused before any password is asked.
    int senhasPedidas = 0;
    // One handler serves two dialogs, since saving a new user opens the password form from inside
    // the user dialog. The cast tells them apart, and the counter shows how often a password was
    // asked.
    m_Modal = [&](QDialog& p_J) {
        if (auto* s = qobject_cast<TSenhaForm*>(&p_J)) {
            ++senhasPedidas;
            s->EditSenha->setText("primeira");
            s->EditConfirma->setText("primeira");
            s->BtOk->click();
            return s->result();
        }
        auto& d = static_cast<TfrmIncluirUsuario&>(p_J);
        EXPECT_FALSE(d.ComboStatus->isEnabled());
        d.EditNome->setText("Pedro Alves");
        // On the first pass no password has been asked and the e-mail is empty, so the login typed
        // is "maria", which the fixture already has.
        d.EditLogin->setText(senhasPedidas == 0 && d.EditEmail->text().isEmpty() ? "maria" : "pedro");
        // In Qt setText does not emit textEdited, so the signal is sent by hand as typing would
        // do.
        emit d.EditLogin->textEdited(d.EditLogin->text());
        d.EditEmail->setText("p@cartorio.br");
        d.BtGravar->click();
        // The refused save leaves the dialog open, and the same dialog is saved again with a free
        // login.
        if (d.result() != QDialog::Accepted) {
            d.EditLogin->setText("PEDRO");
            d.BtGravar->click();
        }
        return d.result();
    };
    frame->BtAdic->click();
    EXPECT_EQ(Textos().value(0), QString("O Usuário \"MARIA\" já está cadastrado no sistema !!"));
    // Two saves but one password form: the refused login never got that far.
    EXPECT_EQ(senhasPedidas, 1);
    // The fields are the login, the demand to change the password, set to 1, and type U for a
    // user.
    EXPECT_EQ(Escalar("SELECT UCLOGIN || '|' || UCUSEREXPIRED || '|' || UCTYPEREC FROM UC_USUARIOS WHERE UCIDUSER = 301")
                  .toString(),
              "PEDRO|1|U");
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_PERMISSOES WHERE UCIDUSER = 301 AND UCCOMPONENTE = 'ActnTrocarSenha'"), 1);
    EXPECT_EQ(frame->IdSelecionado(), 301);
    // The handler above treats whatever is not a password form as the user dialog, so it is
    // replaced before the login can open something else.
    m_Modal = [](QDialog&) { return int(QDialog::Rejected); };
    EXPECT_EQ(VerificaLogin(UC(), "PEDRO", "primeira", false, false), LOGIN_ACEITO);
    EXPECT_TRUE(UC().CurrentUser().PasswordUserExpired);
    UC().UsersLogged.DelCurrentUser();

    // Altering renames and deactivates; the demanded change stays; the key follows.
    m_Modal = [](QDialog& p_J) {
        auto& d = static_cast<TfrmIncluirUsuario&>(p_J);
        EXPECT_EQ(d.EditLogin->text(), "PEDRO");
        EXPECT_TRUE(d.ComboStatus->isEnabled());
        d.EditNome->setText("Pedro A. Alves");
        // Index 1 is the inactive status, which the query below reads back as UCINATIVO 1.
        d.ComboStatus->setCurrentIndex(1);
        d.BtGravar->click();
        return d.result();
    };
    frame->BtAlt->click();
    EXPECT_EQ(Escalar("SELECT UCUSERNAME || '|' || UCINATIVO || '|' || UCUSEREXPIRED FROM UC_USUARIOS WHERE UCIDUSER = 301")
                  .toString(),
              "Pedro A. Alves|1|1");
    // Login and password are the ones accepted before; only the status has changed since.
    EXPECT_EQ(VerificaLogin(UC(), "PEDRO", "primeira", false, false), LOGIN_INATIVO);
}

}  // namespace
