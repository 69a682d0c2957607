// Two workstations on the Firebird server open cases on the Livro de Feitos
// form at once, both shown the same numbering for their first case: no two
// cases ever hold one book, page and term or one yearly order; the one that
// lost is told, shown the next numbering and saves on it. Two workstations
// filing new marriage processes at once give each process one case of its
// own.
#include "tests/livroe/feitos/FeitosTeste.h"
#include "tests/support/CorridaEstacoes.h"

#include <set>
#include <utility>

namespace {

class FeitosConcorrentes : public TTesteFeitos {
protected:
    // The two workstations of auxiliar_feitos in this program folder.
    void Corrida(const QStringList (&p_Argumentos)[2], const QByteArray& p_Pronto, QString (&p_Saidas)[2])
    {
        const QStringList argumentos[2] = {QStringList{Pasta()} + p_Argumentos[0], QStringList{Pasta()} + p_Argumentos[1]};
        CorridaEstacoes(QStringLiteral(AUXILIAR_FEITOS_EXE), argumentos, p_Pronto, p_Saidas);
    }
    // Every case's book, page, term and yearly order are its own.
    void NumeracoesUnicas(int p_Casos) const
    {
        auto con = NovaConexao();
        TComandoFirebird cmd(*con, "SELECT LIVROFEITO, FOLHAFEITO, ORDEMFEITO, ORDEMANUAL FROM FEITO");
        cmd.Abre();
        std::set<std::pair<int, int>> numeracoes;
        std::set<int> ordens;
        int casos = 0;
        while (cmd.Proximo()) {
            ++casos;
            numeracoes.insert({cmd.Valor(1).toInt(), cmd.Valor(2).toInt()});
            ordens.insert(cmd.Valor(3).toInt());
            EXPECT_EQ(cmd.Valor(0).toInt(), 1);
        }
        EXPECT_EQ(casos, p_Casos);
        EXPECT_EQ(int(numeracoes.size()), p_Casos);
        EXPECT_EQ(int(ordens.size()), p_Casos);
        EXPECT_EQ(ordens.empty() ? 0 : *ordens.rbegin(), p_Casos);
    }
};

TEST_F(FeitosConcorrentes, TwoWorkstationsNeverStoreTwoCasesOnOneNumbering)
{
    const QString endereco = PassaParaServidor(QStringLiteral("feitos"));
    if (endereco.isEmpty())
        GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
    constexpr int CASOS = 6;
    QString saidas[2];
    Corrida({{endereco, QStringLiteral("PRIMEIRA D'ÁVILA"), QString::number(CASOS)},
             {endereco, QStringLiteral("SEGUNDA D'ÁVILA"), QString::number(CASOS)}},
            "PRONTO 1 1 1 1", saidas);
    int recusas = 0;
    for (const QString& saida : saidas) {
        SCOPED_TRACE(saida.toStdString());
        EXPECT_EQ(saida.count("GRAVADO "), CASOS);
        recusas += int(saida.count("RECUSADO "));
        // The one refused was told which numbering another case took.
        if (saida.contains("RECUSADO ")) {
            EXPECT_TRUE(saida.contains("do Livro de Feitos já foi utiliza"));
        }
    }
    // Both were shown 1/1/1 for their first case: one of them lost it.
    EXPECT_GE(recusas, 1);
    NumeracoesUnicas(2 * CASOS);
}

TEST_F(FeitosConcorrentes, TwoWorkstationsFilingProcessesGiveEachItsOwnCase)
{
    const QString endereco = PassaParaServidor(QStringLiteral("feitos_processos"));
    if (endereco.isEmpty())
        GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
    constexpr int PROCESSOS = 6;
    for (int p = 1; p <= 2 * PROCESSOS; ++p)
        Sql(QStringLiteral("INSERT INTO CASAMENTO (PROCESSO, TIPOCASAMENTO, TIPOREGISTRO, SITUACAOREGISTRO) VALUES "
                           "(%1, 'C', 'R', 'A')")
                .arg(p));
    QString saidas[2];
    Corrida({{endereco, QStringLiteral("NOIVO"), QString::number(PROCESSOS), QStringLiteral("1")},
             {endereco, QStringLiteral("NOIVO"), QString::number(PROCESSOS), QString::number(1 + PROCESSOS)}},
            "PRONTO", saidas);
    for (const QString& saida : saidas)
        EXPECT_EQ(saida.count("MSG Processo registrado no Livro de Feitos"), PROCESSOS) << saida.toStdString();
    NumeracoesUnicas(2 * PROCESSOS);
    EXPECT_EQ(Escalar("SELECT COUNT(DISTINCT PROCESSO) FROM FEITO").toInt(), 2 * PROCESSOS);
}

}  // namespace
