// Two workstations on the Firebird server taking seals from one stock: the
// seal lock keeps them apart, and the unique seal of a movement is the last
// guard when a workstation goes around the lock.
#include "core/system/CredenciaisBanco.h"
#include "tests/acts/ComBancoAtos.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Between two tries at the lock; six tries make the other workstation wait.
constexpr int INTERVALO_TRAVA_MS = 100;

// One other workstation: its own program folder with the installation's
// credentials, and its command lines.
class TEstacao {
public:
    TEstacao(const QString& p_PastaTeste, const QString& p_Endereco, const QString& p_Nome)
        : m_Nome(p_Nome)
    {
        const QString pasta = p_PastaTeste + p_Nome;
        QDir().mkpath(pasta);
        const QString credenciais = pasta + QLatin1Char('/') + CredenciaisBanco::NOME_ARQUIVO;
        EXPECT_TRUE(QFile::copy(p_PastaTeste + CredenciaisBanco::NOME_ARQUIVO, credenciais));
        QFile::setPermissions(credenciais, QFile::ReadOwner | QFile::WriteOwner);
        m_Processo.start(QStringLiteral(AUXILIAR_SELOS_EXE),
                         {pasta, p_Endereco, p_Nome, QString::number(INTERVALO_TRAVA_MS)});
        EXPECT_TRUE(m_Processo.waitForStarted());
    }
    ~TEstacao()
    {
        Envia("FIM");
        if (!m_Processo.waitForFinished(30000))
            m_Processo.kill();
    }
    const QString& Nome() const { return m_Nome; }
    void Envia(const char* p_Comando)
    {
        m_Processo.write(p_Comando);
        m_Processo.write("\n");
        m_Processo.waitForBytesWritten();
    }
    // The next line it prints (empty after a minute without one).
    QString Resposta()
    {
        while (!m_Processo.canReadLine())
            if (!m_Processo.waitForReadyRead(60000))
                return QString();
        return QString::fromUtf8(m_Processo.readLine()).trimmed();
    }
    QString Comando(const char* p_Comando)
    {
        Envia(p_Comando);
        return Resposta();
    }

private:
    QString m_Nome;
    QProcess m_Processo;
};

class SeloServidorTest : public TTesteAtosComBanco {
protected:
    void SetUp() override
    {
        TTesteAtosComBanco::SetUp();
        m_Endereco = PassaParaServidor(QStringLiteral("selos"));
        if (m_Endereco.isEmpty())
            GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
        Sql(QStringLiteral("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES (1, 'MARIA', 'A', 'S', 'ESCREVENTE', 'ESCREVENTE')"));
        SeloClassificacao(1, "ABC", "1.5");
        Ato(2, 214, QStringLiteral("CERTIDÃO"), "30", 1);
        Sql(QStringLiteral("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME) VALUES (7, 'JOÃO')"));
    }
    // p_Quantos "ABC" seals from id 1, and one "IGB" seal after them that act 214 never takes.
    void Estoque(int p_Quantos) const
    {
        for (int i = 1; i <= p_Quantos + 1; ++i)
            Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES (%1, '%2%3', 'D', "
                               "'%2', 'DG')")
                    .arg(i)
                    .arg(i <= p_Quantos ? QStringLiteral("ABC") : QStringLiteral("IGB"))
                    .arg(i, 5, 10, QLatin1Char('0')));
    }
    std::unique_ptr<TEstacao> Estacao(const char* p_Nome) const
    {
        return std::make_unique<TEstacao>(Pasta(), m_Endereco, QString::fromLatin1(p_Nome));
    }
    int Conta(const QString& p_Sql) const { return Escalar(p_Sql).toInt(); }
    // Waits until p_Quantos statements starting with p_Inicio are running
    // (held there by a row we hold, or by another workstation's save).
    bool EsperaInstrucoesPresas(const char* p_Inicio, int p_Quantos = 1) const
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 60000) {
            if (Conta(QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 AND MON$SQL_TEXT "
                                     "STARTING WITH '%1'")
                          .arg(QLatin1String(p_Inicio))) >= p_Quantos)
                return true;
            QThread::msleep(20);
        }
        return false;
    }
    // Sends "ATO 0 7" to p_Estacao and waits until its save, with a seal of
    // the stock, is held at the link to birth 7, the last statement before
    // its commit: the stock read, the seal's movement and its use are done
    // under the lock, and nothing is committed until our transaction ends.
    std::unique_ptr<TConexaoFirebird> GravacaoParada(TEstacao& p_Estacao) const
    {
        auto c = NovaConexao();
        c->IniciaTransacao();
        c->Executa(QStringLiteral("UPDATE NASCIMENTO SET NOME = NOME WHERE CODNASCIMENTO = 7"));
        p_Estacao.Envia("ATO 0 7");
        EXPECT_TRUE(EsperaInstrucoesPresas("UPDATE NASCIMENTO"));
        return c;
    }

    QString m_Endereco;
};

TEST_F(SeloServidorTest, DuasEstacoesGastamOEstoqueSemRepetirNemPerderSelo)
{
    constexpr int SELOS = 16;
    Estoque(SELOS);
    auto a = Estacao("ESTACAO_A");
    auto b = Estacao("ESTACAO_B");
    // A workstation that finds the lock taken tries again until the stock ends.
    ASSERT_EQ(a->Comando("RESPONDE SIM"), QStringLiteral("OK"));
    ASSERT_EQ(b->Comando("RESPONDE SIM"), QStringLiteral("OK"));
    a->Envia("LACO");
    b->Envia("LACO");
    const QString fim = QStringLiteral(
        "Não foi possível obter selo. Estoque de selo DIGITAL ABC encerrado. O ato não foi gravado.");
    int gravados = 0;
    for (TEstacao* e : {a.get(), b.get()}) {
        SCOPED_TRACE(e->Nome().toStdString());
        const QString r = e->Resposta();
        ASSERT_TRUE(r.startsWith(QStringLiteral("LACO "))) << r.toStdString();
        const int daEstacao = r.section(QLatin1Char(' '), 1, 1).toInt();
        EXPECT_GT(daEstacao, 0);
        EXPECT_TRUE(r.endsWith(QLatin1Char('|') + fim)) << r.toStdString();
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM ATOS_MOVIMENTO WHERE COMPUTADOR = '" + e->Nome() + "'"), daEstacao);
        gravados += daEstacao;
    }
    EXPECT_EQ(gravados, SELOS);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ATOS_MOVIMENTO"), SELOS);
    // Every act has its own seal, no seal serves two acts, and none is left unused.
    EXPECT_EQ(Conta("SELECT COUNT(DISTINCT ID_MOVIMENTO) FROM SELO_MOVIMENTO"), SELOS);
    EXPECT_EQ(Conta("SELECT COUNT(DISTINCT ID_SELO) FROM SELO_MOVIMENTO"), SELOS);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SELO_MOVIMENTO"), SELOS);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SELO_ESTOQUE WHERE LETRAS = 'ABC' AND STATUS = 'U'"), SELOS);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SELO_ESTOQUE WHERE LETRAS = 'IGB' AND STATUS = 'D'"), 1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SELO_MOVIMENTO S JOIN SELO_ESTOQUE E ON E.ID_SELO = S.ID_SELO WHERE "
                    "E.LETRAS <> 'ABC'"),
              0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SEMAFORO"), 0);
}

TEST_F(SeloServidorTest, UmaEstacaoParadaComOSeloFazAOutraDesistirSemGravarNada)
{
    Estoque(3);
    auto a = Estacao("ESTACAO_A");
    auto b = Estacao("ESTACAO_B");
    // A has read seal 1 under the lock and waits inside its save.
    auto preso = GravacaoParada(*a);
    ASSERT_EQ(Conta("SELECT COUNT(*) FROM SEMAFORO WHERE COMPUTADOR = 'ESTACAO_A'"), 1);

    QElapsedTimer espera;
    espera.start();
    EXPECT_EQ(b->Comando("ATO 0 0"), QStringLiteral("ATO 0|Não foi possível obter número do selo digital. Tentar "
                                                  "novamente?|O ato não foi gravado."));
    // Six tries, each followed by its pause, before the question.
    EXPECT_GE(espera.elapsed(), 6 * INTERVALO_TRAVA_MS);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ATOS_MOVIMENTO"), 0);
    // B gave up without freeing the lock A holds.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SEMAFORO WHERE COMPUTADOR = 'ESTACAO_A'"), 1);

    preso->Rollback();
    const QString r = a->Resposta();
    ASSERT_TRUE(r.startsWith(QStringLiteral("ATO "))) << r.toStdString();
    const int id = r.mid(4).toInt();
    ASSERT_GT(id, 0) << r.toStdString();
    EXPECT_EQ(Conta(QStringLiteral("SELECT ID_SELO FROM SELO_MOVIMENTO WHERE ID_MOVIMENTO = %1").arg(id)), 1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ATOS_MOVIMENTO"), 1);
    EXPECT_EQ(Conta("SELECT ID_MOVIMENTO FROM NASCIMENTO WHERE CODNASCIMENTO = 7"), id);
    EXPECT_EQ(Escalar("SELECT STATUS FROM SELO_ESTOQUE WHERE ID_SELO = 1").toString(), QStringLiteral("U"));
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SEMAFORO"), 0);

    // With the lock free again B records with the next seal.
    const QString seguinte = b->Comando("ATO 0 0");
    const int idB = seguinte.mid(4).toInt();
    ASSERT_GT(idB, 0) << seguinte.toStdString();
    EXPECT_EQ(Conta(QStringLiteral("SELECT ID_SELO FROM SELO_MOVIMENTO WHERE ID_MOVIMENTO = %1").arg(idB)), 2);
}

TEST_F(SeloServidorTest, SemATravaAUnicidadeDoSeloRecusaOSegundoUso)
{
    Estoque(3);
    auto a = Estacao("ESTACAO_A");
    auto b = Estacao("ESTACAO_B");
    auto preso = GravacaoParada(*a);
    // B names seal 1 itself, so it takes no lock, and its save waits on A's.
    b->Envia("ATO 1 0");
    ASSERT_TRUE(EsperaInstrucoesPresas("INSERT INTO SELO_MOVIMENTO"));
    preso->Rollback();

    const QString ra = a->Resposta();
    ASSERT_GT(ra.mid(4).toInt(), 0) << ra.toStdString();
    const QString rb = b->Resposta();
    EXPECT_TRUE(rb.startsWith(QStringLiteral("ATO 0|"))) << rb.toStdString();
    EXPECT_TRUE(rb.contains(QStringLiteral("UK_SELO_MOVIMENTO_SELO"))) << rb.toStdString();
    // B's movement went with its refused script.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ATOS_MOVIMENTO"), 1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ATOS_MOVIMENTO WHERE COMPUTADOR = 'ESTACAO_B'"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SELO_MOVIMENTO WHERE ID_SELO = 1"), 1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SEMAFORO"), 0);
}

}  // namespace
