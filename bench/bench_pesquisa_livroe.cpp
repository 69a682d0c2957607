// The searches by name of the Livro E entries, whose name is their
// participants', on the real schema grown to an office's size: 1,000, 100,000
// and 1,000,000 entries (or the sizes CARTORIO_BENCH_TAMANHOS lists), as many
// persons, one participant for nine entries in ten and a second for one in
// three. Measured: the Livro E registration's listing, its statement built as
// the program builds it for a search by name (the entry's select, the
// participants' listing and the search condition of the register forms),
// read through the program's client; and the archive
// look-up window, searched as the clerk does. The baseline fetches the very
// statement run through the Firebird client called directly; rounds
// alternate. For each search it prints both times, their ratio and
// Firebird's plan, and at the end the growth of each. A search for a part of
// the name ("%" first) can walk no index and is measured for the record, as
// are the statements these searches ran before (the entries leading the
// join; the look-up's procedure filtered outside). Run by hand: filling a
// million rows takes a while.
#include "bench/BancoBench.h"
#include "bench/InicioPesquisaBench.h"
#include "bench/PesquisaBench.h"
#include "bench/PreencheBench.h"
#include "bench/ProgramaBench.h"

#include "acts/acervo/ConsultarRegistroAcervo.h"
#include "core/base/Texto.h"
#include "livroe/registro/LivroECTR.h"
#include "shell/forms/CondicaoPesquisa.h"
#include "shell/forms/FrmConsulta.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int FATIA_PARTICIPANTES = 50000;

// Entries p_De to p_Ate - 1 and their participants among persons p_De to p_Ate - 1.
void PreencheLivroE(TConexaoFirebird& p_Con, int p_De, int p_Ate)
{
    Preenche(p_Con, QStringLiteral("LIVROE"), p_De, p_Ate,
             {{QStringLiteral("CODLIVROE"), QStringLiteral(":I")},
              {QStringLiteral("LIVRO"), QStringLiteral("1 + :I / 600")},
              {QStringLiteral("FOLHA"), QStringLiteral("1 + MOD(:I, 600) / 2")},
              {QStringLiteral("ORDEM"), QStringLiteral(":I + 1")},
              {QStringLiteral("NOME"), QStringLiteral("NULL")},
              {QStringLiteral("SITUACAOREGISTRO"), QStringLiteral("'A'")},
              {QStringLiteral("ID_MOVIMENTO"), QStringLiteral("NULL")}});
    for (int de = p_De; de < p_Ate; de += FATIA_PARTICIPANTES)
        p_Con.Executa(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = %1; BEGIN WHILE (I < %2) DO BEGIN "
                                     "IF (MOD(I, 10) <> 9) THEN INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, "
                                     "CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (1, :I, :I, 5, 'E'); "
                                     "IF (MOD(I, 3) = 0) THEN INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, "
                                     "CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (2, :I, %3 + MOD(:I * 7, %4), 10, "
                                     "'E'); I = I + 1; END END")
                          .arg(de)
                          .arg(std::min(p_Ate, de + FATIA_PARTICIPANTES))
                          .arg(p_De)
                          .arg(p_Ate - p_De));
}

// The registration listing as it was read before: the entries leading, each
// joined to its participants (kept here for the record only).
const char* const LISTAGEM_ANTERIOR =
    "SELECT FIRST 101 P.NOME, P.CPF, E.LIVRO, E.FOLHA, E.ORDEM, E.CODLIVROE FROM LIVROE E "
    "LEFT JOIN VW_CLIENTES_LIVROE P ON (P.CODLIVROE = E.CODLIVROE) WHERE P.NOME LIKE %1 ORDER BY P.NOME";

}  // namespace

int main(int argc, char** argv)
{
    TInicioPesquisaBench inicio(argc, argv);
    if (!inicio.Pronto())
        return 1;
    TConexaoFirebird& con = inicio.Con;
    TFrmConsulta::Registra();

    // The registration listing's statement, as the register form builds it
    // for a search by name.
    QString select, from, whereFixo, whereFiltro, order, ativo, inativo;
    TLivroECTR().CarregaSelectConsulta(select, from, whereFixo, whereFiltro, order, ativo, inativo);
    from = TLivroECTR::FromDaPesquisa(QStringLiteral("NOME"));
    const auto listagem = [&](const QString& p_Texto) {
        return LimitaLinhasPesquisa(select, PAGINA_PESQUISA) + QLatin1Char(' ') + from + QStringLiteral(" WHERE ") +
               MontaCondicaoPesquisa(TTipoColunaPesquisa::Texto, QStringLiteral("NOME"), p_Texto).condicao +
               QLatin1Char(' ') + order;
    };

    TMedidasPesquisa medidas;
    int entradas = 0;
    for (const int n : inicio.Tamanhos) {
        QElapsedTimer enchimento;
        enchimento.start();
        PreenchePessoas(con, entradas, n);
        PreencheLivroE(con, entradas, n);
        AtualizaEstatisticas(con, {QStringLiteral("LIVROE"), QStringLiteral("CLIENTELIVROE")});
        entradas = n;
        std::printf("\n== %d entradas do Livro E e pessoas (preenchidas em %.0f s)\n", n,
                    double(enchimento.elapsed()) / 1000.0);

        // A participant's whole name, its first name alone (a broad search:
        // the first page) and its last name as a part ("%" first).
        const QString nome = TextoDigitado(con, QStringLiteral("FROM CLIENTE"), QStringLiteral("NOME"),
                                           QStringLiteral("CODCLIENTE"), n / 2);
        const QStringList textos{nome, nome.section(QLatin1Char(' '), 0, 0),
                                 QLatin1Char('%') + nome.section(QLatin1Char(' '), -1)};
        const char* const NOMES[] = {"nome", "prenome", "%sobrenome"};

        MedeUmaVez(con, "listagem anterior / nome",
               QString::fromLatin1(LISTAGEM_ANTERIOR).arg(QuotedStr(nome + QLatin1Char('%'))));
        MedeUmaVez(con, "procedimento anterior / nome",
               QStringLiteral("SELECT FIRST 1000 NOME, CODLIVROE, LIVRO, FOLHA, TERMO, TIPO, DATAREGISTRO FROM "
                              "SP_CONSULTALIVROE WHERE (NOME LIKE ") +
                   QuotedStr(nome + QLatin1Char('%')) + QStringLiteral(") ORDER BY NOME, LIVRO, FOLHA, TERMO"));

        for (int i = 0; i < textos.size(); ++i) {
            int linhas = 0;
            const QString sql = listagem(textos.at(i));
            MedeBusca(
                con, std::string("listagem do Livro E / ") + NOMES[i], textos.at(i),
                [&] {
                    TComandoFirebird cmd(con, sql);
                    cmd.Abre();
                    linhas = 0;
                    while (cmd.Proximo())
                        ++linhas;
                    cmd.Fecha();
                },
                [&] { return sql; }, [&] { return linhas; }, medidas);
        }

        TFrmConsulta janela;
        if (!TConsultarRegistroAcervo::PreparaConsulta(janela, TConsultarRegistroAcervo::tbLivroE, false))
            return 1;
        QElapsedTimer abertura;
        abertura.start();
        janela.show();
        QApplication::processEvents();
        std::printf("%-40s %6d linhas  form %8.2f ms\n", "consulta do acervo / abertura",
                    janela.CDSConsulta().Ativo() ? janela.CDSConsulta().QuantidadeRegistros() : 0,
                    double(abertura.nsecsElapsed()) / 1e6);
        for (int i = 0; i < textos.size(); ++i)
            MedeBusca(
                con, std::string("consulta do acervo / ") + NOMES[i], textos.at(i),
                [&] {
                    janela.LbldEdtPesquisarPor->setText(textos.at(i));
                    janela.SpdBtnLocalizar->click();
                },
                [&] { return janela.CDSConsulta().TextoComando(); },
                [&] { return janela.CDSConsulta().QuantidadeRegistros(); }, medidas);
        janela.hide();
        QApplication::processEvents();
    }
    ImprimeCrescimento(medidas, inicio.Tamanhos);
    return 0;
}
