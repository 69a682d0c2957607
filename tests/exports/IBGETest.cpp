// The IBGE record assembly: place codes, country codes, the coding of each
// field of the four kinds, the book summaries and the archive of the files.
#include "core/state/DataServidor.h"
#include "exports/ibge/IBGE.h"
#include "tests/exports/LeituraCARTINF.h"
#include "tests/support/DatasTeste.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace LeituraCARTINF;

using DatasTeste::D;

// The rows pass a city code, a state and a country, and the three answers are compared apart. The
// state code follows the state's letters, not the leading digits: "35503" with SP still gives 35.
// The municipality is the five characters from the third on, so "355030800" gives 50308, and it
// becomes 99999 when they run short or hold a blank. A foreign country gives 98 and 99999 even
// beside a full SP code, as the "Brasil" row shows.
TEST(IBGE, PlaceCodesKeepStateMunicipalityAndCountryApart)
{
    struct Caso {
        const char* ibge;
        const char* uf;
        const char* pais;
        const char* esperadoUF;
        const char* esperadoMUN;
        // Text rather than a number, because a leading zero counts, as in "032", and because an
        // empty code is a result of its own: TURQUIA is expected to give none.
        const char* esperadoPAIS;
    };
    const Caso casos[] = {
        {"3550308", "SP", "BRASIL", "35", "50308", "999"},
        {"355030800", "SP", " BRASIL ", "35", "50308", "999"},
        {"989999999", "", "ARGENTINA", "98", "99999", "032"},
        {"989999999", "", "TURQUIA", "98", "99999", ""},
        {"5099999", "**", "BRASIL", "59", "99999", "999"},
        {"", "", "", "99", "99999", "999"},          // no city at all
        {"3550308", "SP", "Brasil", "98", "99999", "999"},  // not Brazil as written
        {"35503", "SP", "BRASIL", "35", "99999", "999"},     // a code too short
        {"35 5030", "SP", "BRASIL", "35", "99999", "999"},   // a blank inside the five
        {"   ", "SP", "   ", "35", "99999", "999"},          // a country of blanks is Brazil
        // A state IBGE does not know keeps every field in its place.
        {"1234567", "ZZ", "BRASIL", "99", "99999", "999"},
        {"1234567", "S", "BRASIL", "99", "99999", "999"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ibge) + "|" + c.uf + "|" + c.pais);
        // With true as the last argument Brazil is 999, the same code that a blank country or an
        // unknown name gets. The state code is therefore what tells them apart: 35 for SP in
        // "BRASIL", 98 for "Brasil".
        const TCodigosLocalIBGE r = TIBGE::Retorna_UF_MUN_PAIS(QString::fromUtf8(c.ibge), QString::fromUtf8(c.uf),
                                                               QString::fromUtf8(c.pais), true);
        EXPECT_EQ(r.UF, c.esperadoUF);
        EXPECT_EQ(r.MUN, c.esperadoMUN);
        EXPECT_EQ(r.PAIS, c.esperadoPAIS);
    }
}

// The lookup drops outer blanks but respects case and accents: " PORTUGAL " finds 620, while
// "argentina" and the unaccented "ZIMBABUE" end at 999. An empty answer is not the same as 999:
// ZIMBÁBUE is in the table without a code, ATLÂNTIDA is not in the table.
TEST(IBGE, CountryCodesComeFromTheOneCountryTableByExactName)
{
    const std::pair<const char*, const char*> ibge[] = {
        {"ARGENTINA", "032"}, {"ZIMBÁBUE", ""},     {"TURQUIA", ""},      {"ALEMANHA", "276"},
        {"ESTADOS UNIDOS", "840"}, {"GRÃ-BRETANHA (REINO UNIDO, UK)", "826"}, {"IÊMEN", "887"},
        {"BRASIL", "999"},   {"", "999"},          {"  ", "999"},       {"ATLÂNTIDA", "999"},
        {"argentina", "999"}, {"ZIMBABUE", "999"}, {" PORTUGAL ", "620"}, {"ARGENTINA ", "032"},
    };
    // The name is printed on failure because the loop goes on after a failed row, and the two
    // codes alone would not tell which country went wrong.
    for (const auto& [nome, codigo] : ibge)
        EXPECT_EQ(TIBGE::RetornaCOD_PAIS(QString::fromUtf8(nome), true), QString::fromUtf8(codigo)) << nome;
    // The flag changes Brazil's own code, 076 instead of 999, and the empty name still counts as
    // Brazil.
    EXPECT_EQ(TIBGE::RetornaCOD_PAIS("BRASIL", false), "076");
    EXPECT_EQ(TIBGE::RetornaCOD_PAIS("", false), "076");
    // Nationalities are no country names here.
    EXPECT_EQ(TIBGE::RetornaCOD_PAIS("PORTUGUESA", true), "999");
}

// A birth with everything the table under test leaves as it is.
void Nascimento(TIBGE& p_IBGE, const QString& p_Situacao, const QString& p_Adocao, const QString& p_Gemeo,
                const QString& p_TipoGravidez, const QString& p_Sexo, const QString& p_Idade, const QString& p_DN,
                const QString& p_Indigena, const QString& p_Autos)
{
    // Fixed here are book 7, entry 15, registration on 3 October 2024, birth on 30 September 2024,
    // the birthplace and the mother's home in 5002704 MS, and the mother's own birthplace in
    // 3550308 SP. The three empty strings after the sex are the father's birthplace. Nearly
    // everything is text passed by position, so two swapped arguments would still compile and show
    // up as wrong codes in the tests below.
    p_IBGE.AdicionaCartinF01("7", "15", p_Situacao, p_Adocao, D(2024, 10, 3), D(2024, 9, 30), "1", "5002704", "MS",
                             "BRASIL", p_Gemeo, p_TipoGravidez, p_Sexo, "", "", "", "3550308", "SP", "BRASIL",
                             "5002704", "MS", "BRASIL", p_Idade, p_DN, p_Indigena, p_Autos);
}

// Follows one plain birth through the adder and reads back the stored record. Dates are split or
// joined without separators: the registration day and month are two fields, "03" and "10", and the
// birth date is one, "30092024". The declaration " 1234-5678-9 " loses its hyphens and blanks and
// becomes "123456789".
TEST(IBGE, ABirthRecordCodesItsFields)
{
    TIBGE ibge;
    Nascimento(ibge, "A", "N", "N", "", " M ", "28", " 1234-5678-9 ", "N", "");
    // An ASSERT, because the next line reads item 0 and must not run on an empty list.
    ASSERT_EQ(ibge.CARTINF01().Count(), 1);
    const TCARTINF01& r = ibge.CARTINF01().Items(0);
    EXPECT_EQ(r.NUM_LIVRO, "A7");
    EXPECT_EQ(r.NUM_REGLIV, "15");
    EXPECT_EQ(r.DATAREGDIA, "03");
    EXPECT_EQ(r.DATAREGMES, "10");
    EXPECT_EQ(r.DATA_NASC, "30092024");
    EXPECT_EQ(r.COD_UF_NASC, "50");
    EXPECT_EQ(r.COD_MUNIC_NASC, "02704");
    EXPECT_EQ(r.GEMEO, "1");
    EXPECT_EQ(r.SEXO, "1");
    // The father's birthplace was passed empty, which codes as unknown, 99 and 999, and not as a
    // foreign place, which would be 98.
    EXPECT_EQ(r.COD_UF_NASC_PAI, "99");
    EXPECT_EQ(r.COD_PAIS_NASC_PAI, "999");
    EXPECT_EQ(r.COD_UF_NASC_MAE, "35");
    EXPECT_EQ(r.COD_PAIS_NASC_MAE, "999");
    EXPECT_EQ(r.COD_UF_RES_MAE, "50");
    EXPECT_EQ(r.COD_MUNIC_RES_MAE, "02704");
    EXPECT_EQ(r.COD_PAIS_RES_MAE, "999");
    EXPECT_EQ(r.IDADE_GENI, "28");
    EXPECT_EQ(r.DN, "123456789");
}

// The columns vary together, so a row can cover several rules at once. The mother's age is kept
// from 9 to 69 and is 99 outside that range or when it is no number. The twin code is 1 for "N";
// for "S" it follows the kind of pregnancy, where 4 is coded as 3 and 1 leaves the field empty. A
// sex other than M or F gives 9.
TEST(IBGE, BirthCodesOfDayAgeTwinsSexAndDeclaration)
{
    struct Caso {
        const char* situacao;
        const char* adocao;
        const char* gemeo;
        const char* tipo;
        const char* sexo;
        const char* idade;
        const char* dn;
        const char* indigena;
        const char* autos;
        // The expected day is a real day or a code in its place: 97 for an adoption, 98 for
        // situation "C", which wins when both apply, as in the last row. The adoption flag " S "
        // with blanks keeps day 03, though the declaration text still treats it as an adoption.
        const char* dia;
        const char* esperadoGemeo;
        const char* esperadoSexo;
        const char* esperadoIdade;
        // A declaration number that is present wins over the reasons, as "5" does in the last row
        // despite the adoption. Without one the text names the reason: indigenous, adoption, court
        // records, or else witnesses. " - " is empty once cleaned, so that row ends at
        // "TESTEMUNHAS".
        const char* esperadoDN;
    };
    const Caso casos[] = {
        {"A", "N", "N", "", "F", "8", "111", "N", "", "03", "1", "2", "99", "111"},
        {"A", "N", "S", "2", "M", "9", "", "S", "", "03", "2", "1", "9", "RANI OU REQUERIMENTO FUNAI"},
        {"A", "S", "S", "3", "", "69", "", "N", "", "97", "3", "9", "69", "ADOCAO COM SEGUNDO REGISTRO"},
        {"A", " S ", "S", "4", "X", "70", "", "N", "", "03", "3", "9", "99", "ADOCAO COM SEGUNDO REGISTRO"},
        {"A", "N", "", "", "M", "", "", "N", " 0001234 ", "03", "", "1", "99", "SENTENCA JUDICIAL"},
        {"A", "N", "S", "1", "M", "abc", " - ", "N", "  ", "03", "", "1", "99", "TESTEMUNHAS"},
        {"C", "S", "N", "", "M", "30", "5", "N", "", "98", "1", "1", "30", "5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.idade) + "|" + c.dn + "|" + c.autos);
        // A new TIBGE per row keeps Items(0) the record of this row; a shared one would go on
        // returning the first.
        TIBGE ibge;
        Nascimento(ibge, c.situacao, c.adocao, c.gemeo, c.tipo, c.sexo, c.idade, c.dn, c.indigena, c.autos);
        const TCARTINF01& r = ibge.CARTINF01().Items(0);
        EXPECT_EQ(r.DATAREGDIA, c.dia);
        EXPECT_EQ(r.GEMEO, c.esperadoGemeo);
        EXPECT_EQ(r.SEXO, c.esperadoSexo);
        EXPECT_EQ(r.IDADE_GENI, c.esperadoIdade);
        EXPECT_EQ(r.DN, c.esperadoDN);
    }
}

// Three marriages in one list show the defaults beside the given values. The letter argument
// becomes the start of the book name, so "BAUXILIAR" with book 1 gives "BAUXILIAR1". Civil states
// S, V and D give 1, 2 and 3, and an unknown letter such as X leaves the field empty.
TEST(IBGE, AMarriageRecordCodesItsSpousesAndDates)
{
    TIBGE ibge;
    ibge.AdicionaCartinF02("3", "100", "A", "B", D(2024, 10, 10), D(2024, 10, 9), "M", "F", "S", "D",
                           D(1990, 1, 2), TDateTime(), "3550308", "SP", "BRASIL", "", "", "ARGENTINA", "5002704",
                           "MS", "BRASIL", "", "", "");
    ibge.AdicionaCartinF02("1", "7", "C", "BAUXILIAR", D(2024, 12, 5), TDateTime(), "F", "M", "V", "X", TDateTime(),
                           TDateTime(), "", "", "", "", "", "", "", "", "", "", "", "");
    ibge.AdicionaCartinF02("1", "8", "A", "BAUXILIAR", D(2024, 12, 6), TDateTime(), "", "", "", "", TDateTime(),
                           TDateTime(), "", "", "", "", "", "", "", "", "", "", "", "");
    const TCARTINF02& a = ibge.CARTINF02().Items(0);
    EXPECT_EQ(a.NUM_LIVRO, "B3");
    EXPECT_EQ(a.DATAREGDIA, "10");
    EXPECT_EQ(a.DATA_CASAM, "09102024");
    EXPECT_EQ(a.SEXO_CONJ1, "1");
    EXPECT_EQ(a.SEXO_CONJ2, "2");
    EXPECT_EQ(a.ESTCIV_CONJ1, "1");
    EXPECT_EQ(a.ESTCIV_CONJ2, "3");
    EXPECT_EQ(a.DATA_NASC_CONJ1, "02011990");
    EXPECT_EQ(a.DATA_NASC_CONJ2, "");
    // State, municipality and country are joined to check a place in one line. Their widths of 2,
    // 5 and 3 keep it readable: 35, 50308, 999. Below, a foreign birthplace without a city reads
    // 98, 99999, 032, and a residence with nothing filled in is ten nines.
    EXPECT_EQ(a.COD_UF_NASC_CONJ1 + a.COD_MUNIC_NASC_CONJ1 + a.COD_PAIS_NASC_CONJ1, "3550308999");
    EXPECT_EQ(a.COD_UF_NASC_CONJ2 + a.COD_MUNIC_NASC_CONJ2 + a.COD_PAIS_NASC_CONJ2, "9899999032");
    EXPECT_EQ(a.COD_UF_RES_CONJ1 + a.COD_MUNIC_RES_CONJ1 + a.COD_PAIS_RES_CONJ1, "5002704999");
    EXPECT_EQ(a.COD_UF_RES_CONJ2 + a.COD_MUNIC_RES_CONJ2 + a.COD_PAIS_RES_CONJ2, "9999999999");
    const TCARTINF02& b = ibge.CARTINF02().Items(1);
    EXPECT_EQ(b.NUM_LIVRO, "BAUXILIAR1");
    // Situation "C" replaces the day with 98 but leaves the month, so the entry still belongs to
    // December.
    EXPECT_EQ(b.DATAREGDIA, "98");
    EXPECT_EQ(b.DATAREGMES, "12");
    EXPECT_EQ(b.DATA_CASAM, "05122024");  // no day of marriage: the day of registration
    EXPECT_EQ(b.SEXO_CONJ1, "2");
    EXPECT_EQ(b.SEXO_CONJ2, "1");
    EXPECT_EQ(b.ESTCIV_CONJ1, "2");
    EXPECT_EQ(b.ESTCIV_CONJ2, "");
    const TCARTINF02& c = ibge.CARTINF02().Items(2);
    // With both sexes empty the position decides: the first spouse is coded 1 and the second 2.
    EXPECT_EQ(c.SEXO_CONJ1, "1");
    EXPECT_EQ(c.SEXO_CONJ2, "2");
}

// The age unit letters I, H, D, M and A become 0 to 4, and the age itself passes through as "85".
// Civil states 0 and 5 both give 9, while an empty one stays empty. A sex that is not given is
// coded 2 here, unlike births, where it is 9.
TEST(IBGE, ADeathRecordCodesSexAgeUnitAndStatusAndTakesTheServerDayWithoutADeathDay)
{
    // The fixed day lies outside the registration month on purpose of the fourth row: with no
    // death date the record must read 15012025, not the registration day 20102024. A marriage
    // without its date takes the registration day instead.
    DataServidor::Define(D(2025, 1, 15));
    struct Caso {
        const char* situacao;
        TDateTime obito;
        const char* sexo;
        const char* unidade;
        const char* estadoCivil;
        const char* dia;
        const char* data;
        const char* esperadoSexo;
        const char* tempo;
        const char* esperadoEC;
    };
    const Caso casos[] = {
        {"A", D(2024, 10, 19), "M", "I", "0", "20", "19102024", "1", "0", "9"},
        {"A", D(2024, 10, 19), "F", "H", "5", "20", "19102024", "2", "1", "9"},
        {"C", D(2024, 10, 19), "", "D", "1", "98", "19102024", "2", "2", "1"},
        {"A", TDateTime(), "M", "M", "2", "20", "15012025", "1", "3", "2"},
        {"A", D(2024, 10, 19), "M", "A", "", "20", "19102024", "1", "4", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.unidade) + c.estadoCivil);
        TIBGE ibge;
        ibge.AdicionaCartinF03("4", "50", c.situacao, D(2024, 10, 20), c.obito, "1", "2", c.sexo, "85", c.unidade,
                               c.estadoCivil, "200300400", "5002704", "MS", "BRASIL", "", "", "TURQUIA");
        const TCARTINF03& r = ibge.CARTINF03().Items(0);
        // The book letter is C for deaths whatever the situation; situation "C" shows in the day,
        // as 98.
        EXPECT_EQ(r.NUM_LIVRO, "C4");
        EXPECT_EQ(r.DATAREGDIA, c.dia);
        EXPECT_EQ(r.DATAREGMES, "10");
        EXPECT_EQ(r.DATA_OBITO, c.data);
        EXPECT_EQ(r.SEXO, c.esperadoSexo);
        EXPECT_EQ(r.TIPO_TEMPO, c.tempo);
        EXPECT_EQ(r.EST_CIV, c.esperadoEC);
        EXPECT_EQ(r.IDADE, "85");
        EXPECT_EQ(r.COD_UF_RES + r.COD_MUNIC_RES + r.COD_PAIS_RES, "5002704999");
        EXPECT_EQ(r.COD_UF_NASC, "98");
        // An empty code is the right answer: TURQUIA has none in the country table, and 98 in the
        // state field already marks the birthplace as foreign.
        EXPECT_EQ(r.COD_PAIS_NASC, "");
        EXPECT_EQ(r.NUM_DO, "200300400");
    }
    // The server day is state shared by the whole program, so it is cleared once the cases are
    // done and later tests do not inherit 15 January 2025.
    DataServidor::Limpa();
}

// Here the twin code comes in as a digit and is kept for 1, 2, 3 and 9; an empty value or "S"
// becomes 1. The mother's age is a number padded to two digits, 7 to "07", and zero or less leaves
// the field empty. The weeks code is only trimmed.
TEST(IBGE, AStillbirthRecordCodesTwinsAndMothersAge)
{
    struct Caso {
        const char* gemeo;
        int idade;
        const char* gestacao;
        const char* esperadoGemeo;
        const char* esperadoIdade;
        const char* esperadoGestacao;
    };
    const Caso casos[] = {
        {"2", 7, " 3 ", "2", "07", "3"}, {"3", 25, "", "3", "25", ""}, {"9", 0, "  ", "9", "", ""},
        {"1", 100, "1", "1", "10", "1"}, {"", -1, "2", "1", "", "2"},  {"S", 30, "4", "1", "30", "4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.gemeo) + "|" + std::to_string(c.idade));
        TIBGE ibge;
        ibge.AdicionaCartinF04("1", "5", "A", D(2024, 11, 5), "1", "F", "777", "5002704", "MS", "BRASIL", "",
                               "", "ARGENTINA", "3550308", "SP", "BRASIL", "", "**", "BRASIL", c.idade, c.gestacao,
                               c.gemeo);
        const TCARTINF04& r = ibge.CARTINF04().Items(0);
        EXPECT_EQ(r.NUM_LIVRO, "CAUXILIAR1");
        EXPECT_EQ(r.DATAREGDIA, "05");
        EXPECT_EQ(r.SEXO, "2");
        EXPECT_EQ(r.GEMEO, c.esperadoGemeo);
        EXPECT_EQ(r.IDADE_GENI, c.esperadoIdade);
        EXPECT_EQ(r.GESTACAO, c.esperadoGestacao);
        EXPECT_EQ(r.COD_UF_NASC + r.COD_MUNIC_NASC, "5002704");
        EXPECT_EQ(r.COD_UF_NAT_PAI + r.COD_PAIS_NAC_PAI, "98032");
        EXPECT_EQ(r.COD_UF_NAT_MAE + r.COD_PAIS_NAC_MAE, "35999");
        // The state "**" inside Brazil gives 59, so the home reads 59, 99999, 999.
        EXPECT_EQ(r.COD_UF_RES_MAE + r.COD_MUNIC_RES_MAE + r.COD_PAIS_RES_MAE, "5999999999");
        EXPECT_EQ(r.DOF, "777");
    }
}

// Entries 101 to 110 make ten, and the two annulled ones leave 8. The book's letter decides which
// of the four totals gets the 8, and the other three must be "0" rather than empty.
TEST(IBGE, ABookSummaryCountsTheValidEntriesOfItsKindOnly)
{
    struct Caso {
        const char* letra;
        const char* nascidos;
        const char* casamentos;
        const char* obitos;
        const char* natimortos;
    };
    const Caso casos[] = {
        {"A", "8", "0", "0", "0"},
        {"B", "0", "8", "0", "0"},
        {"BAUXILIAR", "0", "8", "0", "0"},
        {"C", "0", "0", "8", "0"},
        {"CAUXILIAR", "0", "0", "0", "8"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.letra);
        TIBGE ibge;
        ibge.AdicionaCartinF10("4", "24", c.letra, 3, 101, 110, 10, 2, 5);
        const TCARTINF10& r = ibge.CARTINF10().Items(0);
        EXPECT_EQ(r.NUM_LIVRO, QString(c.letra) + "3");
        EXPECT_EQ(r.PRI_TRIMES, "101");
        EXPECT_EQ(r.ULT_TRIMES, "110");
        EXPECT_EQ(r.TNASCIDOS, c.nascidos);
        EXPECT_EQ(r.TCASAMENTO, c.casamentos);
        EXPECT_EQ(r.TOBITOS, c.obitos);
        EXPECT_EQ(r.TOBITOS_FE, c.natimortos);
        EXPECT_EQ(r.ANULADOS, "2");
        EXPECT_EQ(r.REPETIDOS, "0");
    }
}

// Gives the archive tests a TIBGE that writes into a temporary folder. Googletest builds a new
// fixture for each test, so records and files do not pass from one to the next, and the folder
// goes away with m_Dir.
class ArquivoIBGE : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running. Without a valid folder path() is
        // empty, and the files would be aimed at "/".
        ASSERT_TRUE(m_Dir.isValid());
        m_IBGE.CabecalhoCARTINF().CAMINHO_ARQUIVO = m_Dir.path() + "/";
    }
    QString Pasta() const { return m_Dir.path() + "/"; }
    // Writes the six files the archive is made of. It must run after records are added and before
    // the archive is built. Lists without records still leave their files, since the tests below
    // find all six names after adding one book summary or nothing.
    void Grava()
    {
        const TCabecalhoCARTINF& c = m_IBGE.CabecalhoCARTINF();
        m_IBGE.CARTINF01().GravaCARTINF01(c);
        m_IBGE.CARTINF02().GravaCARTINF02(c);
        m_IBGE.CARTINF03().GravaCARTINF03(c);
        m_IBGE.CARTINF04().GravaCARTINF04(c);
        m_IBGE.CARTINF10().GravaCARTINF10(c);
        m_IBGE.GeraControleSIS();
    }
    QTemporaryDir m_Dir;
    TIBGE m_IBGE;
};

TEST_F(ArquivoIBGE, TheArchiveHoldsTheSixFilesByNameInOrderAndReplacesAnOldOne)
{
    QFile velho(Pasta() + "CARTINF.ZIP");
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    // The old file is no zip at all, so appending to it or leaving it in place would make the
    // Python reader fail.
    velho.write("um arquivo velho que nao e zip");
    velho.close();
    QFile estranho(Pasta() + "OUTRO.TXT");
    ASSERT_TRUE(estranho.open(QIODevice::WriteOnly));
    estranho.close();
    // One book summary gives CARTINF10.TXT some content, so the comparison of the packed and the
    // loose file has bytes to compare.
    m_IBGE.AdicionaCartinF10("4", "24", "A", 1, 1, 2, 2, 0, 0);
    Grava();
    ASSERT_TRUE(m_IBGE.CompactaArquivoCARTINF());
    // The lists are compared in order and in full, so OUTRO.TXT, lying in the same folder, would
    // fail the test if it were packed.
    EXPECT_EQ(AbreZip(Pasta() + "CARTINF.ZIP", Pasta() + "lido"), NomesArquivo());
    EXPECT_EQ(LeArquivo(Pasta() + "lido/CARTINF10.TXT"), LeArquivo(Pasta() + "CARTINF10.TXT"));
    // size() is also 0 for a file that does not exist; the name list above is what shows that
    // CONTROLE.SIS was in the archive.
    EXPECT_EQ(QFileInfo(Pasta() + "lido/CONTROLE.SIS").size(), 0);

    // With false the six loose files go and the archive stays; with true, further down, the
    // archive goes too.
    m_IBGE.DeletaArquivoCARTINF(false);
    for (const QString& nome : NomesArquivo())
        EXPECT_FALSE(QFile::exists(Pasta() + nome)) << nome.toStdString();
    EXPECT_TRUE(QFile::exists(Pasta() + "CARTINF.ZIP"));
    EXPECT_TRUE(QFile::exists(Pasta() + "OUTRO.TXT"));
    m_IBGE.DeletaArquivoCARTINF(true);  // files already gone are skipped
    EXPECT_FALSE(QFile::exists(Pasta() + "CARTINF.ZIP"));
}

TEST_F(ArquivoIBGE, AMissingFileLeavesNoArchiveAndAnswersFalse)
{
    Grava();
    // The third of the six is removed, so files before it are present and an archive might already
    // be started when the gap is met. The test wants no partial one left behind.
    QFile::remove(Pasta() + "CARTINF03.TXT");
    EXPECT_FALSE(m_IBGE.CompactaArquivoCARTINF());
    EXPECT_FALSE(QFile::exists(Pasta() + "CARTINF.ZIP"));
}

}  // namespace
