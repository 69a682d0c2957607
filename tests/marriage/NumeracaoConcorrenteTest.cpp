// Two workstations number twenty marriage processes each at once on the
// Firebird server: each process gets a numbering of its own, stored in its
// row as its call answered it, and no call is answered with side "X".
#include "tests/marriage/CasamentoBanco.h"

#include <QProcess>

#include <map>
#include <set>
#include <tuple>

namespace {

class NumeracaoConcorrenteTest : public TCasamentoBanco {};

TEST_F(NumeracaoConcorrenteTest, DuasEstacoesNumeramProcessosSemRepetir)
{
    const QString endereco = PassaParaServidor(QStringLiteral("casamentos"));
    if (endereco.isEmpty())
        GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
    constexpr int porEstacao = 20;
    for (int p = 1; p <= 2 * porEstacao; ++p)
        Sql(QStringLiteral("INSERT INTO CASAMENTO (PROCESSO, CODLOCALIDADE, TIPOREGISTRO) VALUES (%1, 1, 'R')").arg(p));

    QProcess estacoes[2];
    for (int e = 0; e < 2; ++e) {
        estacoes[e].start(QStringLiteral(AUXILIAR_CASAMENTO_EXE),
                          {Pasta(), endereco, QString::number(e * porEstacao + 1), QString::number((e + 1) * porEstacao)});
        ASSERT_TRUE(estacoes[e].waitForStarted());
    }
    for (QProcess& p : estacoes) {
        p.write("VAI\n");
        p.waitForBytesWritten();
    }
    using TNumero = std::tuple<int, int, int, QString>;
    std::map<int, TNumero> respostas;
    for (QProcess& p : estacoes) {
        ASSERT_TRUE(p.waitForFinished(240000));
        for (const QByteArray& l : p.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> c = l.trimmed().split(' ');
            if (c.value(0) == "NUMERO" && c.size() == 6)
                respostas[c[1].toInt()] = {c[2].toInt(), c[3].toInt(), c[4].toInt(), QString::fromLatin1(c[5])};
        }
    }
    ASSERT_EQ(respostas.size(), size_t(2 * porEstacao));
    std::set<std::pair<int, int>> numeracoes;
    for (const auto& [processo, n] : respostas) {
        SCOPED_TRACE(processo);
        EXPECT_NE(std::get<3>(n), "X");
        numeracoes.insert({std::get<0>(n), std::get<2>(n)});
        const QString onde = QStringLiteral(" FROM CASAMENTO WHERE PROCESSO = %1").arg(processo);
        EXPECT_EQ(Escalar("SELECT LIVROCASAMENTO" + onde).toInt(), std::get<0>(n));
        EXPECT_EQ(Escalar("SELECT FOLHACASAMENTO" + onde).toInt(), std::get<1>(n));
        EXPECT_EQ(Escalar("SELECT ORDEMCASAMENTO" + onde).toInt(), std::get<2>(n));
        EXPECT_EQ(Escalar("SELECT FRENTEVERSO" + onde).toString(), std::get<3>(n));
        EXPECT_EQ(Escalar("SELECT LETRA_LIVRO || DATAREGISTRO" + onde).toString(), "B02026-05-20");
    }
    EXPECT_EQ(numeracoes.size(), size_t(2 * porEstacao));
    EXPECT_EQ(Escalar("SELECT MAX(ORDEMCASAMENTO) FROM CASAMENTO").toInt(), 2 * porEstacao);
}

}  // namespace
