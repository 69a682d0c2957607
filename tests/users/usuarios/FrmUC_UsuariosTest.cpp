// The users and profiles registers under the offscreen platform, driven by
// their widgets' names on a real embedded database: a profile and a user
// made, altered and given rights, then logging in with exactly those rights.
#include "core/base/Texto.h"
#include "core/data/DataSetMemoria.h"
#include "core/system/Embaralha.h"
#include "shell/forms/PnlPesquisa.h"
#include "tests/users/usuarios/UsuariosBanco.h"
#include "users/login/UCLogin.h"
#include "users/permissoes/UserPermis.h"
#include "users/rights/UCRights.h"
#include "users/usuarios/FrmUC_PerfilUsuario.h"
#include "users/usuarios/FrmUC_Usuarios.h"
#include "users/usuarios/UC_UsuariosCTR.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Adds to the base fixture a way to grant rights through the real editor window and a lookup of
// ids by login, which serves users and profiles alike because both are kept in UC_USUARIOS.
class FrmUC_UsuariosTest : public TUsuariosBanco {
protected:
    // Ticks the named actions in the rights editor the form opens and saves.
    void DaDireitosPeloEditor(QPushButton* p_Botao, const QStringList& p_Acoes, QString* p_Titulo = nullptr)
    {
        // Tells whether the click opened the editor at all; if the handler never ran, the checks
        // inside it would be skipped without a failure.
        bool abriu = false;
        m_Modal = [&](QDialog& p_Janela) {
            auto* e = qobject_cast<TUserPermis*>(&p_Janela);
            if (!e)
                return int(QDialog::Rejected);
            abriu = true;
            if (p_Titulo)
                *p_Titulo = e->windowTitle();
            // The editor is handed to this function instead of being run as a dialog, so the trees
            // are built here before their nodes are looked up.
            e->MontaArvores();
            for (const QString& a : p_Acoes) {
                QTreeWidgetItem* no = No(e->TreeAction, a);
                EXPECT_NE(no, nullptr) << a.toStdString();
                // AlternaNo switches the tick, so calling it on a node that is already the user's
                // own would take the right away.
                if (no && TUserPermis::Selecionado(no) != 1)
                    e->AlternaNo(no);
            }
            EXPECT_TRUE(e->Grava());
            return int(QDialog::Accepted);
        };
        p_Botao->click();
        // The function holds references to locals of this method, so it must not stay set after
        // the return.
        m_Modal = nullptr;
        EXPECT_TRUE(abriu);
    }
    int IdDe(const char* p_Login) const
    {
        // An unknown login gives 0, so the callers check for an id above 0 before they use it.
        return Escalar(QStringLiteral("SELECT UCIDUSER FROM UC_USUARIOS WHERE UCLOGIN = '%1'").arg(QLatin1String(p_Login)))
            .toInt();
    }
};

TEST_F(FrmUC_UsuariosTest, AProfileAndAUserMadeAlteredAndGivenRightsLogInWithExactlyThoseRights)
{
    // The profile.
    TFrmCadastro& fp = Abre(std::make_unique<TFrmUC_PerfilUsuario>());
    EXPECT_EQ(fp.LblTitulo->text(), "PERFIL DE USUÁRIOS");
    fp.ActnIncluir->trigger();
    // Typed in small letters on purpose: the checks below find the name and the login stored as
    // BALCAO.
    Controle<QLineEdit>("EdtNomePerfil")->setText("balcao");
    fp.ActnGravar->trigger();
    EXPECT_TRUE(Numeros().contains(15)) << Textos().join("|").toStdString();
    const int perfil = IdDe("BALCAO");
    ASSERT_GT(perfil, 0);
    // A profile shares the users' table and is told apart by type P. It has no login box, so its
    // name serves as the login too.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT UCTYPEREC || '|' || UCUSERNAME FROM UC_USUARIOS WHERE UCIDUSER = %1")
                          .arg(perfil))
                  .toString(),
              "P|BALCAO");
    // Altered: renamed.
    PesquisaTodos("Nome", "BAL");
    // The search has to leave exactly one record, because the alteration works on the row selected
    // in CDSConsulta.
    ASSERT_EQ(fp.CDSConsulta().QuantidadeRegistros(), 1);
    fp.ActnAlterar->trigger();
    EXPECT_EQ(Controle<QLineEdit>("EdtNomePerfil")->text(), "BALCAO");
    Controle<QLineEdit>("EdtNomePerfil")->setText("BALCAO CIVIL");
    // Messages pile up in the recorder. Without this, the 15 from the first save would satisfy the
    // check after the second.
    Gravador().Limpa();
    fp.ActnGravar->trigger();
    EXPECT_TRUE(Numeros().contains(15)) << Textos().join("|").toStdString();
    // Renaming moves the login along with the name but keeps the id, so links and rights that
    // point to the profile still hold.
    EXPECT_EQ(IdDe("BALCAO CIVIL"), perfil);
    PesquisaTodos("Nome", "BAL");
    QString titulo;
    DaDireitosPeloEditor(Controle<QPushButton>("BtnPermissoes"), {"Jornal"}, &titulo);
    EXPECT_TRUE(titulo.startsWith("ZIDAZUZO : ")) << titulo.toStdString();

    // The user, linked to clerk 1 and to the profile.
    TFrmCadastro& fu = Abre(std::make_unique<TFrmUC_Usuarios>());
    EXPECT_EQ(fu.LblTitulo->text(), "USUÁRIOS");
    fu.ActnIncluir->trigger();
    // Picks clerk 1, and the user's full name is taken from that record: the row read below says
    // MARIA DA SILVA, although only the login MARIA was typed.
    Controle<TPnlPesquisa>("PnlPesquisaColaborador")->MostraDados("1");
    Controle<QLineEdit>("EdtLogin")->setText("MARIA");
    Controle<QLineEdit>("EdtSenha")->setText("segredo");
    Controle<QLineEdit>("EdtConfirmacao")->setText("segredo");
    Controle<TPnlPesquisa>("PnlPesquisaPerfil")->MostraDados(QString::number(perfil));
    Gravador().Limpa();
    fu.ActnGravar->trigger();
    EXPECT_TRUE(Textos().contains("As inclusões/alterações entram em vigor no próximo login do usuário."))
        << Textos().join("|").toStdString();
    const int id = IdDe("MARIA");
    ASSERT_GT(id, 0);
    // UCUSEREXPIRED is 1, so a new user has to change the password. The stored password is a hash
    // made with the user's id, so the same password gives another text for another user.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT UCUSERNAME || '|' || UCIDDUXOR || '|' || UCUSEREXPIRED || '|' || "
                                     "UCPASSWORD FROM UC_USUARIOS WHERE UCIDUSER = %1")
                          .arg(id))
                  .toString(),
              "MARIA DA SILVA|1|1|" + HashSenhaUsuario("segredo", id));
    // The profile link and the change-password right came with the same save.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT UCPROFILE FROM UC_USERPERFILMOD WHERE UCIDUSER = %1 AND UC_IDMODULO = 77")
                          .arg(id))
                  .toInt(),
              perfil);
    // The key is part of the condition, so a count of 1 means that the row exists and also carries
    // a valid key. The label is the bare application name, as this right is shared by the modules.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM UC_PERMISSOES WHERE UCIDUSER = %1 AND UCCOMPONENTE = "
                                     "'ActnTrocarSenha' AND UCKEY = '%2'")
                          .arg(id)
                          .arg(HashSenha(QString::number(id) + "ZIDAZUZO" + "ActnTrocarSenha")))
                  .toInt(),
              1);

    // Altered: supervisor kinds and a whole e-mail account.
    PesquisaTodos("Login", "MARIA");
    ASSERT_EQ(fu.CDSConsulta().QuantidadeRegistros(), 1);
    fu.ActnAlterar->trigger();
    EXPECT_EQ(Controle<QLineEdit>("EdtLogin")->text(), "MARIA");
    // The two ticks are kept together as the text "T$", which is encoded before it is stored, like
    // the SMTP password.
    Controle<QCheckBox>("ChckBxTabelionato")->setChecked(true);
    Controle<QCheckBox>("ChckBxFinanceiro")->setChecked(true);
    Controle<QLineEdit>("EdtSMTP")->setText("smtp.cartorio.local");
    Controle<QLineEdit>("EdtPorta")->setText("587");
    Controle<QLineEdit>("EdtUsuarioEmail")->setText("maria");
    Controle<QLineEdit>("EdtSenhaEmail")->setText("SenhaSMTP");
    Gravador().Limpa();
    fu.ActnGravar->trigger();
    EXPECT_TRUE(Numeros().contains(15)) << Textos().join("|").toStdString();
    const QString tipos = Escalar(QStringLiteral("SELECT UCTIPO_SUPERVISOR FROM UC_USUARIOS WHERE UCIDUSER = %1").arg(id))
                              .toString();
    const QString senhaSmtp =
        Escalar(QStringLiteral("SELECT UCEMAIL_SENHA FROM UC_USUARIOS WHERE UCIDUSER = %1").arg(id)).toString();
    // Each text is checked twice: it must not be stored as typed, and it must decode back to what
    // was typed. A save that skipped the encoding would fail the first check.
    EXPECT_NE(tipos, "T$");
    EXPECT_EQ(DecodificaTexto(tipos, TInfoConexao::ChaveTextosGuardados()), "T$");
    EXPECT_NE(senhaSmtp, "SenhaSMTP");
    EXPECT_EQ(DecodificaTexto(senhaSmtp, TInfoConexao::ChaveTextosGuardados()), "SenhaSMTP");
    // The row key is worked out over the encoded supervisor text as it stands in the column, not
    // over "T$". Changing the column by itself would therefore break the key.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT UCKEY FROM UC_USUARIOS WHERE UCIDUSER = %1").arg(id)).toString(),
              ChaveLinhaUsuario(QString::number(id), "MARIA", "0", "0", tipos, QString()));
    // The audit of the alteration never holds the SMTP password.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_AUDITORIA WHERE INFORMACAO CONTAINING 'SenhaSMTP'").toInt(), 0);

    // The user's own right.
    PesquisaTodos("Login", "MARIA");
    DaDireitosPeloEditor(Controle<QPushButton>("BtnPermissoes"), {"Cidade"});

    // The login: the user's own right, the profile's, the change-password
    // right, and nothing else. The forced change has its own tests.
    Sql(QStringLiteral("UPDATE UC_USUARIOS SET UCUSEREXPIRED = 0 WHERE UCIDUSER = %1").arg(id));
    Gravador().Limpa();
    ASSERT_EQ(VerificaLogin(UC(), "MARIA", "segredo", false, false), LOGIN_ACEITO) << Textos().join("|").toStdString();
    EXPECT_EQ(UC().CurrentUser().UserID, id);
    ::AplicaDireitos(UC());
    // ActnCidade is the user's own right, ActnJornal comes from the profile and ActnTrocarSenha
    // from the first save. ActnNivelSeguranca was given by nobody, so it shows that the login adds
    // nothing more.
    for (auto [nome, liberada] : {std::pair{"ActnCidade", true}, std::pair{"ActnJornal", true},
                                  std::pair{"ActnTrocarSenha", true}, std::pair{"ActnNivelSeguranca", false}}) {
        SCOPED_TRACE(nome);
        auto* a = m_Acoes.findChild<QAction*>(QString::fromLatin1(nome));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->isEnabled() && a->isVisible(), liberada);
    }
    // Logs the user out again, so that no session is left when the fixture is taken down.
    UC().UsersLogged.DelCurrentUser();
    UC().CurrentUser().UserID = 0;
}

TEST_F(FrmUC_UsuariosTest, SaveChecksAsATableOfCases)
{
    // User 50 holds clerk 2 and the login JOSE, and profile 51 holds the login CAIXA. The cases
    // below run into these two rows.
    Sql("INSERT INTO UC_USUARIOS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, UCTYPEREC, UCIDDUXOR) VALUES "
        "(50, 'JOSE SOUZA', 'JOSE', 'X', 'U', '2')");
    Sql("INSERT INTO UC_USUARIOS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, UCTYPEREC) VALUES "
        "(51, 'CAIXA', 'CAIXA', 'X', 'P')");
    struct Caso {
        const char* nome;
        const char* clerk;
        const char* login;
        const char* confirmacao;
        const char* smtp;
        int porta;
        const char* conta;
        const char* senhaSmtp;
        QList<int> mensagens;
    };
    // The e-mail account is all or nothing: a host alone, or one with port and account but no
    // password, gives 64, while a complete or an empty account passes. The third case breaks three
    // rules and expects three messages in order: 76 for the clerk, 76 for the login and 8 for the
    // confirmation. So checking goes on after the first error, and a profile's login counts as
    // taken.
    const Caso casos[] = {
        {"only the SMTP host", "1", "ANA", "abc", "smtp.x", 0, "", "", {64}},
        {"host, port and account without password", "1", "ANA", "abc", "smtp.x", 25, "ana", "", {64}},
        {"clerk taken, login of a profile, wrong confirmation", "2", "CAIXA", "xyz", "", 0, "", "", {76, 76, 8}},
        {"login of another user", "1", "JOSE", "abc", "", 0, "", "", {76}},
        {"the whole account", "1", "ANA", "abc", "smtp.x", 25, "ana", "Segredo", {}},
        {"no account", "1", "ANA2", "abc", "", 0, "", "", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Gravador().Limpa();
        // The copy belongs to the class and not to the object, so it is dropped to keep one case
        // from affecting the next.
        TUC_UsuariosCTR::EsqueceCopia();
        TUC_UsuariosCTR u;
        // Differs from 50 and 51, so both rows count as belonging to somebody else.
        u.UCIDUSER = 60;
        u.UCTYPEREC = "U";
        u.UCUSERNAME = "ANA";
        u.UCIDDUXOR = QString::fromLatin1(c.clerk);
        u.UCLOGIN = QString::fromLatin1(c.login);
        u.UCPASSWORD = "abc";
        u.SENHA_CONFIRMACAO = QString::fromLatin1(c.confirmacao);
        u.UCEMAIL_SMTP = QString::fromLatin1(c.smtp);
        u.UCEMAIL_PORTA = c.porta;
        u.UCEMAIL_USUARIO = QString::fromLatin1(c.conta);
        u.UCEMAIL_SENHA = QString::fromLatin1(c.senhaSmtp);
        // Reset on both sides of the check, so that nothing gathered for one case is carried into
        // another.
        TModel::InicializaScript();
        const bool passou = u.PodeGravar(TModel::OP_INSERIR);
        TModel::InicializaScript();
        EXPECT_EQ(passou, c.mensagens.isEmpty());
        EXPECT_EQ(Numeros(), c.mensagens) << Textos().join("|").toStdString();
        if (passou) {
            // PodeGravar does more than check: when it passes, the plain "abc" has been replaced
            // by its hash for id 60 and the row key has been filled in. After that the object no
            // longer holds the typed password.
            EXPECT_EQ(u.UCPASSWORD, HashSenhaUsuario("abc", 60));
            EXPECT_EQ(u.UCKEY, u.ChaveLinha());
        }
    }
}

TEST_F(FrmUC_UsuariosTest, WhoMayAlterAndResetWhomAsATableOfCases)
{
    Sql("INSERT INTO UC_USUARIOS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, UCTYPEREC, UCINATIVO) VALUES "
        "(999999998, 'QUORVANTE', 'QUORVANTE', 'X', 'U', 0)");
    // Written as update or insert because the administrator may already be in the database, where
    // a plain insert would fail on the id.
    Sql("UPDATE OR INSERT INTO UC_USUARIOS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, UCTYPEREC, UCINATIVO) VALUES "
        "(999999999, 'ADMINISTRADOR', 'ADMINISTRADOR', 'X', 'U', 0) MATCHING (UCIDUSER)");
    Sql("INSERT INTO UC_USUARIOS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, UCTYPEREC, UCIDDUXOR, UCINATIVO) VALUES "
        "(50, 'JOSE SOUZA', 'JOSE', 'X', 'U', '2', 0)");
    // The password given by a reset comes from this setting, so 482 is what the messages and the
    // hash below must show.
    Sql("INSERT INTO CONFIGURACAO (MAQUINA, IDENTIFICADOR, PARAMETRO, CONTEUDO) VALUES "
        "('GERAL', 'TFrmUC_Usuarios', 'SENHA_REDEFINICAO', '482')");
    auto form = std::make_unique<TFrmUC_Usuarios>();
    // Abre takes over the form, so a plain pointer is kept to reach members that the base class
    // does not offer.
    TFrmUC_Usuarios* f = form.get();
    Abre(std::move(form));
    f->RdFiltroTodos->setChecked(true);
    struct Caso {
        const char* nome;
        int logado;
        const char* loginLogado;
        bool administrador;
        const char* linha;  // login of the selected row
        bool alterar;       // the data page opens
        QString mensagemReset;
    };
    const QString ok = QStringLiteral("Senha redefinida com sucesso!");
    // Altering and resetting follow separate rules. QUORVANTE may reset the administrator's
    // password but not alter the row, while someone who is not an administrator may alter JOSE but
    // not reset him.
    const Caso casos[] = {
        {"a clerk alters and resets a clerk", 7, "GESTOR", true, "JOSE", true, ok},
        {"a clerk and the administrator's row", 7, "GESTOR", true, "ADMINISTRADOR", false,
         "Somente o usuário ADMINISTRADOR/QUORVANTE pode redefinir a senha do ADMINISTRADOR."},
        {"the administrator and QUORVANTE's row", 999999999, "ADMINISTRADOR", true, "QUORVANTE", false,
         "Somente o usuário QUORVANTE pode redefinir sua senha."},
        {"QUORVANTE resets the administrator", 999999998, "QUORVANTE", true, "ADMINISTRADOR", false, ok},
        {"not an administrator", 7, "GESTOR", false, "JOSE", true,
         "Você não é um Administrador do sistema.\r\nSomente Administrardores podem redefinir senha."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The form asks these shared values who is logged in, so each case sets all three and
        // needs no real login.
        TUsuarioLogado::UCIdUser = c.logado;
        TUsuarioLogado::NomeLogin = QString::fromLatin1(c.loginLogado);
        TUsuarioLogado::AdministradorSistema = c.administrador;
        // Puts every row back to a known state. A password that is still 'X' afterwards proves
        // that a refused reset wrote nothing.
        Sql("UPDATE UC_USUARIOS SET UCPASSWORD = 'X', UCUSEREXPIRED = 0");
        PesquisaTodos("Login", QString::fromLatin1(c.linha));
        ASSERT_EQ(f->CDSConsulta().QuantidadeRegistros(), 1);
        const int id = f->CDSConsulta().CampoPorNome("UCIDUSER").ComoInteiro();
        Gravador().Limpa();
        f->ActnAlterar->trigger();
        // The form goes into editing only when the alteration is allowed. In that case it is
        // cancelled again below, so that the reset starts from the search and not from an open
        // edit.
        EXPECT_EQ(f->go_Operacao == opEdicao, c.alterar);
        if (!c.alterar)
            EXPECT_EQ(Textos(), QStringList{QStringLiteral("Usuário ") + c.linha +
                                            QStringLiteral(" só pode ser alterado por ele mesmo")});
        else
            f->ActnCancelar->trigger();
        Gravador().Limpa();
        // Answers yes to the confirmation that a permitted reset asks for first.
        Gravador().Responde(RESP_SIM);
        f->ActnRedefinirSenha->trigger();
        // Stops here if nothing was shown, because last() must not be called on an empty list.
        ASSERT_FALSE(Textos().isEmpty());
        EXPECT_EQ(Textos().last(), c.mensagemReset);
        const bool redefiniu = c.mensagemReset == ok;
        EXPECT_EQ(Escalar(QStringLiteral("SELECT UCPASSWORD FROM UC_USUARIOS WHERE UCIDUSER = %1").arg(id)).toString(),
                  redefiniu ? HashSenhaUsuario("482", id) : QStringLiteral("X"));
        // A reset also marks the password as expired, so the user has to replace the shared 482.
        EXPECT_EQ(Escalar(QStringLiteral("SELECT UCUSEREXPIRED FROM UC_USUARIOS WHERE UCIDUSER = %1").arg(id)).toInt(),
                  redefiniu ? 1 : 0);
        if (redefiniu) {
            // The first message is the question with the new password in it, and the last one is
            // the result checked above.
            EXPECT_TRUE(Textos().first().contains("A nova senha será:  482")) << Textos().first().toStdString();
        }
    }
}

}  // namespace
