// Two workstations on the Firebird server open cases on the Livro de Feitos
// form at once, both shown the same numbering for their first case: no two
// cases ever hold one book, page and term or one yearly order; the one that
// lost is told, shown the next numbering and saves on it.
#include "tests/livroe/feitos/FeitosTeste.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <set>
#include <utility>

namespace {

class FeitosConcorrentes : public TTesteFeitos {};

TEST_F(FeitosConcorrentes, TwoWorkstationsNeverStoreTwoCasesOnOneNumbering)
{
    const QString endereco = PassaParaServidor(QStringLiteral("feitos"));
    if (endereco.isEmpty())
        GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
    constexpr int CASOS = 6;
    QProcess estacoes[2];
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString nomes[2] = {QStringLiteral("PRIMEIRA D'ÁVILA"), QStringLiteral("SEGUNDA D'ÁVILA")};
    for (int e = 0; e < 2; ++e) {
        estacoes[e].setProcessEnvironment(ambiente);
        estacoes[e].start(QStringLiteral(AUXILIAR_FEITOS_EXE), {Pasta(), endereco, nomes[e], QString::number(CASOS)});
        ASSERT_TRUE(estacoes[e].waitForStarted());
    }
    QByteArray saidas[2];
    for (int e = 0; e < 2; ++e) {
        while (!saidas[e].contains("PRONTO") && estacoes[e].waitForReadyRead(120000))
            saidas[e] += estacoes[e].readAllStandardOutput();
        ASSERT_TRUE(saidas[e].contains("PRONTO 1 1 1 1")) << saidas[e].toStdString();
    }
    for (QProcess& p : estacoes) {
        p.write("VAI\n");
        p.waitForBytesWritten();
    }
    int recusas = 0;
    for (int e = 0; e < 2; ++e) {
        ASSERT_TRUE(estacoes[e].waitForFinished(240000));
        saidas[e] += estacoes[e].readAllStandardOutput();
        const QString saida = QString::fromUtf8(saidas[e]);
        SCOPED_TRACE(saida.toStdString());
        EXPECT_EQ(estacoes[e].exitCode(), 0);
        EXPECT_TRUE(saida.contains("FIM"));
        EXPECT_EQ(saida.count("GRAVADO "), CASOS);
        recusas += int(saida.count("RECUSADO "));
        // The one refused was told which numbering another case took.
        if (saida.contains("RECUSADO ")) {
            EXPECT_TRUE(saida.contains("do Livro de Feitos já foi utiliza")) << saida.toStdString();
        }
    }
    // Both were shown 1/1/1 for their first case: one of them lost it.
    EXPECT_GE(recusas, 1);

    auto con = NovaConexao();
    TComandoFirebird cmd(*con, "SELECT LIVROFEITO, FOLHAFEITO, ORDEMFEITO, ORDEMANUAL, REQUERENTE FROM FEITO");
    cmd.Abre();
    std::set<std::pair<int, int>> numeracoes;
    std::set<int> ordens;
    int casos = 0;
    while (cmd.Proximo()) {
        ++casos;
        numeracoes.insert({cmd.Valor(1).toInt(), cmd.Valor(2).toInt()});
        ordens.insert(cmd.Valor(3).toInt());
        EXPECT_EQ(cmd.Valor(0).toInt(), 1);
    }
    EXPECT_EQ(casos, 2 * CASOS);
    EXPECT_EQ(int(numeracoes.size()), 2 * CASOS);
    EXPECT_EQ(int(ordens.size()), 2 * CASOS);
    EXPECT_EQ(*ordens.rbegin(), 2 * CASOS);
}

}  // namespace
