/*
 * Checks how an act and its bands are saved, refused and read back, against the test database. The
 * tests start from AtoCompleto, an act that passes the saving rules, and spoil it where a refusal
 * is wanted. A save goes through InicializaScript, then Inserir, then GravaScriptNoBanco, and its
 * outcome is read through Escalar or from the messages kept by Gravador(). The last test saves no
 * act: it flips the static seal switch and looks at the seal fields filled in on the object.
 */
#include "acts/tabela/Atos_TJCTR.h"
#include "core/data/FactorySQL.h"
#include "tests/acts/ComBancoAtos.h"
#include "tests/support/ApresentadorGravador.h"

#include <gtest/gtest.h>

namespace {

using Atos_TJCTRTest = TTesteAtosComBanco;

// Each call builds a new act, so one case can change it without affecting the next. The outer
// blanks in DESCRICAO feed the check that the text is stored trimmed, and IDSELO_CLASSIF and
// DESCRICAORECIBO stay unset because the save test expects them as NULL.
std::unique_ptr<TAtos_TJCTR> AtoCompleto()
{
    auto ato = TAtos_TJCTR::NovoRegistro();
    ato->ID_ATO = -1;  // an inclusion: the generator gives the key at the save
    ato->CODIGO_ATO = 301;
    ato->DESCRICAO = QStringLiteral("  Registro com valor declarado  ");
    ato->DESCRICAORESUMO = QStringLiteral("REGISTRO ");
    ato->STATUS = QStringLiteral("A");
    ato->UTILIZA_QTDE_DOC = QStringLiteral("N");
    ato->POSSUI_FAIXA = QStringLiteral("S");
    ato->UTILIZA_BASECALCULO = QStringLiteral("S");
    return ato;
}

// The bands carry the same -1 as the act. Finding two of them under the act's new key shows that
// the save passes the generated key down to them.
TEST_F(Atos_TJCTRTest, AtoComFaixasGravaComChaveDoGeneratorNasFaixas)
{
    auto ato = AtoCompleto();
    for (int i = 1; i <= 2; ++i) {
        auto faixa = std::make_unique<TAtos_FaixaCTR>();
        faixa->ID_ATO = -1;
        faixa->ID_FAIXA = i;
        // Band 1 runs from 0 to 1000 at 100 and band 2 from 1000 to 2000 at 200; the checks below
        // read band 2 back.
        faixa->INICIAL = Currency::DeInteiro((i - 1) * 1000);
        faixa->FINAL = Currency::DeInteiro(i * 1000);
        faixa->VALOR = Currency::DeInteiro(i * 100);
        ato->ATOS_FAIXA.push_back(std::move(faixa));
    }
    TModel::InicializaScript();
    ASSERT_TRUE(TModel::Inserir(*ato));
    ASSERT_TRUE(TModel::GravaScriptNoBanco());

    // The save writes the new key into the object itself, and every query below is built from it,
    // so the test stops here if it is still -1.
    ASSERT_GT(ato->ID_ATO, 0);
    // A step of 0 reads the generator without advancing it.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT GEN_ID(ID_ATO_GEN, 0) FROM RDB$DATABASE")).toInt(), ato->ID_ATO);
    const QString onde = QStringLiteral(" WHERE ID_ATO = ") + QString::number(ato->ID_ATO);
    EXPECT_EQ(Escalar(QStringLiteral("SELECT DESCRICAO FROM ATOS_TJ") + onde).toString(),
              QStringLiteral("Registro com valor declarado"));
    EXPECT_EQ(Escalar(QStringLiteral("SELECT CODIGO_ATO FROM ATOS_TJ") + onde).toInt(), 301);
    EXPECT_TRUE(Escalar(QStringLiteral("SELECT IDSELO_CLASSIF FROM ATOS_TJ") + onde).isNull());
    EXPECT_TRUE(Escalar(QStringLiteral("SELECT DESCRICAORECIBO FROM ATOS_TJ") + onde).isNull());
    EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM ATOS_FAIXA") + onde).toInt(), 2);
    EXPECT_EQ(Escalar(QStringLiteral("SELECT VALOR FROM ATOS_FAIXA") + onde + QStringLiteral(" AND ID_FAIXA = 2")).toDouble(),
              200.0);

    auto lido = TAtos_TJCTR::CarregaObjeto(QString::number(ato->ID_ATO));
    EXPECT_EQ(lido->CODIGO_ATO, 301);
    EXPECT_EQ(lido->POSSUI_FAIXA, QStringLiteral("S"));
    EXPECT_EQ(lido->COR_SELO, QStringLiteral("DG"));
    // A key that is not a whole number still gives an object, with ID_ATO 0, rather than a null
    // pointer.
    EXPECT_EQ(TAtos_TJCTR::CarregaObjeto(QStringLiteral("1x"))->ID_ATO, 0);
    // A band's key is the act's key and the band number joined by a semicolon.
    auto faixa = TAtos_FaixaCTR::CarregaObjeto(QString::number(ato->ID_ATO) + QStringLiteral(";2"));
    EXPECT_EQ(faixa->FINAL, Currency::DeInteiro(2000));
}

TEST_F(Atos_TJCTRTest, RegrasDaGravacaoRecusamComAMensagemDoSistema)
{
    // Each case alters one fresh act. Without bands, an act that uses a calculation base needs its
    // own value: none is refused, 10 is saved.
    struct Caso {
        const char* nome;
        std::function<void(TAtos_TJCTR&)> ajusta;
        QString mensagem;  // how the refusal starts; empty: saved
    } casos[] = {
        {"base de cálculo sem faixa e sem valor",
         [](TAtos_TJCTR& a) { a.POSSUI_FAIXA = QStringLiteral("N"); },
         QStringLiteral("Informe o valor do Ato")},
        {"base de cálculo sem faixa com valor",
         [](TAtos_TJCTR& a) {
             a.POSSUI_FAIXA = QStringLiteral("N");
             a.VALOR = Currency::DeInteiro(10);
         },
         QString()},
        {"novo registro sem situação nem quantidade de documentos",
         [](TAtos_TJCTR& a) {
             a.STATUS.clear();
             a.UTILIZA_QTDE_DOC.clear();
         },
         QStringLiteral("Campo(s) de preenchimento obrigatório")},
        {"valor negativo", [](TAtos_TJCTR& a) { a.VALOR = Currency::DeInteiro(-1); },
         QStringLiteral("Campo(s) de preenchimento obrigatório")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Emptied for each case, so that the count of one message below belongs to this refusal
        // alone.
        Gravador().Limpa();
        auto ato = AtoCompleto();
        c.ajusta(*ato);
        TModel::InicializaScript();
        // The && keeps a refused act from reaching GravaScriptNoBanco.
        const bool gravou = TModel::Inserir(*ato) && TModel::GravaScriptNoBanco();
        EXPECT_EQ(gravou, c.mensagem.isEmpty());
        if (c.mensagem.isEmpty())
            continue;
        ASSERT_EQ(Gravador().mensagens.size(), 1);
        EXPECT_TRUE(Gravador().mensagens[0].texto.startsWith(c.mensagem)) << Gravador().mensagens[0].texto.toStdString();
    }
    // One case of the four expects a save, so one row proves that the refused ones left nothing
    // behind.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM ATOS_TJ")).toInt(), 1);
}

TEST_F(Atos_TJCTRTest, NovoRegistroSemSituacaoNomeiaAsColunasQueFaltam)
{
    auto ato = AtoCompleto();
    ato->STATUS.clear();
    ato->UTILIZA_QTDE_DOC.clear();
    TModel::InicializaScript();
    ASSERT_FALSE(TModel::Inserir(*ato));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    // Section 1 is the text after the first line break, where the missing columns are listed: one
    // by its column name, the other by a label.
    EXPECT_EQ(Gravador().mensagens[0].texto.section(QLatin1Char('\n'), 1),
              QStringLiteral("UTILIZA_QTDE_DOC, Situação"));
}

TEST_F(Atos_TJCTRTest, LetraEValorDoSeloVemDaClasseSoComOSeloLigado)
{
    SeloClassificacao(7, "ABC", "1.5");
    auto ato = std::make_unique<TAtos_TJCTR>();
    struct Caso {
        bool selo;
        int classe;
        const char* letras;
        int64_t valor;
    } casos[] = {{true, 7, "ABC", 15000}, {true, 8, "", 0}, {false, 7, "", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.classe);
        TCartorio::SeloDigitalAtivo = c.selo;
        ato->IDSELO_CLASSIF = c.classe;
        // Filled with wrong values first, so an empty letter and a zero value show that the call
        // cleared them. This matters for class 8, which has no row, and for class 7 with the seal
        // switched off.
        ato->LETRA_SELO = QStringLiteral("XXX");
        ato->VALOR_SELO = Currency::DeInteiro(9);
        TAtos_TJCTR::CarregaDadosAdicionaisAtosTJ(*ato);
        EXPECT_EQ(ato->LETRA_SELO, QString::fromLatin1(c.letras));
        // DeBruto counts ten-thousandths, so 15000 is the 1.5 given to class 7.
        EXPECT_EQ(ato->VALOR_SELO, Currency::DeBruto(c.valor));
    }
}

}  // namespace
