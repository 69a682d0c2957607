/*
 * Drives the certificate protocol form through its own buttons and actions, over a database
 * holding one protocol in each of three states. A typical test opens the form with Abre, lists
 * rows with Pesquisa or the status filter, makes a row current with Seleciona and then clicks.
 * Outcomes are compared in the form's dataset, in the recorded messages and in the tables,
 * including the audit table. Selecting needs a listed grid, and listing needs an open form, so the
 * helpers have to be called in that order. Two tests call the static FinalizaProtocolo directly
 * and open no form.
 */
#include "acts/protocolo/FrmProtocoloCertidao.h"
#include "core/state/UsuarioLogado.h"
#include "core/widgets/BotaoNavegacao.h"
#include "core/system/ArquivoIni.h"
#include "registers/versao/FormStorage.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_HoraEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"
#include "tests/acts/ComBancoAtos.h"
#include "tests/support/ApresentadorGravador.h"
#include "users/audit/AuditoriaCadastro.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Fixture that owns the form and the three protocols. The helpers go through m_Form, so Abre has
// to come before Pesquisa, Listados or Seleciona; Status and Auditorias read the database and work
// without a form.
class FrmProtocoloCertidaoTest : public TTesteAtosComBanco {
protected:
    // The audit is installed after the base SetUp. User 7 is the number later expected in the
    // audit row.
    void SetUp() override
    {
        TTesteAtosComBanco::SetUp();
        InstalaAuditoriaCadastro();
        TUsuarioLogado::UCIdUser = 7;
        // Protocol 1 is waiting (A), 2 is in progress (E) and 3 is finalised (F). Tests rely on
        // these numbers, and the colour test even uses them as an index. Protocol 1 alone carries
        // a note, which lets a test see the note follow the selection.
        const char* linhas[] = {
            "INSERT INTO ATEND_PROTOCOLO (CODATEND_PROT, SOLICITANTE, NOME, TIPO, STATUS, ORIGEM, ANOTACAO) "
            "VALUES (1, 'JOSÉ', 'ANA', 'N', 'A', 'B', 'Levar RG')",
            "INSERT INTO ATEND_PROTOCOLO (CODATEND_PROT, SOLICITANTE, NOME, TIPO, STATUS, ORIGEM) "
            "VALUES (2, 'MARIA', 'BRUNO', 'O', 'E', 'C')",
            "INSERT INTO ATEND_PROTOCOLO (CODATEND_PROT, SOLICITANTE, NOME, TIPO, STATUS, ORIGEM) "
            "VALUES (3, 'PEDRO', 'CARLA', 'C', 'F', 'B')",
        };
        for (const char* l : linhas)
            Sql(QString::fromUtf8(l));
    }
    // The form goes first, while the base fixture is still up, and pending events are processed
    // before the base is taken down. The logged user is static, so it is put back to 0.
    void TearDown() override
    {
        m_Form.reset();
        QApplication::processEvents();
        TUsuarioLogado::UCIdUser = 0;
        TTesteAtosComBanco::TearDown();
    }
    // Builds, prepares and shows a form, then lets its events run. A second call destroys the form
    // of the first one, so references obtained earlier become invalid.
    TFrmProtocoloCertidao& Abre()
    {
        m_Form = std::make_unique<TFrmProtocoloCertidao>();
        m_Form->Cria();
        m_Form->show();
        QApplication::processEvents();
        return *m_Form;
    }
    // The search with an empty text, as the clerk runs it.
    void Pesquisa() { m_Form->findChild<QToolButton*>("SpdBtnLocalizar")->click(); }
    // Collects the protocol numbers in the dataset, sorted so that the listing order does not
    // matter. A dataset not yet opened counts as an empty list. The walk leaves the dataset past
    // its last row, so a test that needs a current row must select it afterwards.
    QList<int> Listados() const
    {
        QList<int> codigos;
        TDataSetMemoria& d = m_Form->CDSConsulta();
        if (!d.Ativo())
            return codigos;
        for (d.Primeiro(); !d.Fim(); d.Proximo())
            codigos << d.CampoPorNome("CODATEND_PROT").ComoInteiro();
        std::sort(codigos.begin(), codigos.end());
        return codigos;
    }
    // Makes the grid row of the protocol the current one.
    void Seleciona(int p_Codigo)
    {
        // Looks the number up in the grid's model instead of assuming a row position. ASSERT_NE
        // and FAIL return from this helper alone; the calling test is marked as failed but
        // continues.
        TModeloGrid* modelo = ModeloGridDe(*m_Form->cxGrdConsulta);
        ASSERT_NE(modelo, nullptr);
        const int coluna = modelo->ColunaDoCampo("CODATEND_PROT");
        for (int i = 0; i < modelo->rowCount(); ++i)
            if (modelo->index(i, coluna).data().toInt() == p_Codigo) {
                m_Form->cxGrdConsulta->setCurrentIndex(modelo->index(i, coluna));
                return;
            }
        FAIL() << "protocolo fora da grade: " << p_Codigo;
    }
    // The recorded texts in order. Comparing the whole list also proves that no further message
    // was shown.
    QStringList Mensagens() const
    {
        QStringList textos;
        for (const TPedidoMensagem& m : Gravador().mensagens)
            textos << m.texto;
        return textos;
    }
    QString Status(int p_Codigo) const
    {
        return Escalar(QStringLiteral("SELECT STATUS FROM ATEND_PROTOCOLO WHERE CODATEND_PROT = %1").arg(p_Codigo))
            .toString();
    }
    // Counts the audit rows of the protocol table alone, so entries about other tables do not
    // disturb the result.
    int Auditorias() const
    {
        return Escalar("SELECT COUNT(*) FROM UC_AUDITORIA WHERE TABELA = 'ATEND_PROTOCOLO'").toInt();
    }

    std::unique_ptr<TFrmProtocoloCertidao> m_Form;
};

// The form opens with waiting and in progress ticked, hence protocols 1 and 2. Including is not
// offered here: its button is hidden and its action disabled.
TEST_F(FrmProtocoloCertidaoTest, TheStatusFilterListsTheProtocolsOfTheTickedBoxes)
{
    TFrmProtocoloCertidao& f = Abre();
    EXPECT_TRUE(f.btnActnIncluir->isHidden());
    EXPECT_FALSE(f.ActnIncluir->isEnabled());
    Pesquisa();
    EXPECT_EQ(Listados(), (QList<int>{1, 2})) << "the starting states";

    // These are the seven ways to tick at least one of three boxes. The last one must remain
    // waiting plus in progress, because the refusal further down expects exactly those ticks to
    // come back.
    struct Caso {
        bool aguardando, emAndamento, finalizado;
        QList<int> listados;
    } casos[] = {
        {true, false, false, {1}},    {false, true, false, {2}},   {false, false, true, {3}},
        {true, false, true, {1, 3}},  {false, true, true, {2, 3}}, {true, true, true, {1, 2, 3}},
        {true, true, false, {1, 2}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.aguardando << c.emAndamento << c.finalizado);
        f.MnFiltroClick();
        EXPECT_EQ(f.PgCntrlCadastro->currentWidget(), f.TbShtFiltro);
        f.QZ_CheckBox_FiltroAguardando->setChecked(c.aguardando);
        f.QZ_CheckBox_FiltroEmAndamento->setChecked(c.emAndamento);
        f.QZ_CheckBox_FiltroFinalizado->setChecked(c.finalizado);
        // Confirming filters the list by itself, with no new search, and returns to the listing
        // page.
        f.BtnOkFiltro->click();
        EXPECT_EQ(f.PgCntrlCadastro->currentWidget(), f.TbShtConsulta);
        EXPECT_EQ(f.BtnAtivos_Inativos->toolTip(), QStringLiteral("Filtro Aplicado"));
        EXPECT_EQ(Listados(), c.listados);
    }

    // None ticked is refused, and the last confirmed states come back.
    Gravador().Limpa();
    f.MnFiltroClick();
    for (QCheckBox* c : {f.QZ_CheckBox_FiltroAguardando, f.QZ_CheckBox_FiltroEmAndamento, f.QZ_CheckBox_FiltroFinalizado})
        c->setChecked(false);
    f.BtnOkFiltro->click();
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Selecione pelo menos uma opção de Situação.")});
    EXPECT_EQ(f.PgCntrlCadastro->currentWidget(), f.TbShtFiltro);
    // The refusal leaves the boxes unticked on the filter page. Cancelling and opening the page
    // again must show the ticks of the last accepted filter, not the empty set just refused.
    f.BtnCancelarFiltro->click();
    f.MnFiltroClick();
    EXPECT_TRUE(f.QZ_CheckBox_FiltroAguardando->isChecked());
    EXPECT_TRUE(f.QZ_CheckBox_FiltroEmAndamento->isChecked());
    EXPECT_FALSE(f.QZ_CheckBox_FiltroFinalizado->isChecked());

    // The page refuses an empty choice, so the condition builder is called directly to reach this
    // case. With no box ticked it adds nothing to the condition.
    TCondicaoFiltro nenhuma;
    for (QCheckBox* c : {f.QZ_CheckBox_FiltroAguardando, f.QZ_CheckBox_FiltroEmAndamento, f.QZ_CheckBox_FiltroFinalizado})
        c->setChecked(false);
    f.MontaCondicaoFiltro(nenhuma);
    EXPECT_TRUE(nenhuma.Vazia());
}

// The filter is kept in an ini file under TEMP while the form is in use, but it must not carry
// over to the next opening.
TEST_F(FrmProtocoloCertidaoTest, EachOpeningStartsItsFilterFileFromTheStartingStates)
{
    TFrmProtocoloCertidao& f = Abre();
    const QString arquivo = f.gvo_FormStorage->Arquivo();
    EXPECT_EQ(QFileInfo(arquivo).absolutePath(), QFileInfo(Pasta() + "TEMP").absoluteFilePath());
    f.MnFiltroClick();
    f.QZ_CheckBox_FiltroAguardando->setChecked(false);
    f.QZ_CheckBox_FiltroFinalizado->setChecked(true);
    f.BtnOkFiltro->click();
    // Confirming the filter saves it at once: the section is the name of the check box and the key
    // is "checked".
    EXPECT_EQ(TArquivoIni(arquivo).LeTexto("QZ_CheckBox_FiltroFinalizado", "checked"), QStringLiteral("true"));

    // This destroys the first form, so f is not touched from here on. The file must already hold
    // the starting ticks before any filter is confirmed, which means that opening the form writes
    // them.
    TFrmProtocoloCertidao& outro = Abre();
    const TArquivoIni ini(outro.gvo_FormStorage->Arquivo());
    EXPECT_EQ(ini.LeTexto("QZ_CheckBox_FiltroAguardando", "checked"), QStringLiteral("true"));
    EXPECT_EQ(ini.LeTexto("QZ_CheckBox_FiltroEmAndamento", "checked"), QStringLiteral("true"));
    EXPECT_EQ(ini.LeTexto("QZ_CheckBox_FiltroFinalizado", "checked"), QStringLiteral("false"));
    Pesquisa();
    EXPECT_EQ(Listados(), (QList<int>{1, 2}));
}

// Finalises protocol 1, first answering no and then yes, and compares the question, the stored
// status, the grid row and the audit row.
TEST_F(FrmProtocoloCertidaoTest, FinalisingWritesTheStatusAndItsAuditRowAndMarksTheRow)
{
    TFrmProtocoloCertidao& f = Abre();
    Pesquisa();
    Seleciona(1);
    EXPECT_EQ(f.MemoAnotacoes->toPlainText(), QStringLiteral("Levar RG"));

    // The answer is prepared before the click, because the question is asked inside it. A no must
    // leave the status at A.
    Gravador().Responde(RESP_NAO);
    f.BtnFinalizar->click();
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, QStringLiteral("Finalizar Protocolo: 1\r\nSolicitante: JOSÉ\r\nConfirma?"));
    EXPECT_EQ(Status(1), QStringLiteral("A"));

    Gravador().Limpa();
    Gravador().Responde(RESP_SIM);
    f.BtnFinalizar->click();
    EXPECT_EQ(Status(1), QStringLiteral("F"));
    // Index 0 is the question again and index 1 the success notice, which carries an interval of
    // 5000 ms.
    ASSERT_EQ(Gravador().mensagens.size(), 2);
    EXPECT_EQ(Gravador().mensagens[1].texto, QStringLiteral("Protocolo finalizado com sucesso."));
    EXPECT_EQ(Gravador().mensagens[1].intervaloMs, 5000);
    // The current row of the dataset shows the new status without another search.
    EXPECT_EQ(f.CDSConsulta().CampoPorNome("NOMESTATUS").ComoTexto(), QStringLiteral("FINALIZADO"));
    // The columns are joined into one text so that a single comparison covers the whole audit row.
    // The 7 comes from the user set in SetUp, and the key is stored as a condition, "CODATEND_PROT
    // = 1".
    EXPECT_EQ(Escalar("SELECT OPERACAO || '|' || CHAVE || '|' || FORMULARIO || '|' || APELIDO_AUDITORIA || '|' || "
                      "UCIDUSER || '|' || EMPRESADUXOR || '|' || CAST(INFORMACAO AS VARCHAR(100)) FROM UC_AUDITORIA "
                      "WHERE TABELA = 'ATEND_PROTOCOLO'")
                  .toString(),
              QStringLiteral("ALTERAÇÃO|CODATEND_PROT = 1|FrmProtocoloCertidao|ATEND_PROTOCOLO|7|01|"
                             "Finalização de Protocolo: 1"));

    // The row now finalised is refused as well.
    Gravador().Limpa();
    f.BtnFinalizar->click();
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Protocolo já está finalizado.")});
}

// Three refusals, each with a single message and no confirmation question: nothing selected,
// already finalised, and not on the listing page.
TEST_F(FrmProtocoloCertidaoTest, FinalisingIsRefusedWithItsMessageOnly)
{
    TFrmProtocoloCertidao& f = Abre();
    f.BtnFinalizar->click();
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Nenhum Protocolo selecionado para finalizar.")});

    f.MnFiltroClick();
    // The two starting ticks stay on, so adding this one lists all three protocols and makes both
    // 3 and 2 selectable.
    f.QZ_CheckBox_FiltroFinalizado->setChecked(true);
    f.BtnOkFiltro->click();
    Seleciona(3);
    Gravador().Limpa();
    f.BtnFinalizar->click();
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Protocolo já está finalizado.")});

    Seleciona(2);
    f.ActnAlterar->trigger();
    ASSERT_EQ(f.PgCntrlCadastro->currentWidget(), f.TbShtDados);
    Gravador().Limpa();
    // Protocol 2 could be finalised from the listing, so the page being shown is what causes this
    // refusal.
    f.BtnFinalizar->click();
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Opção disponível somente na tela de consulta.")});
    EXPECT_EQ(Status(2), QStringLiteral("E"));
    EXPECT_EQ(Auditorias(), 0);
}

// Every field that is changed or left alone here is later read back from the table, to separate
// what the form copies from what it just displays.
TEST_F(FrmProtocoloCertidaoTest, AnAlterationCopiesOnlyTheEditableFieldsAndNeedsTheRelease)
{
    // Filled in before the form searches, so the data page has an hour, a book and a term to show.
    // Book and term must survive the alteration untouched.
    Sql("UPDATE ATEND_PROTOCOLO SET TELEFONE = '88887777', HORARETIRA = '14:30', LIVRO = 3, FOLHA = 20, TERMO = 150 "
        "WHERE CODATEND_PROT = 2");
    // This fixture does not ask for release 48 by itself, so the test switches it on before
    // saving.
    PedeSupervisor(48);
    TFrmProtocoloCertidao& f = Abre();
    Pesquisa();
    Seleciona(2);
    f.ActnAlterar->trigger();
    ASSERT_EQ(f.PgCntrlCadastro->currentWidget(), f.TbShtDados);
    EXPECT_EQ(f.LblEdtCodigo->text(), QStringLiteral("2"));
    EXPECT_EQ(f.QZ_TextEdit_Solicitante->text(), QStringLiteral("MARIA"));
    EXPECT_TRUE(f.QZ_TextEdit_Solicitante->isReadOnly());
    EXPECT_EQ(f.QZ_HoraEdit_Entrega->text(), QStringLiteral("14:30"));
    EXPECT_EQ(f.QZ_ComboSelecao_Tipo->GetSigla(), QStringLiteral("O"));
    EXPECT_EQ(f.QZ_ComboSelecao_Situacao->GetSigla(), QStringLiteral("E"));
    EXPECT_TRUE(f.RdBtnCRC->isChecked());
    EXPECT_EQ(f.QZ_ValidadorNum_Ordem->GetValueAsInteger(), 150);

    // A read-only line edit still accepts setText from code, so this puts a false name on screen
    // that saving has to ignore.
    f.QZ_TextEdit_Solicitante->setText("OUTRO");  // read only: never copied
    f.QZ_TextEdit_Nome->setText("BRUNO LIMA");
    f.QZ_HoraEdit_Entrega->clear();
    f.QZ_ComboSelecao_Situacao->SetTexto("A", 0);
    f.RdBtnBalcao->setChecked(true);
    // Allows the release that saving is about to ask for; the request must still name MARIA, the
    // stored applicant.
    m_Libera = true;
    f.ActnGravar->trigger();
    ASSERT_EQ(m_Pedidos.size(), 1);
    EXPECT_TRUE(m_Pedidos[0].startsWith(QStringLiteral("0048|/CProtocolo: 2 Solicitante: MARIA")));
    // Name, status and origin change (BRUNO to BRUNO LIMA, E to A, C to B), while the applicant,
    // book 3 and term 150 stay as they were.
    EXPECT_EQ(Escalar("SELECT SOLICITANTE || '|' || NOME || '|' || STATUS || '|' || ORIGEM || '|' || LIVRO || '|' || "
                      "TERMO FROM ATEND_PROTOCOLO WHERE CODATEND_PROT = 2")
                  .toString(),
              QStringLiteral("MARIA|BRUNO LIMA|A|B|3|150"));
    EXPECT_TRUE(Escalar("SELECT HORARETIRA FROM ATEND_PROTOCOLO WHERE CODATEND_PROT = 2").isNull())
        << "an hour left blank is no hour";
}

// The two highest user numbers finalise without leaving an audit row. The number just below them,
// 999999997, marks the limit and is audited like an ordinary user.
TEST_F(FrmProtocoloCertidaoTest, SupportUsersFinaliseWithoutAuditRow)
{
    struct Caso {
        int usuario;
        int auditorias;
    } casos[] = {{999999997, 1}, {999999998, 0}, {999999999, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.usuario);
        // The previous pass left the protocol at F and perhaps an audit row, so both are put back;
        // otherwise the count would add up across users.
        Sql("UPDATE ATEND_PROTOCOLO SET STATUS = 'A' WHERE CODATEND_PROT = 1");
        Sql("DELETE FROM UC_AUDITORIA");
        TUsuarioLogado::UCIdUser = c.usuario;
        EXPECT_TRUE(TFrmProtocoloCertidao::FinalizaProtocolo(1));
        EXPECT_EQ(Status(1), QStringLiteral("F"));
        EXPECT_EQ(Auditorias(), c.auditorias);
    }
}

// Status and audit row stand or fall together: when the audit insert fails, the new status must
// not remain.
TEST_F(FrmProtocoloCertidaoTest, AFailingAuditRowLeavesTheStatusAsItWas)
{
    // The check rejects audit rows about the protocol table, which makes that insert fail inside
    // the database without touching the form's code.
    Sql("ALTER TABLE UC_AUDITORIA ADD CONSTRAINT CK_TESTE_AUDITORIA CHECK (TABELA <> 'ATEND_PROTOCOLO')");
    EXPECT_FALSE(TFrmProtocoloCertidao::FinalizaProtocolo(1));
    EXPECT_EQ(Status(1), QStringLiteral("A"));
    EXPECT_FALSE(Gravador().mensagens.isEmpty()) << "the database error is shown";
}

// Paints single cells into an image and reads one pixel, so the delegate's real output is compared
// and not just the colour function.
TEST_F(FrmProtocoloCertidaoTest, StatusCellsArePaintedInTheirColours)
{
    TFrmProtocoloCertidao& f = Abre();
    f.MnFiltroClick();
    f.QZ_CheckBox_FiltroFinalizado->setChecked(true);
    f.BtnOkFiltro->click();
    TModeloGrid* modelo = ModeloGridDe(*f.cxGrdConsulta);
    ASSERT_NE(modelo, nullptr);
    const int situacao = modelo->ColunaDoCampo("NOMESTATUS");
    const int solicitante = modelo->ColunaDoCampo("SOLICITANTE");
    ASSERT_GE(situacao, 0);
    // Ordered by protocol number: index 0 is waiting, 1 in progress, 2 finalised. The protocol is
    // read from the grid row, so the order of the rows does not matter.
    const QColor esperadas[] = {QColor(255, 213, 141), QColor(0, 128, 64), QColor(0, 128, 192)};
    const int codigo = modelo->ColunaDoCampo("CODATEND_PROT");
    for (int linha = 0; linha < modelo->rowCount(); ++linha) {
        const int protocolo = modelo->index(linha, codigo).data().toInt();
        SCOPED_TRACE(protocolo);
        for (int coluna : {situacao, solicitante}) {
            // The magenta fill is none of the three status colours, so a cell the delegate leaves
            // unpainted cannot pass for a coloured one.
            QImage imagem(120, 20, QImage::Format_RGB32);
            imagem.fill(Qt::magenta);
            {
                // The inner block ends the painter before the image is read.
                QPainter pintor(&imagem);
                QStyleOptionViewItem opcao;
                opcao.initFrom(f.cxGrdConsulta);
                opcao.rect = imagem.rect();
                f.cxGrdConsulta->itemDelegate()->paint(&pintor, opcao, modelo->index(linha, coluna));
            }
            // Two pixels from the right edge and near the top, away from where left-aligned text
            // would be, so the pixel shows the background.
            const QColor canto = imagem.pixelColor(118, 2);
            if (coluna == situacao)
                EXPECT_EQ(canto, esperadas[protocolo - 1]);
            else
                EXPECT_TRUE(std::none_of(std::begin(esperadas), std::end(esperadas),
                                         [&](const QColor& c) { return c == canto; }));
        }
    }
    // The status name is matched without its surrounding blanks. The font goes with the
    // background: white for in progress, black for waiting.
    QColor fundo, fonte;
    EXPECT_TRUE(TFrmProtocoloCertidao::CoresSituacao(QStringLiteral("  EM ANDAMENTO "), fundo, fonte));
    EXPECT_EQ(fonte, QColor(Qt::white));
    EXPECT_TRUE(TFrmProtocoloCertidao::CoresSituacao(QStringLiteral("AGUARDANDO"), fundo, fonte));
    EXPECT_EQ(fonte, QColor(Qt::black));
}

}  // namespace
