// The whole save of a new birth on the embedded engine, with the birth
// table grown to 1,000, 100,000 and 1,000,000 entries in turn (or the sizes
// CARTORIO_BENCH_TAMANHOS lists): the register form's
// "Gravar" over a screen typed as a clerk does (screen to object, the
// object's checks, the one-transaction script through the executor, the
// registry number, the free act 216 and its seal), against the Firebird
// client called directly writing the same rows, read back from one save of
// the program, as bare INSERTs and the seal's UPDATE in one transaction
// (IAttachment::execute). Rounds interleaved, each side on a new entry of
// its own. Prints the time of a save (goal: under 50 ms), the baseline's,
// their ratio at each size, the growth between the sizes, and the tables
// one save writes rows into.
#include "bench/BancoBench.h"
#include "bench/GravacaoBench.h"
#include "bench/PreencheBench.h"
#include "bench/ProgramaBench.h"

#include "birth/nascimento/FrmRegistroNascimento.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/PnlPesquisa.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int RODADAS = 21;
constexpr int AQUECIMENTO = 2;
// Keys and terms of the baseline's rows, far from the program's own; its
// entries are of another locality, so that the program's numbering never
// follows them.
constexpr int BASE_BRUTO = 1000000;

// The program's rows on the baseline's keys, its entry numbered in a book
// of its own at another locality and its seal one of its own stock.
std::vector<std::string> ComandosBrutos(const TGravacaoDoPrograma& p_G, int p_Rodada)
{
    const QString k = QString::number(BASE_BRUTO + p_Rodada);
    QMap<QString, QString> trocas;
    for (const char* c : {"CODNASCIMENTO", "ID_MOVIMENTO", "ID_SELOMOVIMENTO", "ID_AUDITORIA", "ORDEMNASCIMENTO"})
        trocas[QString::fromLatin1(c)] = k;
    trocas[QStringLiteral("CHAVE")] = QLatin1Char('\'') + k + QLatin1Char('\'');
    trocas[QStringLiteral("CODLOCALIDADE")] = QStringLiteral("2");
    trocas[QStringLiteral("LIVRONASCIMENTO")] = QStringLiteral("999");
    trocas[QStringLiteral("MATRICULA")] = QStringLiteral("'01234501552026100999%1'").arg(k, 12, QLatin1Char('0'));
    return ComandosDaGravacao(p_G, trocas, k);
}

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::vector<int> tamanhos = TamanhosBench();
    const int rodadasTodas = int(tamanhos.size()) * (RODADAS + AQUECIMENTO);
    QTemporaryDir dir;
    const QString banco = dir.path() + QStringLiteral("/BENCH.FDB");
    TConexaoFirebird con;
    // 512 MB of pages: the grown tables' indexes stay in memory, as on an office's server.
    if (!AbreBancoBench(banco, con, 65536))
        return 1;
    ApontaProgramaParaBanco(dir.path(), banco);
    con.Executa(QStringLiteral("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (501, 'CAMPO GRANDE', "
                               "'MS', '5002704')"));
    con.Executa(QStringLiteral("INSERT INTO MATERNIDADE (CODMATERNIDADE, NOMEMATERNIDADE) VALUES (7, 'SANTA CASA')"));
    // The program's entries are numbered above the grown table's and the baseline's keys.
    con.Executa(QStringLiteral("SET GENERATOR CODNASCIMENTO_GEN TO 3000000"));
    CadastraAtoESelos(con, 216, QStringLiteral("REGISTRO DE NASCIMENTO"), BASE_BRUTO - 1, BASE_BRUTO + rodadasTodas);

    TSilencioso mensagens;
    TProgramaBench programa(mensagens);
    TUsuarioLogado::CodigoDUXOR = QStringLiteral("1");
    TCartorio::FolhasNascimento = 300;
    TCartorio::FVNascimento = QStringLiteral("N");
    TCartorio::CodEscreventePadrao = 1;
    TCartorio::SeloDigitalAtivo = true;

    {
        auto form = std::make_unique<TFrmRegistroNascimento>();
        form->Cria();
        form->show();
        QApplication::processEvents();
        TFrmRegistroNascimento& f = *form;
        MedeGravacoesDoFormulario(
            con, f, mensagens, tamanhos, {"nascimentos", "gravação completa", 50.0, AQUECIMENTO, RODADAS},
            QStringLiteral("NASCIMENTO"), QStringLiteral("CODNASCIMENTO"),
            [&](int p_Entrada) {
                f.QZ_TextEdit_Nome->setText(QStringLiteral("REGISTRADO %1").arg(p_Entrada));
                f.QZ_DateEdit_DataNascimento->DefineData(TDateTime::DeData(QDate(2026, 12, 1)));
                f.QZ_DateEdit_DataRegistro->DefineData(TDateTime::DeData(QDate(2026, 12, 10)));
                f.PnlPesquisaMaternidade->MostraDados(QStringLiteral("7"));
                f.PnlPesquisaCidadeNascimento->MostraDados(QStringLiteral("501"));
                f.PnlPesquisaNaturalidade->MostraDados(QStringLiteral("501"));
                f.QZ_TextEdit_Declarante->setText(QStringLiteral("JOANA D'ÁVILA"));
                f.Mae.Nome->setText(QStringLiteral("JOANA D'ÁVILA"));
            },
            ComandosBrutos, [&](int p_De, int p_Ate) { PreencheNascimentos(con, p_De, p_Ate, 3); });
        form.reset();
        QApplication::processEvents();
    }
    return 0;
}
