#pragma once
// A workstation run as a separate process on the Firebird server that a
// crash test kills with SIGKILL at a moment of its save drawn at random: its
// engine's lock files are its own (a death in the middle of the engine's
// shared bookkeeping would hang the other processes of this machine), its
// printed lines are read one at a time, and what it printed is kept for the
// failure message.
#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <random>

#include <sys/types.h>

class TEstacaoMorta {
public:
    TEstacaoMorta(const QString& p_Programa, const QStringList& p_Argumentos)
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("FIREBIRD_LOCK"), m_Travas.path());
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_Processo.setProcessEnvironment(ambiente);
        m_Processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_Processo.start(p_Programa, p_Argumentos);
        EXPECT_TRUE(m_Processo.waitForStarted());
    }
    ~TEstacaoMorta()
    {
        if (m_Processo.state() != QProcess::NotRunning) {
            m_Processo.closeWriteChannel();
            if (!m_Processo.waitForFinished(30000))
                m_Processo.kill();
            m_Processo.waitForFinished(30000);
        }
    }
    TEstacaoMorta(const TEstacaoMorta&) = delete;
    TEstacaoMorta& operator=(const TEstacaoMorta&) = delete;

    void Envia(const QByteArray& p_Linha)
    {
        m_Processo.write(p_Linha + '\n');
        m_Processo.waitForBytesWritten();
    }
    // The next line that starts with p_Inicio, the lines before it kept in
    // Saida(); empty when none came in two minutes or the process ended.
    QString Linha(const QByteArray& p_Inicio)
    {
        QElapsedTimer t;
        t.start();
        for (;;) {
            while (m_Processo.canReadLine()) {
                const QByteArray l = m_Processo.readLine();
                m_Saida += QString::fromUtf8(l);
                if (l.startsWith(p_Inicio))
                    return QString::fromUtf8(l).trimmed();
            }
            if (t.elapsed() > 120000 || (m_Processo.state() == QProcess::NotRunning && !m_Processo.canReadLine()))
                return QString();
            m_Processo.waitForReadyRead(1000);
        }
    }
    // SIGKILL p_Ms milliseconds from now; waits for the death.
    void MataApos(int p_Ms)
    {
        QThread::msleep(unsigned(p_Ms));
        ::kill(pid_t(m_Processo.processId()), SIGKILL);
        EXPECT_TRUE(m_Processo.waitForFinished(30000));
        m_Saida += QString::fromUtf8(m_Processo.readAll());
    }
    bool Terminou() const { return m_Processo.state() == QProcess::NotRunning; }
    const QString& Saida() const { return m_Saida; }

private:
    QTemporaryDir m_Travas;
    QProcess m_Processo;
    QString m_Saida;
};

// The moments of the kills, spread over a save of p_JanelaMs and a little
// past it, from a seed the test prints so that a failure can be run again.
class TMomentosMorte {
public:
    explicit TMomentosMorte(int p_JanelaMs)
        : m_Semente(std::random_device{}())
        , m_Gerador(m_Semente)
        , m_Janela(std::max(p_JanelaMs, 20))
    {
    }
    unsigned Semente() const { return m_Semente; }
    int Proximo() { return std::uniform_int_distribution<int>(0, m_Janela + m_Janela / 4)(m_Gerador); }

private:
    unsigned m_Semente;
    std::mt19937 m_Gerador;
    int m_Janela;
};

// The registrations read back after the deaths: every entry of p_Tabela that
// p_Registrado selects has its registry number, its one act and its one
// seal; no act or used seal is without its entry, no term is given twice,
// no numbering claim of p_Sequencia (none checked when empty) is without
// its entry, and no workstation still holds a lock. The entries found.
inline int ConfereRegistrosInteiros(const std::function<int(const QString&)>& p_Conta, const QString& p_Tabela,
                                    const QString& p_Registrado, const QString& p_ColunaTermo,
                                    const QString& p_Sequencia)
{
    const QString entradas = QStringLiteral(" FROM %1 R WHERE %2").arg(p_Tabela, p_Registrado);
    const int registros = p_Conta(QStringLiteral("SELECT COUNT(*)") + entradas);
    const QString semMatricula = QStringLiteral(" AND (R.MATRICULA IS NULL OR CHAR_LENGTH(R.MATRICULA) <> 32)");
    const QString semAto = QStringLiteral(
        " AND NOT EXISTS (SELECT 1 FROM ATOS_MOVIMENTO M WHERE M.ID_MOVIMENTO = R.ID_MOVIMENTO)");
    const QString semUmSelo = QStringLiteral(
        " AND (SELECT COUNT(*) FROM SELO_MOVIMENTO S WHERE S.ID_MOVIMENTO = R.ID_MOVIMENTO) <> 1");
    for (const QString& falta : {semMatricula, semAto, semUmSelo}) {
        SCOPED_TRACE(falta.toStdString());
        EXPECT_EQ(p_Conta(QStringLiteral("SELECT COUNT(*)") + entradas + falta), 0);
    }
    QStringList todos = {QStringLiteral("SELECT COUNT(*) FROM ATOS_MOVIMENTO"),
                         QStringLiteral("SELECT COUNT(*) FROM SELO_MOVIMENTO"),
                         QStringLiteral("SELECT COUNT(*) FROM SELO_ESTOQUE WHERE STATUS <> 'D'"),
                         QStringLiteral("SELECT COUNT(DISTINCT R.%1)").arg(p_ColunaTermo) + entradas};
    if (!p_Sequencia.isEmpty())
        todos << QStringLiteral("SELECT COUNT(*) FROM NUMERACAO_REGISTRO WHERE SEQUENCIA = '%1'").arg(p_Sequencia);
    for (const QString& sql : todos) {
        SCOPED_TRACE(sql.toStdString());
        EXPECT_EQ(p_Conta(sql), registros);
    }
    EXPECT_EQ(p_Conta(QStringLiteral("SELECT COUNT(*) FROM SEMAFORO")), 0);
    return registros;
}
