// One parameterised INSERT executed 1,000 times in one transaction through
// TComandoFirebird, against the Firebird client's own prepared statement
// reused with native values in its own input message. Rounds interleaved,
// each side on a fresh table. The goal is 1.2x at most.
#include "bench/BancoBench.h"
#include "core/data/FbCliente.h"

#include "bench/FirebirdBruto.h"
#include "bench/RelatorTempos.h"
#include "bench/Rodadas.h"

#include <QDate>
#include <QProcess>
#include <QTemporaryDir>

#include <cstring>

namespace {

constexpr int N = 1000;
TConexaoFirebird* g_Con = nullptr;
TComparacao g_Comparacao;
QString g_Insert;
int g_Tabela = 0;

void Prepara(int)
{
    const QString tabela = QStringLiteral("T_BENCH_%1").arg(++g_Tabela);
    g_Con->Executa(QStringLiteral("CREATE TABLE %1 (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), "
                                  "VALOR NUMERIC(15,2), DATA DATE)")
                       .arg(tabela));
    g_Insert = QStringLiteral("INSERT INTO %1 (ID, NOME, VALOR, DATA) VALUES (?, ?, ?, ?)").arg(tabela);
}

void Camada()
{
    g_Con->IniciaTransacao();
    TComandoFirebird c(*g_Con, g_Insert);
    for (int i = 0; i < N; ++i) {
        c.DefineParametros({i, QStringLiteral("NOME DO REGISTRO %1").arg(i), QVariant::fromValue(TNumeroEscalado{i * 100 + 50, 2}),
                            QDate(2015, 3, 5).addDays(i)});
        c.Executa();
    }
    g_Con->Commit();
}

// Both sides must have written every row, or the times mean nothing.
void ConfereLinhas()
{
    TComandoFirebird c(*g_Con, QStringLiteral("SELECT COUNT(*) FROM T_BENCH_%1").arg(g_Tabela));
    c.Executa();
    if (c.Valor(0).toInt() != N)
        std::abort();
}

void Bruto_()
{
    using namespace Firebird;
    Bruto::TStatus st;
    IAttachment* a = g_Con->Anexo();
    ITransaction* t = Bruto::Inicia(a, st);
    const QByteArray sql = g_Insert.toLatin1();
    IStatement* s = a->prepare(&st, t, unsigned(sql.size()), sql.constData(), 3, 0);
    IMessageMetadata* m = s->getInputMetadata(&st);
    std::vector<unsigned char> buf(m->getMessageLength(&st));
    unsigned off[4], nulo[4];
    for (unsigned k = 0; k < 4; ++k) {
        off[k] = m->getOffset(&st, k);
        nulo[k] = m->getNullOffset(&st, k);
        *reinterpret_cast<short*>(&buf[nulo[k]]) = 0;
    }
    IUtil* u = Bruto::Mestre()->getUtilInterface();
    for (int i = 0; i < N; ++i) {
        const int32_t id = i;
        std::memcpy(&buf[off[0]], &id, sizeof id);
        const QByteArray nome = QStringLiteral("NOME DO REGISTRO %1").arg(i).toLatin1();
        const auto tam = static_cast<unsigned short>(nome.size());
        std::memcpy(&buf[off[1]], &tam, sizeof tam);
        std::memcpy(&buf[off[1] + 2], nome.constData(), tam);
        const int64_t valor = int64_t(i) * 100 + 50;
        std::memcpy(&buf[off[2]], &valor, sizeof valor);
        const QDate d = QDate(2015, 3, 5).addDays(i);
        const ISC_DATE data = u->encodeDate(unsigned(d.year()), unsigned(d.month()), unsigned(d.day()));
        std::memcpy(&buf[off[3]], &data, sizeof data);
        s->execute(&st, t, m, buf.data(), nullptr, nullptr);
    }
    m->release();
    s->free(&st);
    t->commit(&st);
}

void ComandoContraBruto(benchmark::State& st)
{
    RodaComparacao(st, g_Comparacao);
}

BENCHMARK(ComandoContraBruto)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    const QString banco = dir.path() + "/BENCH.FDB";
    TConexaoFirebird con;
    if (!AbreBancoBench(banco, con))
        return 1;
    g_Con = &con;
    g_Comparacao = {Prepara, [] { Camada(); }, [] { Bruto_(); }};
    g_Comparacao.prepara = [](int r) {
        if (g_Tabela > 0)
            ConfereLinhas();
        Prepara(r);
    };

    benchmark::Initialize(&argc, argv);
    TRelatorTempos rel;
    benchmark::RunSpecifiedBenchmarks(&rel);
    std::printf("base: o mesmo INSERT preparado uma vez pela interface do cliente Firebird, valores nativos\n");
    ImprimeComparacao("INSERT com parâmetros: TComandoFirebird / bruto", g_Comparacao, 1.20);
    con.Fecha();
    return 0;
}
