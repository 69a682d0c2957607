/*
 * Runs the cash desk's TInfoCaixa against a Firebird test database: which shift counts as open,
 * how a ticket is found, created or refused, and which waiting tickets raise the alert. The tests
 * seed rows by SQL, call the class, then compare its getters, the rows left in the tables and the
 * messages caught by the recording presenter. The class is a singleton and takes "today" from the
 * stored server date or the program's clock, so those process-wide values are set before a test
 * and reset after it. A second fixture fills a queue of tickets to check the counts behind the
 * service buttons.
 */
#include "acts/caixa/InfoCaixa.h"
#include "core/data/FbCliente.h"
#include "core/data/RelogioPrograma.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"

#include <QDir>
#include <QFile>

#include <thread>

namespace {

// 86,400,000 ms: as a clock offset it gives the same time of day on the following date.
constexpr qint64 UM_DIA_MS = qint64(24) * 3600 * 1000;

// Gives the tests a database with one terminal, one clerk and one cash desk, plus helpers that
// write shifts and tickets straight into the tables, so that a row can be put in a state without
// going through the class under test.
class TInfoCaixaTeste : public TTesteComServidor {
protected:
    TInfoCaixaTeste()
        : TTesteComServidor(true)
    {
    }
    void SetUp() override
    {
        // The base class goes first, because the lines below already query and fill the database.
        TTesteComServidor::SetUp();
        // The day is asked of the database and not of Qt, so that rows dated with m_Hoje agree
        // with statements that use CURRENT_DATE.
        m_Hoje = Escalar("SELECT CURRENT_DATE FROM RDB$DATABASE").toDate();
        // Cleared before the update because Atualiza refuses a date earlier than the one it holds;
        // a later date left by another test would otherwise stay in force.
        DataServidor::Limpa();
        DataServidor::Atualiza(TDateTime::DeData(m_Hoje));
        // Must match the terminal row inserted next: BuscaSenhaLivre writes this code on the
        // tickets it creates or takes into service.
        TCartorio::CodTerminalAtendimento = 1;
        Sql("INSERT INTO ATEND_TERMINAL (CODATEND_TERM, NOME_TERM, ATENDIMENTO) VALUES (1, 'BALCAO01', 'PN')");
        // Keys 7 here and 3 below are the ones Secao writes into its shifts, so the clerk's and
        // the cash desk's names can be found from a shift.
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, CARGO, CARGO_ZUZADADI) VALUES (7, 'MARIA CAIXA', 'ESCREVENTE', 'ESCREVENTE')");
        Sql("INSERT INTO ATEND_CAIXA (CODATEND_CAIXA, NOME_CAIXA) VALUES (3, 'CAIXA PRINCIPAL')");
    }
    void TearDown() override
    {
        // A clock offset outlives the test that set it, so it goes back to zero here even when a
        // check has failed.
        RelogioPrograma::DefineDiferencaMs(0);
        TCartorio::CodTerminalAtendimento = 0;
        DataServidor::Limpa();
        // The instance keeps its first log flag and the last shift it read; releasing it makes the
        // next test start from a new one.
        TInfoCaixa::Libera();
        TTesteComServidor::TearDown();
    }
    // A shift of the cash desk 3 opened by clerk 7; no closing date when open.
    void Secao(int p_Cod, QDate p_Abertura, const char* p_Hora, bool p_Aberta, const char* p_Computador = "CAIXA01") const
    {
        // An open shift has status A and a NULL closing date; a closed one has status F and is
        // closed on its opening day. The quotes are added together with the date, since NULL must
        // reach the statement unquoted.
        Sql(QStringLiteral("INSERT INTO ATEND_SECAOCX (CODATEND_SECAOCX, DATA_ABERTURA, HORA_ABERTURA, DATA_FECHAMENTO, "
                           "STATUS, COD_USUARIO, CODATEND_CAIXA, COMPUTADOR) VALUES (%1, '%2', '%3', %4, '%5', 7, 3, "
                           "'%6')")
                .arg(p_Cod)
                .arg(p_Abertura.toString("yyyy-MM-dd"), QString::fromLatin1(p_Hora),
                     p_Aberta ? QStringLiteral("NULL") : "'" + p_Abertura.toString("yyyy-MM-dd") + "'",
                     p_Aberta ? QStringLiteral("A") : QStringLiteral("F"), QString::fromLatin1(p_Computador)));
    }
    // A ticket as the desk or the cash desk left it; its key.
    int Senha(const char* p_Sigla, int p_Numero, const char* p_Status, QDate p_Dia = QDate()) const
    {
        // Keys are counted here, from 101, and leave the database's ticket generator untouched.
        const int cod = ++m_Chaves;
        // An empty prefix is stored as NULL, the form a manual ticket has, and an invalid day
        // means today. PREFERENCIAL is 1, that is, not preferential.
        Sql(QStringLiteral("INSERT INTO ATEND_SENHA (CODATEND_SENHA, SIGLA_SENHA, NUMERO_SENHA, DATA_SENHA, HORA_SENHA, "
                           "STATUS, PREFERENCIAL) VALUES (%1, %2, %3, '%4', '08:00', '%5', 1)")
                .arg(cod)
                .arg(*p_Sigla ? "'" + QString::fromUtf8(p_Sigla) + "'" : QStringLiteral("NULL"))
                .arg(p_Numero)
                .arg((p_Dia.isValid() ? p_Dia : m_Hoje).toString("yyyy-MM-dd"), QString::fromLatin1(p_Status)));
        return cod;
    }
    // Reads the status back from the table, trimmed so that padding blanks cannot spoil a
    // comparison with a one-letter code.
    QString Status(int p_Cod) const
    {
        return Escalar(QStringLiteral("SELECT STATUS FROM ATEND_SENHA WHERE CODATEND_SENHA = %1").arg(p_Cod))
            .toString()
            .trimmed();
    }
    // The recorded texts in the order shown. Tests join them with "|", so one comparison covers
    // both a wrong text and an unexpected extra message; an empty result means nothing was shown.
    QStringList Mensagens() const
    {
        QStringList r;
        for (const auto& m : Gravador().mensagens)
            r << m.texto;
        return r;
    }
    // The "N" takes effect just when no instance exists yet; otherwise the existing one comes back
    // with the flag it already has.
    TInfoCaixa& Info() const { return *TInfoCaixa::GetInstance(QStringLiteral("N")); }

    QDate m_Hoje;
    // Mutable because Senha is const but has to hand out a new key on each call.
    mutable int m_Chaves = 100;
};

// A shift counts when it was opened on the server's date, has status A and has no closing date;
// the cases break these conditions one at a time. A negative answer also has to tell the user why.
TEST_F(TInfoCaixaTeste, SoUmPeriodoAbertoNaDataDoServidorContaComoCaixaAberto)
{
    const struct {
        const char* nome;
        const char* abertura;
        const char* fechamento;
        const char* status;
        bool aberto;
    } casos[] = {
        {"aberto hoje", "2026-12-14", nullptr, "A", true},
        {"aberto ontem", "2026-12-13", nullptr, "A", false},
        {"fechado hoje", "2026-12-14", "2026-12-14", "F", false},
        {"situação A mas com data de fechamento", "2026-12-14", "2026-12-14", "A", false},
        {"nenhum período", nullptr, nullptr, nullptr, false},
    };
    // Noon, not midnight, so a comparison that forgot to drop the time of day would miss the shift
    // opened on the 14th. The test relies on Define replacing the date stored by SetUp even with
    // an earlier one.
    DataServidor::Define(TDateTime::DeData(QDate(2026, 12, 14)) + 0.5);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases reuse key 1, and a row left from the case before could count as open.
        Sql("DELETE FROM ATEND_SECAOCX");
        // Without an opening date no row is written, which gives the "no shift" case.
        if (c.abertura)
            Sql(QStringLiteral("INSERT INTO ATEND_SECAOCX (CODATEND_SECAOCX, DATA_ABERTURA, DATA_FECHAMENTO, STATUS) "
                               "VALUES (1, '%1', %2, '%3')")
                    .arg(QString::fromLatin1(c.abertura),
                         c.fechamento ? "'" + QString::fromLatin1(c.fechamento) + "'" : QStringLiteral("NULL"),
                         QString::fromLatin1(c.status)));
        // Emptied for each case, so the count of one below belongs to this call alone.
        Gravador().Limpa();
        EXPECT_EQ(TInfoCaixa::GetInstance()->CaixaAbertoDataAtual(), c.aberto);
        if (c.aberto) {
            EXPECT_TRUE(Gravador().mensagens.isEmpty());
        } else {
            ASSERT_EQ(Gravador().mensagens.size(), 1);
            EXPECT_EQ(Gravador().mensagens[0].texto, QStringLiteral("Nenhum caixa aberto com a data de hoje."));
            EXPECT_EQ(Gravador().mensagens[0].flags, MSG_INFORMACAO);
        }
    }
}

// The program's clock, taken from the server, is a day ahead of this
// machine's (and of the embedded database's CURRENT_DATE): "today" is the
// program's.
TEST_F(TInfoCaixaTeste, HojeEhODiaDoRelogioDoProgramaENaoODaMaquina)
{
    const QDate amanha = m_Hoje.addDays(1);
    // Open on the machine's day, which is already yesterday for the program once the next two
    // lines have run.
    Secao(1, m_Hoje, "08:00", true);
    DataServidor::Define(TDateTime::DeData(amanha));
    // The stored server date and the running clock are moved together, so whichever of the two is
    // consulted gives tomorrow.
    RelogioPrograma::DefineDiferencaMs(UM_DIA_MS);
    EXPECT_FALSE(Info().CaixaAbertoDataAtual());
    // The first shift is still open; the answer changes because this one carries the program's
    // day.
    Secao(2, amanha, "08:00", true);
    EXPECT_TRUE(Info().CaixaAbertoDataAtual());

    // A manual ticket looked up under no date is created under the program's day.
    const int senha = Info().BuscaSenhaLivre("", 15, TDateTime(), "M", true, 0, false);
    ASSERT_GT(senha, 0);
    EXPECT_EQ(Escalar(QStringLiteral("SELECT DATA_SENHA FROM ATEND_SENHA WHERE CODATEND_SENHA = %1").arg(senha)).toDate(),
              amanha);
    // Before the program has the server's date, its clock gives the day.
    DataServidor::Limpa();
    EXPECT_EQ(TInfoCaixa::Hoje().Data(), amanha);
    // The same key shows that the search used the clock's day too: under the machine's day ticket
    // 15 would not be found and a second one would be created.
    EXPECT_EQ(Info().BuscaSenhaLivre("", 15, TDateTime(), "M", true, 0, false), senha);
}

// The log flag is fixed by the call that creates the instance; a later call with another flag gets
// the same object, unchanged.
TEST_F(TInfoCaixaTeste, AInstanciaGuardaOPrimeiroIndicadorDeLog)
{
    TInfoCaixa* info = TInfoCaixa::GetInstance(QStringLiteral("S"));
    EXPECT_EQ(info->LogAtivo(), QStringLiteral("S"));
    EXPECT_EQ(TInfoCaixa::GetInstance(QStringLiteral("N")), info);
    EXPECT_EQ(info->LogAtivo(), QStringLiteral("S"));
    // Before a shift has been read the getters give neutral values: zero, empty or false.
    EXPECT_EQ(info->CodSecaoCaixa(), 0);
    EXPECT_TRUE(info->CodCaixa().isEmpty());
    EXPECT_TRUE(info->DataAbertura().Vazia());
    EXPECT_FALSE(info->CaixaAberto());
    EXPECT_FALSE(info->PendenteFechamento());
}

// Reads a shift by computer name, or the newest open one under the "any" marker, and shows what a
// search without a result leaves in the instance.
TEST_F(TInfoCaixaTeste, OTurnoAbertoDoComputadorEOMaisNovoDeQualquerUm)
{
    const QDate ontem = m_Hoje.addDays(-1);
    // Two shifts are open, on different days and computers, and the third is closed, so each
    // search below has a wrong candidate to pass over.
    Secao(1, ontem, "07:30", true, "CAIXA02");
    Secao(2, m_Hoje, "08:15", true);
    Secao(3, m_Hoje, "07:00", false, "CAIXA03");
    TInfoCaixa& info = Info();

    // Finds shift 2. Its codes 3 and 7 lead to the names seeded in SetUp; note that the desk and
    // user codes are texts while the shift code is a number.
    info.GetInfoCaixaTerminal("CAIXA01");
    EXPECT_TRUE(info.CaixaAberto());
    EXPECT_EQ(info.CodSecaoCaixa(), 2);
    EXPECT_EQ(info.CodCaixa(), "3");
    EXPECT_EQ(info.NomeCaixa(), "CAIXA PRINCIPAL");
    EXPECT_EQ(info.CodUsuario(), "7");
    EXPECT_EQ(info.NomeEscrevente(), "MARIA CAIXA");
    EXPECT_EQ(info.DataAbertura().Data(), m_Hoje);
    EXPECT_EQ(info.HoraAbertura().Hora(), QTime(8, 15));

    // A computer whose shift is closed: not open, the values stay.
    info.GetInfoCaixaTerminal("CAIXA03");
    EXPECT_FALSE(info.CaixaAberto());
    // CaixaAberto must therefore be tested before the other getters are used, as they may still
    // describe the shift read earlier.
    EXPECT_EQ(info.CodSecaoCaixa(), 2);

    // Any computer: with yesterday's shift still open, today's is taken.
    info.GetInfoCaixaTerminal(TInfoCaixa::MARCADOR_QUALQUER_CAIXA);
    EXPECT_EQ(info.DataAbertura().Data(), m_Hoje);
    EXPECT_EQ(info.HoraAbertura().Hora(), QTime(8, 15));
    // The status stays A here: the closing date alone takes shift 2 out of the search, which then
    // falls back to yesterday's shift 1.
    Sql("UPDATE ATEND_SECAOCX SET DATA_FECHAMENTO = CURRENT_DATE WHERE CODATEND_SECAOCX = 2");
    info.GetInfoCaixaTerminal(TInfoCaixa::MARCADOR_QUALQUER_CAIXA);
    EXPECT_EQ(info.DataAbertura().Data(), ontem);
    EXPECT_EQ(info.HoraAbertura().Hora(), QTime(7, 30));
    // No open shift at all: the date stays.
    Sql("UPDATE ATEND_SECAOCX SET DATA_FECHAMENTO = CURRENT_DATE");
    info.GetInfoCaixaTerminal(TInfoCaixa::MARCADOR_QUALQUER_CAIXA);
    EXPECT_EQ(info.DataAbertura().Data(), ontem);

    // A shift of another day still open is pending closing.
    struct {
        const char* nome;
        const char* sql;
        bool pendente;
    } casos[] = {
        {"todos fechados", "", false},
        {"só o de hoje aberto", "UPDATE ATEND_SECAOCX SET DATA_FECHAMENTO = NULL WHERE CODATEND_SECAOCX = 2", false},
        {"o de ontem aberto", "UPDATE ATEND_SECAOCX SET DATA_FECHAMENTO = NULL WHERE CODATEND_SECAOCX = 1", true},
        {"o de ontem já sem situação aberta", "UPDATE ATEND_SECAOCX SET STATUS = 'F' WHERE CODATEND_SECAOCX = 1", false},
    };
    // The cases build on each other, so their order matters. Reopening shift 2 changes nothing
    // because it is today's; reopening shift 1 makes it pending; setting its status to F ends that
    // although its closing date is still NULL. Pending thus needs another day, status A and no
    // closing date together.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The first case has no statement to run: both shifts are still closed by the updates
        // above.
        if (*c.sql)
            Sql(QString::fromUtf8(c.sql));
        info.GetInfoCaixaPedenteFechamento(TDateTime::DeData(m_Hoje));
        EXPECT_EQ(info.PendenteFechamento(), c.pendente);
    }
}

// Covers the answer and the message for the ticket statuses and search modes, first without
// touching the status and then with the update switched on.
TEST_F(TInfoCaixaTeste, BuscaSenhaLivrePeloStatusEModo)
{
    const int a12 = Senha("A", 12, "A");
    const int a13 = Senha("A", 13, "E");
    const int a14 = Senha("A", 14, "C");
    const int a15 = Senha("A", 15, "R");
    // The keys of these three are not kept, because a ticket in status F, N or X is refused and
    // the search answers 0.
    Senha("A", 16, "F");
    Senha("A", 17, "N");
    Senha("A", 18, "X");
    // Has no letter, so it is what a manual search by number and day finds.
    const int m20 = Senha("", 20, "A");
    // Right letter but yesterday's date: it must stay invisible to a search for today.
    Senha("A", 21, "A", m_Hoje.addDays(-1));
    // Mode A needs letter, number and day to agree and creates nothing even with criar set; mode M
    // looks by number and day and passes over the letter. Number 0 is not created either. An
    // unknown status or mode answers 0 without a message, so a caller cannot count on the user
    // having been told.
    const struct {
        const char* nome;
        const char* sigla;
        int numero;
        const char* modo;
        bool criar;
        int resultado;
        const char* mensagem;
    } casos[] = {
        {"automática achada pela letra", "A", 12, "A", true, a12, ""},
        {"em atendimento", "A", 13, "A", true, a13, ""},
        {"finalizada na mesa", "A", 14, "A", true, a14, ""},
        {"em recebimento", "A", 15, "A", true, a15, ""},
        {"recebida no caixa", "A", 16, "A", true, 0, "Senha já recebida no caixa."},
        {"não compareceu", "A", 17, "A", true, 0, "Senha marcada como cliente não compareceu."},
        {"outra situação", "A", 18, "A", true, 0, ""},
        {"sem letra não acha a automática", "", 12, "A", true, 0, "Senha não localizada."},
        {"de outro dia", "A", 21, "A", true, 0, "Senha não localizada."},
        {"manual acha pelo número e dia", "", 20, "M", false, m20, ""},
        {"manual ignora a letra", "A", 20, "M", false, m20, ""},
        {"manual sem criar", "", 30, "M", false, 0, "Senha não localizada."},
        {"manual sem número não cria", "", 0, "M", true, 0, "Senha não localizada."},
        {"modo desconhecido", "", 31, "X", true, 0, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Gravador().Limpa();
        // The last argument is false, so the statuses stay as seeded for the second loop.
        EXPECT_EQ(Info().BuscaSenhaLivre(c.sigla, c.numero, TDateTime::DeData(m_Hoje), c.modo, c.criar, 0, false),
                  c.resultado);
        EXPECT_EQ(Mensagens().join("|"), QString::fromUtf8(c.mensagem));
    }
    // Seven tickets A12 to A18, the manual 20 and yesterday's A21.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ATEND_SENHA").toInt(), 9);  // nothing created

    // With the status update a waiting ticket goes into service at this
    // terminal; one in E, C or R keeps its status.
    for (int cod : {a12, a13, a14, a15}) {
        // Read before the call, since the call may change it and the expected value depends on the
        // old one.
        const QString antes = Status(cod);
        const int numero = Escalar(QStringLiteral("SELECT NUMERO_SENHA FROM ATEND_SENHA WHERE CODATEND_SENHA = %1").arg(cod)).toInt();
        EXPECT_EQ(Info().BuscaSenhaLivre("A", numero, TDateTime::DeData(m_Hoje), "A", false, 0, true), cod);
        // A12 goes from A to E; the other three are answered with their key but stay in E, C and
        // R.
        EXPECT_EQ(Status(cod), antes == "A" ? QStringLiteral("E") : antes);
    }
    // Taking a ticket into service also records which terminal took it and at what hour.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT CODATEND_TERM FROM ATEND_SENHA WHERE CODATEND_SENHA = %1").arg(a12)).toInt(), 1);
    EXPECT_FALSE(Escalar(QStringLiteral("SELECT HORA_ATEND FROM ATEND_SENHA WHERE CODATEND_SENHA = %1").arg(a12)).isNull());
}

// An unknown manual number is created on the spot. Each column of the new row is checked, since
// other parts of the service read them.
TEST_F(TInfoCaixaTeste, UmNumeroManualNovoViraSenhaEmEsperaDoDiaProcurado)
{
    // Yesterday is used so that a ticket dated by the current day instead of the requested one
    // would be noticed.
    const QDate ontem = m_Hoje.addDays(-1);
    // HORA_SENHA is compared with this machine's clock below, so the program's clock must not be
    // shifted.
    RelogioPrograma::DefineDiferencaMs(0);
    // The 1 after criar is the service type, expected in CODATEND_TIPO.
    const int nova = Info().BuscaSenhaLivre("", 37, TDateTime::DeData(ontem), "M", true, 1, false);
    ASSERT_GT(nova, 0);
    EXPECT_TRUE(Mensagens().isEmpty());
    // A separate connection cannot see uncommitted rows, so finding the ticket also proves that
    // the search committed it.
    auto con = NovaConexao();
    TComandoFirebird c(*con, QStringLiteral("SELECT CODATEND_TIPO, CODATEND_TERM, SIGLA_SENHA, NUMERO_SENHA, DATA_SENHA, "
                                            "HORA_SENHA, STATUS, PREFERENCIAL, HORA_ATEND FROM ATEND_SENHA WHERE "
                                            "CODATEND_SENHA = %1").arg(nova));
    c.Abre();
    ASSERT_TRUE(c.Proximo());
    EXPECT_EQ(c.Valor(0).toInt(), 1);
    // The terminal comes from TCartorio::CodTerminalAtendimento, not from an argument.
    EXPECT_EQ(c.Valor(1).toInt(), 1);
    EXPECT_TRUE(c.Valor(2).isNull());
    EXPECT_EQ(c.Valor(3).toInt(), 37);
    EXPECT_EQ(c.Valor(4).toDate(), ontem);
    // Two minutes of leeway, in either direction, for a slow run.
    EXPECT_LE(std::abs(c.Valor(5).toTime().secsTo(QTime::currentTime())), 120);
    EXPECT_EQ(c.Valor(6).toString().trimmed(), "A");
    EXPECT_EQ(c.Valor(7).toInt(), 0);
    // The ticket is only waiting, so it has no service hour yet.
    EXPECT_TRUE(c.Valor(8).isNull());
    c.Fecha();
    // GEN_ID with step 0 reads the generator without advancing it: the new key was the last value
    // drawn.
    EXPECT_EQ(Escalar("SELECT GEN_ID(CODATEND_SENHA_GEN, 0) FROM RDB$DATABASE").toInt(), nova);
    // Typed again, the same ticket.
    EXPECT_EQ(Info().BuscaSenhaLivre("", 37, TDateTime::DeData(ontem), "M", true, 1, false), nova);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ATEND_SENHA").toInt(), 1);
}

// Another desk has just typed the same new number: its insert is not yet
// committed when this desk looks, so this desk's insert meets the unique
// key and answers the other desk's ticket, with no error shown.
TEST_F(TInfoCaixaTeste, DuasMesasDigitandoOMesmoNumeroNovoFicamComUmaSoSenha)
{
    Gravador().Limpa();
    auto outra = NovaConexao();
    // An explicit transaction keeps the insert below pending until the thread commits it.
    outra->IniciaTransacao();
    {
        TComandoFirebird c(*outra, QStringLiteral("INSERT INTO ATEND_SENHA (CODATEND_SENHA, NUMERO_SENHA, DATA_SENHA, "
                                                  "HORA_SENHA, STATUS, PREFERENCIAL) VALUES (900, 44, '%1', "
                                                  "'09:00', 'A', 0)").arg(m_Hoje.toString("yyyy-MM-dd")));
        c.Executa();
    }
    // The commit has to come from another thread while this one is inside the search. Committed
    // beforehand, ticket 900 would be found by the first lookup and the clash on the unique key
    // would not happen.
    std::thread confirma([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        outra->Commit();
    });
    // The log flag is taken at creation alone, so any existing instance has to go before "S" can
    // switch the log on.
    TInfoCaixa::Libera();
    const int obtida = TInfoCaixa::GetInstance(QStringLiteral("S"))->BuscaSenhaLivre("", 44, TDateTime(), "M", true, 0, false);
    // The thread uses outra by reference, and destroying a thread that was not joined ends the
    // program.
    confirma.join();
    EXPECT_EQ(obtida, 900);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ATEND_SENHA").toInt(), 1);
    // This desk did try to create it.
    QStringList log;
    // The key 900 alone would not prove the clash, because a lookup later than the 400 ms would
    // find it too. The log line written on the way to the insert shows that the first lookup came
    // back empty.
    for (const QString& nome : QDir(PastaPrograma() + QStringLiteral("LOG")).entryList({"Log_*.txt"})) {
        QFile f(PastaPrograma() + QStringLiteral("LOG/") + nome);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Read as Latin-1, so that the accented "é" in the text sought below matches the bytes in
        // the log.
        log << QString::fromLatin1(f.readAll());
    }
    EXPECT_TRUE(log.join("").contains("Se é manual Incrementar generator CODATEND_SENHA_GEN")) << log.join("").toStdString();
}

// Reduces a captured caption to letter and number: what comes up to the first colon goes, then
// blanks, hyphens and the word Preferencial, and at most six characters stay. So "Senha:
// C-1234567" becomes "C1234567" and then "C12345". A second colon is kept, as in "G5:ext", and a
// text without a colon is treated whole.
TEST_F(TInfoCaixaTeste, TrataSenhaCapturadaDeixaLetraENumero)
{
    const struct {
        const char* capturada;
        const char* tratada;
    } casos[] = {
        {"Senha: A-012 Preferencial", "A012"},
        {"Senha: 37", "37"},
        {"Senha atual:  B - 7   ", "B7"},
        {"Senha: C-1234567", "C12345"},
        {"Senha: A-1Preferencial", "A1"},
        {"Chamada: G-5: extra", "G5:ext"},
        {"sem rótulo", "semrót"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.capturada);
        EXPECT_EQ(TInfoCaixa::TrataSenhaCapturada(QString::fromUtf8(c.capturada)), QString::fromUtf8(c.tratada));
    }
}

// Letters count when a ticket in status A has them on the given day. C has two such tickets but is
// listed once; D is in service, E is yesterday's, and the ticket without a letter adds nothing.
TEST_F(TInfoCaixaTeste, AsLetrasEmEsperaDecidemOAlerta)
{
    Senha("C", 1, "A");
    Senha("C", 2, "A");
    Senha("D", 1, "E");
    Senha("E", 1, "A", m_Hoje.addDays(-1));
    Senha("", 3, "A");
    EXPECT_EQ(TInfoCaixa::SiglasDeSenhaEmEspera(TDateTime::DeData(m_Hoje)), "C");
    // An empty date stands for the program's current day.
    EXPECT_EQ(TInfoCaixa::SiglasDeSenhaEmEspera(TDateTime()), "C");
    EXPECT_EQ(TInfoCaixa::SiglasDeSenhaEmEspera(TDateTime::DeData(m_Hoje.addDays(-1))), "E");
    const struct {
        const char* letras;
        int dias;
        bool alerta;
    } casos[] = {{"AB", 0, false}, {"BC", 0, true}, {"", 0, false},  {"D", 0, false},
                 {"E", 0, false},  {"E", -1, true}, {"C", 1, false}, {" ", 0, false}};
    // One matching letter is enough, so "BC" alerts through C. An empty or blank list does not
    // alert, and E does so just for yesterday.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.letras) + " " + std::to_string(c.dias));
        EXPECT_EQ(TInfoCaixa::TemSenhaEmEsperaParaAlerta(QString::fromLatin1(c.letras),
                                                         TDateTime::DeData(m_Hoje.addDays(c.dias))),
                  c.alerta);
    }
}

// Splits a typed ticket into letter and number and looks it up on the day of the newest open
// shift. An empty entry passes or fails according to whether a ticket is required.
TEST_F(TInfoCaixaTeste, ValidaSenhaAtendimentoDigitadaNoutroFormulario)
{
    const QDate ontem = m_Hoje.addDays(-1);
    // Two open shifts and an A12 on both days: choosing the older shift would return a12Ontem.
    Secao(1, ontem, "07:30", true, "CAIXA02");
    Secao(2, m_Hoje, "08:00", true);
    const int a12 = Senha("A", 12, "A");
    const int a12Ontem = Senha("A", 12, "A", ontem);
    // A letter that takes two bytes in UTF-8: the split has to go by character.
    const int c7 = Senha("Ç", 7, "E");
    const int m9 = Senha("", 9, "A");
    const struct {
        const char* nome;
        const char* digitada;
        const char* modo;
        bool obrigatoria;
        bool valida;
        int codigo;  // -99: left as it was; -1: a new ticket
        const char* mensagem;
    } casos[] = {
        {"vazia dispensada", "  ", "A", false, true, -99, ""},
        {"vazia obrigatória", "", "A", true, false, -99, "Atenção!\r\nÉ necessário informar a senha de atendimento."},
        {"letra e número no dia do turno mais novo", "A12", "A", true, true, a12, ""},
        {"letra acentuada", "Ç7", "A", true, true, c7, ""},
        {"sem letra na automática", "12", "A", true, false, 0, "Senha não localizada."},
        {"número que não é número", "Axy", "A", true, false, 0, "Senha não localizada."},
        {"manual existente", "9", "M", true, true, m9, ""},
        {"manual nova", "0010", "M", true, true, -1, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Gravador().Limpa();
        // A value no search returns, so an untouched argument can be told from one set to 0. An
        // empty entry leaves it alone, while a failed search writes 0.
        int codigo = -99;
        EXPECT_EQ(Info().ValidaSenhaAtendimento(QString::fromUtf8(c.digitada), c.modo, c.obrigatoria, codigo), c.valida);
        // The key of a created ticket is not known in advance, so it is looked up by number;
        // "0010" must have been read as 10.
        if (c.codigo == -1)
            EXPECT_EQ(codigo, Escalar("SELECT CODATEND_SENHA FROM ATEND_SENHA WHERE NUMERO_SENHA = 10").toInt());
        else
            EXPECT_EQ(codigo, c.codigo);
        EXPECT_EQ(Mensagens().join("|"), QString::fromUtf8(c.mensagem));
    }
    // Looked up under today's shift, and moved into service.
    EXPECT_EQ(Status(a12), "E");
    // The ticket with the same letter and number from the older shift's day is left waiting.
    EXPECT_EQ(Status(a12Ontem), "A");
    // A ticket created through validation gets the shift's day as well.
    EXPECT_EQ(Escalar("SELECT DATA_SENHA FROM ATEND_SENHA WHERE NUMERO_SENHA = 10").toDate(), m_Hoje);
}

// Writes the process number on an existing ticket, and checks that a database error reaches the
// user as a message instead of an exception.
TEST_F(TInfoCaixaTeste, OProcessoDeCasamentoFicaNaSenha)
{
    const int cod = Senha("A", 1, "E");
    TInfoCaixa::AtualizaSenha_Processo(cod, 5120);
    EXPECT_EQ(Escalar(QStringLiteral("SELECT PROCESSO FROM ATEND_SENHA WHERE CODATEND_SENHA = %1").arg(cod)).toInt(), 5120);
    EXPECT_TRUE(Mensagens().isEmpty());

    // The database refuses the number: the error is shown and the ticket keeps its process.
    Sql("ALTER TABLE ATEND_SENHA ADD CONSTRAINT CK_TESTE_PROCESSO CHECK (PROCESSO < 9000)");
    // 9120 breaks the limit of 9000 just added, while 5120 above respects it.
    TInfoCaixa::AtualizaSenha_Processo(cod, 9120);
    EXPECT_EQ(Escalar(QStringLiteral("SELECT PROCESSO FROM ATEND_SENHA WHERE CODATEND_SENHA = %1").arg(cod)).toInt(), 5120);
    ASSERT_EQ(Mensagens().size(), 1);
    // The message carries a fixed heading followed by the database's own text, recognised here by
    // the constraint's name.
    EXPECT_TRUE(Mensagens()[0].startsWith(QStringLiteral("Erro inesperado.\r\n"))) << Mensagens()[0].toStdString();
    EXPECT_TRUE(Mensagens()[0].contains(QStringLiteral("CK_TESTE_PROCESSO"))) << Mensagens()[0].toStdString();
}

// Atualiza takes a later date and answers true; an earlier one is refused with false and the
// stored value stays, so 45999.9 leaves 46000.5 in place. The value is process-wide, hence the
// clearing at both ends.
TEST(DataServidor, ADataDoServidorNuncaVoltaAtras)
{
    DataServidor::Limpa();
    EXPECT_TRUE(DataServidor::Atualiza(TDateTime(46000.5)));
    EXPECT_FALSE(DataServidor::Atualiza(TDateTime(45999.9)));
    EXPECT_EQ(DataServidor::Valor(), TDateTime(46000.5));
    EXPECT_TRUE(DataServidor::Atualiza(TDateTime(46001.0)));
    EXPECT_EQ(DataServidor::Valor(), TDateTime(46001.0));
    DataServidor::Limpa();
}

}  // namespace

namespace {

// A queue for terminal 1 in which each ticket that must not be counted fails for its own reason:
// already called, from yesterday, of an inactive type, or of a type the terminal does not serve.
class TSenhasEspera : public TTesteComServidor {
protected:
    TSenhasEspera()
        : TTesteComServidor(true)
    {
    }
    void SetUp() override
    {
        TTesteComServidor::SetUp();
        Sql("INSERT INTO ATEND_TERMINAL (CODATEND_TERM, NOME_TERM, ATENDIMENTO) VALUES (1, 'GUICHE1', 'PN')");
        Sql("INSERT INTO ATEND_TIPO (CODATEND_TIPO, TITULO, SIGLA) VALUES (1, 'Normal', 'N')");
        Sql("INSERT INTO ATEND_TIPO (CODATEND_TIPO, TITULO, SIGLA) VALUES (2, 'Certidão', 'C')");
        Sql("INSERT INTO ATEND_TIPO (CODATEND_TIPO, TITULO, SIGLA, STATUS) VALUES (3, 'Antigo', 'X', 'I')");
        Sql("INSERT INTO ATEND_TIPO (CODATEND_TIPO, TITULO, SIGLA) VALUES (4, 'Outro guichê', 'O')");
        // Type 3 is linked although inactive, and type 4 is active but not linked, so the two
        // exclusions are tested apart.
        for (int t : {1, 2, 3})
            Sql(QStringLiteral("INSERT INTO ATEND_CONFIG_TERM (CODATEND_TERM, CODATEND_TIPO) VALUES (1, %1)").arg(t));
        // prefix, day offset, status, preferential (0 yes, 1 no)
        const struct {
            const char* sigla;
            int dias;
            const char* status;
            int preferencial;
        } senhas[] = {{"N", 0, "A", 1}, {"N", 0, "A", 1}, {"N", 0, "A", 0}, {"N", 0, "E", 1}, {"N", -1, "A", 1},
                      {"C", 0, "A", 0}, {"X", 0, "A", 1}, {"O", 0, "A", 1}};
        int id = 0;
        // The running id 1 to 8 serves as both key and ticket number, since %1 appears twice. The
        // offset is added to CURRENT_DATE, and -1 gives yesterday.
        for (const auto& s : senhas)
            Sql(QStringLiteral("INSERT INTO ATEND_SENHA (CODATEND_SENHA, SIGLA_SENHA, NUMERO_SENHA, DATA_SENHA, "
                               "HORA_SENHA, STATUS, PREFERENCIAL) VALUES (%1, '%2', %1, CURRENT_DATE + %3, "
                               "CURRENT_TIME, '%4', %5)")
                    .arg(++id)
                    .arg(QString::fromLatin1(s.sigla))
                    .arg(s.dias)
                    .arg(QString::fromLatin1(s.status))
                    .arg(s.preferencial));
    }
};

// Of the five N tickets, the one in service and yesterday's drop out, leaving three with one
// preferential; C has a single ticket, which is preferential.
TEST_F(TSenhasEspera, OsBotoesContamAsSenhasDeHojeAindaNaoChamadasPorTipoDoTerminal)
{
    auto con = NovaConexao();
    TComandoFirebird c(*con, "SELECT TITULO, SIGLA, TOTAL, QTDE_PREFERENCIAL FROM SP_BOTOES_ATENDIMENTO(1)");
    c.Abre();
    QStringList linhas;
    while (c.Proximo())
        linhas << QStringLiteral("%1 %2 %3 %4")
                      .arg(c.Valor(0).toString(), c.Valor(1).toString(), c.Valor(2).toString(), c.Valor(3).toString());
    c.Fecha();
    // The list also fixes the order of the rows: Certidão comes before Normal although its type
    // code is higher.
    EXPECT_EQ(linhas, (QStringList{"Certidão C 1 1", "Normal N 3 1"}));
}

// The alert looks at prefix, day and status without regard to terminal or type.
TEST_F(TSenhasEspera, HaSenhaEmEsperaSoParaOsPrefixosEADataDados)
{
    const TDateTime hoje = TDateTime::DeData(Escalar("SELECT CURRENT_DATE FROM RDB$DATABASE").toDate());
    // In "ZC" the C is enough. The lone quote checks that a prefix with a special meaning in SQL
    // gives a plain "no" instead of a broken statement.
    const struct {
        const char* prefixos;
        double dias;
        bool espera;
    } casos[] = {{"N", 0, true}, {"C", 0, true}, {"Z", 0, false}, {"ZC", 0, true},
                 {"", 0, false}, {"N", 1, false}, {"N", -1, true}, {"'", 0, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.prefixos);
        EXPECT_EQ(TInfoCaixa::TemSenhaEmEsperaParaAlerta(QString::fromLatin1(c.prefixos), hoje + c.dias), c.espera);
    }
}

}  // namespace
