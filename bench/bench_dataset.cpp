// Opening the in-memory dataset against fetching the same rows straight
// through TComandoFirebird (every value read and kept): 10,000 rows of 20
// columns on one embedded database. Prints the time and the peak-memory
// ratios; the dataset should stay within 1.5x of the raw fetch in time.
//
// Peak memory is measured in a fresh process for each side (the program runs
// itself with --memoria=dataset|direto DATABASE): the growth of the peak
// resident size while the rows are loaded.
#include "core/data/DataSetMemoria.h"
#include "core/data/FbCliente.h"

#include "bench/RelatorTempos.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

constexpr int LINHAS = 10000;
const char* const SQL = "SELECT * FROM T_BENCH ORDER BY ID";
TConexaoFirebird* g_Con = nullptr;

void CriaTabela(TConexaoFirebird& con)
{
    con.Executa(QStringLiteral(
        "CREATE TABLE T_BENCH (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), ENDERECO VARCHAR(60), "
        "BAIRRO VARCHAR(40), CIDADE VARCHAR(40), MAE VARCHAR(60), PAI VARCHAR(60), LIVRO INTEGER, FOLHA INTEGER, "
        "TERMO INTEGER, VALOR NUMERIC(15,2), FUNDO NUMERIC(15,2), TAXA NUMERIC(15,4), NASCIMENTO DATE, REGISTRO DATE, "
        "LANCADO TIMESTAMP, HORA TIME, MATRICULA BIGINT, PROTOCOLO BIGINT, INDICE DOUBLE PRECISION)"));
    con.Executa(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
        "INSERT INTO T_BENCH VALUES (:I, 'NOME DA PESSOA ' || :I, 'RUA DAS FLORES, ' || :I, 'CENTRO', "
        "'CAMPO GRANDE', 'MARIA DA SILVA ' || :I, 'JOSE DOS SANTOS ' || :I, MOD(:I, 300), MOD(:I, 200), :I, "
        "CAST(:I AS NUMERIC(15,2)) / 100, 12.34, 0.0125, DATEADD(MOD(:I, 20000) DAY TO DATE '1950-01-01'), "
        "DATE '2024-05-01', TIMESTAMP '2024-05-01 10:00:00', TIME '10:15:02', 10000000000 + :I, 900000 + :I, "
        ":I / 7.0); I = I + 1; END END")
                    .arg(LINHAS));
}

int CarregaDataSet(TConexaoFirebird& con, TDataSetMemoria& ds)
{
    TComandoFirebird cmd(con, QString::fromLatin1(SQL));
    cmd.Abre();
    ds.CarregaDoComando(cmd);
    cmd.Fecha();
    return ds.QuantidadeRegistros();
}

int CarregaDireto(TConexaoFirebird& con, std::vector<QVariant>& valores)
{
    TComandoFirebird cmd(con, QString::fromLatin1(SQL));
    cmd.Abre();
    const int n = cmd.NumeroColunas();
    int linhas = 0;
    while (cmd.Proximo()) {
        for (int i = 0; i < n; ++i)
            valores.push_back(cmd.Valor(i));
        ++linhas;
    }
    cmd.Fecha();
    return linhas;
}

void DataSet(benchmark::State& st)
{
    for (auto _ : st) {
        TDataSetMemoria ds;
        if (CarregaDataSet(*g_Con, ds) != LINHAS)
            st.SkipWithError("linhas");
        benchmark::DoNotOptimize(ds.QuantidadeRegistros());
    }
}

void Direto(benchmark::State& st)
{
    for (auto _ : st) {
        std::vector<QVariant> valores;
        if (CarregaDireto(*g_Con, valores) != LINHAS)
            st.SkipWithError("linhas");
        benchmark::DoNotOptimize(valores.data());
    }
}

BENCHMARK(DataSet)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(Direto)->Unit(benchmark::kMillisecond)->MinTime(3.0);

long LeStatusKb(const char* p_Chave)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith(p_Chave))
            return l.mid(int(std::strlen(p_Chave))).trimmed().split(' ').value(0).toLong();
    return -1;
}

// One side's peak growth in kB, in this process.
int MedeMemoria(const QString& p_Lado, const QString& p_Banco)
{
    TConexaoFirebird con;
    TParametrosConexao p;
    p.database = p_Banco;
    con.DefineParametros(p);
    con.Abre();
    {
        // Warm the engine's caches so that only the rows' memory is measured.
        std::vector<QVariant> v;
        CarregaDireto(con, v);
    }
    QFile limpa(QStringLiteral("/proc/self/clear_refs"));
    if (limpa.open(QIODevice::WriteOnly))
        limpa.write("5");  // resets the peak to the current size
    limpa.close();
    const long base = LeStatusKb("VmRSS:");
    TDataSetMemoria ds;
    std::vector<QVariant> valores;
    if (p_Lado == QLatin1String("dataset"))
        CarregaDataSet(con, ds);
    else
        CarregaDireto(con, valores);
    std::printf("%ld\n", LeStatusKb("VmHWM:") - base);
    return 0;
}

long PicoEmProcesso(const QString& p_Lado, const QString& p_Banco)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memoria=") + p_Lado, p_Banco});
    if (!p.waitForFinished(300000))
        return -1;
    return p.readAllStandardOutput().trimmed().toLong();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strncmp(argv[1], "--memoria=", 10) == 0)
        return MedeMemoria(QString::fromLatin1(argv[1] + 10), QString::fromLocal8Bit(argv[2]));

    QTemporaryDir dir;
    const QString banco = dir.path() + "/BENCH.FDB";
    if (QProcess::execute(QStringLiteral(CRIABANCO_EXE), {banco}) != 0)
        return 1;
    TConexaoFirebird con;
    TParametrosConexao p;
    p.database = banco;
    con.DefineParametros(p);
    con.Abre();
    CriaTabela(con);
    g_Con = &con;

    benchmark::Initialize(&argc, argv);
    TRelatorTempos rel;
    benchmark::RunSpecifiedBenchmarks(&rel);
    con.Fecha();

    if (rel.tempos.count("DataSet") && rel.tempos.count("Direto")) {
        const double razao = rel.tempos["DataSet"] / rel.tempos["Direto"];
        std::printf("tempo: dataset / direto = %.3f (%s)\n", razao, razao <= 1.5 ? "dentro de 1,5x" : "ACIMA de 1,5x");
    }
    const long memDataSet = PicoEmProcesso(QStringLiteral("dataset"), banco);
    const long memDireto = PicoEmProcesso(QStringLiteral("direto"), banco);
    if (memDataSet > 0 && memDireto > 0)
        std::printf("pico de memória: dataset %ld kB, direto %ld kB, dataset / direto = %.3f\n", memDataSet, memDireto,
                    double(memDataSet) / double(memDireto));
    return 0;
}
