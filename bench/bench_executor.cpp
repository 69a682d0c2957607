// The script executor against the Firebird client called directly on the
// same 1,000 INSERT statements in one transaction (IAttachment::execute),
// rounds interleaved, each side on a fresh table. Prints executor / raw;
// the goal is 1.10 at most.
#include "bench/BancoBench.h"
#include "core/data/FbCliente.h"
#include "core/data/TransacoesBancoDados.h"
#include "core/base/ScriptSql.h"

#include "bench/FirebirdBruto.h"
#include "bench/Rodadas.h"


#include <vector>

namespace {

constexpr int N = 1000;
TConexaoFirebird* g_Con = nullptr;
TComparacao g_Comparacao;
QString g_Script;
std::vector<QByteArray> g_Comandos;
int g_Tabela = 0;

// A fresh table and the statements that fill it, as text and as bytes.
void Prepara(int)
{
    const QString tabela = CriaTabelaDeInsercoes(*g_Con, ++g_Tabela);
    g_Script.clear();
    g_Comandos.clear();
    for (int i = 0; i < N; ++i) {
        const QString c = QStringLiteral("INSERT INTO %1 (ID, NOME, VALOR, DATA) VALUES (%2, 'NOME DO REGISTRO %2', "
                                         "'%2.50', '05/03/2015'); ")
                              .arg(tabela)
                              .arg(i);
        g_Script += c + SeparadorScript();
        g_Comandos.push_back(c.toLatin1());
    }
}

void Camada()
{
    if (TTransacoesBancoDados::TDB_ExecutaScriptNoBanco(g_Script, *g_Con, false) != TTransacoesBancoDados::RESPOSTA_OK)
        std::abort();
}

void Bruto_()
{
    Bruto::TStatus st;
    Firebird::IAttachment* a = g_Con->Anexo();
    Firebird::ITransaction* t = Bruto::Inicia(a, st);
    for (const QByteArray& c : g_Comandos)
        a->execute(&st, t, unsigned(c.size()), c.constData(), 3, nullptr, nullptr, nullptr, nullptr);
    t->commit(&st);
}

}  // namespace

int main(int argc, char** argv)
{
    TBancoBench banco;
    if (!banco.Abre())
        return 1;
    g_Con = &banco.con;
    g_Comparacao = {Prepara, Camada, Bruto_};

    RodaComparacaoNaBiblioteca(argc, argv, "ExecutorContraBruto", g_Comparacao, 30);
    std::printf("base: as mesmas instruções por IAttachment::execute da interface do cliente Firebird\n");
    ImprimeComparacao("executor / bruto", g_Comparacao, 1.10);
    banco.con.Fecha();
    return 0;
}
