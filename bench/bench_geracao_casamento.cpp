// The generation of a civil marriage entry from its process on the embedded
// engine, with the marriage table grown to 1,000, 100,000 and 1,000,000
// entries in turn (or the sizes CARTORIO_BENCH_TAMANHOS lists):
// GeracaoCasamento::Gera on a saved process (the seal lock, the book's
// numbering, the registry number, act 201 with its seal, in one
// transaction), against the Firebird client called directly writing the same
// rows, read back from one generation of the program, as bare INSERTs and
// UPDATEs in one transaction (IAttachment::execute). Rounds interleaved, each
// side on a process of its own. Prints the time of a generation, the
// baseline's, their ratio at each size, the growth between the sizes, and
// the tables one generation writes rows into.
#include "bench/GravacaoBench.h"
#include "bench/PreencheBench.h"

#include "marriage/casamento/GeracaoCasamento.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A civil process ready to be generated, as its form saves it: both parties
// and the ceremony on 17/12/2026, at the locality p_Localidade.
void GravaProcesso(TConexaoFirebird& p_Con, int p_Processo, int p_Localidade = 1)
{
    p_Con.Executa(QStringLiteral("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO) VALUES (%1, 'NOIVO %1')").arg(p_Processo));
    p_Con.Executa(QStringLiteral("INSERT INTO NOIVA (CODNOIVA, NOMENOIVA) VALUES (%1, 'NOIVA %1')").arg(p_Processo));
    p_Con.Executa(QStringLiteral("INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA, CODLOCALIDADE, TIPOREGISTRO, "
                                 "TIPOCASAMENTO, SITUACAOREGISTRO, DATAPROCESSO, DATACASAMENTO, HORACASAMENTO, "
                                 "COMUNITARIO, HAB_OUTRA_SERVENTIA, GRATUITO, CASA_OUTRA_SERVENTIA, "
                                 "EDITAL_OUTRA_SERVENTIA) VALUES (%1, %1, %1, %2, 'R', 'C', 'A', '2026-11-20', "
                                 "'2026-12-17', '14:30', 'N', 'N', 'N', 'N', 'N')")
                      .arg(p_Processo)
                      .arg(p_Localidade));
}

TGeracaoCasamento Pedido(int p_Processo)
{
    TGeracaoCasamento p;
    p.Processo = p_Processo;
    p.TipoCasamento = QStringLiteral("C");
    p.DataRegistro = TDateTime::DeData(QDate(2026, 12, 17));
    p.NomeNoivo = QStringLiteral("NOIVO %1").arg(p_Processo);
    p.NomeNoiva = QStringLiteral("NOIVA %1").arg(p_Processo);
    return p;
}

// What the generation changed on the process's row: its columns that differ
// from the saved process's.
QStringList Alteradas(const TLinhaGravada& p_Antes, const TLinhaGravada& p_Depois)
{
    QMap<QString, QString> antes;
    for (const auto& [nome, valor] : p_Antes.colunas)
        antes[nome] = valor;
    QStringList alteradas;
    for (const auto& [nome, valor] : p_Depois.colunas)
        if (antes.value(nome) != valor)
            alteradas << nome;
    return alteradas;
}

// The generations of the program against the baseline's rows at each size,
// after one generation seen alone: the tables it writes rows into and the
// process's columns it changes.
void MedeGeracoes(TBancoGravacao& b, const std::vector<int>& p_Tamanhos, const TGravacaoPorTamanho& p_G)
{
    TConexaoFirebird& con = b.con;

    b.IniciaSessao();
    TCartorio::FolhasCasamento = 300;
    TCartorio::FVCasamento = QStringLiteral("S");
    TCartorio::ReligiosoUniaoEstavel = QStringLiteral("N");

    int processo = BASE_PROGRAMA;
    int deslocamento = 0;
    TGravacaoDoPrograma gravacao;
    QStringList alteradas;  // the process row's columns the generation writes
    std::vector<std::string> comandos;

    bool pendente = false;  // the program's last process is not generated yet
    int brutoPronto = -1;   // the baseline's process its statements are made for
    TComparacao c;
    c.prepara = [&](int p_Rodada) {
        // A process saved for each side, not timed; the program's when it generated the last one.
        if (!pendente) {
            GravaProcesso(con, ++processo);
            pendente = true;
        }
        const int bruto = BASE_BRUTO + p_Rodada + deslocamento;
        if (gravacao.linhas.empty() || bruto == brutoPronto)
            return;
        brutoPronto = bruto;
        GravaProcesso(con, bruto, 3);
        const QString k = QString::number(bruto);
        const QMap<QString, QString> trocas =
            TrocasDoBruto(k, "PROCESSO", "ORDEMCASAMENTO", "LIVROCASAMENTO", "01234501552026200999");
        TGravacaoDoPrograma semProcesso = gravacao;
        std::erase_if(semProcesso.linhas, [](const TLinhaGravada& l) { return l.tabela == QLatin1String("CASAMENTO"); });
        comandos = ComandosDaGravacao(semProcesso, trocas, k);
        // The process's row as the generation left it, on the baseline's own process.
        for (const TLinhaGravada& l : gravacao.linhas) {
            if (l.tabela != QLatin1String("CASAMENTO"))
                continue;
            QStringList sets;
            for (const auto& [nome, valor] : l.colunas)
                if (alteradas.contains(nome))
                    sets << nome + QStringLiteral(" = ") + trocas.value(nome, valor);
            comandos.push_back(QStringLiteral("UPDATE CASAMENTO SET %1 WHERE PROCESSO = %2")
                                   .arg(sets.join(QStringLiteral(", ")), k)
                                   .toLatin1()
                                   .toStdString());
        }
    };
    c.camada = [&] {
        TCasamentoGerado g;
        if (!GeracaoCasamento::Gera(Pedido(processo), g)) {
            std::fprintf(stderr, "A geração não terminou: %s\n", b.mensagens.ultimo.toUtf8().constData());
            std::exit(1);
        }
        pendente = false;
    };
    c.bruto = [&] { ExecutaBruto(con, comandos); };

    // One generation of the program seen alone: the tables it writes rows into and what it changes on the process.
    deslocamento = -1;
    // A first one before, so that what the program reads once per database stays out of the count.
    c.prepara(0);
    c.camada();
    c.prepara(0);
    const std::vector<TLinhaGravada> antes =
        LinhasGravadas(con, QStringLiteral("CASAMENTO"), QStringLiteral("PROCESSO = %1").arg(processo));
    ImprimeLinhasGravadas(con, c.camada);
    gravacao = LeGravacao(con, QStringLiteral("CASAMENTO"), QStringLiteral("PROCESSO"));
    for (const TLinhaGravada& l : gravacao.linhas)
        if (l.tabela == QLatin1String("CASAMENTO") && !antes.empty())
            alteradas = Alteradas(antes.front(), l);
    std::printf("colunas do processo que a geração grava: %s\n", alteradas.join(QStringLiteral(", ")).toUtf8().constData());
    MedeGravacoes(
        con, p_Tamanhos, p_G,
        [&](int p_De, int p_Ate) { PreencheCasamentos(con, p_De, p_Ate, 3); }, c,
        [&](int p_Inicio) { deslocamento = p_Inicio; });
}

}  // namespace

int main(int argc, char** argv)
{
    const TGravacaoPorTamanho g{"casamentos", "geração", 50.0};
    return ProgramaDeGravacao(
        argc, argv, g, 201, QStringLiteral("REGISTRO DE CASAMENTO CIVIL"),
        [&](TBancoGravacao& b, const std::vector<int>& p_Tamanhos) { MedeGeracoes(b, p_Tamanhos, g); });
}
