/*
 * Exercises the user-control component as its host form sets it up: its starting settings, its
 * log, its user lookups, its table check and what it does when a query fails. Actions go in
 * through UC() or the form's connector. Their results are read back from the database, and from
 * the Gravador() recorder, which holds the messages and boxes a call raised. An empty recorder is
 * therefore part of what many tests expect. Tests change settings on the component itself, such as
 * table names or the connector, so the order of their steps matters.
 */
#include "tests/users/control/ControleUsuarioBanco.h"

#include "core/data/RelogioPrograma.h"
#include "core/system/Estacao.h"
#include "core/base/ScriptSql.h"
#include "core/base/Texto.h"
#include "core/state/InfoConexao.h"
#include "users/messages/UCApplicationMessage.h"
#include "users/control/MailUserControl.h"
#include "users/control/UCGUID.h"

#include <QAction>
#include <QRegularExpression>

#include <functional>

namespace {

// Empty subclass: it gives these tests their own suite name over the shared database fixture.
class UserControlTest : public TControleUsuarioBanco {};

TEST_F(UserControlTest, TheHostFormSetsTheComponentUp)
{
    EXPECT_EQ(m_Form->objectName(), "FrmUserControl");
    EXPECT_EQ(UC().objectName(), "UserControlDUXOR");
    EXPECT_EQ(m_Form->UCDBXConnZWX()->objectName(), "UCDBXConnZWX");
    EXPECT_EQ(m_Form->UCMail()->objectName(), "UCMail");
    EXPECT_EQ(m_Form->UCApplicationMessageDUXOR()->objectName(), "UCApplicationMessageDUXOR");
    EXPECT_EQ(UC().DataConnector(), m_Form->UCDBXConnZWX());
    EXPECT_EQ(UC().ApplicationID, "ZIDAZUZO");
    EXPECT_EQ(UC().ModuloID, "ZUZADADI");
    EXPECT_EQ(UC().Criptografia, TUCCriptografia::cMD5);
    EXPECT_EQ(UC().LoginMode, TUCLoginMode::lmPassive);
    EXPECT_EQ(UC().Login.MaxLoginAttempts, 3);
    EXPECT_EQ(UC().LogControl.TableLog, "UC_LOG");
    EXPECT_EQ(UC().TableUsersLogged.FieldServidor_Aplicacao, "UCServidor_Aplicacao");
    EXPECT_EQ(m_Form->UCApplicationMessageDUXOR()->TableMessages, "UC_MENSAGENS");
    EXPECT_EQ(m_Form->UCApplicationMessageDUXOR()->UserControl, &UC());
    // the connection exists from the start, so the start-up work has already run
    EXPECT_TRUE(UC().Iniciado());
    EXPECT_EQ(UC().CurrentUser().UserID, 0);
}

TEST_F(UserControlTest, LogWritesTheRowAsTyped)
{
    // 300 characters: 290 letters and then ten digits. A cut at 250 falls among the letters, so no
    // digit may reach the table.
    const QString trezentos = QString(290, QLatin1Char('a')) + QStringLiteral("0123456789");
    struct Caso {
        QString mensagem;
        int nivel;
        int usuario;  // 0: nobody logged
        QString guardada;
    };
    // Each text would come back changed if it were treated as something other than data: a quote,
    // a whole statement, the script separator, or the %1 and %6 markers that QString::arg
    // replaces. The case of 249 x and two quotes is 251 long and keeps one quote, which shows that
    // the cut counts the typed characters, before any doubling of quotes.
    const Caso casos[] = {
        {trezentos, 0, 0, trezentos.left(250)},
        {QStringLiteral("D'Ávila saiu às 18h"), 2, 0, QStringLiteral("D'Ávila saiu às 18h")},
        {QStringLiteral("'; DELETE FROM UC_USUARIOS; --"), 0, 42, QStringLiteral("'; DELETE FROM UC_USUARIOS; --")},
        {QStringLiteral("antes") + SeparadorScript() + QStringLiteral("depois"), 2, 42,
         QStringLiteral("antes") + SeparadorScript() + QStringLiteral("depois")},
        {QString(249, QLatin1Char('x')) + QStringLiteral("''"), 0, 7, QString(249, QLatin1Char('x')) + QLatin1Char('\'')},
        {QStringLiteral("desconto de 10%1 e %6"), 2, 7, QStringLiteral("desconto de 10%1 e %6")},
    };
    // A bystander row: the message holding a DELETE on UC_USUARIOS must leave it there, which the
    // count after the loop confirms.
    Usuario(5, QStringLiteral("FICA"), QStringLiteral("FICA"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.left(40).toStdString());
        // Starting each case from an empty table makes the first row read this case's own, and
        // lets the last Proximo() prove that Log wrote exactly one.
        Sql(QStringLiteral("DELETE FROM UC_LOG"));
        UC().CurrentUser().UserID = c.usuario;
        const QDateTime antes = RelogioPrograma::Agora().addSecs(-1);
        UC().Log(c.mensagem, c.nivel);
        const QDateTime depois = RelogioPrograma::Agora().addSecs(1);
        // Reading over a separate connection means the row must already be committed, since
        // Firebird doesn't show one connection's uncommitted work to another.
        auto con = NovaConexao();
        TComandoFirebird cmd(*con, QStringLiteral("SELECT UCAPPLICATIONID, IDUSER, UCMENSAGEM, UCDATA, UCNIVEL FROM UC_LOG"));
        cmd.Abre();
        ASSERT_TRUE(cmd.Proximo());
        EXPECT_EQ(cmd.Valor(0).toString(), "ZIDAZUZO");
        EXPECT_EQ(cmd.Valor(1).toInt(), c.usuario);
        EXPECT_EQ(cmd.Valor(2).toString(), c.guardada);
        const QString data = cmd.Valor(3).toString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{14}$")).match(data).hasMatch()) << data.toStdString();
        const QDateTime momento = QDateTime::fromString(data, QStringLiteral("yyyyMMddHHmmss"));
        // The stored text has whole seconds, so the lower bound drops its milliseconds:
        // 10:00:04.700 becomes 10:00:04.000 before the comparison.
        EXPECT_TRUE(momento >= antes.addMSecs(-antes.time().msec()) && momento <= depois) << data.toStdString();
        EXPECT_EQ(cmd.Valor(4).toInt(), c.nivel);
        EXPECT_FALSE(cmd.Proximo());
    }
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM UC_USUARIOS WHERE UCIDUSER = 5")), 1);
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(UserControlTest, LogWritesNothingWithTheLogOffOrWithoutConnector)
{
    UC().LogControl.Active = false;
    UC().Log(QStringLiteral("desligado"), 0);
    // Switched on again so that the missing connector is the one thing left to stop the second
    // call.
    UC().LogControl.Active = true;
    UC().SetDataConnector(nullptr);
    UC().Log(QStringLiteral("sem conector"), 0);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM UC_LOG")), 0);
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
    EXPECT_TRUE(Gravador().caixas.isEmpty());
}

TEST_F(UserControlTest, ExisteUsuarioAndGetAllUsers)
{
    Usuario(1, QStringLiteral("MARIA SILVA"), QStringLiteral("MARIA"));
    Usuario(2, QStringLiteral("ANA O'HARA"), QStringLiteral("O'HARA"));
    // A record of type P: ExisteUsuario finds its login, yet both GetAllUsers lists below leave it
    // out.
    Usuario(3, QStringLiteral("BALCAO"), QStringLiteral("PERFIL_BALCAO"), "P");
    Usuario(4, QStringLiteral("CARLOS"), QStringLiteral("CARLOS"));
    // The login is matched whole and with its case, so "maria" isn't MARIA. The text with OR is
    // looked up as a name, and an empty login finds nobody.
    const std::pair<const char*, bool> casos[] = {
        {"MARIA", true},  {"O'HARA", true}, {"PERFIL_BALCAO", true}, {"maria", false},
        {"PEDRO", false}, {"' OR ''='", false}, {"", false},
    };
    for (const auto& [login, existe] : casos) {
        SCOPED_TRACE(login);
        EXPECT_EQ(UC().ExisteUsuario(QString::fromLatin1(login)), existe);
    }
    EXPECT_EQ(UC().GetAllUsers(true),
              (QStringList{"ADMINISTRADOR", "ANA O'HARA", "CARLOS", "MARIA SILVA"}));
    // Logins come in the order of the user names, not their own: O'HARA precedes CARLOS because
    // ANA O'HARA sorts before CARLOS.
    EXPECT_EQ(UC().GetAllUsers(false), (QStringList{"ADMINISTRADOR", "O'HARA", "CARLOS", "MARIA"}));
    EXPECT_TRUE(Gravador().caixas.isEmpty());
}

TEST_F(UserControlTest, AQueryOnADroppedTableIsAFailureNotNoRow)
{
    // MARIA exists in the real table, so a plain "false" for her later on would be a wrong answer
    // and not merely an empty one.
    Usuario(1, QStringLiteral("MARIA SILVA"), QStringLiteral("MARIA"));
    Sql(QStringLiteral("CREATE TABLE UC_USUARIOS_VELHA (UCLOGIN VARCHAR(30), UCUSERNAME VARCHAR(60), UCTYPEREC VARCHAR(1))"));
    Sql(QStringLiteral("DROP TABLE UC_USUARIOS_VELHA"));
    Sql(QStringLiteral("DROP TABLE UC_USERSLOGGED"));
    UC().TableUsers.TableName = QStringLiteral("UC_USUARIOS_VELHA");
    UC().TableUsersLogged.TableName = QStringLiteral("UC_USERSLOGGED");

    // the connector answers a closed dataset after its one message
    auto ds = m_Form->UCDBXConnZWX()->UCGetSQLDataset(QStringLiteral("SELECT UCLOGIN FROM UC_USUARIOS_VELHA"));
    // A failed query still gives a dataset object. Callers have to look at Ativo(), because a null
    // check wouldn't notice the failure.
    ASSERT_TRUE(ds);
    EXPECT_FALSE(ds->Ativo());
    ASSERT_EQ(Gravador().caixas.size(), 1);
    EXPECT_TRUE(Gravador().caixas[0].texto.startsWith(TUCDBXConn::MENSAGEM_FALHA_CONSULTA));
    EXPECT_TRUE(Gravador().caixas[0].texto.contains(QStringLiteral("UC_USUARIOS_VELHA")));
    EXPECT_EQ(Gravador().caixas[0].titulo, "DUXOR");
    EXPECT_EQ(Gravador().caixas[0].icone, int(MSG_ERRO));

    // and each caller stops instead of reading "no row", with that one message each
    const std::pair<const char*, std::function<void()>> chamadas[] = {
        {"ExisteUsuario", [this] { UC().ExisteUsuario(QStringLiteral("MARIA")); }},
        {"GetAllUsers", [this] { UC().GetAllUsers(true); }},
        {"UsuarioJaLogado", [this] { UC().UsersLogged.UsuarioJaLogado(1); }},
    };
    for (const auto& [nome, chamada] : chamadas) {
        SCOPED_TRACE(nome);
        // Cleared before each call, so the single box counted below belongs to that call and not
        // to the one before.
        Gravador().Limpa();
        // The exception keeps a failed query apart from an ordinary "no such user" or "not logged
        // in" answer.
        EXPECT_THROW(chamada(), EUCFalhaBanco);
        EXPECT_EQ(Gravador().caixas.size(), 1);
        EXPECT_TRUE(Gravador().mensagens.isEmpty());
    }
}

TEST_F(UserControlTest, FindTableIgnoresCase)
{
    EXPECT_TRUE(m_Form->UCDBXConnZWX()->UCFindTable(QStringLiteral("uc_usuarios")));
    EXPECT_TRUE(m_Form->UCDBXConnZWX()->UCFindTable(QStringLiteral("UC_Log")));
    // An absent table is a normal "no" here: it raises no box, unlike a query on a missing table.
    EXPECT_FALSE(m_Form->UCDBXConnZWX()->UCFindTable(QStringLiteral("UC_NADA")));
    EXPECT_TRUE(Gravador().caixas.isEmpty());
}

}  // namespace
