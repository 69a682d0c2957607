/*
 * Follows a login's row in UC_USERSLOGGED from its writing to its removal, together with the
 * context variables that the login sets on its database connection. Loga fills the current user
 * and registers the login; the tests then read the table, or Firebird's monitoring tables, to see
 * what was stored and who can see it. The row goes at DelCurrentUser, when the host form is
 * destroyed, or when the connector is deleted, and other workstations' rows must survive. The last
 * test repeats this between two processes on a Firebird server, talking to the second one in lines
 * of text.
 */
#include "tests/users/control/ControleUsuarioBanco.h"

#include "core/system/CredenciaisBanco.h"
#include "core/data/Firebird.h"
#include "core/system/Estacao.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <map>

namespace {

// Gives the tests a fixed workstation, so the stored description can be checked whatever machine
// they run on.
class UsuariosLogadosTest : public TControleUsuarioBanco {
protected:
    void SetUp() override
    {
        TControleUsuarioBanco::SetUp();
        TFonteEstacao fonte = TFonteEstacao::DoSistema();
        // An empty environment keeps the variables of the machine running the tests out of the
        // workstation data.
        fonte.ambiente = QProcessEnvironment();
        fonte.nomeMaquina = QStringLiteral("BALCAO-01");
        DefineFonteEstacao(fonte);
    }
    void TearDown() override
    {
        // The workstation source is shared by the whole process, so it is put back before the next
        // test can read it.
        RestauraFonteEstacao();
        TControleUsuarioBanco::TearDown();
    }
    // RegistraUsuarioLogado receives just the server name and takes the user from CurrentUser(),
    // so both fields must be set first. A failed ASSERT in here marks the test as failed but
    // returns from Loga alone; the test body carries on.
    void Loga(int p_Id, const QString& p_Nome) const
    {
        UC().CurrentUser().UserID = p_Id;
        UC().CurrentUser().UserName = p_Nome;
        ASSERT_TRUE(UC().UsersLogged.RegistraUsuarioLogado(QStringLiteral("SERVIDOR-APP")));
    }
    int Linhas() const { return Conta(QStringLiteral("SELECT COUNT(*) FROM UC_USERSLOGGED")); }
    // The context variables of one attachment, by name.
    static std::map<QString, QString> Contexto(TDataSetMemoria& p_Ds)
    {
        std::map<QString, QString> m;
        // Names are trimmed so that padding can't make a key differ from the plain name looked up;
        // values stay as stored.
        for (p_Ds.Primeiro(); !p_Ds.Fim(); p_Ds.Proximo())
            m[p_Ds.Campo(0).ComoTexto().trimmed()] = p_Ds.Campo(1).ComoTexto();
        return m;
    }
};

TEST_F(UsuariosLogadosTest, TheLoginRowHoldsWhoWhereAndWhen)
{
    // The accents and the apostrophe check that the name passes through the SQL unharmed.
    Loga(42, QStringLiteral("JOSÉ D'ÁVILA"));
    const QString idLogon = UC().CurrentUser().IdLogon;
    // The logon id is a GUID in upper-case hexadecimal with its braces, 38 characters in all.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"))
                    .match(idLogon)
                    .hasMatch())
        << idLogon.toStdString();
    auto con = NovaConexao();
    // CURRENT_TIMESTAMP is read with the row so that its times are compared with the database's
    // clock and not with the test's.
    TComandoFirebird cmd(*con, QStringLiteral("SELECT UCIDLOGON, UCIDUSER, UCAPPLICATIONID, UCCOMPUTADOR, UCDATA, "
                                              "UCMODULOID, UCDATAMARCACAO, UCSERVIDOR_APLICACAO, CURRENT_TIMESTAMP "
                                              "FROM UC_USERSLOGGED"));
    cmd.Abre();
    ASSERT_TRUE(cmd.Proximo());
    EXPECT_EQ(cmd.Valor(0).toString(), idLogon);
    EXPECT_EQ(cmd.Valor(1).toString(), "42");
    EXPECT_EQ(cmd.Valor(2).toString(), "ZIDAZUZO");
    EXPECT_EQ(cmd.Valor(3).toString(), TUCUsersLogged::DescricaoEstacao());
    EXPECT_TRUE(cmd.Valor(3).toString().contains(QStringLiteral(" : BALCAO-01 : ")));
    const QDateTime agora = cmd.Valor(8).toDateTime();
    // Qt reads a two-digit year as 19yy, so 05/03/25 becomes 1925 and the added century makes it
    // 2025. The text also drops the seconds: a login at 14:07:58 is stored as 14:07, already 58
    // seconds off, hence the wider margin of 120.
    const QDateTime data = QDateTime::fromString(cmd.Valor(4).toString(), QStringLiteral("dd/MM/yy HH:mm")).addYears(100);
    EXPECT_LE(qAbs(data.secsTo(agora)), 120) << cmd.Valor(4).toString().toStdString();
    EXPECT_EQ(cmd.Valor(5).toString(), "ZUZADADI");
    const QDateTime marcacao = QDateTime::fromString(cmd.Valor(6).toString(), QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    EXPECT_LE(qAbs(marcacao.secsTo(agora)), 60) << cmd.Valor(6).toString().toStdString();
    EXPECT_EQ(cmd.Valor(7).toString(), "SERVIDOR-APP");
    EXPECT_FALSE(cmd.Proximo());
    EXPECT_TRUE(UC().UsersLogged.UsuarioJaLogado(42));
    // 4 is the beginning of 42: the id has to match whole, not as a prefix.
    EXPECT_FALSE(UC().UsersLogged.UsuarioJaLogado(4));
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(UsuariosLogadosTest, ALongWorkstationDescriptionIsCutTo80)
{
    TFonteEstacao fonte = FonteEstacao();
    fonte.nomeMaquina = QString(100, QLatin1Char('E'));
    DefineFonteEstacao(fonte);
    // The machine name alone has 100 characters, so the full text passes 80 whatever the address
    // parts hold, and the row must keep exactly its first 80.
    const QString completa = RetornaIPEstacao("CLIENTE") + " : " + fonte.nomeMaquina + " : " + RetornaEnderecoMAC();
    Loga(7, QStringLiteral("ANA"));
    EXPECT_EQ(Escalar(QStringLiteral("SELECT UCCOMPUTADOR FROM UC_USERSLOGGED")).toString(), completa.left(80));
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(UsuariosLogadosTest, TheContextStaysOnTheConnectionThatLoggedIn)
{
    Loga(42, QStringLiteral("JOSÉ D'ÁVILA"));
    // The marker takes either an expression or a number. With CURRENT_CONNECTION, the same text
    // asks each connection about itself; with an attachment number, it asks about that one.
    const QString sql = QStringLiteral("SELECT MON$VARIABLE_NAME, MON$VARIABLE_VALUE FROM MON$CONTEXT_VARIABLES "
                                       "WHERE MON$ATTACHMENT_ID = %1 ORDER BY MON$VARIABLE_NAME");
    // Opened through the component, so it runs on the connection that made the login and finds
    // exactly the two variables set there.
    auto proprio = UC().AbreConsulta(sql.arg(QStringLiteral("CURRENT_CONNECTION")));
    const auto contexto = Contexto(*proprio);
    EXPECT_EQ(contexto, (std::map<QString, QString>{{"UCESTACAO", TUCUsersLogged::DescricaoEstacao()},
                                                    {"UCUSUARIO", QStringLiteral("JOSÉ D'ÁVILA")}}));
    // another connection has none of its own, and sees them under the login's attachment
    auto con = NovaConexao();
    TComandoFirebird meu(*con, sql.arg(QStringLiteral("CURRENT_CONNECTION")));
    meu.Abre();
    EXPECT_FALSE(meu.Proximo());
    // The attachment number has to be asked through the component too. The dataset is a temporary
    // that lives until the end of this statement, so the number is taken out within it.
    const qint64 anexo = UC().AbreConsulta(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"))
                             ->Campo(0)
                             .ComoInteiro64();
    TComandoFirebird outro(*con, sql.arg(anexo));
    outro.Abre();
    // The rows come sorted by variable name, so UCESTACAO is first and UCUSUARIO second.
    ASSERT_TRUE(outro.Proximo());
    EXPECT_EQ(outro.Valor(0).toString().trimmed(), "UCESTACAO");
    ASSERT_TRUE(outro.Proximo());
    EXPECT_EQ(outro.Valor(1).toString(), QStringLiteral("JOSÉ D'ÁVILA"));
}

TEST_F(UsuariosLogadosTest, TheRowGoesAtLogoffAndWithTheComponent)
{
    // a row of another workstation stays through all of it
    Sql(QStringLiteral("INSERT INTO UC_USERSLOGGED (UCIDLOGON, UCIDUSER) VALUES ('{OUTRA}', '9')"));
    UC().UsersLogged.DelCurrentUser();  // before any login: nothing to delete
    EXPECT_EQ(Linhas(), 1);

    Loga(42, QStringLiteral("MARIA"));
    EXPECT_EQ(Linhas(), 2);
    UC().UsersLogged.DelCurrentUser();
    EXPECT_EQ(Linhas(), 1);
    EXPECT_FALSE(UC().UsersLogged.UsuarioJaLogado(42));

    Loga(42, QStringLiteral("MARIA"));
    EXPECT_EQ(Linhas(), 2);
    // Destroying the form takes the component with it, and the logged user's row must go on the
    // way. UC() can't be used after this.
    m_Form.reset();
    EXPECT_EQ(Linhas(), 1);
    // The count alone wouldn't tell which row was left; the id shows that it is the other
    // workstation's.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT UCIDLOGON FROM UC_USERSLOGGED")).toString(), "{OUTRA}");
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(UsuariosLogadosTest, RemovingTheConnectorOfALoggedUserDeletesTheRowFirst)
{
    Loga(42, QStringLiteral("MARIA"));
    EXPECT_EQ(Linhas(), 1);
    // The row can be deleted only while the connector still works, so the component has to act
    // during the connector's destruction and then drop its pointer, as the next two checks show.
    delete m_Form->UCDBXConnZWX();
    EXPECT_EQ(Linhas(), 0);
    EXPECT_EQ(UC().DataConnector(), nullptr);
    UC().Log(QStringLiteral("sem conector"), 0);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM UC_LOG")), 0);
}

TEST_F(UsuariosLogadosTest, RemovingTheConnectorBeforeALoginDeletesNothing)
{
    Sql(QStringLiteral("INSERT INTO UC_USERSLOGGED (UCIDLOGON, UCIDUSER) VALUES ('{OUTRA}', '9')"));
    // The id matches a real row, so a delete that looked at IdLogon alone, without asking whether
    // anyone had logged in, would remove it.
    UC().CurrentUser().IdLogon = QStringLiteral("{OUTRA}");  // a stale id with nobody logged
    delete m_Form->UCDBXConnZWX();
    EXPECT_EQ(Linhas(), 1);
}

// Two workstations on the Firebird server: each sees the other's login, and
// the context of each stays on its own connection.
TEST_F(UsuariosLogadosTest, TwoProcessesOnTheServerSeeEachOther)
{
    const QString servidor = BancoTeste::ServidorTeste();
    if (servidor.isEmpty())
        GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
    // The process id in the name keeps test runs going on at the same time from sharing one
    // database file.
    const QString caminho = BancoTeste::PastaParaServidor() +
                            QStringLiteral("logados_%1.fdb").arg(QCoreApplication::applicationPid());
    const QString endereco = servidor + ':' + caminho;
    QFile::remove(caminho);
    const QString erro = BancoTeste::ExecutaCriaBanco(endereco, "SYSDBA", BancoTeste::SenhaServidorTeste());
    ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
    TCredenciaisBanco cred;
    cred.senha = BancoTeste::SenhaServidorTeste();
    ASSERT_TRUE(CredenciaisBanco::Grava(cred));
    // The form was built on the server module, so it goes first. The new address is set while
    // neither exists, and both are then built again in the opposite order.
    m_Form.reset();
    m_Servidor.reset();
    TFirebird::DefineEnderecoBanco(endereco);
    m_Servidor = std::make_unique<TDMServer>();
    DefineDMServer(m_Servidor.get());
    m_Form = std::make_unique<TFrmUserControl>(m_Servidor.get());

    QProcess outro;
    // The second process gets the folder, the database address, and the id and name of the user it
    // logs in. It first answers LOGADO with its attachment number, then obeys one command per
    // line: VE asks whether a user is logged in, SAI logs off and FIM ends it.
    outro.start(QStringLiteral(AUXILIAR_USUARIOS_EXE), {Pasta(), endereco, QStringLiteral("77"), QStringLiteral("PEDRO")});
    ASSERT_TRUE(outro.waitForStarted());
    const auto resposta = [&outro] {
        // Waits only when no full line is buffered yet. After 30 seconds of silence the answer is
        // empty, so the comparison fails and the test doesn't hang.
        if (!outro.canReadLine())
            outro.waitForReadyRead(30000);
        return QString::fromUtf8(outro.readLine().trimmed());
    };
    const QString linha = resposta();
    ASSERT_TRUE(linha.startsWith("LOGADO ")) << linha.toStdString() << outro.readAllStandardError().toStdString();
    // The second word of the answer: "LOGADO 15" gives 15.
    const qint64 anexoOutro = linha.section(' ', 1, 1).toLongLong();

    Loga(42, QStringLiteral("MARIA"));
    EXPECT_TRUE(UC().UsersLogged.UsuarioJaLogado(77));
    outro.write("VE 42\n");
    EXPECT_EQ(resposta(), "SIM");

    // the other workstation's context is on its connection only
    auto ds = UC().AbreConsulta(QStringLiteral("SELECT MON$VARIABLE_NAME, MON$VARIABLE_VALUE FROM MON$CONTEXT_VARIABLES "
                                               "WHERE MON$ATTACHMENT_ID = %1 ORDER BY MON$VARIABLE_NAME")
                                    .arg(anexoOutro));
    const auto contexto = Contexto(*ds);
    // Checked before the lookups because at() throws when the name is absent.
    ASSERT_EQ(contexto.size(), 2u);
    EXPECT_EQ(contexto.at("UCUSUARIO"), "PEDRO");
    EXPECT_TRUE(contexto.at("UCESTACAO").contains(QStringLiteral(" : ")));

    // SAI ends the login but not the process, which must still answer the second VE below.
    outro.write("SAI\n");
    EXPECT_EQ(resposta(), "SAIU");
    EXPECT_FALSE(UC().UsersLogged.UsuarioJaLogado(77));
    UC().UsersLogged.DelCurrentUser();
    outro.write("VE 42\n");
    EXPECT_EQ(resposta(), "NAO");
    outro.write("FIM\n");
    EXPECT_TRUE(outro.waitForFinished(30000));
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
    // The form and the server module are released before the file is removed, so that their
    // connection no longer holds it.
    m_Form.reset();
    m_Servidor.reset();
    QFile::remove(caminho);
}

}  // namespace
