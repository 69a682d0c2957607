// The five CARTINF writers: each line read back field by field against the
// published layout, the fill rules, the cancelled-entry line, the header of
// the summary file, the bytes and line ends, and a file that cannot be
// written.
#include "exports/ibge/ArquivosCARTINF.h"
#include "tests/exports/LeituraCARTINF.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace LeituraCARTINF;

// Writes small CARTINF files into a temporary folder and reads them back as raw bytes. Each test
// fills records obtained from a list's New, hands them over with Add, calls that list's writer
// with the shared header c, and then cuts the lines into fields with the layouts of
// LeituraCARTINF. The header is set once in SetUp, with a state and an office code shorter than
// their fields, so that the fill of each kind of file can be seen. The last tests cover an empty
// list and write errors.
class ArquivosCARTINF : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        // The folder ends in a slash because the file name is joined straight to it.
        c.CAMINHO_ARQUIVO = m_Dir.path() + "/";
        // One digit for a field of two: it comes out as "5 " in the births file and as "50" in the
        // summary.
        c.UF_PESQUISA = "5";
        c.MUN_PESQUISA = "02704";
        c.DIST_PESQUISA = "05";
        c.COD_CARTORIO = "1";
        c.TRIM_PESQUISA = "4";
        c.ANO_PESQUISA = "24";
    }
    QByteArray Conteudo(const QString& p_Nome) const { return LeArquivo(c.CAMINHO_ARQUIVO + p_Nome); }

    QTemporaryDir m_Dir;
    TCabecalhoCARTINF c;
};

TEST_F(ArquivosCARTINF, ABirthLineHoldsEveryFieldInItsPositionWithTextAndNumberFills)
{
    TCARTINF01List lista;
    auto r = lista.New();
    EXPECT_EQ(lista.Count(), 0);  // a new record is not in the list yet
    r->NUM_LIVRO = "A12";
    // The blanks around the number are dropped before the zeros go in front: " 345 " becomes
    // "0000345".
    r->NUM_REGLIV = " 345 ";
    r->DATAREGDIA = "3";
    r->DATAREGMES = "10";
    r->DATA_NASC = "30092024";
    r->LOCAL_NASC = "1";
    r->COD_UF_NASC = "50";
    r->COD_MUNIC_NASC = "02704";
    // Left empty, this field is written as 9, as the expected table shows; the empty
    // COD_PAIS_NASC_PAI below becomes blanks instead.
    r->GEMEO = "";
    r->SEXO = "2";
    r->COD_UF_NASC_PAI = "98";
    r->COD_PAIS_NASC_PAI = "";  // a country known without code
    r->COD_UF_NASC_MAE = "35";
    r->COD_PAIS_NASC_MAE = "999";
    r->COD_UF_RES_MAE = "50";
    r->COD_MUNIC_RES_MAE = "02704";
    r->COD_PAIS_RES_MAE = "999";
    r->IDADE_GENI = "";
    r->DN = "JOSÉ ÇÃO";
    // Hands the record over to the list; r is empty afterwards and must not be used.
    lista.Add(std::move(r));
    auto r2 = lista.New();
    r2->NUM_LIVRO = "CAUXILIAR1234";  // 13 characters: cut to 12
    // An empty term is filled with nines over its seven places, not with zeros.
    r2->NUM_REGLIV = "";
    r2->DN = "ADOCAO COM SEGUNDO REGISTRO";
    r2->IDADE_GENI = "123";
    lista.Add(std::move(r2));
    ASSERT_TRUE(lista.GravaCARTINF01(c));

    const QList<QByteArray> linhas = Linhas(Conteudo("CARTINF01.TXT"), Nascimentos());
    ASSERT_EQ(linhas.size(), 2);
    // Works on bytes and not on QString, since positions in the line are counted in bytes.
    const QByteArray& l = linhas[0];
    const auto& L = Nascimentos();
    const std::pair<std::string, QByteArray> esperados[] = {
        {"UF_PESQUISA", "5 "},     {"MUN_PESQUISA", "02704"},    {"DIST_PESQUISA", "05"},
        {"COD_CARTORIO", "1 "},    {"TRIM_PESQUISA", "4"},       {"ANO_PESQUISA", "24"},
        {"NUM_LIVRO", "A12         "}, {"NUM_REGLIV", "0000345"}, {"DATAREGDIA", "03"},
        {"DATAREGMES", "10"},      {"DATA_NASC", "30092024"},    {"LOCAL_NASC", "1"},
        {"COD_UF_NASC", "50"},     {"COD_MUNIC_NASC", "02704"},  {"GEMEO", "9"},
        {"SEXO", "2"},             {"COD_UF_NASC_PAI", "98"},    {"COD_PAIS_NASC_PAI", "   "},
        {"COD_UF_NASC_MAE", "35"}, {"COD_PAIS_NASC_MAE", "999"}, {"COD_UF_RES_MAE", "50"},
        {"COD_MUNIC_RES_MAE", "02704"}, {"COD_PAIS_RES_MAE", "999"}, {"IDADE_GENI", "99"},
        // One byte a letter, in windows-1252.
        {"DN", QByteArray("JOS\xC9 \xC7\xC3O") + QByteArray(27, ' ')},
    };
    // The field's name is added to a failure, because the loop would otherwise not say which one
    // differs.
    for (const auto& [campo, valor] : esperados)
        EXPECT_EQ(Fatia(l, L, campo), valor) << campo;
    EXPECT_EQ(Fatia(linhas[1], L, "NUM_LIVRO"), "CAUXILIAR123");
    EXPECT_EQ(Fatia(linhas[1], L, "NUM_REGLIV"), "9999999");
    EXPECT_EQ(Fatia(linhas[1], L, "IDADE_GENI"), "12");
    // 27 letters and 8 blanks make the 35 places of the field.
    EXPECT_EQ(Fatia(linhas[1], L, "DN"), "ADOCAO COM SEGUNDO REGISTRO        ");
    // Never set in this record: the day becomes nines, while the birth date checked next stays
    // blank.
    EXPECT_EQ(Fatia(linhas[1], L, "DATAREGDIA"), "99");
    EXPECT_EQ(Fatia(linhas[1], L, "DATA_NASC"), "        ");
}

TEST_F(ArquivosCARTINF, ANumberLongerThanItsFieldKeepsItsFirstDigits)
{
    TCARTINF03List lista;
    auto r = lista.New();
    r->NUM_LIVRO = "C4";
    // Eight digits for seven places: the last one is lost and "1234567" is written.
    r->NUM_REGLIV = "12345678";
    r->DATAREGDIA = "20";
    r->IDADE = "1234";
    r->NUM_DO = "200300400";
    lista.Add(std::move(r));
    lista.GravaCARTINF03(c);
    const QList<QByteArray> linhas = Linhas(Conteudo("CARTINF03.TXT"), Obitos());
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(Fatia(linhas[0], Obitos(), "IDADE"), "123");
    EXPECT_EQ(Fatia(linhas[0], Obitos(), "NUM_REGLIV"), "1234567");
    EXPECT_EQ(Fatia(linhas[0], Obitos(), "TIPO_TEMPO"), "9");
    // Filled on the right with blanks as text, although it holds only digits: 9 and 26 make 35.
    EXPECT_EQ(Fatia(linhas[0], Obitos(), "NUM_DO"), "200300400" + QByteArray(26, ' '));
}

// A cancelled entry of any kind keeps the header, its book, its term and
// "98", and blanks to the line's full length, whatever else it holds.
TEST_F(ArquivosCARTINF, ACancelledEntryIsItsBookTermAndMarkThenBlanks)
{
    // One cancelled record a list, with something in the fields that follow.
    const auto cancelado = [](auto& p_Lista, auto p_Outros) {
        auto r = p_Lista.New();
        r->NUM_LIVRO = "X7";
        r->NUM_REGLIV = "15";
        // The day 98 is what marks an entry as cancelled; the month set after it must not reach
        // the line.
        r->DATAREGDIA = "98";
        r->DATAREGMES = "11";
        // Lets each kind of list fill a field of its own, whose value has to disappear from the
        // line.
        p_Outros(*r);
        p_Lista.Add(std::move(r));
    };
    TCARTINF01List l1;
    cancelado(l1, [](TCARTINF01& r) {
        r.DN = "123";
        r.SEXO = "1";
    });
    l1.GravaCARTINF01(c);
    TCARTINF02List l2;
    cancelado(l2, [](TCARTINF02& r) { r.DATA_CASAM = "11112024"; });
    l2.GravaCARTINF02(c);
    TCARTINF03List l3;
    cancelado(l3, [](TCARTINF03& r) { r.IDADE = "40"; });
    l3.GravaCARTINF03(c);
    TCARTINF04List l4;
    cancelado(l4, [](TCARTINF04& r) { r.DOF = "9"; });
    l4.GravaCARTINF04(c);

    const std::pair<const char*, const TLayout*> arquivos[] = {
        {"CARTINF01.TXT", &Nascimentos()}, {"CARTINF02.TXT", &Casamentos()},
        {"CARTINF03.TXT", &Obitos()},      {"CARTINF04.TXT", &Natimortos()}};
    for (const auto& [nome, layout] : arquivos) {
        SCOPED_TRACE(nome);
        const QList<QByteArray> linhas = Linhas(Conteudo(nome), *layout);
        ASSERT_EQ(linhas.size(), 1);
        // The 35 bytes are 14 of header, 12 of book, 7 of term and the 2 of the mark: "5 02704051
        // 424", "X7" with ten blanks, "0000015" and "98".
        EXPECT_EQ(linhas[0].left(35), QByteArray("5 02704051 424X7          000001598"));
        // The rest is measured from each layout, since the four kinds of line need not be equally
        // long.
        EXPECT_EQ(linhas[0].mid(35), QByteArray(Comprimento(*layout) - 35, ' '));
    }
}

TEST_F(ArquivosCARTINF, TheSummaryHeaderIsFilledWithZerosAndItsOwnQuarterIsNotWritten)
{
    TCARTINF10List lista;
    auto r = lista.New();
    r->TRIM_PESQUISA = "1";  // not written: the header is the file's
    r->ANO_PESQUISA = "99";
    r->NUM_LIVRO = "BAUXILIAR3";
    r->PRI_TRIMES = "1";
    r->ULT_TRIMES = "10";
    r->TNASCIDOS = "0";
    r->TCASAMENTO = "8";
    r->TOBITOS = "0";
    r->TOBITOS_FE = "0";
    r->ANULADOS = "2";
    r->REPETIDOS = "0";
    lista.Add(std::move(r));
    lista.GravaCARTINF10(c);
    const QList<QByteArray> linhas = Linhas(Conteudo("CARTINF10.TXT"), Livros());
    ASSERT_EQ(linhas.size(), 1);
    // State and office code take their zeros on the right, "5" to "50" and "1" to "10", while the
    // counts take them on the left, 8 to "00008". The book is still filled with blanks.
    const std::pair<std::string, QByteArray> esperados[] = {
        {"UF_PESQUISA", "50"},   {"MUN_PESQUISA", "02704"}, {"DIST_PESQUISA", "05"},   {"COD_CARTORIO", "10"},
        {"TRIM_PESQUISA", "4"},  {"ANO_PESQUISA", "24"},    {"NUM_LIVRO", "BAUXILIAR3  "},
        {"PRI_TRIMES", "0000001"}, {"ULT_TRIMES", "0000010"}, {"TNASCIDOS", "00000"}, {"TCASAMENTO", "00008"},
        {"TOBITOS", "00000"},    {"TOBITOS_FE", "00000"},   {"ANULADOS", "0002"},     {"REPETIDOS", "0000"},
    };
    for (const auto& [campo, valor] : esperados)
        EXPECT_EQ(Fatia(linhas[0], Livros(), campo), valor) << campo;
}

TEST_F(ArquivosCARTINF, AnEmptyListWritesAnEmptyFileAndAWriteReplacesTheOldFile)
{
    // An older file with a line in it. The size of 0 checked below shows that it is emptied and
    // not appended to, even with no record to write.
    QFile antigo(c.CAMINHO_ARQUIVO + "CARTINF02.TXT");
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("linha antiga\r\n");
    antigo.close();
    TCARTINF02List casamentos;
    casamentos.GravaCARTINF02(c);
    TCARTINF10List livros;
    livros.GravaCARTINF10(c);
    for (const char* nome : {"CARTINF02.TXT", "CARTINF10.TXT"}) {
        ASSERT_TRUE(QFile::exists(c.CAMINHO_ARQUIVO + nome)) << nome;
        EXPECT_EQ(QFileInfo(c.CAMINHO_ARQUIVO + nome).size(), 0) << nome;
    }
}

TEST_F(ArquivosCARTINF, AFileThatCannotBeWrittenRaisesNamingIt)
{
    TCARTINF04List lista;
    // One blank record is enough, so that there is a line to write when the disk is full.
    lista.Add(lista.New());
    // A copy, so that c still points to the existing folder for the second half.
    TCabecalhoCARTINF semPasta = c;
    semPasta.CAMINHO_ARQUIVO = m_Dir.path() + "/falta/";
    try {
        lista.GravaCARTINF04(semPasta);
        // Reached only when the writer returns without raising, so a silent failure cannot pass
        // the test.
        ADD_FAILURE() << "no error for a missing folder";
    } catch (const EArquivoCARTINF& e) {
        EXPECT_EQ(e.Arquivo(), m_Dir.path() + "/falta/CARTINF04.TXT");
    }
    // A full disk: the file is the kernel's always-full device.
    ASSERT_TRUE(QFile::link("/dev/full", c.CAMINHO_ARQUIVO + "CARTINF04.TXT"));
    try {
        // On Linux this device can be opened but every write to it fails for lack of space, so the
        // error has to be noticed after the opening succeeded.
        lista.GravaCARTINF04(c);
        ADD_FAILURE() << "no error for a full disk";
    } catch (const EArquivoCARTINF& e) {
        EXPECT_EQ(e.Arquivo(), c.CAMINHO_ARQUIVO + "CARTINF04.TXT");
        // The cause must come with the file name, so that the user can tell a full disk from a
        // wrong folder.
        EXPECT_FALSE(e.Motivo().isEmpty());
    }
}

}  // namespace
