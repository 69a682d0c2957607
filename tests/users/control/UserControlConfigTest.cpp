/*
 * Checks how the user control is configured and started, first alone and then inside its form. The
 * early tests use a component whose connector has no connection, to see which settings Loaded
 * refuses, when the start-up work runs and what the setting groups copy. The form tests work on
 * the fixture's database and check what the form hands to the component, how the mail takes over
 * the administrator's account, and the connector's operations. The mail account comes from static
 * values in TInfoConexao, so the form fixture resets them after each test.
 */
#include "tests/users/control/ControleUsuarioBanco.h"

#include "core/state/InfoConexao.h"
#include "users/messages/UCApplicationMessage.h"
#include "users/control/MailUserControl.h"
#include "users/control/UCGUID.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <functional>

namespace {

// A component set up as the host form does, on a connector without connection.
struct TComponenteSolto {
    TComponenteSolto()
    {
        uc.ApplicationID = QStringLiteral("ZIDAZUZO");
        uc.ModuloID = QStringLiteral("ZUZADADI");
        uc.SetDataConnector(&conector);
        TUCTableUsers& u = uc.TableUsers;
        // Loaded only wants these names to be filled in, so the same X will do for all of them.
        for (QString* c : {&u.FieldUserID, &u.FieldUserName, &u.FieldLogin, &u.FieldPassword, &u.FieldEmail,
                           &u.FieldPrivileged, &u.FieldTypeRec, &u.FieldProfile, &u.FieldKey, &u.TableName})
            *c = QStringLiteral("X");
        TUCTableRights& r = uc.TableRights;
        for (QString* c : {&r.FieldUserID, &r.FieldModule, &r.FieldComponentName, &r.FieldFormName, &r.FieldKey,
                           &r.TableName})
            *c = QStringLiteral("X");
    }
    // Declared before uc, and so destroyed after it: the component never outlives the connector it
    // points to.
    TUCDBXConn conector;
    TUserControl uc;
};

TEST(TUserControlLoaded, SettingErrorsStopWithTheTextsOfTheLanguage)
{
    const QString usuarios = TextoIdioma(TUCLanguage::ucPortuguesBr, "MsgExceptUsersTable");
    const QString direitos = TextoIdioma(TUCLanguage::ucPortuguesBr, "MsgExceptRightsTable");
    struct Caso {
        const char* nome;
        std::function<void(TUserControl&)> estraga;
        QString texto;
    };
    // Each case spoils one setting of a component that is otherwise complete. A missing table name
    // gives the plain text of the table, while a missing field adds a line with a name and three
    // asterisks.
    const Caso casos[] = {
        {"no connector", [](TUserControl& uc) { uc.SetDataConnector(nullptr); }, "Propriedade DataConnector não definida!"},
        {"no application", [](TUserControl& uc) { uc.ApplicationID.clear(); },
         "Na propriedade ApplicationID informe um nome para identificar a aplicação na tabela de permissões"},
        {"no module", [](TUserControl& uc) { uc.ModuloID.clear(); },
         "Na propriedade ModuloID informe um nome para identificar módulo na tabela de usuários logados"},
        {"no users table", [](TUserControl& uc) { uc.TableUsers.TableName.clear(); }, usuarios},
        {"no user id", [](TUserControl& uc) { uc.TableUsers.FieldUserID.clear(); }, usuarios + "\r\nFieldUserID***"},
        {"no key", [](TUserControl& uc) { uc.TableUsers.FieldKey.clear(); }, usuarios + "\r\nFieldKey***"},
        {"no rights table", [](TUserControl& uc) { uc.TableRights.TableName.clear(); }, direitos},
        {"no rights user", [](TUserControl& uc) { uc.TableRights.FieldUserID.clear(); }, direitos + "\r\nFieldProfile***"},
        {"no rights form", [](TUserControl& uc) { uc.TableRights.FieldFormName.clear(); },
         direitos + "\r\nFieldFormName***"},
        {"english", [](TUserControl& uc) { uc.SetLanguage(TUCLanguage::ucEnglish); uc.ModuloID.clear(); },
         "In the property \"ModuloID\" inform a name to identify the module in the chart of users logged"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TComponenteSolto s;
        int inicios = 0;
        // Counts the signal to show that the settings are checked first: when Loaded throws, the
        // application has not been told to start.
        QObject::connect(&s.uc, &TUserControl::OnStartApplication, [&inicios] { ++inicios; });
        c.estraga(s.uc);
        try {
            s.uc.Loaded();
            ADD_FAILURE() << "no error";
        } catch (const EUserControl& e) {
            EXPECT_EQ(e.Mensagem(), c.texto);
        }
        EXPECT_EQ(inicios, 0);
    }
    TComponenteSolto certo;
    int inicios = 0;
    QObject::connect(&certo.uc, &TUserControl::OnStartApplication, [&inicios] { ++inicios; });
    EXPECT_NO_THROW(certo.uc.Loaded());
    // The signal comes even with AutoStart off; only the start-up work behind Iniciado depends on
    // that switch.
    EXPECT_EQ(inicios, 1);
    EXPECT_FALSE(certo.uc.Iniciado());  // AutoStart is off
}

TEST(TUserControlLoaded, TheStartUpWorkWaitsForTheConnection)
{
    TComponenteSolto s;
    s.uc.AutoStart = true;
    s.uc.Loaded();
    // Gives a start that did not wait for the connection its chance to run, so the false below
    // means that it is really waiting.
    QCoreApplication::processEvents();
    EXPECT_FALSE(s.uc.Iniciado());
    TDMServer servidor(false);  // no database address: it stays unconnected, and only its presence counts
    s.conector.SetConnection(&servidor);
    QElapsedTimer t;
    t.start();
    // The start comes through the event loop, so events are run until it has happened or 5 seconds
    // are over. The check after the loop tells the two apart.
    while (!s.uc.Iniciado() && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(s.uc.Iniciado());
    // servidor was declared after s and is destroyed before it, so the connector has to let go of
    // it here.
    s.conector.SetConnection(nullptr);
}

TEST(TUCConfiguracoes, ActionAndMenuItemExcludeEachOther)
{
    QAction acao, item;
    TUCUser u;
    u.SetMenuItem(&item);
    EXPECT_EQ(u.MenuItem(), &item);
    u.SetAction(&acao);
    EXPECT_EQ(u.Action(), &acao);
    EXPECT_EQ(u.MenuItem(), nullptr);
    u.SetMenuItem(&item);
    EXPECT_EQ(u.Action(), nullptr);
    u.SetAction(nullptr);  // clearing one leaves the other
    EXPECT_EQ(u.MenuItem(), &item);
    {
        QAction passageira;
        // The action dies at the end of this block while u still refers to it.
        u.SetAction(&passageira);
    }
    EXPECT_EQ(u.Action(), nullptr);  // a destroyed action clears the reference
}

TEST(TUCConfiguracoes, AssignCopiesWhatEachGroupCopies)
{
    TUCLogin origem, destino;
    origem.MaxLoginAttempts = 3;
    origem.DaysOfSunExpired = 10;
    origem.AutoLogin.Active = true;
    origem.InitialLogin.User = QStringLiteral("admin");
    destino.Assign(origem);
    EXPECT_EQ(destino.MaxLoginAttempts, 3);
    // The 10 of the source is not copied: destino keeps the 30 it began with. The two nested
    // groups stay behind as well and have to be assigned on their own.
    EXPECT_EQ(destino.DaysOfSunExpired, 30);
    EXPECT_FALSE(destino.AutoLogin.Active);
    EXPECT_TRUE(destino.InitialLogin.User.isEmpty());

    TUCAutoLogin a1, a2;
    a1.Active = true;
    a1.User = "u";
    a1.Password = "p";
    // Set to the opposite of the default, as otherwise the check on a2 could not show that this
    // switch is left out of the copy.
    a1.MessageOnError = false;
    a2.Assign(a1);
    EXPECT_TRUE(a2.Active);
    EXPECT_EQ(a2.User, "u");
    EXPECT_EQ(a2.Password, "p");
    EXPECT_TRUE(a2.MessageOnError);

    TUCInitialLogin i1, i2;
    i1.User = "admin";
    i1.Email = "a@b";
    i1.Password = "p";
    i2.Assign(i1);
    EXPECT_EQ(i2.User, "admin");
    EXPECT_EQ(i2.Password, "p");
    EXPECT_TRUE(i2.Email.isEmpty());

    QObject lista, gerente;
    TUCControlRight c1, c2;
    c1.ActionList = &lista;
    c1.ActionManager = &gerente;
    c2.Assign(c1);
    EXPECT_EQ(c2.ActionList, &lista);
    // Of the two references only ActionList is copied; both are plain pointers to objects owned by
    // the test.
    EXPECT_EQ(c2.ActionManager, nullptr);
}

TEST(TUCGUID, TextForms)
{
    const QString g = TUCGUID::NovoGUIDString();
    // 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters.
    EXPECT_EQ(g.size(), 38);
    EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$").match(g).hasMatch());
    EXPECT_NE(g, TUCGUID::NovoGUIDString());
    const QUuid u = TUCGUID::FromString(g);
    EXPECT_EQ(TUCGUID::ToString(u), g);
    // The letters may come in either case when read, though ToString writes them as capitals.
    EXPECT_TRUE(TUCGUID::EqualGUIDs(u, TUCGUID::FromString(g.toLower())));
    EXPECT_EQ(TUCGUID::ToQuotedString(u), "'" + g + "'");
    EXPECT_TRUE(TUCGUID::IsEmptyGUID(TUCGUID::EmptyGUID()));
    EXPECT_FALSE(TUCGUID::IsEmptyGUID(u));
    EXPECT_EQ(TUCGUID::ToString(TUCGUID::EmptyGUID()), "{00000000-0000-0000-0000-000000000000}");
    // Text that is no GUID gives the empty one and raises no error, so a caller has to ask
    // IsEmptyGUID to notice it.
    EXPECT_TRUE(TUCGUID::IsEmptyGUID(TUCGUID::FromString("não é guid")));
}

class FrmUserControlTest : public TControleUsuarioBanco {
protected:
    void TearDown() override
    {
        TInfoConexao::Reinicia();
        TControleUsuarioBanco::TearDown();
    }
};

TEST_F(FrmUserControlTest, TheMainWindowHandsItsActionsAndEndsTheComponents)
{
    QObject gerente;
    QAction perfil, sair, trocar, usuarios, menu;
    // Given first so that the check at the end of this group means something: handing over the
    // users action must clear this menu item.
    UC().User.SetMenuItem(&menu);
    m_Form->InicializaControleUsuario(&gerente, &perfil, &sair, &trocar, &usuarios);
    EXPECT_EQ(UC().ControlRight.ActionManager, &gerente);
    EXPECT_EQ(UC().UserProfile.Action(), &perfil);
    EXPECT_EQ(UC().UsersLogoff.Action(), &sair);
    EXPECT_EQ(UC().UserPasswordChange.Action(), &trocar);
    EXPECT_EQ(UC().User.Action(), &usuarios);
    EXPECT_EQ(UC().User.MenuItem(), nullptr);

    m_Form->UCApplicationMessageDUXOR()->Active = true;
    m_Form->FinalizaControleUsuario();
    EXPECT_FALSE(m_Form->UCApplicationMessageDUXOR()->Active);
    // The mail test below finds 587 in a form whose account was never set, so the 0 comes from
    // FinalizaControleUsuario.
    EXPECT_EQ(m_Form->UCMail()->Porta, 0);
}

TEST_F(FrmUserControlTest, TheMailTakesTheAdministratorsAccountAndSwitches)
{
    TMailUserControl& mail = *m_Form->UCMail();
    // The sender decides: while it is empty nothing is taken over, not even the SMTP server filled
    // in on the next line.
    TInfoConexao::EmailAdmin_Remetente.clear();
    TInfoConexao::EmailAdmin_SMTP = QStringLiteral("smtp.cartorio.test");
    m_Form->ConfiguraEmailAdmin();  // no sender: the mail keeps its own account
    EXPECT_TRUE(mail.ServidorSMTP.isEmpty());
    EXPECT_EQ(mail.Porta, 587);

    struct Caso {
        const char* ssl;
        TUCAuthType auth;
    };
    for (const Caso& c : {Caso{"S", TUCAuthType::atSASL}, Caso{"N", TUCAuthType::atNone}}) {
        SCOPED_TRACE(c.ssl);
        TInfoConexao::EmailAdmin_Remetente = QStringLiteral("cartorio@cartorio.test");
        // The port is kept as text and may have spaces round it; they are dropped before it
        // becomes the number 465.
        TInfoConexao::EmailAdmin_Porta = QStringLiteral(" 465 ");
        TInfoConexao::EmailAdmin_Usuario = QStringLiteral("conta");
        TInfoConexao::EmailAdmin_Senha = QStringLiteral("segredo");
        TInfoConexao::EmailAdmin_SSL = QString::fromLatin1(c.ssl);
        m_Form->ConfiguraEmailAdmin();
        EXPECT_EQ(mail.ServidorSMTP, "smtp.cartorio.test");
        EXPECT_EQ(mail.Porta, 465);
        EXPECT_EQ(mail.EmailRemetente, "cartorio@cartorio.test");
        EXPECT_EQ(mail.Usuario, "conta");
        EXPECT_EQ(mail.Senha, "segredo");
        EXPECT_EQ(mail.AuthType, c.auth);
    }

    // Only a capital S switches a mail on; s, X and an empty text leave it off. The first two rows
    // are opposites, so each switch is seen both on and off.
    const char* valores[][3] = {{"S", "N", "S"}, {"N", "S", "N"}, {"s", "X", ""}};
    for (const auto& v : valores) {
        SCOPED_TRACE(std::string(v[0]) + v[1] + v[2]);
        TInfoConexao::EnviaEmailInclusao = QString::fromLatin1(v[0]);
        TInfoConexao::EnviaEmailAlteracao = QString::fromLatin1(v[1]);
        TInfoConexao::EnviaEmailEsqueceu = QString::fromLatin1(v[2]);
        m_Form->ConfiguraEmailSenha();
        EXPECT_EQ(mail.AdicionaUsuario.Ativo, qstrcmp(v[0], "S") == 0);
        EXPECT_EQ(mail.SenhaTrocada.Ativo, qstrcmp(v[1], "S") == 0);
        EXPECT_EQ(mail.EsqueceuSenha.Ativo, qstrcmp(v[2], "S") == 0);
    }
}

TEST_F(FrmUserControlTest, ConnectorOperations)
{
    TUCDBXConn& c = *m_Form->UCDBXConnZWX();
    EXPECT_TRUE(c.UCFindDataConnection());
    EXPECT_EQ(c.GetDBObjectName(), "DMServer.SQLConnectionServer");
    EXPECT_TRUE(c.GetTransObjectName().isEmpty());

    // the layout's own creation of the users-logged table, on another name
    UC().TableUsersLogged.TableName = QStringLiteral("UC_LOGADOS_NOVA");
    UC().UsersLogged.CriaTableUserLogado();
    // Firebird keeps unquoted names in capitals, so finding the table by a name in small letters
    // shows that the search ignores case. The query below reads the system table itself and has to
    // use capitals.
    EXPECT_TRUE(c.UCFindTable(QStringLiteral("uc_logados_nova")));
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'UC_LOGADOS_NOVA'"), 6);

    // a failing statement is shown by the server module and answered false
    EXPECT_FALSE(c.UCExecSQL(QStringLiteral("INSERT INTO UC_NADA VALUES (1)")));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_TRUE(Gravador().mensagens[0].texto.startsWith("Erro inesperado.\r\n"));
    Gravador().Limpa();
    // Without its table the log statement fails. Log must let no exception out to the caller, and
    // the one message counted is its own, because the recorder was emptied just before.
    Sql(QStringLiteral("DROP TABLE UC_LOG"));
    UC().Log(QStringLiteral("sem tabela"), 2);
    EXPECT_EQ(Gravador().mensagens.size(), 1);

    c.UCCloseConnection();
    EXPECT_FALSE(m_Servidor->SQLConnectionServer().Conectado());
    // Null takes the server away from the connector. From then on it answers false or an empty
    // name and does not fail.
    c.UCRedefineConnection(nullptr, nullptr);
    EXPECT_FALSE(c.UCFindDataConnection());
    EXPECT_TRUE(c.GetDBObjectName().isEmpty());
    EXPECT_FALSE(c.UCExecSQL(QStringLiteral("DELETE FROM UC_USUARIOS")));
    // The user row is still there, so the DELETE given to the connector without a server never
    // reached the database.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_USUARIOS"), 1);
}

}  // namespace
