// The script executor against the same statements sent straight through the
// Firebird client in one transaction: 1,000 INSERTs on one embedded database.
// Prints the ratio of the two; the executor's overhead should stay under 10%.
#include "core/data/FbCliente.h"
#include "core/data/TransacoesBancoDados.h"
#include "core/base/ScriptSql.h"

#include "bench/RelatorTempos.h"

#include <benchmark/benchmark.h>

#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

namespace {

constexpr int N = 1000;
QTemporaryDir* g_Dir = nullptr;
TConexaoFirebird* g_Con = nullptr;
int g_Lote = 0;

QStringList Comandos()
{
    QStringList l;
    ++g_Lote;
    for (int i = 0; i < N; ++i)
        l << QStringLiteral("INSERT INTO T_BENCH (LOTE, ID, NOME) VALUES (%1, %2, 'NOME DO REGISTRO %2'); ")
                 .arg(g_Lote)
                 .arg(i);
    return l;
}

void Executor(benchmark::State& st)
{
    for (auto _ : st) {
        st.PauseTiming();
        QString script;
        for (const QString& c : Comandos())
            script += c + SeparadorScript();
        st.ResumeTiming();
        const QString r = TTransacoesBancoDados::TDB_ExecutaScriptNoBanco(script, *g_Con, false);
        if (r != QLatin1String("OK"))
            st.SkipWithError(r.toLocal8Bit().constData());
    }
}

void Direto(benchmark::State& st)
{
    for (auto _ : st) {
        st.PauseTiming();
        std::vector<QByteArray> sql;
        for (const QString& c : Comandos())
            sql.push_back(c.toLatin1());
        st.ResumeTiming();
        g_Con->IniciaTransacao();
        for (const QByteArray& s : sql)
            g_Con->Executa(QString::fromLatin1(s));
        g_Con->Commit();
    }
}

BENCHMARK(Executor)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Direto)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    g_Dir = &dir;
    const QString banco = dir.path() + "/BENCH.FDB";
    if (QProcess::execute(QStringLiteral(CRIABANCO_EXE), {banco}) != 0)
        return 1;
    TConexaoFirebird con;
    TParametrosConexao p;
    p.database = banco;
    con.DefineParametros(p);
    con.Abre();
    con.Executa("CREATE TABLE T_BENCH (LOTE INTEGER NOT NULL, ID INTEGER NOT NULL, NOME VARCHAR(60), "
                "PRIMARY KEY (LOTE, ID))");
    g_Con = &con;

    benchmark::Initialize(&argc, argv);
    TRelatorTempos rel;
    benchmark::RunSpecifiedBenchmarks(&rel);
    if (rel.tempos.count("Executor") && rel.tempos.count("Direto")) {
        const double razao = rel.tempos["Executor"] / rel.tempos["Direto"];
        std::printf("executor / direto = %.3f (%s)\n", razao, razao < 1.10 ? "dentro de 10%" : "ACIMA de 10%");
    }
    con.Fecha();
    return 0;
}
