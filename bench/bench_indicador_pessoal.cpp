// The general personal index over 1,000,000 persons: "Localizar" by the
// phonetic key, by the start of the name and by a CPF, from the button to
// the rows in the grid, against a plain indexed SELECT of the same key on
// CLIENTE read with the Firebird client called directly. Rounds interleaved;
// prints each median ratio and the index's time per search (goal: under
// half a second).
//
// CARTORIO_BENCH_LINHAS sets another table size.
#include "bench/BancoBench.h"
#include "bench/FirebirdBruto.h"
#include "bench/NomesBench.h"
#include "bench/Rodadas.h"

#include "core/base/ChaveFonetica.h"
#include "core/base/Texto.h"
#include "core/data/DMServer.h"
#include "core/data/Firebird.h"
#include "core/system/ArquivoIni.h"
#include "core/system/PastaPrograma.h"
#include "registers/indicador/FrmIndicadorPessoalGeral.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/validadores/QZ_ValidadorDoc.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

// The clients, named by GravaNomesCombinados.
void CriaClientes(TConexaoFirebird& con, int p_Linhas)
{
    GravaNomesCombinados(
        con, p_Linhas,
        QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, NOME_FONETICO, TIPOCLIENTE, CPF, MESMOENDERECOCONJUGE, "
                       "DATACADASTRO) VALUES (:I + 1, :NOME || ' ' || :NUM, :CHAVE || ' ' || :CHAVENUM, 'F', "
                       "LPAD(:I + 1, 11, '0'), 'N', DATEADD(MOD(:I, 3000) DAY TO DATE '2010-01-01'));"));
    if (ChaveFonetica(QStringLiteral("MARIA SOUZA 000110")) !=
        ChaveFonetica(QStringLiteral("MARIA SOUZA")) + QLatin1Char(' ') + ChaveFonetica(QStringLiteral("000110")))
        std::printf("AVISO: a chave montada por partes difere da rotina\n");
    // Some restrictions, one on a name the searches find.
    con.Executa(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1000) DO BEGIN "
        "INSERT INTO RESTRICAO_PESSOA (ID_RES_PESSOA, NOME, CPF, MOTIVO) VALUES (:I + 1, 'RESTRITO ' || :I, "
        "LPAD(:I * 997 + 5, 11, '0'), 'MOTIVO ' || :I); I = I + 1; END END"));
    con.Executa(QStringLiteral("UPDATE RESTRICAO_PESSOA SET NOME = 'MARIA SOUZA 000110' WHERE ID_RES_PESSOA = 1"));
    con.Executa(QStringLiteral("SET STATISTICS INDEX IX_CLIENTE_NOME"));
    con.Executa(QStringLiteral("SET STATISTICS INDEX IX_CLIENTE_NOME_FONETICO"));
    con.Executa(QStringLiteral("SET STATISTICS INDEX IX_CLIENTE_CPF"));
}

struct TBusca {
    const char* nome;
    QString texto;  // typed in the name, or the CPF
    bool fonetico;
    bool porCPF;
    QString sqlBase;  // the plain indexed SELECT of the same key
    std::unique_ptr<TFrmIndicadorPessoalGeral> form{};
    TComparacao comparacao{};
    TComparacao procedimento{};  // the procedure's statement alone, through the same data layer
    int linhas = 0;
    int linhasBase = 0;
};

TBusca* g_Busca = nullptr;

// The baseline: the statement through the client's own interface, on the
// server module's attachment.
int Base(const QString& p_Sql)
{
    return Bruto::LeLinhas(DMServer()->SQLConnectionServer().Anexo(), p_Sql.toStdString());
}

// The procedure's statement alone, through the data layer the form uses.
int PelaCamada(const QString& p_Sql)
{
    TDataSetMemoria ds;
    ds.DefineServidor(DMServer());
    ds.DefineNomeProvedor(QStringLiteral("DSPConsulta4"));
    ds.DefineTextoComando(p_Sql);
    ds.Abre();
    return ds.QuantidadeRegistros();
}

void Localizar(benchmark::State& st)
{
    TBusca& b = *g_Busca;
    b.comparacao.prepara = [](int) {};
    b.comparacao.camada = [&b] {
        b.form->BtBtnLocalizarClick();
        b.linhas = b.form->CDSBusca.QuantidadeRegistros();
    };
    b.comparacao.bruto = [&b] { b.linhasBase = Base(b.sqlBase); };
    RodaComparacao(st, b.comparacao);
    st.counters["linhas"] = benchmark::Counter(b.linhas);
}
BENCHMARK(Localizar)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);

void SomenteProcedimento(benchmark::State& st)
{
    TBusca& b = *g_Busca;
    const QString sql = b.form->MontaConsulta();
    b.procedimento.prepara = [](int) {};
    b.procedimento.camada = [sql] { PelaCamada(sql); };
    b.procedimento.bruto = [&b] { Base(b.sqlBase); };
    RodaComparacao(st, b.procedimento);
}
BENCHMARK(SomenteProcedimento)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    FormulariosForaDaTela();
    QApplication app(argc, argv);
    TBancoBench banco;
    if (!AbreBancoDeLinhas(banco, "pessoas", CriaClientes))
        return 1;
    banco.con.Fecha();

    ApontaProgramaParaBanco(banco.pasta.path(), banco.arquivo);
    TDMServer servidor;
    DefineDMServer(&servidor);

    const QString colunas = QStringLiteral("SELECT NOME, CPF, CNPJ, CODCLIENTE, DATACADASTRO, TIPOCLIENTE FROM CLIENTE ");
    const QString chave = ChaveFonetica(QStringLiteral("MARYA SOUSA 00011"));
    TBusca buscas[] = {
        {"chave fonética", QStringLiteral("MARYA SOUSA 00011"), true, false,
         colunas + QStringLiteral("WHERE NOME_FONETICO STARTING WITH ") + QuotedStr(chave)},
        {"início do nome", QStringLiteral("MARIA SOUZA 00011"), false, false,
         colunas + QStringLiteral("WHERE NOME STARTING WITH 'MARIA SOUZA 00011'")},
        {"CPF", QStringLiteral("00000012345"), false, true, colunas + QStringLiteral("WHERE CPF = '00000012345'")},
    };
    benchmark::Initialize(&argc, argv);
    for (TBusca& b : buscas) {
        b.form = std::make_unique<TFrmIndicadorPessoalGeral>();
        b.form->show();
        QApplication::processEvents();
        if (b.porCPF)
            b.form->QZ_ValidadorDoc_CPF->DefineTexto(b.texto);
        else
            b.form->QZ_TextEdit_Nome->setText(b.texto);
        b.form->QZ_CheckBox_Fonetico->setChecked(b.fonetico);
        std::printf("\n%s: %s\n  contra: %s\n", b.nome, qPrintable(b.form->MontaConsulta()), qPrintable(b.sqlBase));
        g_Busca = &b;
        benchmark::ConsoleReporter relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("  %d linhas no índice (%d na consulta simples)\n", b.linhas, b.linhasBase);
        std::printf("base: o SELECT indexado simples pela interface do cliente Firebird\n");
        ImprimeBusca("Localizar do índice / SELECT indexado simples", "Localizar", b.comparacao);
        std::printf("tempo: CONSULTA_CLIENTES sozinho / SELECT indexado simples = %.3f (mediana; soma: %.3f)\n",
                    b.procedimento.Mediana(), b.procedimento.Razao());
        b.form.reset();
    }
    DefineDMServer(nullptr);
    return 0;
}
