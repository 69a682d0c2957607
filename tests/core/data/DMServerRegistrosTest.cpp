/*
 * Checks the numbering of births, deaths, marriages, book E and cases, and the writes around it:
 * registry numbers, status changes, duplicate searches, deletions and releases. The usual path
 * asks TDMServer for the next number, saves an entry by SQL and asks again, because asking
 * reserves nothing; a marriage call given a process writes the row itself. A side of "X" with page
 * and term 0 means that no number could be given. The last two tests add rival connections and
 * processes.
 */
#include "core/system/CredenciaisBanco.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/data/Firebird.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QProcess>

#include <atomic>
#include <thread>

namespace {

// Book, page, term and side.
struct TNumero {
    // No numbering gives -99, so an output that the call leaves untouched shows up as a mismatch.
    int livro = -99, folha = -99, termo = -99;
    QString fv;
    bool operator==(const TNumero&) const = default;
};

// Lets a failed comparison print as 2/1/3/F in place of raw bytes.
std::ostream& operator<<(std::ostream& o, const TNumero& n)
{
    return o << n.livro << "/" << n.folha << "/" << n.termo << "/" << n.fv.toStdString();
}

// Wraps each numbering call so that its output references come back as one TNumero, ready to
// compare with a literal. The Grava helpers store entries directly by SQL, past the server module,
// which lets a test build states that normal use would not leave.
class DMServerRegistrosTest : public TTesteComServidor {
protected:
    // The tables the kinds of entry describe as holding a registry number.
    void SetUp() override
    {
        TTesteComServidor::SetUp();
        TDMServer::AceitaTabelaMatricula(QStringLiteral("NASCIMENTO"), QStringLiteral("CODNASCIMENTO"));
        TDMServer::AceitaTabelaMatricula(QStringLiteral("OBITO"), QStringLiteral("CODOBITO"));
        // CASAMENTO is registered under PROCESSO, so a call naming CODCASAMENTO is refused later
        // on.
        TDMServer::AceitaTabelaMatricula(QStringLiteral("CASAMENTO"), QStringLiteral("PROCESSO"));
        TDMServer::AceitaTabelaMatricula(QStringLiteral("LIVROE"), QStringLiteral("CODLIVROE"));
    }
    using TResposta = TNumero;
    TResposta Nascimento(int p_Loc, int p_Folhas, const QString& p_FV)
    {
        TResposta r;
        m_Servidor->ProximoLivroFolhaNascimento(p_Loc, p_Folhas, p_FV, r.livro, r.folha, r.termo, r.fv);
        return r;
    }
    TResposta Obito(int p_Loc, int p_Folhas, const QString& p_FV, const QString& p_Natimorto)
    {
        TResposta r;
        m_Servidor->ProximoLivroFolhaObito(p_Loc, p_Folhas, p_FV, p_Natimorto, r.livro, r.folha, r.termo, r.fv);
        return r;
    }
    // Process 0 means that no row is written, and an empty date leaves the row's date as it was.
    TResposta Casamento(int p_Loc, int p_Folhas, const QString& p_FV, const QString& p_Letra, int p_Processo = 0,
                        TDateTime p_Data = TDateTime())
    {
        TResposta r;
        m_Servidor->ProximoLivroFolhaCasamento(p_Loc, p_Folhas, p_FV, p_Letra, r.livro, r.folha, r.termo, r.fv,
                                               p_Processo, p_Data);
        return r;
    }
    TResposta LivroE(int p_Folhas, const QString& p_FV)
    {
        TResposta r;
        m_Servidor->ProximoLivroFolhaLivroE(p_Folhas, p_FV, r.livro, r.folha, r.termo, r.fv);
        return r;
    }

    // The type decides whether the entry counts: "R" is a registered one and takes part in the
    // numbering, "I" is keyed in from the archive and does not move it forward.
    void GravaNascimento(int p_Loc, const TResposta& p_N, const char* p_Tipo = "R")
    {
        Sql(QStringLiteral("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, TIPOREGISTRO, LIVRONASCIMENTO, "
                           "FOLHANASCIMENTO, ORDEMNASCIMENTO, FRENTEVERSO) VALUES (%1, %2, '%3', %4, %5, %6, '%7')")
                .arg(++m_Codigo)
                .arg(p_Loc)
                .arg(QLatin1String(p_Tipo))
                .arg(p_N.livro)
                .arg(p_N.folha)
                .arg(p_N.termo)
                .arg(p_N.fv));
    }
    void GravaObito(int p_Loc, const char* p_Natimorto, const TResposta& p_N)
    {
        Sql(QStringLiteral("INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, TIPOREGISTRO, NATIMORTO, LIVROOBITO, "
                           "FOLHAOBITO, ORDEMOBITO, FRENTEVERSO) VALUES (%1, %2, 'R', '%3', %4, %5, %6, '%7')")
                .arg(++m_Codigo)
                .arg(p_Loc)
                .arg(QLatin1String(p_Natimorto))
                .arg(p_N.livro)
                .arg(p_N.folha)
                .arg(p_N.termo)
                .arg(p_N.fv));
    }
    void GravaLivroE(const TResposta& p_N, const char* p_Inclusao = nullptr)
    {
        Sql(QStringLiteral("INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, FRENTEVERSO, TIPOINCLUSAO) VALUES (%1, "
                           "%2, %3, %4, '%5', %6)")
                .arg(++m_Codigo)
                .arg(p_N.livro)
                .arg(p_N.folha)
                .arg(p_N.termo)
                .arg(p_N.fv)
                .arg(p_Inclusao ? QStringLiteral("'%1'").arg(QLatin1String(p_Inclusao)) : QStringLiteral("NULL")));
    }
    // One counter serves the helpers for all the tables, so the keys they write do not repeat.
    // Rows added with fixed keys, such as 500 and 900, stay well above it.
    int m_Codigo = 0;
};

// Numbering then saving, over and over: pages per book, both sides and the
// book ends; each locality keeps its own books.
TEST_F(DMServerRegistrosTest, NascimentosPorLocalidadeFolhasLadosEFimDeLivro)
{
    struct Caso {
        int localidade, folhas;
        const char* fv;
        std::vector<TNumero> esperados;
    };
    // Locality 1 has two pages per book and uses both sides, which makes four terms a book, so
    // term 5 opens book 2. The term runs on from book to book. With "N" a page holds one term, and
    // the side stays "F".
    const Caso casos[] = {
        {1, 2, "S", {{1, 1, 1, "F"}, {1, 1, 2, "V"}, {1, 2, 3, "F"}, {1, 2, 4, "V"}, {2, 1, 5, "F"}, {2, 1, 6, "V"}}},
        {2, 1, "S", {{1, 1, 1, "F"}, {1, 1, 2, "V"}, {2, 1, 3, "F"}, {2, 1, 4, "V"}, {3, 1, 5, "F"}}},
        {3, 1, "N", {{1, 1, 1, "F"}, {2, 1, 2, "F"}, {3, 1, 3, "F"}}},
        {4, 2, "N", {{1, 1, 1, "F"}, {1, 2, 2, "F"}, {2, 1, 3, "F"}, {2, 2, 4, "F"}}},
        {5, 0, "S", {{1, 1, 1, "F"}, {1, 1, 2, "V"}, {1, 2, 3, "F"}}},  // no page limit given
    };
    for (const Caso& c : casos) {
        for (size_t i = 0; i < c.esperados.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "localidade " << c.localidade << " passo " << i);
            const TResposta r = Nascimento(c.localidade, c.folhas, QString::fromLatin1(c.fv));
            // The saved entry is the one just offered, so a wrong answer also upsets the steps
            // after it; the first failure is the one to look at.
            EXPECT_EQ(r, c.esperados[i]);
            GravaNascimento(c.localidade, r);
        }
    }
    // The other localities' books, archive entries and negative books do not count.
    GravaNascimento(1, TResposta{40, 1, 900, QStringLiteral("F")}, "I");
    GravaNascimento(1, TResposta{-1, 1, 901, QStringLiteral("F")});
    // The last entry that counts is book 2, page 1, term 6, side "V". The back is used, so page 2
    // opens with term 7; counting the archive row would have led on from book 40.
    EXPECT_EQ(Nascimento(1, 2, QStringLiteral("S")), (TNumero{2, 2, 7, "F"}));
    EXPECT_EQ(Nascimento(9, 2, QStringLiteral("S")), (TNumero{1, 1, 1, "F"}));
    // A book numbered without sides, then with them: the page's back is free.
    EXPECT_EQ(Nascimento(3, 1, QStringLiteral("S")), (TNumero{3, 1, 4, "V"}));
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(DMServerRegistrosTest, ObitosENatimortosEmLivrosProprios)
{
    // One page with two sides holds two deaths, so the three saved here end at book 2, term 3,
    // front side. The next is term 4 on its back.
    for (int i = 0; i < 3; ++i)
        GravaObito(1, "N", Obito(1, 1, QStringLiteral("S"), QStringLiteral("N")));
    EXPECT_EQ(Obito(1, 1, QStringLiteral("S"), QStringLiteral("N")), (TNumero{2, 1, 4, "V"}));
    // The fourth argument separates stillbirths, which have books and terms of their own: they
    // start at 1 although three deaths are stored.
    EXPECT_EQ(Obito(1, 1, QStringLiteral("S"), QStringLiteral("S")), (TNumero{1, 1, 1, "F"}));
    GravaObito(1, "S", Obito(1, 1, QStringLiteral("S"), QStringLiteral("S")));
    EXPECT_EQ(Obito(1, 1, QStringLiteral("S"), QStringLiteral("S")), (TNumero{1, 1, 2, "V"}));
    EXPECT_EQ(Obito(2, 1, QStringLiteral("S"), QStringLiteral("N")), (TNumero{1, 1, 1, "F"}));

    // The last numbering held by an archive entry too: no numbering.
    Sql(QStringLiteral("INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, TIPOREGISTRO, NATIMORTO, LIVROOBITO, FOLHAOBITO, "
                       "ORDEMOBITO) VALUES (500, 1, 'I', 'N', 2, 1, 3)"));
    EXPECT_EQ(Obito(1, 1, QStringLiteral("S"), QStringLiteral("N")), (TNumero{2, 0, 0, "X"}));
    EXPECT_EQ(Obito(1, 1, QStringLiteral("S"), QStringLiteral("S")), (TNumero{1, 1, 2, "V"}));
}

// Each letter keeps its books; given a process, its row receives the
// numbering, the letter and the date, and counts from then on.
TEST_F(DMServerRegistrosTest, CasamentoPorLetraEGravadoNoProcesso)
{
    for (int p = 1; p <= 4; ++p)
        Sql(QStringLiteral("INSERT INTO CASAMENTO (PROCESSO, CODLOCALIDADE, TIPOREGISTRO) VALUES (%1, 1, 'R')").arg(p));
    const TDateTime dia = TDateTime::DeData(QDate(2026, 3, 14));
    struct Caso {
        int processo;
        const char* letra;
        TNumero esperado;
    };
    // With one page a book, processes 1 and 2 fill book 1 of letter B, and process 4 opens book 2
    // with term 3. B-AUX is a letter of its own and starts at 1.
    const Caso casos[] = {
        {1, "B", {1, 1, 1, "F"}},
        {2, "B", {1, 1, 2, "V"}},
        {3, "B-AUX", {1, 1, 1, "F"}},
        {4, "B", {2, 1, 3, "F"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.processo);
        EXPECT_EQ(Casamento(1, 1, QStringLiteral("S"), QString::fromLatin1(c.letra), c.processo, dia),
                  c.esperado);
        // Reads the row itself, since the returned number alone would not show that it was
        // written.
        const QString onde = QStringLiteral(" FROM CASAMENTO WHERE PROCESSO = %1").arg(c.processo);
        EXPECT_EQ(Escalar("SELECT LIVROCASAMENTO" + onde).toInt(), c.esperado.livro);
        EXPECT_EQ(Escalar("SELECT FOLHACASAMENTO" + onde).toInt(), c.esperado.folha);
        EXPECT_EQ(Escalar("SELECT ORDEMCASAMENTO" + onde).toInt(), c.esperado.termo);
        EXPECT_EQ(Escalar("SELECT FRENTEVERSO" + onde).toString(), c.esperado.fv);
        EXPECT_EQ(Escalar("SELECT LETRA_LIVRO" + onde).toString(), QLatin1String(c.letra));
        EXPECT_EQ(Escalar("SELECT DATAREGISTRO" + onde).toDate(), QDate(2026, 3, 14));
    }
    // Without a process nothing is written; asking again for a numbered
    // process offers it the next one, not a term after its own.
    EXPECT_EQ(Casamento(1, 1, QStringLiteral("S"), QStringLiteral("B")), (TNumero{2, 1, 4, "V"}));
    // Process 4 already holds term 3, and its own row is left out of the search, so it is offered
    // term 3 again. The call just above, without a process, counts that row and offers term 4.
    EXPECT_EQ(Casamento(1, 1, QStringLiteral("S"), QStringLiteral("B"), 4, dia), (TNumero{2, 1, 3, "F"}));
    EXPECT_EQ(Casamento(2, 1, QStringLiteral("S"), QStringLiteral("B")), (TNumero{1, 1, 1, "F"}));
    // No date: the row keeps the date it had.
    Sql(QStringLiteral("INSERT INTO CASAMENTO (PROCESSO, CODLOCALIDADE, TIPOREGISTRO, DATAREGISTRO) VALUES (5, 1, 'R', "
                       "'2026-01-02')"));
    // Process 5 takes term 4 and becomes the last entry of letter B.
    EXPECT_EQ(Casamento(1, 1, QStringLiteral("S"), QStringLiteral("B"), 5), (TNumero{2, 1, 4, "V"}));
    EXPECT_EQ(Escalar(QStringLiteral("SELECT DATAREGISTRO FROM CASAMENTO WHERE PROCESSO = 5")).toDate(),
              QDate(2026, 1, 2));

    // A second process on the last numbering: no numbering.
    Sql(QStringLiteral("INSERT INTO CASAMENTO (PROCESSO, CODLOCALIDADE, TIPOREGISTRO, LETRA_LIVRO, LIVROCASAMENTO, "
                       "FOLHACASAMENTO, ORDEMCASAMENTO) VALUES (6, 1, 'I', 'B', 2, 1, 4)"));
    // Rows 5 and 6 now share book 2, term 4, so the answer is refused. Process 7 has no row: the
    // refusal does not depend on the process asking.
    EXPECT_EQ(Casamento(1, 1, QStringLiteral("S"), QStringLiteral("B"), 7), (TNumero{2, 0, 0, "X"}));
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

// A death saved without the stillbirth mark counts as one that is not; a
// marriage book letter counts without the blanks around it, and a missing
// letter as the empty one: the numbering reads them as saved either way.
TEST_F(DMServerRegistrosTest, MarcaENumeroDeLetraGravadosSemPadrao)
{
    // The mark is placed in the statement as raw SQL, so the caller writes NULL bare and includes
    // the quotes in "'N'".
    const auto obito = [&](const char* p_Natimorto, const TNumero& n) {
        Sql(QStringLiteral("INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, TIPOREGISTRO, NATIMORTO, LIVROOBITO, "
                           "FOLHAOBITO, ORDEMOBITO, FRENTEVERSO) VALUES (%1, 3, 'R', %2, %3, %4, %5, '%6')")
                .arg(++m_Codigo)
                .arg(QLatin1String(p_Natimorto))
                .arg(n.livro)
                .arg(n.folha)
                .arg(n.termo)
                .arg(n.fv));
    };
    obito("NULL", {1, 1, 1, "F"});
    // The entry saved with a null mark has to be counted here; if it were not, the answer would be
    // term 1 on the front side.
    EXPECT_EQ(Obito(3, 1, QStringLiteral("S"), QStringLiteral("N")), (TNumero{1, 1, 2, "V"}));
    obito("'N'", {1, 1, 2, "V"});
    obito("NULL", {2, 1, 3, "F"});
    // The question may lack the mark too: a null string asks for the same series as "N". Two
    // entries fill book 1 and the third is on the front of book 2, so its back is next.
    EXPECT_EQ(Obito(3, 1, QStringLiteral("S"), QString()), (TNumero{2, 1, 4, "V"}));
    obito("'N'", {2, 1, 4, "V"});
    EXPECT_EQ(Obito(3, 1, QStringLiteral("S"), QStringLiteral("N")), (TNumero{3, 1, 5, "F"}));
    EXPECT_EQ(Obito(3, 1, QStringLiteral("S"), QStringLiteral("S")), (TNumero{1, 1, 1, "F"}));
    // The last numbering held twice, by an archive entry.
    Sql(QStringLiteral("INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, TIPOREGISTRO, LIVROOBITO, FOLHAOBITO, ORDEMOBITO) "
                       "VALUES (900, 3, 'I', 2, 1, 4)"));
    EXPECT_EQ(Obito(3, 1, QStringLiteral("S"), QStringLiteral("N")), (TNumero{2, 0, 0, "X"}));

    // The letter also goes in as raw SQL, which allows null, empty text and blanks to be stored
    // exactly as an older row might hold them.
    const auto casamento = [&](const char* p_Letra, const TNumero& n) {
        Sql(QStringLiteral("INSERT INTO CASAMENTO (PROCESSO, CODLOCALIDADE, TIPOREGISTRO, LETRA_LIVRO, LIVROCASAMENTO, "
                           "FOLHACASAMENTO, ORDEMCASAMENTO, FRENTEVERSO) VALUES (%1, 5, 'R', %2, %3, %4, %5, '%6')")
                .arg(++m_Codigo)
                .arg(QLatin1String(p_Letra))
                .arg(n.livro)
                .arg(n.folha)
                .arg(n.termo)
                .arg(n.fv));
    };
    casamento("NULL", {1, 1, 1, "F"});
    EXPECT_EQ(Casamento(5, 1, QStringLiteral("S"), QString()), (TNumero{1, 1, 2, "V"}));
    casamento("''", {1, 1, 2, "V"});
    // Null, empty and blank letters form one series: the null and the empty row fill book 1, so a
    // question with a blank gets book 2, term 3.
    EXPECT_EQ(Casamento(5, 1, QStringLiteral("S"), QStringLiteral(" ")), (TNumero{2, 1, 3, "F"}));
    casamento("'   '", {2, 1, 3, "F"});
    EXPECT_EQ(Casamento(5, 1, QStringLiteral("S"), QString()), (TNumero{2, 1, 4, "V"}));
    casamento("'C '", {1, 1, 1, "F"});
    casamento("' C'", {1, 1, 2, "V"});
    // 'C ' and ' C' are the same letter and fill book 1 between them. The blanks are ignored in
    // the question as well, as the next line shows.
    EXPECT_EQ(Casamento(5, 1, QStringLiteral("S"), QStringLiteral("C")), (TNumero{2, 1, 3, "F"}));
    EXPECT_EQ(Casamento(5, 1, QStringLiteral("S"), QStringLiteral(" C ")), (TNumero{2, 1, 3, "F"}));
    casamento("'  C'", {3, 1, 5, "F"});
    EXPECT_EQ(Casamento(5, 1, QStringLiteral("S"), QStringLiteral("C")), (TNumero{3, 1, 6, "V"}));
    // Only the blanks at the ends are dropped. "CC" is a different letter and starts its own book.
    EXPECT_EQ(Casamento(5, 1, QStringLiteral("S"), QStringLiteral("CC")), (TNumero{1, 1, 1, "F"}));
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(DMServerRegistrosTest, LivroEIgnoraAcervoDigitado)
{
    // Two pages with one side each give two terms a book: terms 1 and 2 fill book 1, and term 3
    // opens book 2.
    for (int i = 0; i < 3; ++i)
        GravaLivroE(LivroE(2, QStringLiteral("N")));
    EXPECT_EQ(LivroE(2, QStringLiteral("N")), (TNumero{2, 2, 4, "F"}));
    GravaLivroE(TResposta{9, 1, 50, QStringLiteral("F")}, "M");
    // The row marked "M" sits in book 9, far ahead, and the answer does not move. Such a row
    // matters just when it repeats the last numbering, as the final check shows.
    EXPECT_EQ(LivroE(2, QStringLiteral("N")), (TNumero{2, 2, 4, "F"}));
    GravaLivroE(TResposta{2, 1, 3, QStringLiteral("F")}, "M");  // the last term typed again from the archive
    EXPECT_EQ(LivroE(2, QStringLiteral("N")), (TNumero{2, 0, 0, "X"}));
}

TEST_F(DMServerRegistrosTest, FeitosComOrdemNoAno)
{
    int livro = 0, folha = 0, termo = 0, ano = 0;
    m_Servidor->ProximoLivroFolhaFeito(livro, folha, termo, ano);
    // With no cases stored all four values start at 1: book, page, term and the order within the
    // year.
    EXPECT_EQ(std::vector<int>({livro, folha, termo, ano}), std::vector<int>({1, 1, 1, 1}));
    const int esteAno = QDate::currentDate().year();
    struct Linha {
        int livro, folha, termo, ordemAno;
        QDate data;
    };
    // The rows follow the current year, so the test does not age. Last year's row has the highest
    // order, 7; counting it would give 8, while this year's highest is 3 and gives 4.
    const Linha linhas[] = {
        {1, 1, 1, 7, QDate(esteAno - 1, 12, 30)},
        {1, 2, 2, 1, QDate(esteAno, 1, 3)},
        {1, 299, 3, 2, QDate(esteAno, 1, 4)},
        {1, 300, 4, 3, QDate(esteAno, 1, 5)},
    };
    int cod = 0;
    for (const Linha& l : linhas)
        Sql(QStringLiteral("INSERT INTO FEITO (CODFEITO, LIVROFEITO, FOLHAFEITO, ORDEMFEITO, ORDEMANUAL, DATAREGISTRO) "
                           "VALUES (%1, %2, %3, %4, %5, '%6')")
                .arg(++cod)
                .arg(l.livro)
                .arg(l.folha)
                .arg(l.termo)
                .arg(l.ordemAno)
                .arg(l.data.toString(QStringLiteral("yyyy-MM-dd"))));
    m_Servidor->ProximoLivroFolhaFeito(livro, folha, termo, ano);
    // Book 1 is full at 300 pages; the year's fourth case.
    EXPECT_EQ(std::vector<int>({livro, folha, termo, ano}), std::vector<int>({2, 1, 5, 4}));

    // A numbering held twice, as an older database may hold it: the claims
    // of today's database refuse a second case on one numbering.
    Sql(QStringLiteral("ALTER TRIGGER FEITO_NUMERACAO INACTIVE"));
    Sql(QStringLiteral("INSERT INTO FEITO (CODFEITO, LIVROFEITO, FOLHAFEITO, ORDEMFEITO, ORDEMANUAL) VALUES (9, 1, 300, "
                       "4, 0)"));
    Sql(QStringLiteral("ALTER TRIGGER FEITO_NUMERACAO ACTIVE"));
    m_Servidor->ProximoLivroFolhaFeito(livro, folha, termo, ano);
    // Cases report a repeated numbering with book -1 and zeros. They have no side to carry an "X",
    // and the last book is not returned.
    EXPECT_EQ(std::vector<int>({livro, folha, termo, ano}), std::vector<int>({-1, 0, 0, 0}));
}

// The birth procedure refuses a last numbering held twice; the answer is
// then the last book with no numbering, as when the procedure is missing.
TEST_F(DMServerRegistrosTest, PresetsEUltimoLivroQuandoOProcedimentoFalha)
{
    // A registered entry and an archive entry on the same book and term make the last numbering
    // ambiguous.
    GravaNascimento(1, TResposta{3, 1, 10, QStringLiteral("F")});
    GravaNascimento(1, TResposta{3, 1, 10, QStringLiteral("F")}, "I");
    EXPECT_EQ(Nascimento(1, 2, QStringLiteral("S")), (TNumero{3, 0, 0, "X"}));

    // With the procedures dropped, the calls below have to answer by another way and must not
    // fail: no message is shown at the end.
    for (const char* proc : {"PROXIMONASCIMENTO", "PROXIMOOBITO", "PROXIMOCASAMENTO", "PROXIMOLIVROE", "PROXIMOFEITO"})
        Sql(QStringLiteral("DROP PROCEDURE %1").arg(QLatin1String(proc)));

    GravaNascimento(1, TResposta{7, 1, 20, QStringLiteral("F")}, "I");   // archive: not counted
    GravaNascimento(1, TResposta{-4, 1, 21, QStringLiteral("F")});       // negative book: ignored
    GravaNascimento(2, TResposta{12, 1, 22, QStringLiteral("F")});       // another locality
    // Books 7, -4 and 12 are each left out for a reason of their own, so 3 is the highest that
    // counts. Locality 5 has no entry and gets 0.
    EXPECT_EQ(Nascimento(1, 2, QStringLiteral("S")), (TNumero{3, 0, 0, "X"}));
    EXPECT_EQ(Nascimento(5, 2, QStringLiteral("S")), (TNumero{0, 0, 0, "X"}));

    GravaObito(1, "N", TResposta{4, 1, 1, QStringLiteral("F")});
    GravaObito(1, "S", TResposta{8, 1, 1, QStringLiteral("F")});
    // The fallback keeps deaths and stillbirths apart as well: the highest book is 4 for one and 8
    // for the other.
    EXPECT_EQ(Obito(1, 2, QStringLiteral("S"), QStringLiteral("N")), (TNumero{4, 0, 0, "X"}));
    EXPECT_EQ(Obito(1, 2, QStringLiteral("S"), QStringLiteral("S")), (TNumero{8, 0, 0, "X"}));

    Sql(QStringLiteral("INSERT INTO CASAMENTO (PROCESSO, CODLOCALIDADE, TIPOREGISTRO, LETRA_LIVRO, LIVROCASAMENTO, "
                       "FOLHACASAMENTO, ORDEMCASAMENTO) VALUES (1, 1, 'R', 'B', 6, 1, 1)"));
    // The fallback looks at the letter too: B has book 6, while C has none and gives 0.
    EXPECT_EQ(Casamento(1, 2, QStringLiteral("S"), QStringLiteral("B"), 1), (TNumero{6, 0, 0, "X"}));
    EXPECT_EQ(Casamento(1, 2, QStringLiteral("S"), QStringLiteral("C")), (TNumero{0, 0, 0, "X"}));

    GravaLivroE(TResposta{5, 1, 1, QStringLiteral("F")});
    // With its procedure gone, book E answers 0 although book 5 is stored, and cases answer -1. A
    // caller should read "no numbering" here and not "no entries".
    EXPECT_EQ(LivroE(2, QStringLiteral("S")), (TNumero{0, 0, 0, "X"}));
    int livro = 9, folha = 9, termo = 9, ano = 9;
    m_Servidor->ProximoLivroFolhaFeito(livro, folha, termo, ano);
    EXPECT_EQ(std::vector<int>({livro, folha, termo, ano}), std::vector<int>({-1, 0, 0, 0}));
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

// "Novo" reserves nothing: the database refuses the second registered entry
// on one numbering, while archive entries may repeat it.
TEST_F(DMServerRegistrosTest, NumeracaoRegistradaNaoSeRepete)
{
    // The page and the side are fixed, so the cases differ just in key, locality, type, book and
    // term. The refusals below thus depend on those and not on the page.
    const QString insere = QStringLiteral(
        "INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, TIPOREGISTRO, LIVRONASCIMENTO, FOLHANASCIMENTO, "
        "ORDEMNASCIMENTO, FRENTEVERSO) VALUES (%1, %2, '%3', %4, 1, %5, 'F')");
    ASSERT_TRUE(m_Servidor->DMS_ExecutaScriptNoBanco(insere.arg(1).arg(1).arg(QLatin1String("R")).arg(3).arg(10), false) == "OK");
    const QString segunda = m_Servidor->DMS_ExecutaScriptNoBanco(insere.arg(2).arg(1).arg(QLatin1String("R")).arg(3).arg(10), false);
    // The refusal comes back as text in place of "OK" and is also shown to the user once, with
    // advice to get a new number.
    EXPECT_TRUE(segunda.contains(QStringLiteral("O Livro 3, Termo 10 já foi utilizado por outro registro.")))
        << segunda.toStdString();
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_TRUE(Gravador().mensagens[0].texto.contains(QStringLiteral("Gere uma nova numeração e grave novamente.")));
    Gravador().Limpa();

    struct Caso {
        int codigo, localidade;
        const char* tipo;
        int livro, termo;
        bool aceita;
    };
    // A number is claimed by locality, book and term together. Entry 1 holds locality 1, book 3,
    // term 10: entries 5, 6 and 7 each change one of the three and pass, while entry 8 repeats
    // entry 7 and is refused.
    const Caso casos[] = {
        {3, 1, "I", 3, 10, true},    // keyed in from the archive
        {4, 1, "I", 3, 10, true},
        {5, 2, "R", 3, 10, true},    // another locality
        {6, 1, "R", 4, 10, true},    // another book
        {7, 1, "R", 3, 11, true},
        {8, 1, "R", 3, 11, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        const QString r = m_Servidor->DMS_ExecutaScriptNoBanco(
            insere.arg(c.codigo).arg(c.localidade).arg(QLatin1String(c.tipo)).arg(c.livro).arg(c.termo), false);
        EXPECT_EQ(r == "OK", c.aceita) << r.toStdString();
    }
    Gravador().Limpa();
    // An archive entry turned into a registered one claims its numbering too.
    EXPECT_NE(m_Servidor->DMS_ExecutaScriptNoBanco(
                  QStringLiteral("UPDATE NASCIMENTO SET TIPOREGISTRO = 'R' WHERE CODNASCIMENTO = 3"), false),
              "OK");
    // Editing an entry keeps its claim; renumbering frees the old numbering;
    // deleting frees the entry's.
    EXPECT_EQ(m_Servidor->DMS_ExecutaScriptNoBanco(
                  QStringLiteral("UPDATE NASCIMENTO SET NOME = 'ANA' WHERE CODNASCIMENTO = 1"), false),
              "OK");
    // Entry 1 moves from term 10 to term 12, which lets entry 9 take term 10. Deleting entry 1
    // then frees term 12 for entry 10. The order of these steps is what proves each release.
    EXPECT_EQ(m_Servidor->DMS_ExecutaScriptNoBanco(
                  QStringLiteral("UPDATE NASCIMENTO SET ORDEMNASCIMENTO = 12 WHERE CODNASCIMENTO = 1"), false),
              "OK");
    EXPECT_EQ(m_Servidor->DMS_ExecutaScriptNoBanco(insere.arg(9).arg(1).arg(QLatin1String("R")).arg(3).arg(10), false), "OK");
    EXPECT_EQ(m_Servidor->DMS_ExecutaScriptNoBanco(QStringLiteral("DELETE FROM NASCIMENTO WHERE CODNASCIMENTO = 1"),
                                                   false),
              "OK");
    EXPECT_EQ(m_Servidor->DMS_ExecutaScriptNoBanco(insere.arg(10).arg(1).arg(QLatin1String("R")).arg(3).arg(12), false), "OK");

    // The other registered books have the same rule.
    const char* repetidas[] = {
        "INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, TIPOREGISTRO, NATIMORTO, LIVROOBITO, ORDEMOBITO) VALUES (%1, 1, "
        "'R', 'S', 1, 1)",
        "INSERT INTO CASAMENTO (PROCESSO, CODLOCALIDADE, TIPOREGISTRO, LETRA_LIVRO, LIVROCASAMENTO, ORDEMCASAMENTO) "
        "VALUES (%1, 1, 'R', 'B', 1, 1)",
        "INSERT INTO LIVROE (CODLIVROE, LIVRO, ORDEM) VALUES (%1, 1, 1)",
    };
    // Each statement runs twice with a different key and the same numbering, so the second run can
    // fail only because of the numbering.
    for (const char* sql : repetidas) {
        SCOPED_TRACE(sql);
        EXPECT_EQ(m_Servidor->DMS_ExecutaScriptNoBanco(QString::fromLatin1(sql).arg(1), false), "OK");
        EXPECT_TRUE(m_Servidor->DMS_ExecutaScriptNoBanco(QString::fromLatin1(sql).arg(2), false)
                        .contains(QStringLiteral("já foi utilizado por outro registro")));
    }
    // Processes without an entry hold no numbering.
    for (int p = 10; p < 13; ++p)
        EXPECT_EQ(m_Servidor->DMS_ExecutaScriptNoBanco(
                      QStringLiteral("INSERT INTO CASAMENTO (PROCESSO, CODLOCALIDADE, TIPOREGISTRO) VALUES (%1, 1, 'R')")
                          .arg(p),
                      false),
                  "OK");
}

// Table and key column, and the reason column, come from the caller: only
// the listed names reach the statement.
TEST_F(DMServerRegistrosTest, MatriculaESituacaoSoComColunasConhecidas)
{
    Sql(QStringLiteral("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE) VALUES (1, 1)"));
    Sql(QStringLiteral("INSERT INTO OBITO (CODOBITO, CODLOCALIDADE) VALUES (1, 1)"));
    Sql(QStringLiteral("INSERT INTO CASAMENTO (PROCESSO, CODLOCALIDADE) VALUES (1, 1)"));
    Sql(QStringLiteral("INSERT INTO LIVROE (CODLIVROE) VALUES (1)"));
    struct Caso {
        const char* tabela;
        const char* campo;
        bool aceita;
    };
    // A table goes with its own key column. NASCIMENTO with CODOBITO is refused although both
    // names are known, and so is a name with extra SQL attached, because names cannot be passed as
    // parameters.
    const Caso casos[] = {
        {"NASCIMENTO", "CODNASCIMENTO", true},
        {"OBITO", "CODOBITO", true},
        {"CASAMENTO", "PROCESSO", true},
        {"LIVROE", "CODLIVROE", true},
        {"NASCIMENTO", "CODOBITO", false},
        {"CASAMENTO", "CODCASAMENTO", false},
        {"UC_USUARIOS", "UCIDUSER", false},
        {"NASCIMENTO SET NOME = 'X' --", "CODNASCIMENTO", false},
        {"NASCIMENTO", "CODNASCIMENTO = 1 OR 1", false},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        // The counter fills the last four digits, so each call carries a different number: the
        // first ends in 0001. NASCIMENTO must still hold that one after the refused calls 5, 8 and
        // 9.
        const QString matricula = QStringLiteral("1234500155202610000100020000%1").arg(++n, 4, 10, QLatin1Char('0'));
        EXPECT_EQ(m_Servidor->GravaMatricula(QLatin1String(c.tabela), matricula, QLatin1String(c.campo), 1), c.aceita);
        if (c.aceita) {
            // The table and column names can go into this query directly, because it runs just for
            // the accepted pairs.
            EXPECT_EQ(Escalar(QStringLiteral("SELECT MATRICULA FROM %1 WHERE %2 = 1").arg(c.tabela, c.campo)).toString(),
                      matricula);
        }
    }
    // One refused table name tried to set NOME. No row may have received a value there.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM NASCIMENTO WHERE NOME IS NOT NULL")).toInt(), 0);
    EXPECT_EQ(Escalar(QStringLiteral("SELECT MATRICULA FROM NASCIMENTO")).toString(),
              QStringLiteral("12345001552026100001000200000001"));

    // The apostrophe in the reason has to reach the column unchanged, as it would not if the text
    // were pasted between quotes.
    EXPECT_TRUE(m_Servidor->DefineSituacaoRegistroNascimento(1, QStringLiteral("C"), QStringLiteral("erro d'água")));
    // In SQL, joining with a null gives null, so this one comparison checks that both the status
    // and the reason were written: "C" plus the reason.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT SITUACAOREGISTRO || MOTIVOCANCELADO FROM NASCIMENTO")).toString(),
              QStringLiteral("Cerro d'água"));
    EXPECT_TRUE(m_Servidor->DefineSituacaoRegistroObito(1, QStringLiteral("C"), QStringLiteral("duplicado")));
    EXPECT_EQ(Escalar(QStringLiteral("SELECT SITUACAOREGISTRO || MOTIVOCANCELADO FROM OBITO")).toString(),
              QStringLiteral("Cduplicado"));
    Sql(QStringLiteral("INSERT INTO OFICIO_ENV (ID_OFICIO_ENV, STATUS, DATA, ORDEMANUAL, ASSUNTO, CODESCREVENTE, ID_OFICIO_RD, ID_MODELO_OFIC) VALUES (3, 'A', '2024-05-17', 1, 'ASSUNTO', 1, 1, 1)"));
    EXPECT_TRUE(m_Servidor->DefineSituacaoOficioEnv(3, QStringLiteral("C"), QStringLiteral("enviado errado")));
    EXPECT_EQ(Escalar(QStringLiteral("SELECT STATUS || MOTIVOCANCELADO FROM OFICIO_ENV")).toString(),
              QStringLiteral("Cenviado errado"));

    EXPECT_TRUE(m_Servidor->DefineSituacaoRegistroCasamento(1, QStringLiteral("C"), QStringLiteral("MOTIVOCANCELADO"),
                                                            QStringLiteral("cancelado")));
    // A marriage has two reason columns, and the call writes just the one named. The cancellation
    // reason saved before is still there at the end.
    EXPECT_TRUE(m_Servidor->DefineSituacaoRegistroCasamento(1, QStringLiteral("S"),
                                                            QStringLiteral("MOTIVO_SIT_PROCESSO"),
                                                            QStringLiteral("suspenso")));
    // These refused calls ask for status "A". The status still reads "S" below, so a bad column
    // name stops the whole change and not just the reason.
    for (const char* campo : {"NOME", "MATRICULA", "MOTIVOCANCELADO = 'X', MATRICULA", ""})
        EXPECT_FALSE(m_Servidor->DefineSituacaoRegistroCasamento(1, QStringLiteral("A"), QLatin1String(campo),
                                                                 QStringLiteral("outro")))
            << campo;
    const QString casamento = QStringLiteral(" FROM CASAMENTO WHERE PROCESSO = 1");
    EXPECT_EQ(Escalar("SELECT SITUACAOREGISTRO" + casamento).toString(), QStringLiteral("S"));
    EXPECT_EQ(Escalar("SELECT MOTIVOCANCELADO" + casamento).toString(), QStringLiteral("cancelado"));
    EXPECT_EQ(Escalar("SELECT MOTIVO_SIT_PROCESSO" + casamento).toString(), QStringLiteral("suspenso"));
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

// Undoing a marriage entry leaves a process without numbering, date or
// registry number, and its numbering free for another entry.
TEST_F(DMServerRegistrosTest, DesfazCasamentoLimpaAMatricula)
{
    Sql(QStringLiteral("INSERT INTO CASAMENTO (PROCESSO, CODLOCALIDADE, TIPOREGISTRO) VALUES (1, 1, 'R')"));
    Sql(QStringLiteral("INSERT INTO CASAMENTO (PROCESSO, CODLOCALIDADE, TIPOREGISTRO) VALUES (2, 1, 'R')"));
    const TResposta r = Casamento(1, 300, QStringLiteral("S"), QStringLiteral("B"), 1, TDateTime::DeData(QDate(2026, 5, 2)));
    ASSERT_EQ(r, (TNumero{1, 1, 1, "F"}));
    // The registry number is there to be undone: without it, the check on MATRICULA below would
    // pass even if nothing cleared it.
    ASSERT_TRUE(m_Servidor->GravaMatricula(QStringLiteral("CASAMENTO"), QStringLiteral("12345001552026200001001000000129"),
                                           QStringLiteral("PROCESSO"), 1));
    ASSERT_TRUE(m_Servidor->DesfazCasamento(1));
    // COALESCE gives the first value that is not null, so a null result proves in one query that
    // all six columns are empty.
    EXPECT_TRUE(Escalar(QStringLiteral("SELECT COALESCE(LIVROCASAMENTO, FOLHACASAMENTO, ORDEMCASAMENTO, "
                                       "FRENTEVERSO, DATAREGISTRO, MATRICULA) FROM CASAMENTO WHERE PROCESSO = 1"))
                    .isNull());
    // Process 2 gets the very number process 1 gave up, so the undone row no longer counts and its
    // book starts again at term 1.
    EXPECT_EQ(Casamento(1, 300, QStringLiteral("S"), QStringLiteral("B"), 2), (TNumero{1, 1, 1, "F"}));
}

TEST_F(DMServerRegistrosTest, DuplicadosPorDocumentoNacionalidadeECidade)
{
    Sql(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CPF, CNPJ) VALUES (5, 'ANA', '12345678901', NULL)"));
    Sql(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CPF, CNPJ) VALUES (6, 'LOJA', NULL, '11222333000144')"));
    // The word put in beforehand shows whether the call touches the name: a match replaces it, and
    // a search that finds nothing returns 0 and leaves it alone.
    QString nome = QStringLiteral("antes");
    EXPECT_EQ(m_Servidor->CPFDuplicado(QStringLiteral("CLIENTE"), QStringLiteral("12345678901"), nome), 5);
    EXPECT_EQ(nome, QStringLiteral("ANA"));
    nome = QStringLiteral("antes");
    // Text with quotes is compared as a plain value. If it became part of the condition, it could
    // match the stored clients and return a code.
    EXPECT_EQ(m_Servidor->CPFDuplicado(QStringLiteral("CLIENTE"), QStringLiteral("1' OR ''='"), nome), 0);
    EXPECT_EQ(nome, QStringLiteral("antes"));
    EXPECT_EQ(m_Servidor->CNPJDuplicado(QStringLiteral("CLIENTE"), QStringLiteral("11222333000144"), nome), 6);
    EXPECT_EQ(nome, QStringLiteral("LOJA"));
    // Only the listed names, compared as the check compares them.
    EXPECT_THROW(m_Servidor->CPFDuplicado(QStringLiteral("cliente"), QStringLiteral("1"), nome), EFirebird);
    EXPECT_THROW(m_Servidor->CPFDuplicado(QStringLiteral("UC_USUARIOS"), QStringLiteral("1"), nome), EFirebird);
    EXPECT_THROW(m_Servidor->CNPJDuplicado(QStringLiteral("FIRMA"), QStringLiteral("1"), nome), EFirebird);

    Sql(QStringLiteral("INSERT INTO NACIONALIDADE (CODNACAO, NACIONALIDADE) VALUES (3, 'BRASILEIRA')"));
    EXPECT_EQ(m_Servidor->NacionalidadeDuplicada(QStringLiteral("BRASILEIRA")), 3);
    EXPECT_EQ(m_Servidor->NacionalidadeDuplicada(QStringLiteral("ARGENTINA")), 0);

    Sql(QStringLiteral("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (77, 'SÃO PAULO', 'SP', "
                       "'3550308')"));
    // Blanks around the city name are ignored, but those around the state are not, and an accent
    // counts: "SAO PAULO" is not found.
    EXPECT_EQ(m_Servidor->RetornaCodigoCidade(QStringLiteral("  SÃO PAULO  "), QStringLiteral("SP")), 77);
    EXPECT_EQ(m_Servidor->RetornaCodigoCidade(QStringLiteral("SÃO PAULO"), QStringLiteral(" SP")), 0);
    EXPECT_EQ(m_Servidor->RetornaCodigoCidade(QStringLiteral("SAO PAULO"), QStringLiteral("SP")), 0);

    EXPECT_FALSE(m_Servidor->CartorioJaCadastrado());
    Sql(QStringLiteral("INSERT INTO ZIDAZUZO (CODCARTORIO, NOME, CNPJ, ENDERECO, NUMEROPREDIO, BAIRRO, CEP, TITULAR, "
                       "CARGOTITULAR, CODSERVENTIA) VALUES (1, 'CARTORIO', '11222333000181', 'RUA UM', '1', 'CENTRO', "
                       "'79000000', 'JOAO OFICIAL', 'OFICIAL', '123456')"));
    EXPECT_TRUE(m_Servidor->CartorioJaCadastrado());
}

// Another entry holding the number is found wherever it comes in the rows.
TEST_F(DMServerRegistrosTest, DNVDeOutroRegistroEmQualquerLinha)
{
    Sql(QStringLiteral("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, NOMEMAE, REG_NASC_VIVO) VALUES (1, 'ANA', 'MARIA', "
                       "'123')"));
    Sql(QStringLiteral("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, NOMEMAE, REG_NASC_VIVO) VALUES (2, 'JOSE', 'RITA', "
                       "'456')"));
    // Entries 2 and 3 share one number on purpose, so the search has to go past the entry being
    // edited whichever of them comes first.
    Sql(QStringLiteral("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, NOMEMAE, REG_NASC_VIVO) VALUES (3, 'JOAO', 'RITA', "
                       "'456')"));
    struct Caso {
        const char* dnv;
        int codigo;
        bool achou;
        const char* nomes;
    };
    // The code names the entry to leave out. With "456" and code 2 the answer is entry 3, and with
    // code 3 it is entry 2. Code 0 belongs to no stored entry, so nothing is left out.
    const Caso casos[] = {
        {"123", 1, false, ""},          // editing the entry that holds it
        {"123", 0, true, "ANA/MARIA"},  // a new entry
        {"123", 9, true, "ANA/MARIA"},
        {"456", 2, true, "JOAO/RITA"},  // the entry saved and another one
        {"456", 3, true, "JOSE/RITA"},
        {"789", 0, false, ""},
        {"1' OR ''='", 0, false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.dnv << " " << c.codigo);
        QString nome, mae;
        EXPECT_EQ(m_Servidor->DNV_JaLancada(QLatin1String(c.dnv), c.codigo, nome, mae), c.achou);
        // The names are compared just when a match is expected; what they hold after a failed
        // search is not checked.
        EXPECT_EQ(c.achou ? nome + "/" + mae : QString(), QLatin1String(c.nomes));
    }
}

TEST_F(DMServerRegistrosTest, ExclusaoDeAtoESeloUsado)
{
    Sql(QStringLiteral("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO) VALUES (1, '101', "
                       "'CERTIDÃO', 'CERTIDÃO')"));
    struct Caso {
        int movimento;
        const char* situacao;  // nullptr: no act row
        int ccvms;             // -1: no CCVMS row
        bool pode;
        const char* mensagem;
    };
    const char* enviado = "Movimento já confirmado o envio para o SIG-EX.\r\nPara excluir você deve desconfimar a "
                          "geração do arquivo.";
    // The status decides first: "P" and "G" may be deleted, "G" with a warning, while "E" and an
    // empty status may not. A movement without an act row may be deleted. A CCVMS number above 0
    // blocks even a "P".
    const Caso casos[] = {
        {1, "P", -1, true, ""},
        {2, "G", -1, true, "Arquivo XML já gerado para o SIG-EX.\r\n\r\n"},
        {3, "E", -1, false, enviado},
        {4, "", -1, false, enviado},
        {5, nullptr, -1, true, ""},
        {6, "P", 9, false,
         "Selo utilizado em Comunicação de Venda de Veículo\r\nque já foi enviada ao CCVMS.\r\nExclusão não permitida."},
        {7, "G", 0, true, "Arquivo XML já gerado para o SIG-EX.\r\n\r\n"},  // an IDCCVMS of 0 was never sent
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.movimento);
        if (c.situacao)
            Sql(QStringLiteral("INSERT INTO ATOS_MOVIMENTO (ID_MOVIMENTO, ID_ATO, DATA, SITUACAO_ENVIO) VALUES (%1, 1, "
                               "CURRENT_DATE, '%2')")
                    .arg(c.movimento)
                    .arg(QLatin1String(c.situacao)));
        // The value -1 leaves the table without a row, while 0 stores one, so case 7 differs from
        // case 2 by a row that must not block.
        if (c.ccvms >= 0)
            Sql(QStringLiteral("INSERT INTO CCVMS (IDCCVMS, ID_MOVIMENTO) VALUES (%1, %2)").arg(c.ccvms).arg(c.movimento));
        // The earlier text must be replaced on each call. When deletion is allowed without remark
        // the message has to be empty, or the user would see an old one.
        QString mensagem = QStringLiteral("anterior");
        EXPECT_EQ(m_Servidor->PodeExcluirAto(c.movimento, mensagem), c.pode);
        EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem));
    }

    Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO) VALUES (4, 'ABC12345')"));
    Sql(QStringLiteral("INSERT INTO SELO_MOVIMENTO (ID_MOVIMENTO, ID_SELO) VALUES (1, 4)"));
    // The seal number is found through the movement: movement 1 uses seal 4. Movement 2 uses none
    // and gives empty text.
    EXPECT_EQ(m_Servidor->SeloUtilizadoNoAto(1), QStringLiteral("ABC12345"));
    EXPECT_EQ(m_Servidor->SeloUtilizadoNoAto(2), QString());
}

// The client data module runs each on a module of its own.
TEST_F(DMServerRegistrosTest, PeloModuloCliente)
{
    // Passes the same operations through TDMClient to check that arguments and outputs keep their
    // places on the way. The results themselves are tested in detail above, so one simple case for
    // each is enough.
    TDMClient cliente;
    int livro = -9, folha = -9, termo = -9, ano = -9;
    QString fv;
    cliente.ProximoLivroFolhaNascimento(1, 2, QStringLiteral("S"), livro, folha, termo, fv);
    EXPECT_EQ((TNumero{livro, folha, termo, fv}), (TNumero{1, 1, 1, "F"}));
    cliente.ProximoLivroFolhaObito(1, 2, QStringLiteral("S"), QStringLiteral("S"), livro, folha, termo, fv);
    EXPECT_EQ((TNumero{livro, folha, termo, fv}), (TNumero{1, 1, 1, "F"}));
    Sql(QStringLiteral("INSERT INTO CASAMENTO (PROCESSO, CODLOCALIDADE) VALUES (8, 1)"));
    // Process 8 is given, so the client call also writes the row, as the term read back below
    // shows.
    cliente.ProximoLivroFolhaCasamento(1, 2, QStringLiteral("S"), QStringLiteral("B"), livro, folha, termo, fv, 8,
                                       TDateTime::DeData(QDate(2026, 2, 3)));
    EXPECT_EQ((TNumero{livro, folha, termo, fv}), (TNumero{1, 1, 1, "F"}));
    EXPECT_EQ(Escalar(QStringLiteral("SELECT ORDEMCASAMENTO FROM CASAMENTO WHERE PROCESSO = 8")).toInt(), 1);
    cliente.ProximoLivroFolhaLivroE(2, QStringLiteral("S"), livro, folha, termo, fv);
    EXPECT_EQ((TNumero{livro, folha, termo, fv}), (TNumero{1, 1, 1, "F"}));
    cliente.ProximoLivroFolhaFeito(livro, folha, termo, ano);
    EXPECT_EQ(std::vector<int>({livro, folha, termo, ano}), std::vector<int>({1, 1, 1, 1}));

    EXPECT_TRUE(cliente.GravaMatricula(QStringLiteral("CASAMENTO"), QStringLiteral("1"), QStringLiteral("PROCESSO"), 8));
    // CODIGO is not the key column registered for CASAMENTO. The refusal comes back through the
    // client as false and not as an exception.
    EXPECT_FALSE(cliente.GravaMatricula(QStringLiteral("CASAMENTO"), QStringLiteral("1"), QStringLiteral("CODIGO"), 8));
    EXPECT_TRUE(cliente.DefineSituacaoRegistroCasamento(8, QStringLiteral("C"), QStringLiteral("MOTIVOCANCELADO"),
                                                        QStringLiteral("x")));
    EXPECT_TRUE(cliente.DesfazCasamento(8));
    EXPECT_TRUE(Escalar(QStringLiteral("SELECT MATRICULA FROM CASAMENTO WHERE PROCESSO = 8")).isNull());
    Sql(QStringLiteral("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, NOMEMAE, REG_NASC_VIVO) VALUES (1, 'A', 'B', '9')"));
    QString nome, mae;
    EXPECT_TRUE(cliente.DNV_JaLancada(QStringLiteral("9"), 0, nome, mae));
    EXPECT_EQ(nome + mae, QStringLiteral("AB"));
    EXPECT_TRUE(cliente.DefineSituacaoRegistroNascimento(1, QStringLiteral("C"), QStringLiteral("m")));
    // No death or letter is stored in this test, yet both calls return true: the answer means that
    // the statement ran, not that a row changed.
    EXPECT_TRUE(cliente.DefineSituacaoRegistroObito(1, QStringLiteral("C"), QStringLiteral("m")));
    EXPECT_TRUE(cliente.DefineSituacaoOficioEnv(1, QStringLiteral("C"), QStringLiteral("m")));
    QString msg;
    EXPECT_TRUE(cliente.PodeExcluirAto(1, msg));
    EXPECT_EQ(cliente.SeloUtilizadoNoAto(1), QString());
    EXPECT_EQ(cliente.NacionalidadeDuplicada(QStringLiteral("X")), 0);
    EXPECT_EQ(cliente.CPFDuplicado(QStringLiteral("CLIENTE"), QStringLiteral("1"), nome), 0);
    EXPECT_EQ(cliente.CNPJDuplicado(QStringLiteral("CLIENTE"), QStringLiteral("1"), nome), 0);
    // The module stays for the next call, with no transaction left open.
    ASSERT_NE(cliente.FDMServerClient(), nullptr);
    EXPECT_FALSE(cliente.FDMServerClient()->SQLConnectionServer().EmTransacao());
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

// Two supervisors release one request at once, each on a connection of its
// own: the request changes once and keeps the first supervisor.
TEST_F(DMServerRegistrosTest, LiberacaoDisputadaMudaUmaVez)
{
    // Even rounds set two releases against each other, odd rounds a release against a reversal.
    // Repeating them gives either side a chance to come first.
    for (int rodada = 0; rodada < 5; ++rodada) {
        SCOPED_TRACE(rodada);
        const int n = m_Servidor->ProximaLiberacao();
        ASSERT_TRUE(m_Servidor->GeraSolicitacaoLiberacaoTransacao(n, TDateTime::DeData(QDate(2026, 4, 1)),
                                                                  QStringLiteral("PC"), QStringLiteral("ANA"),
                                                                  QStringLiteral("C"), QStringLiteral("pedido")));
        // A third connection holds the row so that both supervisors wait on it.
        auto bloqueio = NovaConexao();
        bloqueio->IniciaTransacao();
        // Setting the column to its own value changes nothing, but the row stays locked until this
        // transaction commits.
        bloqueio->Executa(QStringLiteral("UPDATE LIBERATRANSACAO SET STATUS = STATUS WHERE CODLIBERACAO = %1").arg(n));
        std::atomic<int> prontos{0};
        bool respostas[2] = {false, false};
        std::vector<std::thread> threads;
        for (int i = 0; i < 2; ++i)
            threads.emplace_back([&, i] {
                // Each thread makes its own module, and so its own connection. The thread is
                // counted as ready after that, so the time spent connecting does not decide the
                // race.
                TDMServer servidor;
                ++prontos;
                respostas[i] = rodada % 2 == 0
                                   ? servidor.GravaLiberacaoTransacao(n, QStringLiteral("ok"),
                                                                      QStringLiteral("SUP%1").arg(i))
                                   : (i == 0 ? servidor.GravaLiberacaoTransacao(n, QStringLiteral("ok"),
                                                                                QStringLiteral("SUP0"))
                                             : servidor.EstornaTransacao(n));
            });
        while (prontos < 2)
            std::this_thread::yield();
        // Being ready does not yet mean waiting on the row. The pause gives both threads time to
        // send their updates and meet the lock before the commit lets them go.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        bloqueio->Commit();
        for (std::thread& t : threads)
            t.join();
        // Exactly one may succeed. Two true answers would mean that the second overwrote the
        // first, and two false ones that the request was lost.
        EXPECT_NE(respostas[0], respostas[1]);
        const QString onde = QStringLiteral(" FROM LIBERATRANSACAO WHERE CODLIBERACAO = %1").arg(n);
        const QString status = Escalar("SELECT STATUS" + onde).toString();
        if (rodada % 2 == 0) {
            ASSERT_EQ(status, QStringLiteral("L"));
            // The stored supervisor has to be the one whose call returned true: SUP0 if the first
            // thread won, SUP1 if not.
            EXPECT_EQ(Escalar("SELECT SUPERVISOR" + onde).toString(),
                      QStringLiteral("SUP%1").arg(respostas[0] ? 0 : 1));
        } else {
            // In an odd round the status tells the winner: "L" for the release, "X" for the
            // reversal.
            EXPECT_EQ(status, respostas[0] ? QStringLiteral("L") : QStringLiteral("X"));
        }
    }
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

// Two workstations on the Firebird server, offered one term, both save it:
// one entry is stored, the other workstation gets the message. Then both
// number and save in a loop: no two registered births share a numbering.
TEST_F(DMServerRegistrosTest, DuasEstacoesNuncaGravamAMesmaNumeracao)
{
    const QString servidor = BancoTeste::ServidorTeste();
    if (servidor.isEmpty())
        GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
    const QString caminho =
        BancoTeste::PastaParaServidor() + QStringLiteral("numeracao_%1.fdb").arg(QCoreApplication::applicationPid());
    const QString endereco = servidor + ':' + caminho;
    QFile::remove(caminho);
    const QString erro = BancoTeste::ExecutaCriaBanco(endereco, "SYSDBA", BancoTeste::SenhaServidorTeste());
    ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
    TCredenciaisBanco cred;
    cred.senha = BancoTeste::SenhaServidorTeste();
    // The stations are started with just the folder and the address, so the password has to be
    // stored before they run.
    ASSERT_TRUE(CredenciaisBanco::Grava(cred));

    QProcess estacoes[2];
    for (QProcess& p : estacoes) {
        p.start(QStringLiteral(AUXILIAR_NUMERACAO_EXE), {Pasta(), endereco});
        ASSERT_TRUE(p.waitForStarted());
    }
    // Sends the command to both stations before reading from either, so that they work at the same
    // time. Reading after each write would run them one after the other and remove the contest.
    const auto comando = [&](const char* p_Comando) {
        for (QProcess& p : estacoes) {
            p.write(p_Comando);
            p.write("\n");
            p.waitForBytesWritten();
        }
        QList<QByteArray> linhas;
        for (QProcess& p : estacoes) {
            // Output may arrive in pieces, so the loop waits for a complete line. After a minute
            // of silence it gives up, and the empty line fails the checks that follow.
            while (!p.canReadLine())
                if (!p.waitForReadyRead(60000))
                    break;
            linhas << p.readLine().trimmed();
        }
        return linhas;
    };

    const QList<QByteArray> numeros = comando("NUMERA");
    ASSERT_EQ(numeros.size(), 2);
    EXPECT_EQ(numeros[0], QByteArray("NUMERO 1 1 1 F"));
    // Both stations are offered term 1, which is expected, because a number is not held until an
    // entry is saved.
    EXPECT_EQ(numeros[1], numeros[0]);
    const QList<QByteArray> gravacoes = comando("GRAVA");
    ASSERT_EQ(gravacoes.size(), 2);
    EXPECT_EQ(gravacoes.count(QByteArray("GRAVADO")), 1);
    // Either station may win, so the refusal is taken from the one that did not answer GRAVADO.
    const QByteArray recusa = gravacoes[0] == "GRAVADO" ? gravacoes[1] : gravacoes[0];
    EXPECT_TRUE(recusa.startsWith("RECUSADO"));
    EXPECT_TRUE(QString::fromUtf8(recusa).contains(QStringLiteral("O Livro 1, Termo 1 já foi utilizado por outro registro.")))
        << recusa.toStdString();

    const QList<QByteArray> lacos = comando("LACO 40");
    // Starts at 1 for the entry saved before the loop. The second word of each answer is added as
    // the number of entries that station saved.
    int gravados = 1;
    for (const QByteArray& l : lacos) {
        const QList<QByteArray> partes = l.split(' ');
        ASSERT_EQ(partes.size(), 3) << l.toStdString();
        gravados += partes[1].toInt();
    }
    // Both stations have to end before the database file is removed further down.
    comando("FIM");
    for (QProcess& p : estacoes)
        p.waitForFinished(30000);

    TParametrosConexao par;
    par.database = endereco;
    par.senha = BancoTeste::SenhaServidorTeste();
    TConexaoFirebird con;
    con.DefineParametros(par);
    con.Abre();
    // Book and term are packed into one number: book 2, term 5 becomes 200005, which is unique
    // while terms stay below 100000. If all entries, distinct numbers and the highest term agree,
    // no term is repeated or missing.
    TComandoFirebird cmd(con, QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT LIVRONASCIMENTO * 100000 + "
                                             "ORDEMNASCIMENTO), MAX(ORDEMNASCIMENTO) FROM NASCIMENTO WHERE "
                                             "TIPOREGISTRO = 'R'"));
    cmd.Abre();
    ASSERT_TRUE(cmd.Proximo());
    EXPECT_EQ(cmd.Valor(0).toInt(), gravados);
    EXPECT_EQ(cmd.Valor(1).toInt(), gravados);
    EXPECT_EQ(cmd.Valor(2).toInt(), gravados);  // no term skipped
    EXPECT_GE(gravados, 41);
    // The cursor and the connection are closed first, because the file is still in use while they
    // are open.
    cmd.Fecha();
    con.Fecha();
    TFirebird::DefineEnderecoBanco(QString());
    QFile::remove(caminho);
}

}  // namespace
