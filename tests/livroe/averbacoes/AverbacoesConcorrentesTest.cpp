// Two workstations on the Firebird server add a hundred annotations each to
// one birth at once, every one sent with number 1: all are saved, numbered 1
// to 200 with none twice, and no clerk is shown an error.
#include "tests/livroe/averbacoes/AverbacoesTeste.h"
#include "tests/support/CorridaEstacoes.h"

#include <set>

namespace {

class AverbacoesConcorrentes : public TTesteAverbacoes {};

TEST_F(AverbacoesConcorrentes, TwoWorkstationsAddingToOneBirthGetDistinctNumbersAndNoError)
{
    const QString endereco = PassaParaServidor(QStringLiteral("averbacoes"));
    if (endereco.isEmpty())
        GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
    constexpr int POR_ESTACAO = 100;
    QString saidas[2];
    CorridaEstacoes(QStringLiteral(AUXILIAR_AVERBACOES_EXE),
                    {{Pasta(), endereco, QStringLiteral("7"), QString::number(POR_ESTACAO), QStringLiteral("PRIMEIRA")},
                     {Pasta(), endereco, QStringLiteral("7"), QString::number(POR_ESTACAO), QStringLiteral("SEGUNDA")}},
                    "PRONTO", saidas);
    for (const QString& saida : saidas) {
        SCOPED_TRACE(saida.toStdString());
        EXPECT_EQ(saida.count("GRAVADO "), POR_ESTACAO);
        EXPECT_FALSE(saida.contains("MSG "));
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
