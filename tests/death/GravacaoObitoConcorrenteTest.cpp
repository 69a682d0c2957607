// Two workstations on the Firebird server start a new death of one locality
// at once on the death form, both shown the same numbering, and save
// together: each entry gets a numbering of its own, the one that lost keeps
// what was typed, is shown the next numbering and saves on it. A workstation
// killed at any moment of its save leaves its registration whole or none of
// it, and its seal lock never holds up the next workstation's save.
#include "tests/death/FormObitoTeste.h"
#include "tests/support/EstacaoMorta.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <set>

namespace {

class GravacaoObitoConcorrente : public TTesteFormObito {
protected:
    // The fixture's registers, on the server's database, with p_Selos free seals.
    void Cadastros(int p_Selos)
    {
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
        for (int i = 1; i <= p_Selos; ++i)
            Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES "
                               "(%1, 'IGB0000%1-00%1', 'D', 'IGB', 'DG')")
                    .arg(i));
    }
    int Conta(const char* p_Sql) const { return Escalar(QString::fromLatin1(p_Sql)).toInt(); }
    // A name tells the entries apart by a letter: the form takes no digits in a name.
    static QString Letra(int p_N) { return QString(QChar(u'A' + p_N)); }
};

TEST_F(GravacaoObitoConcorrente, DuasEstacoesGravamObitosSemRepetirANumeracao)
{
    const QString endereco = PassaParaServidor(QStringLiteral("obitos"));
    if (endereco.isEmpty())
        GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
    Cadastros(8);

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

TEST_F(GravacaoObitoConcorrente, UmaEstacaoMortaEmQualquerMomentoDaGravacaoDeixaORegistroInteiroOuNenhum)
{
    const QString endereco = PassaParaServidor(QStringLiteral("obitos_mortes"));
    if (endereco.isEmpty())
        GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
    constexpr int mortes = 12;
    Cadastros(2 * mortes + 4);
    // A workstation that lives saves once after every death; a killed one's
    // lock that held it up would first cost it the seal question.
    int gravadasViva = 0;
    const auto gravaViva = [&] {
        TEstacaoMorta viva(QStringLiteral(AUXILIAR_OBITO_EXE),
                           {Pasta(), endereco, QStringLiteral("VIVO ") + Letra(++gravadasViva), QStringLiteral("VIVA")});
        EXPECT_FALSE(viva.Linha("PRONTO").isEmpty()) << viva.Saida().toStdString();
        QElapsedTimer t;
        t.start();
        viva.Envia("VAI");
        EXPECT_FALSE(viva.Linha("GRAVADO").isEmpty()) << viva.Saida().toStdString();
        const int ms = int(t.elapsed());
        EXPECT_FALSE(viva.Saida().contains(QString::fromUtf8("Não foi possível obter número do selo digital")))
            << viva.Saida().toStdString();
        return ms;
    };
    TMomentosMorte momentos(gravaViva());
    SCOPED_TRACE(QStringLiteral("semente %1").arg(momentos.Semente()).toStdString());
    QStringList vistas;
    for (int k = 1; k <= mortes; ++k) {
        const int ms = momentos.Proximo();
        const QString nome = QStringLiteral("MORTO ") + Letra(k);
        {
            TEstacaoMorta vitima(QStringLiteral(AUXILIAR_OBITO_EXE), {Pasta(), endereco, nome, QStringLiteral("VITIMA")});
            ASSERT_FALSE(vitima.Linha("PRONTO").isEmpty()) << vitima.Saida().toStdString();
            vitima.Envia("VAI");
            vitima.MataApos(ms);
        }
        gravaViva();
        vistas << QStringLiteral("%1 ms: %2")
                      .arg(ms)
                      .arg(Escalar(QStringLiteral("SELECT COUNT(*) FROM OBITO WHERE NOME = '%1'").arg(nome)).toInt()
                               ? "gravado"
                               : "nada");
    }
    SCOPED_TRACE(vistas.join(QStringLiteral(", ")).toStdString());

    const int registros = ConfereRegistrosInteiros(
        [this](const QString& p_Sql) { return Escalar(p_Sql).toInt(); }, QStringLiteral("OBITO"),
        QStringLiteral("1 = 1"), QStringLiteral("ORDEMOBITO"), QStringLiteral("OBITO"));
    EXPECT_GE(registros, mortes + 1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM OBITO WHERE NOME STARTING WITH 'VIVO '"), mortes + 1);
}

}  // namespace
