// The annotation records of the four kinds: numbered by the database within
// their record, listed with their clerk or without one, their SIRC state on
// insertion, and deleted only under a supervisor release, leaving the
// record, its other annotations and its acts as they were.
#include "tests/livroe/averbacoes/AverbacoesTeste.h"

namespace {

// Runs each test once for each kind in TiposTeste(), so the bodies name no table or column
// themselves and take them from GetParam(). Annotations are built by Nova and saved by Insere,
// then mostly read back with plain SQL, so that what is checked is the stored row and not the
// object in memory. Deletions go through the kind's exclui; a supervisor window it opens is
// answered from m_Libera and noted in m_Pedidos. Messages pile up in Gravador(), so a test that
// counts them after a second attempt has to clear it in between.
class AverbacoesDosTipos : public TTesteAverbacoes, public ::testing::WithParamInterface<TTipoTeste> {
protected:
    void Registro(int p_Chave, const QDate& p_Data) const
    {
        // The first arg fills every %1 and the second every %2, so key 7 becomes both the record's
        // code and its order number in the INSERT.
        Sql(GetParam().registro.arg(p_Chave).arg(p_Data.toString(QStringLiteral("yyyy-MM-dd"))));
    }
};

TEST_P(AverbacoesDosTipos, EachRecordNumbersItsAnnotationsAndNeverReusesADeletedNumber)
{
    const TTipoTeste& t = GetParam();
    Registro(7, QDate::currentDate());
    Registro(8, QDate::currentDate());
    for (const char* texto : {"PRIMEIRA", "SEGUNDA"}) {
        auto a = Nova(t, 7, QString::fromLatin1(texto));
        // Both objects carry number 1 before the save, yet the rows end up as 1 and 2: the stored
        // number is not the one the object was sent with.
        EXPECT_EQ(a->Valor(t.numero).toInt(), 1);
        ASSERT_TRUE(Insere(*a)) << Textos().join("|").toStdString();
    }
    EXPECT_EQ(Numeros(t, 7), QList<int>({1, 2}));
    EXPECT_EQ(Escalar(QStringLiteral("SELECT AVERBACAO FROM %1 WHERE %2 = 7 AND %3 = 2").arg(t.tabela, t.chave, t.numero))
                  .toString(),
              "SEGUNDA");

    // Level 40 as the office's database starts: no supervisor asked.
    ASSERT_TRUE(t.exclui(7, 2, QStringLiteral("SEGUNDA")));
    // m_Libera is still false here, so a window would have been refused as well as noted in the
    // list.
    EXPECT_TRUE(m_Pedidos.isEmpty());
    EXPECT_EQ(Numeros(t, 7), QList<int>({1}));
    auto terceira = Nova(t, 7, QStringLiteral("TERCEIRA"));
    ASSERT_TRUE(Insere(*terceira));
    // The gap left by 2 stays open. Taking the highest number plus one would give 2 again at this
    // point.
    EXPECT_EQ(Numeros(t, 7), QList<int>({1, 3}));

    // The count belongs to the record: 8 starts at 1 although 7 has already reached 3.
    auto outra = Nova(t, 8, QStringLiteral("DE OUTRO REGISTRO"));
    ASSERT_TRUE(Insere(*outra));
    EXPECT_EQ(Numeros(t, 8), QList<int>({1}));
    EXPECT_EQ(Numeros(t, 7), QList<int>({1, 3}));
}

TEST_P(AverbacoesDosTipos, TheRecordsDateAndAnEmptyTextAreRefusedWithTheKindsWords)
{
    const TTipoTeste& t = GetParam();
    auto a = Nova(t, 7, QStringLiteral("TEXTO"));
    // No record row is inserted in this test; the date to compare with travels in the annotation's
    // own property. Record today and annotation yesterday is the refused order.
    a->DefineValor(t.dataDoRegistro, Data(Hoje()));
    a->DefineValor(QStringLiteral("DATAREGISTRO"), Data(Dia(-1)));
    EXPECT_FALSE(Insere(*a));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, "Data da Averbação não permitida.\r\n" + t.fimAnterior);
    EXPECT_TRUE(Gravador().mensagens[0].flags & MSG_ERRO);

    // Without this the size check below would also count the message of the first attempt.
    Gravador().Limpa();
    // A date equal to the record's passes, which leaves the empty text as the sole reason for the
    // second refusal.
    a->DefineValor(QStringLiteral("DATAREGISTRO"), Data(Hoje()));
    a->DefineValor(QStringLiteral("AVERBACAO"), QString());
    EXPECT_FALSE(Insere(*a));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_TRUE(Gravador().mensagens[0].texto.endsWith("\r\n" + t.tituloTexto)) << Textos().join("|").toStdString();
    // Counts the whole table, so neither refused attempt may have left a row under any key.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t.tabela)).toInt(), 0);
}

TEST_P(AverbacoesDosTipos, OneNeverSentToSIRCIsStoredAsNotCurrentThere)
{
    const TTipoTeste& t = GetParam();
    auto a = Nova(t, 7, QStringLiteral("TEXTO"));
    // Whatever the screen left there.
    a->DefineValor(QStringLiteral("ALTERADO_SIRC"), QStringLiteral("S"));
    // The save must replace the 'S' set above: Livro E stores NULL there, the other three kinds
    // 'N'.
    ASSERT_TRUE(Insere(*a));
    const QVariant alterado =
        Escalar(QStringLiteral("SELECT ALTERADO_SIRC FROM %1 WHERE %2 = 7").arg(t.tabela, t.chave));
    if (t.alteradoNulo)
        EXPECT_TRUE(alterado.isNull()) << alterado.toString().toStdString();
    else
        EXPECT_EQ(alterado.toString(), "N");
    EXPECT_TRUE(Escalar(QStringLiteral("SELECT ENVIADO_SIRC FROM %1 WHERE %2 = 7").arg(t.tabela, t.chave)).isNull());
}

// The form's list, from the class's own pieces: the words of the type and
// of the print flag, the clerk's name, and an annotation saved by a user who
// is no clerk listed all the same.
TEST_P(AverbacoesDosTipos, TheListShowsEveryAnnotationOfTheRecordWithOrWithoutAClerk)
{
    const TTipoTeste& t = GetParam();
    Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES (4, "
        "'MARIA D''ÁVILA', 'A', 'S', 'ESCREVENTE', 'ESCREVENTE')");
    auto comEscrevente = Nova(t, 7, QStringLiteral("COM ESCREVENTE"));
    comEscrevente->DefineValor(QStringLiteral("CODESCREVENTE"), 4);
    ASSERT_TRUE(Insere(*comEscrevente));
    auto semEscrevente = Nova(t, 7, QStringLiteral("SEM ESCREVENTE"));
    semEscrevente->DefineValor(QStringLiteral("TIPO_AVERB_ANOT"), QStringLiteral("R"));
    semEscrevente->DefineValor(QStringLiteral("IMPRIME_NA_CERTIDAO"), QStringLiteral("N"));
    ASSERT_TRUE(Insere(*semEscrevente));
    // A row of record 9, which must stay out of the list read for record 7.
    ASSERT_TRUE(Insere(*Nova(t, 9, QStringLiteral("DE OUTRO"))));

    QString select, from, fixo, filtro, ordem, ativo, inativo;
    t.pecasConsulta(select, from, fixo, filtro, ordem, ativo, inativo);
    // The class's own filter asks for a null key, so the list starts empty; the query below puts
    // the key of record 7 in its place and keeps the other pieces.
    EXPECT_EQ(filtro, "WHERE " + t.chave + " IS NULL");
    EXPECT_EQ(ordem, "ORDER BY " + t.numero);
    auto con = NovaConexao();
    TComandoFirebird cmd(*con, select + " " + from + " WHERE " + t.chave + " = 7 " + ordem);
    cmd.Abre();
    QStringList linhas;
    while (cmd.Proximo())
        // The words come blank-padded to the longest of them.
        linhas << QStringList{cmd.Valor(t.numero).toString(), cmd.Valor("TIPO_AVERB_ANOT").toString().trimmed(),
                              cmd.Valor("IMPRIME_NA_CERTIDAO").toString().trimmed(),
                              cmd.Valor("NOMEESCREVENTE").toString(), cmd.Valor("AVERBACAO").toString()}
                      .join(QLatin1Char('|'));
    // The second line has two bars in a row because the clerk's name is empty. A join that
    // required a clerk would drop that line altogether.
    EXPECT_EQ(linhas.join("\n").toStdString(),
              "1|Averbação|Sim|MARIA D'ÁVILA|COM ESCREVENTE\n2|Retificação|Não||SEM ESCREVENTE");
}

TEST_P(AverbacoesDosTipos, ADeletionAsksTheSupervisorAndTouchesNothingElse)
{
    const TTipoTeste& t = GetParam();
    // Turns on the password request for level 40; without it the deletion would go through with no
    // window, as in the numbering test.
    Sql("UPDATE UC_NIVELSEGURANCA SET PEDESENHA = 'S' WHERE CODNIVEL = 40");
    Registro(7, QDate::currentDate());
    for (const char* texto : {"PRIMEIRA", "SEGUNDA D'ÁVILA"})
        ASSERT_TRUE(Insere(*Nova(t, 7, QString::fromUtf8(texto))));
    // The act of the second annotation.
    Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, STATUS) VALUES (1, '501', 'AVERBAÇÃO', "
        "'AVERBAÇÃO', 'A')");
    Sql("INSERT INTO ATOS_MOVIMENTO (ID_MOVIMENTO, DATA, ID_ATO) VALUES (1, CURRENT_DATE, 1)");
    // Ties the act to annotation 2 by record key and annotation number, the link that has to
    // outlive the deletion.
    Sql(QStringLiteral("INSERT INTO ATOS_MOV_REG (ID_MOVIMENTO, %1, NUM_AVERBACAO) VALUES (1, 7, 2)").arg(t.chave));
    // The window's lines in order, joined with bars by the fixture: level, title, number and text
    // of the annotation.
    const QString pedido = "0040|" + t.tituloLiberacao + "|/CNúmero da averbação: 2|/CAverbação: SEGUNDA D'ÁVILA";

    // A refusal returns false with no message shown and both rows still stored.
    m_Libera = false;
    EXPECT_FALSE(t.exclui(7, 2, QStringLiteral("SEGUNDA D'ÁVILA")));
    EXPECT_EQ(m_Pedidos, QStringList({pedido}));
    EXPECT_TRUE(Gravador().mensagens.isEmpty()) << Textos().join("|").toStdString();
    EXPECT_EQ(Numeros(t, 7), QList<int>({1, 2}));

    m_Libera = true;
    EXPECT_TRUE(t.exclui(7, 2, QStringLiteral("SEGUNDA D'ÁVILA"))) << Textos().join("|").toStdString();
    // The list keeps the refused request too, so the second attempt makes two equal entries.
    EXPECT_EQ(m_Pedidos, QStringList({pedido, pedido}));
    EXPECT_EQ(Numeros(t, 7), QList<int>({1}));
    EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 7").arg(t.tabelaRegistro, t.chave)).toInt(), 1);
    EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM ATOS_MOV_REG WHERE %1 = 7 AND NUM_AVERBACAO = 2").arg(t.chave))
                  .toInt(),
              1);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ATOS_MOVIMENTO").toInt(), 1);
    // Only the death's class writes an audit row of its own.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_AUDITORIA WHERE OPERACAO = 'EXCLUSÃO'").toInt(),
              t.tabela == "AVERBAOBITOS" ? 1 : 0);
}

// A row stored with a number of its own (another tool, an old book keyed in)
// keeps it, and the numbering steps over it.
TEST_P(AverbacoesDosTipos, ANumberAlreadyInUseInTheRecordIsSteppedOver)
{
    // Number 2 is taken before any save through the class. The first save gets 1, so the numbering
    // does not start from the highest number in use; the second would get 2, finds it taken and
    // gets 3.
    const TTipoTeste& t = GetParam();
    Sql(QStringLiteral("INSERT INTO %1 (%2, %3, DATAREGISTRO, AVERBACAO) VALUES (7, 2, CURRENT_DATE, 'ANTIGA')")
            .arg(t.tabela, t.chave, t.numero));
    for (const char* texto : {"PRIMEIRA", "SEGUNDA"})
        ASSERT_TRUE(Insere(*Nova(t, 7, QString::fromLatin1(texto)))) << Textos().join("|").toStdString();
    EXPECT_EQ(Numeros(t, 7), QList<int>({1, 2, 3}));
    EXPECT_EQ(Escalar(QStringLiteral("SELECT AVERBACAO FROM %1 WHERE %2 = 7 AND %3 = 3").arg(t.tabela, t.chave, t.numero))
                  .toString(),
              "SEGUNDA");
}

// Google Test evaluates TiposTeste() while registering the tests, before a fixture's SetUp has
// run, so building the kinds must not depend on the test database. The names become test name
// suffixes and have to be unique and made of ASCII letters, digits or underscores, hence "Obito"
// without its accent.
INSTANTIATE_TEST_SUITE_P(Tipos, AverbacoesDosTipos, ::testing::ValuesIn(TiposTeste()),
                         [](const ::testing::TestParamInfo<TTipoTeste>& p_Info) {
                             return std::string(p_Info.param.nome);
                         });

}  // namespace
