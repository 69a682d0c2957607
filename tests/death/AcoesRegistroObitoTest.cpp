// The death form's actions on an entry of its search grid, under the
// offscreen platform on a real database, driven by object names: the print
// dispatcher with its signer dialog, act, seal and free-of-charge flag for a
// death and a stillbirth, the guard of every way out, the CRC copy, the
// annotation form by class name, the situation dialog, document management,
// the SIRC stamp, the registry number and where the actions sit.
#include "acts/certidao/FrmSelExtraiCertidao.h"
#include "acts/movimento/Atos_movimentoCTR.h"
#include "acts/movimento/LivroSigEx.h"
#include "acts/selecao/FrmSelecaoAto.h"
#include "acts/selo/FrmMostraSelo.h"
#include "entries/averbacao/AbreAverbacao.h"
#include "entries/sirc/FrmSIRC_DataEnvio.h"
#include "core/base/Matricula.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/PastaPrograma.h"
#include "core/widgets/Processando.h"
#include "core/widgets/RegistroFormularios.h"
#include "death/registro/FrmRegistroObito.h"
#include "death/situacao/FrmSituacaoRegObito.h"
#include "documents/ged/FrmGEDParametros.h"
#include "documents/ged/FrmGED_Visualizacao.h"
#include "documents/word/DocumentoWord.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "tests/death/DocumentosObitoTeste.h"
#include "users/liberacao/FrmLiberarTransacao.h"
#include "tests/support/TodosOsDireitos.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using T = TObitoCTR;

// What the signer dialog showed.
struct TDialogoVisto {
    // Filled by position in Janela(): the window title, the title label inside the dialog and the
    // message label, in that order.
    QString titulo, rotulo, mensagem;
    // The state of the free-of-charge box as the dialog opened: gratuito is its tick, escolha
    // whether the clerk may change it.
    bool gratuito = false, escolha = false;
};

// The fee texts of the print: a term and a death's first certificate say
// "Isento." whatever the flag; otherwise the flag decides.
enum class TEmol { Isento, Gratuito, Pago };

// Drives the real form and lets Janela() answer each dialog it opens. A test sets the m_ members
// to choose the answers, triggers an action, then reads what the dialogs showed, the documents
// handed to the opener and the rows in the database.
class AcoesRegistroObito : public TTesteDocumentosObito {
protected:
    void SetUp() override
    {
        // Comes first: the template folder and the inserts below need the folder and the database
        // that the base prepares.
        TTesteDocumentosObito::SetUp();
        m_Ambiente = std::make_unique<TAmbienteModelos>(TTesteComBanco::Pasta(), "https://selo.exemplo.test/?s=");
        // Sends modal windows to Janela() instead of letting them wait for a user, which would
        // hang the run.
        m_Modal = [this](QDialog& p_Janela) { return Janela(p_Janela); };
        // Hands over the address of a member, so TearDown must put nullptr back before the fixture
        // dies.
        DefineFonteDireitos(&m_Direitos);
        RegistraFormulariosGED();
        // This state is static and shared by the whole program, not held by the form, so it has to
        // be in place before a form is created.
        TUsuarioLogado::UCIdUser = 7;
        TUsuarioLogado::CodigoDUXOR = "1";
        // Program-wide too; TearDown sets it back to false for the tests that follow.
        TCartorio::SeloDigitalAtivo = true;
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES "
            "(1, 'MARIA', 'A', 'S', 'Escrevente', 'Escrevente')");
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES "
            "(2, 'CLARA', 'A', 'S', 'Escrevente', 'Escrevente')");
        // Ties the copy act to its seals: act 1 points at this classification, and its letters ABC
        // are those of the nine stock seals inserted below.
        Sql("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (1, 'ABC', 1.5)");
        // A registration seal left, so that a new entry may start.
        Sql("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (2, 'IGB', 0)");
        Sql("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES (50, 'IGB00050-050', 'D', 'IGB', "
            "'DG')");
        // The price of 20 is what a paid document must show as "R$ 20,00". The colour and the
        // classification match the ABC seals, so an act has stock to draw on.
        Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, UTILIZA_SELO, "
            "POSSUI_FAIXA, STATUS, COR_SELO, IDSELO_CLASSIF) VALUES (1, 214, 'CERTIDÃO', 'CERTIDÃO', 'RECIBO 214', 20, "
            "'S', 'N', 'A', 'DG', 1)");
        // Nine seals, ABC00001-001 to ABC00009-009. The longest test records five acts, four in
        // its table and one free copy, so the stock does not run out.
        for (int i = 1; i <= 9; ++i)
            Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES "
                               "(%1, 'ABC0000%1-00%1', 'D', 'ABC', 'DG')")
                    .arg(i));
        // Each template opens with its own name, which lets a test tell which one was printed. The
        // layout name, seal in brackets, fees is what the startsWith and endsWith checks rely on,
        // so a change here reaches all of them.
        for (const char* modelo : {"TERMO_OBITO", "CERT_OBITO", "CERT_OBITO_2VIA", "CERT_OBITO_TEOR_INTEIRO",
                                   "TERMO_NATIMORTO", "CERT_NATIMORTO", "CERT_NATIMORTO_2VIA",
                                   "CERT_OBITO_TEOR_NATIMORTO", "GUIA_SEPULT", "COMUNICACAO_OBITO"})
            m_Ambiente->Modelo(QString(modelo) + ".DOT", {QString(modelo) + ": #NOME# [#NUMERO_SELO#] #EMOLUMENTOS#"});
    }
    void TearDown() override
    {
        // The form goes first, while the database, the templates and the rights it uses still
        // exist. The events it left pending then run before those are taken away.
        m_Form.reset();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        m_Ambiente.reset();
        DefineFonteDireitos(nullptr);
        TUsuarioLogado::CodigoDUXOR.clear();
        TCartorio::SeloDigitalAtivo = false;
        // The last seal is kept in a static, so without this a later test could print a seal taken
        // in this one.
        TAtos_movimentoCTR::UltimoSeloObtido.clear();
        TTesteDocumentosObito::TearDown();
    }

    // No window waits on a user: each is answered here.
    int Janela(QDialog& p_Janela)
    {
        if (auto* d = qobject_cast<TFrmSelExtraiCertidao*>(&p_Janela)) {
            d->show();
            // Noted before the tick below, so the record shows what the clerk would have found and
            // not what the test changed.
            m_Vistos.push_back({d->windowTitle(), d->LblTitulo->text(), d->LblMensagem->text(),
                                d->QZ_CheckBox_Gratuito->isChecked(), d->QZ_CheckBox_Gratuito->isEnabled()});
            if (m_MarcaGratuito)
                d->QZ_CheckBox_Gratuito->setChecked(true);
            // The slots are called directly: the dialog is shown but never run modally, so control
            // comes straight back here.
            if (m_FechaAssinante)
                d->BtnFecharClick();
            else
                d->BtnGerarDocumentoClick();
            d->hide();
            // The answer follows the dialog's own release flag and not its result, so a print that
            // the dialog turned down comes back as rejected even after the generate button.
            return d->gv_Liberado ? int(QDialog::Accepted) : int(QDialog::Rejected);
        }
        if (auto* a = qobject_cast<TfrmSelecaoAto*>(&p_Janela)) {
            a->show();
            ++m_AtosAbertos;
            // A disabled choice means that the caller already settled whether the act is recorded,
            // leaving the clerk to confirm or cancel.
            m_AtoFixo = !a->RdGrpSelecao->isEnabled();
            // Read before any click, so it is the value kind the print asked for: "N" for a normal
            // act, "G" once the copy is ticked free.
            m_ValorAto = a->QZ_ComboSelecao_ValorAto->GetSigla();
            if (m_Ato == TAto::Cancela) {
                a->BtBtnCancelar->click();
            } else {
                (m_Ato == TAto::Grava ? a->RdBtnGerarLancamento : a->RdBtnSomenteConsulta)->click();
                a->BtBtnConfirmar->click();
            }
            // A dialog still visible after the click refused to close, for instance on failed
            // checks. Its result would then say nothing, so it counts as rejected.
            const int r = a->isVisible() ? int(QDialog::Rejected) : a->result();
            a->hide();
            return r;
        }
        // Only shows the seal that was taken; accepting it lets the print go on.
        if (qobject_cast<TFrmMostraSelo*>(&p_Janela))
            return QDialog::Accepted;
        if (auto* l = qobject_cast<TFrmLiberarTransacao*>(&p_Janela)) {
            // Kept even when the release is about to be refused, so a test can check that it was
            // asked for and with what text.
            m_Pedidos << l->LinhasSolicitacao.join('|');
            if (!m_Libera)
                return int(QDialog::Rejected);
            // The supervisor releases it.
            l->show();
            // Every requested item is ticked before the supervisor signs. The sign-in works only
            // in a test that has created this supervisor, as the situation test does.
            for (int i = 0; i < l->ChkLBItens->count(); ++i)
                l->ChkLBItens->item(i)->setCheckState(Qt::Checked);
            l->EdtSupervisor->setText("CIVIL");
            l->EdtSenha->setText("senha");
            l->BtBtnLiberarTransacao->click();
            l->hide();
            return l->result();
        }
        // Any other window goes to the test's own handler. With none set it is rejected, so an
        // unexpected window closes without holding up the run.
        return m_Outra ? m_Outra(p_Janela) : int(QDialog::Rejected);
    }

    // The form on its search page showing the entry.
    TFrmRegistroObito& Abre(int p_Codigo)
    {
        // The form is created once for each test and kept; later calls only reload its grid. A
        // test that needs a fresh form must reset m_Form first.
        if (!m_Form) {
            m_Form = std::make_unique<TFrmRegistroObito>();
            m_Form->Cria();
            m_Form->show();
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
        }
        // Reloading by key leaves exactly one row, the entry asked for, so the actions that work
        // on the current row act on it.
        EXPECT_TRUE(FormRegistroCivil::RecarregaGradePorChave(*m_Form, TObitoCTR::Especie(QString()),
                                                              p_Codigo));
        EXPECT_EQ(m_Form->CDSConsulta().QuantidadeRegistros(), 1);
        return *m_Form;
    }
    // Reads the row held by the form, not the database. Needs Abre() first, because m_Form is used
    // without a check.
    QString Grade(const char* p_Coluna) { return m_Form->CDSConsulta().CampoPorNome(p_Coluna).ComoTexto().trimmed(); }
    // The body of the last document handed to the opener.
    QString UltimoDocumento() const
    {
        // Opens the file itself, so what is checked is the finished document. No document gives an
        // empty text and an unreadable one a marker, and either fails the comparisons with
        // something readable.
        const QStringList& a = m_Ambiente->abridor.arquivos;
        if (a.isEmpty())
            return QString();
        TDocumentoWord lido;
        return lido.Abre(a.last()) ? lido.TextoCorpo().trimmed() : QString("<ilegível>");
    }
    // Counts from the start of the test and never goes back, so tests compare it with an earlier
    // reading.
    int Documentos() const { return m_Ambiente->abridor.arquivos.size(); }
    int Movimentos(int p_Codigo) const
    {
        return Escalar(QStringLiteral("SELECT COUNT(*) FROM ATOS_MOV_REG WHERE CODOBITO = %1").arg(p_Codigo)).toInt();
    }
    // A column of the entry's last copy act.
    QString DoUltimoAto(int p_Codigo, const char* p_Coluna) const
    {
        // The newest act is the one with the highest ID_MOVIMENTO. The seal tables are joined with
        // LEFT JOIN so that an act without a seal is still found. The column goes into the SQL as
        // text, so it must be a fixed name with its alias, such as "E.NUMERO" or "M.FOLHA".
        return Escalar(QStringLiteral("SELECT %1 FROM ATOS_MOV_REG R JOIN ATOS_MOVIMENTO M ON M.ID_MOVIMENTO = "
                                      "R.ID_MOVIMENTO LEFT JOIN SELO_MOVIMENTO S ON S.ID_MOVIMENTO = M.ID_MOVIMENTO "
                                      "LEFT JOIN SELO_ESTOQUE E ON E.ID_SELO = S.ID_SELO WHERE R.CODOBITO = %2 ORDER "
                                      "BY R.ID_MOVIMENTO DESC ROWS 1")
                           .arg(QString::fromLatin1(p_Coluna))
                           .arg(p_Codigo))
            .toString()
            .trimmed();
    }
    // Nothing of a print is left behind on any way out.
    void NadaFicou(TFrmRegistroObito& f)
    {
        // The three traces of an unfinished print: the button panel still disabled, a signer
        // dialog still owned by the form, the progress window still on screen.
        EXPECT_TRUE(f.PnlBotoesConsulta->isEnabled());
        EXPECT_TRUE(f.findChildren<TFrmSelExtraiCertidao*>().isEmpty());
        // Progress windows belong to no form, so the top-level ones are searched. One that exists
        // but is hidden is accepted.
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<TfrmProcessando*>(w) && w->isVisible());
    }

    // The answers Janela() can give the act dialog: record the act, confirm as a consultation with
    // nothing recorded, or cancel, which also stops the document.
    enum class TAto { Grava, SemAto, Cancela };
    TAto m_Ato = TAto::Grava;
    // Describes the last act dialog only; each new one overwrites it.
    bool m_AtoFixo = false;
    // Adds up over the test until it is set back to zero, so some checks below expect a running
    // total.
    int m_AtosAbertos = 0;
    QString m_ValorAto;  // the value kind the act dialog opened with
    // Stays in force for all the prints that follow until the test turns it off.
    bool m_MarcaGratuito = false;
    bool m_FechaAssinante = false;
    std::vector<TDialogoVisto> m_Vistos;
    // One entry for each release asked for, with its lines joined by a bar.
    QStringList m_Pedidos;
    // False refuses a release without filling in the dialog; true needs a supervisor in the
    // database.
    bool m_Libera = false;
    std::function<int(QDialog&)> m_Outra;
    std::unique_ptr<TAmbienteModelos> m_Ambiente;
    TTodosOsDireitos m_Direitos;
    // Declared after the templates and the rights, so it would be destroyed before them even
    // without the reset in TearDown.
    std::unique_ptr<TFrmRegistroObito> m_Form;
};

// Runs the same checks over a table of twelve prints, six kinds for a death and the same six for a
// stillbirth, then repeats two of them with the free box ticked.
TEST_F(AcoesRegistroObito, EachPrintActionOfADeathAndAStillbirthByTheTable)
{
    // The apostrophe has to come through the insert, the dialog message and the document
    // unchanged.
    const int obito = Entrada("N", QString(), "JOSÉ D'ÁVILA");
    // Each entry gets a registration seal of its own number, so a document with the seal of the
    // wrong entry shows up.
    SeloDoRegistro(obito, 101, "REG00000101");
    const int natimorto = Entrada("S", QString(), "NATIMORTO DE ROSA");
    SeloDoRegistro(natimorto, 102, "REG00000102");
    TFrmRegistroObito& f = Abre(obito);
    // The columns gratuito and escolha are opposites in all the rows: where the box starts ticked
    // it is locked. The burial guide starts ticked and still prints its fee as paid, so the box
    // does not foretell the fee text. Only the two copy kinds open the act dialog.
    const struct {
        bool natimorto;
        QAction* acao;
        const char* titulo;
        const char* modelo;
        bool gratuito, escolha, ato;
        TEmol emol;
    } casos[] = {
        {false, f.ActnGerarTermo, "Termo de Óbito", "TERMO_OBITO", true, false, false, TEmol::Isento},
        {false, f.ActnGerarCertidao, "", "CERT_OBITO", true, false, false, TEmol::Isento},
        {false, f.Actn2ViaCertidao, "", "CERT_OBITO_2VIA", false, true, true, TEmol::Pago},
        {false, f.ActnCertidaoInteiroTeor, "", "CERT_OBITO_TEOR_INTEIRO", false, true, true, TEmol::Pago},
        {false, f.ActnGuiaSepultamento, "Guia de Sepultamento", "GUIA_SEPULT", true, false, false, TEmol::Pago},
        {false, f.ActnComunicacao, "", "COMUNICACAO_OBITO", false, true, false, TEmol::Pago},
        {true, f.ActnGerarTermo, "Termo de Óbito - Natimorto", "TERMO_NATIMORTO", true, false, false, TEmol::Gratuito},
        {true, f.ActnGerarCertidao, "Certidão de Óbito - Natimorto", "CERT_NATIMORTO", true, false, false,
         TEmol::Gratuito},
        {true, f.Actn2ViaCertidao, "2ª Via de Óbito - Natimorto", "CERT_NATIMORTO_2VIA", false, true, true, TEmol::Pago},
        {true, f.ActnCertidaoInteiroTeor, "Certidão de Inteiro Teor - Natimorto", "CERT_OBITO_TEOR_NATIMORTO", false,
         true, true, TEmol::Pago},
        {true, f.ActnGuiaSepultamento, "Guia de Sepultamento", "GUIA_SEPULT", true, false, false, TEmol::Pago},
        {true, f.ActnComunicacao, "", "COMUNICACAO_OBITO", false, true, false, TEmol::Pago},
    };
    for (const auto& c : casos) {
        const int codigo = c.natimorto ? natimorto : obito;
        const QString nome = c.natimorto ? "NATIMORTO DE ROSA" : "JOSÉ D'ÁVILA";
        SCOPED_TRACE(std::string(c.modelo) + (c.natimorto ? " (natimorto)" : ""));
        // Puts the grid on the entry of this row; the table moves from the death to the stillbirth
        // halfway.
        Abre(codigo);
        m_Vistos.clear();
        m_AtosAbertos = 0;
        // Taken before the trigger because earlier rows have left acts and documents behind; only
        // the difference counts.
        const int antes = Movimentos(codigo), documentos = Documentos();
        // Triggering a disabled action does nothing, which would otherwise look like a signer
        // dialog that failed to open.
        ASSERT_TRUE(c.acao->isEnabled());
        c.acao->trigger();
        // Has to stop the test: the checks below read the first element.
        ASSERT_EQ(m_Vistos.size(), 1u) << Textos().join("|").toStdString();
        EXPECT_EQ(m_Vistos[0].titulo, c.titulo);
        EXPECT_EQ(m_Vistos[0].rotulo, c.titulo);
        EXPECT_EQ(m_Vistos[0].mensagem, "Impressão de documento de:\r\n" + nome);
        EXPECT_EQ(m_Vistos[0].gratuito, c.gratuito);
        EXPECT_EQ(m_Vistos[0].escolha, c.escolha);
        EXPECT_EQ(m_AtosAbertos, c.ato ? 1 : 0);
        EXPECT_EQ(Movimentos(codigo), antes + (c.ato ? 1 : 0));
        // Stops here when nothing was printed, or UltimoDocumento() would return the document of
        // the row before and mislead the checks.
        ASSERT_EQ(Documentos(), documentos + 1) << Textos().join("|").toStdString();
        // A copy carries the seal of the act it recorded; the other kinds the entry's own.
        const QString selo = c.ato ? DoUltimoAto(codigo, "E.NUMERO") : c.natimorto ? "REG00000102" : "REG00000101";
        // An empty number would turn the text expected below into a pair of empty brackets and
        // hide a missing seal.
        ASSERT_FALSE(selo.isEmpty());
        const QString texto = UltimoDocumento();
        // The colon after the template name matters: without it CERT_OBITO would also match the
        // start of CERT_OBITO_2VIA.
        EXPECT_TRUE(texto.startsWith(QString(c.modelo) + ": " + nome + " [" + selo + "] ")) << texto.toStdString();
        switch (c.emol) {
        case TEmol::Isento: EXPECT_TRUE(texto.endsWith("Emolumentos: Isento.")) << texto.toStdString(); break;
        case TEmol::Gratuito: EXPECT_TRUE(texto.endsWith("Emolumentos: Gratuito.")) << texto.toStdString(); break;
        case TEmol::Pago:
            // The amount is the price given to the act in SetUp. It is looked for anywhere in the
            // text, as further fees may follow it.
            EXPECT_TRUE(texto.contains("Emolumentos: R$ 20,00")) << texto.toStdString();
            break;
        }
        if (c.ato) {
            // The act of group Obito opened at the normal value, booked in the death book for a stillbirth too.
            EXPECT_EQ(m_ValorAto, "N");
            // The expected value goes through the same formatter as the act, so this checks the
            // kind of book and its number, not the format.
            EXPECT_EQ(DoUltimoAto(codigo, "M.LIVRO"), FormataLivroRegistro_SIG_EX("OBITO", "7"));
            // The page padded to three digits (the act keeps no front-side letter).
            EXPECT_EQ(DoUltimoAto(codigo, "M.FOLHA"), "021");
            EXPECT_EQ(DoUltimoAto(codigo, "M.GRATUITO"), "N");
        }
        NadaFicou(f);
    }

    // A copy ticked free: its act and document are free.
    Abre(obito);
    // Ticked by Janela() in the signer dialog, as a clerk would; the act dialog must then open at
    // "G", as checked below.
    m_MarcaGratuito = true;
    f.Actn2ViaCertidao->trigger();
    EXPECT_EQ(m_ValorAto, "G");
    EXPECT_EQ(DoUltimoAto(obito, "M.GRATUITO"), "S");
    EXPECT_TRUE(UltimoDocumento().endsWith("Emolumentos: Gratuito.")) << UltimoDocumento().toStdString();
    // The communication ticked free still records no act and prints as not free.
    const int atos = Movimentos(obito);
    // Set back to zero because the free copy just above opened an act dialog of its own.
    m_AtosAbertos = 0;
    f.ActnComunicacao->trigger();
    EXPECT_EQ(m_AtosAbertos, 0);
    EXPECT_EQ(Movimentos(obito), atos);
    EXPECT_TRUE(UltimoDocumento().contains("Emolumentos: R$ 20,00")) << UltimoDocumento().toStdString();
    // Turned off so that nothing after this point prints as free.
    m_MarcaGratuito = false;
}

// The last seal taken is kept program-wide. The test plants the seal of one entry there and prints
// others, to show that a document takes its seal from its own entry or act.
TEST_F(AcoesRegistroObito, ABurialGuideRightAfterAnotherEntrysActCarriesThisEntrysOwnSeal)
{
    // Gets no registration seal, so the only seal it can have is the one its act takes below.
    const int outra = Entrada("N", QString(), "OUTRA PESSOA");
    const int codigo = Entrada("N", QString(), "BIA D'ÁVILA");
    SeloDoRegistro(codigo, 103, "REG00000103");
    const int semSelo = Entrada("N", QString(), "SEM SELO");
    // Another entry's act takes a seal: the program-wide last seal is now that one.
    TTipoValorAto tipo = tvaNormal;
    // Records the act directly, with no print and no form, so the static last seal is the only
    // thing that could carry over into the prints below.
    ASSERT_GT(TAtos_movimentoCTR::Selecionar_E_Gerar_Ato(TGrupoAtos::Obito, Hoje(), nullptr, "C7", "021F", "021F", 1,
                                                         "N", tipo, tamSecundario, "N", "", 1, {"OUTRA PESSOA"}, {},
                                                         tbrOBITO, outra, false, "N", QString(), 0, QString()),
              1);
    const QString seloOutra = DoUltimoAto(outra, "E.NUMERO");
    ASSERT_FALSE(seloOutra.isEmpty());
    // The premise of the test: if the static did not hold the other entry's seal, the prints could
    // not show that they ignore it.
    ASSERT_EQ(TAtos_movimentoCTR::UltimoSeloObtido, seloOutra);

    TFrmRegistroObito& f = Abre(codigo);
    f.ActnGuiaSepultamento->trigger();
    EXPECT_TRUE(UltimoDocumento().startsWith("GUIA_SEPULT: BIA D'ÁVILA [REG00000103] ")) << UltimoDocumento().toStdString();
    f.ActnComunicacao->trigger();
    EXPECT_TRUE(UltimoDocumento().startsWith("COMUNICACAO_OBITO: BIA D'ÁVILA [REG00000103] "))
        << UltimoDocumento().toStdString();
    // An entry with no registration seal prints none, never the other entry's.
    Abre(semSelo);
    f.ActnGuiaSepultamento->trigger();
    // With no seal the marker stays in the document as it stands in the template, which tells "no
    // seal" apart from "another entry's seal".
    EXPECT_TRUE(UltimoDocumento().startsWith("GUIA_SEPULT: SEM SELO [#NUMERO_SELO#] ")) << UltimoDocumento().toStdString();
    // A copy whose act dialog recorded nothing: no seal either.
    m_Ato = TAto::SemAto;
    // This copy confirms the act dialog as a consultation, so the document is printed although no
    // act is recorded.
    f.Actn2ViaCertidao->trigger();
    EXPECT_EQ(Movimentos(semSelo), 0);
    EXPECT_TRUE(UltimoDocumento().startsWith("CERT_OBITO_2VIA: SEM SELO [#NUMERO_SELO#] "))
        << UltimoDocumento().toStdString();
    // Still the single act from the start: none of the prints was booked on the other entry.
    EXPECT_EQ(Movimentos(outra), 1);
}

// Walks the ways a print can end early, from the checks before the first dialog to a missing
// template, and after each one looks for a document, an act or a disabled panel left behind.
TEST_F(AcoesRegistroObito, ARefusedPrintPrintsNothingAndEveryWayOutRestoresThePanel)
{
    Nivel(37, "S", "C", "N");
    const int cancelado = Entrada("N", "SITUACAOREGISTRO = 'C'", "CANCELADO");
    const int indice = Entrada("N", "TIPOREGISTRO = 'I'", "INDICE");
    // Entered three days ago, which makes its first certificate late and sets off the request for
    // a release.
    const int tardio = Entrada("S", "DATADIGITADO = CURRENT_DATE - 3", "NATIMORTO TARDIO");
    const int comum = Entrada("N", QString(), "COMUM");
    TFrmRegistroObito& f = Abre(cancelado);
    // The base count for the whole test. None of the refusals below may raise it; the one copy
    // allowed afterwards makes it one more.
    const int documentos = Documentos();
    // No row expects the signer dialog: these refusals must come before the clerk is asked
    // anything. The late stillbirth has no message because its refusal is given in the release
    // dialog.
    const struct {
        const char* nome;
        int codigo;
        QAction* acao;
        QStringList mensagens;
        bool dialogo;
    } casos[] = {
        {"cancelled", cancelado, f.Actn2ViaCertidao, {"Este Registro está cancelado.\r\nOperação não permitida."}, false},
        {"cancelled guide", cancelado, f.ActnGuiaSepultamento,
         {"Este Registro está cancelado.\r\nOperação não permitida."}, false},
        {"index", indice, f.ActnGerarTermo, {"Registro digitado como índice\r\nEdite o registro e complete os dados."},
         false},
        // The stillbirth's first certificate is checked as the kind requested: its late release is asked, and refused.
        {"late stillbirth certificate", tardio, f.ActnGerarCertidao, {}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Abre(c.codigo);
        m_Vistos.clear();
        m_Pedidos.clear();
        // Clears the messages of the case before, since the list is compared whole.
        Gravador().Limpa();
        c.acao->trigger();
        EXPECT_EQ(m_Vistos.size(), c.dialogo ? 1u : 0u);
        EXPECT_EQ(Textos(), c.mensagens);
        EXPECT_EQ(Documentos(), documentos);
        EXPECT_EQ(Movimentos(c.codigo), 0);
        NadaFicou(f);
    }
    // The requests are cleared at the start of each case, so this sees those of the last row only;
    // the late certificate has to stay last in the table.
    ASSERT_EQ(m_Pedidos.size(), 1);
    EXPECT_TRUE(m_Pedidos[0].contains("IMPRESSÃO DE CERTIDÃO DE ÓBITO APÓS A DATA DE REGISTRO")) << m_Pedidos[0].toStdString();
    // A copy is never asked for the release.
    m_Pedidos.clear();
    Abre(tardio);
    // The same late entry prints its copy at once, so the release depends on the kind of document
    // and not just on the entry.
    f.Actn2ViaCertidao->trigger();
    EXPECT_TRUE(m_Pedidos.isEmpty());
    EXPECT_EQ(Documentos(), documentos + 1);

    // The signer dialog closed: nothing; the act dialog cancelled: no document.
    Abre(comum);
    m_FechaAssinante = true;
    f.Actn2ViaCertidao->trigger();
    // Still 1, the act dialog of the late entry's copy above: closing the signer dialog must end
    // the print before an act is offered.
    EXPECT_EQ(m_AtosAbertos, 1);
    EXPECT_EQ(Documentos(), documentos + 1);
    NadaFicou(f);
    m_FechaAssinante = false;
    m_Ato = TAto::Cancela;
    f.ActnCertidaoInteiroTeor->trigger();
    // Now 2: this print got as far as the act dialog, and cancelling there leaves neither act nor
    // document.
    EXPECT_EQ(m_AtosAbertos, 2);
    EXPECT_EQ(Movimentos(comum), 0);
    EXPECT_EQ(Documentos(), documentos + 1);
    NadaFicou(f);
    // The template missing: its message, and the panel back.
    m_Ato = TAto::Grava;
    // Takes the template away after the form is open, so the failure comes in the middle of the
    // print, once the signer dialog has been answered.
    QFile::remove(m_Ambiente->Modelos() + "TERMO_OBITO.DOT");
    Gravador().Limpa();
    f.ActnGerarTermo->trigger();
    EXPECT_EQ(Documentos(), documentos + 1);
    EXPECT_EQ(Textos(), QStringList{"Arquivo não localizado.\r\n" + m_Ambiente->Modelos() + "TERMO_OBITO.DOT"});
    // Matters most here: the print had already begun, so the panel and the progress window must be
    // restored on the failure path as well.
    NadaFicou(f);
}

TEST_F(AcoesRegistroObito, TheCRCFileIsWrittenOnlyAfterANotFreeActOfTheEntry)
{
    const int codigo = Entrada("N", QString(), "CRC ACOES OBITO");
    const QString arquivo = PastaPrograma() + "CRC/CERTIDAO/OBITO/CRC ACOES OBITO.XML";
    // A file left by an earlier run would spoil the check that cancelling writes none.
    QFile::remove(arquivo);
    TFrmRegistroObito& f = Abre(codigo);
    // The act's recording is preset: the clerk can only record it or cancel.
    m_Ato = TAto::Cancela;
    Gravador().Limpa();
    f.Actn2ViaCertidaoCRC->trigger();
    EXPECT_TRUE(m_AtoFixo);
    EXPECT_EQ(m_ValorAto, "N");
    // value(0) gives an empty text when there was no message, so the check fails instead of
    // reading outside the list.
    EXPECT_TRUE(Textos().value(0).startsWith("Este procedimento irá gerar um arquivo XML a ser importado\r\n"));
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_EQ(Movimentos(codigo), 0);
    m_Ato = TAto::Grava;
    // The same action again, now recorded: the file must appear together with exactly one act, and
    // that act must not be free.
    f.Actn2ViaCertidaoCRC->trigger();
    EXPECT_EQ(Movimentos(codigo), 1);
    EXPECT_EQ(DoUltimoAto(codigo, "M.GRATUITO"), "N");
    EXPECT_TRUE(QFile::exists(arquivo)) << Textos().join("|").toStdString();
    // Removed so that the next run starts without it.
    QFile::remove(arquivo);
}

TEST_F(AcoesRegistroObito, TheAnnotationFormByItsNameOnlyWithTheMainWindowsRight)
{
    // The date is fixed because the annotation form must receive it as "10/12/2026", day first.
    const int codigo = Entrada("N", "DATAREGISTRO = '2026-12-10'", "DANI");
    // The main window's death-annotation action, as the program's rights leave it.
    QWidget principal;
    // The form is given no pointer to this window, so it can find the action only by the object
    // names set here; they must match the ones it looks for.
    QObject gerente(&principal);
    gerente.setObjectName("ActnMngrPrincipal");
    auto* averba = new QAction(&gerente);
    averba->setObjectName("ActnAverbaObito");
    // Disabled, as for a user without the right: the form's own action and button must follow it.
    averba->setEnabled(false);
    {
        TFrmRegistroObito& f = Abre(codigo);
        EXPECT_FALSE(f.ActnAverbacao->isEnabled());
        EXPECT_FALSE(f.BtnAverbacao->isEnabled());
        // Leaving for the data page and coming back makes the form work out its actions again,
        // which must not switch the annotation on.
        f.ActnIncluir->trigger();
        f.ExibePagina(peGrid, nullptr);
        EXPECT_FALSE(f.ActnAverbacao->isEnabled());
        EXPECT_FALSE(f.BtnAverbacao->isEnabled());
        // Forces Abre() to build a new form under the changed right. The reference f is dead from
        // here on, hence the inner block.
        m_Form.reset();
    }
    averba->setEnabled(true);
    TFrmRegistroObito& f = Abre(codigo);
    ASSERT_TRUE(f.ActnAverbacao->isEnabled());
    EXPECT_TRUE(f.BtnAverbacao->isEnabled());
    int abertas = 0;
    QStringList linhas;
    // Answers for the annotation form and keeps the lines it was given in its property. It holds
    // references to locals of this test, so it must not be called once the test has ended.
    m_Outra = [&](QDialog& p_Janela) {
        ++abertas;
        linhas = p_Janela.property(AverbacaoRegistro::PROP_NOVO).toStringList();
        return int(QDialog::Rejected);
    };
    // While no annotation form is registered nothing opens.
    if (!ClasseFormularioRegistrada(TObitoCTR::Especie(QString()).ClasseAverbacao)) {
        // Runs only when the class is not yet registered. The registry belongs to the whole
        // program, so another test may have filled it first.
        f.BtnAverbacao->click();
        EXPECT_EQ(abertas, 0);
        // A plain QDialog is enough: the test reads just the property set on it before it opens.
        RegistraClasseFormulario<QDialog>(TObitoCTR::Especie(QString()).ClasseAverbacao);
    }
    f.BtnAverbacao->click();
    EXPECT_EQ(abertas, 1);
    // The key comes first, then the registration date and the name; order and format are both
    // checked.
    EXPECT_EQ(linhas, QStringList({QString("CODOBITO=%1").arg(codigo), "DATAREGISTRO=10/12/2026", "NOME=DANI"}));
    // A cancelled entry gets no annotation form.
    Sql(QStringLiteral("UPDATE OBITO SET SITUACAOREGISTRO = 'C' WHERE CODOBITO = %1").arg(codigo));
    // Loads the row again, since the one in the grid was read before the entry was cancelled.
    Abre(codigo);
    Gravador().Limpa();
    f.BtnAverbacao->click();
    // The count stays at 1: the refusal comes before the form is created.
    EXPECT_EQ(abertas, 1);
    EXPECT_EQ(Textos(), QStringList{"Este Registro está cancelado.\r\nOperação não permitida."});
}

// Opens the dialog twice, first closing it without saving and then saving a cancellation, and
// compares the grid row after each.
TEST_F(AcoesRegistroObito, TheSituationChangesTheRowOnlyWhenTheDialogSavedANewOne)
{
    const int codigo = Entrada("N", QString(), "EVA");
    TFrmRegistroObito& f = Abre(codigo);
    int abertas = 0;
    bool grava = false;
    // The variable grava decides whether this visit saves. Both visits check that the dialog
    // received the code and name of the entry.
    m_Outra = [&](QDialog& p_Janela) {
        auto* d = qobject_cast<TFrmSituacaoRegObito*>(&p_Janela);
        EXPECT_NE(d, nullptr);
        // Another window may arrive here on a failure; it is rejected instead of being used
        // through a null pointer.
        if (!d)
            return int(QDialog::Rejected);
        ++abertas;
        d->show();
        EXPECT_EQ(d->gv_CodObito, codigo);
        EXPECT_EQ(d->QZ_TextEdit_Nome->text(), "EVA");
        if (grava) {
            d->RdBtnCancelado->click();
            d->QZ_TextEdit_Motivo->setText("EM DUPLICIDADE");
            d->BitBtnGravarClick();
        }
        d->hide();
        return grava ? d->result() : int(QDialog::Rejected);
    };
    f.ActnSituacaoRegistro->trigger();
    EXPECT_EQ(abertas, 1);
    // The grid holds the situation in words, while the table keeps a letter: "CANCELADO" below
    // goes with "C" in OBITO.
    EXPECT_EQ(Grade("SITUACAOREGISTRO"), "ATIVO");

    // Saving asks for a release, which Janela() grants with this supervisor; without the row the
    // sign-in would be refused.
    Supervisor(40, "CIVIL", "senha", "C");
    Nivel(14, "S", "C", "N");
    m_Libera = true;
    grava = true;
    f.ActnSituacaoRegistro->trigger();
    EXPECT_EQ(abertas, 2);
    EXPECT_EQ(Escalar(QStringLiteral("SELECT SITUACAOREGISTRO FROM OBITO WHERE CODOBITO = %1").arg(codigo)).toString(),
              "C")
        << Textos().join("|").toStdString();
    // The grid is not reloaded in between, so the action itself must have put the new situation
    // and its reason into the row.
    EXPECT_EQ(Grade("SITUACAOREGISTRO"), "CANCELADO");
    EXPECT_EQ(Grade("MOTIVOCANCELADO"), "EM DUPLICIDADE");

    // Off the search page the situation and the registry number only say so.
    f.ActnIncluir->trigger();
    // Entering inclusion depends on the registration seal stocked in SetUp, so the recorded
    // messages are shown if it fails.
    ASSERT_EQ(f.go_Operacao, opInclusao) << Textos().join("|").toStdString();
    Gravador().Limpa();
    // Called as methods because their actions are disabled off the search page, where a trigger
    // would do nothing.
    f.ActnSituacaoRegistroExecute();
    f.GerarMatriculaClick();
    EXPECT_EQ(Textos(), QStringList(2, "Opção disponível somente na tela de consulta."));
    EXPECT_EQ(abertas, 2);
    // Queued beforehand for the question that cancelling a new entry asks.
    Gravador().Responde(RESP_SIM);
    f.ActnCancelar->trigger();
}

TEST_F(AcoesRegistroObito, DocumentManagementFilesADeathUnderGroup4AndAStillbirthUnder5)
{
    const int obito = Entrada("N", "LIVROOBITO = 12, FOLHAOBITO = 34, ORDEMOBITO = 155", "FLOR");
    const int natimorto = Entrada("S", "LIVROOBITO = 12, FOLHAOBITO = 34, ORDEMOBITO = 156", "NATIMORTO DE FLOR");
    // The field titulo2 is the second title for scanning and registro the one for viewing: the two
    // buttons word the same book, page and term differently. The suggested file name of the
    // stillbirth carries L_AUX where the death has L.
    const struct {
        int codigo;
        const char *grupo, *nome, *titulo2, *arquivo, *registro;
    } casos[] = {
        {obito, "4", "Nome: FLOR", "Livro: 12 Folha: 34F Termo: 155", "L12_F34F_T155", "Registro: Lv 12Fl 34Termo 155"},
        {natimorto, "5", "Nome: NATIMORTO DE FLOR", "Livro: 12 Folha: 34F Termo: 156", "L_AUX12_F34F_T156",
         "Registro: Lv 12Fl 34Termo 156"},
    };
    QMap<QString, QString> parametros;
    QString classe;
    // Rejects the window at once, after copying its class and parameters, so nothing is scanned or
    // shown.
    m_Outra = [&](QDialog& p_Janela) {
        if (auto* g = dynamic_cast<TFrmGEDParametros*>(&p_Janela)) {
            classe = QString::fromLatin1(g->metaObject()->className());
            parametros = g->ParametrosDocumento();
        }
        return int(QDialog::Rejected);
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        TFrmRegistroObito& f = Abre(c.codigo);
        // Emptied before each click, so values from the earlier window cannot satisfy the checks
        // if the new one does not open.
        parametros.clear();
        f.Btn_GED_Digitalizar->click();
        EXPECT_EQ(classe, "TFrmGED_Digitalizacao");
        EXPECT_EQ(parametros.value("GRUPO"), c.grupo);
        EXPECT_EQ(parametros.value("CHAVE TABELA"), QString::number(c.codigo));
        EXPECT_EQ(parametros.value("TITULO1"), c.nome);
        EXPECT_EQ(parametros.value("TITULO2"), c.titulo2);
        EXPECT_EQ(parametros.value("SUGESTÃO NOME ARQUIVO"), c.arquivo);
        EXPECT_EQ(parametros.value("INICIAR NA TELA DIGITALIZAÇÃO"), "N");
        parametros.clear();
        f.Btn_GED_Visualizar->click();
        // Both buttons use the same parameters class, so the class name is what tells the viewing
        // window from the scanning one.
        EXPECT_EQ(classe, "TFrmGED_Visualizacao");
        EXPECT_EQ(parametros.value("GRUPO"), c.grupo);
        EXPECT_EQ(parametros.value("TITULO1"), c.nome);
        EXPECT_EQ(parametros.value("TITULO2"), c.registro);
    }
    // A cancelled entry is not scanned.
    Sql(QStringLiteral("UPDATE OBITO SET SITUACAOREGISTRO = 'C' WHERE CODOBITO = %1").arg(obito));
    TFrmRegistroObito& f = Abre(obito);
    // Must still be empty after the click, which shows that no window opened at all.
    classe.clear();
    f.Btn_GED_Digitalizar->click();
    EXPECT_TRUE(classe.isEmpty());
}

TEST_F(AcoesRegistroObito, TheSIRCStampOfADeathWithItsAuditRow)
{
    const int codigo = Entrada("N", QString(), "GABI");
    TFrmRegistroObito& f = Abre(codigo);
    QString tipo, nome;
    // Fills in the stamp as a clerk would and confirms it, after noting the two texts that
    // identify the entry.
    m_Outra = [&](QDialog& p_Janela) {
        auto* d = qobject_cast<TFrmSIRC_DataEnvio*>(&p_Janela);
        if (!d)
            return int(QDialog::Rejected);
        d->show();
        tipo = d->QZ_TextEdit_Tipo->text();
        nome = d->QZ_TextEdit_Nome->text();
        d->QZ_CheckBox_NaoEnviadoSIRC->setChecked(false);
        d->QZ_DateEdit_DataEnvioSIRC->DefineData(Data(2026, 12, 15));
        d->QZ_CheckBox_AtualizadoSIRC->setChecked(true);
        d->BtnOkClick();
        d->hide();
        return d->result();
    };
    f.ActnControleSIRC->trigger();
    EXPECT_EQ(tipo, "Registro de Óbito");
    EXPECT_EQ(nome, "GABI");
    // The row in the grid has to change without a reload; the query below then checks that the
    // table agrees.
    EXPECT_EQ(Grade("ALTERADO_SIRC"), "S");
    EXPECT_EQ(f.CDSConsulta().CampoPorNome("ENVIADO_SIRC").ComoDataHora().Data(), QDate(2026, 12, 15));
    // Both columns in one text: "S" followed by 2026-12-15. If either were NULL the whole result
    // would be NULL and the check would fail.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT ALTERADO_SIRC || CAST(ENVIADO_SIRC AS VARCHAR(10)) FROM OBITO WHERE "
                                     "CODOBITO = %1")
                          .arg(codigo))
                  .toString(),
              "S2026-12-15");
    // Compares the audit row to the letter, with the leading space and the double spaces around
    // the dash, so a change of wording in the form shows here.
    EXPECT_EQ(Escalar("SELECT TABELA || '|' || CHAVE || '|' || FORMULARIO || '|' || INFORMACAO FROM UC_AUDITORIA "
                      "WHERE FORMULARIO = 'FrmRegistroObito'")
                  .toString(),
              QString("OBITO|CODOBITO = %1|FrmRegistroObito| Data Envio SIRC: 15/12/2026  -  Atualizado SIRC = S")
                  .arg(codigo));
}

TEST_F(AcoesRegistroObito, TheRegistryNumberOfAStillbirthIsBuiltIntoTheRowAndCopied)
{
    // Starts with no number, so the one found afterwards was built by the action.
    const int codigo = Entrada("S", "MATRICULA = NULL", "HELO");
    TFrmRegistroObito& f = Abre(codigo);
    f.MnGerarMatricula->trigger();
    const QString matricula = Grade("MATRICULA");
    // Stops the test on a wrong length, since the digit below is found by its position.
    ASSERT_EQ(matricula.size(), 32);
    // The kind digit of the stillbirth book.
    EXPECT_EQ(matricula.mid(14, 1), "5");
    EXPECT_EQ(Escalar(QStringLiteral("SELECT MATRICULA FROM OBITO WHERE CODOBITO = %1").arg(codigo)).toString(),
              matricula);
    f.MnCopiarMatriculaComEspacos->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), FormataMatricula(matricula));
    // Makes sure the spaced form really differs; otherwise the two copy actions could not be told
    // apart.
    EXPECT_NE(FormataMatricula(matricula), matricula);
    f.MnCopiarMatriculaSemEspacos->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), matricula);

    // The actions that need a row say so without one.
    f.CDSConsulta().Fecha();
    Gravador().Limpa();
    // The order of this list is the order of the messages expected below. With the dataset closed,
    // each action has to stop at its own check for a row.
    for (QAction* a : {f.ActnGerarMatricula, f.ActnGerarTermo, f.ActnGuiaSepultamento, f.ActnVerAtosPraticados,
                       f.Actn2ViaCertidaoCRC, f.ActnSituacaoRegistro})
        a->trigger();
    // Adds the seventh and last message, through the method and not the action.
    f.ActnAverbacaoExecute();
    EXPECT_EQ(Textos(), QStringList({"Nenhuma registro selecionado para gerar matrícula.",
                                     "Nenhuma registro selecionado para impressão.",
                                     "Nenhuma registro selecionado para impressão.",
                                     "Nenhum Registro selecionado para ver Atos praticados.",
                                     "Nenhum registro selecionado para gerar Certidão.", "Nenhuma registro selecionado.",
                                     "Nenhum nome selecionado para Averbação."}));
}

TEST_F(AcoesRegistroObito, TheMenusAndButtonsHoldTheActionsWhereTheClerkLooks)
{
    TFrmRegistroObito& f = Abre(Entrada("N", QString(), "IRIS"));
    QStringList controle;
    bool depois = false;
    // Collects from manual numbering onwards, so items placed before it in the menu may change
    // without failing this test.
    for (QAction* a : f.PopupMenuControle->actions()) {
        if (a == f.ActnNumeracaoManual)
            depois = true;
        // Separators are kept as a dash, so the grouping of the items is checked along with their
        // order.
        if (depois)
            controle << (a->isSeparator() ? QString("-") : a->text());
    }
    EXPECT_EQ(controle, QStringList({"Numeração Manual", "Situação do Registro", "-", "Gerar Matrícula", "Gerar Termo",
                                     "Gerar Certidão", "Gerar 2ª Via Certidão", "Gerar 2ª Via Certidão - CRC",
                                     "Gerar Certidão de Inteiro Teor", "Guia de Sepultamento", "-", "Averbação", "-",
                                     "Comunicação de Óbito", "-", "Controle de envio ao SIRC", "-",
                                     "Ver Atos Praticados"}));
    QStringList grade;
    for (QAction* a : f.PMnCopiar->actions())
        grade << a->text();
    // Only the end of the menu is fixed: the copy items that come before belong to the grid in
    // general.
    EXPECT_TRUE(grade.join("|").endsWith("Copiar Matrícula (com espaços)|Copiar Matrícula (sem espaços)|Gerar Matrícula"))
        << grade.join("|").toStdString();
    QStringList segunda;
    for (QAction* a : f.BtnGerar2ViaCertidao->menu()->actions())
        segunda << a->text();
    EXPECT_EQ(segunda, QStringList({"Gerar 2ª Via Certidão", "Gerar 2ª Via Certidão - CRC"}));
    EXPECT_EQ(f.Btn_GED_Digitalizar->toolTip(), "Gestão Eletrônica de Documentos - Digitalizar documentos");
    EXPECT_TRUE(f.PnlBotoesConsulta->isVisible());

    // The entry's actions only on the search page, manual numbering only on the data page.
    const QList<QAction*> consulta = {f.ActnGerarTermo, f.ActnGerarCertidao, f.Actn2ViaCertidao,
                                      f.ActnCertidaoInteiroTeor, f.ActnAverbacao, f.ActnSituacaoRegistro,
                                      f.ActnGerarMatricula};
    for (QAction* a : consulta)
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(f.ActnNumeracaoManual->isEnabled());
    f.ActnIncluir->trigger();
    // The checks below make sense only on the data page, so the test stops if the new entry did
    // not start.
    ASSERT_EQ(f.go_Operacao, opInclusao) << Textos().join("|").toStdString();
    for (QAction* a : consulta)
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    // The button must follow its action: a clerk could otherwise still print from the panel while
    // entering data.
    EXPECT_FALSE(f.BtnGerarTermo->isEnabled());
    ASSERT_TRUE(f.ActnNumeracaoManual->isEnabled());
    // Works as a switch: the first trigger opens the book, page and term fields for typing, the
    // second locks them again.
    f.ActnNumeracaoManual->trigger();
    EXPECT_TRUE(f.GrpBxLivroFolhaTermo->isEnabled());
    EXPECT_TRUE(f.PgCntrlIdent->isTabVisible(f.PgCntrlIdent->indexOf(f.TbShtLocalidade)));
    f.ActnNumeracaoManual->trigger();
    EXPECT_FALSE(f.GrpBxLivroFolhaTermo->isEnabled());
    // The answer has to be waiting before the cancel asks its question.
    Gravador().Responde(RESP_SIM);
    f.ActnCancelar->trigger();
    // Back on the search page the same seven actions must be available again, so leaving the data
    // page undoes what entering it did.
    for (QAction* a : consulta)
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();

    // Saves pictures of the form and its menus, only when this variable names a folder. Nothing is
    // checked here, so a run without it loses no coverage.
    const QString telas = qEnvironmentVariable("CARTORIO_TELAS");
    if (!telas.isEmpty()) {
        QDir().mkpath(telas);
        f.resize(1100, 700);
        // Lets the new size reach the layout before the picture is taken.
        QApplication::processEvents();
        f.grab().save(telas + "/TFrmRegistroObito_acoes.png");
        for (QMenu* m : {f.PopupMenuControle, f.PMnCopiar, f.BtnGerar2ViaCertidao->menu()}) {
            // popup() returns at once, unlike exec(), which would wait for a choice nobody makes.
            m->popup(f.mapToGlobal(QPoint(20, 20)));
            QApplication::processEvents();
            m->grab().save(telas + "/TFrmRegistroObito_" + m->objectName() + ".png");
            m->hide();
        }
    }
}

}  // namespace
