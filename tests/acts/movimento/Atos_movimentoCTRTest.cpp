/*
 * Saves, changes and deletes act movements on a test database and reads the result back with plain
 * SQL. The fixture stocks act 301 and seal 5, Movimento builds a complete movement in memory, and
 * Grava collects it into a script and runs that script. The tests then follow the movement's
 * parties, base values and seal through a save, a refused second use of the seal, a change and a
 * deletion. The supervisor's prompts, the messages shown and the logged user are shared state, so
 * tests that loop over cases clear what they count.
 */
#include "acts/movimento/Atos_movimentoCTR.h"
#include "core/state/UsuarioLogado.h"
#include "tests/acts/ComBancoAtos.h"
#include "tests/support/ApresentadorGravador.h"

#include <gtest/gtest.h>

namespace {

class Atos_movimentoCTRTest : public TTesteAtosComBanco {
protected:
    // The act and the seal have to exist before a movement can point to them. The seal starts as
    // 'D', so a test can tell a used seal ('U') from one that was given back.
    void SetUp() override
    {
        TTesteAtosComBanco::SetUp();
        Ato(1, 301, QStringLiteral("REGISTRO"), "100", 0, "S");
        Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES "
                           "(5, 'ABC12345-123', 'D', 'ABC', 'DG')"));
        // The number comes back padded in the recorded prompt: 7 is expected there as "0007".
        PedeSupervisor(7);
    }

    // A movement of act 301 with three parties, two base values and seal 5.
    std::unique_ptr<TAtos_movimentoCTR> Movimento(int p_Selo = 5)
    {
        auto m = TAtos_movimentoCTR::NovoRegistro();
        // The key is drawn before the details are built because the parties, base values and seal
        // below copy it. Two movements built in one test therefore differ in key while sharing act
        // and seal.
        m->ID_MOVIMENTO = int(TModel::RetornaGenerator(*m, 1));
        m->DATA = TDateTime::DeData(QDate(2026, 12, 17));
        m->QTDE_ATOS = 1;
        m->VALOR_UNITARIO = Currency::DeInteiro(100);
        m->SEM_EFEITO = QStringLiteral("N");
        m->SITUACAO_ENVIO = QStringLiteral("P");
        m->ID_ATO = 1;
        m->CONFIRMADO = QStringLiteral("N");
        // The blanks around the name are deliberate: the first test expects "maria" in the
        // database, so the save has to trim it.
        m->USUARIO = QStringLiteral(" maria ");
        for (const char* nome : {"ANA", "BRUNO", "CARLOS"}) {
            auto parte = std::make_unique<TAtos_partesCTR>();
            // All three parties carry the same key 1, and so do both base values below. The first
            // test counts three and two distinct keys after the save, which holds only if the save
            // replaces these placeholders.
            parte->ID_ATOSPARTES = 1;
            parte->ID_MOVIMENTO = m->ID_MOVIMENTO;
            parte->NOME = QString::fromLatin1(nome);
            m->PARTES.push_back(std::move(parte));
        }
        for (int valor : {150000, 80000}) {
            auto base = std::make_unique<TAtos_movfaixaCTR>();
            base->ID_ATOSMOVFAIXA = 1;
            base->ID_MOVIMENTO = m->ID_MOVIMENTO;
            base->VALOR = Currency::DeInteiro(valor);
            m->MOVFAIXA.push_back(std::move(base));
        }
        auto selo = std::make_unique<TSelo_movimentoCTR>();
        selo->ID_SELOMOVIMENTO = 1;
        selo->ID_SELO = p_Selo;
        selo->ID_MOVIMENTO = m->ID_MOVIMENTO;
        m->SELOMOVIMENTO.push_back(std::move(selo));
        return m;
    }
    // Starts a fresh script, then lets Inserir check and collect the movement. The && matters:
    // when Inserir refuses, the script is not run at all. A false result can therefore mean a
    // broken rule or a script the database rejected, and tests that care look at the messages or
    // the row counts.
    static bool Grava(TAtos_movimentoCTR& p_Movimento)
    {
        TModel::InicializaScript();
        return TModel::Inserir(p_Movimento) && TModel::GravaScriptNoBanco();
    }
    // The argument is whatever follows FROM: a table, a table with its WHERE, or a whole SELECT in
    // brackets, which is how distinct keys are counted.
    int Conta(const QString& p_Sql) const { return Escalar(QStringLiteral("SELECT COUNT(*) FROM ") + p_Sql).toInt(); }
    QString StatusSelo() const { return Escalar(QStringLiteral("SELECT STATUS FROM SELO_ESTOQUE WHERE ID_SELO = 5")).toString(); }

};

TEST_F(Atos_movimentoCTRTest, UmScriptGravaMovimentoComDetalhesDeChavesDistintasEOSeloVoltaAoExcluir)
{
    auto m = Movimento();
    ASSERT_TRUE(Grava(*m));
    const QString onde = QStringLiteral(" WHERE ID_MOVIMENTO = ") + QString::number(m->ID_MOVIMENTO);
    EXPECT_EQ(Conta(QStringLiteral("(SELECT DISTINCT ID_ATOSPARTES FROM ATOS_PARTES") + onde + QStringLiteral(")")), 3);
    EXPECT_EQ(Conta(QStringLiteral("(SELECT DISTINCT ID_ATOSMOVFAIXA FROM ATOS_MOVFAIXA") + onde + QStringLiteral(")")), 2);
    EXPECT_EQ(Conta(QStringLiteral("SELO_MOVIMENTO") + onde), 1);
    EXPECT_EQ(StatusSelo(), QStringLiteral("U"));
    EXPECT_EQ(Escalar(QStringLiteral("SELECT USUARIO FROM ATOS_MOVIMENTO") + onde).toString(), QStringLiteral("maria"));
    // Movimento leaves HORA_LANCOU unset and it stays null, while the next two columns, equally
    // unset, come out as "N" and "OUTROS". The difference shows which fields get a default on the
    // way to the database.
    EXPECT_TRUE(Escalar(QStringLiteral("SELECT HORA_LANCOU FROM ATOS_MOVIMENTO") + onde).isNull());
    EXPECT_EQ(Escalar(QStringLiteral("SELECT EXP_LIVRO_DIARIO FROM ATOS_MOVIMENTO") + onde).toString(), QStringLiteral("N"));
    EXPECT_EQ(Escalar(QStringLiteral("SELECT REQUERENTE FROM ATOS_MOVIMENTO") + onde).toString(), QStringLiteral("OUTROS"));
    // The save does not add this link to a birth, so it is inserted by hand to give the deletion a
    // row to remove from ATOS_MOV_REG.
    Sql(QStringLiteral("INSERT INTO ATOS_MOV_REG (ID_MOVIMENTO, CODNASCIMENTO) VALUES (%1, 7)").arg(m->ID_MOVIMENTO));

    auto lido = TAtos_movimentoCTR::CarregaObjeto(QString::number(m->ID_MOVIMENTO));
    EXPECT_EQ(lido->DATA.Data(), QDate(2026, 12, 17));
    EXPECT_EQ(lido->VALOR_UNITARIO, Currency::DeInteiro(100));

    // Deletion needs the supervisor's consent, recorded in m_Pedidos as one prompt that includes
    // the description passed here. Afterwards the seal is back to 'D' and can serve another act.
    ASSERT_TRUE(TAtos_movimentoCTR::ExcluirMovimentoAto(m->ID_MOVIMENTO, QString(), QStringLiteral("Ato 301")));
    EXPECT_EQ(m_Pedidos, QStringList{"0007|/CLANÇAMENTO DE ATOS - EXCLUSÃO|/CAto 301|/IAutorizar exclusão de lançamento ato"});
    EXPECT_EQ(StatusSelo(), QStringLiteral("D"));
    // The counts have no WHERE, which works because this test saves a single movement: zero means
    // the tables are empty.
    for (const char* tabela : {"ATOS_MOVIMENTO", "ATOS_PARTES", "ATOS_MOVFAIXA", "SELO_MOVIMENTO", "ATOS_MOV_REG"}) {
        SCOPED_TRACE(tabela);
        EXPECT_EQ(Conta(QString::fromLatin1(tabela)), 0);
    }
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_TRUE(Gravador().mensagens[0].texto.startsWith(QStringLiteral("O lançamento do ato foi excluido com sucesso!")));
}

TEST_F(Atos_movimentoCTRTest, OMesmoSeloNuncaServeADoisAtos)
{
    auto primeiro = Movimento();
    ASSERT_TRUE(Grava(*primeiro));
    // The second movement has its own key but names seal 5 again, which the first one has already
    // used.
    auto segundo = Movimento();
    EXPECT_FALSE(Grava(*segundo));
    // Three parties, not six: the refused save leaves neither its movement nor its details behind,
    // and the seal stays with the first act.
    EXPECT_EQ(Conta(QStringLiteral("ATOS_MOVIMENTO")), 1);
    EXPECT_EQ(Conta(QStringLiteral("ATOS_PARTES")), 3);
    EXPECT_EQ(StatusSelo(), QStringLiteral("U"));
}

// The two refusals differ in how far they get. A movement already marked 'C' is turned down with a
// message before the supervisor is asked, so it counts 0 prompts and 1 message. When the
// supervisor says no, there is 1 prompt and no further message.
TEST_F(Atos_movimentoCTRTest, ExclusaoRecusadaNaoApagaNada)
{
    struct Caso {
        const char* nome;
        const char* situacao;
        bool libera;
        int pedidos;
        int mensagens;
    } casos[] = {
        {"já confirmado para o sistema do tribunal", "C", true, 0, 1},
        {"o supervisor não liberou", "P", false, 1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The next case saves seal 5 again and counts three parties in the whole table, so this
        // delete must also take the details and the seal link of the previous case with it.
        Sql(QStringLiteral("DELETE FROM ATOS_MOVIMENTO"));
        Gravador().Limpa();
        m_Pedidos.clear();
        m_Libera = c.libera;
        auto m = Movimento();
        ASSERT_TRUE(Grava(*m));
        // The status is changed after the save, so the save itself runs with the normal 'P'. No
        // WHERE is needed because one movement exists at this point.
        Sql(QStringLiteral("UPDATE ATOS_MOVIMENTO SET SITUACAO_ENVIO = '%1'").arg(QString::fromLatin1(c.situacao)));
        EXPECT_FALSE(TAtos_movimentoCTR::ExcluirMovimentoAto(m->ID_MOVIMENTO, QString(), QStringLiteral("x")));
        EXPECT_EQ(m_Pedidos.size(), c.pedidos);
        EXPECT_EQ(Gravador().mensagens.size(), c.mensagens);
        EXPECT_EQ(Conta(QStringLiteral("ATOS_MOVIMENTO")), 1);
        EXPECT_EQ(Conta(QStringLiteral("ATOS_PARTES")), 3);
        EXPECT_EQ(StatusSelo(), QStringLiteral("U"));
    }
}

// Each case adjusts a valid movement just before the save. Accepted cases compare the two flags as
// stored, which may differ from those set; refused cases compare the message and check that no
// movement was written.
TEST_F(Atos_movimentoCTRTest, RegrasDaGravacao)
{
    struct Caso {
        const char* nome;
        std::function<void(TAtos_movimentoCTR&)> ajusta;
        const char* mensagem;  // how the refusal starts; nullptr: saved
        const char* gratuito;
        const char* isento;
    } casos[] = {
        {"isento para OUTROS fica gratuito",
         [](TAtos_movimentoCTR& m) {
             // The requester decides what an exemption becomes. For "OUTROS" the flags are swapped
             // on saving, from ISENTO "S" to GRATUITO "S" and ISENTO "N"; for "UNIAO" the
             // exemption stays as it was set.
             m.ISENTO = QStringLiteral("S");
             m.REQUERENTE = QStringLiteral("OUTROS");
         },
         nullptr, "S", "N"},
        {"isento para a União", [](TAtos_movimentoCTR& m) {
             m.ISENTO = QStringLiteral("S");
             m.REQUERENTE = QStringLiteral("UNIAO");
         },
         nullptr, "N", "S"},
        {"isento e gratuito", [](TAtos_movimentoCTR& m) {
             m.ISENTO = QStringLiteral("S");
             m.GRATUITO = QStringLiteral("S");
             m.REQUERENTE = QStringLiteral("ESTADO");
         },
         "O Ato não pode ser ISENTO e GRATUITO ao mesmo tempo.", nullptr, nullptr},
        {"sem data", [](TAtos_movimentoCTR& m) { m.DATA = TDateTime(); },
         "Campo(s) de preenchimento obrigatório: (ATOS_MOVIMENTO)\r\nDATA", nullptr, nullptr},
        {"sem ato nem quantidade", [](TAtos_movimentoCTR& m) {
             // Both missing fields are reported in one message, with QTDE_ATOS first although
             // ID_ATO is cleared first here. Zero counts as not filled in.
             m.ID_ATO = 0;
             m.QTDE_ATOS = 0;
         },
         "Campo(s) de preenchimento obrigatório: (ATOS_MOVIMENTO)\r\nQTDE_ATOS, ID_ATO", nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql(QStringLiteral("DELETE FROM ATOS_MOVIMENTO"));
        Gravador().Limpa();
        auto m = Movimento();
        c.ajusta(*m);
        const bool gravou = Grava(*m);
        EXPECT_EQ(gravou, c.mensagem == nullptr);
        if (c.mensagem) {
            ASSERT_EQ(Gravador().mensagens.size(), 1);
            EXPECT_EQ(Gravador().mensagens[0].texto, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(Conta(QStringLiteral("ATOS_MOVIMENTO")), 0);
            // A refused case has no row to read and its expected flags are null pointers, so the
            // loop must not go on to the queries below.
            continue;
        }
        const QString onde = QStringLiteral(" FROM ATOS_MOVIMENTO WHERE ID_MOVIMENTO = ") + QString::number(m->ID_MOVIMENTO);
        EXPECT_EQ(Escalar(QStringLiteral("SELECT GRATUITO") + onde).toString(), QString::fromLatin1(c.gratuito));
        EXPECT_EQ(Escalar(QStringLiteral("SELECT ISENTO") + onde).toString(), QString::fromLatin1(c.isento));
    }
}

// A dataset of the given text columns with one row per entry ("A|B").
std::unique_ptr<TDataSetMemoria> Linhas(const QStringList& p_Campos, const QStringList& p_Linhas)
{
    auto ds = std::make_unique<TDataSetMemoria>();
    std::vector<TDefinicaoCampo> campos;
    for (const QString& nome : p_Campos) {
        TDefinicaoCampo c;
        c.nome = nome;
        campos.push_back(c);
    }
    ds->DefineCampos(campos);
    ds->CriaDataSet();
    for (const QString& linha : p_Linhas) {
        ds->Adiciona();
        // A row with fewer parts than columns gets empty text for the rest, since value() returns
        // an empty string past the end; surplus parts are ignored.
        const QStringList valores = linha.split(QLatin1Char('|'));
        for (int i = 0; i < p_Campos.size(); ++i)
            ds->CampoPorNome(p_Campos[i]).DefineValor(valores.value(i));
        ds->Grava();
    }
    return ds;
}

TEST_F(Atos_movimentoCTRTest, AlteracaoReescreveAsPartesEOsValoresMudados)
{
    auto m = Movimento();
    ASSERT_TRUE(Grava(*m));
    const QString onde = QStringLiteral(" WHERE ID_MOVIMENTO = ") + QString::number(m->ID_MOVIMENTO);
    m->FOLHA = QStringLiteral("33");
    // Two blanks and 125 letters make 127 characters, and 120 letters are expected back. The name
    // must be trimmed before it is cut: cutting first would leave 118 letters.
    auto partes = Linhas({"NOME", "FIR_DIGITAL"}, {QStringLiteral("  ") + QString(125, QLatin1Char('Z')) + "|DIGITAL"});
    // A null dataset means that this group of details did not change. Here the parties are
    // rewritten, three becoming one, while both base values stay; the second call below does the
    // reverse.
    ASSERT_TRUE(TAtos_movimentoCTR::AlteraMovimentoAto(*m, 301, partes.get(), nullptr));
    EXPECT_EQ(Escalar("SELECT FOLHA FROM ATOS_MOVIMENTO" + onde).toString(), QStringLiteral("33"));
    EXPECT_EQ(Escalar("SELECT NOME FROM ATOS_PARTES" + onde).toString(), QString(120, QLatin1Char('Z')));
    EXPECT_EQ(Escalar("SELECT FIR_DIGITAL FROM ATOS_PARTES" + onde).toString(), QStringLiteral("DIGITAL"));
    EXPECT_EQ(Conta("ATOS_MOVFAIXA" + onde), 2);  // not changed: kept

    auto valores = Linhas({"VALOR", "CPF_CNPJ"}, {"900000.00|22222222222"});
    ASSERT_TRUE(TAtos_movimentoCTR::AlteraMovimentoAto(*m, 301, nullptr, valores.get()));
    EXPECT_EQ(Conta("ATOS_MOVFAIXA" + onde), 1);
    EXPECT_EQ(Escalar("SELECT VALOR FROM ATOS_MOVFAIXA" + onde).toDouble(), 900000.0);
    EXPECT_TRUE(Escalar("SELECT CPF_CNPJ FROM ATOS_MOVFAIXA" + onde).isNull());  // no exchange
    EXPECT_EQ(Conta("ATOS_PARTES" + onde), 1);
    // Two changes in a row must not give the seal back or ask for another one.
    EXPECT_EQ(StatusSelo(), QStringLiteral("U"));
}

TEST_F(Atos_movimentoCTRTest, NomeDaParteDe130CaracteresGuardadoCom120)
{
    auto m = Movimento();
    // MAX picks out this party, because the other two names have 5 and 6 letters. The result is
    // exactly 120, so the long name is shortened rather than refused.
    m->PARTES[0]->NOME = QString(130, QLatin1Char('N'));
    ASSERT_TRUE(Grava(*m));
    EXPECT_EQ(Escalar(QStringLiteral("SELECT MAX(CHAR_LENGTH(NOME)) FROM ATOS_PARTES")).toInt(), 120);
}

TEST_F(Atos_movimentoCTRTest, AuditoriaDoMovimento)
{
    TUsuarioLogado::UCIdUser = 12;
    ASSERT_TRUE(TAtos_movimentoCTR::GeraLogIncluirMovimento(44, QStringLiteral("Ato 301 incluído")));
    // For this user id the call still reports success but writes nothing, which is why the table
    // holds a single row below.
    TUsuarioLogado::UCIdUser = 999999999;
    ASSERT_TRUE(TAtos_movimentoCTR::GeraLogExcluirMovimento(44, QStringLiteral("não auditado")));
    // The logged user is static and outlives the test, so it is put back to 0.
    TUsuarioLogado::UCIdUser = 0;
    EXPECT_EQ(Conta(QStringLiteral("UC_AUDITORIA")), 1);
    EXPECT_EQ(Escalar(QStringLiteral("SELECT OPERACAO || '|' || CHAVE || '|' || FORMULARIO || '|' || EMPRESADUXOR || '|' || "
                                     "UCIDUSER FROM UC_AUDITORIA"))
                  .toString(),
              QStringLiteral("INCLUSÃO|ID_MOVIMENTO = 44|FrmMovimentoDiarioSIGEX|01|12"));
}

}  // namespace
