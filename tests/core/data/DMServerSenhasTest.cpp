/*
 * Exercises the ticket queue of the server module against a test database: which waiting tickets a
 * terminal is offered and in what order, which changes of state are accepted, and what is left in
 * ATEND_SENHA afterwards. SetUp adds two terminals and four kinds; a test then inserts tickets
 * with Senha, calls the module and reads the rows back with Coluna, so the answer and the stored
 * row are checked separately. Inserting the rows directly lets a ticket start in whatever state a
 * case needs. The last test repeats the main calls through TDMClient.
 */
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"

#include <QRegularExpression>

namespace {

// The queue and last-call lookups take the day as an argument, so a fixed date keeps their results
// independent of the day the tests run. Tickets of other days are made from it with addDays.
const QDate DIA(2026, 12, 16);

class DMServerSenhasTest : public TTesteComServidor {
protected:
    void SetUp() override
    {
        TTesteComServidor::SetUp();
        Sql("INSERT INTO ATEND_TERMINAL (CODATEND_TERM, NOME_TERM, ATENDIMENTO) VALUES (1, 'BALCAO01', 'PN')");
        Sql("INSERT INTO ATEND_TERMINAL (CODATEND_TERM, NOME_TERM, ATENDIMENTO) VALUES (7, 'BALCAO07', 'PN')");
        Sql("INSERT INTO ATEND_TIPO (CODATEND_TIPO, TITULO, SIGLA, STATUS, CONTADOR_ATENDIMENTO) "
            "VALUES (1, 'GERAL', 'G', 'A', 3)");
        Sql("INSERT INTO ATEND_TIPO (CODATEND_TIPO, TITULO, SIGLA, STATUS, CONTADOR_ATENDIMENTO) "
            "VALUES (2, 'CERTIDAO', 'C', 'A', 2)");
        // Shares the letter G with kind 1 but is inactive. Its counter of 10 differs from the 3 of
        // the active kind, so a lookup by letter that counted it would give 10 or 13 instead of
        // the expected 3.
        Sql("INSERT INTO ATEND_TIPO (CODATEND_TIPO, TITULO, SIGLA, STATUS, CONTADOR_ATENDIMENTO) "
            "VALUES (3, 'ANTIGO', 'G', 'I', 10)");
        Sql("INSERT INTO ATEND_TIPO (CODATEND_TIPO, TITULO, SIGLA, STATUS, CONTADOR_ATENDIMENTO) "
            "VALUES (4, 'OUTRO', 'X', 'A', 1)");
        // Terminal 1 serves kinds 1 and 2, that is G and C. Terminal 7 gets no row here and so has
        // an empty queue, and the active kind X is tied to neither terminal.
        Sql("INSERT INTO ATEND_CONFIG_TERM (CODATEND_TERM, CODATEND_TIPO) VALUES (1, 1)");
        Sql("INSERT INTO ATEND_CONFIG_TERM (CODATEND_TERM, CODATEND_TIPO) VALUES (1, 2)");
    }
    // A ticket issued at 08:00; terminal 0 for none.
    void Senha(int p_Cod, const QString& p_Sigla, int p_Numero, int p_Preferencial, const QString& p_Status = "A",
               int p_Terminal = 0, const QDate& p_Dia = DIA) const
    {
        // The terminal goes in unquoted, as digits or as the word NULL, while letter, day and
        // status are pasted between quotes and so must hold no apostrophe. HORA_ATEND is not among
        // the columns: a call time found later was written by the module, not by this insert.
        Sql(QStringLiteral("INSERT INTO ATEND_SENHA (CODATEND_SENHA, CODATEND_TERM, SIGLA_SENHA, NUMERO_SENHA, "
                           "DATA_SENHA, HORA_SENHA, STATUS, PREFERENCIAL) VALUES (%1, %2, '%3', %4, '%5', "
                           "'08:00:00', '%6', %7)")
                .arg(p_Cod)
                .arg(p_Terminal > 0 ? QString::number(p_Terminal) : QStringLiteral("NULL"))
                .arg(p_Sigla)
                .arg(p_Numero)
                .arg(p_Dia.toString("yyyy-MM-dd"))
                .arg(p_Status)
                .arg(p_Preferencial));
    }
    // The first argument is pasted as an SQL expression, not only a column name, which is what
    // allows COALESCE(CODATEND_TERM, 0) to read a missing terminal as 0.
    QVariant Coluna(const char* p_Coluna, int p_Cod) const
    {
        return Escalar(QStringLiteral("SELECT %1 FROM ATEND_SENHA WHERE CODATEND_SENHA = %2")
                           .arg(QString::fromLatin1(p_Coluna))
                           .arg(p_Cod));
    }
    // The codes of the queue's lines, in order.
    static QStringList Codigos(const QString& p_Fila)
    {
        // Every line ends with '|', so the split leaves an empty last piece that must be dropped:
        // "3#C#1#1|2#G#2#0|" gives 3 and 2.
        QStringList r;
        for (const QString& linha : p_Fila.split('|', Qt::SkipEmptyParts))
            r << linha.section('#', 0, 0);
        return r;
    }

};

TEST_F(DMServerSenhasTest, FilaDoTerminalPeloModoDeAtendimento)
{
    // Codes 1 to 4 belong in the queue of terminal 1. Each of 5 to 9 misses exactly one condition,
    // so a stray code in a result points to the condition that was lost.
    Senha(1, "G", 1, 1);
    Senha(2, "G", 2, 0);
    Senha(3, "C", 1, 1);
    Senha(4, "G", 3, 0);
    Senha(5, "G", 4, 1, "E");                  // called already
    Senha(6, "G", 5, 1, "A", 7);               // taken by another terminal
    Senha(7, "X", 1, 0);                       // a kind this terminal does not serve
    Senha(8, "G", 6, 0, "A", 0, DIA.addDays(-1));  // another day
    Senha(9, "g", 7, 0);                       // letters compared with case
    // C comes before G in each list, so ticket 3 leads unless the mode drops it: "SP" keeps only
    // preferential tickets, and the single C ticket is normal. Within G, "PN" puts 2 and 4 before
    // 1. An unknown mode such as "ZZ" behaves like the empty one.
    const std::pair<const char*, QStringList> casos[] = {
        {"PN", {"3", "2", "4", "1"}},  // preferential (0) first within each kind
        {"NP", {"3", "1", "2", "4"}},  // normal (1) first
        {"SP", {"2", "4"}},            // only preferential
        {"SN", {"3", "1"}},            // only normal
        {"", {"3", "1", "2", "4"}},    // order of issue within each kind
        {"ZZ", {"3", "1", "2", "4"}},
    };
    for (const auto& [modo, esperado] : casos) {
        // The mode is changed in the table while the same module stays in use, so the expected
        // lists also require it to be read again at each call.
        Sql(QStringLiteral("UPDATE ATEND_TERMINAL SET ATENDIMENTO = '%1' WHERE CODATEND_TERM = 1")
                .arg(QString::fromLatin1(modo)));
        const QString fila =
            m_Servidor->RetornaSenhasParaAtendimento_Cartorio(QStringLiteral("BALCAO01"), TDateTime::DeData(DIA), false);
        EXPECT_EQ(Codigos(fila), esperado) << modo << " " << fila.toStdString();
        EXPECT_TRUE(fila.isEmpty() || fila.endsWith('|')) << modo;
    }

    // The loop leaves the mode at "ZZ"; the exact texts below need "PN" again. A line is code,
    // letter, number and the preferential mark, where 0 means preferential.
    Sql("UPDATE ATEND_TERMINAL SET ATENDIMENTO = 'PN' WHERE CODATEND_TERM = 1");
    EXPECT_EQ(m_Servidor->RetornaSenhasParaAtendimento_Cartorio(QStringLiteral("BALCAO01"), TDateTime::DeData(DIA),
                                                                false),
              QStringLiteral("3#C#1#1|2#G#2#0|4#G#3#0|1#G#1#1|"));
    // With the waiting time every line has a fifth part hh:nn:ss.
    const QString comTempo =
        m_Servidor->RetornaSenhasParaAtendimento_Cartorio(QStringLiteral("BALCAO01"), TDateTime::DeData(DIA), true);
    const QStringList linhas = comTempo.split('|', Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 4) << comTempo.toStdString();
    for (const QString& l : linhas) {
        const QStringList partes = l.split('#');
        // Must be an ASSERT: partes[4] is read next and exists only when the line has five parts.
        // Only the shape of the time is compared, not its value.
        ASSERT_EQ(partes.size(), 5) << l.toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(partes[4]).hasMatch())
            << l.toStdString();
    }
    EXPECT_EQ(Codigos(comTempo), (QStringList{"3", "2", "4", "1"}));

    // A terminal serving nothing, or unknown, has an empty queue.
    EXPECT_EQ(m_Servidor->RetornaSenhasParaAtendimento_Cartorio(QStringLiteral("BALCAO07"), TDateTime::DeData(DIA),
                                                                true),
              QString());
    // The apostrophes belong to the name being looked up. Pasted into the statement, the text
    // would turn the condition into one that is true for each row, and the queue would not be
    // empty.
    EXPECT_EQ(m_Servidor->RetornaSenhasParaAtendimento_Cartorio(QStringLiteral("BALCAO01' OR ''='"),
                                                                TDateTime::DeData(DIA), false),
              QString());
}

TEST_F(DMServerSenhasTest, TransicoesDeEstado)
{
    // The first four fields are the starting row and the arguments, the other four the expected
    // answer and row. The answer and the row are independent: from E without a terminal, E by
    // terminal 2 answers true and yet leaves the terminal empty.
    struct Caso {
        const char* atual;
        int terminal;
        const char* novo;
        int argTerminal;
        bool resposta;
        const char* depois;
        int terminalDepois;  // 0: none
        bool chamada;        // HORA_ATEND set
    };
    // X is a request, not a stored state: it ends as F, even from A or N, where asking for F or
    // leaving N otherwise is refused. In these cases the call time is written only on the step
    // from A to E; R to E and a repeated E leave it empty.
    const Caso casos[] = {
        {"A", 0, "E", 7, true, "E", 7, true},   // a waiting ticket called by terminal 7
        {"A", 0, "E", 0, true, "E", 0, true},   // no terminal given: only state and time
        {"A", 1, "E", 7, true, "E", 1, true},   // keeps the terminal it already has
        {"F", 0, "A", 7, false, "F", 0, false},
        {"F", 0, "X", 0, true, "F", 0, false},
        {"N", 0, "X", 0, true, "F", 0, false},
        {"A", 0, "X", 0, true, "F", 0, false},
        {"R", 0, "X", 0, true, "F", 0, false},
        {"A", 0, "R", 0, true, "R", 0, false},
        {"A", 0, "N", 0, false, "A", 0, false},
        {"A", 0, "F", 0, false, "A", 0, false},
        {"E", 0, "F", 0, true, "F", 0, false},
        {"E", 1, "E", 1, true, "E", 1, false},   // the terminal holding it takes it again
        {"E", 1, "E", 2, false, "E", 1, false},  // another terminal is refused
        {"E", 1, "E", 0, false, "E", 1, false},
        {"E", 0, "E", 2, true, "E", 0, false},   // held by none
        {"E", 0, "C", 0, true, "C", 0, false},
        {"C", 0, "F", 0, true, "F", 0, false},
        {"R", 0, "E", 0, true, "E", 0, false},
        {"R", 0, "F", 0, true, "F", 0, false},
        {"R", 0, "A", 0, false, "R", 0, false},
        {"N", 0, "E", 7, false, "N", 0, false},
        {"N", 0, "A", 0, false, "N", 0, false},
    };
    int cod = 100;
    for (const Caso& c : casos) {
        ++cod;
        // The code doubles as the ticket number, so each case has a ticket of its own and cannot
        // be affected by the row of an earlier case.
        Senha(cod, "G", cod, 1, QString::fromLatin1(c.atual), c.terminal);
        const std::string nome = std::string(c.atual) + "->" + c.novo + " term " + std::to_string(c.argTerminal);
        EXPECT_EQ(m_Servidor->AtualizaStatusSenha(cod, QString::fromLatin1(c.novo), c.argTerminal), c.resposta) << nome;
        EXPECT_EQ(Coluna("STATUS", cod).toString(), QString::fromLatin1(c.depois)) << nome;
        EXPECT_EQ(Coluna("COALESCE(CODATEND_TERM, 0)", cod).toInt(), c.terminalDepois) << nome;
        EXPECT_EQ(!Coluna("HORA_ATEND", cod).isNull(), c.chamada) << nome;
    }
    EXPECT_FALSE(m_Servidor->AtualizaStatusSenha(9999, QStringLiteral("X"), 0));  // no such ticket
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ATEND_SENHA WHERE CODATEND_SENHA = 9999").toInt(), 0);
    // A refused change is reported by the returned false alone; the user is shown no message.
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(DMServerSenhasTest, UltimaChamadaLiberacaoNaoComparecimentoEExclusao)
{
    // For terminal 7 on DIA, 12 is finished, 13 belongs to terminal 1 and 14 to the next day. That
    // leaves 11 and then 10, which counts although its status is still A, because it already
    // carries the terminal.
    Senha(10, "G", 3, 1, "A", 7);
    Senha(11, "C", 4, 0, "E", 7);
    Senha(12, "G", 5, 1, "F", 7);
    Senha(13, "G", 6, 1, "E", 1);
    Senha(14, "G", 7, 1, "E", 7, DIA.addDays(1));
    const TDateTime dia = TDateTime::DeData(DIA);
    EXPECT_EQ(m_Servidor->UltimaSenhaChamadaNesteTerminal(7, dia), QStringLiteral("C#4# Preferencial"));
    // Finishing 11 takes it out of the lookup, so the answer falls back to ticket 10. The third
    // part is empty there, since 10 is a normal ticket, while 11 had the mark 0.
    ASSERT_TRUE(m_Servidor->AtualizaStatusSenha(11, QStringLiteral("X"), 0));
    EXPECT_EQ(m_Servidor->UltimaSenhaChamadaNesteTerminal(7, dia), QStringLiteral("G#3#"));
    EXPECT_EQ(m_Servidor->UltimaSenhaChamadaNesteTerminal(7, TDateTime::DeData(DIA.addDays(-1))), QString());

    // Back to the queue: no terminal, no call time.
    ASSERT_TRUE(m_Servidor->AtualizaStatusSenha(10, QStringLiteral("E"), 7));
    EXPECT_FALSE(Coluna("HORA_ATEND", 10).isNull());
    ASSERT_TRUE(m_Servidor->LiberaSenhaParaNovoAtendimento(10));
    EXPECT_EQ(Coluna("STATUS", 10).toString(), QStringLiteral("A"));
    EXPECT_TRUE(Coluna("CODATEND_TERM", 10).isNull());
    EXPECT_TRUE(Coluna("HORA_ATEND", 10).isNull());

    // The ticket has to be called again first, because the release put it back to A and a no-show
    // is accepted only from service. The no-show then replaces terminal 7 by the 1 passed in and,
    // unlike a release, keeps the call time.
    ASSERT_TRUE(m_Servidor->AtualizaStatusSenha(10, QStringLiteral("E"), 7));
    ASSERT_TRUE(m_Servidor->MarcarSenhaComoNaoCompareceu(10, 1));
    EXPECT_EQ(Coluna("STATUS", 10).toString(), QStringLiteral("N"));
    EXPECT_EQ(Coluna("CODATEND_TERM", 10).toInt(), 1);
    EXPECT_FALSE(Coluna("HORA_ATEND", 10).isNull());

    EXPECT_EQ(m_Servidor->RetornaStatusSenha(13), QStringLiteral("E"));
    ASSERT_TRUE(m_Servidor->ExcluirSenha(13));
    EXPECT_EQ(m_Servidor->RetornaStatusSenha(13), QString());
    // Five tickets were inserted and only 13 was deleted; the no-show and the finished ones keep
    // their rows.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ATEND_SENHA").toInt(), 4);

    EXPECT_EQ(m_Servidor->RetornaContadorAtendimento_Cartorio(0, QStringLiteral("G")), 3);  // active kinds only
    EXPECT_EQ(m_Servidor->RetornaContadorAtendimento_Cartorio(0, QStringLiteral("Z")), 0);
    EXPECT_EQ(m_Servidor->RetornaContadorAtendimento_Cartorio(0, QStringLiteral("G' OR ''='")), 0);
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

// Back to the queue and no-show take a ticket only in service or at the cash
// desk without charges: a finished, waiting or charged ticket stays as it is.
TEST_F(DMServerSenhasTest, LiberacaoENaoComparecimentoSoDeSenhaEmAtendimento)
{
    struct Caso {
        const char* status;
        bool lancamento;
        bool aceita;
    };
    const Caso casos[] = {
        {"E", false, true}, {"R", false, true}, {"F", false, false}, {"N", false, false},
        {"A", false, false}, {"C", false, false}, {"E", true, false},
    };
    // Seven cases, each run as release and as no-show, use codes 201 to 214. Starting at terminal
    // 7 makes the outcomes distinct: a release leaves 0, a no-show 1, and a refusal must leave 7.
    int cod = 200;
    for (const Caso& c : casos)
        for (bool naoCompareceu : {false, true}) {
            ++cod;
            Senha(cod, "G", cod, 1, QString::fromLatin1(c.status), 7);
            if (c.lancamento)
                Sql(QStringLiteral("INSERT INTO ATEND_LANCAMENTO (CODATEND_LANC, CODATEND_SENHA) VALUES (%1, %1)")
                        .arg(cod));
            const std::string nome = std::string(c.status) + (c.lancamento ? " charged" : "") +
                                     (naoCompareceu ? " no-show" : " release");
            const bool r = naoCompareceu ? m_Servidor->MarcarSenhaComoNaoCompareceu(cod, 1)
                                         : m_Servidor->LiberaSenhaParaNovoAtendimento(cod);
            EXPECT_EQ(r, c.aceita) << nome;
            const QString depois = c.aceita ? (naoCompareceu ? "N" : "A") : QString::fromLatin1(c.status);
            EXPECT_EQ(Coluna("STATUS", cod).toString(), depois) << nome;
            EXPECT_EQ(Coluna("COALESCE(CODATEND_TERM, 0)", cod).toInt(), c.aceita ? (naoCompareceu ? 1 : 0) : 7) << nome;
        }
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(DMServerSenhasTest, PeloModuloCliente)
{
    // The client module is created without arguments and must reach the same database: the tickets
    // inserted directly below have to appear in its answers.
    TDMClient cliente;
    Senha(1, "G", 1, 1);
    Senha(2, "G", 2, 0);
    const TDateTime dia = TDateTime::DeData(DIA);
    EXPECT_EQ(cliente.RetornaSenhasParaAtendimento_Cartorio(QStringLiteral("BALCAO01"), dia, false),
              QStringLiteral("2#G#2#0|1#G#1#1|"));
    // Terminal 7 may call a G ticket although it serves no kinds: the configuration limits the
    // queue it is offered, not this change of state.
    ASSERT_TRUE(cliente.AtualizaStatusSenha(2, QStringLiteral("E"), 7));
    EXPECT_EQ(cliente.RetornaStatusSenha(2), QStringLiteral("E"));
    EXPECT_EQ(cliente.UltimaSenhaChamadaNesteTerminal(7, dia), QStringLiteral("G#2# Preferencial"));
    EXPECT_EQ(cliente.RetornaSenhasParaAtendimento_Cartorio(QStringLiteral("BALCAO01"), dia, false),
              QStringLiteral("1#G#1#1|"));
    ASSERT_TRUE(cliente.LiberaSenhaParaNovoAtendimento(2));
    // Ticket 1 must be in service before it can be marked as a no-show, so this call is a
    // precondition of the next.
    ASSERT_TRUE(cliente.AtualizaStatusSenha(1, QStringLiteral("E"), 1));
    ASSERT_TRUE(cliente.MarcarSenhaComoNaoCompareceu(1, 1));
    EXPECT_EQ(cliente.RetornaStatusSenha(1), QStringLiteral("N"));
    ASSERT_TRUE(cliente.ExcluirSenha(1));
    EXPECT_EQ(cliente.RetornaStatusSenha(1), QString());
    EXPECT_EQ(cliente.RetornaContadorAtendimento_Cartorio(1, QStringLiteral("C")), 2);
    // The module stays for the next call, with no transaction left open.
    ASSERT_NE(cliente.FDMServerClient(), nullptr);
    EXPECT_FALSE(cliente.FDMServerClient()->SQLConnectionServer().EmTransacao());
}

}  // namespace
