// Opening the in-memory dataset against fetching the same rows with the
// Firebird client called directly (IStatement/IResultSet, every value decoded
// to its native type, every row buffer kept with the bytes of its blob):
// 10,000 rows of 21 columns, names and streets with accented letters and a
// text blob of about 200 characters, rounds interleaved, a fresh table for
// each round. Prints the time ratio
// (goal 1.5x at most) and the peak memory against the raw row buffers (goal
// 2x at most).
//
// Peak memory is measured in a fresh process for each side (the program runs
// itself with --memoria=dataset|bruto DATABASE): the growth of the peak
// resident size while the rows are loaded.
#include "bench/BancoBench.h"
#include "core/data/DataSetMemoria.h"
#include "core/data/FbCliente.h"

#include "bench/FirebirdBruto.h"
#include "bench/Rodadas.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int LINHAS = 10000;
TConexaoFirebird* g_Con = nullptr;
TComparacao g_Comparacao;
QString g_Tabela = QStringLiteral("T_BENCH");
int g_NumeroTabela = 0;
long g_Soma = 0;

void CriaTabela(TConexaoFirebird& con, const QString& p_Tabela)
{
    con.Executa(QStringLiteral(
        "CREATE TABLE %1 (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), ENDERECO VARCHAR(60), "
        "BAIRRO VARCHAR(40), CIDADE VARCHAR(40), MAE VARCHAR(60), PAI VARCHAR(60), LIVRO INTEGER, FOLHA INTEGER, "
        "TERMO INTEGER, VALOR NUMERIC(15,2), FUNDO NUMERIC(15,2), TAXA NUMERIC(15,4), NASCIMENTO DATE, REGISTRO DATE, "
        "LANCADO TIMESTAMP, HORA TIME, MATRICULA BIGINT, PROTOCOLO BIGINT, INDICE DOUBLE PRECISION, "
        "OBSERVACAO BLOB SUB_TYPE TEXT)").arg(p_Tabela));
    con.Executa(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
        "INSERT INTO %2 VALUES (:I, 'JOSÉ DA CONCEIÇÃO ' || :I, 'RUA SÃO JOÃO, ' || :I, 'CENTRO', "
        "'CAMPO GRANDE', 'MARIA DA ANUNCIAÇÃO ' || :I, 'JOÃO DOS SANTOS ' || :I, MOD(:I, 300), MOD(:I, 200), :I, "
        "CAST(:I AS NUMERIC(15,2)) / 100, 12.34, 0.0125, DATEADD(MOD(:I, 20000) DAY TO DATE '1950-01-01'), "
        "DATE '2024-05-01', DATEADD(:I SECOND TO TIMESTAMP '2024-05-01 10:00:00'), TIME '10:15:02', "
        "10000000000 + :I, 900000 + :I, :I / 7.0, 'Averbação nº ' || :I || ': o registrado, filho de "
        "João e de Conceição, teve o nome retificado por sentença do juízo da comarca, conforme mandado "
        "arquivado neste cartório sob o número indicado.'); I = I + 1; END END")
                    .arg(LINHAS)
                    .arg(p_Tabela));
}

QString Sql()
{
    return QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(g_Tabela);
}

int CarregaDataSet(TConexaoFirebird& con, TDataSetMemoria& ds)
{
    TComandoFirebird cmd(con, Sql());
    cmd.Abre();
    ds.CarregaDoComando(cmd);
    cmd.Fecha();
    return ds.QuantidadeRegistros();
}

// The raw fetch: each value decoded to its native type (text to QString,
// dates and times by arithmetic), each row buffer kept.
int CarregaBruto(TConexaoFirebird& con, std::vector<std::vector<unsigned char>>& p_Linhas, size_t* p_Tamanho = nullptr)
{
    using namespace Firebird;
    Bruto::TStatus st;
    IAttachment* a = con.Anexo();
    ITransaction* t = Bruto::Inicia(a, st);
    long soma = 0;
    std::vector<unsigned char> blob;
    const auto valor = [&](unsigned p_Tipo, const unsigned char* d, unsigned) {
        switch (p_Tipo) {
        case SQL_VARYING: {
            unsigned short tam;
            std::memcpy(&tam, d, 2);
            soma += QString::fromLatin1(reinterpret_cast<const char*>(d + 2), tam).size();
            break;
        }
        case SQL_LONG: { int32_t v; std::memcpy(&v, d, 4); soma += v; break; }
        case SQL_INT64: { int64_t v; std::memcpy(&v, d, 8); soma += long(v); break; }
        case SQL_DOUBLE: { double v; std::memcpy(&v, d, 8); soma += long(v); break; }
        case SQL_TYPE_DATE: { ISC_DATE v; std::memcpy(&v, d, 4); soma += QDate::fromJulianDay(v + 2400001).day(); break; }
        case SQL_TYPE_TIME: { ISC_TIME v; std::memcpy(&v, d, 4); soma += QTime::fromMSecsSinceStartOfDay(int(v / 10)).second(); break; }
        case SQL_TIMESTAMP: {
            ISC_TIMESTAMP v;
            std::memcpy(&v, d, 8);
            soma += QDateTime(QDate::fromJulianDay(v.timestamp_date + 2400001),
                              QTime::fromMSecsSinceStartOfDay(int(v.timestamp_time / 10)), Qt::UTC)
                        .time()
                        .second();
            break;
        }
        case SQL_BLOB: {
            ISC_QUAD id;
            std::memcpy(&id, d, sizeof id);
            IBlob* b = a->openBlob(&st, t, &id, 0, nullptr);
            char seg[32768];
            for (;;) {
                unsigned lido = 0;
                const int r = b->getSegment(&st, sizeof seg, seg, &lido);
                if (r != IStatus::RESULT_OK && r != IStatus::RESULT_SEGMENT)
                    break;
                blob.insert(blob.end(), seg, seg + lido);
            }
            b->close(&st);
            soma += QString::fromLatin1(reinterpret_cast<const char*>(blob.data()), qsizetype(blob.size())).size();
            break;
        }
        default: break;
        }
    };
    const auto linha = [&](const std::vector<unsigned char>& buf) {
        std::vector<unsigned char> l;
        l.reserve(buf.size() + blob.size());
        l.insert(l.end(), buf.begin(), buf.end());
        l.insert(l.end(), blob.begin(), blob.end());
        p_Linhas.push_back(std::move(l));
        blob.clear();
    };
    const int linhas = Bruto::PercorreLinhas(a, t, st, Sql().toLatin1().toStdString(), valor, linha);
    t->commit(&st);
    g_Soma += soma;
    if (p_Tamanho) {
        *p_Tamanho = 0;
        for (const auto& l : p_Linhas)
            *p_Tamanho += l.size();
    }
    return linhas;
}

// What each side read, freed outside the timed part.
std::unique_ptr<TDataSetMemoria> g_DataSet;
std::vector<std::vector<unsigned char>> g_Linhas;

void Prepara(int p_Rodada)
{
    g_DataSet.reset();
    std::vector<std::vector<unsigned char>>().swap(g_Linhas);
    static int ultima = -1;
    if (p_Rodada == ultima)
        return;  // both sides of a round read the same fresh table
    ultima = p_Rodada;
    g_Tabela = QStringLiteral("T_BENCH_%1").arg(++g_NumeroTabela);
    CriaTabela(*g_Con, g_Tabela);
}

void Camada()
{
    g_DataSet = std::make_unique<TDataSetMemoria>();
    if (CarregaDataSet(*g_Con, *g_DataSet) != LINHAS)
        std::abort();
}

void Bruto_()
{
    if (CarregaBruto(*g_Con, g_Linhas) != LINHAS)
        std::abort();
}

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

// One side's peak growth in kB, in this process; the raw side also prints
// the bytes of its row buffers.
int MedeMemoria(const QString& p_Lado, const QString& p_Banco)
{
    TConexaoFirebird con;
    TParametrosConexao p;
    p.database = p_Banco;
    con.DefineParametros(p);
    con.Abre();
    {
        // Warm the engine's caches so that only the rows' memory is measured.
        std::vector<std::vector<unsigned char>> v;
        CarregaBruto(con, v);
    }
    QFile limpa(QStringLiteral("/proc/self/clear_refs"));
    if (limpa.open(QIODevice::WriteOnly))
        limpa.write("5");  // resets the peak to the current size
    limpa.close();
    const long base = LeStatusKb("VmRSS:");
    TDataSetMemoria ds;
    std::vector<std::vector<unsigned char>> linhas;
    size_t tamanho = 0;
    if (p_Lado == QLatin1String("dataset"))
        CarregaDataSet(con, ds);
    else
        CarregaBruto(con, linhas, &tamanho);
    std::printf("%ld %zu\n", LeStatusKb("VmHWM:") - base, tamanho / 1024);
    return 0;
}

// Peak growth in kB and, for the raw side, the kB of its row buffers.
std::pair<long, long> PicoEmProcesso(const QString& p_Lado, const QString& p_Banco)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memoria=") + p_Lado, p_Banco});
    if (!p.waitForFinished(300000))
        return {-1, -1};
    const QList<QByteArray> l = p.readAllStandardOutput().trimmed().split(' ');
    return {l.value(0).toLong(), l.value(1).toLong()};
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strncmp(argv[1], "--memoria=", 10) == 0) {
        g_Tabela = QStringLiteral("T_BENCH");
        return MedeMemoria(QString::fromLatin1(argv[1] + 10), QString::fromLocal8Bit(argv[2]));
    }

    TBancoBench banco;
    if (!banco.Abre())
        return 1;
    CriaTabela(banco.con, QStringLiteral("T_BENCH"));
    g_Con = &banco.con;
    g_Comparacao.prepara = Prepara;
    g_Comparacao.camada = Camada;
    g_Comparacao.bruto = Bruto_;

    RodaComparacaoNaBiblioteca(argc, argv, "DataSetContraBruto", g_Comparacao, 15);
    banco.con.Fecha();
    std::printf("base: leitura bruta pela interface do cliente Firebird (IStatement/IResultSet/IBlob)\n");
    ImprimeComparacao("tempo: dataset / leitura bruta", g_Comparacao, 1.5);

    const auto [memDataSet, ignorado] = PicoEmProcesso(QStringLiteral("dataset"), banco.arquivo);
    const auto [memBruto, buffers] = PicoEmProcesso(QStringLiteral("bruto"), banco.arquivo);
    if (memDataSet > 0 && buffers > 0 && memBruto > 0) {
        std::printf("pico de memória: dataset %ld kB; leitura bruta %ld kB, dos quais %ld kB de buffers de linha\n",
                    memDataSet, memBruto, buffers);
        // The raw side's peak holds its row buffers and the engine's own
        // memory for the cursor, which the dataset's peak holds too.
        ImprimeRazao("memória: pico do dataset / pico da leitura bruta", double(memDataSet) / double(memBruto), 2.0);
        ImprimeRazao("memória: pico do dataset / bytes dos buffers de linha", double(memDataSet) / double(buffers),
                     2.0);
    }
    return g_Soma < 0;  // the decoded values are used, so the raw decoding is not optimised away
}
