// The register form's search over 1,000,000 names: a search by the start of
// the name and one by the phonetic key, from the search bar to the rows in
// the grid, against the same statement fetched with the Firebird client
// called directly. Rounds interleaved; prints each median ratio and the
// form's time per search (goal: under half a second).
//
// CARTORIO_BENCH_LINHAS sets another table size.
#include "bench/BancoBench.h"
#include "bench/NomesBench.h"
#include "bench/FirebirdBruto.h"
#include "bench/Rodadas.h"

#include "core/base/ChaveFonetica.h"
#include "core/data/DMServer.h"
#include "core/data/Firebird.h"
#include "core/data/Model.h"
#include "core/system/ArquivoIni.h"
#include "core/system/PastaPrograma.h"
#include "core/widgets/Janelas.h"
#include "shell/cadastro/FrmCadastro.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include <cstdio>
#include <memory>

namespace {

class TPessoaBench : public TModel {
    MAPEAMENTO(TPessoaBench, "T_PESSOA_BENCH");
    CAMPO(int, COD, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TipoCampo = ftInteger});
    CAMPO(QString, NOME, {.Titulo = "Nome", .Tamanho = 80, .CampoFonetico = true});
    CAMPO(QString, CIDADE, {.Titulo = "Cidade", .Tamanho = 40});

public:
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString&, QString&, QString& p_Order, QString&,
                               QString&) override
    {
        p_Select = QStringLiteral("SELECT COD, NOME, CIDADE");
        p_From = QStringLiteral("FROM T_PESSOA_BENCH");
        p_Order = QStringLiteral("ORDER BY NOME");
    }
};

class TFrmPessoaBench : public TFrmCadastro {
public:
    TFrmPessoaBench() { setObjectName(QStringLiteral("FrmPessoaBench")); }
    void FormCreate(QObject* Sender) override
    {
        TFrmCadastro::FormCreate(Sender);
        gvo_Objeto = std::make_unique<TPessoaBench>();
    }
};

// The phonetic key of each of the p_Linhas names, built from its parts as
// GravaNomesCombinados builds it, against ChaveFonetica of the whole name.
void ConfereChaves(int p_Linhas)
{
    QStringList pares, chavesPares;
    for (const char* p : PRENOMES)
        for (const char* s : SOBRENOMES) {
            pares << QString::fromLatin1(p) + QLatin1Char(' ') + QString::fromLatin1(s);
            chavesPares << ChaveFonetica(pares.last());
        }
    const int n = int(pares.size());
    int diferentes = 0;
    for (int k = 0; k <= p_Linhas / n; ++k) {
        const QString num = QStringLiteral("%1").arg(k, 6, 10, QLatin1Char('0'));
        const QString chaveNum = ChaveFonetica(num);
        for (int i = 0; i < n && k * n + i < p_Linhas; ++i)
            if (ChaveFonetica(pares[i] + QLatin1Char(' ') + num) != chavesPares[i] + QLatin1Char(' ') + chaveNum)
                ++diferentes;
    }
    if (diferentes > 0)
        std::printf("AVISO: %d chaves fonéticas montadas por partes diferem da rotina\n", diferentes);
}

// The persons, their keys checked for every name first.
void CriaTabela(TConexaoFirebird& con, int p_Linhas)
{
    ConfereChaves(p_Linhas);
    con.Executa(QStringLiteral(
        "CREATE TABLE T_PESSOA_BENCH (COD INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(80), NOME_FONETICO VARCHAR(80), "
        "CIDADE VARCHAR(40))"));
    GravaNomesCombinados(con, p_Linhas,
                         QStringLiteral("INSERT INTO T_PESSOA_BENCH VALUES (:I + 1, :NOME || ' ' || :NUM, :CHAVE || "
                                        "' ' || :CHAVENUM, 'CIDADE ' || MOD(:I, 97));"));
    // What a person register needs for its searches: the name and its key by their start.
    con.Executa(QStringLiteral("CREATE INDEX IX_PESSOA_BENCH_NOME ON T_PESSOA_BENCH (NOME)"));
    con.Executa(QStringLiteral("CREATE INDEX IX_PESSOA_BENCH_FONETICO ON T_PESSOA_BENCH (NOME_FONETICO)"));
}

struct TBusca {
    const char* nome;
    QString texto;
    std::unique_ptr<TFrmPessoaBench> form{};
    QString sql{};  // the form's statement, for the baseline
    TComparacao comparacao{};
    int linhas = 0;
};

TBusca* g_Busca = nullptr;
TConexaoFirebird* g_Con = nullptr;
long g_Soma = 0;

void Pesquisa(TFrmPessoaBench& f, const QString& p_Texto)
{
    f.LbldEdtPesquisarPorCadastro->setText(p_Texto);
    f.LocalizaRegistros(false);
}

int LinhasNaGrade(TFrmPessoaBench& f)
{
    QTableView* g = f.cxGrdConsulta;
    return g->model() ? g->model()->rowCount() : 0;
}

// The statement fetched with the client called directly, every text decoded.
int Bruto(const QString& p_Sql)
{
    return Bruto::LeLinhas(g_Con->Anexo(), p_Sql.toLatin1().toStdString(), &g_Soma, false);
}

void BuscaNoCadastro(benchmark::State& st)
{
    TBusca& b = *g_Busca;
    b.comparacao.prepara = [](int) {};
    b.comparacao.camada = [&b] {
        Pesquisa(*b.form, b.texto);
        b.linhas = LinhasNaGrade(*b.form);
    };
    b.comparacao.bruto = [&b] { g_Soma += Bruto(b.sql); };
    RodaComparacao(st, b.comparacao);
    st.counters["linhas"] = benchmark::Counter(b.linhas);
}
BENCHMARK(BuscaNoCadastro)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    FormulariosForaDaTela();
    QApplication app(argc, argv);
    TBancoBench banco;
    if (!AbreBancoDeLinhas(banco, "nomes", CriaTabela))
        return 1;
    g_Con = &banco.con;

    // The form reads through the server module, on the same database.
    ApontaProgramaParaBanco(banco.pasta.path(), banco.arquivo);
    TDMServer servidor;
    DefineDMServer(&servidor);

    TBusca buscas[] = {{"início do nome", QStringLiteral("MARIA SOUZA 00011")},
                       {"chave fonética", QStringLiteral("MARYA SOUSA 00011")}};
    benchmark::Initialize(&argc, argv);
    for (TBusca& b : buscas) {
        b.form = std::make_unique<TFrmPessoaBench>();
        b.form->Cria();
        b.form->show();
        QApplication::processEvents();
        b.form->CmbBxCampoPesquisa->setCurrentIndex(b.form->CmbBxCampoPesquisa->findText(QStringLiteral("Nome")));
        b.form->CmbBxCampoPesquisaChange(b.form->CmbBxCampoPesquisa);
        Pesquisa(*b.form, b.texto);
        b.sql = b.form->CDSConsulta().TextoComando();
        std::printf("base: a mesma instrução lida pela interface do cliente Firebird\n");
        std::printf("\n%s: %s\n  %d linhas no gride\n", b.nome, qPrintable(b.sql), LinhasNaGrade(*b.form));
        g_Busca = &b;
        // A reporter of its own for each run: the library's default one lives for one run only.
        benchmark::ConsoleReporter relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        ImprimeBusca("pesquisa do cadastro até o gride / consulta bruta", "pesquisa do cadastro", b.comparacao);
        b.form.reset();
    }
    DefineDMServer(nullptr);
    banco.con.Fecha();
    return g_Soma == -1 ? 1 : 0;
}
