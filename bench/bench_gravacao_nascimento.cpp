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
#include "bench/GravacaoBench.h"
#include "bench/PreencheBench.h"

#include "birth/nascimento/FrmRegistroNascimento.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/PnlPesquisa.h"

#include <QDate>

#include <string>
#include <vector>

namespace {

// The program's rows on the baseline's keys, its entry numbered in a book
// of its own at another locality and its seal one of its own stock.
std::vector<std::string> ComandosBrutos(const TGravacaoDoPrograma& p_G, int p_Rodada)
{
    const QString k = QString::number(BASE_BRUTO + p_Rodada);
    QMap<QString, QString> trocas =
        TrocasDoBruto(k, "CODNASCIMENTO", "ORDEMNASCIMENTO", "LIVRONASCIMENTO", "01234501552026100999");
    trocas[QStringLiteral("CODLOCALIDADE")] = QStringLiteral("2");
    return ComandosDaGravacao(p_G, trocas, k);
}

}  // namespace

int main(int argc, char** argv)
{
    const TGravacaoPorTamanho g{"nascimentos", "gravação completa", 50.0};
    return ProgramaDeGravacao(
        argc, argv, g, 216, QStringLiteral("REGISTRO DE NASCIMENTO"),
        [&](TBancoGravacao& b, const std::vector<int>& p_Tamanhos) {
            b.con.Executa(
                QStringLiteral("INSERT INTO MATERNIDADE (CODMATERNIDADE, NOMEMATERNIDADE) VALUES (7, 'SANTA CASA')"));
            b.con.Executa(QStringLiteral("SET GENERATOR CODNASCIMENTO_GEN TO %1").arg(BASE_PROGRAMA));

            b.IniciaSessao();
            TCartorio::FolhasNascimento = 300;
            TCartorio::FVNascimento = QStringLiteral("N");
            MedeGravacoesDoFormulario<TFrmRegistroNascimento>(
                b, p_Tamanhos, g, QStringLiteral("NASCIMENTO"), QStringLiteral("CODNASCIMENTO"),
                [](TFrmRegistroNascimento& f, int p_Entrada) {
                    f.QZ_TextEdit_Nome->setText(QStringLiteral("REGISTRADO %1").arg(p_Entrada));
                    f.QZ_DateEdit_DataNascimento->DefineData(TDateTime::DeData(QDate(2026, 12, 1)));
                    f.QZ_DateEdit_DataRegistro->DefineData(TDateTime::DeData(QDate(2026, 12, 10)));
                    f.PnlPesquisaMaternidade->MostraDados(QStringLiteral("7"));
                    f.PnlPesquisaCidadeNascimento->MostraDados(QStringLiteral("501"));
                    f.PnlPesquisaNaturalidade->MostraDados(QStringLiteral("501"));
                    f.QZ_TextEdit_Declarante->setText(QStringLiteral("JOANA D'ÁVILA"));
                    f.Mae.Nome->setText(QStringLiteral("JOANA D'ÁVILA"));
                },
                ComandosBrutos, [&](int p_De, int p_Ate) { PreencheNascimentos(b.con, p_De, p_Ate, 3); });
        });
}
