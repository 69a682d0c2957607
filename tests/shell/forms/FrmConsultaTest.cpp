/*
 * Drives the search window against a real table and a stored procedure, from opening through
 * searching to capturing a row. The fixture creates five people, and two builders fill the
 * window's string holders with the pieces of a statement, one for a table and one for a procedure.
 * Tests type a text, click the search button and read the names back from the window's dataset,
 * while message boxes and database messages land in a global recorder. The last tests go through
 * ExecutaConsultaF7, which opens the window modally, so their actions are scheduled before the
 * call.
 */
#include "core/widgets/Janelas.h"
#include "shell/forms/CondicaoPesquisa.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/forms/ExecutaConsultaF7.h"
#include "shell/forms/FrmConsulta.h"
#include "shell/forms/ListasNomeadas.h"
#include "tests/shell/ComBancoShell.h"
#include "tests/support/ApresentadorGravador.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace {

// Pumps the event loop for at least p_Ms milliseconds. The do-while makes one pass even with 0,
// which is enough for what show() or a click has queued; a longer time lets timers inside the
// window fire.
void Processa(int p_Ms = 0)
{
    QElapsedTimer t;
    t.start();
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    while (t.elapsed() < p_Ms);
}

class FrmConsultaTest : public TTesteShellComBanco {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the Sql calls below need its database. The recorder
        // is global, so it is emptied here to keep messages of an earlier test out of the counts.
        TTesteShellComBanco::SetUp();
        TApresentadorGravador::Global().Limpa();
        TFrmConsulta::Registra();
        Sql("CREATE TABLE T_NOMES (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), APELIDO VARCHAR(60))");
        // STARTING WITH matches the beginning of the name, and an empty BUSCA matches every name
        // that isn't null. The procedure test relies on both.
        Sql("CREATE PROCEDURE SP_T_NOMES (BUSCA VARCHAR(60)) RETURNS (NOME VARCHAR(60), CODIGO INTEGER) AS "
            "BEGIN FOR SELECT NOME, CODIGO FROM T_NOMES WHERE NOME STARTING WITH :BUSCA ORDER BY NOME "
            "INTO :NOME, :CODIGO DO SUSPEND; END");
        // Each entry is pasted into VALUES as SQL text, which is why the apostrophe of D'AVILA is
        // doubled here and single in the expected results.
        const char* linhas[] = {
            "1, 'MARIA DA SILVA', 'MARIAZINHA'", "2, 'JOAO D''AVILA', 'JOCA'", "3, 'ANA SILVEIRA', 'ANINHA'",
            "4, 'PEDRO SOUZA', 'PEDRINHO'",      "5, 'SILVANA COSTA', 'SIL'",
        };
        for (const char* l : linhas)
            Sql(QStringLiteral("INSERT INTO T_NOMES (CODIGO, NOME, APELIDO) VALUES (%1)").arg(QString::fromUtf8(l)));
    }

    // Builds an unopened window over T_NOMES. The captions COLUNA_1 to COLUNA_3 follow the order
    // of the SELECT list, so the two must change together. An empty p_WhereFiltro gives a window
    // that opens without rows and waits for a search; a filter that finds one row leads to the
    // automatic capture.
    std::unique_ptr<TFrmConsulta> JanelaTabela(const QString& p_WhereFiltro = QString())
    {
        auto j = std::make_unique<TFrmConsulta>();
        j->JvMultiStrHolderConsulta->AdicionaItem(QStringLiteral("TITULO GRID"),
                                                  {QStringLiteral("COLUNA_1=Nome"), QStringLiteral("COLUNA_2=Código"),
                                                   QStringLiteral("COLUNA_3=Apelido")});
        j->JvMultiStrHolderConsulta->AdicionaItem(
            QStringLiteral("SQL SELECT"),
            {QStringLiteral("SELECT=SELECT NOME, CODIGO, APELIDO"), QStringLiteral("FROM=FROM T_NOMES"),
             QStringLiteral("WHERE_FIXO="), QStringLiteral("WHERE_FILTRO=") + p_WhereFiltro,
             QStringLiteral("ORDER_BY=ORDER BY NOME")});
        return j;
    }
    // Builds an unopened window that reads from the procedure. It carries two FROM clauses, one
    // with an empty literal and one with :PARAMETRO1, and p_Nome is the name to look for as the
    // window opens.
    std::unique_ptr<TFrmConsulta> JanelaProcedure(const QString& p_Nome = QString())
    {
        auto j = std::make_unique<TFrmConsulta>();
        j->JvMultiStrHolderConsulta->AdicionaItem(QStringLiteral("TITULO GRID"),
                                                  {QStringLiteral("COLUNA_1=Nome"), QStringLiteral("COLUNA_2=Código")});
        j->JvMultiStrHolderConsulta->AdicionaItem(QStringLiteral("SQL SELECT"),
                                                  {QStringLiteral("SELECT=SELECT NOME, CODIGO")});
        j->JvMultiStringHolderProcedure->AdicionaItem(QStringLiteral("CAMPOS CONSULTA SP"),
                                                      {QStringLiteral("QUANTIDADE=1")});
        j->JvMultiStringHolderProcedure->AdicionaItem(
            QStringLiteral("PROCEDURE"), {QStringLiteral("FROM VAZIO=FROM SP_T_NOMES('')"),
                                          QStringLiteral("FROM COM PARÂMETRO=FROM SP_T_NOMES(:PARAMETRO1)"),
                                          QStringLiteral("NOME_A_PESQUISAR=") + p_Nome});
        return j;
    }
    // Collects NOME from each row in dataset order, so comparisons also check the ORDER BY. The
    // walk moves the dataset's cursor and leaves it past the last row; a test that wants the
    // current row must read it before calling this or select a row again. An inactive dataset
    // gives an empty list.
    static QStringList Nomes(TFrmConsulta& j)
    {
        QStringList nomes;
        TDataSetMemoria& ds = j.CDSConsulta();
        if (!ds.Ativo())
            return nomes;
        for (ds.Primeiro(); !ds.Fim(); ds.Proximo())
            nomes << ds.CampoPorNome(QStringLiteral("NOME")).ComoTexto();
        return nomes;
    }
    // Searches the way a user does, through the edit and the button's click. The button is found
    // by its object name, so renaming it in the form breaks every test that searches.
    static void Pesquisa(TFrmConsulta& j, const QString& p_Texto)
    {
        j.LbldEdtPesquisarPor->setText(p_Texto);
        j.findChild<QToolButton*>(QStringLiteral("SpdBtnLocalizar"))->click();
    }
    // Counts in the database itself and not in the window, to show that a typed DELETE did not
    // run.
    int Linhas() { return Escalar(QStringLiteral("SELECT COUNT(*) FROM T_NOMES")).toInt(); }
};

TEST_F(FrmConsultaTest, ModoTabelaAbreVazioEPesquisaComOsTextosDoBalcao)
{
    auto j = JanelaTabela();
    j->show();
    Processa();
    EXPECT_TRUE(j->CDSConsulta().Ativo());
    EXPECT_TRUE(j->CDSConsulta().Vazio());  // no filter: waits for a search
    EXPECT_EQ(j->CmbBxCampoPesquisa->count(), 3);
    EXPECT_EQ(j->gv_sConsCampoPesquisa, QStringLiteral("NOME"));

    struct Caso {
        const char* texto;
        QStringList nomes;
    };
    // The parts after each "%" may appear in any order: "%A%SILV" finds SILVANA COSTA, where no A
    // stands before SILV. "%ana%costa" finds only her because no other name holds COSTA. The last
    // two rows type SQL and must match nothing.
    const Caso casos[] = {
        {"maria", {QStringLiteral("MARIA DA SILVA")}},
        {"joao d'a", {QStringLiteral("JOAO D'AVILA")}},
        {"%silv", {QStringLiteral("ANA SILVEIRA"), QStringLiteral("MARIA DA SILVA"), QStringLiteral("SILVANA COSTA")}},
        {"%ana%costa", {QStringLiteral("SILVANA COSTA")}},
        {"%A%SILV", {QStringLiteral("ANA SILVEIRA"), QStringLiteral("MARIA DA SILVA"), QStringLiteral("SILVANA COSTA")}},
        {"' OR '1'='1", {}},
        {"x'; DELETE FROM T_NOMES; --", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        TApresentadorGravador::Global().Limpa();
        Pesquisa(*j, QString::fromUtf8(c.texto));
        // The edit itself is rewritten with the trimmed, upper-case text, which is why lower-case
        // input finds the upper-case names.
        EXPECT_EQ(j->LbldEdtPesquisarPor->text(), QString::fromUtf8(c.texto).trimmed().toUpper());
        EXPECT_EQ(Nomes(*j), c.nomes);
        if (c.nomes.isEmpty()) {
            // ASSERT stops the test here, since at(0) on an empty list would be out of range.
            ASSERT_EQ(TApresentadorGravador::Global().caixas.size(), 1);
            EXPECT_EQ(TApresentadorGravador::Global().caixas.at(0).texto,
                      QStringLiteral("Pesquisa concluída.\r\nNenhum registro localizado."));
        }
    }
    EXPECT_TRUE(TApresentadorGravador::Global().mensagens.isEmpty());  // no database error on the way
    EXPECT_EQ(Linhas(), 5);
    // The whole typed text stays inside one literal: its apostrophe is doubled and the closing "%"
    // is added before the final quote.
    EXPECT_TRUE(j->ComandoAtual().contains(QStringLiteral("'X''; DELETE FROM T_NOMES; --%'")));
}

TEST_F(FrmConsultaTest, PesquisaAmplaMostraOsPrimeirosMilEDizQueHaMais)
{
    // Adds 1001 rows, ZULMIRA 0000 to ZULMIRA 1000, one more than the window shows. LPAD gives
    // each number four digits so that ORDER BY NOME sorts them in numeric order; without it "10"
    // would come before "2".
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1001) DO BEGIN "
        "INSERT INTO T_NOMES (CODIGO, NOME) VALUES (100 + :I, 'ZULMIRA ' || LPAD(:I, 4, '0')); I = I + 1; END END");
    auto j = JanelaTabela();
    j->show();
    Processa();
    Pesquisa(*j, QStringLiteral("zulmira"));
    QStringList nomes = Nomes(*j);
    ASSERT_EQ(nomes.size(), LIMITE_LINHAS_PESQUISA);
    EXPECT_EQ(nomes.first(), QStringLiteral("ZULMIRA 0000"));  // the first rows in the list's order
    EXPECT_EQ(nomes.last(), QStringLiteral("ZULMIRA 0999"));
    EXPECT_EQ(j->LblRegistros->text(), QStringLiteral("1000 - ") + AvisoMaisLinhas());

    // Exactly as many rows as are shown: no line about more.
    Sql("DELETE FROM T_NOMES WHERE NOME = 'ZULMIRA 1000'");
    // With ZULMIRA 1000 deleted, exactly 1000 rows match, the boundary at which the notice must
    // disappear from the label.
    Pesquisa(*j, QStringLiteral("zulmira"));
    EXPECT_EQ(Nomes(*j).size(), LIMITE_LINHAS_PESQUISA);
    EXPECT_EQ(j->LblRegistros->text(), QStringLiteral("1000"));
    EXPECT_TRUE(TApresentadorGravador::Global().mensagens.isEmpty());
}

TEST_F(FrmConsultaTest, CapturaDevolveALinhaEscolhidaECapturaVaziaMostraMensagem55)
{
    auto j = JanelaTabela();
    j->show();
    Processa();
    // Nothing has been searched yet, so there is no row to capture: message 55 appears and the
    // window stays open.
    j->findChild<QPushButton*>(QStringLiteral("SpdBtnCapturar"))->click();
    ASSERT_EQ(TApresentadorGravador::Global().mensagens.size(), 1);
    EXPECT_EQ(TApresentadorGravador::Global().mensagens.at(0).numero, 55);
    EXPECT_EQ(TApresentadorGravador::Global().mensagens.at(0).texto,
              QStringLiteral("Nenhum registro selecionado para capturar."));
    EXPECT_TRUE(j->isVisible());
    // Tag 1 marks a window that captured a row, so it must not be set after the refusal.
    EXPECT_NE(Tag(j.get()), 1);

    Pesquisa(*j, QStringLiteral("%SILV"));
    QTableView* grade = j->findChild<QTableView*>(QStringLiteral("JvDBGrdConsulta"));
    // The search gives ANA SILVEIRA, MARIA DA SILVA and SILVANA COSTA in that order; index 1 is
    // therefore MARIA, whose CODIGO is 1.
    grade->setCurrentIndex(grade->model()->index(1, 0));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(grade, &enter);
    EXPECT_EQ(Tag(j.get()), 1);
    EXPECT_TRUE(j->gv_bCapturarRegistro);
    EXPECT_FALSE(j->isVisible());
    // The dataset stays open on the captured row after the window hides, which is how a caller can
    // read its fields.
    EXPECT_EQ(j->CDSConsulta().CampoPorNome(QStringLiteral("CODIGO")).ComoInteiro(), 1);
}

TEST_F(FrmConsultaTest, FiltroDeUmaLinhaCapturaSozinhoEFechaDepois)
{
    auto j = JanelaTabela(QStringLiteral(" WHERE (CODIGO = 4)"));
    j->show();
    Processa();
    EXPECT_EQ(Nomes(*j), QStringList{QStringLiteral("PEDRO SOUZA")});
    EXPECT_EQ(Tag(j.get()), 1);
    EXPECT_TRUE(j->isVisible());  // closes 100 ms later
    // Waits well beyond the 100 ms so that a slow machine doesn't fail the test.
    Processa(400);
    EXPECT_FALSE(j->isVisible());

    // Tag 2 (a code shown again) keeps the window open with the row.
    auto k = JanelaTabela(QStringLiteral(" WHERE (CODIGO = 4)"));
    // The tag has to be set before show(), because the one-row capture takes place as the window
    // opens.
    DefineTag(k.get(), 2);
    k->show();
    Processa(300);
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(Nomes(*k), QStringList{QStringLiteral("PEDRO SOUZA")});
    EXPECT_EQ(Tag(k.get()), 2);
}

TEST_F(FrmConsultaTest, QualquerCampoProcuraNosOutrosTextos)
{
    auto j = JanelaTabela();
    j->ChkBxQualquerCampo->setVisible(true);
    j->ChkBxQualquerCampo->setChecked(true);
    j->show();
    Processa();
    // No NOME contains INH. The three rows match through APELIDO (ANINHA, MARIAZINHA, PEDRINHO),
    // and in the middle of the text although no "%" was typed.
    Pesquisa(*j, QStringLiteral("inh"));
    EXPECT_EQ(Nomes(*j), QStringList({QStringLiteral("ANA SILVEIRA"), QStringLiteral("MARIA DA SILVA"),
                                      QStringLiteral("PEDRO SOUZA")}));
}

TEST_F(FrmConsultaTest, ModoProcedurePesquisaPeloParametroCitado)
{
    // SIL is searched on opening. Only SILVANA COSTA begins with it; MARIA DA SILVA merely
    // contains it, which the procedure's STARTING WITH doesn't accept.
    auto j = JanelaProcedure(QStringLiteral("SIL"));
    j->show();
    Processa();
    EXPECT_EQ(j->CmbBxCampoPesquisa->count(), 1);
    EXPECT_EQ(Nomes(*j), QStringList{QStringLiteral("SILVANA COSTA")});

    // The text with UNION has to arrive as the value of the parameter: as part of the statement it
    // would return a row X. An empty text lists all five names.
    const std::pair<const char*, QStringList> casos[] = {
        {"joao d'", {QStringLiteral("JOAO D'AVILA")}},
        {"') UNION SELECT 'X', 1 FROM RDB$DATABASE --", {}},
        {"", {QStringLiteral("ANA SILVEIRA"), QStringLiteral("JOAO D'AVILA"), QStringLiteral("MARIA DA SILVA"),
              QStringLiteral("PEDRO SOUZA"), QStringLiteral("SILVANA COSTA")}},
    };
    for (const auto& [texto, nomes] : casos) {
        SCOPED_TRACE(texto);
        Pesquisa(*j, QString::fromUtf8(texto));
        EXPECT_EQ(Nomes(*j), nomes);
    }
    EXPECT_TRUE(TApresentadorGravador::Global().mensagens.isEmpty());
    EXPECT_EQ(Linhas(), 5);
}

TEST_F(FrmConsultaTest, TeclaDoTecladoNumericoComecaOTextoDaPesquisa)
{
    auto j = JanelaTabela();
    j->show();
    Processa();
    QTableView* grade = j->findChild<QTableView*>(QStringLiteral("JvDBGrdConsulta"));
    // The event goes to the grid, not to the edit, and carries KeypadModifier as a key of the
    // numeric pad does. The digit must still end up in the search text.
    QKeyEvent cinco(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier, QStringLiteral("5"));
    QApplication::sendEvent(grade, &cinco);
    EXPECT_EQ(j->LbldEdtPesquisarPor->text(), QStringLiteral("5"));
}

// Drives the search window once it is up: a search and a capture, or a close.
void QuandoAbrir(std::function<void(TFrmConsulta&)> p_Acao)
{
    // The modal call blocks its caller, so this must run before it: the timer then fires inside
    // the modal event loop. It has no parent and frees itself once it has found the window.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, p_Acao] {
        // Until a search window is the active modal widget the cast gives null, and the timer
        // tries again 10 ms later.
        auto* j = qobject_cast<TFrmConsulta*>(QApplication::activeModalWidget());
        if (!j)
            return;
        timer->stop();
        timer->deleteLater();
        // Runs the action 50 ms later, when opening has settled. With j as the context object, Qt
        // drops the call if the window is destroyed first.
        QTimer::singleShot(50, j, [j, p_Acao] { p_Acao(*j); });
    });
    timer->start(10);
}

TEST_F(FrmConsultaTest, ConsultaF7PreencheCodigoEDescricao)
{
    QWidget pagina;
    auto* edit = new TQZ_MaskEdit(&pagina);
    auto* label = new QLabel(&pagina);
    int saidas = 0;
    QObject::connect(edit, &TQZ_MaskEdit::saiu, [&] { ++saidas; });
    QString titulo;
    // This action runs while ExecutaConsultaF7 is still waiting below; the locals it captures by
    // reference outlive that call.
    QuandoAbrir([&](TFrmConsulta& j) {
        titulo = j.windowTitle();
        Pesquisa(j, QStringLiteral("%SOUZA"));
        j.SpdBtnCapturarClick();
    });
    EXPECT_TRUE(ExecutaConsultaF7(*edit, label, QStringLiteral("Pessoas"), QStringLiteral("Nome, Código"),
                                  QStringLiteral("SELECT T.NOME, T.CODIGO"), QStringLiteral("FROM T_NOMES T"),
                                  QString(), QString(), QStringLiteral("ORDER BY T.NOME"), QStringLiteral("0000;0; "),
                                  false));
    EXPECT_EQ(titulo, QStringLiteral("Consulta - Pessoas"));
    EXPECT_EQ(edit->text(), QStringLiteral("4   "));  // the mask takes the code from its left end
    // HelpKeyword holds the bare code, without the blanks the mask adds to the text.
    EXPECT_EQ(edit->HelpKeyword, QStringLiteral("4"));
    EXPECT_EQ(label->text(), QStringLiteral("PEDRO SOUZA"));
    // The filled-in code must not count as typed, because a modified edit is what makes the next
    // call look for its code.
    EXPECT_FALSE(edit->isModified());
    EXPECT_EQ(saidas, 1);

    // A typed code that is cancelled clears edit, keyword and label.
    edit->setText(QStringLiteral("9"));
    // setText clears the modified flag of a QLineEdit, so the flag has to be set after the text.
    // No row has code 9, so nothing is captured automatically and the window waits to be
    // cancelled.
    edit->setModified(true);
    QuandoAbrir([](TFrmConsulta& j) { j.reject(); });
    EXPECT_FALSE(ExecutaConsultaF7(*edit, label, QStringLiteral("Pessoas"), QStringLiteral("Nome, Código"),
                                   QStringLiteral("SELECT T.NOME, T.CODIGO"), QStringLiteral("FROM T_NOMES T"),
                                   QString(), QString(), QString(), QString(), false));
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(edit->HelpKeyword, QString());
    EXPECT_EQ(label->text(), QString());
}

TEST_F(FrmConsultaTest, ConsultaF7ComCodigoDigitadoCapturaALinhaUnica)
{
    QWidget pagina;
    auto* edit = new TQZ_MaskEdit(&pagina);
    auto* label = new QLabel(&pagina);
    edit->setText(QStringLiteral("2"));
    edit->setModified(true);
    bool janelaVista = false;
    // The action neither searches nor captures, so a true result means that the row with code 2
    // was captured by the window itself.
    QuandoAbrir([&](TFrmConsulta&) { janelaVista = true; });
    EXPECT_TRUE(ExecutaConsultaF7(*edit, label, QStringLiteral("Pessoas"), QStringLiteral("Nome, Código"),
                                  QStringLiteral("SELECT NOME, CODIGO"), QStringLiteral("FROM T_NOMES"), QString(),
                                  QString(), QString(), QString(), false));
    EXPECT_EQ(label->text(), QStringLiteral("JOAO D'AVILA"));
    EXPECT_EQ(edit->text(), QStringLiteral("2"));
}

}  // namespace
