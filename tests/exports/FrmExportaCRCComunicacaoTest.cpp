// The CRC communications export on a database made by criabanco: a period
// of marriages and deaths whose parties hold entries at other offices
// loaded through the three procedures, marked and unmarked on the grids,
// and generated; the file read back here as the CRC's reader does (split at
// ";", "*" CR LF ending each line, windows-1252) against the layout's widths;
// the check log of an office without CNS; the earlier files moved aside; and
// the form opened from the ribbon through the program's wiring.
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/PastaPrograma.h"
#include "exports/comunicacao/FrmExportaCRCComunicacao.h"
#include "core/data/FbCliente.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/empresa/InfoEmpresa.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"
#include "tests/documents/AbridorGravador.h"
#include "tests/programa/ProgramaReal.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/DatasTeste.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTableView>

#include <map>

namespace {

using DatasTeste::D;

// The layout as the CRC publishes it: each type's field names and widths.
using TLayoutComunicacao = std::vector<std::pair<const char*, int>>;
// Gives the field order and widths that LeComunicacoes reads a line against. Any character other
// than '2' or '3' gets the type 4 layout, and that includes the '?' LeComunicacoes passes for a
// line with no type. The reference points at a local static, so it stays valid after the call.
const TLayoutComunicacao& Layout(char p_Tipo)
{
    // The six fields that open both the type 2 and type 3 lines. Position counts: LeComunicacoes
    // gives the i-th value of a line the i-th name here, so a swapped pair would move values to
    // the wrong names without changing the field count.
    static const TLayoutComunicacao comum = {{"CARTORIO_RECEBEDOR", 15}, {"CARTORIO_REMETENTE", 15}, {"NOME_OPERADOR", 100},
                                  {"NASC_OU_CASAM", 1},       {"DATA_NASC_OU_CASAM", 10}, {"DATA_CASAMENTO", 10}};
    // The fourteen fields shared by types 2 and 3, kept apart from the first six because type 2
    // puts a date of its own between the two groups.
    static const TLayoutComunicacao nomes = {{"NOME_ADOTADO_NOIVO", 100}, {"NOME_ADOTADO_NOIVA", 100}, {"NOME_NOIVO", 100},
                                  {"NOME_NOIVA", 100},        {"NOME_MAE_NOIVO", 100},     {"NOME_PAI_NOIVO", 100},
                                  {"NUM_FOLHA_ANOTADO", 7},   {"NUM_FOLHA_ATO", 7},        {"NUM_LIVRO_ANOTADO", 7},
                                  {"NUM_LIVRO_ATO", 7},       {"NUM_REG_ANOTADO", 7},      {"NUM_REG_ATO", 7},
                                  {"SEXO", 1},                {"OBSERVACAO", 500}};
    // Type 2 has 6 + 1 + 14 = 21 fields, with DATA_RELIGIOSO in seventh place.
    static const TLayoutComunicacao t2 = [] {
        TLayoutComunicacao l = comum;
        l.push_back({"DATA_RELIGIOSO", 20});
        l.insert(l.end(), nomes.begin(), nomes.end());
        return l;
    }();
    // Type 3 has 6 + 14 + 7 = 27 fields. The seven about a death come last and are expected empty
    // in every type 3 line of these tests.
    static const TLayoutComunicacao t3 = [] {
        TLayoutComunicacao l = comum;
        l.insert(l.end(), nomes.begin(), nomes.end());
        l.insert(l.end(), {{"DATA_OBITO", 10}, {"CARTORIO_OBITO", 100}, {"CIDADE_OBITO", 100}, {"ESTADO_OBITO", 2},
                           {"NUM_LIVRO_OBITO", 7}, {"NUM_FOLHA_OBITO", 7}, {"NUM_REG_OBITO", 7}});
        return l;
    }();
    // Type 4 is written out in full because it shares only its first four fields with the others,
    // and its DATA_NASC_OU_CASAM is 20 wide instead of 10.
    static const TLayoutComunicacao t4 = {
        {"CARTORIO_RECEBEDOR", 15}, {"CARTORIO_REMETENTE", 15}, {"NOME_OPERADOR", 100}, {"NASC_OU_CASAM", 1},
        {"DATA_NASC_OU_CASAM", 20}, {"NOME_MARIDO_OU_ESPOSA", 100}, {"DATA_OBITO", 20}, {"DATA_REG_OBITO", 10},
        {"MUNICIPIO_FALECIMENTO", 60}, {"NOME_FALECIDO", 100}, {"NOME_MAE_FALECIDO", 100}, {"NOME_PAI_FALECIDO", 100},
        {"NUM_FOLHA_ANOTADO", 7}, {"NUM_FOLHA_ATO", 7}, {"NUM_LIVRO_ANOTADO", 7}, {"NUM_LIVRO_ATO", 7},
        {"NUM_REG_ANOTADO", 7}, {"NUM_REG_ATO", 7}, {"SEXO", 1}, {"OBSERVACAO", 500}};
    return p_Tipo == '2' ? t2 : p_Tipo == '3' ? t3 : t4;
}

using TLinhaComunicacao = std::map<std::string, QString>;

// The file as the CRC reads it: windows-1252 bytes, every line ended by "*"
// CR LF, the type digit, then each field followed by ";". Each field is
// checked against its width; the line comes back by field name.
std::vector<std::pair<char, TLinhaComunicacao>> LeComunicacoes(const QByteArray& p_Bytes)
{
    // The checks below are EXPECT and not ASSERT because an ASSERT returns without a value, which
    // a function with a result cannot do. A malformed line therefore fails the test but is still
    // read as far as possible.
    std::vector<std::pair<char, TLinhaComunicacao>> linhas;
    QStringDecoder ansi("windows-1252");
    const QString texto = ansi.decode(p_Bytes);
    EXPECT_FALSE(ansi.hasError());
    // An empty file is valid and means no lines. It has to leave here, since the check on the
    // ending below would fail on an empty text.
    if (texto.isEmpty())
        return linhas;
    EXPECT_TRUE(texto.endsWith("*\r\n"));
    // A text that ends in CR LF splits into one part more than it has lines, so five lines give
    // six parts. The last part must be empty and is taken off before the loop.
    QStringList partes = texto.split("\r\n");
    EXPECT_TRUE(partes.takeLast().isEmpty());
    for (const QString& l : partes) {
        SCOPED_TRACE(l.toStdString());
        EXPECT_TRUE(l.endsWith(";*"));
        // A lone CR or LF would survive the split above, so this catches a line break of an
        // observation that reached the file.
        EXPECT_FALSE(l.contains('\r') || l.contains('\n'));
        // The one "*" allowed is the one that ends the line; a second would be a "*" left inside a
        // value.
        EXPECT_EQ(l.count('*'), 1);
        // Without its "*", a line such as "4;a;b;" splits into "4", "a", "b" and an empty last
        // part, because the last field is followed by ";" too. The first and last parts are then
        // removed so that only the values remain.
        QStringList campos = l.left(l.size() - 1).split(';');
        const QByteArray digito = campos.value(0).toLatin1();
        const char tipo = digito.isEmpty() ? '?' : digito.at(0);
        const TLayoutComunicacao& layout = Layout(tipo);
        EXPECT_TRUE(campos.takeLast().isEmpty());
        campos.removeFirst();
        // A ";" left inside a value would make one field too many and shift those after it, which
        // shows up here as a wrong count. The loop below stops at the shorter of the two lists, so
        // a wrong count never indexes past either.
        EXPECT_EQ(size_t(campos.size()), layout.size());
        TLinhaComunicacao linha;
        for (size_t i = 0; i < layout.size() && i < size_t(campos.size()); ++i) {
            // The widths are compared with the decoded text, so they count characters: an accented
            // letter is one.
            EXPECT_LE(campos[int(i)].size(), layout[i].second) << layout[i].first;
            // Values are written without padding, so a blank at either end, such as one left by
            // cutting a long name, is an error.
            EXPECT_EQ(campos[int(i)], campos[int(i)].trimmed()) << layout[i].first;
            linha[layout[i].first] = campos[int(i)];
        }
        linhas.push_back({tipo, linha});
    }
    return linhas;
}

// A file that cannot be opened gives the same empty result as an empty file. Where the difference
// matters, look at QFile::exists or at the message shown as well.
QByteArray Bytes(const QString& p_Caminho)
{
    QFile f(p_Caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The operator's name of 113 characters: its first 100 end in a blank.
const QString OPERADOR = QStringLiteral("JOSÉ OPERADOR ") + QString(85, 'A') + QStringLiteral(" SOBRENOME");

// The observation expected for the conversion of CARLOS and BEATRIZ. It is compared character by
// character, so the double blanks belong to it. Month 3 of the entry appears as MARÇO, and the
// entry's own ' OBS FINAL ' closes the text without its outer blanks.
const char* const CONVERSAO_COM_DATAS =
    "Registro da Conversão da União Estável em Casamento conforme sentença proferida em 10/01/2024,  pelo Dr. "
    "FULANO DE TAL, MM. Juiz de Direito da 2ª VARA CÍVEL, que transitou em julgado em 30/01/2024, extraída dos "
    "autos nº 0001234-56.2023 de Procedimento do Juizado Especial Cível.  União Estável iniciada em 5 de MARÇO de "
    "2015. OBS FINAL";
// The same text for DANIEL and ELISA, whose entry has null sentence dates, zeros for the start of
// the union and no observation: the clauses that would hold them are gone, and no empty date is
// left behind.
const char* const CONVERSAO_SEM_DATAS =
    "Registro da Conversão da União Estável em Casamento conforme sentença proferida  pelo Dr. FULANO DE TAL, MM. "
    "Juiz de Direito da 2ª VARA CÍVEL, extraída dos autos nº 77 de Procedimento do Juizado Especial Cível.";

// The period's entries: a civil marriage of a groom born at another office
// (his name and the observation holding ";", "*" and a line break), a
// widowed bride's religious marriage, two conversions of stable union (with
// and without the sentence's dates), a death annotated in a book "B"; and,
// left out, a cancelled marriage, one of another month and parties with no
// certificate of another office.
void Periodo(const std::function<void(const QString&)>& p_Sql)
{
    // This code is expected as the sender of the death line, while the marriage lines carry
    // TInfoEmpresa::CodServentia. Giving the two places different values shows which one each line
    // took.
    p_Sql("UPDATE LOCALIDADE SET CODSERVENTIA = '999888' WHERE CODLOCALIDADE = 1");
    p_Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (1, 'CAMPO GRANDE', 'MS', '5002704', 'BRASIL')");
    // Each literal is a complete tuple; chopped(1) drops its closing parenthesis so that the
    // columns common to the three offices can follow. Office 3 has no CNS and is used by no party
    // here; the test of the log points two parties at it.
    for (const char* c : {"(1, 'CARTÓRIO DE SÃO JOSÉ', '654321')", "(2, 'CARTÓRIO DO NORTE', '111222')",
                          "(3, 'CARTÓRIO SEM CNS', NULL)"})
        p_Sql(QStringLiteral("INSERT INTO CARTORIOSP (CODCARTORIOSP, NOME, CODSERVENTIA, CODCIDADE, ENDERECO, "
                             "NUMEROPREDIO, BAIRRO) VALUES %1, 1, 'RUA', '1', 'CENTRO')")
                  .arg(QString::fromUtf8(c).chopped(1)));
    p_Sql("INSERT INTO JUIZ (CODJUIZ, NOMEJUIZ, VARALOCALIDADE) VALUES (1, 'FULANO DE TAL', '2ª VARA CÍVEL')");
    const QString noivo = "INSERT INTO NOIVO (CODNOIVO, NOMENOIVO, NOVONOMENOIVO, NOMEPAI, NOMEMAE, SEXO, DATANASC, "
                          "CODCARTORIO, LETRALIVRO, LIVRONASCIMENTO, FOLHANASCNOIV, ORDEMNASCIMENTO, "
                          "DATA_CASAMENTO_CRC) VALUES ";
    // The brides' insert comes from the grooms' by replacing the text NOIVO, in the table's name
    // and in its columns alike. FOLHANASCNOIV does not contain that text and so keeps its name in
    // both tables.
    const QString noiva = QString(noivo).replace("NOIVO", "NOIVA");
    // The line must show this name as "JOÃO DA SILVA": the ";" and "*" are dropped and nothing
    // takes their place.
    p_Sql(noivo + "(1, 'JOÃO; DA *SILVA', 'JOÃO NOVO', 'PAI DO JOÃO', 'MÃE DO JOÃO', 'M', '1990-03-04', 1, 'A', "
                  "12, 34, 5678, NULL)");
    // ANA has no office, so her marriage yields one line, the groom's.
    p_Sql(noiva + "(1, 'ANA', 'ANA NOVA', 'PAI DA ANA', 'MÃE DA ANA', 'F', '1992-01-01', NULL, NULL, NULL, NULL, "
                  "NULL, NULL)");
    p_Sql(noivo + "(2, 'PEDRO', NULL, NULL, NULL, 'M', NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
    // ROSA's book has the letter B and she has an earlier marriage date, so her line is expected
    // to say "C" with 15/06/2000 and not "N" with her birth date. Her groom has no office, which
    // leaves her as the only party to annotate.
    p_Sql(noiva + "(2, 'ROSA VIÚVA', NULL, 'PAI DA ROSA', 'MÃE DA ROSA', 'F', '1960-01-01', 2, 'B', 3, 7, 900, "
                  "'2000-06-15')");
    p_Sql(noivo + "(3, 'CARLOS', NULL, NULL, NULL, 'M', '1980-01-01', 1, 'A', 8, 9, 10, NULL)");
    p_Sql(noiva + "(3, 'BEATRIZ', NULL, NULL, NULL, 'F', NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
    p_Sql(noivo + "(4, 'DANIEL', NULL, NULL, NULL, 'M', '1985-01-01', 1, 'A', 1, 2, 3, NULL)");
    p_Sql(noiva + "(4, 'ELISA', NULL, NULL, NULL, 'F', NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
    const QString casamento =
        "INSERT INTO CASAMENTO (PROCESSO, CODLOCALIDADE, TIPOREGISTRO, LETRA_LIVRO, LIVROCASAMENTO, FOLHACASAMENTO, "
        "ORDEMCASAMENTO, DATAREGISTRO, DATACASAMENTO, SITUACAOREGISTRO, CODNOIVO, CODNOIVA, TIPOCASAMENTO, "
        "OBSERVACAO, CODJUIZ, NUMEROAUTOS, DATAPROLATADAUE, DATAJULGADOUE, DIAINICIOUE, MESINICIOUE, ANOINICIOUE) "
        "VALUES ";
    // The CR LF inside the observation becomes one blank and the ";" and "*" go, giving "LINHA UM
    // LINHA DOIS".
    p_Sql(casamento + "(1, 1, 'R', 'B0', 5, 10, 100, '2024-02-05', '2024-02-05', 'A', 1, 1, 'C', "
                      "'LINHA UM' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'LINHA; DOIS*', NULL, NULL, NULL, NULL, "
                      "NULL, NULL, NULL)");
    // Registered on the 10th and celebrated on the 3rd, so that a swap would be seen:
    // DATA_CASAMENTO is expected to take the day of registration and DATA_RELIGIOSO the day of the
    // ceremony.
    p_Sql(casamento + "(2, 1, 'R', 'B0', 5, 11, 101, '2024-02-10', '2024-02-03', 'A', 2, 2, 'R', NULL, NULL, NULL, "
                      "NULL, NULL, NULL, NULL, NULL)");
    // Type 'U' is counted on the religious grid, yet its line in the file is of type 3, like a
    // civil marriage.
    p_Sql(casamento + "(3, 1, 'R', 'B0', 5, 12, 102, '2024-02-12', NULL, 'A', 3, 3, 'U', ' OBS FINAL ', 1, "
                      "'0001234-56.2023', '2024-01-10', '2024-01-30', 5, 3, 2015)");
    p_Sql(casamento + "(4, 1, 'R', 'B0', 5, 13, 103, '2024-02-13', NULL, 'A', 4, 4, 'U', NULL, 1, '77', NULL, NULL, "
                      "0, 0, 0)");
    // Same couple and kind as marriage 1, in the period but cancelled: if the situation were
    // ignored, the civil count would be 2.
    p_Sql(casamento + "(5, 1, 'R', 'B0', 5, 14, 104, '2024-02-14', NULL, 'C', 1, 1, 'C', NULL, NULL, NULL, NULL, "
                      "NULL, NULL, NULL, NULL)");
    // One day after the period's last day, 29 February, so an end date that reached too far would
    // let it in.
    p_Sql(casamento + "(6, 1, 'R', 'B0', 5, 15, 105, '2024-03-01', NULL, 'A', 1, 1, 'C', NULL, NULL, NULL, NULL, "
                      "NULL, NULL, NULL, NULL)");
    // The certificate's kind says birth, its book "B": the book's letter decides.
    p_Sql("INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, TIPOREGISTRO, NATIMORTO, LIVROOBITO, FOLHAOBITO, ORDEMOBITO, "
          "DATAREGISTRO, SITUACAOREGISTRO, DATAOBITO, NOME, NOMEMAE, NOMEPAI, CONJUGE, CODCIDADE_2, SEXO, "
          "TIPOCERTIDAO, CERTIDAOLIVRO, CERTIDAOFOLHA, CERTIDAOTERMO, CODCARTORIO, DATA_CASAMENTO_CRC, DATANASC, "
          "OBSERVACAO) VALUES (1, 1, 'R', 'N', 2, 20, 300, '2024-02-20', 'A', '2024-02-18', 'MARIA DAS DORES', "
          "'MÃE DA MARIA', 'PAI DA MARIA', 'PEDRO', 1, 'F', 'N', 'B1/2', '45', '6789', 2, '1980-01-01', "
          "'1950-05-05', 'OBS')");
}

// Fixture for the form alone, without the program around it. The office, the operator, the folder
// and the server's date are static state shared by the whole process, so what SetUp fills TearDown
// must empty, or later tests would inherit it.
class FrmExportaCRCComunicacaoTest : public TTesteComServidor {
protected:
    FrmExportaCRCComunicacaoTest()
        : TTesteComServidor(true)
    {
    }
    void SetUp() override
    {
        TTesteComServidor::SetUp();
        TInfoEmpresa::CodServentia = QStringLiteral("123456");
        TUsuarioLogado::NomeCompleto = OPERADOR;
        TInfoConexao::PastaSistema = Pasta() + "SISTEMA/";
        QDir().mkpath(TInfoConexao::PastaSistema);
        DataServidor::Define(D(2024, 3, 5));
        // From here a document the form opens is noted in m_Abridor, where the test of the log
        // looks for it. The registration holds a pointer to a member, so TearDown has to undo it
        // before the fixture goes.
        DefineAbridorDocumento(&m_Abridor);
    }
    void TearDown() override
    {
        // The form goes first, while the static state and the server it worked with are still in
        // place.
        m_Form.reset();
        DefineAbridorDocumento(nullptr);
        TInfoEmpresa::CodServentia.clear();
        TUsuarioLogado::NomeCompleto.clear();
        TInfoConexao::PastaSistema.clear();
        DataServidor::Limpa();
        TTesteComServidor::TearDown();
    }
    // Builds the form on first use, so a test can load its data beforehand, and returns the same
    // one afterwards. It is shown at a fixed size because ClicaMarca needs a grid that has been
    // laid out.
    TFrmExportaCRCComunicacao& Form()
    {
        if (!m_Form) {
            m_Form = std::make_unique<TFrmExportaCRCComunicacao>();
            m_Form->resize(1100, 600);
            m_Form->show();
            QApplication::processEvents();
        }
        return *m_Form;
    }
    // Sets the period and presses the button as a user would. The recorder is emptied just before
    // the click, so what it holds afterwards comes from this run only. A default TDateTime stands
    // for a date left blank.
    void Processa(TDateTime p_Inicio, TDateTime p_Fim)
    {
        Form().QZ_DateEdit_Inicio->DefineData(p_Inicio);
        Form().QZ_DateEdit_Final->DefineData(p_Fim);
        Gravador().Limpa();
        Form().findChild<QPushButton*>("cxButtonProcessar")->click();
        QApplication::processEvents();
    }
    // Same pattern as Processa. Qt ignores click() on a disabled button, so this does something
    // only after a period with entries was loaded.
    void Gera()
    {
        Gravador().Limpa();
        Form().findChild<QPushButton*>("BtBtnExportaTXT")->click();
        QApplication::processEvents();
    }
    // Returns the text as displayed and not a number, because the tests tell an empty total from
    // "0".
    QString Total(const char* p_Nome) { return Form().findChild<TQZ_ValidadorNum*>(p_Nome)->text(); }
    // The four totals: deaths, civil, religious, general.
    QStringList Totais()
    {
        return {Total("QZ_ValidadorNum_TotalRegObito"), Total("QZ_ValidadorNum_TotRegCasamentoCivil"),
                Total("QZ_ValidadorNum_TotRegCasamentoReligioso"), Total("QZ_ValidadorNum_ToRegExport")};
    }
    // A left click on the mark of the grid's row, as the mouse gives it.
    void ClicaMarca(const char* p_Grid, int p_Linha)
    {
        // The ASSERTs here leave only this helper; the calling test goes on and fails at its next
        // check of the totals.
        auto* grid = Form().findChild<QTableView*>(p_Grid);
        ASSERT_TRUE(grid);
        TModeloGrid* modelo = ModeloGridDe(*grid);
        ASSERT_TRUE(modelo);
        // The column is found by its field name, so the order of the grid's columns can change
        // without breaking the click.
        const QModelIndex i = modelo->index(p_Linha, modelo->ColunaDoCampo("ENVIAR"));
        // visualRect is relative to the visible area, so the row has to be scrolled into view
        // before its centre can be clicked.
        grid->scrollTo(i);
        const QPoint p = grid->visualRect(i).center();
        // The view reports a click only when press and release fall on the same cell, so both are
        // sent. They go to the viewport, which is the widget that receives the mouse in a Qt item
        // view; the release carries no button as still held down.
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, p, grid->viewport()->mapToGlobal(p), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(grid->viewport(), &e);
        }
    }
    // Acts on the grid's current row, which is the one the last ClicaMarca clicked, so it has to
    // come after a click.
    void Espaco(const char* p_Grid)
    {
        auto* grid = Form().findChild<QTableView*>(p_Grid);
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        QApplication::sendEvent(grid, &e);
    }
    // Only the texts in the recorder's list mensagens; the warnings about missing dates arrive in
    // another list, caixas.
    QStringList Mensagens() const
    {
        QStringList t;
        for (const TPedidoMensagem& m : Gravador().mensagens)
            t << m.texto;
        return t;
    }
    QString Transmitir() const { return TInfoConexao::PastaSistema + "CRC/COMUNICACAO/A_TRANSMITIR/"; }
    // The name comes from the period's two dates, so it fits only the tests that process 1 to 29
    // February 2024.
    static QString NomeArquivo() { return "CRC_COMUNICACAO_01_02_2024_A_29_02_2024.txt"; }

    TAbridorGravador m_Abridor;
    std::unique_ptr<TFrmExportaCRCComunicacao> m_Form;
};

TEST_F(FrmExportaCRCComunicacaoTest, APeriodBecomesTheLinesOfTheCommunicationsFileReadFieldByField)
{
    Periodo([this](const QString& s) { Sql(s); });
    Processa(D(2024, 2, 1), D(2024, 2, 29));
    ASSERT_EQ(Mensagens(), QStringList());
    EXPECT_EQ(Form().CDSCasamCivil().QuantidadeRegistros(), 1);
    EXPECT_EQ(Form().CDSCasamRel().QuantidadeRegistros(), 3);
    EXPECT_EQ(Form().CDSObito().QuantidadeRegistros(), 1);
    // Three religious entries are one religious marriage and two conversions; with the death and
    // the civil marriage that makes 1 + 1 + 3 = 5.
    EXPECT_EQ(Totais(), (QStringList{"1", "1", "3", "5"}));
    EXPECT_TRUE(Form().BtBtnExportaTXT->isEnabled());
    // The death's book "B1/2" is book 12 on the grid.
    EXPECT_EQ(Form().CDSObito().CampoPorNome("NUM_LIVRO_ANOTADO_CALC").ComoInteiro(), 12);
    EXPECT_EQ(Form().CDSObito().CampoPorNome("NUM_REG_ANOTADO_CALC").ComoInteiro(), 6789);

    Gera();
    ASSERT_EQ(Mensagens(), QStringList{"Arquivo gerado com sucesso.\r\n" + TInfoConexao::PastaSistema +
                                       "CRC/COMUNICACAO/A_TRANSMITIR\r\n" + NomeArquivo()});
    // The mask keeps bits 4 to 7, so other bits set in the flags do not disturb the comparison.
    EXPECT_EQ(Gravador().mensagens[0].flags & 0xF0, MSG_INFORMACAO);
    // cleanPath removes the closing slash, so the folder matches with or without it.
    EXPECT_EQ(QDir::cleanPath(Gravador().mensagens[0].caminhoArquivo), QDir::cleanPath(Transmitir()));
    const QByteArray bytes = Bytes(Transmitir() + NomeArquivo());
    // The accents as single windows-1252 bytes: "Ã" 0xC3, "É" 0xC9.
    EXPECT_TRUE(bytes.contains(";JO\xC3O DA SILVA;")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains(";JOS\xC9 OPERADOR "));
    EXPECT_FALSE(QFile::exists(PastaPrograma() + "LOG_COMUNICACAO.txt"));

    // The first 14 characters and the 85 letters A make 99; the hundredth is the blank before the
    // surname. Cut to the width of 100 and trimmed, 99 remain.
    const QString operador = OPERADOR.left(99);
    // The annotated party is the bride, so the fields named after the groom's parents hold hers
    // and SEXO is F.
    const TLinhaComunicacao religioso = {
        {"CARTORIO_RECEBEDOR", "111222"}, {"CARTORIO_REMETENTE", "123456"}, {"NOME_OPERADOR", operador},
        {"NASC_OU_CASAM", "C"}, {"DATA_NASC_OU_CASAM", "15/06/2000"}, {"DATA_CASAMENTO", "10/02/2024"},
        {"DATA_RELIGIOSO", "03/02/2024"}, {"NOME_ADOTADO_NOIVO", ""}, {"NOME_ADOTADO_NOIVA", ""},
        {"NOME_NOIVO", "PEDRO"}, {"NOME_NOIVA", "ROSA VIÚVA"}, {"NOME_MAE_NOIVO", "MÃE DA ROSA"},
        {"NOME_PAI_NOIVO", "PAI DA ROSA"}, {"NUM_FOLHA_ANOTADO", "7"}, {"NUM_FOLHA_ATO", "11"},
        {"NUM_LIVRO_ANOTADO", "3"}, {"NUM_LIVRO_ATO", "5"}, {"NUM_REG_ANOTADO", "900"}, {"NUM_REG_ATO", "101"},
        {"SEXO", "F"}, {"OBSERVACAO", ""}};
    // What the three type 3 lines have in common: a groom born at office 1 and an act in book 5.
    // New names and parents start empty, as the conversions expect them; the civil marriage fills
    // them in afterwards. The conversions also expect no DATA_NASC_OU_CASAM, although their grooms
    // have a birth date.
    const auto civil = [&](const char* p_Noivo, const char* p_Noiva, const char* p_FolhaAnot, const char* p_Folha,
                           const char* p_LivroAnot, const char* p_RegAnot, const char* p_Reg, const QString& p_Obs,
                           const char* p_DataNasc, const char* p_DataReg) {
        TLinhaComunicacao l = {{"CARTORIO_RECEBEDOR", "654321"}, {"CARTORIO_REMETENTE", "123456"}, {"NOME_OPERADOR", operador},
                    {"NASC_OU_CASAM", "N"}, {"DATA_NASC_OU_CASAM", p_DataNasc}, {"DATA_CASAMENTO", p_DataReg},
                    {"NOME_ADOTADO_NOIVO", ""}, {"NOME_ADOTADO_NOIVA", ""}, {"NOME_NOIVO", p_Noivo},
                    {"NOME_NOIVA", p_Noiva}, {"NOME_MAE_NOIVO", ""}, {"NOME_PAI_NOIVO", ""},
                    {"NUM_FOLHA_ANOTADO", p_FolhaAnot}, {"NUM_FOLHA_ATO", p_Folha}, {"NUM_LIVRO_ANOTADO", p_LivroAnot},
                    {"NUM_LIVRO_ATO", "5"}, {"NUM_REG_ANOTADO", p_RegAnot}, {"NUM_REG_ATO", p_Reg}, {"SEXO", "M"},
                    {"OBSERVACAO", p_Obs}};
        // The seven names must be in the map even though they are empty, since the number of
        // fields is compared too: 20 + 7 = 27.
        for (const char* vazio : {"DATA_OBITO", "CARTORIO_OBITO", "CIDADE_OBITO", "ESTADO_OBITO", "NUM_LIVRO_OBITO",
                                  "NUM_FOLHA_OBITO", "NUM_REG_OBITO"})
            l[vazio] = QString();
        return l;
    };
    TLinhaComunicacao casamentoCivil = civil("JOÃO DA SILVA", "ANA", "34", "10", "12", "5678", "100", "LINHA UM LINHA DOIS",
                                  "04/03/1990", "05/02/2024");
    casamentoCivil["NOME_ADOTADO_NOIVO"] = "JOÃO NOVO";
    casamentoCivil["NOME_ADOTADO_NOIVA"] = "ANA NOVA";
    casamentoCivil["NOME_MAE_NOIVO"] = "MÃE DO JOÃO";
    casamentoCivil["NOME_PAI_NOIVO"] = "PAI DO JOÃO";
    // The book's letter B makes this an annotation of a marriage, so the date is the marriage's
    // 01/01/1980 and not the birth's 05/05/1950. The file keeps the book as "B1/2", unlike the 12
    // on the grid.
    const TLinhaComunicacao obito = {
        {"CARTORIO_RECEBEDOR", "111222"}, {"CARTORIO_REMETENTE", "999888"}, {"NOME_OPERADOR", operador},
        {"NASC_OU_CASAM", "C"}, {"DATA_NASC_OU_CASAM", "01/01/1980"}, {"NOME_MARIDO_OU_ESPOSA", "PEDRO"},
        {"DATA_OBITO", "18/02/2024"}, {"DATA_REG_OBITO", "20/02/2024"}, {"MUNICIPIO_FALECIMENTO", "CAMPO GRANDE"},
        {"NOME_FALECIDO", "MARIA DAS DORES"}, {"NOME_MAE_FALECIDO", "MÃE DA MARIA"},
        {"NOME_PAI_FALECIDO", "PAI DA MARIA"}, {"NUM_FOLHA_ANOTADO", "45"}, {"NUM_FOLHA_ATO", "20"},
        {"NUM_LIVRO_ANOTADO", "B1/2"}, {"NUM_LIVRO_ATO", "2"}, {"NUM_REG_ANOTADO", "6789"}, {"NUM_REG_ATO", "300"},
        {"SEXO", "F"}, {"OBSERVACAO", "OBS"}};
    // Religious first, then the conversions and the civil marriage, then the death.
    const std::vector<std::pair<char, TLinhaComunicacao>> esperado = {
        {'2', religioso},
        {'3', civil("CARLOS", "BEATRIZ", "9", "12", "8", "10", "102", QString::fromUtf8(CONVERSAO_COM_DATAS), "",
                    "12/02/2024")},
        {'3', civil("DANIEL", "ELISA", "2", "13", "1", "3", "103", QString::fromUtf8(CONVERSAO_SEM_DATAS), "",
                    "13/02/2024")},
        {'3', casamentoCivil},
        {'4', obito},
    };
    const auto lido = LeComunicacoes(bytes);
    // An ASSERT, because the loop below indexes both lists by the same number.
    ASSERT_EQ(lido.size(), esperado.size());
    for (size_t i = 0; i < lido.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lido[i].first, esperado[i].first);
        // at() throws when a name is absent, so a missing field fails the test; the comparison of
        // sizes after this loop finds a field that was not expected.
        for (const auto& [campo, valor] : esperado[i].second)
            EXPECT_EQ(lido[i].second.at(campo), valor) << campo;
        EXPECT_EQ(lido[i].second.size(), esperado[i].second.size());
    }
    // A type 3 line ends with its seven empty fields.
    EXPECT_TRUE(bytes.contains("Especial C\xEDvel.;;;;;;;;*\r\n"));
}

TEST_F(FrmExportaCRCComunicacaoTest, ClicksSpaceAndTheTabButtonsKeepTheTotalsAndOnlyMarkedRowsAreWritten)
{
    Periodo([this](const QString& s) { Sql(s); });
    Processa(D(2024, 2, 1), D(2024, 2, 29));
    // The religious grid's page has to be the visible one before its rows can be clicked.
    Form().PgCntrlPrincipal->setCurrentIndex(2);
    QApplication::processEvents();
    // Row 0 is the religious marriage, term 101: the file generated further down no longer has it.
    ClicaMarca("cxGridDBTableViewCasaReligioso", 0);
    EXPECT_EQ(Form().CDSCasamRel().CampoPorNome("ENVIAR").ComoTexto(), "Não");
    EXPECT_EQ(Totais(), (QStringList{"1", "1", "2", "4"}));
    EXPECT_EQ(Form().gv_TotalExportar, 4);
    // Space turns the same row on and then off again, so the test continues with it unmarked.
    Espaco("cxGridDBTableViewCasaReligioso");
    EXPECT_EQ(Totais(), (QStringList{"1", "1", "3", "5"}));
    Espaco("cxGridDBTableViewCasaReligioso");
    EXPECT_EQ(Totais(), (QStringList{"1", "1", "2", "4"}));
    // A click off the mark column changes nothing.
    {
        auto* grid = Form().findChild<QTableView*>("cxGridDBTableViewCasaReligioso");
        TModeloGrid* m = ModeloGridDe(*grid);
        // The signal is emitted directly, on another row and on a column that is not the mark.
        emit grid->clicked(m->index(1, m->ColunaDoCampo("NOME_NOIVO")));
    }
    EXPECT_EQ(Totais(), (QStringList{"1", "1", "2", "4"}));

    Form().PgCntrlPrincipal->setCurrentIndex(1);
    Form().findChild<QPushButton*>("BtnDesmarcarCasaCivil")->click();
    EXPECT_EQ(Totais(), (QStringList{"1", "0", "2", "3"}));
    // Pressed while the civil page is showing: the buttons act on their own grid, whichever page
    // is open.
    Form().findChild<QPushButton*>("BtnDesmarcarObito")->click();
    EXPECT_EQ(Totais(), (QStringList{"0", "0", "2", "2"}));
    Form().findChild<QPushButton*>("BtnMarcarTodosObito")->click();
    EXPECT_EQ(Totais(), (QStringList{"1", "0", "2", "3"}));

    // Only the two conversions are left marked beside the death.
    Gera();
    const auto lido = LeComunicacoes(Bytes(Transmitir() + NomeArquivo()));
    ASSERT_EQ(lido.size(), 3u);
    EXPECT_EQ(lido[0].second.at("NUM_REG_ATO"), "102");
    EXPECT_EQ(lido[1].second.at("NUM_REG_ATO"), "103");
    EXPECT_EQ(lido[2].first, '4');

    // With nothing marked the file is still written, empty.
    for (const char* b : {"BtnDesmarcarObito", "BtnDesmarcarCasaRel"})
        Form().findChild<QPushButton*>(b)->click();
    // With nothing marked the three partial totals show "0" but the general one is blank.
    EXPECT_EQ(Totais(), (QStringList{"0", "0", "0", ""}));
    Gera();
    EXPECT_TRUE(Mensagens().value(0).startsWith("Arquivo gerado com sucesso."));
    // The file of three lines written before had this same name, so an empty content shows that it
    // was neither kept nor added to.
    EXPECT_EQ(Bytes(Transmitir() + NomeArquivo()), QByteArray());
}

TEST_F(FrmExportaCRCComunicacaoTest, EachGenerationMovesTheEarlierFilesToProcessadoWithoutOverwriting)
{
    Periodo([this](const QString& s) { Sql(s); });
    Processa(D(2024, 2, 1), D(2024, 2, 29));
    const QString processado = TInfoConexao::PastaSistema + "CRC/COMUNICACAO/PROCESSADO/";
    Gera();
    const QByteArray primeiro = Bytes(Transmitir() + NomeArquivo());
    ASSERT_FALSE(primeiro.isEmpty());
    QDir().mkpath(Transmitir());
    // A file that is not one of the export's own, to show that generating again leaves it where it
    // is.
    QFile outro(Transmitir() + "OUTRO.XML");
    ASSERT_TRUE(outro.open(QIODevice::WriteOnly));
    outro.close();
    Gera();
    EXPECT_EQ(Bytes(processado + NomeArquivo()), primeiro);
    // The name is already taken in PROCESSADO by the second generation's move, so this one must
    // add "_1" before the extension. As the data did not change, all the copies equal the first.
    Gera();
    EXPECT_EQ(Bytes(processado + "CRC_COMUNICACAO_01_02_2024_A_29_02_2024_1.txt"), primeiro);
    // entryList returns the names sorted, which is why the order can be compared.
    EXPECT_EQ(QDir(Transmitir()).entryList(QDir::Files), (QStringList{NomeArquivo(), "OUTRO.XML"}));
    EXPECT_EQ(Bytes(Transmitir() + NomeArquivo()), primeiro);
}

TEST_F(FrmExportaCRCComunicacaoTest, AReceivingOfficeWithoutCNSWritesTheLogOpensItAndNoFile)
{
    Periodo([this](const QString& s) { Sql(s); });
    // One party of a marriage and the deceased now point at office 3, so two sections of the log
    // get an entry. The other three lines have a CNS, yet no file may be written at all.
    Sql("UPDATE NOIVA SET CODCARTORIO = 3 WHERE CODNOIVA = 2");
    Sql("UPDATE OBITO SET CODCARTORIO = 3 WHERE CODOBITO = 1");
    Processa(D(2024, 2, 1), D(2024, 2, 29));
    Gera();
    ASSERT_EQ(Mensagens(), QStringList{"Existem Cartórios sem o Código Nacional da Serventia.\r\nFaça a correção "
                                       "no cadastro de Cartórios e gere o arquivo novamente."});
    EXPECT_EQ(Gravador().mensagens[0].flags & 0xF0, MSG_ERRO);
    const QString log = PastaPrograma() + "LOG_COMUNICACAO.txt";
    EXPECT_EQ(m_Abridor.arquivos, QStringList{log});
    QStringDecoder ansi("windows-1252");
    // Compared whole and to the character: the two sections word the message slightly differently,
    // and each entry is followed by an empty line.
    EXPECT_EQ(ansi.decode(Bytes(log)),
              QString("Casamento Religioso: Lv 5 fls 11 Termo 101 : CNS não Informado: Nome Cartório = CARTÓRIO SEM "
                      "CNS Código DUXOR = 3\r\n\r\n"
                      "Óbito: Lv 2 fls 20 Termo 300 : CNS não informado:  Nome Cartório = CARTÓRIO SEM CNS Código "
                      "DUXOR = 3\r\n\r\n"));
    EXPECT_FALSE(QFile::exists(Transmitir() + NomeArquivo()));

    // Mended in the register, the next generation starts a new log and writes the file.
    Sql("UPDATE CARTORIOSP SET CODSERVENTIA = '333444' WHERE CODCARTORIOSP = 3");
    // The period is processed again so that the office's new code is loaded before generating.
    Processa(D(2024, 2, 1), D(2024, 2, 29));
    Gera();
    EXPECT_TRUE(Mensagens().value(0).startsWith("Arquivo gerado com sucesso.")) << Mensagens().join("|").toStdString();
    EXPECT_FALSE(QFile::exists(log));
    EXPECT_TRUE(QFile::exists(Transmitir() + NomeArquivo()));
}

TEST_F(FrmExportaCRCComunicacaoTest, MissingDatesAnEmptyPeriodAndAFolderThatCannotBeMadeAreReported)
{
    Periodo([this](const QString& s) { Sql(s); });
    // The recorder is emptied at each Processa, so both missing dates are expected to give exactly
    // one box.
    Processa(TDateTime(), D(2024, 2, 29));
    ASSERT_EQ(Gravador().caixas.size(), 1);
    EXPECT_EQ(Gravador().caixas[0].texto, "Informe a data Inicial.");
    EXPECT_EQ(Gravador().caixas[0].titulo, "DUXOR");
    Processa(D(2024, 2, 1), TDateTime());
    ASSERT_EQ(Gravador().caixas.size(), 1);
    EXPECT_EQ(Gravador().caixas[0].texto, "Informe a data Final.");
    EXPECT_FALSE(Form().BtBtnExportaTXT->isEnabled());

    // An empty period: empty totals, the message, and nothing to generate.
    Processa(D(2023, 1, 1), D(2023, 1, 31));
    EXPECT_EQ(Mensagens(), QStringList{"Nenhum registro Localizado para\r\ngeração do Arquivo."});
    // Blank and not "0", unlike the partial totals of a loaded period with nothing marked.
    EXPECT_EQ(Totais(), (QStringList{"", "", "", ""}));
    EXPECT_FALSE(Form().BtBtnExportaTXT->isEnabled());

    // A file where the folder CRC must be: the message names the file, nothing is written.
    Processa(D(2024, 2, 1), D(2024, 2, 29));
    // Possible only because this test has generated nothing yet, so no folder CRC exists. With a
    // plain file of that name in the way, the path below it cannot be created.
    QFile bloqueio(TInfoConexao::PastaSistema + "CRC");
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    Gera();
    ASSERT_EQ(Mensagens().size(), 1);
    // Only the start is compared; whatever follows the path is left open.
    EXPECT_TRUE(Mensagens()[0].startsWith("Não foi possível gerar o arquivo.\r\n" + Transmitir() + NomeArquivo()))
        << Mensagens()[0].toStdString();
    EXPECT_EQ(Gravador().mensagens[0].flags & 0xF0, MSG_ERRO);
}

// Years of entries outside the period: the procedures reach the period's
// through the index on the day of registration and read no table in full.
TEST_F(FrmExportaCRCComunicacaoTest, TheProceduresReadThePeriodThroughTheIndexAndNoTableInFull)
{
    Periodo([this](const QString& s) { Sql(s); });
    // Adds 400 marriages and 400 deaths, one a day going back from 31/12/2023, all before the
    // period. Their keys start at 1000 to stay clear of the ones Periodo uses.
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 400) DO BEGIN "
        "INSERT INTO CASAMENTO (PROCESSO, CODLOCALIDADE, TIPOREGISTRO, LETRA_LIVRO, LIVROCASAMENTO, FOLHACASAMENTO, "
        "ORDEMCASAMENTO, DATAREGISTRO, SITUACAOREGISTRO, CODNOIVO, CODNOIVA, TIPOCASAMENTO) VALUES "
        "(1000 + :I, 1, 'R', 'B0', 1, :I, :I, DATEADD(-:I DAY TO DATE '2023-12-31'), 'A', 1, 1, 'C'); "
        "INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, TIPOREGISTRO, NATIMORTO, LIVROOBITO, FOLHAOBITO, ORDEMOBITO, "
        "DATAREGISTRO, SITUACAOREGISTRO, TIPOCERTIDAO, CODCARTORIO, CERTIDAOLIVRO) VALUES "
        "(1000 + :I, 1, 'R', 'N', 1, :I, :I, DATEADD(-:I DAY TO DATE '2023-12-31'), 'A', 'N', 1, 'A1'); "
        "I = I + 1; END END");
    // The counters read below belong to one connection, so the procedures run on a fresh one,
    // where the inserts above do not count.
    auto conexao = NovaConexao();
    // Returns, for each table, the given read counter of the current connection. The column goes
    // into the text because a parameter cannot stand for a column's name, and the table names are
    // trimmed of the blanks the system tables pad them with.
    const auto leituras = [&conexao](const char* p_Coluna) {
        TComandoFirebird c(*conexao, QStringLiteral(
            "SELECT T.MON$TABLE_NAME, R.%1 FROM MON$ATTACHMENTS A "
            "JOIN MON$TABLE_STATS T ON T.MON$STAT_ID = A.MON$STAT_ID "
            "JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = T.MON$RECORD_STAT_ID "
            "WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION").arg(QLatin1String(p_Coluna)));
        std::map<QString, qint64> r;
        c.Abre();
        while (c.Proximo())
            r[c.Valor(0).toString().trimmed()] = c.Valor(1).toLongLong();
        c.Fecha();
        return r;
    };
    int linhas = 0;
    for (const QString& sql : {TFrmExportaCRCComunicacao::SqlCasamCivil(D(2024, 2, 1), D(2024, 2, 29)),
                               TFrmExportaCRCComunicacao::SqlCasamRel(D(2024, 2, 1), D(2024, 2, 29)),
                               TFrmExportaCRCComunicacao::SqlObito(D(2024, 2, 1), D(2024, 2, 29))}) {
        TComandoFirebird c(*conexao, sql);
        c.Abre();
        // The rows are fetched to the end because the reads are counted as the rows are produced.
        // One civil, three religious and one death make the five.
        while (c.Proximo())
            ++linhas;
        c.Fecha();
    }
    EXPECT_EQ(linhas, 5);
    const auto sequenciais = leituras("MON$RECORD_SEQ_READS");
    for (const char* tabela : {"CASAMENTO", "OBITO", "NOIVO", "NOIVA", "CARTORIOSP", "JUIZ", "LOCALIDADE", "CIDADE"})
        EXPECT_EQ(sequenciais.count(tabela) ? sequenciais.at(tabela) : 0, 0) << tabela;
    // Each marriage of February read once per procedure, not the 400 before it.
    const auto indexadas = leituras("MON$RECORD_IDX_READS");
    // Periodo has six marriages and two of the three procedures read that table, hence at most 12;
    // reading the older ones as well would pass 400.
    EXPECT_LE(indexadas.at("CASAMENTO"), 2 * 6);
    EXPECT_LE(indexadas.at("OBITO"), 1);
}

// The program as main starts it: the ribbon's action opens the form, and a
// generation writes the file with the logged user as the operator.
class ExportaCRCComunicacaoPrograma : public TProgramaReal {};

// Unlike the tests above, office and operator are not set by hand here: they are the ones the
// program holds after the login.
TEST_F(ExportaCRCComunicacaoPrograma, TheRibbonActionOpensTheFormAndItWritesThePeriodsFile)
{
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    Periodo([this](const QString& s) { Sql(s); });
    TInfoConexao::PastaSistema = Pasta() + "SISTEMA/";
    QDir().mkpath(TInfoConexao::PastaSistema);
    TAbridorGravador abridor;
    DefineAbridorDocumento(&abridor);
    Gravador().Limpa();
    // The cast gives null if the action opened nothing or another form; the texts on screen are
    // then printed with the failure.
    auto* form = dynamic_cast<TFrmExportaCRCComunicacao*>(AbreAba("ActnExportaCRCComunicacao"));
    ASSERT_NE(form, nullptr) << Textos().join("|").toStdString();
    EXPECT_EQ(form->LblVersaoLayoutXML->text(), "XML: Versão do layout: 2.7");
    form->QZ_DateEdit_Inicio->DefineData(D(2024, 2, 1));
    form->QZ_DateEdit_Final->DefineData(D(2024, 2, 29));
    form->cxButtonProcessar->click();
    form->PgCntrlPrincipal->setCurrentIndex(2);
    Foto(*Principal().window(), "exporta_crc_comunicacao");
    form->BtBtnExportaTXT->click();
    QApplication::processEvents();
    // The opener is a local of this test, so its registration is withdrawn before the checks that
    // could end the test early.
    DefineAbridorDocumento(nullptr);
    const QString arquivo = Pasta() + "SISTEMA/CRC/COMUNICACAO/A_TRANSMITIR/CRC_COMUNICACAO_01_02_2024_A_29_02_2024.txt";
    ASSERT_TRUE(Textos().contains("Arquivo gerado com sucesso.\r\n" + Pasta() +
                                  "SISTEMA/CRC/COMUNICACAO/A_TRANSMITIR\r\nCRC_COMUNICACAO_01_02_2024_A_29_02_2024.txt"))
        << Textos().join("|").toStdString();
    const auto lido = LeComunicacoes(Bytes(arquivo));
    ASSERT_EQ(lido.size(), 5u);
    // The expected operator is worked out from the logged user by the rule of the layout, 100
    // characters and then trimmed, so the test does not depend on which name the database holds.
    EXPECT_EQ(lido[0].second.at("NOME_OPERADOR"), TUsuarioLogado::NomeCompleto.left(100).trimmed());
    EXPECT_EQ(lido[0].second.at("CARTORIO_REMETENTE"), TInfoEmpresa::CodServentia.trimmed());
    // The folder is static and would otherwise remain set for the next test.
    TInfoConexao::PastaSistema.clear();
}

}  // namespace
