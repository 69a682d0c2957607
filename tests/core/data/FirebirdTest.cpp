/*
 * Checks how the program finds its database, decides whether logging is on, keeps its credentials
 * and talks to Firebird. The first tests need only a temporary program folder with its files;
 * those on the ConexaoFirebird fixture open a real database. The address found in the files is
 * kept by TFirebird and reused by later connections until it is reset, so the order of writing a
 * file and opening a connection matters. Messages go to a global recorder, which a test that swaps
 * the presenter has to install again.
 */
#include "core/system/ArquivoEstacao.h"
#include "core/system/CredenciaisBanco.h"
#include "core/data/FbCliente.h"
#include "core/data/Firebird.h"
#include "core/system/ArquivoIni.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(EnderecoBanco, WorkstationFileGivesServerColonPath)
{
    TPastaProgramaTeste pasta;
    pasta.GravaArquivoEstacao("192.168.0.10", "C:\\DADOS\\BASE.FDB");
    QString endereco;
    ASSERT_TRUE(TFirebird::LeEnderecoDosArquivos(pasta.Pasta(), endereco));
    EXPECT_EQ(endereco, "192.168.0.10:C:\\DADOS\\BASE.FDB");

    // With no server the path stands alone, without a leading colon.
    pasta.GravaArquivoEstacao("", "/srv/dados/BASE.FDB");  // embedded engine
    ASSERT_TRUE(TFirebird::LeEnderecoDosArquivos(pasta.Pasta(), endereco));
    EXPECT_EQ(endereco, "/srv/dados/BASE.FDB");
}

TEST(EnderecoBanco, FallbackFileSectionFollowsTheFolderName)
{
    // Folder names match whatever their case, and the section comes back in capitals. When two
    // known names occur in a path, ZWX wins over ZIDAZUZO and EMPRESA over VQK. An unknown folder
    // gives no section.
    const std::vector<std::pair<QString, QString>> casos = {
        {"C:\\SISTEMAS\\ZIDAZUZO\\", "ZIDAZUZO"},
        {"/opt/zwx/zidazuzo/", "ZWX"},
        {"/opt/Empresa/vqk/", "EMPRESA"},
        {"/opt/vqk/", "VQK"},
        {"/opt/cartorio/", ""},
    };
    for (const auto& [pasta, secao] : casos)
        EXPECT_EQ(TFirebird::SecaoArquivoAlternativo(pasta), secao) << pasta.toStdString();

    QTemporaryDir raiz;
    const QString pasta = raiz.path() + "/SISTEMAS/ZIDAZUZO/";
    QDir().mkpath(pasta);
    TArquivoIni ini(pasta + "dbxconnections.ini");
    // A second section with another address, so that the test fails if the folder name is not used
    // to choose.
    ini.GravaTexto("ZWX", "Database", "srvzwx:/z.fdb");
    ini.GravaTexto("ZIDAZUZO", "Database", "srv:/dados/base.fdb");
    QString endereco;
    ASSERT_TRUE(TFirebird::LeEnderecoDosArquivos(pasta, endereco));
    EXPECT_EQ(endereco, "srv:/dados/base.fdb");

    const QString semSecao = raiz.path() + "/outro/";
    QDir().mkpath(semSecao);
    QFile::copy(pasta + "dbxconnections.ini", semSecao + "dbxconnections.ini");
    // The same file in a folder without a section still gives true, with an empty address. True
    // means that the file was found, not that it held an address.
    ASSERT_TRUE(TFirebird::LeEnderecoDosArquivos(semSecao, endereco));
    EXPECT_EQ(endereco, "");
}

TEST(EnderecoBanco, NoConnectionFileEndsTheProgram)
{
    TPastaProgramaTeste pasta;
    // Drops an address kept from an earlier test; with one in place CriaConexao would not look for
    // the files at all.
    TFirebird::DefineEnderecoBanco(QString());
    DefineApresentadorMensagem(ApresentadorTerminalMensagem());  // writes to stderr
    TConexaoFirebird con;
    // The call ends the process, so EXPECT_EXIT runs it in a child and matches the text against
    // the child's stderr. That is why the terminal presenter is set above and not the recorder.
    EXPECT_EXIT(TFirebird::CriaConexao(con, "ISO8859_1", false, QString(), true), ::testing::ExitedWithCode(1),
                "DUXOR: Arquivo de conexão não localizado\\.");
    // Later tests read their messages from the recorder, so it has to take over from the terminal
    // presenter again.
    TApresentadorGravador::Global().Instala();
}

TEST(ArquivoEstacaoLog, SwitchHoldsForThirtyDaysEitherWay)
{
    // A fixed day handed to the rule keeps the results independent of the clock.
    const QDate hoje(2026, 12, 16);
    auto d = [&](int dias) { return hoje.addDays(dias).toString("dd/MM/yyyy"); };
    struct Caso {
        QString log, data;
        bool ativo;
    };
    // The limit is inclusive on both sides: with 16/12/2026 as today, 16/11/2026 and 15/01/2027
    // are on, and one day further is off. Only a capital "S" counts, and a text that is no real
    // date, such as 31/02/2026, switches the log off.
    const std::vector<Caso> casos = {
        {"S", d(0), true},   {"S", d(-30), true}, {"S", d(-31), false}, {"S", d(30), true},
        {"S", d(31), false}, {"S", "0", false},   {"S", "", false},     {"N", d(0), false},
        {"s", d(0), false},  {"S", "31/02/2026", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ArquivoEstacao::RegraLogAtivo(c.log, c.data, hoje), c.ativo)
            << c.log.toStdString() << " " << c.data.toStdString();

    TPastaProgramaTeste pasta;
    TArquivoIni ini(ArquivoEstacao::Caminho());
    EXPECT_FALSE(ArquivoEstacao::LogAtivo(ini, hoje));  // absent keys: "N" and "0"
    ini.GravaTexto("GERAL", "LOG_ATIVO", "S");
    ini.GravaTexto("GERAL", "DATA_LOG_ATIVO", d(-30));
    EXPECT_TRUE(ArquivoEstacao::LogAtivo(ini, hoje));
}

TEST(CredenciaisBanco, KeptOwnerOnlyAndUserDefaultsToSysdba)
{
    TPastaProgramaTeste pasta;
    // Nothing has been saved in this new folder yet, so these are the defaults.
    EXPECT_EQ(CredenciaisBanco::Le().usuario, "SYSDBA");
    EXPECT_EQ(CredenciaisBanco::Le().senha, "");
    ASSERT_TRUE(CredenciaisBanco::Grava({"OPERADOR", "s3gr3d0"}));
    const auto perm = QFile::permissions(CredenciaisBanco::Caminho());
    EXPECT_TRUE(perm.testFlag(QFileDevice::ReadOwner) && perm.testFlag(QFileDevice::WriteOwner));
    // Not one of the group and other bits may be set, since the file holds the password as well as
    // the user.
    EXPECT_FALSE(perm & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                         QFileDevice::WriteOther));
    EXPECT_EQ(CredenciaisBanco::Le().usuario, "OPERADOR");
    EXPECT_EQ(CredenciaisBanco::Le().senha, "s3gr3d0");
    QFile f(ArquivoEstacao::Caminho());
    EXPECT_FALSE(f.exists());  // never in the workstation file
}

// Adds nothing to the database fixture; it gives these tests their own group name.
class ConexaoFirebird : public TTesteComBanco {};

TEST_F(ConexaoFirebird, OpensWithTheFixedParameters)
{
    TConexaoFirebird con;
    ASSERT_TRUE(TFirebird::CriaConexao(con, "ISO8859_1", false, QString(), true));
    EXPECT_EQ(TFirebird::EnderecoBanco(), CaminhoBanco());
    EXPECT_EQ(con.Parametros().usuario, "SYSDBA");
    EXPECT_EQ(con.Parametros().dialeto, 3);

    con.IniciaTransacao();
    // CURRENT_TRANSACTION picks this connection's own row in the monitoring tables, and the join
    // to the attachment brings its character set. The settings are thus read from the server, not
    // from the parameters sent.
    TComandoFirebird t(con,
                       "SELECT T.MON$ISOLATION_MODE, T.MON$LOCK_TIMEOUT, T.MON$READ_ONLY, A.MON$CHARACTER_SET_ID, "
                       "CAST('A' AS CHAR(3)) FROM MON$TRANSACTIONS T JOIN MON$ATTACHMENTS A ON "
                       "A.MON$ATTACHMENT_ID = T.MON$ATTACHMENT_ID WHERE T.MON$TRANSACTION_ID = CURRENT_TRANSACTION");
    t.Executa();
    EXPECT_EQ(t.Valor(0).toInt(), 2);   // read committed, record version
    EXPECT_EQ(t.Valor(1).toInt(), -1);  // waits on locks
    EXPECT_EQ(t.Valor(2).toInt(), 0);   // read-write
    EXPECT_EQ(t.Valor(3).toInt(), 21);  // ISO8859_1
    EXPECT_EQ(t.Valor(4).toString(), "A  ");  // CHAR values are not trimmed
    t.Fecha();
    con.Commit();
}

TEST_F(ConexaoFirebird, AddressIsReadOnceUntilCarregar)
{
    TConexaoFirebird c1;
    ASSERT_TRUE(TFirebird::CriaConexao(c1, "ISO8859_1", false, QString(), true));
    // Now the file points to a database that does not exist. The next connection opens all the
    // same, which shows that the file was not read again.
    m_Pasta->GravaArquivoEstacao("", Pasta() + "outro/NAO_EXISTE.FDB");

    TConexaoFirebird c2;
    EXPECT_TRUE(TFirebird::CriaConexao(c2, "ISO8859_1", false, QString(), true));
    EXPECT_EQ(c2.Parametros().database, CaminhoBanco());

    // CARREGAR discards the kept address, so the next connection reads the file anew and fails on
    // the missing database.
    TFirebird::DefineEnderecoBanco(TFirebird::CARREGAR);
    TConexaoFirebird c3;
    EXPECT_FALSE(TFirebird::CriaConexao(c3, "ISO8859_1", false, QString(), false));
    // The parameters are filled in before the attempt to open, so they show the address even after
    // a failure.
    EXPECT_EQ(c3.Parametros().database, Pasta() + "outro/NAO_EXISTE.FDB");
    EXPECT_TRUE(TApresentadorGravador::Global().mensagens.isEmpty());  // error notice switched off
}

TEST_F(ConexaoFirebird, FailedOpenShowsMessageTwo)
{
    // Written before the first CriaConexao of this test, because an address already read would be
    // used instead.
    m_Pasta->GravaArquivoEstacao("", Pasta() + "NAO_EXISTE.FDB");
    TConexaoFirebird con;
    EXPECT_FALSE(TFirebird::CriaConexao(con, "ISO8859_1", false, QString(), true));
    auto& msgs = TApresentadorGravador::Global().mensagens;
    ASSERT_EQ(msgs.size(), 1);
    EXPECT_EQ(msgs[0].numero, 2);
    EXPECT_EQ(msgs[0].flags, MSG_ERRO);
    const QString inicio = "Não foi possível criar uma conexão com o Firebird para o banco de dados em:\r\n" + Pasta() +
                           "NAO_EXISTE.FDB\r\nErro ocorrido:\r\n";
    EXPECT_TRUE(msgs[0].texto.startsWith(inicio)) << msgs[0].texto.toStdString();
    EXPECT_TRUE(msgs[0].texto.contains("NAO_EXISTE.FDB", Qt::CaseInsensitive));
    EXPECT_GT(msgs[0].texto.size(), inicio.size());  // Firebird's own reason follows
}

TEST_F(ConexaoFirebird, ConectaBancoKeepsAnOpenConnection)
{
    TConexaoFirebird con;
    ASSERT_TRUE(TFirebird::CriaConexao(con, "ISO8859_1", false, QString(), true));
    // Calling it on an open connection is harmless and gives true; after Fecha() the same call
    // opens the connection again.
    EXPECT_TRUE(TFirebird::ConectaBanco(con, true));
    con.Fecha();
    EXPECT_FALSE(con.Conectado());
    EXPECT_TRUE(TFirebird::ConectaBanco(con, true));
    EXPECT_TRUE(con.Conectado());
}

TEST_F(ConexaoFirebird, ValuesRoundTripWithTheirTypes)
{
    auto con = NovaConexao();
    con->Executa("CREATE TABLE T_TIPOS (I INTEGER, N NUMERIC(15,4), V VARCHAR(20), C CHAR(4), D DATE, "
                 "TS TIMESTAMP, B BLOB SUB_TYPE 0, M BLOB SUB_TYPE 1, L BOOLEAN)");
    TComandoFirebird ins(*con, "INSERT INTO T_TIPOS VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // 123456 with scale 4 stands for 12.3456. Integer and scale travel separately, so no floating
    // point rounding comes in.
    TNumeroEscalado n{123456, 4};
    // One value for each question mark, in column order; the empty QVariant stores NULL in C. The
    // byte array needs its length of 3, because its first byte is zero and would otherwise end it.
    ins.DefineParametros({7, QVariant::fromValue(n), QString::fromUtf8("Ação"), QVariant(), QDate(2026, 2, 28),
                          QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), QByteArray("\x00\x01\xFF", 3),
                          QString::fromUtf8("memo é"), true});
    ins.Executa();

    TComandoFirebird sel(*con, "SELECT I, N, V, C, D, TS, B, M, L FROM T_TIPOS");
    sel.Abre();
    ASSERT_TRUE(sel.Proximo());
    EXPECT_EQ(sel.Valor("I").toInt(), 7);
    EXPECT_EQ(sel.ValorEscalado(1).valor, 123456);
    EXPECT_EQ(sel.ValorEscalado(1).escala, 4);
    EXPECT_EQ(sel.Coluna(1).tipo, TTipoColuna::Escalado);
    EXPECT_EQ(sel.Valor("V").toString(), QString::fromUtf8("Ação"));
    EXPECT_TRUE(sel.Nulo(3));
    EXPECT_FALSE(sel.Valor("C").isValid());
    // The size comes from the column's description, so it is 4 although the value is null.
    EXPECT_EQ(sel.Coluna(3).tamanho, 4);
    EXPECT_EQ(sel.Valor("D").toDate(), QDate(2026, 2, 28));
    EXPECT_EQ(sel.Valor("TS").toDateTime(), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    EXPECT_EQ(sel.Valor("B").toByteArray(), QByteArray("\x00\x01\xFF", 3));
    EXPECT_EQ(sel.Valor("M").toString(), QString::fromUtf8("memo é"));
    EXPECT_TRUE(sel.Valor("L").toBool());
    EXPECT_FALSE(sel.Proximo());
}

TEST_F(ConexaoFirebird, ErrorsCarryFirebirdsOwnText)
{
    auto con = NovaConexao();
    try {
        // The table does not exist, so the server refuses the statement and Executa raises.
        // Without an exception the FAIL below ends the test.
        con->Executa("INSERT INTO TABELA_QUE_NAO_EXISTE VALUES (1)");
        FAIL() << "should have raised";
    } catch (const EFirebird& e) {
        EXPECT_TRUE(e.Mensagem().contains("Table unknown")) << e.Mensagem().toStdString();
        EXPECT_EQ(e.SqlCode(), -204);
    }
}

}  // namespace
