/*
 * Gives tests a throwaway program folder and database, and fixtures that open connections and
 * modules on them. The database is a copy of a template shared between test processes, which is
 * rebuilt under a lock file when criabanco is newer. Connections opened by the fixture follow its
 * current path and password, so moving a test to the Firebird server redirects them as well. The
 * program folder, database address and installed modules are process-wide, so set-up goes from
 * folder to database to modules, and tear-down undoes it in reverse.
 */
#include "tests/support/BancoTeste.h"

#include "core/data/Firebird.h"

#include <firebird/Interface.h>
#include "core/system/ArquivoIni.h"
#include "core/system/CredenciaisBanco.h"
#include "core/system/PastaPrograma.h"
#include "tests/support/ApresentadorGravador.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <latch>
#include <thread>

TPastaProgramaTeste::TPastaProgramaTeste()
{
    EXPECT_TRUE(m_Dir.isValid());
    DefinePastaPrograma(m_Dir.path());
}

// The body runs before m_Dir is destroyed, so the program folder stops pointing at the directory
// before QTemporaryDir deletes it.
TPastaProgramaTeste::~TPastaProgramaTeste()
{
    DefinePastaPrograma(QString());
}

QString TPastaProgramaTeste::Pasta() const
{
    return m_Dir.path() + '/';
}

void TPastaProgramaTeste::GravaArquivoEstacao(const QString& p_Servidor, const QString& p_Banco) const
{
    TArquivoIni ini(Pasta() + QStringLiteral("DUXOR_CLIENTE.INI"));
    ini.GravaTexto(QStringLiteral("CLIENTE"), QStringLiteral("SERVIDOR"), p_Servidor);
    ini.GravaTexto(QStringLiteral("CLIENTE"), QStringLiteral("BANCO"), p_Banco);
}

namespace BancoTeste {

// Credentials travel in the child's environment, where the Firebird client library looks for them;
// an empty argument leaves any inherited value in force. Failure is recognised by non-empty text,
// so the exit code is appended even when the program printed nothing: a silent exit with code 2
// gives " (saída 2)".
QString ExecutaCriaBanco(const QString& p_Endereco, const QString& p_Usuario, const QString& p_Senha)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!p_Usuario.isEmpty())
        env.insert(QStringLiteral("ISC_USER"), p_Usuario);
    if (!p_Senha.isEmpty())
        env.insert(QStringLiteral("ISC_PASSWORD"), p_Senha);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(CRIABANCO_EXE), {p_Endereco});
    if (!p.waitForFinished(120000))
        return QStringLiteral("criabanco não terminou");
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString::fromLocal8Bit(p.readAll()) + QStringLiteral(" (saída %1)").arg(p.exitCode());
    return QString();
}

void CriaBancoLocal(const QString& p_Caminho)
{
    // One template per build of criabanco, shared by every test process.
    const QString modelo = QStringLiteral(PASTA_BUILD_TESTES "/modelo_teste.fdb");
    {
        QLockFile trava(modelo + QStringLiteral(".lock"));
        // Zero turns off expiry by age. Building the template may take up to two minutes, while
        // QLockFile's default of 30 seconds would let a waiting process take the lock from a live
        // builder.
        trava.setStaleLockTime(0);
        ASSERT_TRUE(trava.lock());
        const QFileInfo exe(QStringLiteral(CRIABANCO_EXE));
        const QFileInfo mod(modelo);
        // A template older than the executable may hold an outdated schema, so rebuilding
        // criabanco is enough to renew it.
        if (!mod.exists() || mod.lastModified() < exe.lastModified()) {
            QFile::remove(modelo);
            // The database is built under another name and renamed only on success, so an
            // interrupted build never passes for a finished template. The old template is removed
            // first because QFile::rename does not overwrite.
            const QString novo = modelo + QStringLiteral(".novo");
            QFile::remove(novo);
            const QString erro = ExecutaCriaBanco(novo);
            ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
            ASSERT_TRUE(QFile::rename(novo, modelo));
        }
    }
    QDir().mkpath(QFileInfo(p_Caminho).absolutePath());
    // QFile::copy refuses an existing target, so a leftover database has to go first.
    QFile::remove(p_Caminho);
    ASSERT_TRUE(QFile::copy(modelo, p_Caminho));
    QFile::setPermissions(p_Caminho, QFile::ReadOwner | QFile::WriteOwner);
}

QString ServidorTeste()
{
    return qEnvironmentVariable("CARTORIO_TESTE_SERVIDOR");
}

QString SenhaServidorTeste()
{
    return qEnvironmentVariable("CARTORIO_TESTE_SENHA");
}

QString PastaParaServidor()
{
    const QString pasta = QDir::tempPath() + QStringLiteral("/cartorio-servidor-testes");
    QDir().mkpath(pasta);
    QFile::setPermissions(pasta, QFileDevice::Permissions(0x7777));
    return pasta + '/';
}

// Joins the connection's open transaction, or starts one and rolls it back afterwards, so the
// caller's transaction state is kept. A Firebird error raised while preparing comes back as text
// starting with "<erro> ", not as an exception.
QString Plano(TConexaoFirebird& p_Conexao, const QString& p_Sql)
{
    Firebird::IMaster* mestre = Firebird::fb_get_master_interface();
    Firebird::IStatus* status = mestre->getStatus();
    Firebird::ThrowStatusWrapper st(status);
    const QByteArray sql = p_Conexao.Codifica(p_Sql, QString(), true);
    const bool propria = !p_Conexao.EmTransacao();
    if (propria)
        p_Conexao.IniciaTransacao();
    QString plano;
    try {
        // The 3 is the SQL dialect; the false passed to getPlan asks for the short "PLAN (...)"
        // form rather than the detailed one.
        Firebird::IStatement* cmd = p_Conexao.Anexo()->prepare(&st, p_Conexao.Transacao(), unsigned(sql.size()),
                                                               sql.constData(), 3, 0);
        const char* texto = cmd->getPlan(&st, false);
        plano = QString::fromLatin1(texto ? texto : "").trimmed();
        cmd->free(&st);
    } catch (const Firebird::FbException& e) {
        char mensagem[1024];
        mestre->getUtilInterface()->formatStatus(mensagem, sizeof mensagem, e.getStatus());
        plano = QStringLiteral("<erro> ") + QString::fromLatin1(mensagem);
    }
    if (propria)
        p_Conexao.Rollback();
    status->dispose();
    return plano;
}

// Table names must be spelled as the system tables store them, uppercase unless created quoted.
// For A and B the filter becomes IN ('A', 'B').
void AtualizaEstatisticas(TConexaoFirebird& p_Conexao, const QStringList& p_Tabelas)
{
    QStringList tabelas;
    for (const QString& t : p_Tabelas)
        tabelas << QLatin1Char('\'') + t + QLatin1Char('\'');
    TComandoFirebird cmd(p_Conexao, QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE "
                                                   "RDB$RELATION_NAME IN (%1)")
                                        .arg(tabelas.join(QStringLiteral(", "))));
    cmd.Abre();
    QStringList indices;
    while (cmd.Proximo())
        indices << cmd.Valor(0).toString();
    // All the names are collected and the cursor closed before any SET STATISTICS runs on the same
    // connection.
    cmd.Fecha();
    for (const QString& i : indices)
        p_Conexao.Executa(QStringLiteral("SET STATISTICS INDEX ") + i);
}

}  // namespace BancoTeste

// The folder comes first because the database lives in it, and the workstation file is written
// before the address is set back to CARREGAR.
void TTesteComBanco::SetUp()
{
    TApresentadorGravador::Global().Limpa();
    m_Pasta = std::make_unique<TPastaProgramaTeste>();
    m_Caminho = m_Pasta->Pasta() + QStringLiteral("dados/CARTORIO.FDB");
    BancoTeste::CriaBancoLocal(m_Caminho);
    m_Pasta->GravaArquivoEstacao(QString(), m_Caminho);
    TFirebird::DefineEnderecoBanco(TFirebird::CARREGAR);
}

void TTesteComBanco::TearDown()
{
    TFirebird::DefineEnderecoBanco(QString());
    m_Pasta.reset();
}

// Reads m_Caminho and m_SenhaBanco at each call, so connections made after PassaParaServidor go to
// the server, while those opened earlier stay on the embedded file.
std::unique_ptr<TConexaoFirebird> TTesteComBanco::NovaConexao() const
{
    auto c = std::make_unique<TConexaoFirebird>();
    TParametrosConexao p;
    p.database = m_Caminho;
    p.senha = m_SenhaBanco;
    c->DefineParametros(p);
    c->Abre();
    return c;
}

QVariant TTesteComBanco::Escalar(const QString& p_Sql) const
{
    auto c = NovaConexao();
    TComandoFirebird cmd(*c, p_Sql);
    cmd.Executa();
    return cmd.Valor(0);
}

// Returns p_Conexoes * p_Vezes values when no statement fails, grouped by connection and not in
// time order: 4 connections running 25 times give 100 values, the first 25 from the first
// connection.
std::vector<qint64> TTesteComBanco::ValoresConcorrentes(const QString& p_Sql, int p_Conexoes, int p_Vezes) const
{
    // One vector per thread, sized before the threads start, so each thread appends only to its
    // own and no mutex is needed.
    std::vector<std::vector<qint64>> obtidos{size_t(p_Conexoes)};
    {
        std::vector<std::thread> fios;
        std::latch largada(p_Conexoes);
        for (int f = 0; f < p_Conexoes; ++f)
            fios.emplace_back([&, f] {
                auto c = NovaConexao();
                // Connecting is done before the latch, so slow connections don't spread out the
                // start of the selects.
                largada.arrive_and_wait();
                for (int i = 0; i < p_Vezes; ++i) {
                    TComandoFirebird cmd(*c, p_Sql);
                    cmd.Executa();
                    obtidos[size_t(f)].push_back(cmd.Valor(0).toLongLong());
                }
            });
        // The results are read only after every thread has been joined.
        for (auto& t : fios)
            t.join();
    }
    std::vector<qint64> todos;
    for (const auto& v : obtidos)
        todos.insert(todos.end(), v.begin(), v.end());
    return todos;
}

// The base fixture prepares the database address before the modules are created. The globals
// receive raw pointers while the fixture keeps ownership.
void TTesteComServidor::SetUp()
{
    TTesteComBanco::SetUp();
    Gravador().Limpa();
    m_Servidor = std::make_unique<TDMServer>();
    DefineDMServer(m_Servidor.get());
    if (m_ComCliente) {
        m_Cliente = std::make_unique<TDMClient>();
        DefineDMClient(m_Cliente.get());
    }
}

// Each global pointer is cleared before its module is destroyed, client before server. The server
// database file is deleted only once the modules are gone, and the base fixture then drops the
// folder.
void TTesteComServidor::TearDown()
{
    if (m_Cliente) {
        DefineDMClient(nullptr);
        m_Cliente.reset();
    }
    DefineDMServer(nullptr);
    m_Servidor.reset();
    if (!m_ArquivoServidor.isEmpty())
        QFile::remove(m_ArquivoServidor);
    TTesteComBanco::TearDown();
}

QString TTesteComServidor::PassaParaServidor(const QString& p_Nome)
{
    const QString servidor = BancoTeste::ServidorTeste();
    if (servidor.isEmpty())
        return QString();
    // Stored before the copy is made, so TearDown removes the file even if a later step fails.
    // With p_Nome "selo" and process 4321 the file is selo_4321.fdb, and the process id keeps
    // parallel runs apart. The same path is used locally and in the server address, so both must
    // see the same file system.
    m_ArquivoServidor =
        BancoTeste::PastaParaServidor() + QStringLiteral("%1_%2.fdb").arg(p_Nome).arg(QCoreApplication::applicationPid());
    const QString endereco = servidor + QLatin1Char(':') + m_ArquivoServidor;
    // The embedded template, made from db/ once, served by the server's own user.
    BancoTeste::CriaBancoLocal(m_ArquivoServidor);
    // CriaBancoLocal leaves the file to its owner alone, but the server process may run as another
    // user and has to write to it.
    QFile::setPermissions(m_ArquivoServidor, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                 QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther);
    TCredenciaisBanco cred;
    cred.senha = BancoTeste::SenhaServidorTeste();
    EXPECT_TRUE(CredenciaisBanco::Grava(cred));
    m_Caminho = endereco;
    m_SenhaBanco = cred.senha;
    // The modules still belong to the embedded database, so they are uninstalled and destroyed
    // before the address changes, then created again on the new one.
    if (m_Cliente)
        DefineDMClient(nullptr);
    m_Cliente.reset();
    DefineDMServer(nullptr);
    m_Servidor.reset();
    TFirebird::DefineEnderecoBanco(endereco);
    m_Servidor = std::make_unique<TDMServer>();
    DefineDMServer(m_Servidor.get());
    if (m_ComCliente) {
        m_Cliente = std::make_unique<TDMClient>();
        DefineDMClient(m_Cliente.get());
    }
    return endereco;
}

TApresentadorGravador& TTesteComServidor::Gravador() const
{
    return TApresentadorGravador::Global();
}
