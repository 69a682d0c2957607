/*
 * Covers the life of a waiting ticket: numbering, calling, status changes, release and the listing
 * of the queue. Some tests go through TAtend_SenhaCTR and others call the procedure SP_CHAMASENHA
 * directly, to separate its queue order from the semaphore that ChamaSenha puts around it. The
 * fixture seeds two terminals, both serving letter G only, and a limit of two normal tickets
 * before a preferential one is brought forward. Throughout, PREFERENCIAL 0 marks a preferential
 * ticket and 1 a normal one.
 */
#include "acts/senhas/Atend_SenhaCTR.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "tests/acts/ComBancoAtos.h"
#include "tests/support/ApresentadorGravador.h"

#include "core/data/FbCliente.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace {

class Atend_SenhaCTRTest : public TTesteAtosComBanco {
protected:
    void SetUp() override
    {
        TTesteAtosComBanco::SetUp();
        // The day comes from the database and is handed to DataServidor, so a clock difference
        // between the two machines cannot move tickets to another day.
        m_Hoje = Escalar("SELECT CURRENT_DATE FROM RDB$DATABASE").toDate();
        DataServidor::Limpa();
        DataServidor::Atualiza(TDateTime::DeData(m_Hoje));
        TInfoConexao::NomeComputador = QStringLiteral("BALCAO01");
        TCartorio::CodTerminalAtendimento = 1;
        TCartorio::QtdeAtendNormal = 2;
        Sql("INSERT INTO ATEND_TERMINAL (CODATEND_TERM, NOME_TERM, ATENDIMENTO) VALUES (1, 'BALCAO01', 'PN')");
        Sql("INSERT INTO ATEND_TERMINAL (CODATEND_TERM, NOME_TERM, ATENDIMENTO) VALUES (2, 'BALCAO02', 'PN')");
        Sql("INSERT INTO ATEND_TIPO (CODATEND_TIPO, TITULO, SIGLA, STATUS, CONTADOR_ATENDIMENTO) VALUES (1, 'GERAL', 'G', 'A', 0)");
        Sql("INSERT INTO ATEND_TIPO (CODATEND_TIPO, TITULO, SIGLA, STATUS, CONTADOR_ATENDIMENTO) VALUES (2, 'CERTIDAO', 'C', 'A', 0)");
        // Neither terminal is linked to type 2, which is what makes the C tickets in later tests
        // impossible to call from them.
        Sql("INSERT INTO ATEND_CONFIG_TERM (CODATEND_TERM, CODATEND_TIPO) VALUES (1, 1)");
        Sql("INSERT INTO ATEND_CONFIG_TERM (CODATEND_TERM, CODATEND_TIPO) VALUES (2, 1)");
        // The limit of 2 is kept both here and in TCartorio::QtdeAtendNormal; change both
        // together.
        Sql("UPDATE PARAMETRO_CARTORIO SET QTDE_ATEND_NORMAL = 2");
        // The code 55 comes back as "0055" at the start of the supervisor requests checked in the
        // release test.
        PedeSupervisor(55);
        // Drops anything recorded during preparation, so the tests can compare the whole message
        // list.
        Gravador().Limpa();
    }
    void TearDown() override
    {
        TCartorio::CodTerminalAtendimento = 0;
        TCartorio::QtdeAtendNormal = 0;
        DataServidor::Limpa();
        TTesteAtosComBanco::TearDown();
    }
    // Issues one ticket and returns its code, not the number printed on it. Pass 0 for
    // preferential and 1 for normal; without a valid day it uses today.
    int Emite(const char* p_Sigla, int p_Preferencial, QDate p_Dia = QDate()) const
    {
        return TAtend_SenhaCTR::GeraSenha(QString::fromLatin1(p_Sigla), QString(), p_Preferencial, 1,
                                          TDateTime::DeData(p_Dia.isValid() ? p_Dia : m_Hoje), 0);
    }
    // The first argument is pasted into the SELECT, so it may be an expression such as a COALESCE
    // as well as a column name.
    QVariant Coluna(const char* p_Coluna, int p_Cod) const
    {
        return Escalar(QStringLiteral("SELECT %1 FROM ATEND_SENHA WHERE CODATEND_SENHA = %2")
                           .arg(QString::fromLatin1(p_Coluna))
                           .arg(p_Cod));
    }
    // There is no WHERE, so both terminals change mode.
    void Modo(const char* p_Modo) const
    {
        Sql(QStringLiteral("UPDATE ATEND_TERMINAL SET ATENDIMENTO = '%1'").arg(QString::fromLatin1(p_Modo)));
    }
    QStringList Mensagens() const
    {
        QStringList r;
        for (const auto& m : Gravador().mensagens)
            r << m.texto;
        return r;
    }
    QDate m_Hoje;
};

// Counting restarts for each letter and each day, and tickets without a letter form a series of
// their own.
TEST_F(Atend_SenhaCTRTest, GeraSenhaNumeraPorLetraEDiaEAHoraVemDoServidor)
{
    const int g1 = Emite("G", 1);
    // The blanks around the letter must be dropped, otherwise this ticket would start a new series
    // at 1 instead of becoming G-2.
    const int g2 = Emite(" G ", 0);
    const int c1 = Emite("C", 1);
    const int m1 = Emite("", 1);
    // Yesterday already has its own count, so this is number 1 although today's G series has
    // reached 2.
    const int ontem = Emite("G", 1, m_Hoje.addDays(-1));
    const int m2 = Emite("", 1);
    struct Caso {
        int codigo;
        const char* sigla;
        int numero;
    } casos[] = {{g1, "G", 1}, {g2, "G", 2}, {c1, "C", 1}, {m1, "", 1}, {ontem, "G", 1}, {m2, "", 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        ASSERT_GT(c.codigo, 0);
        EXPECT_EQ(Coluna("NUMERO_SENHA", c.codigo).toInt(), c.numero);
        EXPECT_EQ(Coluna("COALESCE(SIGLA_SENHA, '')", c.codigo).toString().trimmed(), QString::fromLatin1(c.sigla));
        // No hour was passed to GeraSenha, so a value here was filled in on the way to the table.
        EXPECT_FALSE(Coluna("HORA_SENHA", c.codigo).isNull());
        EXPECT_EQ(Coluna("STATUS", c.codigo).toString(), "A");
    }
    EXPECT_EQ(Coluna("PREFERENCIAL", g2).toInt(), 0);
    EXPECT_EQ(Coluna("DATA_SENHA", ontem).toDate(), m_Hoje.addDays(-1));
    // A step of 0 reads the generator without advancing it. Its value must be the code of the last
    // ticket issued.
    EXPECT_EQ(Escalar("SELECT GEN_ID(CODATEND_SENHA_GEN, 0) FROM RDB$DATABASE").toInt(), m2);
}

TEST_F(Atend_SenhaCTRTest, UmNumeroDoDiaRepetidoERecusadoPeloBanco)
{
    const int g1 = Emite("G", 1);
    ASSERT_GT(g1, 0);
    // The code 900 is free, so the refusal can only come from the repeated letter, number and day.
    EXPECT_ANY_THROW(Sql(QStringLiteral("INSERT INTO ATEND_SENHA (CODATEND_SENHA, SIGLA_SENHA, NUMERO_SENHA, DATA_SENHA, "
                                        "STATUS, PREFERENCIAL) VALUES (900, 'G', 1, '%1', 'A', 1)")
                             .arg(m_Hoje.toString("yyyy-MM-dd"))));
}

// "PN" calls the preferential tickets first and "NP" the normal ones; "SP" and "SN" call one kind
// and leave the other waiting. "TD" follows arrival order until two normal tickets have been
// called in a row, then brings the next preferential forward. Starting at counter 2 the limit is
// already reached: 2 goes first, then 1 and 3, then 5 ahead of 4.
TEST_F(Atend_SenhaCTRTest, SP_CHAMASENHAChamaACabecaDaFilaPeloModoDoTerminal)
{
    struct Caso {
        const char* modo;
        int contador;
        QList<int> chamadas;  // numbers in the order they are called
    } casos[] = {
        // G-1 normal, G-2 preferential, G-3 normal, G-4 normal, G-5 preferential
        {"PN", 0, {2, 5, 1, 3, 4}},
        {"NP", 0, {1, 3, 4, 2, 5}},
        {"SP", 0, {2, 5}},
        {"SN", 0, {1, 3, 4}},
        {"TD", 0, {1, 2, 3, 4, 5}},
        {"TD", 2, {2, 1, 3, 5, 4}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modo + QString::number(c.contador).toStdString());
        // Emptying the table makes the numbers start at 1 again, which the expected lists rely on.
        Sql("DELETE FROM ATEND_SENHA");
        Modo(c.modo);
        Sql(QStringLiteral("UPDATE ATEND_TIPO SET CONTADOR_ATENDIMENTO = %1").arg(c.contador));
        for (int pref : {1, 0, 1, 1, 0})
            ASSERT_GT(Emite("G", pref), 0);
        QList<int> chamadas;
        for (;;) {
            // This SELECT has an effect: each run takes a ticket off the queue. A missing row also
            // converts to 0 and ends the loop.
            const int numero = Escalar("SELECT NUMERO FROM SP_CHAMASENHA('G', 1)").toInt();
            if (numero <= 0)
                break;
            chamadas << numero;
            // Keeps the loop from running forever if the procedure kept returning the same ticket.
            ASSERT_LE(chamadas.size(), 5);
        }
        EXPECT_EQ(chamadas, c.chamadas);
        // Tickets called are tied to terminal 1 and the rest are not; in "SP" that makes 2 of the
        // 5.
        EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ATEND_SENHA WHERE CODATEND_TERM = 1").toInt(), c.chamadas.size());
    }
    // A letter the terminal does not serve is never called.
    ASSERT_GT(Emite("C", 1), 0);
    EXPECT_EQ(Escalar("SELECT NUMERO FROM SP_CHAMASENHA('C', 1)").toInt(), 0);
}

// Two desks emptying one queue at once, without the semaphore: each ticket
// is given to one terminal only.
TEST_F(Atend_SenhaCTRTest, SP_CHAMASENHADisputadoSemSemaforoChamaCadaSenhaUmaVez)
{
    Modo("");
    constexpr int TOTAL = 40;
    // Every third ticket is preferential, 14 of the 40, so both kinds are disputed at the same
    // time.
    for (int i = 0; i < TOTAL; ++i)
        ASSERT_GT(Emite("G", i % 3 == 0 ? 0 : 1), 0);
    // Each thread writes to its own list, and the lists are read after both joins, so no lock is
    // needed.
    QList<int> chamadas[2];
    auto desk = [&](int p_Terminal) {
        // Each thread opens its own connection, so the two desks run in separate transactions, as
        // two computers would.
        auto conexao = NovaConexao();
        // A desk gives up after three empty answers in all, not after the first, so one empty
        // answer during the dispute does not end its work. The count is not reset by a ticket
        // called in between.
        for (int vazias = 0; vazias < 3;) {
            conexao->IniciaTransacao();
            int numero = 0;
            {
                TComandoFirebird comando(*conexao, QStringLiteral("SELECT NUMERO FROM SP_CHAMASENHA('G', ?)"));
                comando.DefineParametros({p_Terminal});
                comando.Abre();
                if (comando.Proximo())
                    numero = comando.Valor(0).toInt();
                comando.Fecha();
            }
            // Committing after each call ends the transaction that claimed the ticket, so the
            // other desk can see the claim and does not stay blocked by it.
            conexao->Commit();
            if (numero > 0)
                chamadas[p_Terminal - 1] << numero;
            else
                ++vazias;
        }
    };
    std::thread um(desk, 1), dois(desk, 2);
    um.join();
    dois.join();
    QList<int> todas = chamadas[0] + chamadas[1];
    std::sort(todas.begin(), todas.end());
    QList<int> esperadas;
    for (int i = 1; i <= TOTAL; ++i)
        esperadas << i;
    // Once sorted, a ticket called twice would show as a repeated number and a lost one as a gap.
    EXPECT_EQ(todas, esperadas);
    // The terminal stored in the table must be the desk that received the number, not merely one
    // of the two.
    for (int t : {1, 2})
        for (int numero : chamadas[t - 1])
            EXPECT_EQ(Escalar(QStringLiteral("SELECT CODATEND_TERM FROM ATEND_SENHA WHERE NUMERO_SENHA = %1 "
                                             "AND SIGLA_SENHA = 'G'").arg(numero)).toInt(), t);
}

TEST_F(Atend_SenhaCTRTest, ChamaSenhaLiberaOSemaforoEAvisaQuandoAFilaEstaVazia)
{
    ASSERT_GT(Emite("G", 1), 0);
    ASSERT_GT(Emite("G", 0), 0);
    // The terminals are in "PN" mode, so the preferential ticket goes first despite being issued
    // second. A normal ticket keeps the blank after its number.
    EXPECT_EQ(TAtend_SenhaCTR::ChamaSenha("G", 1), "G-2 Preferencial");
    EXPECT_EQ(TAtend_SenhaCTR::ChamaSenha("G", 1), "G-1 ");
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM SEMAFORO WHERE TIPO = 'SNH'").toInt(), 0);
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(m_Cliente->UltimaSenhaChamadaNesteTerminal(1, TDateTime::DeData(m_Hoje)), "G#2# Preferencial");

    EXPECT_EQ(TAtend_SenhaCTR::ChamaSenha("G", 1), "");
    EXPECT_EQ(Mensagens(), QStringList{"Nenhuma senha na fila de espera para este atendimento."});
    // The semaphore row must also be gone after an empty call, otherwise the next call from any
    // desk would find it taken.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM SEMAFORO WHERE TIPO = 'SNH'").toInt(), 0);

    // Held by another computer: nothing is called, and its hold stays.
    Gravador().Limpa();
    ASSERT_GT(Emite("G", 1), 0);
    // Shortens the wait between attempts so that giving up takes little time. The setting is
    // static, so the interval is put back to 1000 right after the call.
    TDMClient::DefineIntervaloSemaforoMs(1);
    Sql("INSERT INTO SEMAFORO (TIPO, COMPUTADOR, DATA_HORA) VALUES ('SNH', 'OUTRO', CURRENT_TIMESTAMP)");
    EXPECT_EQ(TAtend_SenhaCTR::ChamaSenha("G", 1), "");
    TDMClient::DefineIntervaloSemaforoMs(1000);
    // A busy semaphore also returns an empty text, but without the empty queue message.
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(Escalar("SELECT COMPUTADOR FROM SEMAFORO WHERE TIPO = 'SNH'").toString(), "OUTRO");
    // The ticket still has no terminal, so it remains in the queue.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ATEND_SENHA WHERE CODATEND_TERM IS NULL").toInt(), 1);
}

// "X" is a request and not a stored status: from 'A' it ends in 'F', and on a finished ticket it
// is accepted with no change. "C" is accepted from 'E' but not from 'A' or 'R'. Asking for "E"
// reopens 'C' and 'R' but fails on 'F' and 'N'.
TEST_F(Atend_SenhaCTRTest, TransicoesDeStatus)
{
    struct Caso {
        const char* antes;
        const char* pedido;
        bool aceito;
        const char* depois;
    } casos[] = {
        {"A", "X", true, "F"},  {"F", "X", true, "F"},  {"A", "E", true, "E"},  {"A", "R", true, "R"},
        {"A", "C", false, "A"}, {"E", "C", true, "C"},  {"C", "E", true, "E"},  {"R", "E", true, "E"},
        {"R", "F", true, "F"},  {"R", "C", false, "R"}, {"F", "E", false, "F"}, {"N", "E", false, "N"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.antes) + "->" + c.pedido);
        const int cod = Emite("G", 1);
        // The starting status is written straight to the table, since going through the controller
        // would apply the very rules under test.
        Sql(QStringLiteral("UPDATE ATEND_SENHA SET STATUS = '%1' WHERE CODATEND_SENHA = %2")
                .arg(QString::fromLatin1(c.antes))
                .arg(cod));
        EXPECT_EQ(TAtend_SenhaCTR::AtualizaStatusSenha(cod, QString::fromLatin1(c.pedido)), c.aceito);
        // A refused request must leave the old status in place, so it is read back in those rows
        // too.
        EXPECT_EQ(TAtend_SenhaCTR::RetornaStatusSenha(cod), QString::fromLatin1(c.depois));
    }
    EXPECT_FALSE(TAtend_SenhaCTR::AtualizaStatusSenha(99999, "X"));
    EXPECT_EQ(TAtend_SenhaCTR::RetornaStatusSenha(99999), "");
}

// "L" puts a ticket in service back in the queue, unless it has entries saved or on screen. "D"
// deletes it even with a saved entry. "N" marks the customer as absent if the supervisor agrees.
// Tickets in 'N' or 'F' are refused with a message, and one in 'A' is refused silently.
TEST_F(Atend_SenhaCTRTest, LiberaSenhaPeloStatusELancamentos)
{
    struct Caso {
        const char* nome;
        const char* status;
        bool lancamentoSalvo;
        int qtdeLanc;
        const char* tipo;
        bool libera;  // supervisor's answer
        bool resultado;
        const char* depois;  // "-" deleted
        const char* mensagem;
    } casos[] = {
        {"volta a fila", "E", false, 0, "L", true, true, "A", ""},
        {"em recebimento volta", "R", false, 0, "L", true, true, "A", ""},
        {"com lancamento salvo", "E", true, 0, "L", true, false, "E", "Operação não permitida.\r\nSenha já possui lancamentos."},
        {"com lancamento na tela", "E", false, 2, "L", true, false, "E", "Operação não permitida.\r\nSenha já possui lancamentos."},
        {"excluida com lancamento", "E", true, 0, "D", true, true, "-", ""},
        {"esperando nao muda", "A", false, 0, "L", true, false, "A", ""},
        {"nao compareceu liberada", "E", false, 0, "N", true, true, "N", ""},
        {"nao compareceu recusada", "E", false, 0, "N", false, false, "E", ""},
        {"ja nao compareceu", "N", false, 0, "D", true, false, "N", "Operação não permitida.\r\nSenha marcada como cliente não compareceu"},
        {"ja finalizada", "F", false, 0, "L", true, false, "F", "Operação não permitida.\r\nSenha já finalizada"},
    };
    // Grows across the rows because the entries of earlier rows stay in the table and each needs
    // its own code.
    int lanc = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Gravador().Limpa();
        m_Pedidos.clear();
        m_Libera = c.libera;
        const int cod = Emite("G", 1);
        // The ticket is given to terminal 2 while the release is made as terminal 1, so a change
        // of owner can be seen below.
        Sql(QStringLiteral("UPDATE ATEND_SENHA SET STATUS = '%1', CODATEND_TERM = 2, HORA_ATEND = '09:00' "
                           "WHERE CODATEND_SENHA = %2")
                .arg(QString::fromLatin1(c.status))
                .arg(cod));
        if (c.lancamentoSalvo)
            Sql(QStringLiteral("INSERT INTO ATEND_LANCAMENTO (CODATEND_LANC, CODATEND_SENHA) VALUES (%1, %2)")
                    .arg(++lanc)
                    .arg(cod));
        EXPECT_EQ(TAtend_SenhaCTR::LiberaSenha(cod, QString::fromLatin1(c.tipo), c.qtdeLanc), c.resultado);
        // The row is counted first because the status of a missing ticket reads as an empty text;
        // "-" tells a deletion apart from that.
        const QString depois = Escalar(QStringLiteral("SELECT COUNT(*) FROM ATEND_SENHA WHERE CODATEND_SENHA = %1").arg(cod)).toInt()
                                   ? TAtend_SenhaCTR::RetornaStatusSenha(cod)
                                   : QStringLiteral("-");
        EXPECT_EQ(depois, QString::fromLatin1(c.depois));
        EXPECT_EQ(Mensagens().join(""), QString::fromUtf8(c.mensagem));
        // Looks at tickets that really went back to the queue. Terminal and hour must be empty,
        // since a ticket with a terminal counts as already called.
        if (QLatin1String(c.depois) == QLatin1String("A") && QLatin1String(c.status) != QLatin1String("A")) {
            EXPECT_TRUE(Coluna("CODATEND_TERM", cod).isNull());
            EXPECT_TRUE(Coluna("HORA_ATEND", cod).isNull());
        }
        if (QLatin1String(c.tipo) == QLatin1String("N") && QLatin1String(c.status) == QLatin1String("E")) {
            const QString numero = Coluna("NUMERO_SENHA", cod).toString();
            // The supervisor is asked whether the answer is yes or no, and the request names the
            // ticket by letter and number.
            EXPECT_EQ(m_Pedidos, QStringList{"0055|/CSENHA NÃO COMPARECEU: G-" + numero +
                                             "|/IAutorizar marcar senha como NÃO COMPARECEU."});
            if (c.resultado) {
                // An authorised absence is recorded under the terminal that marked it, so 2
                // becomes 1.
                EXPECT_EQ(Coluna("CODATEND_TERM", cod).toInt(), 1);
            }
        }
    }
}

// Each entry is code, letter, number and kind, joined by "#", with kind 0 for preferential. In the
// first row two normal tickets pass, 4 is brought ahead of 3, then 3 and 5 pass and 6 follows. At
// counter 2 the preferential goes straight to the front, and with none waiting the order stays as
// it was. Letters are not mixed, and modes other than "TD" leave the list alone.
TEST_F(Atend_SenhaCTRTest, OrdenaSenhasIntercalaAsPreferenciais)
{
    struct Caso {
        const char* nome;
        const char* modo;
        int contador;
        QStringList entrada, saida;
    } casos[] = {
        {"exemplo", "TD", 0, {"1#G#1#1", "2#G#2#1", "3#G#3#1", "4#G#1#0", "5#G#4#1", "6#G#2#0"},
         {"1#G#1#1", "2#G#2#1", "4#G#1#0", "3#G#3#1", "5#G#4#1", "6#G#2#0"}},
        {"quatro normais", "TD", 0, {"1#G#1#1", "2#G#2#1", "3#G#3#1", "4#G#4#1", "5#G#1#0"},
         {"1#G#1#1", "2#G#2#1", "5#G#1#0", "3#G#3#1", "4#G#4#1"}},
        {"contador ja no limite", "TD", 2, {"1#G#1#1", "2#G#2#1", "3#G#3#1", "4#G#4#1", "5#G#1#0"},
         {"5#G#1#0", "1#G#1#1", "2#G#2#1", "3#G#3#1", "4#G#4#1"}},
        {"sem preferencial", "TD", 2, {"1#G#1#1", "2#G#2#1"}, {"1#G#1#1", "2#G#2#1"}},
        {"grupos por letra", "TD", 0, {"1#C#1#1", "2#C#2#1", "3#C#3#1", "4#C#1#0", "5#G#1#1", "6#G#1#0"},
         {"1#C#1#1", "2#C#2#1", "4#C#1#0", "3#C#3#1", "5#G#1#1", "6#G#1#0"}},
        {"outro modo", "PN", 2, {"1#G#1#1", "2#G#2#1", "3#G#3#1", "4#G#1#0"}, {"1#G#1#1", "2#G#2#1", "3#G#3#1", "4#G#1#0"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql(QStringLiteral("UPDATE ATEND_TIPO SET CONTADOR_ATENDIMENTO = %1").arg(c.contador));
        QStringList lista = c.entrada;
        // The list is reordered in place, so each row works on a copy of its input.
        TAtend_SenhaCTR::OrdenaSenhas(lista, QString::fromLatin1(c.modo));
        EXPECT_EQ(lista, c.saida);
    }
}

TEST_F(Atend_SenhaCTRTest, RetornaListaSenhasComESemTempoDeEspera)
{
    ASSERT_GT(Emite("G", 1), 0);
    ASSERT_GT(Emite("G", 0), 0);
    ASSERT_GT(Emite("C", 0), 0);  // not served at this terminal
    // The list follows the terminal's "PN" mode, so it shows the order of calling and not the
    // order of arrival.
    EXPECT_EQ(TAtend_SenhaCTR::RetornaListaSenhas("BALCAO01", 1, "", false),
              (QStringList{"G-2 Preferencial", "G-1 "}));
    const QStringList comTempo = TAtend_SenhaCTR::RetornaListaSenhas("BALCAO01", 1, "", true);
    ASSERT_EQ(comTempo.size(), 2);
    EXPECT_TRUE(comTempo[0].startsWith("G-2    Preferencial    ")) << comTempo[0].toStdString();
    // A normal ticket has twelve blanks where the word "Preferencial" would be, so both prefixes
    // are 23 characters long and the waiting times line up.
    const QString semPreferencial = "G-1   " + QString(" ") + QString(12, ' ') + QString(4, ' ');
    EXPECT_TRUE(comTempo[1].startsWith(semPreferencial)) << comTempo[1].toStdString();
    // The waiting time changes from run to run, so the test checks that something follows the
    // prefix, not its value.
    EXPECT_GT(comTempo[1].size(), semPreferencial.size());
}

}  // namespace
