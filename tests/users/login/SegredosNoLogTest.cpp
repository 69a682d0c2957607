// With the trace switched on, a supervisor release, a login and a password
// change write their steps and statements to the day's logs, and never a
// password, a password digest or a row key.
#include "tests/users/login/LoginBanco.h"

#include "core/data/DMClient.h"
#include "core/data/SegredosLog.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivoEstacao.h"
#include "core/system/ArquivoIni.h"
#include "core/system/Embaralha.h"
#include "core/system/Log.h"
#include "core/system/PastaPrograma.h"
#include "users/liberacao/SupervisorLiberacao.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace {

// Adds to the login fixture a fixed encryption key and a log switched off at the end. These are
// static values shared by the whole test process, so they must not leak into the next test.
class SegredosNoLogTest : public TLoginBanco {
protected:
    void SetUp() override
    {
        TLoginBanco::SetUp();
        // The key and its mark are saved before they are overwritten, so TearDown can restore them
        // as a pair.
        m_Chave = TInfoConexao::ChaveCriptografia;
        m_ChaveDefinida = TInfoConexao::ChaveCriptografiaDefinida;
        TInfoConexao::ChaveCriptografia = 4321;
        TInfoConexao::ChaveCriptografiaDefinida = true;
    }
    void TearDown() override
    {
        TInfoConexao::ChaveCriptografia = m_Chave;
        TInfoConexao::ChaveCriptografiaDefinida = m_ChaveDefinida;
        TInfoConexao::LogAtivo = QStringLiteral("N");
        TLoginBanco::TearDown();
    }
    // Every log file of the program folder, whole.
    static QString Logs()
    {
        QString texto;
        const QDir pasta(PastaPrograma() + QStringLiteral("LOG"));
        for (const QString& nome : pasta.entryList(QDir::Files)) {
            QFile f(pasta.filePath(nome));
            // A file that cannot be opened is skipped. The test therefore also looks for lines
            // that must be there, since an empty text would pass the search for secrets.
            if (f.open(QIODevice::ReadOnly))
                texto += QString::fromLatin1(f.readAll());
        }
        return texto;
    }
    int m_Chave = 0;
    bool m_ChaveDefinida = false;
};

TEST_F(SegredosNoLogTest, LiberacaoLoginETrocaDeSenhaNaoDeixamSegredoNoLog)
{
    CriaUsuario({10, "MARIA", "senha-da-maria"});
    // The encoded types go into both the row key and the column; the two must be the same text for
    // the row to be accepted.
    const QString tipos = CodificaTexto("CT", TInfoConexao::ChaveTextosGuardados());
    // Written by hand because CriaUsuario does not fill UCTIPO_SUPERVISOR.
    Sql(QStringLiteral("INSERT INTO UC_USUARIOS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, UCPRIVILEGED, UCTYPEREC, "
                       "UCKEY, UCINATIVO, UCTIPO_SUPERVISOR) VALUES (40, 'Nome CIVIL', 'CIVIL', '%1', 0, 'U', '%2', 0, "
                       "'%3')")
            .arg(HashSenhaUsuario("senha-do-supervisor", 40),
                 ChaveLinhaUsuario("40", "CIVIL", "0", "0", tipos, QString()), tipos));
    TArquivoIni ini(ArquivoEstacao::Caminho());
    ini.GravaTexto("GERAL", "LOG_ATIVO", "S");
    ini.GravaTexto("GERAL", "DATA_LOG_ATIVO", QDate::currentDate().toString("dd/MM/yyyy"));
    // The trace has several switches: the workstation file, this static value and the user
    // control's own. They are set before the client is created.
    TInfoConexao::LogAtivo = QStringLiteral("S");
    UC().FStatusLogDUXOR = QStringLiteral("S");  // as the login window sets it from the workstation file
    TDMClient cliente;  // reads the switch of the workstation file
    DefineDMClient(&cliente);

    int id = 0;
    QString escrevente;
    // The right password returns 1 and fills the id, the wrong one returns 0. Both are tried so
    // that a refused password would also show up in the trace.
    EXPECT_EQ(ValidaUsuario_E_Senha("CIVIL", "senha-do-supervisor", "C", id, escrevente), 1);
    EXPECT_EQ(id, 40);
    EXPECT_EQ(ValidaUsuario_E_Senha("CIVIL", "errada-de-proposito", "C", id, escrevente), 0);
    EXPECT_EQ(VerificaLogin(UC(), "MARIA", "senha-da-maria", false, false), LOGIN_ACEITO);
    ASSERT_TRUE(ChangePassword(UC(), 10, "nova-da-maria"));
    UC().UsersLogged.DelCurrentUser();
    // The client is a local object, so the global pointer is cleared before it goes out of scope.
    DefineDMClient(nullptr);

    const QString texto = Logs();
    // The trace was written: the release's statements are in it, with the digest masked.
    EXPECT_TRUE(texto.contains("GetClientDataSet - 3.Abrir consulta com o seguinte SQL = SELECT UCIDUSER, UCIDDUXOR"))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains("UCPASSWORD = ? --> Parâmetros = ***")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("LOGIN UCBase: 2: 6-6 - Login registrado"));
    // Twelve secrets in all: four passwords, their four digests, and the digest and key now stored
    // for each of the two users.
    QStringList segredos = {"senha-do-supervisor", "errada-de-proposito", "senha-da-maria", "nova-da-maria"};
    // The digest depends on the id, so each password is paired with the user it was typed for; the
    // wrong one belongs to user 40.
    for (const auto& [senha, usuario] : {std::pair{"senha-do-supervisor", 40}, {"errada-de-proposito", 40},
                                         {"senha-da-maria", 10}, {"nova-da-maria", 10}})
        segredos << HashSenhaUsuario(senha, usuario);
    for (const char* coluna : {"UCPASSWORD", "UCKEY"})
        for (int usuario : {10, 40})
            segredos << Escalar(QStringLiteral("SELECT %1 FROM UC_USUARIOS WHERE UCIDUSER = %2")
                                    .arg(QString::fromLatin1(coluna))
                                    .arg(usuario))
                            .toString();
    // The user control's own log table too.
    const QString tabela = Escalar("SELECT LIST(UCMENSAGEM, ' | ') FROM UC_LOG").toString();
    for (const QString& segredo : segredos) {
        SCOPED_TRACE(segredo.toStdString());
        // An empty text is contained in any other, so a value missing from the table is stopped
        // here and not reported as a leak.
        ASSERT_FALSE(segredo.isEmpty());
        EXPECT_FALSE(texto.contains(segredo, Qt::CaseInsensitive));
        EXPECT_FALSE(tabela.contains(segredo, Qt::CaseInsensitive));
    }
}

// What the trace keeps of a statement: quoted values of the secret columns
// masked, parameters masked only where the statement names such a column.
TEST(SegredosLog, ValoresDasColunasSigilosasMascarados)
{
    // In turn: a doubled quote belongs to the value and does not end it; a prefix, missing spaces,
    // small letters and <> still find the column; a column without a value is left alone; and a
    // column name inside quotes is only data.
    const std::pair<const char*, const char*> casos[] = {
        {"SELECT * FROM UC_USUARIOS WHERE UCLOGIN = 'ANA' AND UCPASSWORD = 'ABC''D'",
         "SELECT * FROM UC_USUARIOS WHERE UCLOGIN = 'ANA' AND UCPASSWORD = '***'"},
        {"UPDATE UC_USUARIOS SET U.UCKEY='X1', UCNOME = 'B' WHERE ucpassword <> 'Y'",
         "UPDATE UC_USUARIOS SET U.UCKEY='***', UCNOME = 'B' WHERE ucpassword <> '***'"},
        {"SELECT UCPASSWORD FROM UC_USUARIOS WHERE UCLOGIN = 'ANA'",
         "SELECT UCPASSWORD FROM UC_USUARIOS WHERE UCLOGIN = 'ANA'"},
        {"SELECT * FROM CLIENTE WHERE NOME = 'UCPASSWORD'", "SELECT * FROM CLIENTE WHERE NOME = 'UCPASSWORD'"},
    };
    for (const auto& [sql, esperado] : casos)
        EXPECT_EQ(SqlSemSegredos(QString::fromLatin1(sql)), QString::fromLatin1(esperado)) << sql;
    // Parameters are not matched to their columns, so one secret column masks them all, "ANA"
    // included.
    EXPECT_EQ(ParametrosParaLog("SELECT 1 FROM UC_USUARIOS WHERE UCLOGIN = ? AND UCPASSWORD = ?", {"ANA", "ABC"}),
              "***, ***");
    // With no secret column the values stay readable, and a null is written as NULL.
    EXPECT_EQ(ParametrosParaLog("SELECT 1 FROM CLIENTE WHERE CODCLIENTE = ? AND NOME = ?", {7, QVariant()}),
              "7, NULL");
}

}  // namespace
