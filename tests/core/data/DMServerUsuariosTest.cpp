/*
 * Tests the server data module's calls for users, rights, logon marks, address limits, release
 * requests and audit rows against a test database, then repeats most of them through TDMClient. A
 * test writes its rows with Sql(), calls the module, and reads the tables back with Escalar(), so
 * a return value is checked against what was really stored. Gravador() holds the messages that
 * were presented, and an empty list there proves that a refusal was silent. A release request
 * starts with status 'A' and moves once, to 'L' when released or to 'X' when reversed. Text
 * arguments with quotes recur because they have to arrive as plain values.
 */
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/base/ScriptSql.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"

#include <QRegularExpression>

#include <set>

namespace {

// Fixture for the tests below, with the server module reached as m_Servidor and helpers that write
// users and read counts.
class DMServerUsuariosTest : public TTesteComServidor {
protected:
    // Inserts a user with a fixed name and password, since the tests only look at the id, the
    // login and the duxor code. The table is written directly, so the duplicate checks are tested
    // against rows that did not pass through the module.
    void Usuario(int p_Id, const QString& p_Login, const QString& p_Duxor) const
    {
        // The id fills %1 first; the two texts then go in through one arg() call, so a percent
        // sign inside the login is not taken for a placeholder. Doubling the quotes turns O'BRIEN
        // into 'O''BRIEN' in the statement.
        Sql(QStringLiteral("INSERT INTO UC_USUARIOS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, UCIDDUXOR) "
                           "VALUES (%1, 'NOME', '%2', 'X', '%3')")
                .arg(p_Id)
                .arg(QString(p_Login).replace("'", "''"), QString(p_Duxor).replace("'", "''")));
    }
    // Reads the first value of a query as an integer. NULL also becomes 0, so use it for counts
    // and maximums, not to tell NULL from zero.
    int Conta(const QString& p_Sql) const { return Escalar(p_Sql).toInt(); }

};

// Checks that the login and the duxor code follow the same duplicate rule: "I" compares with the
// rows of every user, while another operation leaves out the row whose id is given.
TEST_F(DMServerUsuariosTest, LoginEEscreventeDuplicados)
{
    Usuario(1, QStringLiteral("MARIA"), QStringLiteral("10"));
    Usuario(2, QStringLiteral("O'BRIEN"), QStringLiteral("2'0"));
    // Each case pairs a login with the duxor code of the same user, so a single expected result
    // serves both calls.
    struct Caso {
        const char* operacao;
        QString login, duxor;
        int id;
        bool esperado;
    };
    // The last case would match every row if it were pasted in unescaped, because UCLOGIN =
    // 'MARIA' OR ''='' is true everywhere. As a value it equals no login, hence false.
    const Caso casos[] = {
        {"I", "MARIA", "10", 1, true},     // a new user: even the own row counts
        {"A", "MARIA", "10", 1, false},    // editing: the own row is left out
        {"A", "MARIA", "10", 2, true},     // another user editing
        {"E", "MARIA", "10", 1, false},    // any operation other than "I"
        {"I", "PEDRO", "30", 0, false},
        {"I", "O'BRIEN", "2'0", 0, true},  // quotes are doubled, not broken
        {"A", "O'BRIEN", "2'0", 2, false},
        {"I", "MARIA' OR ''='", "10' OR ''='", 0, false},
    };
    for (const Caso& c : casos) {
        const QString op = QString::fromLatin1(c.operacao);
        EXPECT_EQ(m_Servidor->NomeLoginDuplicado(op, c.login, c.id), c.esperado) << op.toStdString() << " "
                                                                                 << c.login.toStdString() << c.id;
        EXPECT_EQ(m_Servidor->CodLoginDuplicado(op, c.duxor, c.id), c.esperado) << op.toStdString() << " "
                                                                                << c.duxor.toStdString() << c.id;
    }
    EXPECT_EQ(m_Servidor->RetornaUserDUXOR(1), QStringLiteral("10"));
    // No user 99 exists, and that gives an empty text instead of an error or a message.
    EXPECT_EQ(m_Servidor->RetornaUserDUXOR(99), QString());
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(DMServerUsuariosTest, ExcluiPermissoesEXSoComIdNumerico)
{
    // Only the rights written here: the first administrator's are left out.
    Sql(QStringLiteral("DELETE FROM UC_PERMISSOESEX"));
    // The rows are raw SQL, so Btn''1 is stored as Btn'1. User 22 shares its first digit with user
    // 2 and has the same component, which would expose a match on part of the id.
    for (const char* linha : {"(1, 'ZIDAZUZO', 'frmX', 'Btn''1')", "(1, 'ZIDAZUZO', 'frmX', 'Btn2')",
                              "(2, 'ZIDAZUZO', 'frmX', 'Btn''1')", "(22, 'ZIDAZUZO', 'frmX', 'Btn''1')"})
        Sql(QStringLiteral("INSERT INTO UC_PERMISSOESEX (UCIDUSER, UCMODULO, UCFORMULARIO, UCCOMPONENTE) VALUES ") +
            QString::fromLatin1(linha));
    const QString total = QStringLiteral("SELECT COUNT(*) FROM UC_PERMISSOESEX");

    // An id that is not a plain number never reaches the statement.
    for (const char* ruim : {"1 OR 1=1", "", "-1", "1;", "abc", "1) OR (1=1"}) {
        EXPECT_FALSE(m_Servidor->ExcluiPermissoesEX(QString::fromLatin1(ruim), QStringLiteral("ZIDAZUZO"),
                                                    QStringLiteral("frmX"), QStringLiteral("Btn'1")))
            << ruim;
        // Counting after each refused id shows that false also means nothing was deleted; "1 OR
        // 1=1" pasted into a condition could have emptied the table.
        EXPECT_EQ(Conta(total), 4) << ruim;
    }
    // Blanks around the number are accepted. Form, component and user must match together, so one
    // of the four rows goes and three stay.
    EXPECT_TRUE(m_Servidor->ExcluiPermissoesEX(QStringLiteral(" 2 "), QStringLiteral("ZIDAZUZO"),
                                               QStringLiteral("frmX"), QStringLiteral("Btn'1")));
    EXPECT_EQ(Conta(total), 3);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM UC_PERMISSOESEX WHERE UCIDUSER = 2")), 0);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM UC_PERMISSOESEX WHERE UCIDUSER = 22")), 1);
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

// Checks that the mark is stored as text in the form yyyy/MM/dd HH:mm:ss, taken from the server's
// clock, and only on the row of the given logon.
TEST_F(DMServerUsuariosTest, MarcacaoDoLoginComAHoraDoServidor)
{
    Sql(QStringLiteral("INSERT INTO UC_USERSLOGGED (UCIDLOGON, UCIDUSER) VALUES ('{A}', '1')"));
    Sql(QStringLiteral("INSERT INTO UC_USERSLOGGED (UCIDLOGON, UCIDUSER) VALUES ('{B}', '2')"));
    EXPECT_TRUE(m_Servidor->AtualizaMarcacaoLogin(QStringLiteral("{A}")));
    const QString marcacao = Escalar(QStringLiteral("SELECT UCDATAMARCACAO FROM UC_USERSLOGGED WHERE UCIDLOGON = "
                                                    "'{A}'"))
                                 .toString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d$")).match(marcacao).hasMatch())
        << marcacao.toStdString();
    // The server time is read after the mark was written, so the two may differ slightly; up to
    // five seconds in either direction passes.
    const QDateTime servidor = m_Servidor->RetornaData_HoraServidor().DataHora();
    const QDateTime lida = QDateTime::fromString(marcacao, QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    EXPECT_LE(std::abs(lida.secsTo(servidor)), 5);
    // Row {B} was never marked and must still be NULL, which shows that the update is limited to
    // one logon id.
    EXPECT_TRUE(Escalar(QStringLiteral("SELECT UCDATAMARCACAO FROM UC_USERSLOGGED WHERE UCIDLOGON = '{B}'")).isNull());
    // A logon id with a quote is a value, not SQL.
    EXPECT_TRUE(m_Servidor->AtualizaMarcacaoLogin(QStringLiteral("{B}' OR ''='")));
    EXPECT_TRUE(Escalar(QStringLiteral("SELECT UCDATAMARCACAO FROM UC_USERSLOGGED WHERE UCIDLOGON = '{B}'")).isNull());
}

// Checks the rule for addresses: one without a row is let in, 'L' lets in, 'B' refuses. The
// lower-case 'l' also refuses, so the letter is compared with its case.
TEST_F(DMServerUsuariosTest, RestricaoDeEndereco)
{
    Sql(QStringLiteral("INSERT INTO UC_RESTRICAO_IP (IP, SITUACAO) VALUES ('10.0.0.1', 'L')"));
    Sql(QStringLiteral("INSERT INTO UC_RESTRICAO_IP (IP, SITUACAO) VALUES ('10.0.0.2', 'B')"));
    Sql(QStringLiteral("INSERT INTO UC_RESTRICAO_IP (IP, SITUACAO) VALUES ('10.0.0.3', 'l')"));
    const std::pair<const char*, bool> casos[] = {
        {"10.0.0.9", true}, {"10.0.0.1", true}, {"10.0.0.2", false}, {"10.0.0.3", false},
        {"10.0.0.2' OR IP = '10.0.0.1", true},  // no such address
    };
    // In the last case the whole text is looked up as one address. No row has it, so it counts as
    // unlisted and gives true.
    for (const auto& [ip, esperado] : casos)
        EXPECT_EQ(m_Servidor->IP_AcessoLiberado(QString::fromLatin1(ip)), esperado) << ip;
}

TEST_F(DMServerUsuariosTest, ProximaLiberacaoNuncaRepete)
{
    // The first number depends on the state of the database, so the checks below are relative to
    // it. With a = 1, b must be 2.
    const int a = m_Servidor->ProximaLiberacao();
    const int b = m_Servidor->ProximaLiberacao();
    EXPECT_GT(a, 0);
    EXPECT_EQ(b, a + 1);
    // A number already taken by a row is skipped.
    Sql(QStringLiteral("INSERT INTO LIBERATRANSACAO (CODLIBERACAO, STATUS) VALUES (%1, 'A')").arg(b + 1));
    // With b = 2, the row just inserted holds 3, so the next number handed out is 4.
    EXPECT_EQ(m_Servidor->ProximaLiberacao(), b + 2);

    // Several workstations asking at once each get numbers of their own.
    constexpr int FIOS = 4;
    constexpr int VALORES = 25;
    // Four workers taking 25 values each give 100 numbers. They come straight from the procedure,
    // since m_Servidor is a single module and would not show several callers competing.
    const std::vector<qint64> valores =
        ValoresConcorrentes(QStringLiteral("SELECT NOVO FROM PROXLIBERACAO(1)"), FIOS, VALORES);
    // A set drops repeated values, so a size of 100 proves that no two callers got the same
    // number.
    const std::set<qint64> todos(valores.begin(), valores.end());
    EXPECT_EQ(todos.size(), size_t(FIOS * VALORES));
    // The set is ordered, so its first element is the smallest; if that one lies above the last
    // number taken earlier, they all do.
    EXPECT_GT(*todos.begin(), b + 2);
}

// Follows one request from creation to release, with the stored lengths checked on the way, and
// then shows that a released request accepts no further change.
TEST_F(DMServerUsuariosTest, SolicitacaoLiberacaoEEstorno)
{
    const int n = m_Servidor->ProximaLiberacao();
    // The text combines a line break, a quote, an accented letter and the value of
    // SeparadorScript(), and must be stored unchanged.
    const QString texto = QStringLiteral("Excluir ato 12\r\nMotivo: d'água") + SeparadorScript() + QStringLiteral("fim");
    ASSERT_TRUE(m_Servidor->GeraSolicitacaoLiberacaoTransacao(n, TDateTime::DeData(QDate(2026, 12, 16)),
                                                              QStringLiteral("  ESTACAO-BALCAO-NUMERO-01"),  // cut, then trimmed
                                                              QStringLiteral("JOAO DA SILVA SAURO O'NEIL"),
                                                              QStringLiteral(" CT"), texto));
    // The shared tail of the queries below; each puts its own column in front and reads the same
    // request.
    const QString onde = QStringLiteral(" FROM LIBERATRANSACAO WHERE CODLIBERACAO = %1").arg(n);
    // The first 20 characters include the two leading blanks, so trimming afterwards leaves 18.
    // Trimming first would have kept two more letters.
    EXPECT_EQ(Escalar("SELECT TERMINAL" + onde).toString(), QStringLiteral("ESTACAO-BALCAO-NUM"));
    // Here the twentieth character is the blank after SAURO, which the trim removes, leaving 19.
    EXPECT_EQ(Escalar("SELECT USUARIO" + onde).toString(), QStringLiteral("JOAO DA SILVA SAURO"));
    EXPECT_EQ(Escalar("SELECT TIPOSUPERVISOR" + onde).toString(), QString());  // " CT" cut to " ", then trimmed
    EXPECT_EQ(Escalar("SELECT DATASOLICITACAO" + onde).toDate(), QDate(2026, 12, 16));
    EXPECT_EQ(Escalar("SELECT TEXTO" + onde).toString(), texto);
    EXPECT_EQ(Escalar("SELECT STATUS" + onde).toString(), QStringLiteral("A"));
    EXPECT_EQ(Escalar("SELECT CODCADASTRO" + onde).toString(), QString());
    // A NULL would also read as an empty text on the line above, so this check is what proves that
    // an empty string was stored.
    EXPECT_FALSE(Escalar("SELECT CODCADASTRO" + onde).isNull());

    // One blank and 120 letters make 121 characters. The cut at 100 keeps the blank and 99
    // letters, and the trim then leaves the 99 letters expected below.
    const QString justificativa = QStringLiteral(" ") + QString(120, QLatin1Char('j'));
    ASSERT_TRUE(m_Servidor->GravaLiberacaoTransacao(n, justificativa, QStringLiteral("SUPERVISORA DO CARTORIO")));
    EXPECT_EQ(Escalar("SELECT STATUS" + onde).toString(), QStringLiteral("L"));
    EXPECT_EQ(Escalar("SELECT SUPERVISOR" + onde).toString(), QStringLiteral("SUPERVISORA DO CARTO"));
    EXPECT_EQ(Escalar("SELECT JUSTIFICATIVA" + onde).toString(), QString(99, QLatin1Char('j')));

    // Released once: neither a second supervisor nor a reversal changes it.
    EXPECT_FALSE(m_Servidor->GravaLiberacaoTransacao(n, QStringLiteral("outra"), QStringLiteral("OUTRO SUPERVISOR")));
    // The release needs status 'A', and so does the reversal. The request is now at 'L', so both
    // return false, write nothing and present no message.
    EXPECT_FALSE(m_Servidor->EstornaTransacao(n));
    EXPECT_EQ(Escalar("SELECT STATUS" + onde).toString(), QStringLiteral("L"));
    EXPECT_EQ(Escalar("SELECT SUPERVISOR" + onde).toString(), QStringLiteral("SUPERVISORA DO CARTO"));
    EXPECT_TRUE(Gravador().mensagens.isEmpty());

    // The one-letter kind is kept; a duplicate number fails with the message.
    ASSERT_TRUE(m_Servidor->GeraSolicitacaoLiberacaoTransacao(n + 100, TDateTime::DeData(QDate(2026, 1, 2)),
                                                              QStringLiteral("PC"), QStringLiteral("ANA"),
                                                              QStringLiteral("C"), QStringLiteral("x")));
    EXPECT_EQ(Escalar(QStringLiteral("SELECT TIPOSUPERVISOR FROM LIBERATRANSACAO WHERE CODLIBERACAO = %1").arg(n + 100))
                  .toString(),
              QStringLiteral("C"));
    EXPECT_FALSE(m_Servidor->GeraSolicitacaoLiberacaoTransacao(n, TDateTime::DeData(QDate(2026, 1, 2)),
                                                               QStringLiteral("PC"), QStringLiteral("ANA"),
                                                               QStringLiteral("C"), QStringLiteral("x")));
    // Asserted rather than expected, because the next line reads element 0.
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_TRUE(Gravador().mensagens[0].texto.startsWith(QStringLiteral("Erro inesperado.\r\n")));
    // The refused insert must leave the existing row as it was, still released.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT STATUS") + onde).toString(), QStringLiteral("L"));
}

// Writes one audit row without a supervisor and one with, to show which optional values become
// NULL.
TEST_F(DMServerUsuariosTest, LinhaDeAuditoria)
{
    const TDateTime quando = TDateTime::DeDataEHora(QDate(2026, 12, 16), QTime(14, 5, 9));
    const QString info = QStringLiteral("NOME: 'ANA' -> 'ANA MARIA'") + SeparadorScript();
    // The last two arguments are the user and the supervisor. A blank justification and a
    // supervisor of 0 are both stored as NULL, as checked below.
    ASSERT_TRUE(m_Servidor->GravaAuditoriaTransacao(QStringLiteral("01"), QStringLiteral("CIDADE"),
                                                    QStringLiteral("CODCIDADE = 5"), QStringLiteral("ALTERAÇÃO"),
                                                    QStringLiteral("PC01"), info, QStringLiteral("compl"),
                                                    QStringLiteral("   "), QStringLiteral("FrmCidade"), quando, 7, 0));
    ASSERT_TRUE(m_Servidor->GravaAuditoriaTransacao(QStringLiteral("01"), QStringLiteral("LIBERATRANSACAO"),
                                                    QStringLiteral("CODLIBERACAO = 3"), QStringLiteral("LIBERAÇÃO"),
                                                    QStringLiteral("PC02"), QStringLiteral("liberado"), QString(),
                                                    QStringLiteral("pedido do oficial"), QStringLiteral("FrmLib"),
                                                    quando, 7, 5));
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(DISTINCT ID_AUDITORIA) FROM UC_AUDITORIA")), 2);
    // GEN_ID with a step of 0 reads the generator without advancing it. Equality with the highest
    // id shows that the ids come from that generator and that none was drawn after the last row.
    EXPECT_EQ(Conta(QStringLiteral("SELECT MAX(ID_AUDITORIA) FROM UC_AUDITORIA")),
              Conta(QStringLiteral("SELECT GEN_ID(ID_UC_AUDITORIA_GEN, 0) FROM RDB$DATABASE")));
    // Each row was given its own computer name, so that column is enough to pick it out.
    const QString a = QStringLiteral(" FROM UC_AUDITORIA WHERE COMPUTADOR = 'PC01'");
    EXPECT_EQ(Escalar("SELECT INFORMACAO" + a).toString(), info);
    EXPECT_EQ(Escalar("SELECT OPERACAO" + a).toString(), QStringLiteral("ALTERAÇÃO"));
    EXPECT_EQ(Escalar("SELECT DATAOPERACAO" + a).toDateTime(), QDateTime(QDate(2026, 12, 16), QTime(14, 5, 9)));
    EXPECT_TRUE(Escalar("SELECT JUSTIFICATIVA" + a).isNull());
    EXPECT_TRUE(Escalar("SELECT UCIDUSER_SUP" + a).isNull());
    EXPECT_EQ(Escalar("SELECT UCIDUSER" + a).toInt(), 7);
    EXPECT_EQ(Escalar("SELECT EMPRESADUXOR" + a).toString(), QStringLiteral("01"));
    const QString b = QStringLiteral(" FROM UC_AUDITORIA WHERE COMPUTADOR = 'PC02'");
    EXPECT_EQ(Escalar("SELECT JUSTIFICATIVA" + b).toString(), QStringLiteral("pedido do oficial"));
    EXPECT_EQ(Escalar("SELECT UCIDUSER_SUP" + b).toInt(), 5);
    EXPECT_EQ(Escalar("SELECT FORMULARIO" + b).toString(), QStringLiteral("FrmLib"));
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

// The client data module runs each of these on a module of its own.
TEST_F(DMServerUsuariosTest, PeloModuloCliente)
{
    // The count at the end of this test expects an empty table, so rows that were there beforehand
    // have to go first.
    Sql(QStringLiteral("DELETE FROM UC_PERMISSOESEX"));
    TDMClient cliente;
    Usuario(1, QStringLiteral("MARIA"), QStringLiteral("10"));
    EXPECT_TRUE(cliente.NomeLoginDuplicado(QStringLiteral("I"), QStringLiteral("MARIA"), 1));
    EXPECT_FALSE(cliente.NomeLoginDuplicado(QStringLiteral("A"), QStringLiteral("MARIA"), 1));
    EXPECT_TRUE(cliente.CodLoginDuplicado(QStringLiteral("A"), QStringLiteral("10"), 2));
    EXPECT_EQ(cliente.RetornaUserDUXOR(1), QStringLiteral("10"));
    // The module stays for the next call, with no transaction left open.
    ASSERT_NE(cliente.FDMServerClient(), nullptr);
    EXPECT_FALSE(cliente.FDMServerClient()->SQLConnectionServer().EmTransacao());

    const int n = cliente.ProximaLiberacao();
    EXPECT_GT(n, 0);
    EXPECT_EQ(cliente.ProximaLiberacao(), n + 1);
    ASSERT_TRUE(cliente.GeraSolicitacaoLiberacaoTransacao(n, TDateTime::DeData(QDate(2026, 12, 16)),
                                                          QStringLiteral("PC"), QStringLiteral("ANA"),
                                                          QStringLiteral("C"), QStringLiteral("pedido")));
    const QString status = QStringLiteral("SELECT STATUS FROM LIBERATRANSACAO WHERE CODLIBERACAO = %1").arg(n);
    EXPECT_EQ(Escalar(status).toString(), QStringLiteral("A"));
    ASSERT_TRUE(cliente.GravaLiberacaoTransacao(n, QStringLiteral("ok"), QStringLiteral("SUP")));
    EXPECT_EQ(Escalar(status).toString(), QStringLiteral("L"));
    EXPECT_FALSE(cliente.EstornaTransacao(n));
    EXPECT_EQ(Escalar(status).toString(), QStringLiteral("L"));
    // The first request is released and can no longer be reversed, so the reversal needs a request
    // of its own.
    const int m = cliente.ProximaLiberacao();
    ASSERT_TRUE(cliente.GeraSolicitacaoLiberacaoTransacao(m, TDateTime::DeData(QDate(2026, 12, 16)),
                                                          QStringLiteral("PC"), QStringLiteral("ANA"),
                                                          QStringLiteral("C"), QStringLiteral("outro")));
    ASSERT_TRUE(cliente.EstornaTransacao(m));
    EXPECT_EQ(Escalar(QStringLiteral("SELECT STATUS FROM LIBERATRANSACAO WHERE CODLIBERACAO = %1").arg(m)).toString(),
              QStringLiteral("X"));
    // A reversed request is final too: status 'X' does not accept a late release.
    EXPECT_FALSE(cliente.GravaLiberacaoTransacao(m, QStringLiteral("tarde"), QStringLiteral("SUP")));

    ASSERT_TRUE(cliente.GravaAuditoriaTransacao(QStringLiteral("01"), QStringLiteral("T"), QStringLiteral("K"),
                                                QStringLiteral("INCLUSÃO"), QStringLiteral("PC"),
                                                QStringLiteral("i"), QString(), QString(), QStringLiteral("F"),
                                                TDateTime::Agora(), 1, 0));
    // A single row means that the requests, release and reversal above wrote no audit rows by
    // themselves.
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM UC_AUDITORIA")), 1);

    Sql(QStringLiteral("INSERT INTO UC_PERMISSOESEX (UCIDUSER, UCMODULO, UCFORMULARIO, UCCOMPONENTE) VALUES "
                       "(1, 'M', 'F', 'C')"));
    EXPECT_FALSE(cliente.ExcluiPermissoesEX(QStringLiteral("1 OR 1=1"), QStringLiteral("M"), QStringLiteral("F"),
                                            QStringLiteral("C")));
    EXPECT_TRUE(cliente.ExcluiPermissoesEX(QStringLiteral("1"), QStringLiteral("M"), QStringLiteral("F"),
                                           QStringLiteral("C")));
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM UC_PERMISSOESEX")), 0);

    Sql(QStringLiteral("INSERT INTO UC_USERSLOGGED (UCIDLOGON) VALUES ('{C}')"));
    // No result is checked here, so the column is read back. The table holds one row, which is why
    // that query has no condition.
    cliente.AtualizaDataHoraLogin(QStringLiteral("{C}"));
    EXPECT_FALSE(Escalar(QStringLiteral("SELECT UCDATAMARCACAO FROM UC_USERSLOGGED")).isNull());
    // The module stays for the next call, with no transaction left open.
    ASSERT_NE(cliente.FDMServerClient(), nullptr);
    EXPECT_FALSE(cliente.FDMServerClient()->SQLConnectionServer().EmTransacao());
}

}  // namespace
