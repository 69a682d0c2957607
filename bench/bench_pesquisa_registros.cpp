// Every search field the birth, death, marriage and paternity forms offer
// (with the phonetic name also typed as a name), and the personal index's
// broad searches, on the real schema grown to an
// office's size: 1,000, 100,000 and 1,000,000 entries a kind (a tenth as many
// marriages), or the sizes CARTORIO_BENCH_TAMANHOS lists ("1000,100000").
// The form runs the search as the clerk does (the text typed in the field,
// the search button), and the baseline fetches the very statement the form
// ran, read back from its dataset, through the Firebird client called
// directly; rounds alternate. For each search it prints both times, their
// ratio and Firebird's plan, and at the end the growth of each from the
// first size to the last. Run by hand: filling a million rows takes a while.
#include "bench/BancoBench.h"
#include "bench/InicioPesquisaBench.h"
#include "bench/PesquisaBench.h"
#include "bench/PreencheBench.h"
#include "bench/ProgramaBench.h"

#include "acts/memoria/DadosCartorioMemoria.h"
#include "birth/nascimento/FrmRegistroNascimento.h"
#include "birth/paternidade/FrmPaternidade.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "death/registro/FrmRegistroObito.h"
#include "marriage/processo/FrmProcessoCasamento.h"
#include "registers/indicador/FrmIndicadorPessoalGeral.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/empresa/InfoEmpresa.h"
#include "users/audit/AuditoriaCadastro.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct TFormBench {
    const char* nome;
    std::function<TFrmCadastro*()> cria;
    const char* chave;  // the key column, in the FROM's terms
};

// The processes p_De to p_Ate - 1 whose banns are still running: the latest
// hundredth of them, as in an office, where most processes ended in a marriage.
int PrimeiroProcessoAberto(int p_De, int p_Ate)
{
    return p_Ate - std::max(1, (p_Ate - p_De) / 100);
}

void AbreProcessos(TConexaoFirebird& p_Con, int p_De, int p_Ate)
{
    p_Con.Executa(QStringLiteral("UPDATE CASAMENTO SET LIVROCASAMENTO = NULL, FOLHACASAMENTO = NULL, ORDEMCASAMENTO = "
                                 "NULL, MATRICULA = NULL WHERE PROCESSO >= %1 AND PROCESSO < %2")
                      .arg(PrimeiroProcessoAberto(p_De, p_Ate))
                      .arg(p_Ate));
}

// An open process of the last slice filled, the one the searches look for.
int ProcessoAberto(int p_Casamentos)
{
    return (PrimeiroProcessoAberto(0, p_Casamentos) + p_Casamentos) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    TInicioPesquisaBench inicio(argc, argv);
    if (!inicio.Pronto())
        return 1;
    TConexaoFirebird& con = inicio.Con;

    const std::vector<TFormBench> forms{
        {"nascimento", [] { return new TFrmRegistroNascimento; }, "CODNASCIMENTO"},
        {"óbito", [] { return new TFrmRegistroObito; }, "O.CODOBITO"},
        {"casamento", [] { return new TFrmProcessoCasamento; }, "PROCESSO"},
        {"paternidade", [] { return new TFrmPaternidade; }, "P.CODPATERNIDADE"},
    };
    TMedidasPesquisa medidas;
    TMedidasPesquisa indicador;  // its goal: the first page under 0.3 s
    int feitos = 0;
    for (const int n : inicio.Tamanhos) {
        QElapsedTimer enchimento;
        enchimento.start();
        const int casamentos = std::max(1, n / 10);
        const int feitosCasamento = std::max(1, feitos / 10);
        PreencheNascimentos(con, feitos, n);
        PreencheObitos(con, feitos, n);
        PreencheCasamentos(con, feitosCasamento, casamentos);
        // The process form shows the processes not yet married: the latest
        // hundredth of each slice is still open, with no book, page nor term.
        AbreProcessos(con, feitosCasamento, casamentos);
        PreenchePessoas(con, feitos, n);
        AtualizaEstatisticas(con);
        feitos = n;
        std::printf("\n== %d nascimentos, %d óbitos, %d casamentos, %d pessoas (preenchidos em %.0f s)\n", n, n,
                    casamentos, n, double(enchimento.elapsed()) / 1000.0);

        for (const TFormBench& fb : forms) {
            std::unique_ptr<TFrmCadastro> f(fb.cria());
            f->Cria();
            f->show();
            QApplication::processEvents();
            // The entry in the middle of the table is the one searched for.
            const QString nome = QString::fromLatin1(fb.nome);
            const int chave = nome == QLatin1String("casamento")     ? ProcessoAberto(casamentos)
                              : nome == QLatin1String("paternidade") ? casamentos / 2
                                                                     : n / 2;
            MedeCamposOferecidos(con, *f, fb.nome, QString::fromLatin1(fb.chave), chave, medidas);
            // The phonetic name as the clerk types it there: the entry's
            // name, whose key other names share, and a common first name.
            if (const int fonetico = f->CmbBxCampoPesquisa->findText(QStringLiteral("Nome Fonético")); fonetico >= 0) {
                f->CmbBxCampoPesquisa->setCurrentIndex(fonetico);
                f->CmbBxCampoPesquisaChange(f->CmbBxCampoPesquisa);
                const QString nomeDaEntrada = TextoDigitado(con, f->gv_SQLConsulta_From, QStringLiteral("NOME"),
                                                            QString::fromLatin1(fb.chave), chave);
                MedeBuscaCadastro(con, *f, std::string(fb.nome) + " / NOME_FONETICO pelo nome", nomeDaEntrada, medidas);
                MedeBuscaCadastro(con, *f, std::string(fb.nome) + " / NOME_FONETICO MARIA", QStringLiteral("MARIA"),
                                  medidas);
            }
            f.reset();
            QApplication::processEvents();
        }

        // The personal index: a common first name, and its phonetic key.
        for (const bool fonetico : {false, true}) {
            TFrmIndicadorPessoalGeral f;
            f.show();
            QApplication::processEvents();
            f.QZ_TextEdit_Nome->setText(QStringLiteral("MARIA"));
            f.QZ_CheckBox_Fonetico->setChecked(fonetico);
            const TMedida m = Mede(
                con, [&] { f.BtBtnLocalizar->click(); }, [&] { return f.CDSBusca.TextoComando(); },
                [&] { return f.CDSBusca.QuantidadeRegistros(); });
            const std::string nome = fonetico ? "indicador pessoal / fonético MR" : "indicador pessoal / MARIA";
            indicador[nome].push_back(m);
            std::printf("%-40s %6d linhas  form %8.2f ms  bruto %8.2f ms  razão %5.2f  %s\n", nome.c_str(), m.linhas,
                        m.camada, m.bruto, m.bruto > 0 ? m.camada / m.bruto : 0, m.plano.toUtf8().constData());
        }
    }

    ImprimeCrescimento(medidas, inicio.Tamanhos);
    ImprimeCrescimento(indicador, inicio.Tamanhos, 300.0);
    return 0;
}
