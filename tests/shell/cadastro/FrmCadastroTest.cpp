/*
 * Drives a register form derived from TFrmCadastro through its search and data pages and checks
 * which hooks the base calls, in what order, and how buttons, keys and messages follow. Abre
 * creates and shows the form, then CarregaGrid fills its dataset, which the actions on a row
 * depend on. Recorders stand in for the rights source and for the audit and permission viewers;
 * they must be installed before the form is created, since that is when it takes its rights. The
 * user, the log switch and the button style are global to the program, so they are put back after
 * use.
 */
#include "core/data/Model.h"
#include "core/state/InfoConexao.h"
#include "core/system/Log.h"
#include "core/widgets/BotaoNavegacao.h"
#include "core/widgets/Janelas.h"
#include "shell/cadastro/FrmCadastro.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "shell/controls/QZ_TextEdit.h"
#include "tests/shell/ComBancoShell.h"
#include "tests/support/ApresentadorGravador.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTableView>

namespace {

// A register of two key columns.
class TCadTeste : public TModel {
    // Two columns carry Chave, so the audit key has to join them: "CODA = 1 AND CODB = 2".
    MAPEAMENTO(TCadTeste, "T_CAD_TESTE");
    CAMPO(int, CODA, {.Titulo = "Código A", .Chave = true, .PodeSerNulo = false, .TipoCampo = ftInteger});
    CAMPO(int, CODB, {.Titulo = "Código B", .Chave = true, .PodeSerNulo = false, .TipoCampo = ftInteger});
    CAMPO(QString, NOME, {.Titulo = "Nome", .Tamanho = 60});
    CAMPO(QString, CIDADE, {.Titulo = "Cidade", .Tamanho = 40});

public:
    void SetOldValue(TModel&) override {}
    // Ordering by name makes ANA row 1 and BRUNO row 2, which the tests rely on when they pick a
    // row by number. No status conditions are given.
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString&, QString&, QString& p_Order, QString&,
                               QString&) override
    {
        p_Select = QStringLiteral("SELECT CODA, CODB, NOME, CIDADE");
        p_From = QStringLiteral("FROM T_CAD_TESTE");
        p_Order = QStringLiteral("ORDER BY NOME");
    }
};

// A register form as the system's forms write one, recording what the base calls.
class TFrmCadTeste : public TFrmCadastro {
public:
    // Puts the controls at three depths: on the background, in a group box, and in a panel inside
    // that box. The clearing test needs them there, to show that the base goes down through the
    // containers. Their parents own them.
    TFrmCadTeste()
    {
        setObjectName(QStringLiteral("FrmCadTeste"));
        setWindowTitle(QStringLiteral("Cadastro de Teste"));
        QWidget* fundo = ScrlBxFundoTela->widget();
        EdtNome = new TQZ_TextEdit(fundo);
        EdtNome->setObjectName(QStringLiteral("EdtNome"));
        ChkAtivo = new QCheckBox(fundo);
        ChkAtivo->setObjectName(QStringLiteral("ChkAtivo"));
        auto* grupo = new QGroupBox(fundo);
        grupo->setObjectName(QStringLiteral("GrpBxEndereco"));
        CmbUF = new QComboBox(grupo);
        CmbUF->setObjectName(QStringLiteral("CmbUF"));
        // Adding to an empty combo selects the first item, so an index of -1 later can only come
        // from being cleared.
        CmbUF->addItems({QStringLiteral("SP"), QStringLiteral("RJ")});
        auto* painel = new QWidget(grupo);
        EdtCidade = new QLineEdit(painel);
        EdtCidade->setObjectName(QStringLiteral("EdtCidade"));
    }
    void FormCreate(QObject* Sender) override
    {
        TFrmCadastro::FormCreate(Sender);
        gvo_Objeto = std::make_unique<TCadTeste>();
    }
    // Fills the screen from the model, as a real form does. When altering it first takes the
    // current row's values; when including it uses the object as it stands. The row must exist by
    // then, which the base checks before calling.
    void Controller_Para_Tela() override
    {
        chamadas << QStringLiteral("Controller_Para_Tela");
        if (recusa) {
            // Setting the operation back to opConsulta is how a form tells the base that it
            // refuses to go on.
            go_Operacao = opConsulta;
            return;
        }
        // The cast holds because FormCreate put a TCadTeste there.
        auto* o = static_cast<TCadTeste*>(gvo_Objeto.get());
        if (go_Operacao == opEdicao) {
            o->CODA = CDSConsulta().CampoPorNome(QStringLiteral("CODA")).ComoInteiro();
            o->NOME = CDSConsulta().CampoPorNome(QStringLiteral("NOME")).ComoTexto();
        }
        EdtNome->setText(o->NOME);
        // The base part comes after the object is filled; the tests expect gvo_CopiaObjeto to hold
        // the row's name once the start is done.
        TFrmCadastro::Controller_Para_Tela();
    }
    void InicializaCampos() override { chamadas << QStringLiteral("InicializaCampos"); }
    // Saving and cancelling are replaced by a note of the call, so nothing reaches the table and
    // the form stays on its page and in its operation.
    void ActnGravarExecute(QObject*) override { chamadas << QStringLiteral("Gravar"); }
    void ActnCancelarExecute(QObject*) override { chamadas << QStringLiteral("Cancelar"); }

    // Plain pointers to children of the form, valid as long as the form is.
    TQZ_TextEdit* EdtNome;
    QCheckBox* ChkAtivo;
    QComboBox* CmbUF;
    QLineEdit* EdtCidade;
    // The calls in the order they came. Opening an inclusion adds two of them, so tests clear the
    // list before the step they want to look at.
    QStringList chamadas;
    // Makes the next Controller_Para_Tela refuse.
    bool recusa = false;
};

// The rights the user-control layer would set, by action name; records the forms it served.
class TFonteDireitosGravadora : public IFonteDireitos {
public:
    // An action missing from the map keeps the state it had, so a test lists just the rights it
    // cares about.
    void AplicaDireitos(QWidget& p_Formulario, const QList<QAction*>& p_Acoes) override
    {
        formularios << p_Formulario.objectName();
        for (QAction* a : p_Acoes)
            if (direitos.contains(a->objectName()))
                a->setEnabled(direitos.value(a->objectName()));
    }
    QMap<QString, bool> direitos;
    QStringList formularios;
};

// Keeps the requests for the audit and permission viewers instead of opening windows.
class TVisoresGravadores : public IVisoresControle {
public:
    void MostraFormAuditoria(const TPedidoAuditoria& p) override { auditorias << p; }
    void MostraFormPermissoes(const QString& p_Nome, const QString& p_Titulo) override
    {
        // Name and title in one string, so a single comparison checks both.
        permissoes << p_Nome + QLatin1Char('|') + p_Titulo;
    }
    QList<TPedidoAuditoria> auditorias;
    QStringList permissoes;
};

// Sends a key straight to a widget, wherever the focus is, and returns when it has been handled.
// The text has to be given apart from the key code, as a QKeyEvent does not work it out: Key_7
// without "7" types nothing.
void Tecla(QWidget* p_Alvo, int p_Tecla, Qt::KeyboardModifiers p_Mod = Qt::NoModifier, const QString& p_Texto = {})
{
    QKeyEvent press(QEvent::KeyPress, p_Tecla, p_Mod, p_Texto);
    QApplication::sendEvent(p_Alvo, &press);
    QKeyEvent release(QEvent::KeyRelease, p_Tecla, p_Mod, p_Texto);
    QApplication::sendEvent(p_Alvo, &release);
}

// Owns the form and the recorders that the program holds by plain pointer, so those pointers must
// be withdrawn before the fixture ends.
class FrmCadastroTest : public TTesteShellComBanco {
protected:
    void SetUp() override
    {
        TTesteShellComBanco::SetUp();
        TApresentadorGravador::Global().Instala();
        TApresentadorGravador::Global().Limpa();
        Sql("CREATE TABLE T_CAD_TESTE (CODA INTEGER NOT NULL, CODB INTEGER NOT NULL, NOME VARCHAR(60), "
            "CIDADE VARCHAR(40), PRIMARY KEY (CODA, CODB))");
        Sql("INSERT INTO T_CAD_TESTE VALUES (1, 2, 'ANA', 'SANTOS')");
        Sql("INSERT INTO T_CAD_TESTE VALUES (3, 4, 'BRUNO', 'CAMPINAS')");
        m_LogAnterior = TInfoConexao::LogAtivo;
        // Turns the log on, because the inclusion and alteration test reads the form's steps back
        // from the day's file.
        TInfoConexao::LogAtivo = QStringLiteral("S");
        TUsuarioLogado::UCIdUser = 1;
        // Every right the tests use is granted by default; the rights test replaces this map
        // before it opens a form.
        m_Fonte.direitos = {{QStringLiteral("ActnIncluir"), true}, {QStringLiteral("ActnAlterar"), true},
                            {QStringLiteral("ActnGravar"), true}, {QStringLiteral("ActnListar"), true}};
        DefineFonteDireitos(&m_Fonte);
        DefineVisoresControle(&m_Visores);
    }
    void TearDown() override
    {
        // The form goes first, while the rights source and the viewers it may call are still
        // installed.
        m_Form.reset();
        DefineFonteDireitos(nullptr);
        // Let the keyboard queue the forms emptied run dry, so that later tests' keys count.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        DefineVisoresControle(nullptr);
        TUsuarioLogado::UCIdUser = 0;
        TInfoConexao::LogAtivo = m_LogAnterior;
        TTesteShellComBanco::TearDown();
    }
    // Replaces a form already open, so a loop can call it once for each case. The tag matters to
    // the support user's warning, which depends on its being below 800; 100 is an ordinary value.
    TFrmCadTeste& Abre(int p_Tag = 100)
    {
        m_Form = std::make_unique<TFrmCadTeste>();
        // Given before Cria, so the form has it throughout its creation.
        DefineTag(m_Form.get(), p_Tag);
        m_Form->Cria();
        m_Form->show();
        // The tests send keys and move the focus, which needs the form to be the active window.
        QApplication::setActiveWindow(m_Form.get());
        // The form empties the keyboard queue while it opens; typing starts once the loop is idle.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return *m_Form;
    }
    // The search itself belongs to the search unit; the rows come through the form's own provider.
    void CarregaGrid(const QString& p_Where = {})
    {
        // p_Where is a whole clause: "WHERE CODA = 0" gives an open dataset without rows, and
        // nothing gives both rows. The other parts are the ones the form took from its model, so a
        // fault there shows up here too.
        TDataSetMemoria& ds = m_Form->CDSConsulta();
        ds.DefineTextoComando(m_Form->gv_SQLConsulta_Select + QLatin1Char(' ') + m_Form->gv_SQLConsulta_From +
                              QLatin1Char(' ') + p_Where + QLatin1Char(' ') + m_Form->gv_SQLConsulta_Order);
        ds.Abre();
        m_Form->CDSConsultaAfterOpen(ds);
    }
    QWidget* Pagina() { return m_Form->PgCntrlCadastro->currentWidget(); }
    QList<TPedidoMensagem>& Mensagens() { return TApresentadorGravador::Global().mensagens; }

    std::unique_ptr<TFrmCadTeste> m_Form;
    TFonteDireitosGravadora m_Fonte;
    TVisoresGravadores m_Visores;
    QString m_LogAnterior;
};

// Checks that buttons and keys follow the rights read when the form was created. In the second
// case F5 is ignored and F6 opens the data page without the save button; in the last neither key
// leaves the search page.
TEST_F(FrmCadastroTest, BotoesSeguemOsDireitosGravadosNaCriacao)
{
    struct Caso {
        bool incluir, alterar, gravar, listar;
    };
    const Caso casos[] = {{true, true, true, true}, {false, true, false, true}, {true, false, true, false},
                          {false, false, false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.incluir << c.alterar << c.gravar << c.listar);
        // Changed before Abre, as the form reads the rights while it is created.
        m_Fonte.direitos = {{QStringLiteral("ActnIncluir"), c.incluir}, {QStringLiteral("ActnAlterar"), c.alterar},
                            {QStringLiteral("ActnGravar"), c.gravar}, {QStringLiteral("ActnListar"), c.listar}};
        TFrmCadTeste& f = Abre();
        CarregaGrid();
        EXPECT_EQ(m_Fonte.formularios.last(), QStringLiteral("FrmCadTeste"));
        EXPECT_EQ(f.btnActnIncluir->isVisible(), c.incluir);
        EXPECT_EQ(f.ActnIncluir->isEnabled(), c.incluir);
        EXPECT_EQ(f.btnActnAlterar->isVisible(), c.alterar);
        EXPECT_EQ(f.BtBtnActnListar->isVisible(), c.listar);
        // Save and cancel belong to the data page, so they are hidden here whatever the rights.
        EXPECT_FALSE(f.BtBtnActnGravar->isVisible());
        EXPECT_FALSE(f.btnActnCancelar->isVisible());

        // A right granted later (the layer changing the action) is not taken by the base.
        f.ActnIncluir->setEnabled(true);
        // Showing the page sets the actions again from the recorded rights, which undoes the
        // change made just above.
        f.ExibePagina(peGrid, nullptr);
        EXPECT_EQ(f.ActnIncluir->isEnabled(), c.incluir);

        Tecla(f.cxGrdConsulta, Qt::Key_F5);
        if (!c.incluir) {
            EXPECT_EQ(f.go_Operacao, opConsulta);
            // F6 is tried when F5 was refused, so a form with the right to alter alone still
            // reaches the data page.
            Tecla(f.cxGrdConsulta, Qt::Key_F6);
        }
        const bool entrou = c.incluir || c.alterar;
        EXPECT_EQ(Pagina() == f.TbShtDados, entrou);
        if (entrou) {
            // Saving needs its right, while cancelling is there in any case: the clerk must have a
            // way back.
            EXPECT_EQ(f.BtBtnActnGravar->isVisible(), c.gravar);
            EXPECT_TRUE(f.btnActnCancelar->isVisible());
            EXPECT_FALSE(f.btnActnIncluir->isVisible());
            EXPECT_TRUE(f.LblEdtCodigo->isVisible());
        }
    }
}

// Follows an inclusion and then an alteration on the same form, and afterwards reads the steps
// from the log.
TEST_F(FrmCadastroTest, NovoEAlterarLimpamOsCamposEPreenchemDaLinha)
{
    TFrmCadTeste& f = Abre();
    CarregaGrid();
    ASSERT_EQ(f.CDSConsulta().QuantidadeRegistros(), 2);
    // One entry for each of the model's four columns.
    EXPECT_EQ(f.CmbBxCampoPesquisa->count(), 4);
    EXPECT_EQ(f.LblTitulo->text(), QStringLiteral("CADASTRO DE TESTE"));

    // Every kind of the family's controls is cleared, inside group boxes and panels too.
    f.EdtNome->setText(QStringLiteral("SOBRA"));
    f.ChkAtivo->setChecked(true);
    f.CmbUF->setCurrentIndex(1);
    f.EdtCidade->setText(QStringLiteral("SOBRA"));
    f.ActnIncluir->trigger();
    EXPECT_EQ(f.go_Operacao, opInclusao);
    EXPECT_EQ(Pagina(), f.TbShtDados);
    EXPECT_EQ(f.EdtNome->text(), QString());
    EXPECT_FALSE(f.ChkAtivo->isChecked());
    EXPECT_EQ(f.CmbUF->currentIndex(), -1);
    EXPECT_EQ(f.EdtCidade->text(), QString());
    // The order matters: the hook for initial values runs after the screen was filled, so its
    // values are not overwritten.
    EXPECT_EQ(f.chamadas, QStringList({QStringLiteral("Controller_Para_Tela"), QStringLiteral("InicializaCampos")}));
    EXPECT_TRUE(f.gvo_CopiaObjeto);
    EXPECT_FALSE(f.PnlProcessamento->isVisible());

    // Going back to the grid also ends the inclusion, with no call to the cancel action.
    f.ExibePagina(peGrid, nullptr);
    EXPECT_EQ(f.go_Operacao, opConsulta);
    f.chamadas.clear();
    // Rows are counted from 1, so this is BRUNO.
    f.CDSConsulta().DefineNumeroRegistro(2);
    f.ActnAlterar->trigger();
    EXPECT_EQ(f.go_Operacao, opEdicao);
    EXPECT_EQ(f.EdtNome->text(), QStringLiteral("BRUNO"));
    // InicializaCampos is missing here because initial values are for new records; an alteration
    // keeps those of the row.
    EXPECT_EQ(f.chamadas, QStringList({QStringLiteral("Controller_Para_Tela")}));
    EXPECT_EQ(static_cast<TCadTeste*>(f.gvo_CopiaObjeto.get())->NOME, QStringLiteral("BRUNO"));
    // Null means that no wait cursor was left behind.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // F6 on the data page starts nothing more.
    Tecla(f.EdtNome, Qt::Key_F6);
    EXPECT_EQ(f.chamadas.size(), 1);

    // The form's steps reach the daily log under its component name, in order.
    QFile log(CaminhoArquivoLog(QDate::currentDate()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The log is read as Latin-1, so accented text in it would be garbled by a UTF-8 reading.
    const QString texto = QStringDecoder(QStringDecoder::Encoding::Latin1)(log.readAll());
    qsizetype pos = 0;
    for (const char* passo : {" FormCreate - Inicio", " FormCreate - Final", " FormShow - Inicio",
                              " FormShow - CriaDataSet - Inicio", " FormShow - ExibePagina - Final",
                              " FormShow - Final", " ExibePagina - Inicio", " Alterar - Inicio",
                              " Controller_Para_Tela - Inicio", " Controller_Para_Tela - Final"}) {
        SCOPED_TRACE(passo);
        // Each search starts where the last step was found, so a step logged too early is not
        // accepted.
        pos = texto.indexOf(QStringLiteral("  FrmCadTeste") + QString::fromLatin1(passo), pos);
        EXPECT_GE(pos, 0);
        // After a miss the search goes back to the start. With -1 indexOf would begin at the last
        // character, and one missing step would make the others fail too.
        if (pos < 0)
            pos = 0;
    }
}

// With an open but empty dataset F6 gives a message, and the form's controller is not called at
// all.
TEST_F(FrmCadastroTest, AlterarSemLinhasMostraMensagem9)
{
    TFrmCadTeste& f = Abre();
    CarregaGrid(QStringLiteral("WHERE CODA = 0"));
    Tecla(f.cxGrdConsulta, Qt::Key_F6);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Mensagens()[0].numero, 9);
    EXPECT_EQ(Mensagens()[0].texto, QStringLiteral("Nenhum registro selecionado para alterar."));
    // The mask compares just these four bits and leaves the rest of the flags unchecked.
    EXPECT_EQ(Mensagens()[0].flags & 0xF0, MSG_INFORMACAO);
    EXPECT_EQ(f.go_Operacao, opConsulta);
    EXPECT_EQ(Pagina(), f.TbShtConsulta);
    EXPECT_TRUE(f.chamadas.isEmpty());
}

// A refusal comes in the middle of the start, after the base has cleared the fields, so everything
// the start had changed must be put back: the operation, the page, the buttons, the progress panel
// and the cursor.
TEST_F(FrmCadastroTest, ControllerQueRecusaVoltaParaAConsultaComDadosLimpos)
{
    TFrmCadTeste& f = Abre();
    CarregaGrid();
    f.recusa = true;
    f.EdtNome->setText(QStringLiteral("SOBRA"));
    f.ActnAlterar->trigger();
    EXPECT_EQ(f.go_Operacao, opConsulta);
    EXPECT_EQ(Pagina(), f.TbShtConsulta);
    // The controller returned before writing any field, so the empty text is the base's own
    // clearing.
    EXPECT_EQ(f.EdtNome->text(), QString());
    EXPECT_TRUE(f.btnActnIncluir->isVisible());
    EXPECT_FALSE(f.BtBtnActnGravar->isVisible());
    EXPECT_FALSE(f.PnlProcessamento->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The same key does different things on the two pages. The first part covers the search page, and
// the table at the end covers the keys that save, cancel or do nothing.
TEST_F(FrmCadastroTest, TeclasPorPagina)
{
    TFrmCadTeste& f = Abre();
    CarregaGrid();
    const int ultimo = f.CmbBxCampoPesquisa->count() - 1;
    // With a single field, wrapping round and staying put would look the same.
    ASSERT_GE(ultimo, 1);

    // F3 after the last field and F4 before the first wrap round, emptying the search text.
    f.CmbBxCampoPesquisa->setCurrentIndex(ultimo);
    f.LbldEdtPesquisarPorCadastro->setText(QStringLiteral("X"));
    // With four fields the index goes from 3 to 0 here, and F4 below takes it from 0 back to 3.
    Tecla(f.cxGrdConsulta, Qt::Key_F3);
    EXPECT_EQ(f.CmbBxCampoPesquisa->currentIndex(), 0);
    EXPECT_EQ(f.LbldEdtPesquisarPorCadastro->text(), QString());
    f.LbldEdtPesquisarPorCadastro->setText(QStringLiteral("X"));
    Tecla(f.cxGrdConsulta, Qt::Key_F4);
    EXPECT_EQ(f.CmbBxCampoPesquisa->currentIndex(), ultimo);
    EXPECT_EQ(f.LbldEdtPesquisarPorCadastro->text(), QString());
    Tecla(f.cxGrdConsulta, Qt::Key_F3);
    EXPECT_EQ(f.CmbBxCampoPesquisa->currentIndex(), 0);

    // Typing into the grid starts the search text; the pad's digits are digits.
    struct Digitacao {
        int tecla;
        Qt::KeyboardModifiers mod;
        const char* texto;
    };
    // The key replaces the old text instead of adding to it: "ANTES" becomes "7". The cursor then
    // stands at 1, after the character, so typing goes on from there.
    for (const Digitacao& d : {Digitacao{Qt::Key_7, Qt::KeypadModifier, "7"}, Digitacao{Qt::Key_M, {}, "M"},
                               Digitacao{Qt::Key_0, {}, "0"}}) {
        SCOPED_TRACE(d.texto);
        f.LbldEdtPesquisarPorCadastro->setText(QStringLiteral("ANTES"));
        // Puts the focus back on the grid, so that every turn starts as if the clerk were still
        // there.
        f.cxGrdConsulta->setFocus();
        Tecla(f.cxGrdConsulta, d.tecla, d.mod, QString::fromLatin1(d.texto));
        EXPECT_EQ(f.LbldEdtPesquisarPorCadastro->text(), QString::fromLatin1(d.texto));
        EXPECT_EQ(f.LbldEdtPesquisarPorCadastro->cursorPosition(), 1);
    }
    EXPECT_EQ(f.SpdBtnLocalizar->text(), QStringLiteral("Localizar"));
    // The cursor is at the end of "0", where a plain edit's Delete would remove nothing, so the
    // emptying is the form's own doing. The button's caption follows the text: Localizar when
    // there is some, Consultar when there is none.
    Tecla(f.LbldEdtPesquisarPorCadastro, Qt::Key_Delete);
    EXPECT_EQ(f.LbldEdtPesquisarPorCadastro->text(), QString());
    EXPECT_EQ(f.SpdBtnLocalizar->text(), QStringLiteral("Consultar"));

    // On the search page F10 and Esc do nothing; on the data page they save and cancel.
    struct Caso {
        bool dados;
        int tecla;
        const char* chamada;  // nullptr: nothing runs
    };
    // F5 and F3 on the data page must not start a second inclusion or change the search field
    // hidden behind it.
    const Caso casos[] = {{false, Qt::Key_F10, nullptr}, {false, Qt::Key_Escape, nullptr},
                          {true, Qt::Key_F10, "Gravar"},   {true, Qt::Key_Escape, "Cancelar"},
                          {true, Qt::Key_F5, nullptr},     {true, Qt::Key_F3, nullptr}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.dados << " " << c.tecla);
        f.ExibePagina(peGrid, nullptr);
        if (c.dados)
            f.ActnIncluir->trigger();
        // Cleared after the trigger, since opening the inclusion records calls of its own.
        f.chamadas.clear();
        const int campo = f.CmbBxCampoPesquisa->currentIndex();
        // The cast gives both branches one type; the two widget classes have no direct conversion
        // between them.
        Tecla(c.dados ? static_cast<QWidget*>(f.EdtNome) : f.cxGrdConsulta, c.tecla);
        EXPECT_EQ(f.chamadas, c.chamada ? QStringList{QString::fromLatin1(c.chamada)} : QStringList());
        EXPECT_EQ(f.CmbBxCampoPesquisa->currentIndex(), campo);
        // The inclusion is still open even after F10 and Esc, because the test form merely records
        // those calls.
        EXPECT_EQ(f.go_Operacao, c.dados ? opInclusao : opConsulta);
    }
}

// The warning needs both the support user's number and a tag under 800. The cases sit on the
// edges: 799 warns and 800 does not, and neither an ordinary user nor the next number up is
// warned.
TEST_F(FrmCadastroTest, AvisoDoUsuarioDeSuporteAbaixoDe800)
{
    struct Caso {
        int usuario, tag;
        bool aviso;
    };
    const Caso casos[] = {{999999998, 799, true}, {999999998, 800, false}, {1, 799, false}, {999999999, 1, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.usuario << " " << c.tag);
        // Set before the form opens, so the same user is in force from its creation on.
        TUsuarioLogado::UCIdUser = c.usuario;
        TFrmCadTeste& f = Abre(c.tag);
        CarregaGrid();
        // Including and altering share the warning, so both are tried from the grid page, with the
        // messages cleared in between.
        for (QAction* acao : {f.ActnIncluir, f.ActnAlterar}) {
            Mensagens().clear();
            f.ExibePagina(peGrid, nullptr);
            acao->trigger();
            EXPECT_EQ(Pagina(), f.TbShtDados);  // the start goes on either way
            ASSERT_EQ(Mensagens().size(), c.aviso ? 1 : 0);
            if (c.aviso) {
                EXPECT_EQ(Mensagens()[0].texto,
                          QStringLiteral("ATENÇÃO!\r\nUsuário QUORVANTE não poderá gravar os dados."));
                EXPECT_EQ(Mensagens()[0].intervaloMs, 5000);
            }
        }
    }
}

// The audit key is built from the row the grid stands on, with every key column joined by AND, and
// is handed to the viewer together with the table and the window's title.
TEST_F(FrmCadastroTest, ChaveDeAuditoriaDasDuasColunasChave)
{
    TFrmCadTeste& f = Abre();
    CarregaGrid();
    f.CDSConsulta().DefineNumeroRegistro(1);
    EXPECT_EQ(f.RetornaChaveParaAuditoria(), QStringLiteral("CODA = 1 AND CODB = 2"));
    f.CDSConsulta().DefineNumeroRegistro(2);
    EXPECT_EQ(f.RetornaChaveParaAuditoria(), QStringLiteral("CODA = 3 AND CODB = 4"));

    f.ActnAuditoria->trigger();
    ASSERT_EQ(m_Visores.auditorias.size(), 1);
    EXPECT_EQ(m_Visores.auditorias[0].tabela, QStringLiteral("T_CAD_TESTE"));
    EXPECT_EQ(m_Visores.auditorias[0].chave, QStringLiteral("CODA = 3 AND CODB = 4"));
    EXPECT_EQ(m_Visores.auditorias[0].tituloFormulario, QStringLiteral("Cadastro de Teste"));

    // Only on the search page, and only with a row.
    f.ActnIncluir->trigger();
    // On the data page this gives a message and asks the viewer for nothing.
    f.ActnAuditoria->trigger();
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Mensagens()[0].texto, QStringLiteral("Auditoria disponível somente na tela de consulta."));
    f.ExibePagina(peGrid, nullptr);
    CarregaGrid(QStringLiteral("WHERE CODA = 0"));
    f.ActnAuditoria->trigger();
    // The list was not cleared, so this is the earlier message plus the one for a grid without
    // rows.
    ASSERT_EQ(Mensagens().size(), 2);
    EXPECT_EQ(Mensagens()[1].numero, 57);
    EXPECT_EQ(m_Visores.auditorias.size(), 1);

    // Unlike the audit, the permissions need no row: the dataset is still empty here.
    f.ActnVerPermissoes->trigger();
    EXPECT_EQ(m_Visores.permissoes, QStringList({QStringLiteral("FrmCadTeste|Cadastro de Teste")}));
}

// A hidden status button means the register has no status to filter by, so the menu handlers must
// leave things as they are. The tooltip shows whether they acted.
TEST_F(FrmCadastroTest, MenuDeStatusOcultoNadaMuda)
{
    TFrmCadTeste& f = Abre();
    const QString dica = f.BtnAtivos_Inativos->toolTip();
    f.MnRegistrosInativosClick(&f);
    f.MnRegistrosTodosClick(&f);
    EXPECT_EQ(f.BtnAtivos_Inativos->toolTip(), dica);
    f.BtnAtivos_Inativos->show();
    f.MnRegistrosTodosClick(&f);
    // Three parts split by "|", the middle one naming the filter in force.
    EXPECT_EQ(f.BtnAtivos_Inativos->toolTip(), QStringLiteral("Filtro de Status|Todos os Registros (Ativos/Inativos)|2"));
}

// Two separate matters: Muda_Cor paints the title, and the user's button style picks the icon
// list, whatever the colour.
TEST_F(FrmCadastroTest, MudaCorPintaATituloEOEsquemaDoUsuarioEscolheOsIcones)
{
    // Kept because the style is global to the program; the last line puts it back.
    const int estilo = TInfoConexao::EstiloBotoes;
    struct Caso {
        int estiloBotoes;  // as the login reads CORBOTOES
        bool colorido;
    };
    // Style 2 is the one that gives coloured icons; 1 and 3 both give the plain ones.
    for (const Caso& c : {Caso{2, true}, Caso{3, false}, Caso{1, false}}) {
        SCOPED_TRACE(c.estiloBotoes);
        TInfoConexao::EstiloBotoes = c.estiloBotoes;
        TFrmCadTeste& f = Abre();
        const QColor verde(0x00, 0x80, 0x00);
        // The green byte is in the middle, so this value reads the same in RGB and BGR order and
        // does not tell which one the form uses.
        f.Muda_Cor(0x008000, true);
        EXPECT_EQ(f.JvGHPnlTitulo->palette().color(QPalette::Window), verde);
        EXPECT_EQ(f.LblCodigo->palette().color(QPalette::Window), verde);
        for (TBotaoNavegacao* b : {f.btnActnIncluir, f.btnActnAlterar, f.BtBtnActnGravar, f.btnActnCancelar,
                                   f.BtBtnActnListar, f.BtBtnVoltarParaConsulta}) {
            SCOPED_TRACE(b->objectName().toStdString());
            EXPECT_EQ(b->Imagens(), c.colorido ? f.ImgLstCadastro24Colorido : f.ImgLstCadastro24Mono);
        }
    }
    TInfoConexao::EstiloBotoes = estilo;
}

// The two calls work as a pair around a long task. The first disables the button and raises the
// global EmProcessamento, and the second undoes both, so the flag is also down for the tests that
// follow.
TEST_F(FrmCadastroTest, ProcessamentoMarcaEDesmarcaOFormulario)
{
    TFrmCadTeste& f = Abre();
    f.DesabilitaControleBotao(f.SpdBtnLocalizar, true);
    EXPECT_TRUE(EmProcessamento);
    EXPECT_FALSE(f.SpdBtnLocalizar->isEnabled());
    f.HabilitaControleBotao(f.SpdBtnLocalizar, true, true);
    EXPECT_FALSE(EmProcessamento);
    EXPECT_TRUE(f.SpdBtnLocalizar->isEnabled());
}

}  // namespace
