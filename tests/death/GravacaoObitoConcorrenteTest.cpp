// Two workstations on the Firebird server start a new death of one locality
// at once on the death form, both shown the same numbering, and save
// together: each entry gets a numbering of its own, the one that lost keeps
// what was typed, is shown the next numbering and saves on it.
#include "tests/death/FormObitoTeste.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <set>

namespace {

class GravacaoObitoConcorrente : public TTesteFormObito {};

TEST_F(GravacaoObitoConcorrente, DuasEstacoesGravamObitosSemRepetirANumeracao)
{
    const QString endereco = PassaParaServidor(QStringLiteral("obitos"));
    if (endereco.isEmpty())
        GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
    // The fixture's registers, on the server's database.
    for (const char* s : {
             "INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (10, 'CAMPO GRANDE', 'MS', '5002704')",
             "INSERT INTO CEMITERIO (CODCEMITERIO, NOMECEMITERIO, CODCIDADE) VALUES (5, 'SANTO AMARO', 10)",
             "INSERT INTO NACIONALIDADE (CODNACAO, NACIONALIDADE) VALUES (1, 'BRASILEIRA')",
             "UPDATE LOCALIDADE SET CODSERVENTIA = '063107' WHERE CODLOCALIDADE = 1",
             "INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES (2, "
             "'CLARA', 'A', 'S', 'ESCREVENTE', 'ESCREVENTE')",
             "INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (1, 'IGB', 0)",
             "INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, "
             "UTILIZA_SELO, POSSUI_FAIXA, STATUS, COR_SELO, IDSELO_CLASSIF) VALUES (1, 217, 'REGISTRO DE ÓBITO', "
             "'REGISTRO DE ÓBITO', 'RECIBO 217', 0, 'S', 'N', 'A', 'DG', 1)"})
        Sql(QString::fromUtf8(s));
    for (int i = 1; i <= 8; ++i)
        Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES "
                               "(%1, 'IGB0000%1-00%1', 'D', 'IGB', 'DG')")
                    .arg(i));

    QProcess estacoes[2];
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString nomes[2] = {QStringLiteral("PRIMEIRO D'ÁVILA"), QStringLiteral("SEGUNDO D'ÁVILA")};
    for (int e = 0; e < 2; ++e) {
        estacoes[e].setProcessEnvironment(ambiente);
        estacoes[e].start(QStringLiteral(AUXILIAR_OBITO_EXE), {Pasta(), endereco, nomes[e]});
        ASSERT_TRUE(estacoes[e].waitForStarted());
    }
    // Both forms show the same numbering before either saves.
    QByteArray saidas[2];
    for (int e = 0; e < 2; ++e) {
        while (!saidas[e].contains("PRONTO") && estacoes[e].waitForReadyRead(120000))
            saidas[e] += estacoes[e].readAllStandardOutput();
        ASSERT_TRUE(saidas[e].contains("PRONTO 1 1")) << saidas[e].toStdString();
    }
    for (QProcess& p : estacoes) {
        p.write("VAI\n");
        p.waitForBytesWritten();
    }
    int recusados = 0;
    std::set<int> termos;
    for (int e = 0; e < 2; ++e) {
        ASSERT_TRUE(estacoes[e].waitForFinished(180000));
        saidas[e] += estacoes[e].readAllStandardOutput();
        const QString saida = QString::fromUtf8(saidas[e]);
        SCOPED_TRACE(saida.toStdString());
        EXPECT_EQ(estacoes[e].exitCode(), 0);
        if (saida.contains("RECUSADO")) {
            ++recusados;
            // The clerk was told, and shown the next numbering.
            EXPECT_TRUE(saida.contains("RECUSADO 1 2"));
            EXPECT_TRUE(saida.contains("O Livro 1, Termo 1 já foi utilizado por outro registro."));
            EXPECT_TRUE(saida.contains(QRegularExpression("MSG A numeração deste registro mudou para Livro 1, "
                                                          "Folha \\d+ F, Termo 2\\.")));
        }
        const QString gravado = saida.section("GRAVADO ", 1).section('\n', 0, 0);
        EXPECT_TRUE(gravado.endsWith(nomes[e])) << gravado.toStdString();
        termos.insert(gravado.section(' ', 1, 1).toInt());
    }
    EXPECT_EQ(recusados, 1);
    EXPECT_EQ(termos, (std::set<int>{1, 2}));
    EXPECT_EQ(Escalar("SELECT COUNT(DISTINCT ORDEMOBITO) FROM OBITO WHERE LIVROOBITO = 1").toInt(), 2);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ATOS_MOVIMENTO").toInt(), 2);
}

}  // namespace
