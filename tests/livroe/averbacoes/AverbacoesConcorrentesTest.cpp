// Two workstations on the Firebird server add a hundred annotations each to
// one birth at once, every one sent with number 1: all are saved, numbered 1
// to 200 with none twice, and no clerk is shown an error.
#include "tests/livroe/averbacoes/AverbacoesTeste.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <set>

namespace {

class AverbacoesConcorrentes : public TTesteAverbacoes {};

TEST_F(AverbacoesConcorrentes, TwoWorkstationsAddingToOneBirthGetDistinctNumbersAndNoError)
{
    const QString endereco = PassaParaServidor(QStringLiteral("averbacoes"));
    if (endereco.isEmpty())
        GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
    constexpr int POR_ESTACAO = 100;
    QProcess estacoes[2];
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const char* nomes[] = {"PRIMEIRA", "SEGUNDA"};
    for (int e = 0; e < 2; ++e) {
        estacoes[e].setProcessEnvironment(ambiente);
        estacoes[e].start(QStringLiteral(AUXILIAR_AVERBACOES_EXE),
                          {Pasta(), endereco, QStringLiteral("7"), QString::number(POR_ESTACAO),
                           QString::fromLatin1(nomes[e])});
        ASSERT_TRUE(estacoes[e].waitForStarted());
    }
    QByteArray saidas[2];
    for (int e = 0; e < 2; ++e) {
        while (!saidas[e].contains("PRONTO") && estacoes[e].waitForReadyRead(120000))
            saidas[e] += estacoes[e].readAllStandardOutput();
        ASSERT_TRUE(saidas[e].contains("PRONTO")) << saidas[e].toStdString();
    }
    for (QProcess& p : estacoes) {
        p.write("VAI\n");
        p.waitForBytesWritten();
    }
    for (int e = 0; e < 2; ++e) {
        ASSERT_TRUE(estacoes[e].waitForFinished(240000));
        saidas[e] += estacoes[e].readAllStandardOutput();
        const QString saida = QString::fromUtf8(saidas[e]);
        SCOPED_TRACE(saida.toStdString());
        EXPECT_EQ(estacoes[e].exitCode(), 0);
        EXPECT_EQ(saida.count("GRAVADO "), POR_ESTACAO);
        EXPECT_FALSE(saida.contains("MSG "));
        EXPECT_TRUE(saida.contains("FIM"));
    }

    auto con = NovaConexao();
    TComandoFirebird cmd(*con, "SELECT NUMAVERBANASC, AVERBACAO FROM AVERBANASC WHERE CODNASCIMENTO = 7");
    cmd.Abre();
    std::set<int> numeros;
    int linhas = 0, primeira = 0;
    while (cmd.Proximo()) {
        ++linhas;
        numeros.insert(cmd.Valor(0).toInt());
        primeira += cmd.Valor(1).toString().startsWith(QLatin1String("PRIMEIRA ")) ? 1 : 0;
    }
    EXPECT_EQ(linhas, 2 * POR_ESTACAO);
    EXPECT_EQ(primeira, POR_ESTACAO);
    EXPECT_EQ(int(numeros.size()), 2 * POR_ESTACAO);
    ASSERT_FALSE(numeros.empty());
    EXPECT_EQ(*numeros.begin(), 1);
    EXPECT_EQ(*numeros.rbegin(), 2 * POR_ESTACAO);
}

}  // namespace
