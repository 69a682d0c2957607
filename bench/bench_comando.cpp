// One parameterised INSERT executed 1,000 times in one transaction through
// TComandoFirebird, against the Firebird client's own prepared statement
// reused with native values in its own input message. Rounds interleaved,
// each side on a fresh table. The goal is 1.2x at most.
#include "bench/BancoBench.h"
#include "core/data/FbCliente.h"

#include "bench/FirebirdBruto.h"
#include "bench/Rodadas.h"

#include <QDate>

#include <cstring>

namespace {

constexpr int N = 1000;
TConexaoFirebird* g_Con = nullptr;
TComparacao g_Comparacao;
QString g_Insert;
int g_Tabela = 0;

// Both sides must have written every row, or the times mean nothing.
void ConfereLinhas()
{
    TComandoFirebird c(*g_Con, QStringLiteral("SELECT COUNT(*) FROM T_BENCH_%1").arg(g_Tabela));
    c.Executa();
    if (c.Valor(0).toInt() != N)
        std::abort();
}

// A fresh table and its INSERT; the table before it checked first.
void Prepara(int)
{
    if (g_Tabela > 0)
        ConfereLinhas();
    const QString tabela = CriaTabelaDeInsercoes(*g_Con, ++g_Tabela);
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

}  // namespace

int main(int argc, char** argv)
{
    TBancoBench banco;
    if (!banco.Abre())
        return 1;
    g_Con = &banco.con;
    g_Comparacao.prepara = Prepara;
    g_Comparacao.camada = Camada;
    g_Comparacao.bruto = Bruto_;

    RodaComparacaoNaBiblioteca(argc, argv, "ComandoContraBruto", g_Comparacao, 30);
    std::printf("base: o mesmo INSERT preparado uma vez pela interface do cliente Firebird, valores nativos\n");
    ImprimeComparacao("INSERT com parâmetros: TComandoFirebird / bruto", g_Comparacao, 1.20);
    banco.con.Fecha();
    return 0;
}
