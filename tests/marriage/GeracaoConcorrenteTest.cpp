// Two workstations generate different marriage processes at once on the
// Firebird server: no term is given twice, every seal is used once, and
// neither holds the seal lock at the end.
#include "tests/marriage/AtosCasamentoBanco.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

class GeracaoConcorrenteTest : public TAtosCasamentoBanco {};

TEST_F(GeracaoConcorrenteTest, TwoWorkstationsGenerateWithoutRepeatingATermOrASeal)
{
    const QString endereco = PassaParaServidor(QStringLiteral("geracao"));
    if (endereco.isEmpty())
        GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
    SemeiaAtos();
    constexpr int porEstacao = 8;
    for (int p = 1; p <= 2 * porEstacao; ++p)
        Processo(p, "C");
    Selos("NOR", 1, 2 * porEstacao);

    QProcess estacoes[2];
    for (int e = 0; e < 2; ++e) {
        estacoes[e].start(QStringLiteral(AUXILIAR_GERA_CASAMENTO_EXE),
                          {Pasta(), endereco, QStringLiteral("ESTACAO%1").arg(e + 1), QString::number(e * porEstacao + 1),
                           QString::number((e + 1) * porEstacao)});
        ASSERT_TRUE(estacoes[e].waitForStarted());
    }
    for (QProcess& p : estacoes) {
        p.write("VAI\n");
        p.waitForBytesWritten();
    }
    std::map<int, QList<QByteArray>> gerados;
    QStringList falhas;
    for (QProcess& p : estacoes) {
        ASSERT_TRUE(p.waitForFinished(240000));
        for (const QByteArray& l : p.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> c = l.trimmed().split(' ');
            if (c.value(0) == "GERADO" && c.size() == 6)
                gerados[c[1].toInt()] = c;
            else if (c.value(0) == "FALHOU")
                falhas << QString::fromUtf8(l);
        }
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
        EXPECT_EQ(Escalar(QStringLiteral("SELECT S.NUMERO FROM CASAMENTO C JOIN SELO_MOVIMENTO M ON (M.ID_MOVIMENTO = "
                                         "C.ID_MOVIMENTO) JOIN SELO_ESTOQUE S ON (S.ID_SELO = M.ID_SELO) WHERE "
                                         "C.PROCESSO = %1")
                              .arg(processo))
                      .toString(),
                  QString::fromLatin1(c[5]));
    }
    EXPECT_EQ(termos.size(), size_t(2 * porEstacao));
    EXPECT_EQ(*termos.rbegin(), 2 * porEstacao);
    EXPECT_EQ(selos.size(), size_t(2 * porEstacao));
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SELO_MOVIMENTO"), 2 * porEstacao);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SELO_ESTOQUE WHERE STATUS = 'U'"), 2 * porEstacao);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SEMAFORO"), 0);
}

}  // namespace
