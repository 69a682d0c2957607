/*
 * Checks how charges of the service desk are priced and stored, and how they share the pending SQL
 * script of TModel. An insert only queues its statement; GravaScriptNoBanco sends the queue to the
 * database, while Gera_Lancamento_Caixa looks the act up by its code and does both steps itself.
 * The terminal, clerk and server date come from static state that SetUp fills and TearDown clears.
 * Further tests cover the defaults of a new auxiliary act and the link between a protocol and its
 * charge.
 */
#include "acts/atendimento/Atend_Atos_AuxCTR.h"
#include "acts/atendimento/Atend_LancamentoCTR.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Log.h"
#include "tests/acts/ComBancoAtos.h"
#include "tests/support/ApresentadorGravador.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Act 101 costs 10,00 with a seal of 1,50; the office's ISS rate is 2%.
class Atend_LancamentoCTRTest : public TTesteAtosComBanco {
protected:
    void SetUp() override
    {
        TTesteAtosComBanco::SetUp();
        // Seal class 1 must match the last argument of Ato, which ties the act to the 1,50 seal.
        // The act has ID 1 and code 101: the direct insert takes the ID, Gera_Lancamento_Caixa the
        // code.
        SeloClassificacao(1, "ABC", "1.5");
        Ato(1, 101, QStringLiteral("BUSCA"), "10", 1);
        Sql(QStringLiteral("INSERT INTO ATEND_ATOS_AUX (CODATO_AUX, DESCRICAO, VALOR) VALUES (7, 'COPIA', 5)"));
        Sql(QStringLiteral("INSERT INTO ATEND_SENHA (CODATEND_SENHA, SIGLA_SENHA, NUMERO_SENHA, STATUS, PREFERENCIAL) "
                           "VALUES (50, 'A', 12, 'E', 1)"));
        // Terminal 3 and clerk 4 are expected again in CODATEND_TERM and CODESCREVENTE of the
        // stored charge.
        TCartorio::CodTerminalAtendimento = 3;
        TUsuarioLogado::CodigoDUXOR = QStringLiteral("4");
        // A fixed server date keeps the results independent of the day the tests run, since the
        // date decides whether FEADMP is charged.
        DataServidor::Define(TDateTime::DeData(QDate(2026, 12, 17)));
    }
    void TearDown() override
    {
        // These are statics that outlive the fixture, so they are reset here or they would leak
        // into the next test.
        TCartorio::CodTerminalAtendimento = 0;
        TUsuarioLogado::CodigoDUXOR.clear();
        DataServidor::Limpa();
        TTesteAtosComBanco::TearDown();
    }
    static Currency Reais(const char* p_Texto)
    {
        Currency v;
        // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(Currency::DeTexto(QString::fromLatin1(p_Texto), v)) << p_Texto;
        return v;
    }
    // The stored money columns of a line, in the order of the cases below.
    QStringList Linha(int p_Codigo) const
    {
        // The cast to text in the database keeps the stored scale, so amounts compare exactly as
        // "29.40" with no floating-point rounding.
        QStringList valores;
        for (const char* coluna : {"VALOR_UNITARIO", "VALOR", "FUNJECC10", "ISS", "FUNADEP6", "FUNDEPGE4", "FEADMP10",
                                   "VALOR_SELO", "VALOR_TOTAL"})
            valores << Escalar(QStringLiteral("SELECT CAST(%1 AS VARCHAR(20)) FROM ATEND_LANCAMENTO WHERE "
                                              "CODATEND_LANC = %2")
                                   .arg(QString::fromLatin1(coluna))
                                   .arg(p_Codigo))
                           .toString();
        return valores;
    }
    int Linhas() const { return Escalar(QStringLiteral("SELECT COUNT(*) FROM ATEND_LANCAMENTO")).toInt(); }
    // The columns of the first row of a select.
    std::vector<QVariant> LinhaSql(const QString& p_Sql) const
    {
        auto conexao = NovaConexao();
        TComandoFirebird cmd(*conexao, p_Sql);
        cmd.Executa();
        std::vector<QVariant> linha;
        for (int i = 0; i < cmd.NumeroColunas(); ++i)
            linha.push_back(cmd.Valor(i));
        return linha;
    }
};

TEST_F(Atend_LancamentoCTRTest, LinhasGravadasComSeusValores)
{
    // First case: 2 x 10,00 = 20,00; on that 10% FUNJECC 2,00, 2% ISS 0,40, 6% FUNADEP 1,20, 4%
    // FUNDE-PGE 0,80 and 10% FEADMP 2,00; two seals make 3,00, and the sum is 29,40. The dates of
    // the next two cases sit on either side of the day FEADMP begins, 27 March 2015. An auxiliary
    // act pays neither funds nor seal even though a seal price is passed, and a free act stores
    // zero even as its unit price.
    struct Caso {
        const char* nome;
        QDate dataServidor;
        int quantidade;
        const char* unitario;
        const char* seloUnitario;
        int auxiliar, idAto;
        const char* gratuito;
        QStringList valores;  // unit, subtotal, FUNJECC, ISS, FUNADEP, FUNDE-PGE, FEADMP, seals, total
    } casos[] = {
        {"ato TJ pago", QDate(2026, 12, 17), 2, "10", "1.5", 0, 1, "N",
         {"10.00", "20.00", "2.00", "0.40", "1.20", "0.80", "2.00", "3.00", "29.40"}},
        {"ato TJ pago antes do FEADMP", QDate(2015, 3, 26), 2, "10", "1.5", 0, 1, "N",
         {"10.00", "20.00", "2.00", "0.40", "1.20", "0.80", "0.00", "3.00", "27.40"}},
        {"ato TJ no primeiro dia do FEADMP", QDate(2015, 3, 27), 1, "10", "1.5", 0, 1, "N",
         {"10.00", "10.00", "1.00", "0.20", "0.60", "0.40", "1.00", "1.50", "14.70"}},
        {"ato auxiliar pago", QDate(2026, 12, 17), 3, "5", "1.5", 7, 0, "N",
         {"5.00", "15.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "15.00"}},
        {"ato TJ gratuito", QDate(2026, 12, 17), 2, "10", "1.5", 0, 1, "S",
         {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
    };
    // Incremented before use, so the cases get keys 101 to 105 and each can read back its own row
    // while the earlier ones remain.
    int chave = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DataServidor::Define(TDateTime::DeData(c.dataServidor));
        // Empties the queue first, so that the save below writes this case's charge and nothing
        // left over.
        TModel::InicializaScript();
        TAtend_LancamentoCTR dono;
        TAtend_LancamentoCTR::Atend_Lancamento_Inserir(dono, ++chave, 50, c.quantidade, Reais(c.unitario),
                                                       Reais(c.seloUnitario), c.auxiliar, c.idAto,
                                                       QString::fromLatin1(c.gratuito));
        ASSERT_TRUE(TModel::GravaScriptNoBanco());
        EXPECT_EQ(Linha(chave), c.valores);
        // COALESCE to -1 tells NULL from a stored 0, which toInt() would both give as 0.
        const auto linha = LinhaSql(QStringLiteral(
            "SELECT QUATIDADE, CODATEND_SENHA, CODATEND_TERM, CODESCREVENTE, GRATUITO, COALESCE(ID_ATO, -1), "
            "COALESCE(CODATO_AUX, -1) FROM ATEND_LANCAMENTO WHERE CODATEND_LANC = ") + QString::number(chave));
        ASSERT_EQ(linha.size(), 7u);
        EXPECT_EQ(linha[0].toInt(), c.quantidade);
        EXPECT_EQ(linha[1].toInt(), 50);
        EXPECT_EQ(linha[2].toInt(), 3);
        EXPECT_EQ(linha[3].toInt(), 4);
        EXPECT_EQ(linha[4].toString(), QString::fromLatin1(c.gratuito));
        // An ID of 0 passed in means none and must be stored as NULL, so exactly one of the two
        // act columns is filled in each case.
        EXPECT_EQ(linha[5].toInt(), c.idAto ? c.idAto : -1);
        EXPECT_EQ(linha[6].toInt(), c.auxiliar ? c.auxiliar : -1);
    }
}

TEST_F(Atend_LancamentoCTRTest, GeraLancamentoCaixaGravaJuntoComOScriptDoChamador)
{
    TModel::InicializaScript();
    // Queued before the charge is made; the last argument false keeps it, and both statements are
    // then saved together.
    TModel::AdicionaScript(QStringLiteral("UPDATE ATEND_SENHA SET PROCESSO = 900 WHERE CODATEND_SENHA = 50"));
    ASSERT_TRUE(TAtend_LancamentoCTR::Gera_Lancamento_Caixa(50, 101, 2, QStringLiteral("N"), false));
    EXPECT_EQ(Escalar(QStringLiteral("SELECT PROCESSO FROM ATEND_SENHA WHERE CODATEND_SENHA = 50")).toInt(), 900);
    // MAX over an empty table is NULL and reads as 0, so a key above 0 shows that a row was
    // written and numbered.
    const int chave = Escalar(QStringLiteral("SELECT MAX(CODATEND_LANC) FROM ATEND_LANCAMENTO")).toInt();
    EXPECT_GT(chave, 0);
    EXPECT_EQ(Linha(chave).last(), QStringLiteral("29.40"));
    EXPECT_EQ(Escalar(QStringLiteral("SELECT ID_ATO FROM ATEND_LANCAMENTO")).toInt(), 1);

    // A failing statement of the caller takes the charge down with it.
    TModel::InicializaScript();
    // The column does not exist, so the save fails; the count staying at 1 shows that the new
    // charge was not kept on its own.
    TModel::AdicionaScript(QStringLiteral("UPDATE ATEND_SENHA SET NAO_EXISTE = 1 WHERE CODATEND_SENHA = 50"));
    EXPECT_FALSE(TAtend_LancamentoCTR::Gera_Lancamento_Caixa(50, 101, 1, QStringLiteral("N"), false));
    EXPECT_EQ(Linhas(), 1);

    // With a fresh script only the charge is written.
    TModel::AdicionaScript(QStringLiteral("UPDATE ATEND_SENHA SET PROCESSO = 1 WHERE CODATEND_SENHA = 50"));
    // The last argument true drops what was queued, so PROCESSO stays 900 instead of becoming 1.
    ASSERT_TRUE(TAtend_LancamentoCTR::Gera_Lancamento_Caixa(50, 101, 1, QStringLiteral("S"), true));
    EXPECT_EQ(Linhas(), 2);
    EXPECT_EQ(Escalar(QStringLiteral("SELECT PROCESSO FROM ATEND_SENHA WHERE CODATEND_SENHA = 50")).toInt(), 900);
}

TEST_F(Atend_LancamentoCTRTest, CodigoDeAtoDesconhecidoNaoLancaNada)
{
    // Logging is switched on just around the call and put back before any check.
    TInfoConexao::LogAtivo = QStringLiteral("S");
    TModel::InicializaScript();
    EXPECT_FALSE(TAtend_LancamentoCTR::Gera_Lancamento_Caixa(50, 999, 1, QStringLiteral("N"), true));
    TInfoConexao::LogAtivo = QStringLiteral("N");
    EXPECT_EQ(Linhas(), 0);
    // The refusal must leave nothing queued, or the next save would write part of a charge that
    // was never made.
    EXPECT_TRUE(TModel::RetornaScript().trimmed().isEmpty());
    // The refusal is in the daily log, naming the code.
    QFile log(CaminhoArquivoLog(QDate::currentDate()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(log.readAll()).contains(QStringLiteral("Ato TJ 999 não localizado")));
}

TEST_F(Atend_LancamentoCTRTest, AtoAuxiliarNovoGravaOsValoresPadrao)
{
    auto ato = TAtend_Atos_AuxCTR::NovoRegistro();
    ato->CODATO_AUX = -1;  // as a form gives a new row: the generator numbers it
    ato->DESCRICAO = QStringLiteral("  AUTENTICAÇÃO  ");
    ato->VALOR = Reais("3.5");
    // Left empty on purpose: the "N" expected below has to come from the insert, as do the "C",
    // "A" and "R" of fields this test never sets.
    ato->COPIA_AUTENTICADA.clear();
    TModel::InicializaScript();
    ASSERT_TRUE(TModel::Inserir(*ato));
    ASSERT_TRUE(TModel::GravaScriptNoBanco());
    // The new key is not known here, so the row is found as the one that is not the seeded 7.
    const auto linha = LinhaSql(QStringLiteral(
        "SELECT DESCRICAO, DEB_CRED, STATUS, TIPOIMPRESSAO, COPIA_AUTENTICADA, PADRAO FROM ATEND_ATOS_AUX "
        "WHERE CODATO_AUX <> 7"));
    ASSERT_EQ(linha.size(), 6u);
    EXPECT_EQ(linha[0].toString(), QStringLiteral("AUTENTICAÇÃO"));
    EXPECT_EQ(linha[1].toString(), QStringLiteral("C"));
    EXPECT_EQ(linha[2].toString(), QStringLiteral("A"));
    EXPECT_EQ(linha[3].toString(), QStringLiteral("R"));
    EXPECT_EQ(linha[4].toString(), QStringLiteral("N"));
    // PADRAO gets no default and stays NULL.
    EXPECT_TRUE(linha[5].isNull());

    auto lido = TAtend_Atos_AuxCTR::CarregaObjeto(QStringLiteral("7"));
    EXPECT_EQ(lido->DESCRICAO, QStringLiteral("COPIA"));
    EXPECT_EQ(lido->VALOR, Reais("5"));
    // An empty code still gives an object, with key 0, rather than a null pointer.
    EXPECT_EQ(TAtend_Atos_AuxCTR::CarregaObjeto(QString())->CODATO_AUX, 0);
}

TEST_F(Atend_LancamentoCTRTest, ProtocoloFicaSemVinculoQuandoSuaLinhaEExcluida)
{
    TModel::InicializaScript();
    TAtend_LancamentoCTR dono;
    TAtend_LancamentoCTR::Atend_Lancamento_Inserir(dono, 70, 50, 1, Reais("10"), Reais("1.5"), 0, 1,
                                                   QStringLiteral("N"));
    ASSERT_TRUE(TModel::GravaScriptNoBanco());
    Sql(QStringLiteral("INSERT INTO ATEND_PROTOCOLO (CODATEND_PROT, CODATEND_LANC, CODATEND_SENHA, ORIGEM, STATUS) "
                       "VALUES (5, 70, 50, 'B', 'A')"));
    // Deleted by plain SQL, so it is the database itself that has to clear the protocol's link.
    Sql(QStringLiteral("DELETE FROM ATEND_LANCAMENTO WHERE CODATEND_LANC = 70"));
    // Both conditions in one count: the protocol must survive the delete and must have lost its
    // link.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM ATEND_PROTOCOLO WHERE CODATEND_PROT = 5 AND "
                                     "CODATEND_LANC IS NULL")).toInt(), 1);
    // A protocol cannot point at a line that does not exist.
    EXPECT_ANY_THROW(Sql(QStringLiteral("UPDATE ATEND_PROTOCOLO SET CODATEND_LANC = 71 WHERE CODATEND_PROT = 5")));
}

}  // namespace
