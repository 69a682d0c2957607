// Workstations numbering marriage processes at once on the Firebird server:
// two numbering twenty processes each give each process a numbering of its
// own, stored in its row as its call answered it, and no call is answered
// with side "X"; four saving the same 150 proclamation numbers for processes
// of their own leave each number with one process, the others told which.
#include "tests/marriage/CasamentoBanco.h"

#include <QProcess>

#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

namespace {

// Each test runs several copies of a helper program against one server database and compares what
// they print with what the table holds. The database is moved with PassaParaServidor, and the test
// skips when no address comes back. Rows go in first, then every helper is started, and only then
// is VAI written to each, so slow starts do not keep them apart. The output lines are sorted into
// maps by process or by order, and the checks run on those maps. The first test lets the helpers
// obtain new numbers; the second makes them compete for numbers fixed beforehand.
class NumeracaoConcorrenteTest : public TCasamentoBanco {};

TEST_F(NumeracaoConcorrenteTest, DuasEstacoesNumeramProcessosSemRepetir)
{
    const QString endereco = PassaParaServidor(QStringLiteral("casamentos"));
    if (endereco.isEmpty())
        GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
    constexpr int porEstacao = 20;
    // The rows carry no numbering at all, so every number checked below was given during the run.
    for (int p = 1; p <= 2 * porEstacao; ++p)
        Sql(QStringLiteral("INSERT INTO CASAMENTO (PROCESSO, CODLOCALIDADE, TIPOREGISTRO) VALUES (%1, 1, 'R')").arg(p));

    QProcess estacoes[2];
    for (int e = 0; e < 2; ++e) {
        // The ranges do not overlap: station 0 takes processes 1 to 20 and station 1 takes 21 to
        // 40. A repeated number therefore cannot come from one process being numbered twice.
        estacoes[e].start(QStringLiteral(AUXILIAR_CASAMENTO_EXE),
                          {Pasta(), endereco, QString::number(e * porEstacao + 1), QString::number((e + 1) * porEstacao)});
        ASSERT_TRUE(estacoes[e].waitForStarted());
    }
    for (QProcess& p : estacoes) {
        p.write("VAI\n");
        // No event loop runs here, so this wait pushes the line out before the next station gets
        // its own.
        p.waitForBytesWritten();
    }
    using TNumero = std::tuple<int, int, int, QString>;
    std::map<int, TNumero> respostas;
    for (QProcess& p : estacoes) {
        ASSERT_TRUE(p.waitForFinished(240000));
        for (const QByteArray& l : p.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> c = l.trimmed().split(' ');
            // The six words are NUMERO, process, book, leaf, order and side. Other lines are
            // skipped, and an answer lost that way shows in the size check below.
            if (c.value(0) == "NUMERO" && c.size() == 6)
                respostas[c[1].toInt()] = {c[2].toInt(), c[3].toInt(), c[4].toInt(), QString::fromLatin1(c[5])};
        }
    }
    ASSERT_EQ(respostas.size(), size_t(2 * porEstacao));
    std::set<std::pair<int, int>> numeracoes;
    for (const auto& [processo, n] : respostas) {
        SCOPED_TRACE(processo);
        EXPECT_NE(std::get<3>(n), "X");
        // Only book and order make the key. The set drops repeats, so 40 pairs at the end mean
        // that no two processes share an order within a book.
        numeracoes.insert({std::get<0>(n), std::get<2>(n)});
        const QString onde = QStringLiteral(" FROM CASAMENTO WHERE PROCESSO = %1").arg(processo);
        EXPECT_EQ(Escalar("SELECT LIVROCASAMENTO" + onde).toInt(), std::get<0>(n));
        EXPECT_EQ(Escalar("SELECT FOLHACASAMENTO" + onde).toInt(), std::get<1>(n));
        EXPECT_EQ(Escalar("SELECT ORDEMCASAMENTO" + onde).toInt(), std::get<2>(n));
        EXPECT_EQ(Escalar("SELECT FRENTEVERSO" + onde).toString(), std::get<3>(n));
        // The letter text B0 is followed directly by the date 2026-05-20. A NULL in either column
        // would make the whole concatenation NULL and fail the comparison.
        EXPECT_EQ(Escalar("SELECT LETRA_LIVRO || DATAREGISTRO" + onde).toString(), "B02026-05-20");
    }
    EXPECT_EQ(numeracoes.size(), size_t(2 * porEstacao));
    EXPECT_EQ(Escalar("SELECT MAX(ORDEMCASAMENTO) FROM CASAMENTO").toInt(), 2 * porEstacao);
}

TEST_F(NumeracaoConcorrenteTest, QuatroEstacoesNaoGravamOMesmoNumeroDeEditalDuasVezes)
{
    const QString endereco = PassaParaServidor(QStringLiteral("editais"));
    if (endereco.isEmpty())
        GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
    constexpr int numeros = 150, estacoes = 4;
    // Station 0 owns 1001 to 1150 and station 3 owns 4001 to 4150. This must match E * 1000 + O in
    // the block below, where E starts at 1, and holds while an order stays under 1000.
    auto processoDe = [](int p_Estacao, int p_Ordem) { return (p_Estacao + 1) * 1000 + p_Ordem; };
    // One statement inserts all 600 rows on the server, 150 for each of the 4 stations.
    Sql(QStringLiteral("EXECUTE BLOCK AS DECLARE E INTEGER = 1; DECLARE O INTEGER; BEGIN WHILE (E <= %1) DO BEGIN "
                       "O = 1; WHILE (O <= %2) DO BEGIN INSERT INTO CASAMENTO (PROCESSO, CODLOCALIDADE, TIPOREGISTRO) "
                       "VALUES (:E * 1000 + :O, 1, 'R'); O = O + 1; END E = E + 1; END END")
            .arg(estacoes)
            .arg(numeros));

    std::vector<std::unique_ptr<QProcess>> processos;
    for (int e = 0; e < estacoes; ++e) {
        auto& p = processos.emplace_back(std::make_unique<QProcess>());
        p->start(QStringLiteral(AUXILIAR_CASAMENTO_EXE), {Pasta(), endereco, "1", QString::number(numeros), "EDITAL",
                                                          QString::number(processoDe(e, 1))});
        ASSERT_TRUE(p->waitForStarted());
    }
    for (auto& p : processos) {
        p->write("VAI\n");
        p->waitForBytesWritten();
    }
    std::map<int, int> donos;  // order -> the process that kept it
    std::map<int, QStringList> recusas;
    QStringList saidas;
    for (auto& p : processos) {
        ASSERT_TRUE(p->waitForFinished(240000));
        const QByteArray saida = p->readAllStandardOutput();
        // The start of each output is kept only to explain a failed count below.
        saidas << QString::fromUtf8(saida.left(300));
        for (const QByteArray& l : saida.split('\n')) {
            const QList<QByteArray> c = l.trimmed().split(' ');
            if (c.value(0) != "EDITAL")
                continue;
            if (c.value(3) == "OK") {
                // Checked before the assignment, because a second winner would overwrite the first
                // in the map and go unnoticed.
                EXPECT_FALSE(donos.count(c[1].toInt())) << "kept twice: " << l.toStdString();
                donos[c[1].toInt()] = c[2].toInt();
            } else {
                // RECUSADO has 8 letters, so adding 9 also skips the blank after it and leaves
                // just the message.
                recusas[c[1].toInt()] << QString::fromUtf8(l.trimmed().mid(l.indexOf("RECUSADO") + 9));
            }
        }
    }
    ASSERT_EQ(donos.size(), size_t(numeros)) << saidas.join("\n").toStdString();
    for (const auto& [ordem, processo] : donos) {
        SCOPED_TRACE(ordem);
        // The others were told which process holds it, and kept nothing.
        EXPECT_EQ(recusas[ordem].size(), estacoes - 1);
        for (const QString& r : recusas[ordem])
            EXPECT_EQ(r, QStringLiteral("Esta numeração do Livro de Edital já foi utilizada no processo nº %1. Nada foi "
                                        "gravado.")
                             .arg(processo));
        EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM CASAMENTO WHERE LIVROEDITAL = '1' AND FOLHAEDITAL = 1 "
                                         "AND FVEDITAL = 'F' AND ORDEMEDITAL = %1")
                              .arg(ordem))
                      .toInt(),
                  1);
        EXPECT_EQ(Escalar(QStringLiteral("SELECT ORDEMEDITAL FROM CASAMENTO WHERE PROCESSO = %1").arg(processo)).toInt(),
                  ordem);
    }
    // Of the 600 rows, 150 hold a number and the 450 refused ones still have NULL.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM CASAMENTO WHERE ORDEMEDITAL IS NOT NULL").toInt(), numeros);
    // One audit row for each number kept, none for a refusal.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_AUDITORIA WHERE TABELA = 'CASAMENTO'").toInt(), numeros);
}

}  // namespace
