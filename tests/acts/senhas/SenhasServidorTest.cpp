// Two service-desk workstations on the Firebird server, each a process of its
// own, issuing, calling and moving the same day's tickets at once.
#include "core/data/FbCliente.h"
#include "core/data/Firebird.h"
#include "tests/support/BancoTeste.h"

#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

class SenhasServidorTest : public TTesteComServidor {
protected:
    void SetUp() override
    {
        TTesteComServidor::SetUp();
        m_Endereco = PassaParaServidor(QStringLiteral("senhas"));
        if (m_Endereco.isEmpty())
            GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
        Sql("INSERT INTO ATEND_TERMINAL (CODATEND_TERM, NOME_TERM, ATENDIMENTO) VALUES (1, 'BALCAO01', '')");
        Sql("INSERT INTO ATEND_TERMINAL (CODATEND_TERM, NOME_TERM, ATENDIMENTO) VALUES (2, 'BALCAO02', '')");
        Sql("INSERT INTO ATEND_TIPO (CODATEND_TIPO, TITULO, SIGLA, STATUS, CONTADOR_ATENDIMENTO) VALUES (1, 'GERAL', 'G', 'A', 0)");
        Sql("INSERT INTO ATEND_CONFIG_TERM (CODATEND_TERM, CODATEND_TIPO) VALUES (1, 1)");
        Sql("INSERT INTO ATEND_CONFIG_TERM (CODATEND_TERM, CODATEND_TIPO) VALUES (2, 1)");
        for (int t : {1, 2}) {
            m_Estacoes[t - 1].start(QStringLiteral(AUXILIAR_SENHAS_EXE),
                                    {Pasta(), m_Endereco, QStringLiteral("BALCAO0%1").arg(t), QString::number(t),
                                     QStringLiteral("20")});
            ASSERT_TRUE(m_Estacoes[t - 1].waitForStarted());
        }
    }
    void TearDown() override
    {
        for (QProcess& p : m_Estacoes)
            if (p.state() != QProcess::NotRunning) {
                p.write("FIM\n");
                if (!p.waitForFinished(30000))
                    p.kill();
            }
        TTesteComServidor::TearDown();
    }
    // Each workstation gets its command at once; their answers (the words
    // after the answer's name), and every message they showed meanwhile.
    struct TResposta {
        QList<int> valores;
        QStringList mensagens;
    };
    std::array<TResposta, 2> Comando(const QString& p_Um, const QString& p_Dois)
    {
        const QString comandos[2] = {p_Um, p_Dois};
        for (int i = 0; i < 2; ++i) {
            m_Estacoes[i].write((comandos[i] + QLatin1Char('\n')).toUtf8());
            m_Estacoes[i].waitForBytesWritten();
        }
        std::array<TResposta, 2> respostas;
        for (int i = 0; i < 2; ++i)
            for (;;) {
                while (!m_Estacoes[i].canReadLine())
                    if (!m_Estacoes[i].waitForReadyRead(120000)) {
                        ADD_FAILURE() << "no answer to " << comandos[i].toStdString();
                        return respostas;
                    }
                const QString linha = QString::fromUtf8(m_Estacoes[i].readLine()).trimmed();
                if (linha.startsWith(QLatin1String("MSG "))) {
                    respostas[i].mensagens << linha.mid(4);
                    continue;
                }
                const QStringList palavras = linha.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                for (qsizetype p = 1; p < palavras.size(); ++p)
                    respostas[i].valores << palavras[p].toInt();
                break;
            }
        return respostas;
    }
    std::array<TResposta, 2> Comando(const QString& p_Ambos) { return Comando(p_Ambos, p_Ambos); }
    int TerminalDaSenha(int p_Numero) const
    {
        return Escalar(QStringLiteral("SELECT CODATEND_TERM FROM ATEND_SENHA WHERE SIGLA_SENHA = 'G' AND "
                                      "NUMERO_SENHA = %1").arg(p_Numero))
            .toInt();
    }
    static QList<int> DeUmAte(int p_Fim)
    {
        QList<int> r;
        for (int i = 1; i <= p_Fim; ++i)
            r << i;
        return r;
    }
    static QList<int> Ordenados(QList<int> p_Valores)
    {
        std::sort(p_Valores.begin(), p_Valores.end());
        return p_Valores;
    }

    QString m_Endereco;
    QProcess m_Estacoes[2];
};

TEST_F(SenhasServidorTest, DuasEstacoesEmitindoAoMesmoTempoRecebemNumerosDistintos)
{
    constexpr int CADA = 30;
    const auto r = Comando(QStringLiteral("EMITE %1 G").arg(CADA));
    for (const TResposta& e : r) {
        EXPECT_EQ(e.valores.size(), CADA);
        EXPECT_EQ(std::count(e.valores.begin(), e.valores.end(), 0), 0);
        EXPECT_TRUE(e.mensagens.isEmpty()) << e.mensagens.join('\n').toStdString();
    }
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ATEND_SENHA WHERE SIGLA_SENHA = 'G'").toInt(), 2 * CADA);
    EXPECT_EQ(Escalar("SELECT COUNT(DISTINCT NUMERO_SENHA) FROM ATEND_SENHA WHERE SIGLA_SENHA = 'G'").toInt(), 2 * CADA);
    EXPECT_EQ(Escalar("SELECT MAX(NUMERO_SENHA) FROM ATEND_SENHA WHERE SIGLA_SENHA = 'G'").toInt(), 2 * CADA);
}

// The queue emptied by two desks through the calling protocol: every ticket
// is called once, at the terminal of the desk that got its number, and the
// semaphore is free at the end. Then the same through SP_CHAMASENHA alone.
TEST_F(SenhasServidorTest, DuasMesasEsvaziamAFilaChamandoCadaSenhaUmaVez)
{
    constexpr int TOTAL = 40;
    for (const char* comando : {"CHAMA G", "DISPUTA G"}) {
        SCOPED_TRACE(comando);
        Sql("DELETE FROM ATEND_SENHA");
        ASSERT_EQ(Comando(QStringLiteral("EMITE %1 G").arg(TOTAL / 2))[0].valores.size(), TOTAL / 2);
        const auto r = Comando(QString::fromLatin1(comando));
        QList<int> todas;
        for (int t = 1; t <= 2; ++t) {
            const TResposta& e = r[t - 1];
            ASSERT_FALSE(e.valores.isEmpty());
            const QList<int> numeros = e.valores.mid(1);  // after the refused calls
            todas += numeros;
            for (int numero : numeros)
                EXPECT_EQ(TerminalDaSenha(numero), t) << "G-" << numero;
            // Only the empty queue at the end is said.
            EXPECT_EQ(e.mensagens, comando == std::string("CHAMA G")
                                       ? QStringList{"Nenhuma senha na fila de espera para este atendimento."}
                                       : QStringList{});
        }
        EXPECT_EQ(Ordenados(todas), DeUmAte(TOTAL));
        EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ATEND_SENHA WHERE CODATEND_TERM IS NULL").toInt(), 0);
        EXPECT_EQ(Escalar("SELECT COUNT(*) FROM SEMAFORO WHERE TIPO = 'SNH'").toInt(), 0);
    }
}

// Both desks ask for the same move of every ticket at once. Into R, which a
// ticket already in R refuses: each ticket is moved by one desk only. Into
// service: the desk that moved it first holds it, with its terminal and its
// starting time, and the other desk is refused; the holder alone takes it
// again.
TEST_F(SenhasServidorTest, UmaTransicaoDisputadaMudaALinhaUmaVez)
{
    constexpr int TOTAL = 100;
    for (const char* status : {"R", "E"}) {
        SCOPED_TRACE(status);
        Sql("DELETE FROM ATEND_SENHA");
        const auto emitidas = Comando(QStringLiteral("EMITE %1 G").arg(TOTAL), QStringLiteral("EMITE 0 G"));
        const QList<int> chaves = emitidas[0].valores;
        ASSERT_EQ(chaves.size(), TOTAL);
        QStringList texto;
        for (int c : chaves)
            texto << QString::number(c);
        const auto r = Comando(QStringLiteral("MUDA %1 ").arg(QString::fromLatin1(status)) + texto.join(' '));
        for (const TResposta& e : r)
            EXPECT_TRUE(e.mensagens.isEmpty()) << e.mensagens.join('\n').toStdString();
        EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM ATEND_SENHA WHERE STATUS = '%1'")
                              .arg(QString::fromLatin1(status)))
                      .toInt(),
                  TOTAL);
        if (*status == 'R') {
            EXPECT_EQ(Ordenados(r[0].valores + r[1].valores), Ordenados(chaves));
            continue;
        }
        EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ATEND_SENHA WHERE HORA_ATEND IS NOT NULL").toInt(), TOTAL);
        EXPECT_EQ(Ordenados(r[0].valores + r[1].valores), Ordenados(chaves));
        for (int cod : chaves) {
            const int terminal =
                Escalar(QStringLiteral("SELECT CODATEND_TERM FROM ATEND_SENHA WHERE CODATEND_SENHA = %1").arg(cod)).toInt();
            ASSERT_TRUE(terminal == 1 || terminal == 2) << cod;
            EXPECT_TRUE(r[terminal - 1].valores.contains(cod)) << cod;
        }
        const auto deNovo = Comando(QStringLiteral("MUDA E ") + texto.join(' '));
        EXPECT_EQ(deNovo[0].valores, r[0].valores);
        EXPECT_EQ(deNovo[1].valores, r[1].valores);
    }
}

// Both desks type the same new manual numbers at once: one ticket per
// number, and both desks answer its key.
TEST_F(SenhasServidorTest, DuasMesasDigitandoOsMesmosNumerosManuaisFicamComAsMesmasSenhas)
{
    constexpr int TOTAL = 30;
    QStringList numeros;
    for (int n = 1; n <= TOTAL; ++n)
        numeros << QString::number(n);
    const auto r = Comando(QStringLiteral("MANUAL ") + numeros.join(' '));
    ASSERT_EQ(r[0].valores.size(), TOTAL);
    EXPECT_EQ(r[0].valores, r[1].valores);
    EXPECT_EQ(std::count(r[0].valores.begin(), r[0].valores.end(), 0), 0);
    for (const TResposta& e : r)
        EXPECT_TRUE(e.mensagens.isEmpty()) << e.mensagens.join('\n').toStdString();
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ATEND_SENHA").toInt(), TOTAL);
    EXPECT_EQ(Escalar("SELECT COUNT(DISTINCT NUMERO_SENHA) FROM ATEND_SENHA WHERE SIGLA_SENHA IS NULL").toInt(), TOTAL);
}

}  // namespace
