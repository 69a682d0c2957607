// The register form's save with its details and audit row in one
// transaction, the cancel and the close, on a real embedded database.
#include "core/data/Model.h"
#include "core/state/InfoConexao.h"
#include "core/widgets/Janelas.h"
#include "shell/cadastro/FrmCadastro.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "tests/shell/ComBancoShell.h"
#include "tests/support/ApresentadorGravador.h"
#include "users/audit/AuditoriaCadastro.h"
#include "tests/support/TodosOsDireitos.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>

#include <stdexcept>

namespace {

// Saves, cancels and closes a small register form over a record table and a detail table tied by a
// foreign key, then compares the database, the form's state and the recorded messages. The models
// describe the two tables; the test form moves data between the grid record, the model object and
// the edits, and adds the detail during a save. Certain typed texts make it fail on purpose. The
// fixture creates the tables, user, rights and audit hook before a test calls Abre, which must
// come before Inclui or any action. User id, rights and audit hook are global, so TearDown resets
// them.
class TGravTeste : public TModel {
    MAPEAMENTO(TGravTeste, "T_GRAV");
    CAMPO(int, COD, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TipoCampo = ftInteger});
    CAMPO(QString, NOME, {.Titulo = "Nome", .Tamanho = 60});
    CAMPO(QString, CIDADE, {.Titulo = "Cidade", .Tamanho = 40});

public:
    void SetOldValue(TModel&) override {}
    // Empties both lists of null and non-null fields, so nothing from an earlier check stays in
    // them, and accepts. A refused save in these tests therefore comes from the form, the user's
    // rights or the database, not from this model.
    bool PodeGravar(const QString&) override
    {
        LISTA_NULOS.clear();
        LISTA_NAO_NULOS.clear();
        return true;
    }
    // Does nothing, so the code typed on the screen is the one stored.
    void DefineGeneratorFinal() override {}
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    // Supplies the query behind the form's search. The three columns are the ones
    // Controller_Para_Tela reads from the current grid record; the parameters without a name are
    // left as received.
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString&, QString&, QString& p_Order, QString&,
                               QString&) override
    {
        p_Select = QStringLiteral("SELECT COD, NOME, CIDADE");
        p_From = QStringLiteral("FROM T_GRAV");
        p_Order = QStringLiteral("ORDER BY COD");
    }
};

// The detail row, keyed by COD and ITEM together. COD must exist in T_GRAV, which lets a test make
// the database reject the detail after the record itself was acceptable.
class TGravItemTeste : public TModel {
    MAPEAMENTO(TGravItemTeste, "T_GRAV_ITEM");
    CAMPO(int, COD, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TipoCampo = ftInteger});
    CAMPO(int, ITEM, {.Titulo = "Item", .Chave = true, .PodeSerNulo = false, .TipoCampo = ftInteger});
    CAMPO(QString, DESCRICAO, {.Titulo = "Descrição", .Tamanho = 20});

public:
    void SetOldValue(TModel&) override {}
    bool PodeGravar(const QString&) override
    {
        LISTA_NULOS.clear();
        LISTA_NAO_NULOS.clear();
        return true;
    }
    void DefineGeneratorFinal() override {}
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
};

// A register form with three edits whose contents choose the outcome: SILENCIO, RECUSADO or ABORTA
// as the name stops the save in three different ways, and ORFAO as the item breaks the foreign
// key.
class TFrmGravTeste : public TFrmCadastro {
public:
    TFrmGravTeste()
    {
        setObjectName(QStringLiteral("FrmGravTeste"));
        setWindowTitle(QStringLiteral("Cadastro de Gravação"));
        // The edits are children of the scroll area's inner widget, so Qt destroys them with the
        // form.
        QWidget* fundo = ScrlBxFundoTela->widget();
        EdtCodigo = new QLineEdit(fundo);
        EdtCodigo->setObjectName(QStringLiteral("EdtCodigo"));
        EdtNome = new QLineEdit(fundo);
        EdtNome->setObjectName(QStringLiteral("EdtNome"));
        EdtItem = new QLineEdit(fundo);
        EdtItem->setObjectName(QStringLiteral("EdtItem"));
        // Lets eventFilter see when the name loses the focus.
        EdtNome->installEventFilter(this);
    }
    void FormCreate(QObject* Sender) override
    {
        TFrmCadastro::FormCreate(Sender);
        gvo_Objeto = std::make_unique<TGravTeste>();
    }
    // Fills the object and then the screen. When editing, the values come from the current grid
    // record; otherwise a new object replaces the old one, so nothing of the previous record
    // remains. CIDADE is loaded although it has no edit, which lets a test check that saving
    // leaves it alone.
    void Controller_Para_Tela() override
    {
        auto* o = static_cast<TGravTeste*>(gvo_Objeto.get());
        if (go_Operacao == opEdicao) {
            o->COD = CDSConsulta().CampoPorNome(QStringLiteral("COD")).ComoInteiro();
            o->NOME = CDSConsulta().CampoPorNome(QStringLiteral("NOME")).ComoTexto();
            o->CIDADE = CDSConsulta().CampoPorNome(QStringLiteral("CIDADE")).ComoTexto();
        } else {
            gvo_Objeto = std::make_unique<TGravTeste>();
            // The assignment above destroyed the object o pointed to, so the pointer has to be
            // taken again.
            o = static_cast<TGravTeste*>(gvo_Objeto.get());
        }
        // A new record shows a blank code instead of a number.
        EdtCodigo->setText(go_Operacao == opEdicao ? QString::number(o->COD) : QString());
        EdtNome->setText(o->NOME);
        TFrmCadastro::Controller_Para_Tela();
    }
    // Copies the screen into the object. Both refusals are thrown before the first assignment, so
    // a refused save leaves the object as it was. EAbortaSilencioso must end without a message,
    // while the text of the other exception must reach the user.
    void Tela_Para_Controller() override
    {
        if (EdtNome->text() == QLatin1String("SILENCIO"))
            throw EAbortaSilencioso();
        if (EdtNome->text() == QLatin1String("RECUSADO"))
            throw std::runtime_error("Nome recusado.");
        auto* o = static_cast<TGravTeste*>(gvo_Objeto.get());
        // toInt gives 0 for a text that is not a number.
        o->COD = EdtCodigo->text().toInt();
        o->NOME = EdtNome->text();
    }
    // Adds the detail to the save. It is called while the save is under way, which makes it the
    // place to note whether the save action is disabled meanwhile. A blank item means there is no
    // detail and counts as success.
    bool GeraScriptAuxiliar() override
    {
        gravarHabilitadoDurante = ActnGravar->isEnabled();
        if (EdtItem->text().isEmpty())
            return true;
        TGravItemTeste item;
        // A detail of a record that does not exist breaks the foreign key when the script runs.
        item.COD = EdtItem->text() == QLatin1String("ORFAO") ? 999 : static_cast<TGravTeste*>(gvo_Objeto.get())->COD;
        // Fixed, so a record can have just one detail through this form.
        item.ITEM = 1;
        item.DESCRICAO = EdtItem->text();
        return TModel::Inserir(item, false);
    }
    // Keeps each operation reported after a save; the list staying empty proves that a failed save
    // never got this far.
    void ExecutaMetodoAposGravar(TOperacao p_Operacao) override { aposGravar << p_Operacao; }
    // Stands in for an exit handler that vetoes the save: leaving the name field with ABORTA in it
    // raises the flag. The event still goes on to the base form.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == EdtNome && e->type() == QEvent::FocusOut && EdtNome->text() == QLatin1String("ABORTA"))
            gv_AbortarGravar = true;
        return TFrmCadastro::eventFilter(o, e);
    }

    QLineEdit* EdtCodigo;
    QLineEdit* EdtNome;
    QLineEdit* EdtItem;
    // Starts as true, so finding it false proves both that the hook ran and that the action was
    // disabled at that moment.
    bool gravarHabilitadoDurante = true;
    QList<TOperacao> aposGravar;
};

class GravacaoCadastro : public TTesteShellComBanco {
protected:
    void SetUp() override
    {
        TTesteShellComBanco::SetUp();
        TApresentadorGravador::Global().Instala();
        TApresentadorGravador::Global().Limpa();
        // Created before T_GRAV_ITEM, whose foreign key refers to it.
        Sql("CREATE TABLE T_GRAV (COD INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), CIDADE VARCHAR(40))");
        Sql("CREATE TABLE T_GRAV_ITEM (COD INTEGER NOT NULL REFERENCES T_GRAV (COD), ITEM INTEGER NOT NULL, "
            "DESCRICAO VARCHAR(20), PRIMARY KEY (COD, ITEM))");
        // The one record present at the start. It is edited in one test, serves as the duplicate
        // key in another, and explains why a count of 1 means that nothing was added.
        Sql("INSERT INTO T_GRAV VALUES (1, 'ANA', 'SANTOS')");
        Sql("INSERT INTO UC_USUARIOS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, UCTYPEREC) VALUES (1, 'MARIA', 'MARIA', 'X', 'U')");
        // Matches the user just inserted; the audit row of an ordinary save must carry this id.
        TUsuarioLogado::UCIdUser = 1;
        TInfoConexao::NomeComputador = QStringLiteral("ESTACAO01");
        // The global keeps a pointer to a member of the fixture, so TearDown has to clear it
        // before the fixture is destroyed.
        DefineFonteDireitos(&m_Direitos);
        InstalaAuditoriaCadastro();
    }
    void TearDown() override
    {
        // The form is destroyed first and pending events are then handled, while the audit hook,
        // the rights and the database are still in place.
        m_Form.reset();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        DefineAuditoriaCadastro(nullptr);
        DefineFonteDireitos(nullptr);
        TUsuarioLogado::UCIdUser = 0;
        TTesteShellComBanco::TearDown();
    }
    // Opens a fresh form, replacing an earlier one. The tag, which serves as the form's number, is
    // set before Cria so that it is known during creation. The window is made active and events
    // are run because the test that relies on losing the focus needs the focus to work.
    TFrmGravTeste& Abre(int p_Tag = 100)
    {
        m_Form = std::make_unique<TFrmGravTeste>();
        DefineTag(m_Form.get(), p_Tag);
        m_Form->Cria();
        m_Form->show();
        QApplication::setActiveWindow(m_Form.get());
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return *m_Form;
    }
    // Novo, the fields, Gravar.
    void Inclui(const QString& p_Cod, const QString& p_Nome, const QString& p_Item = {})
    {
        // The inclusion has to start before the fields are typed, because starting it blanks them.
        // It is meant for a form in opConsulta.
        m_Form->ActnIncluir->trigger();
        m_Form->EdtCodigo->setText(p_Cod);
        m_Form->EdtNome->setText(p_Nome);
        // Set even when no item is given, so that one typed for an earlier save does not come
        // back.
        m_Form->EdtItem->setText(p_Item);
        m_Form->ActnGravar->trigger();
    }
    // Takes the SQL as UTF-8, since some conditions hold accented words such as INCLUSÃO.
    int Conta(const char* p_Sql) { return Escalar(QString::fromUtf8(p_Sql)).toInt(); }
    // Returns the recorder's own list, so calling clear on it empties the recorder.
    QList<TPedidoMensagem>& Mensagens() { return TApresentadorGravador::Global().mensagens; }

    std::unique_ptr<TFrmGravTeste> m_Form;
    TTodosOsDireitos m_Direitos;
};

TEST_F(GravacaoCadastro, AnInclusionWritesRecordDetailAndAuditRowTogether)
{
    Abre();
    Inclui("5", "BRUNO", "PRIMEIRO");
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM T_GRAV WHERE COD = 5 AND NOME = 'BRUNO'"), 1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM T_GRAV_ITEM WHERE COD = 5 AND DESCRICAO = 'PRIMEIRO'"), 1);
    // The key is stored as text, "COD = 5", and the window title "Cadastro de Gravação" in
    // capitals.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_AUDITORIA WHERE TABELA = 'T_GRAV' AND OPERACAO = 'INCLUSÃO' AND "
                    "CHAVE = 'COD = 5' AND UCIDUSER = 1 AND APELIDO_AUDITORIA = 'CADASTRO DE GRAVAÇÃO'"),
              1);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Mensagens()[0].numero, 15);
    EXPECT_EQ(Mensagens()[0].intervaloMs, 5000);
    EXPECT_EQ(m_Form->go_Operacao, opConsulta);
    EXPECT_EQ(m_Form->PgCntrlCadastro->currentWidget(), m_Form->TbShtConsulta);
    // By now the form is back in opConsulta, yet the hook received opInclusao: it is told which
    // operation was saved, and only once.
    EXPECT_EQ(m_Form->aposGravar, (QList<TOperacao>{opInclusao}));
    EXPECT_FALSE(m_Form->gravarHabilitadoDurante);
    EXPECT_TRUE(m_Form->EdtNome->text().isEmpty());
}

TEST_F(GravacaoCadastro, AFailedSaveLeavesNothingAndTheFormAsTyped)
{
    struct TCaso {
        const char* nome;
        const char* cod;
        const char* texto;
        const char* item;
        // An empty list means the texts are not compared, not that no message is expected.
        QStringList mensagens;  // texts, in order
    };
    // In the first case the record with code 6 is valid and only its detail, pointing to 999,
    // fails, so the record must be undone too. In the second, code 1 already exists. The last two
    // are stopped by the screen before anything is written.
    const TCaso casos[] = {
        {"detail breaks its foreign key", "6", "CARLA", "ORFAO", {}},
        {"record breaks its key", "1", "REPETIDA", "", {}},
        {"screen refused", "7", "RECUSADO", "", {"Nome recusado."}},
        {"silent abort", "7", "SILENCIO", "", {}},
    };
    Abre();
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        Mensagens().clear();
        // A failed save leaves the form in inclusion. It is put back by hand, which avoids the
        // question that the cancel action would ask.
        if (m_Form->go_Operacao != opConsulta)
            m_Form->go_Operacao = opConsulta, m_Form->ExibePagina(peGrid, nullptr);
        Inclui(QString::fromUtf8(c.cod), QString::fromUtf8(c.texto), QString::fromUtf8(c.item));
        // The 1 is ANA, stored by SetUp.
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM T_GRAV"), 1);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM T_GRAV_ITEM"), 0);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_AUDITORIA"), 0);
        EXPECT_EQ(m_Form->go_Operacao, opInclusao);
        EXPECT_EQ(m_Form->PgCntrlCadastro->currentWidget(), m_Form->TbShtDados);
        EXPECT_EQ(m_Form->EdtNome->text(), QString::fromUtf8(c.texto));
        EXPECT_TRUE(m_Form->ActnGravar->isEnabled());
        EXPECT_TRUE(m_Form->aposGravar.isEmpty());
        bool sucesso = false;
        // Looks through all the messages for number 15, the success message, since a failure may
        // record others.
        for (const TPedidoMensagem& m : Mensagens())
            sucesso |= m.numero == 15;
        EXPECT_FALSE(sucesso);
        if (!c.mensagens.isEmpty()) {
            ASSERT_EQ(Mensagens().size(), c.mensagens.size());
            EXPECT_EQ(Mensagens()[0].texto, c.mensagens[0]);
        }
        if (QByteArray(c.nome) == "silent abort") {
            EXPECT_TRUE(Mensagens().isEmpty());
        }
        // A database failure is told to the clerk.
        if (QByteArray(c.nome).contains("breaks")) {
            EXPECT_FALSE(Mensagens().isEmpty());
        }
    }
    // The same form then saves what is corrected.
    m_Form->EdtCodigo->setText(QStringLiteral("6"));
    // The form is still in the inclusion left by the last case, so correcting the fields and
    // saving again must be enough.
    m_Form->EdtNome->setText(QStringLiteral("CARLA"));
    m_Form->EdtItem->setText(QStringLiteral("ITEM"));
    m_Form->ActnGravar->trigger();
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM T_GRAV_ITEM WHERE COD = 6"), 1);
    // Exactly one row: nothing prepared by the failed attempts was written along with this save.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_AUDITORIA"), 1);
}

TEST_F(GravacaoCadastro, WhoSavesDecidesWhetherAnAuditRowIsWritten)
{
    struct TCaso {
        const char* nome;
        int usuario, tag;
        bool grava;
        int auditoria;
    };
    // The support id is refused with tag 799 and accepted with 800, the two sides of the limit.
    // Neither it nor the administrator's id leaves an audit row; the ordinary user does.
    const TCaso casos[] = {
        {"office user", 1, 100, true, 1},
        {"support user below form 800", 999999998, 799, false, 0},
        {"support user in form 800", 999999998, 800, true, 0},
        {"administrator", 999999999, 100, true, 0},
    };
    // Raised before each use, giving codes 11 to 14, so no case meets the key of another or of
    // record 1.
    int cod = 10;
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        TUsuarioLogado::UCIdUser = c.usuario;
        // Opened after the user is set, so the form is created under that user.
        Abre(c.tag);
        Mensagens().clear();
        // Audit rows of earlier cases stay in the table, so only the difference counts.
        const int antes = Conta("SELECT COUNT(*) FROM UC_AUDITORIA");
        Inclui(QString::number(++cod), QStringLiteral("PESSOA"));
        EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM T_GRAV WHERE COD = %1").arg(cod).toUtf8().constData()),
                  c.grava ? 1 : 0);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_AUDITORIA") - antes, c.auditoria);
        if (!c.grava) {
            ASSERT_FALSE(Mensagens().isEmpty());
            EXPECT_EQ(Mensagens().last().texto, "Usuário QUORVANTE não pode efetuar esta operação.");
            EXPECT_EQ(Mensagens().last().intervaloMs, 5000);
        }
    }
}

TEST_F(GravacaoCadastro, AnExitHandlerThatAbortsStopsTheSaveSilently)
{
    Abre();
    m_Form->ActnIncluir->trigger();
    m_Form->EdtCodigo->setText(QStringLiteral("8"));
    m_Form->EdtNome->setText(QStringLiteral("ABORTA"));
    m_Form->EdtNome->setFocus();
    QApplication::processEvents();
    // Without the focus there would be no FocusOut, the flag would never be raised and the test
    // would prove nothing.
    ASSERT_TRUE(m_Form->EdtNome->hasFocus());
    Mensagens().clear();
    // The save has to take the focus off the field before it writes, so that the exit handler can
    // still stop it.
    m_Form->ActnGravar->trigger();
    EXPECT_TRUE(m_Form->gv_AbortarGravar);
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM T_GRAV WHERE COD = 8"), 0);
    EXPECT_EQ(m_Form->go_Operacao, opInclusao);
    EXPECT_TRUE(m_Form->ActnGravar->isEnabled());
}

TEST_F(GravacaoCadastro, AnAlterationIsAuditedAndTheLastSearchRunsAgain)
{
    Abre();
    // As an SQL pattern, % matches any name, so the search brings the single record into the grid,
    // which the alteration needs.
    m_Form->LbldEdtPesquisarPorCadastro->setText(QStringLiteral("%"));
    m_Form->LocalizaRegistros(false);
    ASSERT_EQ(m_Form->CDSConsulta().QuantidadeRegistros(), 1);
    m_Form->ActnAlterar->trigger();
    ASSERT_EQ(m_Form->go_Operacao, opEdicao);
    m_Form->EdtNome->setText(QStringLiteral("ANA PAULA"));
    m_Form->ActnGravar->trigger();
    EXPECT_EQ(Escalar("SELECT NOME FROM T_GRAV WHERE COD = 1").toString(), "ANA PAULA");
    // Only the changed column is written: the city stays.
    EXPECT_EQ(Escalar("SELECT CIDADE FROM T_GRAV WHERE COD = 1").toString(), "SANTOS");
    const QString info = Escalar("SELECT INFORMACAO FROM UC_AUDITORIA WHERE OPERACAO = 'ALTERAÇÃO'").toString();
    EXPECT_TRUE(info.contains(QStringLiteral("ANA PAULA"))) << info.toStdString();
    // The grid shows the saved value.
    EXPECT_EQ(m_Form->CDSConsulta().CampoPorNome(QStringLiteral("NOME")).ComoTexto(), "ANA PAULA");

    // With an empty grid the search is not run again.
    m_Form->CDSConsulta().Fecha();
    // The new record is stored, but the closed query must stay closed after the save.
    Inclui("2", "BEATRIZ");
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM T_GRAV WHERE COD = 2"), 1);
    EXPECT_FALSE(m_Form->CDSConsulta().Ativo());
}

TEST_F(GravacaoCadastro, CancelAsksAndCloseIsRefusedWhileEditing)
{
    Abre();
    struct TCaso {
        const char* nome;
        bool inclusao;
        int resposta;
        TOperacao depois;
    };
    // The cases depend on their order: answering No leaves the form in the same operation, and the
    // following Yes case continues from there.
    const TCaso casos[] = {
        {"inclusion, No", true, RESP_NAO, opInclusao},
        {"inclusion, Yes", true, RESP_SIM, opConsulta},
        {"alteration, No", false, RESP_NAO, opEdicao},
        {"alteration, Yes", false, RESP_SIM, opConsulta},
    };
    // An alteration needs a current record, so the grid is filled before the loop.
    m_Form->LbldEdtPesquisarPorCadastro->setText(QStringLiteral("%"));
    m_Form->LocalizaRegistros(false);
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (m_Form->go_Operacao == opConsulta)
            (c.inclusao ? m_Form->ActnIncluir : m_Form->ActnAlterar)->trigger();
        m_Form->EdtNome->setText(QStringLiteral("DIGITADO"));
        // While data is being edited, close returns false and the window stays open.
        EXPECT_FALSE(m_Form->close());
        EXPECT_TRUE(m_Form->isVisible());
        Mensagens().clear();
        // The answer is given in advance, because the question is asked and answered inside the
        // trigger call.
        TApresentadorGravador::Global().Responde(c.resposta);
        m_Form->ActnCancelar->trigger();
        ASSERT_EQ(Mensagens().size(), 1);
        EXPECT_EQ(Mensagens()[0].numero, c.inclusao ? 13 : 14);
        EXPECT_EQ(Mensagens()[0].texto, c.inclusao ? QStringLiteral("Você deseja desistir da inclusão dos dados?")
                                                   : QStringLiteral("Você deseja desistir da alteração dos dados?"));
        EXPECT_EQ(m_Form->go_Operacao, c.depois);
        // The typed name survives a No and is blanked after a Yes.
        EXPECT_EQ(m_Form->EdtNome->text().isEmpty(), c.depois == opConsulta);
    }
    // The last case ended in opConsulta, where closing is allowed again.
    EXPECT_TRUE(m_Form->close());
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM T_GRAV"), 1);
}

}  // namespace
