// The birth form's actions on an entry of its search grid, under the
// offscreen platform on a real database, driven by object names: the print
// actions with their signer dialog, act and seal, the variant, the CRC copy,
// the annotation form by class name, the situation dialog, document
// management, the SIRC stamp, the registry number on the clipboard, the
// standard texts and the maternity unit's file.
#include "acts/certidao/FrmSelExtraiCertidao.h"
#include "acts/movimento/Atos_movimentoCTR.h"
#include "acts/selecao/FrmSelecaoAto.h"
#include "acts/selo/FrmMostraSelo.h"
#include "entries/averbacao/AbreAverbacao.h"
#include "birth/nascimento/FrmRegistroNascimento.h"
#include "birth/nascimento/NascimentoCTR.h"
#include "birth/nascimento/XMLRegNascUnidInterligada.h"
#include "entries/sirc/FrmSIRC_DataEnvio.h"
#include "birth/nascimento/FrmSituacaoRegNascimento.h"
#include "core/base/Matricula.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/PastaPrograma.h"
#include "core/widgets/RegistroFormularios.h"
#include "documents/ged/FrmGEDParametros.h"
#include "documents/ged/FrmGED_Visualizacao.h"
#include "documents/word/AbridorDocumento.h"
#include "documents/word/DocumentoWord.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/FrmConsulta.h"
#include "shell/pessoas/CopiarPessoas.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "tests/birth/nascimento/DocumentosNascimentoTeste.h"
#include "tests/documents/AbridorGravador.h"
#include "tests/documents/DocxTeste.h"
#include "users/liberacao/FrmLiberarTransacao.h"
#include "tests/support/TodosOsDireitos.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// What the signer dialog showed.
struct TDialogoVisto {
    // Both texts are read off the window just as it opened.
    QString titulo, mensagem;
    // gratuito is whether the free-of-charge box came ticked, escolha whether the clerk could
    // change it. Both are taken before the fixture touches the box, so they show the action's own
    // default.
    bool gratuito = false, escolha = false;
};

// Runs the form without a user. Janela answers each modal window by its type, steered by the m_
// members a test sets before it triggers an action; afterwards the test compares the database, the
// grid row, the recorded messages and the last document. A test that expects a window of another
// type supplies m_Outra.
class AcoesRegistroNascimento : public TTesteDocumentosNascimento {
protected:
    // The base goes first, because the inserts below need its database and because the modal hook
    // set here has to be the one in force afterwards.
    void SetUp() override
    {
        TTesteDocumentosNascimento::SetUp();
        DefineExibeModal([this](QDialog& p_Janela) { return Janela(p_Janela); });
        DefineFonteDireitos(&m_Direitos);
        RegistraFormulariosGED();
        // Both values come back in expectations: 7 is the UCIDUSER of the audit row in the SIRC
        // test, and "1" is the USUARIO DUXOR parameter that document management receives.
        TUsuarioLogado::UCIdUser = 7;
        TUsuarioLogado::CodigoDUXOR = "1";
        TCartorio::SeloDigitalAtivo = true;
        // Points the program at the test's own folder, so the templates written below under
        // MODELOS/ are the ones it prints from.
        TInfoConexao::PastaSistema = TTesteComBanco::Pasta();
        QDir().mkpath(Modelos());
        DefineAbridorDocumento(&m_Abridor);
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES "
            "(1, 'MARIA', 'A', 'S', 'Escrevente', 'Escrevente')");
        // Class, act and stock have to agree: act 1 points to class 1 and colour DG, and the seals
        // below carry that class's letters ABC and the same colour.
        Sql("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (1, 'ABC', 1.5)");
        Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, UTILIZA_SELO, "
            "POSSUI_FAIXA, STATUS, COR_SELO, IDSELO_CLASSIF) VALUES (1, 214, 'CERTIDÃO', 'CERTIDÃO', 'RECIBO 214', 30, "
            "'S', 'N', 'A', 'DG', 1)");
        // The argument fills all three places, so i = 1 gives ID_SELO 1 and number ABC00001-001.
        // The stock is nine seals per test; a test that records more sealed acts than that needs
        // more rows.
        for (int i = 1; i <= 9; ++i)
            Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES "
                               "(%1, 'ABC0000%1-00%1', 'D', 'ABC', 'DG')")
                    .arg(i));
        // Each template's body starts with its own file name, so the printed text proves which one
        // was chosen. With no seal, TERMO_NASC for ANA prints "TERMO_NASC: ANA [#NUMERO_SELO#]":
        // the marker stays as it is, which sets "no seal" apart from a wrong seal.
        for (const char* modelo : {"TERMO_NASC", "CERT_NASC", "CERT_NASC_2VIA", "CERT_NASC_TEOR_INTEIRO",
                                   "CERT_NASC_RED", "TERMO_NASC_INDIGENA"})
            DocxTeste::Grava(Modelos() + modelo + ".DOT",
                             DocxTeste::Paragrafo({QString(modelo) + ": #NOME# [#NUMERO_SELO#]"}), {}, true);
    }
    // Undoes SetUp from the form outwards. What SetUp changed is program-wide, so a value left
    // behind would reach the next test in the same process.
    void TearDown() override
    {
        // The form goes first, while the database, the rights and the opener it may still use
        // exist; the event rounds then let queued work finish before those are taken away.
        m_Form.reset();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        // A test's chooser captures its locals by reference, so it must not outlive the test.
        TFrmRegistroNascimento::EscolheArquivoXML = nullptr;
        // The opener and the rights are members of this fixture and were handed over by address,
        // so the program has to let go of them before the fixture is destroyed.
        DefineAbridorDocumento(nullptr);
        DefineFonteDireitos(nullptr);
        TInfoConexao::PastaSistema.clear();
        TUsuarioLogado::UCIdUser = 0;
        TUsuarioLogado::CodigoDUXOR.clear();
        TCartorio::SeloDigitalAtivo = false;
        TTesteDocumentosNascimento::TearDown();
    }
    // Ends in a slash because file names are appended to it directly.
    QString Modelos() const { return TTesteComBanco::Pasta() + "MODELOS/"; }

    // No window waits on a user: each is answered here.
    int Janela(QDialog& p_Janela)
    {
        // The signer dialog is shown but never executed: its button handlers are called directly
        // and gv_Liberado, not a dialog result, tells whether the clerk went ahead.
        if (auto* d = qobject_cast<TFrmSelExtraiCertidao*>(&p_Janela)) {
            d->show();
            // Recorded before the box may be ticked below, otherwise the test would see its own
            // change instead of the default.
            m_Vistos.push_back({d->windowTitle(), d->LblMensagem->text(), d->QZ_CheckBox_Gratuito->isChecked(),
                                d->QZ_CheckBox_Gratuito->isEnabled()});
            // Ticked before the document is generated, because the value kind of the act dialog
            // that follows depends on it.
            if (m_MarcaGratuito)
                d->QZ_CheckBox_Gratuito->setChecked(true);
            // Closing leaves gv_Liberado unset, which becomes Rejected below; the tests use it as
            // the clerk giving up.
            if (m_FechaAssinante)
                d->BtnFecharClick();
            else
                d->BtnGerarDocumentoClick();
            d->hide();
            return d->gv_Liberado ? int(QDialog::Accepted) : int(QDialog::Rejected);
        }
        // The act dialog is driven through real button clicks, so its own checks run as they would
        // for a clerk.
        if (auto* a = qobject_cast<TfrmSelecaoAto*>(&p_Janela)) {
            a->show();
            // A disabled choice group means the caller has already decided whether the act is
            // recorded. It is read before the clicks, as the state the dialog opened with.
            m_AtoFixo = !a->RdGrpSelecao->isEnabled();
            m_ValorAto = a->QZ_ComboSelecao_ValorAto->GetSigla();
            if (m_Ato == TAto::Cancela) {
                // SemAto falls into the other branch with Grava: it confirms the dialog too, but
                // with the consult-only button, so the flow goes on without an act.
                a->BtBtnCancelar->click();
            } else {
                (m_Ato == TAto::Grava ? a->RdBtnGerarLancamento : a->RdBtnSomenteConsulta)->click();
                a->BtBtnConfirmar->click();
            }
            // A window still visible after the click did not accept the answer, so it counts as
            // rejected; only one that closed itself has a meaningful result().
            const int r = a->isVisible() ? int(QDialog::Rejected) : a->result();
            a->hide();
            return r;
        }
        // The window showing the seal needs no answer beyond being closed.
        if (qobject_cast<TFrmMostraSelo*>(&p_Janela))
            return QDialog::Accepted;
        // A release request is always granted here; its lines are kept in m_Pedidos.
        if (auto* l = qobject_cast<TFrmLiberarTransacao*>(&p_Janela)) {
            m_Pedidos << l->LinhasSolicitacao.join('|');
            return TFrmLiberarTransacao::RESULTADO_LIBERADA;
        }
        // Windows of other types go to the test's own handler. Without one they are cancelled, so
        // an unexpected window cannot hang the run.
        return m_Outra ? m_Outra(p_Janela) : int(QDialog::Rejected);
    }

    // The form on its search page showing the entry.
    TFrmRegistroNascimento& Abre(int p_Codigo)
    {
        // Built once per test. Later calls only reload the grid, which is how a test makes the
        // form see a row it changed directly in the database.
        if (!m_Form) {
            m_Form = std::make_unique<TFrmRegistroNascimento>();
            m_Form->Cria();
            m_Form->show();
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
        }
        // The search is by key, so exactly one row must come back; Grade and the actions then work
        // on that row.
        EXPECT_TRUE(FormRegistroCivil::RecarregaGradePorChave(*m_Form, TNascimentoCTR::Especie(), p_Codigo));
        EXPECT_EQ(m_Form->CDSConsulta().QuantidadeRegistros(), 1);
        return *m_Form;
    }
    // An active entry typed today, of the plain variant.
    int EntradaSimples(const QString& p_Nome)
    {
        // The fixture's standard entry is indigenous and names a judge, and either would choose
        // another template. Clearing both gives the plain variant, whose template names carry no
        // suffix such as _INDIGENA.
        return Entrada([&](TNascimentoCTR& o) {
            o.NOME = p_Nome;
            o.INDIGENA = "N";
            o.NOMEJUIZ = "";
            o.DATADIGITADO = Data(2026, 12, 17);
        });
    }
    // Reads the grid's current row, not the database, so Abre must have run first. Comparing it
    // with Linha shows whether screen and table agree. Blanks at the ends are dropped.
    QString Grade(const char* p_Coluna) { return m_Form->CDSConsulta().CampoPorNome(p_Coluna).ComoTexto().trimmed(); }
    // The body of the last document handed to the opener.
    std::string UltimoDocumento() const
    {
        // An empty string means nothing was printed; a file that cannot be read gives
        // "<ilegível>", so the two cases look different in a failed comparison.
        if (m_Abridor.arquivos.isEmpty())
            return std::string();
        TDocumentoWord lido;
        return lido.Abre(m_Abridor.arquivos.last()) ? lido.TextoCorpo().trimmed().toStdString() : "<ilegível>";
    }
    int Movimentos(int p_Codigo) const
    {
        // Counts the links between acts and this entry. Tests compare it before and after an
        // action to see whether an act was recorded.
        return Escalar(QStringLiteral("SELECT COUNT(*) FROM ATOS_MOV_REG WHERE CODNASCIMENTO = %1").arg(p_Codigo)).toInt();
    }
    QString SeloDoUltimoAto(int p_Codigo) const
    {
        // Goes from the entry's act to the seal movement and on to the stock row, highest movement
        // id first. The joins drop acts without a seal, so this is the latest act that took one;
        // check Movimentos too when an act may have been skipped.
        return Escalar(QStringLiteral("SELECT E.NUMERO FROM ATOS_MOV_REG R JOIN SELO_MOVIMENTO M ON M.ID_MOVIMENTO = "
                                      "R.ID_MOVIMENTO JOIN SELO_ESTOQUE E ON E.ID_SELO = M.ID_SELO WHERE "
                                      "R.CODNASCIMENTO = %1 ORDER BY R.ID_MOVIMENTO DESC ROWS 1")
                           .arg(p_Codigo))
            .toString();
    }
    QStringList Textos() const
    {
        // The messages recorded since the last Gravador().Limpa(), in order. Tests clear the
        // recorder just before the action they check, so that older messages do not mix in.
        QStringList t;
        for (const auto& m : Gravador().mensagens)
            t << m.texto;
        return t;
    }

    // What Janela does with the act dialog: record the act, go on in consult-only mode, or cancel
    // the whole operation.
    enum class TAto { Grava, SemAto, Cancela };
    TAto m_Ato = TAto::Grava;
    // Written by Janela at each act dialog: true when the dialog did not let the clerk choose
    // whether to record.
    bool m_AtoFixo = false;
    QString m_ValorAto;  // the value kind the act dialog opened with
    // Makes Janela tick the free-of-charge box before generating. It stays set until the test
    // clears it.
    bool m_MarcaGratuito = false;
    // Makes Janela close the signer dialog instead of generating.
    bool m_FechaAssinante = false;
    // One entry for each signer dialog opened. Tests clear it, then check its size to prove that a
    // dialog did or did not appear.
    std::vector<TDialogoVisto> m_Vistos;
    // Answers the dialogs Janela does not know and returns the dialog's result code. While unset,
    // those dialogs are rejected.
    std::function<int(QDialog&)> m_Outra;
    // Stands in for the program that would open a document and keeps the file paths, so the
    // printed files can be read back.
    TAbridorGravador m_Abridor;
    TTodosOsDireitos m_Direitos;
    // Held by pointer so that TearDown can destroy it ahead of the rest.
    std::unique_ptr<TFrmRegistroNascimento> m_Form;
};

// The term and the first certificate open ticked as free with the box locked, and record no act.
// The three copies open unticked with the box free, and each records one act whose seal must be
// the one printed.
TEST_F(AcoesRegistroNascimento, EachPrintActionOffersItsFreeDefaultRecordsTheActOfACopyAndHandsItsSeal)
{
    const int codigo = EntradaSimples("ANA D'ÁVILA");
    TFrmRegistroNascimento& f = Abre(codigo);
    // The last three columns are the expected state of the box, whether it can be changed, and
    // whether an act is recorded.
    const struct {
        QAction* acao;
        const char* titulo;
        const char* modelo;
        bool gratuito, escolha, ato;
    } casos[] = {
        {f.ActnGerarTermo, "Termo de Nascimento", "TERMO_NASC", true, false, false},
        {f.ActnGerarCertidao, "Certidão de Nascimento", "CERT_NASC", true, false, false},
        {f.Actn2ViaCertidao, "2ª Via de Nascimento", "CERT_NASC_2VIA", false, true, true},
        {f.ActnCertidaoInteiroTeor, "Certidão de Inteiro Teor", "CERT_NASC_TEOR_INTEIRO", false, true, true},
        {f.Actn2ViaCertidaoReduzida, "2ª Via de Nascimento - Reduzida", "CERT_NASC_RED", false, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        m_Vistos.clear();
        // Acts pile up on the one entry during the loop, so each case is measured against its own
        // starting count.
        const int antes = Movimentos(codigo);
        ASSERT_TRUE(c.acao->isEnabled());
        // Returns only when the whole print is over, because Janela answers the windows on the
        // way; the results can be checked at once.
        c.acao->trigger();
        ASSERT_EQ(m_Vistos.size(), 1u) << Textos().join("|").toStdString();
        EXPECT_EQ(m_Vistos[0].titulo, c.titulo);
        // For the first case this is "Impressão de Termo de Nascimento de:" with the name on the
        // next line.
        EXPECT_EQ(m_Vistos[0].mensagem, QString("Impressão de ") + c.titulo + " de:\nANA D'ÁVILA");
        EXPECT_EQ(m_Vistos[0].gratuito, c.gratuito);
        EXPECT_EQ(m_Vistos[0].escolha, c.escolha);
        EXPECT_EQ(Movimentos(codigo), antes + (c.ato ? 1 : 0)) << Textos().join("|").toStdString();
        // A term or first certificate carries the registration's own seal (none here: the marker stays).
        const QString selo = c.ato ? SeloDoUltimoAto(codigo) : QString("#NUMERO_SELO#");
        EXPECT_EQ(UltimoDocumento(), (QString(c.modelo) + ": ANA D'ÁVILA [" + selo + "]").toStdString());
        // The button panel must be usable again after the print; the cancelled runs below check
        // the same, since they leave by other paths.
        EXPECT_TRUE(f.PnlBotoesConsulta->isEnabled());
    }
    // The copy's act is tied to the entry with its book and page.
    EXPECT_EQ(Linha(QStringLiteral("SELECT FIRST 1 M.FOLHA FROM ATOS_MOVIMENTO M JOIN ATOS_MOV_REG R "
                                   "ON R.ID_MOVIMENTO = M.ID_MOVIMENTO WHERE R.CODNASCIMENTO = %1")
                        .arg(codigo)),
              QStringList{"034V"});

    // A copy's act is offered at the normal value; free of charge when the clerk ticks it.
    EXPECT_EQ(m_ValorAto, "N");
    // Only the tick changes between the two runs, so the move from N to G in the act dialog comes
    // from it.
    m_MarcaGratuito = true;
    f.Actn2ViaCertidao->trigger();
    EXPECT_EQ(m_ValorAto, "G");
    m_MarcaGratuito = false;
    // Nothing at all when the clerk closes the dialog.
    m_FechaAssinante = true;
    // Taken after the free copy above, so what is compared is only the run that the clerk closes.
    const int documentos = m_Abridor.arquivos.size(), atos = Movimentos(codigo);
    f.Actn2ViaCertidao->trigger();
    EXPECT_EQ(m_Abridor.arquivos.size(), documentos);
    EXPECT_EQ(Movimentos(codigo), atos);
    EXPECT_TRUE(f.PnlBotoesConsulta->isEnabled());
    m_FechaAssinante = false;

    // The act dialog cancelled: no document, and the panel is back.
    m_Ato = TAto::Cancela;
    // Here the signer dialog is accepted and the second window is the one cancelled, so the print
    // stops later than in the case above.
    f.ActnCertidaoInteiroTeor->trigger();
    EXPECT_EQ(m_Abridor.arquivos.size(), documentos);
    EXPECT_TRUE(f.PnlBotoesConsulta->isEnabled());
}

// Guards against printing UltimoSeloObtido, which is shared by the whole program, on a copy whose
// own entry took no seal.
TEST_F(AcoesRegistroNascimento, ACopyRightAfterAnotherEntrysActCarriesOnlyItsOwnSeal)
{
    const int outra = EntradaSimples("OUTRA PESSOA");
    const int codigo = EntradaSimples("BIA D'ÁVILA");
    // Another entry's act takes a seal: the program-wide last seal is now that one.
    TTipoValorAto tipo = tvaNormal;
    // Records the act straight through the controller, without the form, for the other entry only.
    ASSERT_GT(TAtos_movimentoCTR::Selecionar_E_Gerar_Ato(TGrupoAtos::Nascimento, Data(2026, 12, 17), nullptr, "A1",
                                                         "001F", "001F", 1, "N", tipo, tamSecundario, "N", "", 1,
                                                         {"OUTRA PESSOA"}, {}, tbrNASCIMENTO, outra, false, "N",
                                                         QString(), 0, QString()),
              1);
    const QString seloOutra = SeloDoUltimoAto(outra);
    ASSERT_FALSE(seloOutra.isEmpty());
    // Proves the trap is set: were the shared value not the other entry's seal, the checks below
    // would pass without showing anything.
    ASSERT_EQ(TAtos_movimentoCTR::UltimoSeloObtido, seloOutra);

    TFrmRegistroNascimento& f = Abre(codigo);
    // The clerk records no act: the copy carries no seal, never the other entry's.
    m_Ato = TAto::SemAto;
    // The document is still printed, but with the marker left in place and no act linked to the
    // entry.
    f.Actn2ViaCertidao->trigger();
    EXPECT_EQ(Movimentos(codigo), 0);
    EXPECT_EQ(UltimoDocumento(), "CERT_NASC_2VIA: BIA D'ÁVILA [#NUMERO_SELO#]");
    // With its act, the seal that act took.
    m_Ato = TAto::Grava;
    f.Actn2ViaCertidao->trigger();
    ASSERT_EQ(Movimentos(codigo), 1);
    const QString selo = SeloDoUltimoAto(codigo);
    // Checked apart from the document, so a query that returned the same seal for both entries
    // could not hide a mix-up.
    EXPECT_NE(selo, seloOutra);
    EXPECT_EQ(UltimoDocumento(), ("CERT_NASC_2VIA: BIA D'ÁVILA [" + selo + "]").toStdString());
}

// Needs neither database nor window, since the variant is worked out from four texts alone.
TEST(VarianteNascimento, IndigenousWinsOverHomeBirthOverAdoptionOverMandate)
{
    // Each row takes away the winner of the row before while the weaker reasons stay: without "S"
    // the place "3" wins, with place "1" adoption wins, without adoption the judge wins. A judge
    // of blanks only counts as none, and four empty texts give the plain variant.
    const struct {
        const char *indigena, *local, *adocao, *juiz;
        TSubTipoDocumentoNascimento variante;
    } casos[] = {
        {"S", "3", "S", "DR. JUIZ", stdIndigena}, {"N", "3", "S", "DR. JUIZ", stdDomicilio},
        {"N", "1", "S", "DR. JUIZ", stdAdocao},   {"N", "1", "N", "DR. JUIZ", stdMandado},
        {"N", "1", "N", "   ", stdNormal},        {"", "", "", "", stdNormal},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TFrmRegistroNascimento::VarianteDocumento(c.indigena, c.local, c.adocao, c.juiz), c.variante)
            << c.indigena << c.local << c.adocao << c.juiz;
}

TEST_F(AcoesRegistroNascimento, AnIndigenousEntryPrintsFromItsVariantAndACancelledOneNothing)
{
    // INDIGENA is left as the fixture's entry has it, and place "3" and adoption "S" are added, so
    // the printed template also proves the order of precedence on a real entry.
    const int indigena = Entrada([](TNascimentoCTR& o) {
        o.NOME = "YARA";
        o.LOCALNASCIMENTO = "3";
        o.ADOCAO = "S";
        o.DATADIGITADO = Data(2026, 12, 17);
    });
    TFrmRegistroNascimento& f = Abre(indigena);
    f.ActnGerarTermo->trigger();
    EXPECT_EQ(UltimoDocumento(), "TERMO_NASC_INDIGENA: YARA [#NUMERO_SELO#]");

    // Changed behind the form's back; the row on screen still says active until Abre loads it
    // again.
    Sql(QStringLiteral("UPDATE NASCIMENTO SET SITUACAOREGISTRO = 'C' WHERE CODNASCIMENTO = %1").arg(indigena));
    Abre(indigena);
    m_Vistos.clear();
    Gravador().Limpa();
    const int documentos = m_Abridor.arquivos.size();
    f.Actn2ViaCertidao->trigger();
    // The refusal comes before the signer dialog, so nothing may have been shown or printed.
    EXPECT_TRUE(m_Vistos.empty());
    EXPECT_EQ(m_Abridor.arquivos.size(), documentos);
    EXPECT_EQ(Textos(), QStringList{"Este Registro está cancelado.\r\nImpressão não permitida."});
}

// The same action runs twice, cancelled and then recorded, so the file's presence depends on the
// act alone.
TEST_F(AcoesRegistroNascimento, TheCRCFileIsWrittenOnlyAfterItsActIsRecorded)
{
    const int codigo = EntradaSimples("CAUA D'ÁVILA");
    // The file is named after the person and lies under the program's folder, not the test's
    // database folder. It is removed before the run, or a leftover would look like a result, and
    // again at the end.
    const QString arquivo = PastaPrograma() + "CRC/CERTIDAO/NASCIMENTO/CAUA D'ÁVILA.XML";
    QFile::remove(arquivo);
    TFrmRegistroNascimento& f = Abre(codigo);
    m_Ato = TAto::Cancela;
    Gravador().Limpa();
    f.Actn2ViaCertidaoCRC->trigger();
    // For this file the choice group is locked, unlike a printed copy, which may go on without an
    // act.
    EXPECT_TRUE(m_AtoFixo);
    // value(0) gives an empty text when no message came, so the check fails instead of reading
    // past the end.
    EXPECT_TRUE(Textos().value(0).startsWith("Este procedimento irá gerar um arquivo XML a ser importado\r\n"));
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_EQ(Movimentos(codigo), 0);

    m_Ato = TAto::Grava;
    f.Actn2ViaCertidaoCRC->trigger();
    EXPECT_EQ(Movimentos(codigo), 1);
    EXPECT_TRUE(QFile::exists(arquivo)) << Textos().join("|").toStdString();
    QFile::remove(arquivo);
}

TEST_F(AcoesRegistroNascimento, TheAnnotationFormRegisteredByItsNameGetsTheThreeLinesWhenTheUserHasTheRight)
{
    const int codigo = EntradaSimples("DANI");
    // The main window's annotation action, as the program's rights leave it.
    QWidget principal;
    // The form gets no pointer to these objects; their object names are the link, so both names
    // have to match what the form looks for.
    QObject gerente(&principal);
    gerente.setObjectName("ActnMngrPrincipal");
    auto* averba = new QAction(&gerente);
    averba->setObjectName("ActnAverbaNascimento");
    averba->setEnabled(false);
    TFrmRegistroNascimento& f = Abre(codigo);
    // The page display is what copies the right onto the form's action and button, which is why it
    // is called again after the main action is enabled.
    f.ExibePagina(peGrid, nullptr);
    EXPECT_FALSE(f.ActnAverbacao->isEnabled());
    EXPECT_FALSE(f.BtnAverbacao->isEnabled());
    averba->setEnabled(true);
    f.ExibePagina(peGrid, nullptr);
    ASSERT_TRUE(f.ActnAverbacao->isEnabled());
    EXPECT_TRUE(f.BtnAverbacao->isEnabled());

    // While no annotation form is registered nothing opens.
    int abertas = 0;
    QStringList linhas;
    // Reads the lines from the property set on the window, which is how the form hands the entry
    // to a class it knows only by name.
    m_Outra = [&](QDialog& p_Janela) {
        ++abertas;
        linhas = p_Janela.property(AverbacaoRegistro::PROP_NOVO).toStringList();
        return int(QDialog::Rejected);
    };
    // Class registration lasts for the whole process, so the case of no registered form can only
    // be tested while nothing has registered the name yet. A plain QDialog is enough, as only the
    // property is read.
    if (!ClasseFormularioRegistrada(TNascimentoCTR::Especie().ClasseAverbacao)) {
        f.BtnAverbacao->click();
        EXPECT_EQ(abertas, 0);
        RegistraClasseFormulario<QDialog>(TNascimentoCTR::Especie().ClasseAverbacao);
    }
    f.BtnAverbacao->click();
    EXPECT_EQ(abertas, 1);
    // The date goes as day/month/year: the registration of 10 December 2026 becomes 10/12/2026.
    EXPECT_EQ(linhas, QStringList({QString("CODNASCIMENTO=%1").arg(codigo), "DATAREGISTRO=10/12/2026", "NOME=DANI"}));

    // Off the search page the actions of an entry are off.
    f.ExibePagina(peDados, f.TbShtDados);
    for (QAction* a : {f.ActnAverbacao, f.ActnGerarTermo, f.ActnGerarCertidao, f.Actn2ViaCertidao,
                       f.ActnSituacaoRegistro, f.ActnGerarMatricula})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    f.ExibePagina(peGrid, nullptr);
}

// Runs the dialog twice, first rejected and then saved, and compares the grid row each time.
TEST_F(AcoesRegistroNascimento, TheGridRowChangesOnlyWhenTheDialogSavedANewSituation)
{
    const int codigo = EntradaSimples("EVA");
    TFrmRegistroNascimento& f = Abre(codigo);
    int abertas = 0;
    // Closed without saving: the row stays.
    m_Outra = [&](QDialog& p_Janela) {
        // The handler also receives other window types, so the cast is checked before the window
        // is used.
        auto* d = qobject_cast<TFrmSituacaoRegNascimento*>(&p_Janela);
        EXPECT_NE(d, nullptr);
        if (!d)
            return int(QDialog::Rejected);
        ++abertas;
        d->show();
        EXPECT_EQ(d->QZ_TextEdit_Nome->text(), "EVA");
        d->hide();
        return int(QDialog::Rejected);
    };
    f.ActnSituacaoRegistro->trigger();
    EXPECT_EQ(abertas, 1);
    EXPECT_EQ(Grade("SITUACAOREGISTRO"), "ATIVO");

    // Cancelled with its reason: the row shows it, as the database does.
    m_Outra = [&](QDialog& p_Janela) {
        auto* d = qobject_cast<TFrmSituacaoRegNascimento*>(&p_Janela);
        if (!d)
            return int(QDialog::Rejected);
        ++abertas;
        d->show();
        d->RdBtnCancelado->click();
        d->QZ_TextEdit_Motivo->setText("EM DUPLICIDADE");
        // Calls the save handler directly; the result it leaves in the dialog is what tells the
        // form to update its row.
        d->BitBtnGravarClick();
        d->hide();
        return d->result();
    };
    f.ActnSituacaoRegistro->trigger();
    EXPECT_EQ(abertas, 2);
    // The grid shows the word while the table stores the letter, here CANCELADO for C.
    EXPECT_EQ(Grade("SITUACAOREGISTRO"), "CANCELADO");
    EXPECT_EQ(Grade("MOTIVOCANCELADO"), "EM DUPLICIDADE");
    EXPECT_EQ(Linha(QStringLiteral("SELECT SITUACAOREGISTRO FROM NASCIMENTO WHERE CODNASCIMENTO = %1").arg(codigo)),
              QStringList{"C"});

    // Only on the search page, only with a row.
    f.ExibePagina(peDados, f.TbShtDados);
    Gravador().Limpa();
    // The handler is called directly because the action is disabled off the search page, and
    // triggering a disabled action does nothing.
    f.ActnSituacaoRegistroExecute();
    EXPECT_EQ(Textos(), QStringList{"Opção disponível somente na tela de consulta."});
    EXPECT_EQ(abertas, 2);
}

TEST_F(AcoesRegistroNascimento, DocumentManagementGetsTheEntrysGroupTitlesAndFileName)
{
    const int codigo = EntradaSimples("FLOR");
    TFrmRegistroNascimento& f = Abre(codigo);
    QMap<QString, QString> parametros;
    QString classe;
    m_Outra = [&](QDialog& p_Janela) {
        // Matches through the type shared by both windows; the class name then tells whether
        // scanning or viewing was opened.
        if (auto* g = dynamic_cast<TFrmGEDParametros*>(&p_Janela)) {
            classe = QString::fromLatin1(g->metaObject()->className());
            parametros = g->ParametrosDocumento();
        }
        return int(QDialog::Rejected);
    };
    f.Btn_GED_Digitalizar->click();
    EXPECT_EQ(classe, "TFrmGED_Digitalizacao");
    EXPECT_EQ(parametros.value("GRUPO"), "1");
    EXPECT_EQ(parametros.value("CHAVE TABELA"), QString::number(codigo));
    EXPECT_EQ(parametros.value("USUARIO DUXOR"), "1");
    EXPECT_EQ(parametros.value("TITULO1"), "Nome: FLOR");
    // Comes from the entry's book 12, page 34 and side V. The viewing window below builds its
    // title differently: no side, and no blank between the page and the next label.
    EXPECT_EQ(parametros.value("TITULO2"), QString("Livro: 12 Folha: 34V Termo: %1").arg(m_Termo));
    EXPECT_EQ(parametros.value("SUGESTÃO NOME ARQUIVO"), QString("L12_F34V_T%1").arg(m_Termo));
    EXPECT_EQ(parametros.value("INICIAR NA TELA DIGITALIZAÇÃO"), "N");

    // Emptied so that values from the first window cannot satisfy the checks on the second.
    parametros.clear();
    f.Btn_GED_Visualizar->click();
    EXPECT_EQ(classe, "TFrmGED_Visualizacao");
    EXPECT_EQ(parametros.value("TITULO1"), "Nome: FLOR");
    EXPECT_EQ(parametros.value("TITULO2"), QString("Registro: Lv 12Fl 34Termo %1").arg(m_Termo));
}

TEST_F(AcoesRegistroNascimento, TheSIRCStampIsRefusedWhileEditingAndForTheSupportUserAndShownInTheRow)
{
    const int codigo = EntradaSimples("GABI");
    TFrmRegistroNascimento& f = Abre(codigo);
    int abertas = 0;
    QString tipo, nome;
    // Fills in the dialog as a clerk would: sent on 15 December 2026 and marked as updated.
    // abertas shows whether it opened at all.
    m_Outra = [&](QDialog& p_Janela) {
        auto* d = qobject_cast<TFrmSIRC_DataEnvio*>(&p_Janela);
        if (!d)
            return int(QDialog::Rejected);
        ++abertas;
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
    const QStringList recusas[] = {{"Opção disponível somente na consulta."},
                                   {"ATENÇÃO!\r\nUsuário QUORVANTE não pode executar esta ação."}};
    // Setting the operation is enough to imitate an entry being typed; no real inclusion is
    // started.
    f.go_Operacao = opInclusao;
    Gravador().Limpa();
    f.ActnControleSIRC->trigger();
    EXPECT_EQ(Textos(), recusas[0]);
    f.go_Operacao = opConsulta;
    // This id gets the support user's refusal, and only the user changes between this run and the
    // accepted one below.
    TUsuarioLogado::UCIdUser = 999999998;
    Gravador().Limpa();
    f.ActnControleSIRC->trigger();
    EXPECT_EQ(Textos(), recusas[1]);
    EXPECT_EQ(Gravador().mensagens.value(0).intervaloMs, 5000);
    // Covers both refusals at once: neither may get as far as the dialog.
    EXPECT_EQ(abertas, 0);

    TUsuarioLogado::UCIdUser = 7;
    f.ActnControleSIRC->trigger();
    ASSERT_EQ(abertas, 1);
    EXPECT_EQ(tipo, "Registro de Nascimento");
    EXPECT_EQ(nome, "GABI");
    // The row on screen, the table and the audit record are checked one after the other, since
    // each is written separately.
    EXPECT_EQ(Grade("ALTERADO_SIRC"), "S");
    EXPECT_EQ(f.CDSConsulta().CampoPorNome("ENVIADO_SIRC").ComoDataHora().Data(), QDate(2026, 12, 15));
    // The cast makes the server return the date as text, year first, independent of how the client
    // would format it.
    EXPECT_EQ(Linha(QStringLiteral("SELECT CAST(ENVIADO_SIRC AS VARCHAR(10)), ALTERADO_SIRC FROM NASCIMENTO WHERE "
                                   "CODNASCIMENTO = %1")
                        .arg(codigo)),
              QStringList({"2026-12-15", "S"}));
    // The audit row must carry the key, the user set in SetUp and the new values in words.
    EXPECT_EQ(Linha("SELECT TABELA, APELIDO_AUDITORIA, CHAVE, OPERACAO, FORMULARIO, EMPRESADUXOR, UCIDUSER, INFORMACAO "
                    "FROM UC_AUDITORIA WHERE TABELA = 'NASCIMENTO' AND FORMULARIO = 'FrmRegistroNascimento'"),
              QStringList({"NASCIMENTO", "NASCIMENTO", QString("CODNASCIMENTO = %1").arg(codigo), "ALTERAÇÃO",
                           "FrmRegistroNascimento", "01", "7",
                           " Data Envio SIRC: 15/12/2026  -  Atualizado SIRC = S"}));
}

TEST_F(AcoesRegistroNascimento, TheRegistryNumberIsBuiltIntoTheRowAndCopiedWithAndWithoutBlanks)
{
    // The number starts empty, so the one found later can only have been built by the action.
    const int codigo = Entrada([](TNascimentoCTR& o) {
        o.NOME = "HELO";
        o.MATRICULA = "";
    });
    TFrmRegistroNascimento& f = Abre(codigo);
    f.MnGerarMatricula->trigger();
    const QString matricula = Grade("MATRICULA");
    // The row and the table must hold the same 32 characters, stored without blanks.
    ASSERT_EQ(matricula.size(), 32);
    EXPECT_EQ(Linha(QStringLiteral("SELECT MATRICULA FROM NASCIMENTO WHERE CODNASCIMENTO = %1").arg(codigo)),
              QStringList{matricula});
    f.MnCopiarMatriculaComEspacos->trigger();
    const QStringList grupos = QApplication::clipboard()->text().split(' ');
    QList<int> tamanhos;
    for (const QString& g : grupos)
        tamanhos << g.size();
    // The group sizes add up to the full number: 6 + 2 + 2 + 4 + 1 + 5 + 3 + 7 + 2 = 32. Joining
    // the groups must give back the stored value.
    EXPECT_EQ(tamanhos, QList<int>({6, 2, 2, 4, 1, 5, 3, 7, 2}));
    EXPECT_EQ(grupos.join(QString()), matricula);
    f.MnCopiarMatriculaSemEspacos->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), matricula);

    // The actions that need a row say so without one.
    f.CDSConsulta().Fecha();
    Gravador().Limpa();
    f.ActnGerarMatricula->trigger();
    f.ActnGerarTermo->trigger();
    f.ActnVerAtosPraticados->trigger();
    f.Actn2ViaCertidaoCRC->trigger();
    // Called directly, so that the message does not depend on whether the annotation right leaves
    // the action enabled.
    f.ActnAverbacaoExecute();
    f.ActnGerarCPF->trigger();
    EXPECT_EQ(Textos(), QStringList({"Nenhuma registro selecionado para gerar matrícula.",
                                     "Nenhuma registro selecionado para impressão.",
                                     "Nenhum Registro selecionado para ver Atos praticados.",
                                     "Nenhum registro selecionado para gerar Certidão.",
                                     "Nenhum registro selecionado para Averbação.", "Serviço não disponível."}));
}

// Drives the standard-text search once it is up.
void QuandoAbrirConsulta(std::function<void(TFrmConsulta&)> p_Acao)
{
    // The click that opens the search does not return until the window closes, so the answer has
    // to come from a timer running inside the window's own event loop. It looks for the window
    // every 10 ms.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, p_Acao] {
        auto* j = qobject_cast<TFrmConsulta*>(QApplication::activeModalWidget());
        if (!j)
            return;
        // Stopped at the first sight of the window, otherwise each further tick would drive it
        // again.
        timer->stop();
        timer->deleteLater();
        // Waits 50 ms more so that the window can finish opening. With the window as context
        // object, the call is dropped if it is destroyed first.
        QTimer::singleShot(50, j, [j, p_Acao] { p_Acao(*j); });
    });
    timer->start(10);
}

TEST_F(AcoesRegistroNascimento, EachTextButtonOffersItsOwnTextsAndAppendsToTheObservations)
{
    TFrmConsulta::Registra();
    // OBJETOCAMPO is the button's object name in capitals, which ties each text to one button.
    Sql("INSERT INTO TEXTOPADRAO (CODTEXTO, MODULO, OBJETOCAMPO, TEXTO) VALUES (1, 'N', 'SPDBTNPADRAOOBSNASC', 'Parto normal.')");
    Sql("INSERT INTO TEXTOPADRAO (CODTEXTO, MODULO, OBJETOCAMPO, TEXTO) VALUES (2, 'N', 'SPDBTNPADMANDADONASC', 'Por mandado.')");
    Sql("INSERT INTO TEXTOPADRAO (CODTEXTO, MODULO, OBJETOCAMPO, TEXTO) VALUES (3, 'N', 'SPDBTNPADRAOROGONASC', 'A rogo.')");
    const int codigo = EntradaSimples("IRIS");
    TFrmRegistroNascimento& f = Abre(codigo);
    f.mmObservacao->setPlainText("Início.");
    const struct {
        QPushButton* botao;
        const char* titulo;
        const char* texto;
    } casos[] = {{f.SpdBtnPadraoObsNasc, "Consulta - Texto padronizado observações", "Parto normal."},
                 {f.SpdBtnPadMandadoNasc, "Consulta - Texto padronizado mandado", "Por mandado."},
                 {f.SpdBtnPadraoRogoNasc, "Consulta - Texto padronizado A Rogo", "A rogo."}};
    // Grows with each button, because the texts are appended: after the second it is "Início.
    // Parto normal. Por mandado."
    QString esperado = "Início.";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        QString titulo;
        // Must be set up before the click, which blocks. The locals captured by reference stay
        // valid because the click returns only after the window has closed.
        QuandoAbrirConsulta([&](TFrmConsulta& j) {
            titulo = j.windowTitle();
            // The wildcard leaves the choice of texts to the button's own filter rather than to
            // the search words.
            j.LbldEdtPesquisarPor->setText("%");
            j.findChild<QToolButton*>("SpdBtnLocalizar")->click();
            j.SpdBtnCapturarClick();
        });
        c.botao->click();
        esperado += QString(" ") + c.texto;
        EXPECT_EQ(titulo, c.titulo);
        EXPECT_EQ(f.mmObservacao->toPlainText(), esperado);
    }
}

TEST_F(AcoesRegistroNascimento, TheMaternityFileFromTheChooserBecomesTheNewEntryOnTheScreen)
{
    // A program-wide value, put back to 0 at the end of the test.
    TCartorio::FolhasNascimento = 300;
    TFrmRegistroNascimento& f = Abre(EntradaSimples("JUCA"));
    Sql("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (2, 'IGB', 0)");
    Sql("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES (50, 'IGB00050-050', 'D', 'IGB', 'DG')");
    f.ActnIncluir->trigger();
    // On failure the recorded messages are printed, since they say why the new entry was not
    // started.
    ASSERT_EQ(f.go_Operacao, opInclusao) << Textos().join("|").toStdString();
    ASSERT_TRUE(f.BtnImportarXML->isVisible());

    // No D.N.V.: nothing is asked for.
    int escolhas = 0;
    QString pasta;
    // Takes the place of the file chooser. The empty name it returns stands for a chooser closed
    // without a file, and the folder offered is noted for the check below.
    TFrmRegistroNascimento::EscolheArquivoXML = [&](QFileDialog& d) {
        ++escolhas;
        pasta = d.directory().absolutePath() + "/";
        return QString();
    };
    Gravador().Limpa();
    f.BtnImportarXML->click();
    EXPECT_EQ(Textos(), QStringList{"Informe o número da D.N.V."});
    // The missing number must stop the import before the chooser opens.
    EXPECT_EQ(escolhas, 0);

    // The file's NascidoVivo is the same 55-1 that is typed on the form further down.
    const QString arquivo = PastaUnidadeInterligada() + "lia.xml";
    QFile x(arquivo);
    ASSERT_TRUE(x.open(QIODevice::WriteOnly));
    x.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><RegistroCertidaoNascimento><NascidoVivo>55-1</NascidoVivo>"
            "<TipoSituacaoCertidao>Disponível para CA</TipoSituacaoCertidao><Nome>Lia d'Ávila</Nome>"
            "<MaeNome>Rita</MaeNome><MaeCodigoMunicipioIBGE>5002704</MaeCodigoMunicipioIBGE>"
            "</RegistroCertidaoNascimento>");
    // Closed before the import so that the whole content is on disk when it is read.
    x.close();
    f.QZ_ValidadorDoc_DNV->DefineTexto("55-1");
    f.BtnImportarXML->click();
    EXPECT_EQ(escolhas, 1);
    EXPECT_EQ(pasta, PastaPrograma() + "UNIDADE_INTERLIGADA/");
    EXPECT_TRUE(QDir(pasta + "PROCESSADO").exists());
    // The typed hyphen is gone from the field's text: 55-1 reads back as 551.
    EXPECT_EQ(f.QZ_ValidadorDoc_DNV->Texto().trimmed(), "551");
    // Nothing was imported, so the button stays for another attempt; after the successful import
    // below it disappears.
    EXPECT_TRUE(f.BtnImportarXML->isVisible());

    TFrmRegistroNascimento::EscolheArquivoXML = [&](QFileDialog&) { return arquivo; };
    f.BtnImportarXML->click();
    // The name keeps its letters but loses the apostrophe: d'Ávila arrives as dÁvila.
    EXPECT_EQ(f.QZ_TextEdit_Nome->text(), "Lia dÁvila");
    EXPECT_EQ(f.Mae.Nome->text(), "Rita");
    EXPECT_FALSE(f.BtnImportarXML->isVisible());
    EXPECT_FALSE(f.gv_ImportarXML);
    // The answer is queued first, because cancelling a new entry asks for confirmation.
    Gravador().Responde(RESP_SIM);
    f.ActnCancelar->trigger();
    TCartorio::FolhasNascimento = 0;
}

}  // namespace

namespace {

TEST_F(AcoesRegistroNascimento, TheCopyPersonButtonSearchesTheTypedNameAndThePersonChosenFillsTheParentsPage)
{
    TFrmConsulta::Registra();
    // Both names contain JOSE, but only the first begins with it. Neither has the profession or
    // grandparent typed below, so those fields have something to lose.
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, CPF) VALUES (1, 'JOSE DA SILVA', '52998224725')");
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, CPF) VALUES (2, 'ANTONIO JOSE', NULL)");
    TFrmRegistroNascimento& f = Abre(EntradaSimples("TEO"));
    Sql("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (2, 'IGB', 0)");
    Sql("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES (50, 'IGB00050-050', 'D', 'IGB', 'DG')");
    f.ActnIncluir->trigger();
    ASSERT_EQ(f.go_Operacao, opInclusao) << Textos().join("|").toStdString();
    ASSERT_EQ(f.Pai.Copiar->objectName(), "CopiarPessoasPai");
    ASSERT_EQ(f.Mae.Copiar->objectName(), "CopiarPessoasMae");
    EXPECT_EQ(f.Pai.Copiar->toolTip(), "Copiar dados de pessoas");

    // Typed in small letters with a blank at the end, to show that neither keeps the person from
    // being found.
    f.Pai.Nome->setText("jose ");
    f.Pai.Profissao->setText("pedreiro");
    f.Pai.Avo->setText("OUTRO AVO");
    QString titulo;
    QStringList achados;
    // Captured by reference, so changing it later switches the same handler from choosing a person
    // to closing the window.
    bool captura = true;
    m_Outra = [&](QDialog& p_Janela) {
        auto* j = qobject_cast<TFrmConsulta*>(&p_Janela);
        if (!j)
            return int(QDialog::Rejected);
        // The search runs once the window is up, so events are processed before its rows are read.
        j->show();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        titulo = j->windowTitle();
        achados.clear();
        TDataSetMemoria& ds = j->CDSConsulta();
        // The data set may not be open when nothing was searched, hence the test before walking
        // it.
        if (ds.Ativo())
            for (ds.Primeiro(); !ds.Fim(); ds.Proximo())
                achados << ds.CampoPorNome("NOME").ComoTexto().trimmed();
        // The walk leaves the cursor past the last row, and capturing takes the current one, so it
        // goes back to the first.
        ds.Primeiro();
        if (captura)
            j->SpdBtnCapturarClick();
        else
            j->reject();
        j->hide();
        return j->result();
    };
    f.Pai.Copiar->click();
    EXPECT_EQ(titulo, "Consulta - Pessoas");
    // The search starts from the name typed on the page.
    EXPECT_EQ(achados, QStringList{"JOSE DA SILVA"});
    // The page takes the person: what the person has not is emptied, so no
    // value of the one typed before stays mixed with the person chosen.
    EXPECT_EQ(f.Pai.Nome->text(), "JOSE DA SILVA");
    EXPECT_EQ(f.Pai.Profissao->text(), "");
    EXPECT_EQ(f.Pai.Avo->text(), "");
    // The mother's fields must not change when the father's button is used.
    EXPECT_EQ(f.Mae.Nome->text(), "");

    // Closed without choosing: the page keeps what it shows.
    captura = false;
    // No seeded person is called MARIA, so the search comes up empty and closing the window must
    // leave both fields as typed.
    f.Mae.Nome->setText("MARIA");
    f.Mae.Profissao->setText("do lar");
    f.Mae.Copiar->click();
    EXPECT_TRUE(achados.isEmpty());
    EXPECT_EQ(f.Mae.Nome->text(), "MARIA");
    EXPECT_EQ(f.Mae.Profissao->text(), "do lar");
    Gravador().Responde(RESP_SIM);
    f.ActnCancelar->trigger();
}

}  // namespace
