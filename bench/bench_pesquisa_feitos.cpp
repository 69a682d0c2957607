// Every search field the Livro de Feitos form offers, under each status of
// its filter, on the real schema grown to an office's size: 1,000, 100,000
// and 1,000,000 cases (or the sizes CARTORIO_BENCH_TAMANHOS lists), each
// concerning a birth, a death, a marriage or a Livro E entry of tables grown
// beside them. The form runs the search as the clerk does, and the baseline
// fetches the very statement the form ran through the Firebird client called
// directly; rounds alternate. For each search it prints both times, their
// ratio and Firebird's plan, and at the end the growth of each. The listing
// procedure the form searched before is timed once at each size, for the
// record. The name, built from other rows for a marriage (groom "E" bride)
// and a Livro E entry (its first participant), is searched for a marriage's
// and an entry's too, and for a part of a name, which no index serves. Run
// by hand: filling a million rows takes a while.
#include "bench/BancoBench.h"
#include "bench/InicioPesquisaBench.h"
#include "bench/PesquisaBench.h"
#include "bench/PreencheBench.h"
#include "bench/ProgramaBench.h"

#include "core/base/Texto.h"
#include "livroe/feitos/FrmFeitos.h"
#include "registers/clientes/GrupoOpcoes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Cases p_De to p_Ate - 1: six in ten of births, then one each of deaths,
// civil marriages, Livro E entries and stable unions; one in twenty in
// progress; five natures; numbered in books of 300 pages of two terms.
// The filler dates row :I on day MOD(:I * 7919, 25567) from 1955, so the rows
// of one day are :I / 25567 apart: the yearly order from that quotient and
// the day's place in a run of 366 never repeats within a year, and stays
// under 100,000 (the order/year a case shows has ten characters).
void PreencheFeitos(TConexaoFirebird& p_Con, int p_De, int p_Ate)
{
    Preenche(p_Con, QStringLiteral("FEITO"), p_De, p_Ate,
             {{QStringLiteral("CODFEITO"), QStringLiteral(":I")},
              {QStringLiteral("CODFEI_NAT"), QStringLiteral("1 + MOD(:I, 5)")},
              {QStringLiteral("LIVROFEITO"), QStringLiteral("1 + :I / 600")},
              {QStringLiteral("FOLHAFEITO"), QStringLiteral("1 + MOD(:I, 600) / 2")},
              {QStringLiteral("ORDEMFEITO"), QStringLiteral(":I + 1")},
              {QStringLiteral("ORDEMANUAL"),
               QStringLiteral("1 + :I / 25567 * 366 + MOD(MOD(:I * 7919, 25567), 366)")},
              {QStringLiteral("REQUERENTE"), QStringLiteral("LEFT(:P || ' ' || :S1 || ' ' || :S2, 60)")},
              {QStringLiteral("TIPO"), QStringLiteral("CASE MOD(:I, 10) WHEN 6 THEN 'OB' WHEN 7 THEN 'CC' WHEN 8 THEN "
                                                      "'LE' WHEN 9 THEN 'UE' ELSE 'NA' END")},
              {QStringLiteral("TIPOINCLUSAO"), QStringLiteral("'A'")},
              {QStringLiteral("STATUS"), QStringLiteral("IIF(MOD(:I, 20) = 0, 'A', 'F')")},
              {QStringLiteral("REG_TARDIO"), QStringLiteral("IIF(MOD(:I, 7) = 0, 'S', 'N')")},
              {QStringLiteral("CODNASCIMENTO"), QStringLiteral("IIF(MOD(:I, 10) < 6, :I, NULL)")},
              {QStringLiteral("CODOBITO"), QStringLiteral("IIF(MOD(:I, 10) = 6, :I / 10, NULL)")},
              {QStringLiteral("PROCESSO"), QStringLiteral("IIF(MOD(:I, 10) IN (7, 9), :I / 10, NULL)")},
              {QStringLiteral("CODLIVROE"), QStringLiteral("IIF(MOD(:I, 10) = 8, :I / 10, NULL)")}});
}

// The Livro E entries, each with its first participant among the persons.
void PreencheLivroE(TConexaoFirebird& p_Con, int p_De, int p_Ate)
{
    Preenche(p_Con, QStringLiteral("LIVROE"), p_De, p_Ate,
             {{QStringLiteral("CODLIVROE"), QStringLiteral(":I")},
              {QStringLiteral("LIVRO"), QStringLiteral("1 + :I / 600")},
              {QStringLiteral("FOLHA"), QStringLiteral("1 + MOD(:I, 600) / 2")},
              {QStringLiteral("ORDEM"), QStringLiteral(":I + 1")},
              {QStringLiteral("ID_MOVIMENTO"), QStringLiteral("NULL")}});
    Preenche(p_Con, QStringLiteral("CLIENTELIVROE"), p_De, p_Ate,
             {{QStringLiteral("SEQUENCIA"), QStringLiteral("1")},
              {QStringLiteral("CODLIVROE"), QStringLiteral(":I")},
              {QStringLiteral("CODCLIENTE"), QStringLiteral(":I")},
              {QStringLiteral("CODCLIENTE_1"), QStringLiteral("NULL")},
              {QStringLiteral("PARTICIPACAO"), QStringLiteral("1")},
              {QStringLiteral("TIPODOCUMENTO"), QStringLiteral("'E'")}});
}

const char* const SITUACOES[] = {"em andamento", "finalizados", "todos"};

}  // namespace

int main(int argc, char** argv)
{
    TInicioPesquisaBench inicio(argc, argv);
    if (!inicio.Pronto())
        return 1;
    TConexaoFirebird& con = inicio.Con;
    for (int n = 2; n <= 5; ++n)
        con.Executa(QStringLiteral("INSERT INTO FEITO_NATUREZA (CODFEI_NAT, DESCRICAO, STATUS, PADRAO) VALUES (%1, "
                                   "'NATUREZA DE TESTE %1', 'A', 'N')")
                        .arg(n));

    TMedidasPesquisa medidas;
    int feitos = 0;
    for (const int n : inicio.Tamanhos) {
        QElapsedTimer enchimento;
        enchimento.start();
        // A tenth as many deaths, marriages and Livro E entries as cases.
        const int outrosDe = feitos / 10, outrosAte = n / 10;
        PreencheNascimentos(con, feitos, n);
        PreencheObitos(con, outrosDe, outrosAte);
        PreencheCasamentos(con, outrosDe, outrosAte);
        PreenchePessoas(con, outrosDe, outrosAte);
        PreencheLivroE(con, outrosDe, outrosAte);
        PreencheFeitos(con, feitos, n);
        AtualizaEstatisticas(con, {QStringLiteral("FEITO"), QStringLiteral("FEITO_NATUREZA"), QStringLiteral("LIVROE"),
                                   QStringLiteral("CLIENTELIVROE"), QStringLiteral("CASAMENTO_NOME")});
        feitos = n;
        std::printf("\n== %d feitos, %d nascimentos, %d óbitos, casamentos e entradas do Livro E (preenchidos em %.0f s)\n",
                    n, n, outrosAte, double(enchimento.elapsed()) / 1000.0);

        // What the form searched before: the listing procedure read whole, for one requester.
        const QString requerente = TextoDigitado(con, QStringLiteral("FROM FEITO"), QStringLiteral("REQUERENTE"),
                                                 QStringLiteral("CODFEITO"), n / 2);
        MedeUmaVez(con, "procedimento anterior / REQUERENTE",
                   QStringLiteral("SELECT FIRST 1001 * FROM SP_CONSULTAFEITOS('%') WHERE REQUERENTE LIKE ") +
                       QuotedStr(requerente + QLatin1Char('%')) + QStringLiteral(" ORDER BY REQUERENTE"));

        for (int situacao = 0; situacao < 3; ++situacao) {
            auto f = std::make_unique<TFrmFeitos>();
            f->Cria();
            f->show();
            f->RdGrpFiltroSituacao->DefineItemIndex(situacao);
            QApplication::processEvents();
            // A case in progress in the middle of the table (its key a multiple of 20),
            // so that every status but "finalizados" finds it; that one finds its neighbours.
            MedeCamposOferecidos(con, *f, std::string("feitos ") + SITUACOES[situacao], QStringLiteral("CODFEITO"),
                                 n / 2 / 20 * 20, medidas);
            // The names built from other rows, a marriage's and a Livro E entry's (the
            // cases next to the one above), and a part of a name ("%" first), which
            // can walk no index: each kind's records are read whole.
            for (int i = 0; i < f->CmbBxCampoPesquisa->count(); ++i) {
                f->CmbBxCampoPesquisa->setCurrentIndex(i);
                f->CmbBxCampoPesquisaChange(f->CmbBxCampoPesquisa);
                if (f->gv_CampoPesquisa.section(QLatin1Char('.'), -1).toUpper() != QLatin1String("NOME"))
                    continue;
                const std::string nome = std::string("feitos ") + SITUACOES[situacao] + " / NOME";
                const auto digitado = [&](int p_Caso) {
                    return TextoDigitado(con, QStringLiteral("FROM V_CONSULTAFEITOS"), QStringLiteral("NOME"),
                                         QStringLiteral("CODFEITO"), p_Caso);
                };
                MedeBuscaCadastro(con, *f, nome + " casamento", digitado(n / 2 / 20 * 20 + 7), medidas);
                MedeBuscaCadastro(con, *f, nome + " livro E", digitado(n / 2 / 20 * 20 + 8), medidas);
                MedeBuscaCadastro(con, *f, nome + " parte",
                                  QLatin1Char('%') + digitado(n / 2 / 20 * 20).section(QLatin1Char(' '), -1), medidas);
            }
            f.reset();
            QApplication::processEvents();
        }
    }
    ImprimeCrescimento(medidas, inicio.Tamanhos);
    return 0;
}
