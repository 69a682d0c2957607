// The birth numbering of the server module (ProximoLivroFolhaNascimento) over
// 1,000, 100,000 and 1,000,000 births saved in two localities, against the
// Firebird client called directly running the same procedure (a statement
// prepared once, executed and fetched in a transaction of its own per
// call). Rounds interleaved at each size. Prints the time per call of both
// sides, their ratio, the growth of the numbering from the smallest book to
// the largest (goal: 2x at most) and its time at the largest (goal: under
// 2 ms), and the plans of the statements the procedure runs (goal: no
// SORT).
//
// The births are written by EXECUTE BLOCK with the numbering claims and the
// secondary indexes switched off, the indexes rebuilt afterwards.
#include "bench/BancoBench.h"
#include "bench/FirebirdBruto.h"
#include "bench/Rodadas.h"

#include "core/data/DMServer.h"
#include "core/data/Firebird.h"
#include "core/system/Mensagem.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

const char* const SQL_PROXIMO = "SELECT LIVRO, FOLHA, ORDEM, FRENTEVERSO FROM PROXIMONASCIMENTO(1, 300, 'S')";
const char* const INDICES[] = {"IX_NASCIMENTO_NUMERACAO", "IX_NASCIMENTO_DNV", "IX_NASCIMENTO_NOME", "IX_NASCIMENTO_CPF",
                               "IX_NASCIMENTO_ULTIMA",
                               "IX_NASCIMENTO_TERMO"};
constexpr int CHAMADAS_POR_RODADA = 50;
constexpr int RODADAS = 21;

void ExecutaBruto(Firebird::IAttachment* a, const std::string& p_Sql)
{
    Bruto::TStatus st;
    Firebird::ITransaction* t = Bruto::Inicia(a, st);
    a->execute(&st, t, unsigned(p_Sql.size()), p_Sql.c_str(), 3, nullptr, nullptr, nullptr, nullptr);
    t->commit(&st);
}

// Births p_De+1 .. p_Ate: two of three in locality 1; books of 300 pages,
// front and back, terms going on across books. The last one, p_Ate, is of
// locality 1 when p_Ate is not a multiple of 3.
void Povoa(Firebird::IAttachment* a, int p_De, int p_Ate)
{
    for (const char* ix : INDICES)
        ExecutaBruto(a, std::string("ALTER INDEX ") + ix + " INACTIVE");
    ExecutaBruto(a, "ALTER TRIGGER NASCIMENTO_NUMERACAO INACTIVE");
    ExecutaBruto(a, "EXECUTE BLOCK AS DECLARE I INTEGER = " + std::to_string(p_De + 1) +
                        "; BEGIN WHILE (I <= " + std::to_string(p_Ate) +
                        ") DO BEGIN INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, TIPOREGISTRO, "
                        "LIVRONASCIMENTO, FOLHANASCIMENTO, ORDEMNASCIMENTO, FRENTEVERSO, NOME) VALUES (:I, "
                        "IIF(MOD(:I, 3) = 0, 2, 1), 'R', (:I - 1) / 600 + 1, MOD(:I - 1, 600) / 2 + 1, :I, "
                        "IIF(MOD(:I, 2) = 1, 'F', 'V'), 'REGISTRADO ' || :I); I = I + 1; END END");
    ExecutaBruto(a, "ALTER TRIGGER NASCIMENTO_NUMERACAO ACTIVE");
    for (const char* ix : INDICES)
        ExecutaBruto(a, std::string("ALTER INDEX ") + ix + " ACTIVE");
}

// The procedure through the client's interface: prepared once, executed in
// a transaction of its own per call.
class TProximoBruto {
public:
    explicit TProximoBruto(Firebird::IAttachment* a)
        : m_A(a)
    {
        Firebird::ITransaction* t = Bruto::Inicia(a, m_St);
        m_S = a->prepare(&m_St, t, 0, SQL_PROXIMO, 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        m_M = m_S->getOutputMetadata(&m_St);
        m_Buf.resize(m_M->getMessageLength(&m_St));
        m_OffOrdem = m_M->getOffset(&m_St, 2);
        t->commit(&m_St);
    }
    ~TProximoBruto()
    {
        m_M->release();
        m_S->free(&m_St);
    }
    int Termo()
    {
        Firebird::ITransaction* t = Bruto::Inicia(m_A, m_St);
        Firebird::IResultSet* rs = m_S->openCursor(&m_St, t, nullptr, nullptr, m_M, 0);
        int termo = 0;
        if (rs->fetchNext(&m_St, m_Buf.data()) == Firebird::IStatus::RESULT_OK)
            std::memcpy(&termo, &m_Buf[m_OffOrdem], sizeof termo);
        rs->close(&m_St);
        t->commit(&m_St);
        return termo;
    }

private:
    Firebird::IAttachment* m_A;
    Bruto::TStatus m_St;
    Firebird::IStatement* m_S = nullptr;
    Firebird::IMessageMetadata* m_M = nullptr;
    std::vector<unsigned char> m_Buf;
    unsigned m_OffOrdem = 0;
};

struct TMedida {
    int linhas = 0;
    double camadaMs = 0;  // median time of a call, per side
    double brutoMs = 0;
    double razao = 0;
};

double Mediana(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

TMedida Mede(TDMServer& p_Servidor, int p_Linhas)
{
    Firebird::IAttachment* a = p_Servidor.SQLConnectionServer().Anexo();
    TProximoBruto bruto(a);
    const int esperado = p_Linhas % 3 == 0 ? p_Linhas : p_Linhas + 1;
    bool certo = true;
    std::vector<double> tempos[2];
    const auto cronometra = [](const std::function<void()>& f) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    };
    TComparacao c;
    c.camada = [&] {
        tempos[0].push_back(cronometra([&] {
            int livro = 0, folha = 0, termo = 0;
            QString fv;
            for (int k = 0; k < CHAMADAS_POR_RODADA; ++k)
                p_Servidor.ProximoLivroFolhaNascimento(1, 300, QStringLiteral("S"), livro, folha, termo, fv);
            certo = certo && termo == esperado;
        }) / CHAMADAS_POR_RODADA);
    };
    c.bruto = [&] {
        tempos[1].push_back(cronometra([&] {
            int termo = 0;
            for (int k = 0; k < CHAMADAS_POR_RODADA; ++k)
                termo = bruto.Termo();
            certo = certo && termo == esperado;
        }) / CHAMADAS_POR_RODADA);
    };
    RodaRodadas(c, RODADAS);
    if (!certo)
        std::printf("AVISO: numeração diferente do termo %d esperado\n", esperado);
    TMedida m;
    m.linhas = p_Linhas;
    m.camadaMs = Mediana(tempos[0]);
    m.brutoMs = Mediana(tempos[1]);
    m.razao = c.Mediana();
    std::printf("%9d nascimentos: numeração %.3f ms por chamada; procedimento pela interface do cliente %.3f ms; "
                "razão %.3f (mediana de %zu rodadas alternadas)\n",
                p_Linhas, m.camadaMs, m.brutoMs, m.razao, c.razoes.size());
    std::fflush(stdout);
    return m;
}

// The plans of the statements inside the procedure (the last numbering and
// the check that it is held once), each prepared as the procedure runs it
// for locality 1, as the client reads them back.
bool ImprimePlanos(TDMServer& p_Servidor)
{
    const char* const instrucoes[] = {
        "SELECT FIRST 1 LIVRONASCIMENTO, FOLHANASCIMENTO, ORDEMNASCIMENTO, FRENTEVERSO FROM NASCIMENTO "
        "WHERE CODLOCALIDADE = 1 AND TIPOREGISTRO = 'R' AND LIVRONASCIMENTO >= 0 AND ORDEMNASCIMENTO IS NOT NULL "
        "ORDER BY LIVRONASCIMENTO DESC, FOLHANASCIMENTO DESC, FRENTEVERSO DESC, ORDEMNASCIMENTO DESC",
        "SELECT COUNT(*) FROM NASCIMENTO WHERE CODLOCALIDADE = 1 AND LIVRONASCIMENTO = 1667 "
        "AND ORDEMNASCIMENTO = 1000000",
        "SELECT FIRST 1 LIVRONASCIMENTO AS LIVRO FROM NASCIMENTO WHERE (CODLOCALIDADE = 1) AND "
        "(TIPOREGISTRO = 'R') AND (LIVRONASCIMENTO >= 0) ORDER BY LIVRONASCIMENTO DESC",
    };
    Firebird::IAttachment* a = p_Servidor.SQLConnectionServer().Anexo();
    Bruto::TStatus st;
    Firebird::ITransaction* t = Bruto::Inicia(a, st);
    bool ordena = false;
    for (const char* sql : instrucoes) {
        Firebird::IStatement* s = a->prepare(&st, t, 0, sql, 3, 0);
        const std::string plano = s->getPlan(&st, false);
        s->free(&st);
        std::printf("plano:%s\n", plano.c_str());
        ordena = ordena || plano.find("SORT") != std::string::npos;
    }
    t->commit(&st);
    std::printf("planos da numeração sem SORT: %s\n", ordena ? "NÃO atingida" : "atingida");
    return !ordena;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString banco = dir.path() + "/BENCH.FDB";
    if (QProcess::execute(QStringLiteral(CRIABANCO_EXE), {banco}) != 0)
        return 1;
    DefineApresentadorMensagem(ApresentadorTerminalMensagem());
    TFirebird::DefineEnderecoBanco(banco);
    TDMServer servidor(false);
    Firebird::IAttachment* a = servidor.SQLConnectionServer().Anexo();

    std::printf("base: o mesmo procedimento pela interface do cliente Firebird (IStatement preparado uma vez)\n");
    std::vector<TMedida> medidas;
    int feitas = 0;
    for (const int linhas : {1000, 100000, 1000000}) {
        const auto t0 = std::chrono::steady_clock::now();
        Povoa(a, feitas, linhas);
        feitas = linhas;
        std::printf("(%d nascimentos gravados em %.1f s)\n", linhas,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        medidas.push_back(Mede(servidor, linhas));
    }
    ImprimePlanos(servidor);
    const TMedida& menor = medidas.front();
    const TMedida& maior = medidas.back();
    ImprimeRazao("numeração: 1.000.000 / 1.000 nascimentos", maior.camadaMs / menor.camadaMs, 2.0);
    std::printf("numeração com 1.000.000 nascimentos: %.3f ms por chamada (meta < 2 ms: %s)\n", maior.camadaMs,
                maior.camadaMs < 2.0 ? "atingida" : "NÃO atingida");
    std::printf("procedimento pela interface do cliente: 1.000.000 / 1.000 nascimentos = %.3f\n",
                maior.brutoMs / menor.brutoMs);
    return 0;
}
