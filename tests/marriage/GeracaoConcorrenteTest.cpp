// Two workstations generate marriage processes at once on the Firebird
// server: no term is given twice, every seal is used once, neither holds the
// seal lock at the end, and a process both generate becomes one entry with
// one act and one seal. A workstation killed at any moment of a generation
// leaves the whole entry or none of it, and its seal lock never holds up
// the next workstation's generation.
#include "tests/marriage/AtosCasamentoBanco.h"
#include "tests/support/EstacaoMorta.h"

#include <QElapsedTimer>

#include <QProcess>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

class GeracaoConcorrenteTest : public TAtosCasamentoBanco {
protected:
    // The test's database moved to the server with the civil processes 1 to
    // p_Processos ready and p_Selos free seals; its address, or empty without
    // a server.
    QString PreparaNoServidor(const QString& p_Nome, int p_Processos, int p_Selos)
    {
        const QString endereco = PassaParaServidor(p_Nome);
        if (endereco.isEmpty())
            return endereco;
        SemeiaAtos();
        for (int p = 1; p <= p_Processos; ++p)
            Processo(p, "C");
        Selos("NOR", 1, p_Selos);
        return endereco;
    }
    // Starts one workstation per range of processes, lets them go at once
    // and gathers their answer lines.
    QList<QByteArray> Estacoes(const QString& p_Endereco, const QList<std::pair<int, int>>& p_Faixas) const
    {
        std::vector<std::unique_ptr<QProcess>> estacoes;
        for (const auto& [primeiro, ultimo] : p_Faixas) {
            auto& p = estacoes.emplace_back(std::make_unique<QProcess>());
            p->start(QStringLiteral(AUXILIAR_GERA_CASAMENTO_EXE),
                     {Pasta(), p_Endereco, QStringLiteral("ESTACAO%1").arg(estacoes.size()), QString::number(primeiro),
                      QString::number(ultimo)});
            EXPECT_TRUE(p->waitForStarted());
        }
        for (auto& p : estacoes) {
            p->write("VAI\n");
            p->waitForBytesWritten();
        }
        QList<QByteArray> linhas;
        for (auto& p : estacoes) {
            EXPECT_TRUE(p->waitForFinished(240000));
            linhas += p->readAllStandardOutput().split('\n');
        }
        return linhas;
    }
};

TEST_F(GeracaoConcorrenteTest, TwoWorkstationsGenerateWithoutRepeatingATermOrASeal)
{
    constexpr int porEstacao = 8;
    const QString endereco = PreparaNoServidor(QStringLiteral("geracao"), 2 * porEstacao, 2 * porEstacao);
    if (endereco.isEmpty())
        GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";

    std::map<int, QList<QByteArray>> gerados;
    QStringList falhas;
    for (const QByteArray& l : Estacoes(endereco, {{1, porEstacao}, {porEstacao + 1, 2 * porEstacao}})) {
        const QList<QByteArray> c = l.trimmed().split(' ');
        if (c.value(0) == "GERADO" && c.size() == 6)
            gerados[c[1].toInt()] = c;
        else if (c.value(0) == "FALHOU")
            falhas << QString::fromUtf8(l);
    }
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
    ASSERT_EQ(gerados.size(), size_t(2 * porEstacao));
    std::set<int> termos;
    std::set<QByteArray> selos;
    for (const auto& [processo, c] : gerados) {
        SCOPED_TRACE(processo);
        termos.insert(c[4].toInt());
        selos.insert(c[5]);
        EXPECT_EQ(Coluna("ORDEMCASAMENTO", processo).toInt(), c[4].toInt());
        EXPECT_EQ(Coluna("MATRICULA", processo).size(), 32);
        EXPECT_EQ(SeloDoProcesso(processo),
                  QString::fromLatin1(c[5]));
    }
    EXPECT_EQ(termos.size(), size_t(2 * porEstacao));
    EXPECT_EQ(*termos.rbegin(), 2 * porEstacao);
    EXPECT_EQ(selos.size(), size_t(2 * porEstacao));
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SELO_MOVIMENTO"), 2 * porEstacao);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SELO_ESTOQUE WHERE STATUS = 'U'"), 2 * porEstacao);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SEMAFORO"), 0);
}

TEST_F(GeracaoConcorrenteTest, TwoWorkstationsGeneratingTheSameProcessesMakeEachOneEntry)
{
    constexpr int processos = 50;
    // Seals enough for both: a second act of a process would find one.
    const QString endereco = PreparaNoServidor(QStringLiteral("geracao_mesmos"), processos, 2 * processos);
    if (endereco.isEmpty())
        GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";

    std::map<int, QList<QByteArray>> gerados;
    std::map<int, int> recusas;
    QStringList outras;
    for (const QByteArray& l : Estacoes(endereco, {{1, processos}, {1, processos}})) {
        const QList<QByteArray> c = l.trimmed().split(' ');
        if (c.value(0) == "GERADO" && c.size() == 6) {
            EXPECT_FALSE(gerados.count(c[1].toInt())) << "generated twice: " << l.toStdString();
            gerados[c[1].toInt()] = c;
        } else if (c.value(0) == "FALHOU") {
            const QString texto = QString::fromUtf8(l);
            if (texto.contains(QString::fromUtf8("já foi convertido em casamento")))
                ++recusas[c.value(1).toInt()];
            else
                outras << texto;
        }
    }
    EXPECT_TRUE(outras.isEmpty()) << outras.join('\n').toStdString();
    ASSERT_EQ(gerados.size(), size_t(processos));
    std::set<int> termos;
    for (const auto& [processo, c] : gerados) {
        SCOPED_TRACE(processo);
        EXPECT_EQ(recusas[processo], 1);
        termos.insert(c[4].toInt());
        EXPECT_EQ(Coluna("ORDEMCASAMENTO", processo).toInt(), c[4].toInt());
        EXPECT_EQ(SeloDoProcesso(processo),
                  QString::fromLatin1(c[5]));
    }
    // Terms 1 to 50, no gap; one act and one seal each, every act an entry's.
    EXPECT_EQ(termos.size(), size_t(processos));
    EXPECT_EQ(*termos.begin(), 1);
    EXPECT_EQ(*termos.rbegin(), processos);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM CASAMENTO WHERE LIVROCASAMENTO > 0"), processos);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ATOS_MOVIMENTO"), processos);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ATOS_MOVIMENTO M WHERE NOT EXISTS (SELECT 1 FROM CASAMENTO C WHERE "
                    "C.ID_MOVIMENTO = M.ID_MOVIMENTO)"),
              0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SELO_MOVIMENTO"), processos);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SELO_ESTOQUE WHERE STATUS = 'U'"), processos);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SEMAFORO"), 0);
}

TEST_F(GeracaoConcorrenteTest, AWorkstationKilledAtAnyMomentOfAGenerationLeavesTheWholeEntryOrNone)
{
    constexpr int mortes = 12;
    const QString endereco = PreparaNoServidor(QStringLiteral("geracao_mortes"), 2 * mortes + 1, 2 * mortes + 1);
    if (endereco.isEmpty())
        GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
    // The processes 1 to 12 are generated by workstations killed meanwhile;
    // the live one generates one of 13 to 25 after every death.
    int processoVivo = mortes;
    const auto geraVivo = [&] {
        const QString processo = QString::number(++processoVivo);
        TEstacaoMorta viva(QStringLiteral(AUXILIAR_GERA_CASAMENTO_EXE),
                           {Pasta(), endereco, QStringLiteral("VIVA"), processo, processo});
        EXPECT_FALSE(viva.Linha("PRONTO").isEmpty()) << viva.Saida().toStdString();
        QElapsedTimer t;
        t.start();
        viva.Envia("VAI");
        EXPECT_TRUE(viva.Linha("GERADO ").startsWith("GERADO " + processo + ' ')) << viva.Saida().toStdString();
        const int ms = int(t.elapsed());
        EXPECT_FALSE(viva.Linha("FIM").isEmpty());
        EXPECT_FALSE(viva.Saida().contains(QString::fromUtf8("Não foi possível obter número do selo digital")))
            << viva.Saida().toStdString();
        return ms;
    };
    TMomentosMorte momentos(geraVivo());
    SCOPED_TRACE(QStringLiteral("semente %1").arg(momentos.Semente()).toStdString());
    QStringList vistas;
    for (int k = 1; k <= mortes; ++k) {
        const int ms = momentos.Proximo();
        {
            TEstacaoMorta vitima(QStringLiteral(AUXILIAR_GERA_CASAMENTO_EXE),
                                 {Pasta(), endereco, QStringLiteral("VITIMA"), QString::number(k), QString::number(k)});
            // Connected before the go: the moments fall in the generation itself.
            ASSERT_FALSE(vitima.Linha("PRONTO").isEmpty()) << vitima.Saida().toStdString();
            vitima.Envia("VAI");
            vitima.MataApos(ms);
        }
        geraVivo();
        vistas << QStringLiteral("%1 ms: %2").arg(ms).arg(Coluna("MATRICULA", k).isEmpty() ? "nada" : "gerado");
    }
    SCOPED_TRACE(vistas.join(QStringLiteral(", ")).toStdString());

    // A process not generated holds neither a registry number nor an act.
    ConfereRegistrosInteiros([this](const QString& p_Sql) { return Conta(p_Sql); }, QStringLiteral("CASAMENTO"),
                             QStringLiteral("R.LIVROCASAMENTO > 0"), QStringLiteral("ORDEMCASAMENTO"), QString());
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM CASAMENTO WHERE LIVROCASAMENTO > 0 AND PROCESSO > %1").arg(mortes)),
              mortes + 1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM CASAMENTO WHERE COALESCE(LIVROCASAMENTO, 0) = 0 AND (NULLIF(TRIM(MATRICULA), "
                    "'') IS NOT NULL OR COALESCE(ID_MOVIMENTO, 0) <> 0)"),
              0);
}

}  // namespace
