// A process turned into its marriage entry: book, registry number and act
// with its seal in one transaction, or nothing; the registration date
// window of the program's server date.
#include "tests/marriage/AtosCasamentoBanco.h"

#include "core/base/Matricula.h"
#include "marriage/casamento/GeracaoCasamento.h"

#include <gtest/gtest.h>

namespace {

// Each test seeds its rows with Processo, and Selos where a seal is needed, calls
// GeracaoCasamento::Gera, and then reads the tables back through Coluna, Conta and Escalar. What
// Gera returns is therefore checked against what was stored. The helpers here only build the
// request and wrap the two longer queries.
class GeracaoCasamentoTest : public TAtosCasamentoBanco {
protected:
    // Every request carries the same registration date, 20 May 2026. The stored DATAREGISTRO and
    // the year inside the matrícula are compared with literals, so changing the date here breaks
    // those expectations. The names come from the process number: process 3 gives NOIVO 3 and
    // NOIVA 3.
    static TGeracaoCasamento Pedido(int p_Processo, const QString& p_Tipo, bool p_Comunitario = false,
                                    bool p_HabOutra = false, bool p_Gratuito = false)
    {
        TGeracaoCasamento p;
        p.Processo = p_Processo;
        p.TipoCasamento = p_Tipo;
        p.Comunitario = p_Comunitario;
        p.HabOutraServentia = p_HabOutra;
        p.Gratuito = p_Gratuito;
        p.DataRegistro = Dia(20, 5, 2026);
        p.NomeNoivo = QStringLiteral("NOIVO %1").arg(p_Processo);
        p.NomeNoiva = QStringLiteral("NOIVA %1").arg(p_Processo);
        return p;
    }
    // The court's code of the act recorded for the process's row.
    int AtoDoProcesso(int p_Processo) const
    {
        // The inner joins return a row only when the process points to a movement and that
        // movement's act exists in ATOS_TJ, so an act recorded but not linked to the process
        // cannot satisfy the caller.
        return Escalar(QStringLiteral("SELECT T.CODIGO_ATO FROM CASAMENTO C JOIN ATOS_MOVIMENTO M ON "
                                      "(M.ID_MOVIMENTO = C.ID_MOVIMENTO) JOIN ATOS_TJ T ON (T.ID_ATO = M.ID_ATO) "
                                      "WHERE C.PROCESSO = %1")
                           .arg(p_Processo))
            .toInt();
    }
    // What PROXIMOCASAMENTO would hand out next in that book, without a process.
    QString Proxima(const char* p_Letra, int p_Folhas, const char* p_FV) const
    {
        // The markers are filled by number, not by position: the book letter is %1 although it
        // comes fourth in the call. Proxima("B0", 300, "S") asks for PROXIMOCASAMENTO(1, 300, 'S',
        // 'B0', 0, ''). The result reads book/page/term/side, and the retry check in the failure
        // test builds its string in that same order.
        return Escalar(QStringLiteral("SELECT LIVRO || '/' || FOLHA || '/' || ORDEM || '/' || FRENTEVERSO FROM "
                                      "PROXIMOCASAMENTO(1, %2, '%3', '%1', 0, '')")
                           .arg(QString::fromLatin1(p_Letra))
                           .arg(p_Folhas)
                           .arg(QString::fromLatin1(p_FV)))
            .toString();
    }
};

TEST_F(GeracaoCasamentoTest, EachTypeTakesItsBookKindAndAct)
{
    Selos("NOR", 1, 10);
    // Book letter and tipoLivro go together: B0 with 2, B1 with 3. Type U is the one whose book
    // depends on a setting: religiosoUniao "S" sends it to B1 with act 207, "N" to B0 with act
    // 223. For a community civil marriage, habOutra changes the act from 219 to 204 and leaves the
    // book alone.
    const struct {
        const char* caso;
        const char* tipo;
        const char* religiosoUniao;
        bool comunitario, habOutra;
        const char* letra;
        int tipoLivro, ato;
    } casos[] = {
        {"civil", "C", "N", false, false, "B0", 2, 201},
        {"religious", "R", "N", false, false, "B1", 3, 206},
        {"union in B-Auxiliar", "U", "S", false, false, "B1", 3, 207},
        {"union in Livro B", "U", "N", false, false, "B0", 2, 223},
        {"community civil", "C", "N", true, false, "B0", 2, 219},
        {"community, licensed elsewhere", "C", "N", true, true, "B0", 2, 204},
    };
    int processo = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ++processo;
        // This setting is static and outlives the iteration, so each row assigns it before Gera;
        // otherwise the "S" of the third row would still apply to the fourth, which expects Livro
        // B.
        TCartorio::ReligiosoUniaoEstavel = QString::fromLatin1(c.religiosoUniao);
        Processo(processo, c.tipo);
        TCasamentoGerado g;
        ASSERT_TRUE(GeracaoCasamento::Gera(Pedido(processo, c.tipo, c.comunitario, c.habOutra), g))
            << Mensagens().join("|").toStdString();
        EXPECT_EQ(Coluna("LETRA_LIVRO", processo), c.letra);
        EXPECT_EQ(Coluna("LIVROCASAMENTO", processo).toInt(), g.Livro);
        EXPECT_EQ(Coluna("ORDEMCASAMENTO", processo).toInt(), g.Termo);
        EXPECT_EQ(Coluna("DATAREGISTRO", processo), "2026-05-20");
        const QString matricula = Coluna("MATRICULA", processo);
        // The slices below cover 14 + 1 + 15 + 2 = 32 characters. With another length they would
        // compare the wrong digits, so the test stops here.
        ASSERT_EQ(matricula.size(), 32);
        // Office, collection, service, year, kind, book, page, term, check digits.
        EXPECT_EQ(matricula.left(14), "12345601552026");
        EXPECT_EQ(matricula.mid(14, 1).toInt(), c.tipoLivro);
        // Zero-padded widths of 5, 3 and 7 fill the 15 characters: book 1, page 2, term 3 would
        // read 000010020000003.
        EXPECT_EQ(matricula.mid(15, 15), QStringLiteral("%1%2%3")
                                             .arg(g.Livro, 5, 10, QLatin1Char('0'))
                                             .arg(g.Folha, 3, 10, QLatin1Char('0'))
                                             .arg(g.Termo, 7, 10, QLatin1Char('0')));
        // The two check digits are computed over the 30 characters before them, so they are
        // recalculated here from the stored value.
        EXPECT_EQ(matricula.right(2), DigitoMatricula(matricula.left(30)));
        EXPECT_EQ(g.Matricula, matricula);
        EXPECT_EQ(AtoDoProcesso(processo), c.ato);
        EXPECT_EQ(SeloDoProcesso(processo),
                  g.Selo);
        // The act keeps its own copy of the matrícula, which has to match the one on the marriage
        // row.
        EXPECT_EQ(Escalar(QStringLiteral("SELECT MATRICULA_RC FROM ATOS_MOVIMENTO WHERE ID_MOVIMENTO = %1")
                              .arg(g.IdMovimento))
                      .toString(),
                  matricula);
    }
    // Each entry on its own term of its book; the seal lock free.
    EXPECT_EQ(Conta("SELECT COUNT(DISTINCT LETRA_LIVRO || '/' || ORDEMCASAMENTO) FROM CASAMENTO"), processo);
    // Six entries must have used exactly six seals; a higher count would mean one entry consumed
    // more than one.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SELO_ESTOQUE WHERE STATUS = 'U'"), processo);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SEMAFORO"), 0);
    // A type the table does not know is refused before anything is written.
    Processo(99, "X");
    // Process 99 is inserted first, so the refusal comes from its type and not from a missing row.
    TCasamentoGerado g;
    EXPECT_FALSE(GeracaoCasamento::Gera(Pedido(99, "X"), g));
    EXPECT_TRUE(Coluna("LIVROCASAMENTO", 99).isEmpty());
    // Zero stands for no act, even with both flags set.
    EXPECT_EQ(GeracaoCasamento::CodigoAtoRegistro("X", true, true), 0);
}

TEST_F(GeracaoCasamentoTest, TheRegistrationDateRunsTenDaysFromTheProgramsServerDate)
{
    // The program's server date lies months away from this machine's clock.
    DataServidor::Define(Dia(20, 5, 2026));
    ASSERT_NE(QDate::currentDate(), QDate(2026, 5, 20));
    // Both ends of the window are accepted: 20 May is day zero and 30 May is ten days on, while 31
    // May and 19 May fall one day outside. An empty date gets a message of its own, and a null
    // mensagem means nothing may be shown.
    const struct {
        TDateTime data;
        bool aceita;
        const char* mensagem;
    } casos[] = {
        {Dia(20, 5, 2026), true, nullptr},
        {Dia(30, 5, 2026), true, nullptr},
        {Dia(31, 5, 2026), false, "Data de registro não permitida."},
        {Dia(19, 5, 2026), false, "Data de registro não permitida."},
        {TDateTime::DeData(QDate::currentDate()), false, "Data de registro não permitida."},
        {TDateTime(), false, "Informe a data de registro."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.data.TextoData().toStdString());
        // The whole message list is compared below, so a message left from the previous row would
        // fail this one.
        Gravador().Limpa();
        EXPECT_EQ(GeracaoCasamento::DataRegistroPermitida(c.data), c.aceita);
        EXPECT_EQ(Mensagens(), c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList());
    }
}

TEST_F(GeracaoCasamentoTest, AnActThatFailsAfterTheNumberingLeavesNothing)
{
    // No seals are loaded yet, which is what makes the first block fail for lack of stock.
    Processo(1, "C");
    const QString antes = Proxima("B0", 300, "S");
    // Run after each failure. Counting every status other than 'D' also catches a seal left half
    // taken, not just one marked used; this matters in the second block, where seals exist.
    // Comparing Proxima with antes shows that the failed attempt did not consume a term.
    auto confereNada = [&] {
        EXPECT_TRUE(Coluna("LIVROCASAMENTO", 1).isEmpty());
        EXPECT_TRUE(Coluna("ORDEMCASAMENTO", 1).isEmpty());
        EXPECT_TRUE(Coluna("MATRICULA", 1).isEmpty());
        EXPECT_TRUE(Coluna("ID_MOVIMENTO", 1).isEmpty());
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM ATOS_MOVIMENTO"), 0);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM SELO_ESTOQUE WHERE STATUS <> 'D'"), 0);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM SEMAFORO"), 0);
        EXPECT_EQ(Proxima("B0", 300, "S"), antes);
    };
    {
        SCOPED_TRACE("the stock emptied by another workstation");
        Gravador().Limpa();
        TCasamentoGerado g;
        EXPECT_FALSE(GeracaoCasamento::Gera(Pedido(1, "C"), g));
        EXPECT_TRUE(Mensagens().join("|").contains("Não foi possível obter selo.")) << Mensagens().join("|").toStdString();
        confereNada();
    }
    {
        SCOPED_TRACE("the act's statements refused by the database");
        Selos("NOR", 1, 5);
        // The exception has to exist before the trigger that names it can be created. Its text is
        // what the test later looks for in the messages, proving that the failure came from this
        // insert.
        Sql("CREATE EXCEPTION E_TESTE_ATO 'ato recusado'");
        Sql("CREATE TRIGGER TESTE_ATO FOR SELO_MOVIMENTO BEFORE INSERT AS BEGIN EXCEPTION E_TESTE_ATO; END");
        Gravador().Limpa();
        TCasamentoGerado g;
        EXPECT_FALSE(GeracaoCasamento::Gera(Pedido(1, "C"), g));
        EXPECT_TRUE(Mensagens().join("|").contains("ato recusado")) << Mensagens().join("|").toStdString();
        confereNada();
        // Once the database takes it, the same process is generated on the numbering it was offered.
        Sql("DROP TRIGGER TESTE_ATO");
        ASSERT_TRUE(GeracaoCasamento::Gera(Pedido(1, "C"), g));
        // The numbers match those offered before both failures, so neither attempt left a gap in
        // the book.
        EXPECT_EQ(QStringLiteral("%1/%2/%3/%4").arg(g.Livro).arg(g.Folha).arg(g.Termo).arg(g.FrenteVerso), antes);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM SELO_ESTOQUE WHERE STATUS = 'U'"), 1);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM SEMAFORO"), 0);
    }
}

TEST_F(GeracaoCasamentoTest, TheCommunicationActFollowsTheCommitLinkedToTheProcess)
{
    Selos("NOR", 1, 5);
    Processo(1, "R");
    TCasamentoGerado g;
    ASSERT_TRUE(GeracaoCasamento::Gera(Pedido(1, "R"), g));
    // It needs the result filled by a successful Gera, and returns the id of a second movement.
    const int comunicacao = GeracaoCasamento::GeraComunicacao(Pedido(1, "R"), g);
    ASSERT_GT(comunicacao, 0);
    EXPECT_EQ(Escalar(QStringLiteral("SELECT T.CODIGO_ATO || '/' || M.QTDE_ATOS FROM ATOS_MOVIMENTO M JOIN ATOS_TJ T ON "
                                     "(T.ID_ATO = M.ID_ATO) WHERE M.ID_MOVIMENTO = %1")
                          .arg(comunicacao))
                  .toString(),
              "205/2");
    // The communication is tied to the process through ATOS_MOV_REG, not through the marriage
    // row's ID_MOVIMENTO.
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM ATOS_MOV_REG WHERE ID_MOVIMENTO = %1").arg(comunicacao)), 1);
    // The entry's own act stays its principal one.
    EXPECT_EQ(Coluna("ID_MOVIMENTO", 1).toInt(), g.IdMovimento);
}

TEST_F(GeracaoCasamentoTest, AProcessGeneratedOnceIsRefusedTheSecondTimeUntilItIsUndone)
{
    Selos("NOR", 1, 5);
    Processo(1, "C");
    Processo(2, "C");
    TCasamentoGerado primeiro;
    ASSERT_TRUE(GeracaoCasamento::Gera(Pedido(1, "C"), primeiro)) << Mensagens().join("|").toStdString();
    // The list still shows the row as a process: the second click is told the numbering it got.
    Gravador().Limpa();
    TCasamentoGerado segundo;
    EXPECT_FALSE(GeracaoCasamento::Gera(Pedido(1, "C"), segundo));
    EXPECT_EQ(Mensagens(), QStringList({QStringLiteral("Atenção!\r\nO processo nº 1 já foi convertido em casamento: "
                                                       "Livro %1, Folha %2%3, Termo %4.\r\nNenhum ato foi gerado e "
                                                       "nenhum selo foi utilizado.")
                                            .arg(primeiro.Livro)
                                            .arg(primeiro.Folha)
                                            .arg(primeiro.FrenteVerso)
                                            .arg(primeiro.Termo)}));
    EXPECT_EQ(Coluna("ORDEMCASAMENTO", 1).toInt(), primeiro.Termo);
    EXPECT_EQ(Coluna("ID_MOVIMENTO", 1).toInt(), primeiro.IdMovimento);
    // Still one act and one seal: the refused second call added neither.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ATOS_MOVIMENTO"), 1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SELO_ESTOQUE WHERE STATUS = 'U'"), 1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SEMAFORO"), 0);
    // The next process takes the next term: the refusal left no gap.
    TCasamentoGerado outro;
    ASSERT_TRUE(GeracaoCasamento::Gera(Pedido(2, "C"), outro));
    EXPECT_EQ(outro.Termo, primeiro.Termo + 1);
    // A process that is gone is refused by its number.
    Gravador().Limpa();
    EXPECT_FALSE(GeracaoCasamento::Gera(Pedido(77, "C"), segundo));
    EXPECT_EQ(Mensagens(), QStringList({"Processo nº 77 não localizado.\r\nO Registro de Casamento não foi gerado."}));

    // Undone, the process is generated again: new numbers, a new act with a new seal.
    ASSERT_TRUE(TCasamentoCTR::DesfazCasamento(1));
    ASSERT_TRUE(Coluna("LIVROCASAMENTO", 1).isEmpty());
    TCasamentoGerado denovo;
    ASSERT_TRUE(GeracaoCasamento::Gera(Pedido(1, "C"), denovo)) << Mensagens().join("|").toStdString();
    // An undone term is not handed out again: if the first entry got term n, process 2 got n + 1
    // and the regenerated one gets n + 2.
    EXPECT_EQ(denovo.Termo, outro.Termo + 1);
    EXPECT_NE(denovo.Selo, primeiro.Selo);
    EXPECT_EQ(Coluna("ID_MOVIMENTO", 1).toInt(), denovo.IdMovimento);
    // Three seals for two processes, because undoing does not return the first seal to stock.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SELO_ESTOQUE WHERE STATUS = 'U'"), 3);
}

// The generation runs on the program's server module, as a record form's
// save; a module busy with a transaction of its own is left to it, its
// work neither committed nor undone by the entry's commit.
TEST_F(GeracaoCasamentoTest, AServerModuleInATransactionOfItsOwnIsLeftAlone)
{
    Selos("NOR", 1, 5);
    Processo(1, "C");
    Processo(2, "C");
    TConexaoFirebird& modulo = m_Servidor->SQLConnectionServer();
    modulo.IniciaTransacao();
    // The pending change is on process 2, so it does not hold the row that Gera must update for
    // process 1.
    modulo.Executa(QStringLiteral("UPDATE CASAMENTO SET NOMELOCALCASAMENTO = 'EM ANDAMENTO' WHERE PROCESSO = 2"));
    TCasamentoGerado g;
    ASSERT_TRUE(GeracaoCasamento::Gera(Pedido(1, "C"), g)) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Coluna("ID_MOVIMENTO", 1).toInt(), g.IdMovimento);
    ASSERT_TRUE(modulo.EmTransacao());
    // Uncommitted work is invisible outside its own transaction, so an empty column here means
    // that Gera did not commit the module's update.
    EXPECT_TRUE(Coluna("NOMELOCALCASAMENTO", 2).isEmpty()) << "the module's own work was committed with the entry";
    modulo.Rollback();
    // The entry survives the module's rollback, so it was committed in a separate transaction.
    EXPECT_EQ(Coluna("ID_MOVIMENTO", 1).toInt(), g.IdMovimento);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM SEMAFORO"), 0);
}

}  // namespace
