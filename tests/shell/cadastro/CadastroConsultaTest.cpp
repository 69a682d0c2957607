// The register form's search, sort, favourite field and listing on a real
// embedded database, driven by the widgets' names.
#include "core/base/ChaveFonetica.h"
#include "core/data/Model.h"
#include "core/state/InfoConexao.h"
#include "core/system/Log.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/cadastro/FrmCadastro.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"
#include "shell/relatorios/FrmFRPreview.h"
#include "tests/shell/ComBancoShell.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/users/ImprimeTexto.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QLineEdit>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <functional>
#include <set>

namespace {

// The model behind the search form. A column's Titulo is the caption that Pesquisa looks up in the
// field list, so changing one here breaks the cases that name it.
class TPesqTeste : public TModel {
    MAPEAMENTO(TPesqTeste, "T_PESQ");
    CAMPO(int, COD, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TipoCampo = ftInteger});
    CAMPO(QString, NOME, {.Titulo = "Nome", .Tamanho = 60});
    // Holds the phonetic key that SetUp computes from NOME with ChaveFonetica. Typing "VALDIR" in
    // this field has to find WALDIR SOUZA, code 2.
    CAMPO(QString, NOME_FONETICO, {.Titulo = "Nome Fonético", .Tamanho = 60, .CampoFonetico = true});
    CAMPO(QString, CIDADE, {.Titulo = "Cidade", .Tamanho = 40});
    CAMPO(TDateTime, NASC, {.Titulo = "Nascimento", .TipoCampo = ftDate});
    CAMPO(QString, STATUS, {.Titulo = "Status", .Tamanho = 1});

public:
    // Static because the form builds its own model in FormCreate, where a test has no instance to
    // reach. Set it before Abre(); SetUp empties it so that one test's clause does not reach the
    // next.
    static inline QString whereFixo;
    void SetOldValue(TModel&) override {}
    // Hands the form the pieces of its query. The two status conditions are what the
    // Ativos/Inativos menu switches between, and ORDER BY COD gives way to the searched field, as
    // the expected ORDER BY NOME in the SQL test shows.
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString&, QString& p_Order,
                               QString& p_FiltroAtivo, QString& p_FiltroInativo) override
    {
        p_Select = QStringLiteral("SELECT COD, NOME, CIDADE, NASC, STATUS, NOME_FONETICO");
        p_From = QStringLiteral("FROM T_PESQ");
        p_WhereFixo = whereFixo;
        p_Order = QStringLiteral("ORDER BY COD");
        p_FiltroAtivo = QStringLiteral("STATUS = 'A'");
        p_FiltroInativo = QStringLiteral("STATUS = 'I'");
    }
};

// The smallest form the base can search with: a model, an optional extra condition and a listing.
// Q_OBJECT in a .cpp is why the file must end by including its own .moc.
class TFrmPesqTeste : public TFrmCadastro {
    Q_OBJECT
public:
    TFrmPesqTeste()
    {
        setObjectName(QStringLiteral("FrmPesqTeste"));
        setWindowTitle(QStringLiteral("Pessoas de Teste"));
    }
    void FormCreate(QObject* Sender) override
    {
        // The base's creation step runs first, then the model is put in place; the form owns it
        // from here on.
        TFrmCadastro::FormCreate(Sender);
        gvo_Objeto = std::make_unique<TPesqTeste>();
    }
    // Passes the filter builder on to the test's own function. The check is needed because calling
    // an empty std::function throws, and most tests here set none.
    void MontaCondicaoFiltro(TCondicaoFiltro& c) override
    {
        if (extra)
            extra(c);
    }
    // The name must match the one SetUp registers, since the listing form is created from that
    // string and not from the C++ class name, which differs from it.
    void GeraListagem() override { CriaListagemNoPainel(QStringLiteral("TfrmListagemPesqTeste")); }
    std::function<void(TCondicaoFiltro&)> extra;
};

// A listing with two columns and no rows of its own; the rows come from the dataset the register
// form hands it, which the listing test checks by address.
class TListagemPesqTeste : public TfrmFRPreview {
public:
    TListagemPesqTeste()
    {
        setObjectName(QStringLiteral("frmListagemPesqTeste"));
        Report.definicao.titulo = QStringLiteral("Listagem de Pessoas");
        // The first string of a column is the field name, and the test reads the printed cells
        // back by it.
        Report.definicao.colunas = {{QStringLiteral("COD"), QStringLiteral("Código"), 1},
                                    {QStringLiteral("NOME"), QStringLiteral("Nome"), 4}};
    }
};

struct TPessoa {
    int cod;
    const char* nome;
    const char* nasc;
    const char* status;
};
// The rows are picked so that the searches can tell them apart. Codes 1 and 5 share a surname and
// a birth date, 3 has an apostrophe, 4 hides the word WHERE in NOWHERE, and 5 is the one inactive
// row. Code 12 sorts after 5 as a number but before 2 as text, so ordering by code shows which was
// used.
const TPessoa PESSOAS[] = {
    {1, "ANA MARIA DA SILVA", "1980-03-05", "A"}, {2, "WALDIR SOUZA", "1975-01-20", "A"},
    {3, "JOANA D'ARC LIMA", "1990-07-11", "A"},   {4, "NOWHERE COMERCIO", "2001-12-31", "A"},
    {5, "BRUNO SILVA", "1980-03-05", "I"},        {12, "CARLOS ALBERTO", "1969-09-09", "A"},
};

class CadastroConsultaTest : public TTesteShellComBanco {
protected:
    void SetUp() override
    {
        TTesteShellComBanco::SetUp();
        TApresentadorGravador::Global().Instala();
        // The recorder is one object shared by the whole test program; messages left by an earlier
        // test would upset the exact counts checked here.
        TApresentadorGravador::Global().Limpa();
        Sql("CREATE TABLE T_PESQ (COD INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), NOME_FONETICO VARCHAR(60), "
            "CIDADE VARCHAR(40), NASC DATE, STATUS CHAR(1))");
        for (const TPessoa& p : PESSOAS) {
            const QString nome = QString::fromUtf8(p.nome);
            // Apostrophes are doubled for the SQL literal: JOANA D'ARC LIMA goes in as 'JOANA
            // D''ARC LIMA'. The phonetic key gets the same treatment, and the city is SANTOS for
            // everyone.
            Sql(QStringLiteral("INSERT INTO T_PESQ VALUES (%1, '%2', '%3', 'SANTOS', '%4', '%5')")
                    .arg(p.cod)
                    .arg(QString(nome).replace(QStringLiteral("'"), QStringLiteral("''")))
                    .arg(ChaveFonetica(nome).replace(QStringLiteral("'"), QStringLiteral("''")))
                    .arg(QString::fromLatin1(p.nasc), QString::fromLatin1(p.status)));
        }
        TPesqTeste::whereFixo.clear();
        // The favourite-field test expects this number in the stored setting, as UCIDUSER=7.
        TUsuarioLogado::UCIdUser = 7;
        RegistraClasseFormulario<TListagemPesqTeste>(QStringLiteral("TfrmListagemPesqTeste"));
    }
    // Takes things down in the reverse order of their use: the form goes while the database and
    // the user are still there, then the events it left posted are run, and the base comes last.
    void TearDown() override
    {
        m_Form.reset();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        TUsuarioLogado::UCIdUser = 0;
        TTesteShellComBanco::TearDown();
    }
    // Opens a fresh form and returns it. Calling it again in one test is how a clerk's reopening
    // is played: the new form is built, then the assignment destroys the old one, so pointers to
    // the old one's widgets must not be kept.
    TFrmPesqTeste& Abre()
    {
        m_Form = std::make_unique<TFrmPesqTeste>();
        // Set before Cria, so the form has its tag while it is being created. The listing test
        // expects the same 100 on the preview.
        DefineTag(m_Form.get(), 100);
        m_Form->Cria();
        m_Form->show();
        // Handling one posted event can post another, so a few rounds are run before the test
        // touches the widgets.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return *m_Form;
    }
    // Searches p_Texto in the field of that caption, as the clerk does.
    void Pesquisa(const QString& p_Campo, const QString& p_Texto)
    {
        // An unknown caption makes findText return -1, which leaves the combo with no field
        // chosen.
        auto* combo = m_Form->findChild<QComboBox*>("CmbBxCampoPesquisa");
        combo->setCurrentIndex(combo->findText(p_Campo));
        // Setting the index from code does not emit activated(), so the form's handler is called
        // by hand.
        m_Form->CmbBxCampoPesquisaChange(combo);
        m_Form->findChild<QLineEdit*>("LbldEdtPesquisarPorCadastro")->setText(p_Texto);
        m_Form->findChild<QToolButton*>("SpdBtnLocalizar")->click();
    }
    // The codes the grid shows, in its order.
    QList<int> Codigos()
    {
        // An empty list can mean no model, a closed dataset or a search without rows; a test that
        // must tell these apart also looks at Ativo() or at the messages.
        QList<int> c;
        TModeloGrid* m = ModeloGridDe(*m_Form->findChild<QTableView*>("cxGrdConsulta"));
        if (!m || !m_Form->CDSConsulta().Ativo())
            return c;
        // Looked up by field name, so the result does not depend on where the column stands in the
        // grid.
        const int col = m->ColunaDoCampo(QStringLiteral("COD"));
        // rowCount covers the rows fetched so far, not the rows the search could give: a broad
        // search yields 100 codes here until the grid is scrolled.
        for (int r = 0; r < m->rowCount(); ++r)
            c << m->data(m->index(r, col), Qt::EditRole).toInt();
        return c;
    }
    // A reference into the recorder itself, so Mensagens().clear() empties what later messages are
    // added to.
    QList<TPedidoMensagem>& Mensagens() { return TApresentadorGravador::Global().mensagens; }
    // The button is shown first because the status menu does nothing while it is hidden. Without
    // this mode the inactive code 5 stays out of the results.
    void ModoTodos() { m_Form->BtnAtivos_Inativos->show(); m_Form->MnRegistrosTodosClick(nullptr); }

    std::unique_ptr<TFrmPesqTeste> m_Form;
};

// Runs a table of searches on one open form, so a case also proves that the one before it left
// nothing behind. The whole table is repeated with and without a fixed WHERE, as the typed
// condition must join with AND in one and start the clause in the other.
TEST_F(CadastroConsultaTest, SearchesByEachKindOfColumn)
{
    struct TCaso {
        const char* nome;
        const char* campo;
        const char* texto;
        QList<int> codigos;
        QStringList mensagens;
    };
    // Start of the notice for a search without rows; the cases add the field and the text as
    // typed.
    const QString nada = QStringLiteral("Pesquisa concluída. Nenhum registro localizado");
    // "ana" finds code 1 but not JOANA, since without a leading % the text must start the name,
    // whatever its case. "%ANA%SILVA" drops BRUNO, who has no ANA, and JOANA, who has no SILVA.
    // Bad input such as "12A" or 31/02/1980 gives two messages in order: the complaint about the
    // value, then the notice that nothing was found.
    const TCaso casos[] = {
        {"text, its start", "Nome", "ana", {1}, {}},
        {"text with an apostrophe", "Nome", "JOANA D'A", {3}, {}},
        {"leading % searches anywhere", "Nome", "%SILVA", {1, 5}, {}},
        {"two-part %", "Nome", "%ANA%SILVA", {1}, {}},
        {"phonetic key", "Nome Fonético", "VALDIR", {2}, {}},
        {"phonetic column, the key as typed", "Nome Fonético", "BRN", {5}, {}},
        {"a keyword inside the typed text", "Nome", "NOWHERE", {4}, {}},
        {"injection text finds nothing", "Nome", "' OR 1=1 --", {}, {nada + " com:\r\nNome = ' OR 1=1 --"}},
        {"code", "Código", "12", {12}, {}},
        {"code with letters", "Código", "12A",
         {},
         {"Conteúdo da pesquisa é inválido para o campo selecionado.", nada + " com:\r\nCódigo = 12A"}},
        {"date", "Nascimento", "05/03/1980", {1, 5}, {}},
        {"invalid date", "Nascimento", "31/02/1980", {}, {"Data inválida.", nada + " com:\r\nNascimento = 31/02/1980"}},
        {"% alone lists everything, in the field's order", "Nome", "%", {1, 5, 12, 3, 4, 2}, {}},
        {"a code field orders by code", "Código", "%", {1, 2, 3, 4, 5, 12}, {}},
    };
    for (const char* fixo : {"", "WHERE (COD > 0)"}) {
        // Must come before Abre, because the form takes the clause from the model while it opens.
        TPesqTeste::whereFixo = QString::fromLatin1(fixo);
        Abre();
        ModoTodos();
        for (const TCaso& c : casos) {
            SCOPED_TRACE(std::string(fixo) + " / " + c.nome);
            Mensagens().clear();
            Pesquisa(QString::fromUtf8(c.campo), QString::fromUtf8(c.texto));
            // Compares the order as well as the content, so the ORDER BY of the searched field is
            // checked too.
            EXPECT_EQ(Codigos(), c.codigos);
            QStringList textos;
            for (const TPedidoMensagem& m : Mensagens())
                textos << m.texto;
            EXPECT_EQ(textos, c.mensagens);
            // The limit is 101, one more than the 100 rows of a page: the extra row tells that
            // there are more without being shown.
            EXPECT_TRUE(m_Form->CDSConsulta().TextoComando().startsWith(QStringLiteral("SELECT FIRST 101 COD, NOME, CIDADE, NASC, STATUS, NOME_FONETICO FROM T_PESQ ") + QString::fromLatin1(fixo)));
        }
        // "%" is taken out of the edit after the search.
        EXPECT_EQ(m_Form->findChild<QLineEdit*>("LbldEdtPesquisarPorCadastro")->text(), QString());
    }
    // The table is unchanged by what was typed.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM T_PESQ").toInt(), 6);
}

// Compares the whole command, spaces included, because the faults to catch are a second WHERE or a
// missing one. Empty parts leave their separating space behind, hence the runs of blanks in the
// expected text.
TEST_F(CadastroConsultaTest, TheExtraConditionJoinsTheFixedAndTypedParts)
{
    struct TCaso {
        const char* nome;
        const char* fixo;
        const char* texto;
        bool comWhere;
        const char* sql;
        QList<int> codigos;
    };
    // The extra condition starts with WHERE or AND according to what stands before it, whatever
    // the form asked for. After "WHERE (COD > 1)" a call to Where() still comes out as AND, and
    // with nothing before it And() comes out as WHERE. Code 5 is the answer throughout, being the
    // inactive row and the one name that starts with B.
    const TCaso casos[] = {
        {"fixed, typed and WHERE-led extra", "WHERE (COD > 1)", "B", true,
         "SELECT FIRST 101 COD, NOME, CIDADE, NASC, STATUS, NOME_FONETICO FROM T_PESQ WHERE (COD > 1)  AND NOME LIKE 'B%'  AND (STATUS = 'I') ORDER BY NOME",
         {5}},
        {"no fixed part, typed text", "", "B", true,
         "SELECT FIRST 101 COD, NOME, CIDADE, NASC, STATUS, NOME_FONETICO FROM T_PESQ  WHERE NOME LIKE 'B%'  AND (STATUS = 'I') ORDER BY NOME", {5}},
        {"fixed part, nothing typed", "WHERE (COD > 1)", "", true,
         "SELECT FIRST 101 COD, NOME, CIDADE, NASC, STATUS, NOME_FONETICO FROM T_PESQ WHERE (COD > 1)   AND (STATUS = 'I') ORDER BY NOME", {5}},
        {"nothing but the extra", "", "", false,
         "SELECT FIRST 101 COD, NOME, CIDADE, NASC, STATUS, NOME_FONETICO FROM T_PESQ    WHERE (STATUS = 'I') ORDER BY NOME", {5}},
        {"an AND-led extra with nothing else", "", "", false,
         "SELECT FIRST 101 COD, NOME, CIDADE, NASC, STATUS, NOME_FONETICO FROM T_PESQ    WHERE (STATUS = 'I') ORDER BY NOME", {5}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        TPesqTeste::whereFixo = QString::fromLatin1(c.fixo);
        Abre();
        ModoTodos();
        // Read from the case's name: take "AND-led" out of it and the last case silently becomes a
        // copy of the one before.
        const bool and_ = QByteArray(c.nome).contains("AND-led");
        // The lambda refers to this turn's locals, so it may run only within the turn. The next
        // Abre brings a new form whose extra is empty.
        m_Form->extra = [&](TCondicaoFiltro& f) {
            if (c.comWhere)
                f.Where();
            else if (and_)
                f.And();
            // With no Where() or And() called before it, the condition has to find its own
            // connector.
            f.Igual(QStringLiteral("STATUS"), QStringLiteral("I"));
        };
        Pesquisa(QStringLiteral("Nome"), QString::fromLatin1(c.texto));
        EXPECT_EQ(m_Form->CDSConsulta().TextoComando().toStdString(), std::string(c.sql));
        EXPECT_EQ(Codigos(), c.codigos);
    }
}

// The menu changes the rows shown without a new search. The form starts on the active ones, so
// code 5 is missing from the first list though "%" asks for everything.
TEST_F(CadastroConsultaTest, TheStatusButtonFiltersTheRowsShown)
{
    Abre();
    m_Form->BtnAtivos_Inativos->show();
    Pesquisa(QStringLiteral("Código"), QStringLiteral("%"));
    EXPECT_EQ(Codigos(), (QList<int>{1, 2, 3, 4, 12}));
    m_Form->MnRegistrosInativosClick(nullptr);
    EXPECT_EQ(Codigos(), (QList<int>{5}));
    m_Form->MnRegistrosTodosClick(nullptr);
    EXPECT_EQ(Codigos(), (QList<int>{1, 2, 3, 4, 5, 12}));
    // The filter stays through the next search.
    m_Form->MnRegistrosInativosClick(nullptr);
    // "%SILVA" matches codes 1 and 5; the inactive filter still in force leaves 5.
    Pesquisa(QStringLiteral("Nome"), QStringLiteral("%SILVA"));
    EXPECT_EQ(Codigos(), (QList<int>{5}));
}

// The sort is an index over the rows already loaded, named after the field, with _INV added for
// descending order. A new search clears the name and returns to the order of its own field.
TEST_F(CadastroConsultaTest, HeaderClicksSortAscendingThenDescendingAndANewSearchDropsIt)
{
    Abre();
    ModoTodos();
    Pesquisa(QStringLiteral("Código"), QStringLiteral("%"));
    auto* grade = m_Form->findChild<QTableView*>("cxGrdConsulta");
    const int colNome = ModeloGridDe(*grade)->ColunaDoCampo(QStringLiteral("NOME"));
    struct TCaso {
        const char* indice;
        QList<int> codigos;
    };
    // The third click is there to show that the order goes back to ascending and not to unsorted.
    const TCaso cliques[] = {{"NOME", {1, 5, 12, 3, 4, 2}}, {"NOME_INV", {2, 4, 3, 12, 5, 1}}, {"NOME", {1, 5, 12, 3, 4, 2}}};
    for (const TCaso& c : cliques) {
        SCOPED_TRACE(c.indice);
        // The signal is emitted directly, so the test needs no pixel position inside the header.
        emit grade->horizontalHeader()->sectionClicked(colNome);
        EXPECT_EQ(m_Form->NomeIndiceConsulta(), QString::fromLatin1(c.indice));
        EXPECT_EQ(Codigos(), c.codigos);
    }
    Pesquisa(QStringLiteral("Código"), QStringLiteral("%"));
    EXPECT_EQ(m_Form->NomeIndiceConsulta(), QString());
    EXPECT_EQ(Codigos(), (QList<int>{1, 2, 3, 4, 5, 12}));
}

// Covers two ways a search gives no rows: refused before any SQL is built, and rejected by the
// database.
TEST_F(CadastroConsultaTest, EmptySearchNeedsPermissionAndARejectedQueryShowsNoSql)
{
    Abre();
    m_Form->gv_PermiteConsultaVazia = false;
    m_Form->findChild<QToolButton*>("SpdBtnLocalizar")->click();
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Mensagens()[0].texto, "Informe o conteúdo a ser pesquisado.");
    // An empty command shows that the refusal came before the query was put together.
    EXPECT_TRUE(m_Form->CDSConsulta().TextoComando().isEmpty());

    Mensagens().clear();
    TInfoConexao::LogAtivo = QStringLiteral("S");
    // Set on the form itself: it is already open, so the model's static clause would come too
    // late.
    m_Form->gv_SQLConsulta_WhereFixo = QStringLiteral("WHERE COLUNA_QUE_NAO_EXISTE = 1");
    Pesquisa(QStringLiteral("Nome"), QStringLiteral("ANA"));
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Mensagens()[0].numero, 58);
    // The clerk sees message 58 with the unknown column's name but none of the command; the full
    // clause is looked for in the day's log below.
    EXPECT_FALSE(Mensagens()[0].texto.contains(QStringLiteral("SELECT")));
    EXPECT_TRUE(Mensagens()[0].texto.contains(QStringLiteral("COLUNA_QUE_NAO_EXISTE")));
    EXPECT_FALSE(m_Form->CDSConsulta().Ativo());
    QFile log(CaminhoArquivoLog(QDate::currentDate()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(log.readAll()).contains(QStringLiteral("WHERE COLUNA_QUE_NAO_EXISTE = 1")));
    // The switch is global to the program, so it is cleared for the tests that follow.
    TInfoConexao::LogAtivo.clear();
}

TEST_F(CadastroConsultaTest, TheFavouriteFieldIsStoredForTheUserAndComesFirstNextTime)
{
    Abre();
    auto* combo = m_Form->findChild<QComboBox*>("CmbBxCampoPesquisa");
    EXPECT_EQ(combo->itemText(0), "Código");
    combo->setCurrentIndex(combo->findText("Cidade"));
    // Stands in for the clerk's choice, as setCurrentIndex alone does not emit it; the favourite
    // button is expected to show after this.
    emit combo->activated(combo->currentIndex());
    auto* favorito = m_Form->findChild<QToolButton*>("SpdBtnCampoFavorito");
    EXPECT_FALSE(favorito->isHidden());
    favorito->click();
    // The button hides once the field shown is the stored favourite.
    EXPECT_TRUE(favorito->isHidden());
    // The setting is kept by user, form and parameter name, which is why the next lines can give
    // user 8 a different first field.
    EXPECT_EQ(Escalar("SELECT CONTEUDO FROM CONFIGURACAO WHERE MAQUINA = 'UCIDUSER=7' AND "
                      "IDENTIFICADOR = 'TFrmPesqTeste' AND PARAMETRO = 'CAMPO_INICIAL'")
                  .toString(),
              "Cidade");
    // Another user keeps the first column.
    TUsuarioLogado::UCIdUser = 8;
    Abre();
    EXPECT_EQ(m_Form->findChild<QComboBox*>("CmbBxCampoPesquisa")->itemText(0), "Código");
    TUsuarioLogado::UCIdUser = 7;
    // A new form is needed to see the stored value, and the favourite has moved to the top of the
    // list instead of merely being selected.
    Abre();
    EXPECT_EQ(m_Form->findChild<QComboBox*>("CmbBxCampoPesquisa")->itemText(0), "Cidade");
}

// Follows the listing from its refusal before a search, through the preview with the grid's rows,
// to the return to the search page.
TEST_F(CadastroConsultaTest, ListingPrintsTheGridsRowsInItsOrderAndVoltarComesBack)
{
    Abre();
    m_Form->ActnListarExecute(nullptr);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Mensagens()[0].numero, 56);
    EXPECT_EQ(m_Form->PgCntrlCadastro->currentWidget(), m_Form->TbShtConsulta);

    ModoTodos();
    Pesquisa(QStringLiteral("Nome"), QStringLiteral("%SILVA"));
    auto* grade = m_Form->findChild<QTableView*>("cxGrdConsulta");
    const int colNome = ModeloGridDe(*grade)->ColunaDoCampo(QStringLiteral("NOME"));
    emit grade->horizontalHeader()->sectionClicked(colNome);
    // Two clicks give descending order, so BRUNO comes before ANA; a listing that ran its own
    // query in name order would print them the other way round.
    emit grade->horizontalHeader()->sectionClicked(colNome);
    EXPECT_EQ(Codigos(), (QList<int>{5, 1}));
    m_Form->ActnListarExecute(nullptr);
    EXPECT_EQ(m_Form->PgCntrlCadastro->currentWidget(), m_Form->TbShtListagem);
    // Gives null if what was created is not a preview form, and the ASSERT then stops before the
    // pointer is used.
    auto* previa = qobject_cast<TfrmFRPreview*>(m_Form->gvo_FormListagem);
    ASSERT_NE(previa, nullptr);
    EXPECT_EQ(previa->parentWidget(), m_Form->PnlListagem);
    EXPECT_EQ(Tag(previa), 100);
    // The same dataset object as the grid's, not a copy, so the listing follows the sort and the
    // filter in force.
    EXPECT_EQ(previa->ReportDataSet, &m_Form->CDSConsulta());
    EXPECT_EQ(previa->PgCntrlRelatorio->currentWidget(), previa->TbShtPreview);
    QStringList impressos;
    for (int i = 0; i < previa->Report.NumeroLinhas(); ++i)
        impressos << previa->Report.TextoCelula(i, QStringLiteral("NOME"));
    EXPECT_EQ(impressos, (QStringList{"BRUNO SILVA", "ANA MARIA DA SILVA"}));

    m_Form->findChild<QToolButton*>("BtBtnVoltarParaConsulta")->click();
    EXPECT_EQ(m_Form->gvo_FormListagem, nullptr);
    EXPECT_EQ(m_Form->PgCntrlCadastro->currentWidget(), m_Form->TbShtConsulta);
    // Going back destroys the preview at once; a hidden one left behind would still be found here.
    EXPECT_TRUE(m_Form->findChildren<TfrmFRPreview*>().isEmpty());
}

TEST_F(CadastroConsultaTest, ABroadSearchShowsItsFirstRowsAndSaysThereAreMore)
{
    // 1,000 rows named "ZZ ..." and one more named "ZZZ": only the widest search passes the limit.
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1000; BEGIN WHILE (I < 2000) DO BEGIN "
        "INSERT INTO T_PESQ (COD, NOME, STATUS) VALUES (:I, 'ZZ ' || :I, 'A'); I = I + 1; END END");
    // Makes 1,001 rows that start with "ZZ". The space sorts before Z, so this one comes last and
    // is the row cut off by the limit of 1,000.
    Sql("INSERT INTO T_PESQ (COD, NOME, STATUS) VALUES (2000, 'ZZZ', 'A')");
    Abre();
    ModoTodos();
    // Its first page at once; the grid scrolled to its end, the rows up to the limit.
    struct TCaso {
        const char* texto;
        int linhas;
        int rolada;  // rows once scrolled to the end
        bool aviso;
    };
    // "ZZ 19" matches 1900 to 1999, exactly one page, so no notice is due. "ZZ 1" matches exactly
    // 1,000: there is more after the first page, but nothing beyond the limit. "ZZ" comes twice to
    // show that a small search in between resets the count and the notice.
    const TCaso casos[] = {{"ZZ", PAGINA_PESQUISA, LIMITE_LINHAS_PESQUISA, true},
                           {"ZZ 19", 100, 100, false},
                           {"ZZ 1", PAGINA_PESQUISA, 1000, true},
                           {"ZZZ", 1, 1, false},
                           {"ZZ", PAGINA_PESQUISA, LIMITE_LINHAS_PESQUISA, true},
                           {"ANA", 1, 1, false}};
    auto* barra = m_Form->cxGrdConsulta->verticalScrollBar();
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.texto);
        Pesquisa(QStringLiteral("Nome"), QString::fromLatin1(c.texto));
        EXPECT_EQ(m_Form->CDSConsulta().QuantidadeRegistros(), c.linhas);
        EXPECT_EQ(Codigos().size(), c.linhas);
        // The label may not exist before a search has needed it, hence the null check in the
        // comparisons below.
        auto* aviso = m_Form->findChild<QLabel*>(QStringLiteral("LblMaisRegistros"));
        EXPECT_EQ(aviso && aviso->isVisible(), c.aviso);
        if (c.aviso) {
            EXPECT_EQ(aviso->text(), QStringLiteral("Exibidos os primeiros 100 registros localizados. Há mais "
                                                    "registros: role a grade até o fim para vê-los."));
            EXPECT_EQ(Codigos().front(), 1000);
            EXPECT_EQ(Codigos().back(), 1099);
        }
        // Lets the grid lay itself out, so that the scroll bar's maximum belongs to the rows just
        // loaded.
        QApplication::processEvents();
        // Half-way down fetches nothing; the end fetches the rest.
        barra->setValue(barra->maximum() / 2);
        EXPECT_EQ(m_Form->CDSConsulta().QuantidadeRegistros(), c.linhas);
        barra->setValue(barra->maximum());
        QApplication::processEvents();
        EXPECT_EQ(m_Form->CDSConsulta().QuantidadeRegistros(), c.rolada);
        EXPECT_EQ(Codigos().size(), c.rolada);
        // "ZZ 1" also ends on 1,000 rows after a first-page notice, so the text itself is needed
        // to single out the search that goes over the limit.
        const bool limite = c.rolada == LIMITE_LINHAS_PESQUISA && c.aviso && QString::fromLatin1(c.texto) == "ZZ";
        EXPECT_EQ(aviso && aviso->isVisible(), limite);
        if (limite) {
            EXPECT_EQ(aviso->text(), QStringLiteral("Exibidos os primeiros 1000 registros localizados. Há mais "
                                                    "registros: refine a pesquisa para vê-los."));
            // The first rows in the search's order: "ZZ 1000" up to "ZZ 1999".
            EXPECT_EQ(Codigos().front(), 1000);
            EXPECT_EQ(Codigos().back(), 1999);
            // What was cut off is no change of the clerk's.
            EXPECT_FALSE(m_Form->CDSConsulta().TemAlteracoes());
            // The row the clerk scrolled to is still in view.
            EXPECT_GT(barra->value(), 0);
        }
    }
}

}  // namespace

#include "CadastroConsultaTest.moc"
