// The IBGE export form on a database made by criabanco: a quarter of births,
// marriages, deaths and stillbirths exported into CARTINF.ZIP, unpacked by
// Python and read field by field against the published layouts; an empty
// quarter; the proposed quarter; the office parameters and a folder that
// cannot be written; and the form opened from the ribbon through the
// program's own wiring.
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/system/PastaPrograma.h"
#include "exports/ibge/FrmExportaIBGE.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "tests/exports/LeituraCARTINF.h"
#include "tests/programa/ProgramaReal.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/DatasTeste.h"

#include <QApplication>
#include <firebird/Interface.h>
#include <QDesktopServices>
#include <QPushButton>
#include <QSpinBox>
#include <QMouseEvent>

// Records the addresses the program asks the desktop to open.
class TRegistraUrl : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Qt calls this slot by its name, given as text to setUrlHandler, so it has to stay a slot
    // taking a QUrl; that is why the class needs Q_OBJECT and the moc include at the end.
    void Abre(const QUrl& p_Url) { urls << p_Url; }
};

namespace {

using namespace LeituraCARTINF;

using DatasTeste::D;

// Cities of every kind of place: Brazilian, abroad with and without a
// country code, of state "**" and of a state IBGE does not know.
void Cidades(const std::function<void(const QString&)>& p_Sql)
{
    // CODIBGE of seven digits splits into two for the state and five for the municipality:
    // '5002704' is expected in the files as "50" and "02704".
    p_Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (1, 'CAMPO GRANDE', 'MS', '5002704', "
          "'BRASIL')");
    p_Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (2, 'SÃO PAULO', 'SP', '3550308', "
          "'BRASIL')");
    // Abroad the state comes out as "98" and the municipality as "99999". This country also gets a
    // code, "032", where the next one leaves three blanks.
    p_Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (3, 'BUENOS AIRES', '', '989999999', "
          "'ARGENTINA')");
    p_Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (4, 'ISTAMBUL', '', '989999999', "
          "'TURQUIA')");
    // State "**" is expected as "59", although this CODIBGE begins with 50; the code cannot be had
    // by cutting the number alone.
    p_Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (5, 'EXTERIOR', '**', '5099999', "
          "'BRASIL')");
    // An unknown state must give "99" and not the 12 that CODIBGE begins with.
    p_Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (6, 'SEM UF', 'ZZ', '1234567', "
          "'BRASIL')");
}

// The form runs here without the main program, so SetUp fills by hand the static office parameters
// and the server's day that the export depends on.
class FrmExportaIBGETest : public TTesteComServidor {
protected:
    FrmExportaIBGETest()
        : TTesteComServidor(true)
    {
    }
    void SetUp() override
    {
        // The base goes first and the shared state is filled after it. Everything set here must be
        // in place before Form() is first called.
        TTesteComServidor::SetUp();
        // The same locality that Nascimento and the other inserts write, so their rows belong to
        // this office.
        TCartorio::CodLocalidade = 1;
        TCartorio::UFPesquisa = "50";
        TCartorio::MunicipioPesquisa = "02704";
        TCartorio::DistritoPesquisa = "05";
        TCartorio::CodigoCartorio = "01";
        // This day decides two expected results: the form proposes the fourth quarter of 2024, and
        // a death without a date is sent as 15012025.
        DataServidor::Define(D(2025, 1, 15));
    }
    void TearDown() override
    {
        // The form is destroyed first, while the state and the database it was built on still
        // exist. TCartorio and DataServidor are static, so values left here would reach the tests
        // that run after this one.
        m_Form.reset();
        TCartorio::UFPesquisa.clear();
        TCartorio::MunicipioPesquisa.clear();
        TCartorio::DistritoPesquisa.clear();
        TCartorio::CodigoCartorio.clear();
        TCartorio::CodLocalidade = 0;
        DataServidor::Limpa();
        TTesteComServidor::TearDown();
    }
    // Builds the form on the first call and returns the same one afterwards. The quarter is
    // proposed when the form is built, so a test that changes the server's day has to reset m_Form
    // to see the new proposal.
    TFrmExportaIBGE& Form()
    {
        if (!m_Form) {
            m_Form = std::make_unique<TFrmExportaIBGE>();
            m_Form->resize(700, 400);
            m_Form->show();
            QApplication::processEvents();
        }
        return *m_Form;
    }
    // The quarter and year typed, then the button, as the clerk does.
    void Gera(int p_Trimestre, int p_Ano)
    {
        // p_Trimestre is the position in the list, counted from 0: 3 is the fourth quarter, which
        // the files carry as "4".
        Form().QZ_ComboSelecao_Trimestre->setCurrentIndex(p_Trimestre);
        Form().SpnEdtAno->setValue(p_Ano);
        // Cleared just before the click, so the tests can count on finding only the messages of
        // this export.
        Gravador().Limpa();
        // The button is found by its object name here and through the member elsewhere, so both
        // must keep this name.
        Form().findChild<QPushButton*>("BtBtnExportaIBGE")->click();
        QApplication::processEvents();
    }
    // Ends in a slash because file names are appended to it directly; the test of the blocked
    // folder cuts that slash off.
    QString PastaIBGE() const { return PastaPrograma() + "IBGE/"; }
    QStringList Mensagens() const
    {
        QStringList t;
        for (const TPedidoMensagem& m : Gravador().mensagens)
            t << m.texto;
        return t;
    }
    // p_Resto is ready SQL for the last thirteen columns, in the order of the column list. The
    // locality is fixed at 1 and the day of birth at 30 September 2024, before the quarter, so
    // rows can only be picked by the day of registration, p_Data.
    void Nascimento(int p_Cod, int p_Livro, int p_Folha, int p_Termo, const char* p_Data, const QString& p_Resto)
    {
        // The day and the rest go in through one arg call with two values, so a percent sign
        // inside the rest would not be taken for another placeholder.
        Sql(QStringLiteral("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, TIPOREGISTRO, LIVRONASCIMENTO, "
                           "FOLHANASCIMENTO, ORDEMNASCIMENTO, FRENTEVERSO, DATAREGISTRO, DATANASC, LOCALNASCIMENTO, "
                           "SITUACAOREGISTRO, GEMEO, TIPOGRAVIDEZ, SEXO, IDADEMAE, CODCIDADE_3, CODCIDADE_2, "
                           "CODCIDADE_1, CODCIDADE, REG_NASC_VIVO, ADOCAO, INDIGENA, NUM_AUTOS) VALUES "
                           "(%1, 1, 'R', %2, %3, %4, 'F', '%5', '2024-09-30', '1', %6)")
                .arg(p_Cod)
                .arg(p_Livro)
                .arg(p_Folha)
                .arg(p_Termo)
                .arg(QString::fromLatin1(p_Data), p_Resto));
    }
    // Fills the four kinds of entry so that each row exercises particular conversions. The
    // expected lines in the first test are written against these values, so changing a row here
    // means changing its line there.
    void Trimestre()
    {
        Cidades([this](const QString& s) { Sql(s); });
        // SITUACAOREGISTRO, GEMEO, TIPOGRAVIDEZ, SEXO, IDADEMAE, places of birth, father, mother, residence,
        // DNV, ADOCAO, INDIGENA, NUM_AUTOS.
        Nascimento(1, 1, 3, 10, "2024-10-03", "'A', 'N', NULL, 'M', 8, 1, 3, 2, 1, '12345678-9', 'N', 'N', NULL");
        // A twin, GEMEO 'S' with TIPOGRAVIDEZ 2, comes out as "2". The mother's age 9 is the
        // lowest that is kept, as "09"; the 8 of the row above becomes "99". With no DNV and
        // INDIGENA 'S', the DN field gets the FUNAI text.
        Nascimento(2, 1, 4, 11, "2024-11-20", "'A', 'S', 2, 'F', 9, 1, 4, 5, NULL, NULL, 'N', 'S', NULL");
        // The adoption puts "97" in place of the day while the month stays "12". Sex NULL becomes
        // "9", and 69 is the highest age that is kept.
        Nascimento(3, 2, 1, 1, "2024-12-01", "'A', 'S', 3, NULL, 69, NULL, NULL, NULL, NULL, NULL, 'S', 'N', NULL");
        // Registered on the last day of the quarter, which must count. Age 70 becomes "99", GEMEO
        // NULL becomes "9", and an empty DNV with a case number gives the court sentence text.
        Nascimento(4, 2, 1, 2, "2024-12-31", "'A', NULL, NULL, 'M', 70, 1, NULL, 1, 1, '', 'N', 'N', '0001234-56'");
        // No DNV, no adoption, not indigenous and no case number: what remains for the DN field is
        // "TESTEMUNHAS".
        Nascimento(5, 2, 2, 3, "2024-12-15", "'A', 'N', NULL, 'F', 30, 1, 1, 6, 1, NULL, 'N', 'N', NULL");
        // Not sent: cancelled, out of the quarter, of another locality.
        Nascimento(6, 2, 2, 4, "2024-12-16", "'C', 'N', NULL, 'F', 30, 1, 1, 1, 1, '999', 'N', 'N', NULL");
        Nascimento(7, 2, 3, 5, "2025-01-02", "'A', 'N', NULL, 'F', 30, 1, 1, 1, 1, '998', 'N', 'N', NULL");
        Nascimento(8, 2, 3, 6, "2024-12-10", "'A', 'N', NULL, 'F', 30, 1, 1, 1, 1, '997', 'N', 'N', NULL");
        // Nascimento writes locality 1 in every row, so this one is moved to another locality
        // afterwards.
        Sql("UPDATE NASCIMENTO SET CODLOCALIDADE = 2 WHERE CODNASCIMENTO = 8");

        // The places sit in different columns in the two tables: for NOIVO the birth is
        // CODCIDADE_1 and the residence CODCIDADE, for NOIVA the birth is CODCIDADE_5 and the
        // residence CODCIDADE_1.
        Sql("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO, SEXO, ESTADOCIVILNOIVO, DATANASC, CODCIDADE_1, CODCIDADE) "
            "VALUES (1, 'JOÃO', 'M', 'S', '1990-01-02', 2, 1)");
        Sql("INSERT INTO NOIVA (CODNOIVA, NOMENOIVA, SEXO, ESTADOCIVILNOIVA, DATANASC, CODCIDADE_5, CODCIDADE_1) "
            "VALUES (1, 'MARIA', 'F', 'D', NULL, 3, 1)");
        // This pair has no cities and no days of birth, to show what fills those fields: "99",
        // "99999" and "999" for places, blanks for dates. Civil status 'X' is not a known one and
        // becomes "9".
        Sql("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO, SEXO, ESTADOCIVILNOIVO) VALUES (2, 'PEDRO', 'M', 'V')");
        Sql("INSERT INTO NOIVA (CODNOIVA, NOMENOIVA, SEXO, ESTADOCIVILNOIVA) VALUES (2, 'ANA', 'F', 'X')");
        // The column list shared by the four marriages; each insert adds only its values.
        const char* casamento =
            "INSERT INTO CASAMENTO (PROCESSO, CODLOCALIDADE, TIPOREGISTRO, LETRA_LIVRO, LIVROCASAMENTO, "
            "FOLHACASAMENTO, ORDEMCASAMENTO, FRENTEVERSO, DATAREGISTRO, DATACASAMENTO, SITUACAOREGISTRO, CODNOIVO, "
            "CODNOIVA, TIPOCASAMENTO) VALUES ";
        Sql(QString::fromLatin1(casamento)
            + "(1, 1, 'R', 'B0', 3, 20, 100, 'F', '2024-10-10', '2024-10-09', 'A', 1, 1, 'C')");
        // Cancelled by SITUACAOREGISTRO 'C'. Unlike a cancelled birth, it is still sent, as a line
        // with little more than its book and term.
        Sql(QString::fromLatin1(casamento)
            + "(2, 1, 'R', 'B0', 3, 20, 101, 'V', '2024-11-11', '2024-11-11', 'C', 2, 2, 'C')");
        // Letter B1 and type 'R' bring this one out in book "BAUXILIAR1". It has no day of
        // marriage, so the day of registration, 05122024, is expected instead.
        Sql(QString::fromLatin1(casamento) + "(3, 1, 'R', 'B1', 1, 2, 7, 'F', '2024-12-05', NULL, 'A', 2, 2, 'R')");
        // Keyed in from the archive: not sent.
        Sql(QString::fromLatin1(casamento) + "(4, 1, 'I', 'B0', 1, 1, 1, 'F', '2024-12-05', NULL, 'A', 2, 2, 'C')");

        // Shared by the three deaths. CODCIDADE is the residence and CODCIDADE_1 the place of
        // birth, as the expected states show.
        const char* obito =
            "INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, TIPOREGISTRO, NATIMORTO, LIVROOBITO, FOLHAOBITO, ORDEMOBITO, "
            "FRENTEVERSO, DATAREGISTRO, SITUACAOREGISTRO, DATAOBITO, SEXO, IDADE, UDVIDA, ESTADOCIVILFALECIDO, "
            "NATUREZAOBITO, LOCALFALECIMENTO, DECL_OBITO, CODCIDADE, CODCIDADE_1) VALUES ";
        // Age '85' in unit 'A' is sent as "085" with time type "4"; civil status '5' comes out as
        // "9".
        Sql(QString::fromLatin1(obito) +
            "(1, 1, 'R', 'N', 4, 10, 50, 'F', '2024-10-20', 'A', '2024-10-19', 'F', '85', 'A', '5', '1', '2', "
            "'200300400', 1, 4)");
        Sql(QString::fromLatin1(obito) +
            "(2, 1, 'R', 'N', 4, 10, 51, 'V', '2024-11-02', 'C', '2024-11-01', 'M', '40', 'A', '1', '1', '1', "
            "'200300401', 1, 1)");
        // The age has four digits for a field of three, and only the first three are kept: '1234'
        // becomes "123". The missing day of death and missing residence each have their own
        // filler.
        Sql(QString::fromLatin1(obito) +
            "(3, 1, 'R', 'N', 4, 11, 52, 'F', '2024-12-20', 'A', NULL, 'M', '1234', 'M', '0', '2', '3', "
            "'NÃO EMITIDA', NULL, 2)");
        // A stillbirth lives in the same table, marked by NATIMORTO 'S', but goes to CARTINF04.TXT
        // and to a book of its own. The mother's place is CODCIDADE_4 and the father's
        // CODCIDADE_6. Age 0 is outside the accepted range and becomes "99".
        Sql("INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, TIPOREGISTRO, NATIMORTO, LIVROOBITO, FOLHAOBITO, ORDEMOBITO, "
            "FRENTEVERSO, DATAREGISTRO, SITUACAOREGISTRO, SEXO, LOCALFALECIMENTO, DECL_OBITO, IDADEMAE, "
            "PERIODOGESTACAO, GEMEO, CODCIDADE_1, CODCIDADE_4, CODCIDADE_5, CODCIDADE_6) VALUES "
            "(4, 1, 'R', 'S', 1, 2, 5, 'F', '2024-11-05', 'A', 'M', '1', '777', 0, '3', '2', 1, 2, 1, 3)");
    }

    // Owned by the fixture so that TearDown, or a test halfway through, decides when the form goes
    // away.
    std::unique_ptr<TFrmExportaIBGE> m_Form;
};

// Runs the whole path once: rows in the database, the export, the archive unpacked, and each line
// cut by its layout and compared. It then repeats the run on fewer rows to see the old archive
// replaced.
TEST_F(FrmExportaIBGETest, AQuarterBecomesTheArchiveOfSixFilesReadFieldByField)
{
    Trimestre();
    Gera(3, 2024);
    ASSERT_EQ(Mensagens(), QStringList{"Geração de arquivo concluída com sucesso.\r\n"
                                       "Acesse o site do IBGE para enviar o arquivo CARTINF.ZIP"});
    EXPECT_EQ(Gravador().mensagens[0].flags, MSG_INFORMACAO + MSG_OK);
    // The message also carries the folder of the archive, apart from its text.
    EXPECT_EQ(Gravador().mensagens[0].caminhoArquivo, PastaIBGE());
    EXPECT_TRUE(Form().BtBtnExportaIBGE->isEnabled());
    // Only the archive stays in the folder.
    EXPECT_EQ(QDir(PastaIBGE()).entryList(QDir::Files), QStringList{"CARTINF.ZIP"});
    const QString lido = Pasta() + "lido/";
    // AbreZip returns the names it found, so this checks the contents of the archive as well as
    // unpacking it for the reads that follow.
    ASSERT_EQ(AbreZip(PastaIBGE() + "CARTINF.ZIP", lido), NomesArquivo());
    // This file is expected to be in the archive with no bytes at all.
    EXPECT_EQ(QFileInfo(lido + "CONTROLE.SIS").size(), 0);

    using TCampos = std::map<std::string, QByteArray>;
    using TEsperado = std::vector<TCampos>;
    // Every field of every line past the header is compared; a cancelled
    // line names only its book, term and mark, and the rest must be blank.
    const auto confere = [&](const char* p_Arquivo, const TLayout& p_Layout, const TEsperado& p_Esperado) {
        SCOPED_TRACE(p_Arquivo);
        // The file is cut into lines by the layout it is given, so each call must pair a file with
        // its own layout.
        const QList<QByteArray> linhas = Linhas(LeArquivo(lido + p_Arquivo), p_Layout);
        // Inside a lambda a failed ASSERT leaves only the lambda: the indexing below is protected,
        // and the remaining files are still compared.
        ASSERT_EQ(linhas.size(), qsizetype(p_Esperado.size()));
        for (size_t i = 0; i < p_Esperado.size(); ++i) {
            SCOPED_TRACE(linhas[i].toStdString());
            // Every line's header: state 50, municipality 02704, district 05, office 01, quarter 4 of 2024.
            EXPECT_EQ(linhas[i].left(14), "50027040501424");
            // count comes before at because the lines of books have no DATAREGDIA, and at would
            // throw on a missing key.
            const bool cancelado = p_Esperado[i].count("DATAREGDIA") && p_Esperado[i].at("DATAREGDIA") == "98";
            if (cancelado) {
                // The first 35 characters are the header, 14, the book, 12, the term, 7, and the
                // day, 2; a cancelled line has only blanks after them.
                EXPECT_EQ(linhas[i].mid(35), QByteArray(linhas[i].size() - 35, ' '));
            }
            for (const auto& [campo, posicao] : p_Layout) {
                // inicio counts from 1, so 14 is the last character of the header. The header and
                // the blank tail were already compared above as whole pieces.
                if (posicao.inicio <= 14 || (cancelado && posicao.inicio > 35))
                    continue;
                // The loop walks the layout and not the expected map, so a field forgotten or
                // misspelt in an expected line is reported instead of passing unseen.
                const auto esperado = p_Esperado[i].find(campo);
                if (esperado == p_Esperado[i].end())
                    ADD_FAILURE() << "no expected value for " << campo;
                else
                    EXPECT_EQ(Fatia(linhas[i], p_Layout, campo), esperado->second) << campo;
            }
        }
    };
    // Returns a copy of the base with some fields replaced or added. Nested calls apply from the
    // inside out: the birth base, then semLocal, then the line's own values win.
    const auto com = [](TCampos p_Base, const TCampos& p_Diferentes) {
        for (const auto& [campo, valor] : p_Diferentes)
            p_Base[campo] = valor;
        return p_Base;
    };
    // The values most births share. NUM_REGLIV, DATAREGDIA, IDADE_GENI and DN are left out on
    // purpose of the comparison: a line that does not give them fails as having no expected value.
    const TCampos nascimento = {
        {"NUM_LIVRO", "A1          "}, {"DATAREGMES", "12"},       {"DATA_NASC", "30092024"},
        {"LOCAL_NASC", "1"},            {"COD_UF_NASC", "50"},      {"COD_MUNIC_NASC", "02704"},
        {"GEMEO", "1"},                 {"SEXO", "2"},              {"COD_UF_NASC_PAI", "50"},
        {"COD_PAIS_NASC_PAI", "999"},   {"COD_UF_NASC_MAE", "50"},  {"COD_PAIS_NASC_MAE", "999"},
        {"COD_UF_RES_MAE", "50"},       {"COD_MUNIC_RES_MAE", "02704"}, {"COD_PAIS_RES_MAE", "999"},
    };
    // What the parents' places become when no city is given. The place of the birth itself is not
    // in here, so a line without it sets COD_UF_NASC and COD_MUNIC_NASC too.
    const TCampos semLocal = {{"COD_UF_NASC_PAI", "99"}, {"COD_PAIS_NASC_PAI", "999"},
                              {"COD_UF_NASC_MAE", "99"}, {"COD_PAIS_NASC_MAE", "999"},
                              {"COD_UF_RES_MAE", "99"},  {"COD_MUNIC_RES_MAE", "99999"}, {"COD_PAIS_RES_MAE", "999"}};
    // Lines are expected by book and term, not by day. DN is 35 characters wide: the first line
    // loses the dash of '12345678-9' and pads its nine digits with 26 blanks, and the second pads
    // 26 letters with 9.
    confere("CARTINF01.TXT", Nascimentos(),
            {com(nascimento, {{"NUM_REGLIV", "0000010"}, {"DATAREGDIA", "03"}, {"DATAREGMES", "10"}, {"SEXO", "1"},
                              {"COD_UF_NASC_PAI", "98"}, {"COD_PAIS_NASC_PAI", "032"}, {"COD_UF_NASC_MAE", "35"},
                              {"IDADE_GENI", "99"}, {"DN", "123456789" + QByteArray(26, ' ')}}),
             com(com(nascimento, semLocal),
                 {{"NUM_REGLIV", "0000011"}, {"DATAREGDIA", "20"}, {"DATAREGMES", "11"}, {"GEMEO", "2"},
                  {"COD_UF_NASC_PAI", "98"}, {"COD_PAIS_NASC_PAI", "   "}, {"COD_UF_NASC_MAE", "59"},
                  {"IDADE_GENI", "09"}, {"DN", "RANI OU REQUERIMENTO FUNAI" + QByteArray(9, ' ')}}),
             // A birth without cities, adopted.
             com(com(nascimento, semLocal),
                 {{"NUM_LIVRO", "A2          "}, {"NUM_REGLIV", "0000001"}, {"DATAREGDIA", "97"},
                  {"COD_UF_NASC", "99"}, {"COD_MUNIC_NASC", "99999"}, {"GEMEO", "3"}, {"SEXO", "9"},
                  {"IDADE_GENI", "69"}, {"DN", "ADOCAO COM SEGUNDO REGISTRO        "}}),
             com(nascimento, {{"NUM_LIVRO", "A2          "}, {"NUM_REGLIV", "0000002"}, {"DATAREGDIA", "31"},
                              {"GEMEO", "9"}, {"SEXO", "1"}, {"COD_UF_NASC_PAI", "99"}, {"IDADE_GENI", "99"},
                              {"DN", "SENTENCA JUDICIAL" + QByteArray(18, ' ')}}),
             // The mother born in a state IBGE does not know: every code in its place.
             com(nascimento, {{"NUM_LIVRO", "A2          "}, {"NUM_REGLIV", "0000003"}, {"DATAREGDIA", "15"},
                              {"COD_UF_NASC_MAE", "99"}, {"IDADE_GENI", "30"},
                              {"DN", "TESTEMUNHAS" + QByteArray(24, ' ')}})});
    // Both spouses' birth and residence without a city; used by the marriage whose pair was
    // inserted with none.
    const TCampos semCidades = {
        {"COD_UF_NASC_CONJ1", "99"}, {"COD_MUNIC_NASC_CONJ1", "99999"}, {"COD_PAIS_NASC_CONJ1", "999"},
        {"COD_UF_NASC_CONJ2", "99"}, {"COD_MUNIC_NASC_CONJ2", "99999"}, {"COD_PAIS_NASC_CONJ2", "999"},
        {"COD_UF_RES_CONJ1", "99"},  {"COD_MUNIC_RES_CONJ1", "99999"},  {"COD_PAIS_RES_CONJ1", "999"},
        {"COD_UF_RES_CONJ2", "99"},  {"COD_MUNIC_RES_CONJ2", "99999"},  {"COD_PAIS_RES_CONJ2", "999"}};
    // Civil status is translated letter by letter: 'S' to "1", 'V' to "2", 'D' to "3" and the
    // unknown 'X' to "9". Both cities of birth are sent with their municipality here, while the
    // births above have no such field for the parents.
    confere("CARTINF02.TXT", Casamentos(),
            {{{"NUM_LIVRO", "B3          "}, {"NUM_REGLIV", "0000100"}, {"DATAREGDIA", "10"}, {"DATAREGMES", "10"},
              {"DATA_CASAM", "09102024"}, {"SEXO_CONJ1", "1"}, {"SEXO_CONJ2", "2"}, {"ESTCIV_CONJ1", "1"},
              {"ESTCIV_CONJ2", "3"}, {"DATA_NASC_CONJ1", "02011990"}, {"DATA_NASC_CONJ2", "        "},
              {"COD_UF_NASC_CONJ1", "35"}, {"COD_MUNIC_NASC_CONJ1", "50308"}, {"COD_PAIS_NASC_CONJ1", "999"},
              {"COD_UF_NASC_CONJ2", "98"}, {"COD_MUNIC_NASC_CONJ2", "99999"}, {"COD_PAIS_NASC_CONJ2", "032"},
              {"COD_UF_RES_CONJ1", "50"}, {"COD_MUNIC_RES_CONJ1", "02704"}, {"COD_PAIS_RES_CONJ1", "999"},
              {"COD_UF_RES_CONJ2", "50"}, {"COD_MUNIC_RES_CONJ2", "02704"}, {"COD_PAIS_RES_CONJ2", "999"}},
             // The cancelled one: its book, its term, "98" and blanks.
             {{"NUM_LIVRO", "B3          "}, {"NUM_REGLIV", "0000101"}, {"DATAREGDIA", "98"}},
             com(semCidades, {{"NUM_LIVRO", "BAUXILIAR1  "}, {"NUM_REGLIV", "0000007"}, {"DATAREGDIA", "05"},
                              {"DATAREGMES", "12"}, {"DATA_CASAM", "05122024"}, {"SEXO_CONJ1", "1"},
                              {"SEXO_CONJ2", "2"}, {"ESTCIV_CONJ1", "2"}, {"ESTCIV_CONJ2", "9"},
                              {"DATA_NASC_CONJ1", "        "}, {"DATA_NASC_CONJ2", "        "}})});
    // The cancelled death keeps its place between terms 50 and 52. In the last line \xC3 is a
    // single byte, so the text is 11 bytes and needs 24 blanks to fill 35; in UTF-8 it would be
    // one byte longer.
    confere("CARTINF03.TXT", Obitos(),
            {{{"NUM_LIVRO", "C4          "}, {"NUM_REGLIV", "0000050"}, {"DATAREGDIA", "20"}, {"DATAREGMES", "10"},
              {"DATA_OBITO", "19102024"}, {"NATUREZA", "1"}, {"LOCAL", "2"}, {"COD_UF_RES", "50"},
              {"COD_MUNIC_RES", "02704"}, {"COD_PAIS_RES", "999"}, {"SEXO", "2"}, {"IDADE", "085"},
              {"TIPO_TEMPO", "4"}, {"EST_CIV", "9"}, {"COD_UF_NASC", "98"}, {"COD_PAIS_NASC", "   "},
              {"NUM_DO", "200300400" + QByteArray(26, ' ')}},
             {{"NUM_LIVRO", "C4          "}, {"NUM_REGLIV", "0000051"}, {"DATAREGDIA", "98"}},
             // No day of death: the server's day; the accented declaration in windows-1252.
             {{"NUM_LIVRO", "C4          "}, {"NUM_REGLIV", "0000052"}, {"DATAREGDIA", "20"}, {"DATAREGMES", "12"},
              {"DATA_OBITO", "15012025"}, {"NATUREZA", "2"}, {"LOCAL", "3"}, {"COD_UF_RES", "99"},
              {"COD_MUNIC_RES", "99999"}, {"COD_PAIS_RES", "999"}, {"SEXO", "1"}, {"IDADE", "123"},
              {"TIPO_TEMPO", "3"}, {"EST_CIV", "9"}, {"COD_UF_NASC", "35"}, {"COD_PAIS_NASC", "999"},
              {"NUM_DO", QByteArray("N\xC3O EMITIDA") + QByteArray(24, ' ')}}});
    // The single stillbirth, in book "CAUXILIAR1" although its number in the table is just 1. Its
    // father is from city 3 and its mother from city 2, which give "98" with "032" and "35".
    confere("CARTINF04.TXT", Natimortos(),
            {{{"NUM_LIVRO", "CAUXILIAR1  "}, {"NUM_REGLIV", "0000005"}, {"DATAREGDIA", "05"}, {"DATAREGMES", "11"},
              {"LOCAL_NASC", "1"}, {"COD_UF_NASC", "50"}, {"COD_MUNIC_NASC", "02704"}, {"GEMEO", "2"},
              {"SEXO", "1"}, {"COD_UF_NAT_PAI", "98"}, {"COD_PAIS_NAC_PAI", "032"}, {"COD_UF_NAT_MAE", "35"},
              {"COD_PAIS_NAC_MAE", "999"}, {"COD_UF_RES_MAE", "50"}, {"COD_MUNIC_RES_MAE", "02704"},
              {"COD_PAIS_RES_MAE", "999"}, {"IDADE_GENI", "99"}, {"GESTACAO", "3"},
              {"DOF", "777" + QByteArray(32, ' ')}}});
    // One line a book, births, marriages, deaths, stillbirths; the header filled with "0".
    const auto livro = [](const char* p_Livro, const char* p_Pri, const char* p_Ult, const char* p_N,
                          const char* p_C, const char* p_O, const char* p_F, const char* p_Anul) {
        // REPETIDOS is fixed at "0000" because no book in these tests expects another value.
        return std::map<std::string, QByteArray>{{"NUM_LIVRO", p_Livro},  {"PRI_TRIMES", p_Pri},
                                                 {"ULT_TRIMES", p_Ult},   {"TNASCIDOS", p_N},
                                                 {"TCASAMENTO", p_C},     {"TOBITOS", p_O},
                                                 {"TOBITOS_FE", p_F},     {"ANULADOS", p_Anul},
                                                 {"REPETIDOS", "0000"}};
    };
    // Cancelled entries leave the totals and go to ANULADOS, but still count for the first and
    // last term: book C4 runs from 50 to 52 with 2 deaths and 1 cancelled. The cancelled birth,
    // term 4 of book A2, is not counted anywhere, so that book ends at 3.
    confere("CARTINF10.TXT", Livros(),
            {livro("A1          ", "0000010", "0000011", "00002", "00000", "00000", "00000", "0000"),
             livro("A2          ", "0000001", "0000003", "00003", "00000", "00000", "00000", "0000"),
             livro("B3          ", "0000100", "0000101", "00000", "00001", "00000", "00000", "0001"),
             livro("BAUXILIAR1  ", "0000007", "0000007", "00000", "00001", "00000", "00000", "0000"),
             livro("C4          ", "0000050", "0000052", "00000", "00000", "00002", "00000", "0001"),
             livro("CAUXILIAR1  ", "0000005", "0000005", "00000", "00000", "00000", "00001", "0000")});

    // A second run replaces the archive.
    Sql("DELETE FROM OBITO");
    // Without OBITO both the deaths and the stillbirths are gone, so two of the six books
    // disappear and four lines remain. A new folder is used for unpacking, so files of the first
    // run cannot be mistaken for these.
    Gera(3, 2024);
    ASSERT_EQ(AbreZip(PastaIBGE() + "CARTINF.ZIP", Pasta() + "lido2/"), NomesArquivo());
    EXPECT_EQ(QFileInfo(Pasta() + "lido2/CARTINF03.TXT").size(), 0);
    EXPECT_EQ(Linhas(LeArquivo(Pasta() + "lido2/CARTINF10.TXT"), Livros()).size(), 4);
}

TEST_F(FrmExportaIBGETest, AnEmptyQuarterStillGivesTheArchiveOfEmptyFiles)
{
    Trimestre();
    // The first quarter of 2024: the rows inserted above are registered from October 2024 on, so
    // none falls in it.
    Gera(0, 2024);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens()[0].startsWith("Geração de arquivo concluída com sucesso."))
        << Mensagens()[0].toStdString();
    const QString lido = Pasta() + "vazio/";
    ASSERT_EQ(AbreZip(PastaIBGE() + "CARTINF.ZIP", lido), NomesArquivo());
    // Each file must be there and hold nothing, not even a header line.
    for (const QString& nome : NomesArquivo())
        EXPECT_EQ(QFileInfo(lido + nome).size(), 0) << nome.toStdString();
}

TEST_F(FrmExportaIBGETest, TheFormProposesTheLastCompleteQuarter)
{
    // The two static functions are checked first with given days, then the form on screen for two
    // server days.
    struct Caso {
        QDate hoje;
        int indice;
        int ano;
    };
    // The days on either side of a boundary matter most: on 31 March 2025 the first quarter is not
    // yet complete and the fourth of 2024 is proposed; on 1 April it is the first of 2025.
    const Caso casos[] = {{QDate(2025, 1, 15), 3, 2024}, {QDate(2025, 4, 1), 0, 2025}, {QDate(2025, 3, 31), 3, 2024},
                          {QDate(2025, 6, 30), 0, 2025}, {QDate(2025, 7, 1), 1, 2025}, {QDate(2025, 12, 31), 2, 2025}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.hoje.toString(Qt::ISODate).toStdString());
        // Starting values that no case expects, so a result left unset would be noticed.
        int indice = -1, ano = 0;
        TFrmExportaIBGE::TrimestreProposto(c.hoje, indice, ano);
        EXPECT_EQ(indice, c.indice);
        EXPECT_EQ(ano, c.ano);
    }
    // Both ends belong to the quarter: index 1 gives 1 April and 30 June.
    const std::tuple<int, QDate, QDate> datas[] = {{0, QDate(2024, 1, 1), QDate(2024, 3, 31)},
                                                   {1, QDate(2024, 4, 1), QDate(2024, 6, 30)},
                                                   {2, QDate(2024, 7, 1), QDate(2024, 9, 30)},
                                                   {3, QDate(2024, 10, 1), QDate(2024, 12, 31)}};
    for (const auto& [indice, inicio, fim] : datas) {
        QDate i, f;
        TFrmExportaIBGE::DatasTrimestre(indice, 2024, i, f);
        EXPECT_EQ(i, inicio);
        EXPECT_EQ(f, fim);
    }
    // On screen, on 15 January 2025 and on 1 April 2025.
    EXPECT_EQ(Form().QZ_ComboSelecao_Trimestre->currentText(), "Quarto Trimestre");
    EXPECT_EQ(Form().SpnEdtAno->value(), 2024);
    // The year can go up to the server's year, even while the proposal lies in the year before.
    EXPECT_EQ(Form().SpnEdtAno->maximum(), 2025);
    EXPECT_EQ(Form().QZ_ComboSelecao_Trimestre->count(), 4);
    EXPECT_EQ(Form().QZ_ComboSelecao_Trimestre->itemText(2), "Terceiro Trimeste");
    // The proposal is made once, when the form is built, so the old form is dropped before the day
    // changes and the next Form() builds another.
    m_Form.reset();
    DataServidor::Define(D(2025, 4, 1));
    EXPECT_EQ(Form().QZ_ComboSelecao_Trimestre->currentText(), "Primeiro Trimestre");
    EXPECT_EQ(Form().SpnEdtAno->value(), 2025);
    EXPECT_EQ(Form().LblSiteIBGE->text(), "https://www.ibge.gov.br/");
    EXPECT_EQ(Form().LblSiteIBGE->toolTip(), "Site do IBGE");
    // The link opens its address, and the mouse over it underlines it.
    TRegistraUrl registro;
    // From here Qt hands https addresses to the recorder instead of opening a browser.
    QDesktopServices::setUrlHandler("https", &registro, "Abre");
    // The label reacts to the release of the left button; no press is sent before it.
    QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(Form().LblSiteIBGE, &solta);
    // Taken off as soon as the click is handled, so the recorder does not go on receiving
    // addresses after this test.
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(registro.urls, QList<QUrl>{QUrl("https://www.ibge.gov.br/")});
    // Enter and Leave are sent straight to the label, so the result does not depend on where the
    // real pointer is. Only the underline may change; bold stays throughout.
    QEvent entra(QEvent::Enter);
    QApplication::sendEvent(Form().LblSiteIBGE, &entra);
    EXPECT_TRUE(Form().LblSiteIBGE->font().underline());
    EXPECT_TRUE(Form().LblSiteIBGE->font().bold());
    QEvent sai(QEvent::Leave);
    QApplication::sendEvent(Form().LblSiteIBGE, &sai);
    EXPECT_FALSE(Form().LblSiteIBGE->font().underline());
    EXPECT_TRUE(Form().LblSiteIBGE->font().bold());
}

TEST_F(FrmExportaIBGETest, AnOfficeWithoutTheSurveyCodesIsStoppedBeforeAnythingIsWritten)
{
    Trimestre();
    // A parameter of blanks must count as missing, just like the empty one below. The message
    // names each missing parameter, and the state's, still filled, must not appear.
    TCartorio::DistritoPesquisa = "  ";
    TCartorio::CodigoCartorio.clear();
    Gera(3, 2024);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens()[0].contains("O_DIST_PESQUISA")) << Mensagens()[0].toStdString();
    EXPECT_TRUE(Mensagens()[0].contains("O_COD_CARTORIO")) << Mensagens()[0].toStdString();
    EXPECT_FALSE(Mensagens()[0].contains("O_UF_PESQUISA"));
    // The folder may or may not have been created, but no file may be in it.
    EXPECT_FALSE(QDir(PastaIBGE()).exists() && !QDir(PastaIBGE()).isEmpty());
    EXPECT_TRUE(Form().BtBtnExportaIBGE->isEnabled());
}

TEST_F(FrmExportaIBGETest, AFolderThatCannotBeWrittenIsReportedWithTheFileAndLeavesNoArchive)
{
    Trimestre();
    // Where the folder should be there is a file.
    QFile bloqueio(PastaIBGE().chopped(1));
    // Opening for writing creates the file, and its name is the folder's without the slash, so the
    // folder cannot be made there.
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    Gera(3, 2024);
    ASSERT_EQ(Mensagens().size(), 1);
    // CARTINF01.TXT is the first file written, so it is the one the message names.
    EXPECT_TRUE(Mensagens()[0].startsWith("Não foi possível gravar o arquivo " + PastaIBGE() + "CARTINF01.TXT"))
        << Mensagens()[0].toStdString();
    // Only the error bits are compared; the flags may carry a choice of buttons as well.
    EXPECT_EQ(Gravador().mensagens[0].flags & MSG_ERRO, MSG_ERRO);
    EXPECT_FALSE(QFile::exists(PastaIBGE() + "CARTINF.ZIP"));
    EXPECT_TRUE(Form().BtBtnExportaIBGE->isEnabled());
}

// At a million entries a quarter is still found through the index on the
// day of registration, never by reading a whole table.
TEST_F(FrmExportaIBGETest, EachQueryReadsTheQuarterThroughAnIndex)
{
    // The statement is only prepared, never executed: Firebird chooses the plan at that point, so
    // the check needs no rows. Preparing requires an open transaction.
    auto conexao = NovaConexao();
    conexao->IniciaTransacao();
    // The four kinds of entry that SqlConsulta tells apart by number.
    for (int tipo = 0; tipo < 4; ++tipo) {
        SCOPED_TRACE(tipo);
        Firebird::ThrowStatusWrapper st(Firebird::fb_get_master_interface()->getStatus());
        const QByteArray sql = TFrmExportaIBGE::SqlConsulta(tipo, QDate(2024, 10, 1), QDate(2024, 12, 31)).toLatin1();
        Firebird::IStatement* s = conexao->Anexo()->prepare(&st, conexao->Transacao(), 0, sql.constData(), 3, 0);
        // The plan's text belongs to the statement, so it is copied into a string before the
        // statement is freed.
        const std::string plano = s->getPlan(&st, false);
        s->free(&st);
        st.dispose();
        // Firebird writes NATURAL in a plan for a table read from end to end.
        EXPECT_EQ(plano.find("NATURAL"), std::string::npos) << plano;
        // Only the end of the index name is looked for, because its beginning differs from table
        // to table.
        EXPECT_NE(plano.find("_DATAREGISTRO"), std::string::npos) << plano;
    }
    conexao->Rollback();
}

// The program as main starts it: the ribbon's IBGE action opens the form for
// the administrator, the office's parameters come from its database, and the
// quarter it proposes is exported.
class ExportaIBGEPrograma : public TProgramaReal {};

TEST_F(ExportaIBGEPrograma, TheRibbonActionOpensTheFormAndItExportsTheProposedQuarter)
{
    // This test does not set TCartorio, so the codes in the header checked below, "50", "02704",
    // "05" and "01", have to come from this row.
    Sql("UPDATE PARAMETRO_CARTORIO SET UF_PESQUISA = '50', MUN_PESQUISA = '02704', DIST_PESQUISA = '05', "
        "COD_CARTORIO = '01', CODLOCALIDADE = 1 WHERE ID = 1");
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    int indice = 0, ano = 0;
    // The server's day is the real one here, so the expected quarter is computed and not written
    // out.
    TFrmExportaIBGE::TrimestreProposto(DataServidor::Valor().Data(), indice, ano);
    QDate inicio, fim;
    TFrmExportaIBGE::DatasTrimestre(indice, ano, inicio, fim);
    Cidades([this](const QString& s) { Sql(s); });
    // Registered on the last day of the quarter, whichever it is, so the row is also a check that
    // the end is included.
    Sql(QStringLiteral("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, TIPOREGISTRO, LIVRONASCIMENTO, "
                       "FOLHANASCIMENTO, ORDEMNASCIMENTO, DATAREGISTRO, SITUACAOREGISTRO, SEXO, IDADEMAE, "
                       "CODCIDADE_3, REG_NASC_VIVO) VALUES (1, 1, 'R', 9, 1, 33, '%1', 'A', 'F', 25, 1, '55')")
            .arg(fim.toString(Qt::ISODate)));

    Gravador().Limpa();
    // The cast gives null when the tab that opened holds another form, and the next line then
    // stops the test.
    auto* form = dynamic_cast<TFrmExportaIBGE*>(AbreAba("ActnExportaIBGE"));
    ASSERT_NE(form, nullptr) << Textos().join("|").toStdString();
    Foto(*Principal().window(), "exporta_ibge");
    EXPECT_EQ(form->QZ_ComboSelecao_Trimestre->currentIndex(), indice);
    EXPECT_EQ(form->SpnEdtAno->value(), ano);
    // Quarter and year are left as the form proposed them.
    form->BtBtnExportaIBGE->click();
    QApplication::processEvents();
    ASSERT_TRUE(Textos().contains("Geração de arquivo concluída com sucesso.\r\n"
                                  "Acesse o site do IBGE para enviar o arquivo CARTINF.ZIP"))
        << Textos().join("|").toStdString();
    const QString lido = Pasta() + "lido/";
    ASSERT_EQ(AbreZip(Pasta() + "IBGE/CARTINF.ZIP", lido), NomesArquivo());
    const QList<QByteArray> linhas = Linhas(LeArquivo(lido + "CARTINF01.TXT"), Nascimentos());
    ASSERT_EQ(linhas.size(), 1);
    // The header is put together from the proposal: index 3 and 2024 give "4" and "24" after the
    // office's eleven digits.
    EXPECT_EQ(linhas[0].left(14), "500270405" "01" + QByteArray::number(indice + 1) + QByteArray::number(ano).mid(2));
    EXPECT_EQ(Fatia(linhas[0], Nascimentos(), "NUM_LIVRO"), "A9          ");
    EXPECT_EQ(Fatia(linhas[0], Nascimentos(), "NUM_REGLIV"), "0000033");
    // A quarter ends on the 30th or 31st, so the number always has two digits and needs no zero in
    // front.
    EXPECT_EQ(Fatia(linhas[0], Nascimentos(), "DATAREGDIA"), QByteArray::number(fim.day()));
    const QList<QByteArray> livros = Linhas(LeArquivo(lido + "CARTINF10.TXT"), Livros());
    ASSERT_EQ(livros.size(), 1);
    EXPECT_EQ(Fatia(livros[0], Livros(), "TNASCIDOS"), "00001");
}

}  // namespace

#include "FrmExportaIBGETest.moc"
