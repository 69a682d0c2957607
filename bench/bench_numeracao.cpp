// The birth numbering call of the server module against a plain SELECT of
// one row on the same connection, over two localities with 5,000 entries
// saved; the last one, term 5,000, is of locality 1.
// Prints the ratio of the two.
#include "core/data/DMServer.h"
#include "core/data/Firebird.h"
#include "core/system/Mensagem.h"

#include "bench/RelatorTempos.h"

#include <benchmark/benchmark.h>

#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int N = 5000;
TDMServer* g_Servidor = nullptr;

void Numeracao(benchmark::State& st)
{
    int livro = 0, folha = 0, termo = 0;
    QString fv;
    for (auto _ : st) {
        g_Servidor->ProximoLivroFolhaNascimento(1, 300, QStringLiteral("S"), livro, folha, termo, fv);
        benchmark::DoNotOptimize(termo);
    }
    if (termo != N + 1)
        st.SkipWithError("numeração inesperada");
}

void SelectSimples(benchmark::State& st)
{
    for (auto _ : st) {
        TComandoFirebird cmd(g_Servidor->SQLConnectionServer(),
                             QStringLiteral("SELECT LIVRONASCIMENTO, FOLHANASCIMENTO, ORDEMNASCIMENTO, FRENTEVERSO "
                                            "FROM NASCIMENTO WHERE CODNASCIMENTO = 1"));
        cmd.Abre();
        cmd.Proximo();
        QVariant v = cmd.Valor(2);
        benchmark::DoNotOptimize(v);
        cmd.Fecha();
    }
}

BENCHMARK(Numeracao)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(SelectSimples)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    const QString banco = dir.path() + "/BENCH.FDB";
    if (QProcess::execute(QStringLiteral(CRIABANCO_EXE), {banco}) != 0)
        return 1;
    DefineApresentadorMensagem(ApresentadorTerminalMensagem());
    TFirebird::DefineEnderecoBanco(banco);
    TDMServer servidor(false);
    g_Servidor = &servidor;
    TConexaoFirebird& con = servidor.SQLConnectionServer();
    con.IniciaTransacao();
    for (int i = 1; i <= N; ++i)
        con.Executa(QStringLiteral("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, TIPOREGISTRO, "
                                   "LIVRONASCIMENTO, FOLHANASCIMENTO, ORDEMNASCIMENTO, FRENTEVERSO) VALUES (%1, %2, "
                                   "'R', %3, %4, %1, '%5')")
                        .arg(i)
                        .arg(i % 3 == 0 ? 2 : 1)
                        .arg((i - 1) / 600 + 1)
                        .arg(((i - 1) % 600) / 2 + 1)
                        .arg(i % 2 ? QLatin1Char('F') : QLatin1Char('V')));
    con.Commit();

    benchmark::Initialize(&argc, argv);
    TRelatorTempos rel;
    benchmark::RunSpecifiedBenchmarks(&rel);
    if (rel.tempos.count("Numeracao") && rel.tempos.count("SelectSimples"))
        std::printf("numeração / select simples = %.2f\n", rel.tempos["Numeracao"] / rel.tempos["SelectSimples"]);
    return 0;
}
