/*
 * Shows a report on two pages, parameters and preview, and prints, exports, mails and searches it.
 * Buttons, menu entries and Ctrl+P all end in SpeedButtonClick, whose number selects the command.
 * Command 7 loads the data with CarregaConsultaRelatorio, binds ReportDataSet to Report and
 * refreshes the preview widget, which calls back to Report.Imprime to paint. The other commands
 * work only on the preview page and not while a report is running. A form with tag 100 takes its
 * data as ready and generates on its first show.
 */
#include "shell/relatorios/FrmFRPreview.h"
#include "core/state/InfoConexao.h"
#include "core/system/EnviaEmail.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/Processando.h"
#include "core/widgets/RegistroFormularios.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// The five listings of the small registers: a template over the register form's grid data.
class TListagemCadastro : public TfrmFRPreview {
public:
    TListagemCadastro(const QString& p_Classe, const QString& p_Titulo, std::vector<TColunaRelatorio> p_Colunas)
    {
        // The object name is the class name without its leading T: "TfrmFRPreviewEtnia" becomes
        // "frmFRPreviewEtnia".
        setObjectName(QString(p_Classe).mid(1));
        setWindowTitle(p_Titulo);
        Report.definicao.titulo = p_Titulo;
        Report.definicao.colunas = std::move(p_Colunas);
    }
};

struct TListagem {
    const char* classe;
    const char* titulo;
    std::vector<TColunaRelatorio> colunas;
};

const std::vector<TListagem>& Listagens()
{
    // Built on the first call and kept for the whole run, so the reference returned stays valid.
    // Registra walks this table and makes a form class of each entry, so a new listing needs only
    // a new entry.
    static const std::vector<TListagem> l = {
        {"TfrmFRPreviewEtnia", "Listagem de Etnia",
         {{"DESCRICAO", "Descrição", 5}, {"COD_ETNIA", "Código", 1, Qt::AlignRight}}},
        {"TfrmFRPreviewFuneraria", "Listagem de Funerária",
         {{"NOMEFUNERARIA", "Nome", 4}, {"TELEFONE", "Telefone", 2}, {"CODFUNERARIA", "Código", 1, Qt::AlignRight}}},
        {"TfrmFRPreviewMaternidade", "Listagem de Maternidade",
         {{"NOMEMATERNIDADE", "Nome", 5}, {"CODMATERNIDADE", "Código", 1, Qt::AlignRight}}},
        {"TfrmFRPreviewNacionalidade", "Listagem de Nacionalidade",
         {{"NACIONALIDADE", "Nacionalidade", 5}, {"CODNACAO", "Código", 1, Qt::AlignRight}}},
        {"TfrmFRPreviewPostoIndigena", "Listagem de Posto Indígena",
         {{"DESCRICAO", "Descrição", 5}, {"COD_PIN", "Código", 1, Qt::AlignRight}}},
    };
    return l;
}

}  // namespace

TfrmFRPreview::TfrmFRPreview(QWidget* p_Pai)
    : QWidget(p_Pai)
{
    setObjectName(QStringLiteral("frmFRPreview"));
    setWindowTitle(QStringLiteral("FR Custom Preview"));
    // ImprimeRelatorio and the direct print and PDF paths hand this pointer to the report, so
    // pointing it elsewhere changes the source of the rows; it starts at the form's own data set.
    ReportDataSet = &ClientDataSet;

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    PgCntrlRelatorio = new QTabWidget(this);
    PgCntrlRelatorio->setObjectName(QStringLiteral("PgCntrlRelatorio"));
    raiz->addWidget(PgCntrlRelatorio);
    TbShtParametros = new QWidget;
    TbShtParametros->setObjectName(QStringLiteral("TbShtParametros"));
    TbShtPreview = new QWidget;
    TbShtPreview->setObjectName(QStringLiteral("TbShtPreview"));
    PgCntrlRelatorio->addTab(TbShtParametros, QStringLiteral("Parametros"));
    PgCntrlRelatorio->addTab(TbShtPreview, QStringLiteral("Preview"));

    // Parameters page.
    auto* param = new QVBoxLayout(TbShtParametros);
    LblTitulo = new QLabel(QStringLiteral("RELATÓRIO"), TbShtParametros);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));
    param->addWidget(LblTitulo);
    ScrlBxFundoTela = new QScrollArea(TbShtParametros);
    ScrlBxFundoTela->setObjectName(QStringLiteral("ScrlBxFundoTela"));
    ScrlBxFundoTela->setWidgetResizable(true);
    ScrlBxFundoTela->setWidget(new QWidget);
    param->addWidget(ScrlBxFundoTela, 1);
    auto* painel = new QWidget(TbShtParametros);
    painel->setObjectName(QStringLiteral("PnlParametros"));
    auto* lp = new QHBoxLayout(painel);
    lp->addWidget(new QLabel(QStringLiteral("Parâmetros do Relatório"), painel));
    BtnPreview = new QToolButton(painel);
    BtnPreview->setObjectName(QStringLiteral("BtnPreview"));
    BtnPreview->setText(QStringLiteral("Gerar Relatório"));
    BtnPreview->setToolTip(QStringLiteral("Gerar Relatório"));
    DefineTag(BtnPreview, 7);
    connect(BtnPreview, &QToolButton::clicked, this, [this] { SpeedButtonClick(7); });
    lp->addWidget(BtnPreview);
    param->addWidget(painel);

    // Preview page.
    auto* prev = new QVBoxLayout(TbShtPreview);
    prev->setContentsMargins(0, 0, 0, 0);
    auto* barra = new QHBoxLayout;
    // The number is the command passed to SpeedButtonClick; it must match a case there.
    btnPrint = Botao("btnPrint", QStringLiteral("Imprimir     Ctrl + P"), 0);
    btnPageSetup = Botao("btnPageSetup", QStringLiteral("Configurar página"), 1);
    btnPDFExport = Botao("btnPDFExport", QStringLiteral("Exportar para PDF"), 2);
    JvArwBtnExportar = new QToolButton(TbShtPreview);
    JvArwBtnExportar->setObjectName(QStringLiteral("JvArwBtnExportar"));
    JvArwBtnExportar->setText(QStringLiteral("Exportar"));
    JvArwBtnExportar->setPopupMode(QToolButton::InstantPopup);
    PmnExport = new QMenu(this);
    PmnExport->setObjectName(QStringLiteral("PmnExport"));
    for (auto [texto, tag] : {std::pair{"Adobe Acrobat - PDF", 2}, std::pair{"Excel", 16}, std::pair{"HTML", 17}}) {
        QAction* a = PmnExport->addAction(QString::fromUtf8(texto));
        DefineTag(a, tag);
        connect(a, &QAction::triggered, this, [this, t = tag] { SpeedButtonClick(t); });
    }
    JvArwBtnExportar->setMenu(PmnExport);
    btnZoomIn = Botao("btnZoomIn", QStringLiteral("Aumentar zoom"), 3);
    btnZoomOut = Botao("btnZoomOut", QStringLiteral("Diminuir zoom"), 4);
    btnFirstPage = Botao("btnFirstPage", QStringLiteral("Primeira página"), 12);
    btnPrevPage = Botao("btnPrevPage", QStringLiteral("Página anterior"), 5);
    EdtPagina = new QLineEdit(TbShtPreview);
    EdtPagina->setObjectName(QStringLiteral("EdtPagina"));
    EdtPagina->setToolTip(QStringLiteral("Página"));
    EdtPagina->setMaximumWidth(60);
    btnNextPage = Botao("btnNextPage", QStringLiteral("Próxima página"), 6);
    btnLastPage = Botao("btnLastPage", QStringLiteral("Última página"), 13);
    SpeedButton1 = Botao("SpeedButton1", QStringLiteral("Tamanho padrão"), 8, QStringLiteral("Padrão"));
    btnPageWidth = Botao("btnPageWidth", QStringLiteral("Ampliar para o tamanho máximo da tela"), 9,
                         QStringLiteral("Ampliar"));
    btnWholePage = Botao("btnWholePage", QStringLiteral("Ajustar na tela"), 10, QStringLiteral("Ajustar"));
    btnEmailExport = Botao("btnEmailExport", QStringLiteral("Enviar por email"), 14);
    btnLocalizar = Botao("btnLocalizar", QStringLiteral("Localizar texto"), 15);
    btnLocalizarProxima = Botao("btnLocalizarProxima", QStringLiteral("Localizar próxima"), 18);
    btnLocalizarProxima->hide();
    SpdBtnTelaCheia = Botao("SpdBtnTelaCheia", QStringLiteral("Tela cheia"), 19);
    SpdBtnVoltarParaParametros = Botao("SpdBtnVoltarParaParametros", QStringLiteral("Voltar para tela de parâmetros"),
                                       20, QStringLiteral("Voltar"));
    SpdBtnVoltarParaParametros->hide();
    // Two rows, so every caption shows whole at the main window's smallest width:
    // what is done with the report, then how it is looked at.
    for (QWidget* w : std::initializer_list<QWidget*>{btnPrint, btnPageSetup, btnPDFExport, JvArwBtnExportar,
                                                      btnEmailExport, btnLocalizar, btnLocalizarProxima,
                                                      SpdBtnTelaCheia, SpdBtnVoltarParaParametros})
        barra->addWidget(w);
    barra->addStretch();
    prev->addLayout(barra);
    auto* navegacao = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{btnZoomIn, btnZoomOut, btnFirstPage, btnPrevPage, EdtPagina,
                                                      btnNextPage, btnLastPage, SpeedButton1, btnPageWidth,
                                                      btnWholePage})
        navegacao->addWidget(w);
    navegacao->addStretch();
    prev->addLayout(navegacao);
    PnlProcessamento = new QWidget(TbShtPreview);
    PnlProcessamento->setObjectName(QStringLiteral("PnlProcessamento"));
    PgrsBrProcessando = new QProgressBar(PnlProcessamento);
    PgrsBrProcessando->setObjectName(QStringLiteral("PgrsBrProcessando"));
    PgrsBrProcessando->setRange(0, 0);
    PgrsBrProcessando->setFormat(QStringLiteral("Aguarde..."));
    (new QHBoxLayout(PnlProcessamento))->addWidget(PgrsBrProcessando);
    PnlProcessamento->hide();
    prev->addWidget(PnlProcessamento);

    // QPrinter is no QObject, and the preview widget does not take ownership of one it is given,
    // so the form keeps the pointer and deletes it itself. PDF output lets pages be laid out with
    // no printer installed.
    m_ImpressoraPrevia = new QPrinter(QPrinter::HighResolution);
    QPrinter* impressoraPrevia = m_ImpressoraPrevia;
    impressoraPrevia->setOutputFormat(QPrinter::PdfFormat);
    impressoraPrevia->setPageSize(QPageSize(QPageSize::A4));
    impressoraPrevia->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    CustomPreview = new QPrintPreviewWidget(impressoraPrevia, TbShtPreview);
    CustomPreview->setObjectName(QStringLiteral("CustomPreview"));
    // Refreshing the widget emits paintRequested, where the report draws its pages, and then
    // previewChanged, which brings the page number up to date.
    connect(CustomPreview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) { Report.Imprime(*p); });
    connect(CustomPreview, &QPrintPreviewWidget::previewChanged, this, [this] { AtualizaPagina(); });
    prev->addWidget(CustomPreview, 1);
    // Clicks and keys go to the widgets inside the preview, so the filter is set on each child as
    // well. On the form itself it catches keys that a focused widget, such as the page box, left
    // unhandled and that climb to its parents.
    CustomPreview->installEventFilter(this);
    installEventFilter(this);
    for (QObject* filho : CustomPreview->findChildren<QWidget*>())
        filho->installEventFilter(this);
    StatusBar = new QStatusBar(TbShtPreview);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusPainel0 = new QLabel(StatusBar);
    StatusBar->addWidget(StatusPainel0, 1);
    prev->addWidget(StatusBar);
    // With three pages, "2" goes to page 2, "0" is raised to 1 by VaiParaPagina, "abc" counts as
    // 1, and "9" leaves the page alone and puts the current number back in the box.
    connect(EdtPagina, &QLineEdit::editingFinished, this, [this] {
        bool ok = false;
        int n = EdtPagina->text().trimmed().toInt(&ok);
        if (!ok)
            n = 1;
        if (n <= TotalPaginas())
            VaiParaPagina(n);
        else
            AtualizaPagina();
    });

    // The prompts are kept as function members, and the code that calls them tests them before
    // use; an empty one counts as a cancelled prompt.
    EscolheArquivo = [this](const QString& s, const QString& f) {
        return QFileDialog::getSaveFileName(this, QString(), s, f);
    };
    EscolhePasta = [this](const QString& i) { return QFileDialog::getExistingDirectory(this, QString(), i); };
    EscolheImpressora = [this](QPrinter& p) { return QPrintDialog(&p, this).exec() == QDialog::Accepted; };
    PedeTextoLocalizar = [this] {
        return QInputDialog::getText(this, QStringLiteral("Localizar texto"), QStringLiteral("Texto"));
    };
    PedeDadosEmail = [this](TDadosEmail& d) {
        bool ok = false;
        d.para = QInputDialog::getText(this, QStringLiteral("Enviar por email"), QStringLiteral("Para"),
                                       QLineEdit::Normal, d.para, &ok);
        return ok && !d.para.trimmed().isEmpty();
    };
}

// Left to Qt, the preview would be destroyed by the QWidget base destructor, after the printer was
// gone. A child deleted by hand leaves its parent's list, so it is not destroyed twice.
TfrmFRPreview::~TfrmFRPreview()
{
    // The preview uses its printer up to its own end.
    delete CustomPreview;
    delete m_ImpressoraPrevia;
}

QToolButton* TfrmFRPreview::Botao(const char* p_Nome, const QString& p_Dica, int p_Tag, const QString& p_Texto)
{
    auto* b = new QToolButton(TbShtPreview);
    b->setObjectName(QLatin1String(p_Nome));
    b->setToolTip(p_Dica);
    b->setText(p_Texto.isEmpty() ? p_Dica : p_Texto);
    DefineTag(b, p_Tag);
    connect(b, &QToolButton::clicked, this, [this, p_Tag] { SpeedButtonClick(p_Tag); });
    return b;
}

void TfrmFRPreview::Registra()
{
    RegistraClasseFormulario<TfrmFRPreview>(QStringLiteral("TfrmFRPreview"));
    for (const TListagem& l : Listagens()) {
        const QString classe = QString::fromLatin1(l.classe);
        const QString titulo = QString::fromUtf8(l.titulo);
        // The lambda captures copies of the values, since it runs after this loop has ended,
        // whenever a form of that class is created.
        std::vector<TColunaRelatorio> colunas = l.colunas;
        RegistraClasseFormulario(classe, [classe, titulo, colunas] {
            return static_cast<QWidget*>(new TListagemCadastro(classe, titulo, colunas));
        });
    }
}

void TfrmFRPreview::showEvent(QShowEvent* e)
{
    // Both steps wait for the first show: FormCreate reads the window title, which a derived
    // constructor sets only after the base one has run. The flags keep them from running again
    // when AjustaTela moves the form to another parent and shows it anew, which would close the
    // data and return to the parameters.
    if (!m_Criado) {
        m_Criado = true;
        FormCreate(this);
    }
    QWidget::showEvent(e);
    if (!m_Mostrado) {
        m_Mostrado = true;
        FormShow(this);
    }
}

void TfrmFRPreview::FormCreate(QObject*)
{
    ClientDataSet.Fecha();
    gv_TelaCheia = false;
    gv_BotaoVoltarParaParametrosHabilitado = false;
    gv_UltimaImpressora = QStringLiteral("Default");
    gv_UltimaPasta = PastaPrograma();
    LblTitulo->setText(windowTitle().toUpper());
    OcultaAbasPageControl(PgCntrlRelatorio);
    PgCntrlRelatorio->setCurrentWidget(TbShtParametros);
    if (Report.definicao.titulo.isEmpty())
        Report.definicao.titulo = windowTitle();
    Report.PreencheCabecalho();
}

void TfrmFRPreview::FormShow(QObject*)
{
    if (!gv_ParentPreview)
        gv_ParentPreview = parentWidget();
    // Tag 100 marks a form whose data is ready: no way back to the parameters is offered, and the
    // report is generated at once. Other forms wait for the button.
    gv_BotaoVoltarParaParametrosHabilitado = Tag(this) != 100;
    SpdBtnVoltarParaParametros->setVisible(gv_BotaoVoltarParaParametrosHabilitado);
    SpdBtnVoltarParaParametros->setEnabled(gv_BotaoVoltarParaParametrosHabilitado);
    if (Tag(this) == 100)
        SpeedButtonClick(7);
}

// The base form has nothing to query and reports success; false would make GeraRelatorio announce
// that there is nothing to show.
bool TfrmFRPreview::CarregaConsultaRelatorio() { return true; }

void TfrmFRPreview::ImprimeRelatorio(TRelatorio& p_Report)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Processando(true);
    // The data set is bound and the footer filled before the refresh, because updatePreview makes
    // the report draw itself right away through paintRequested.
    p_Report.dados = ReportDataSet;
    p_Report.PreencheRodape();
    PgCntrlRelatorio->setCurrentWidget(TbShtPreview);
    CustomPreview->updatePreview();
    Processando(false);
    QApplication::restoreOverrideCursor();
    AtualizaPagina();
}

void TfrmFRPreview::GeraRelatorio()
{
    GravaLog(QStringLiteral("Form PREVIEW: SpeedButtonClick"), TInfoConexao::LogAtivo);
    BtnPreview->setEnabled(false);
    // The destructor enables the button again on every way out: the early return without data, the
    // normal end and an exception.
    struct THabilita {
        QToolButton* b;
        ~THabilita() { b->setEnabled(true); }
    } habilita{BtnPreview};
    if (Tag(this) != 100) {
        std::unique_ptr<TfrmProcessando> janela(MostraProcessando(this, QStringLiteral("Processando"), false, 100));
        const bool ok = CarregaConsultaRelatorio();
        janela.reset();
        if (!ok) {
            ExibeMensagem(0, QStringLiteral("Relatório concluido.\r\nNenhuma informação a ser mostrada."),
                          MSG_INFORMACAO);
            return;
        }
    }
    ImprimeRelatorio(Report);
}

void TfrmFRPreview::Processando(bool p_Inicio)
{
    // While this is true SpeedButtonClick refuses the preview commands, Ctrl+P included, which
    // disabling the buttons alone would not stop.
    FReportRunning = p_Inicio;
    PnlProcessamento->setVisible(p_Inicio);
    JvArwBtnExportar->setEnabled(!p_Inicio);
    EdtPagina->setEnabled(!p_Inicio);
    for (QToolButton* b : TbShtPreview->findChildren<QToolButton*>())
        b->setEnabled(!p_Inicio);
    // The callback names the page in the status bar during the first pass. It is removed
    // afterwards, so a later print or export does not write there.
    if (p_Inicio)
        Report.aoPrimeiroPasso = [this](int p) {
            StatusPainel0->setText(QStringLiteral(" Primeiro Passo: página %1").arg(p));
            LimpaBufferTeclado();
        };
    else
        Report.aoPrimeiroPasso = nullptr;
}

int TfrmFRPreview::TotalPaginas() const { return CustomPreview->pageCount(); }
int TfrmFRPreview::PaginaAtual() const { return CustomPreview->currentPage(); }

void TfrmFRPreview::AtualizaPagina()
{
    EdtPagina->setText(QString::number(PaginaAtual()));
    StatusPainel0->setText(QStringLiteral(" Página %1 de %2").arg(PaginaAtual()).arg(TotalPaginas()));
}

void TfrmFRPreview::VaiParaPagina(int p_Pagina)
{
    // With five pages, 6 becomes 5 and 0 becomes 1. The inner qMax keeps the upper bound at 1 or
    // more when the preview has no page, as qBound needs its minimum not above its maximum.
    CustomPreview->setCurrentPage(qBound(1, p_Pagina, qMax(1, TotalPaginas())));
    AtualizaPagina();
}

void TfrmFRPreview::SpeedButtonClick(int p_Tag)
{
    if (p_Tag == 7) {
        // Command 7 works from the parameters page; tag 100 also lets it run from the preview. It
        // has to be handled before the test below, which would refuse it on the parameters page.
        if (PgCntrlRelatorio->currentWidget() == TbShtParametros || Tag(this) == 100)
            GeraRelatorio();
        return;
    }
    if (PgCntrlRelatorio->currentWidget() != TbShtPreview || FReportRunning)
        return;
    switch (p_Tag) {
    case 0: {
        // Printing uses a printer object of its own, so the PDF output set for the preview does
        // not apply. PreparaImpressora runs before the dialog, which therefore opens with its
        // settings.
        QPrinter impressora(QPrinter::HighResolution);
        if (PreparaImpressora)
            PreparaImpressora(impressora);
        if (EscolheImpressora && EscolheImpressora(impressora)) {
            Report.PreencheRodape();
            Report.Imprime(impressora);
        }
        break;
    }
    case 1: {
        QPageSetupDialog dialogo(m_ImpressoraPrevia, this);
        if (dialogo.exec() == QDialog::Accepted)
            CustomPreview->updatePreview();
        break;
    }
    case 2:
    case 16:
    case 17: Exporta(p_Tag); break;
    // Zoom moves in steps of 0.25 and stops at 0.25 on the way down: 0.4 gives 0.15, which is
    // raised to 0.25.
    case 3: CustomPreview->setZoomFactor(CustomPreview->zoomFactor() + 0.25); break;
    case 4: CustomPreview->setZoomFactor(qMax(0.25, CustomPreview->zoomFactor() - 0.25)); break;
    // The page before the first and the one after the last need no test here; VaiParaPagina clamps
    // them.
    case 5: VaiParaPagina(PaginaAtual() - 1); break;
    case 6: VaiParaPagina(PaginaAtual() + 1); break;
    case 8: CustomPreview->setZoomFactor(1.25); break;
    case 9: CustomPreview->fitToWidth(); break;
    case 10: CustomPreview->fitInView(); break;
    case 12: VaiParaPagina(1); break;
    case 13: VaiParaPagina(TotalPaginas()); break;
    case 14: EnviaPorEmail(); break;
    case 15: Localiza(false); break;
    case 18: Localiza(true); break;
    case 19: AjustaTela(); break;
    case 20:
        if (gv_BotaoVoltarParaParametrosHabilitado)
            PgCntrlRelatorio->setCurrentWidget(TbShtParametros);
        break;
    default: break;
    }
}

void TfrmFRPreview::Exporta(int p_Tag)
{
    // 16 is Excel and 17 HTML; anything else, here 2, is PDF. The same three-way choice picks the
    // extension, the filter and the export below, so a new format needs all three.
    const QString extensao = p_Tag == 16 ? QStringLiteral(".xlsx") : p_Tag == 17 ? QStringLiteral(".html")
                                                                                 : QStringLiteral(".pdf");
    const QString filtro = p_Tag == 16 ? QStringLiteral("Excel (*.xlsx)")
                           : p_Tag == 17 ? QStringLiteral("HTML (*.html)")
                                         : QStringLiteral("Adobe Acrobat - PDF (*.pdf)");
    const QString caminho =
        EscolheArquivo ? EscolheArquivo(QDir(gv_UltimaPasta).filePath(Report.NomeArquivo() + extensao), filtro)
                       : QString();
    if (caminho.isEmpty())
        return;
    Report.PreencheRodape();
    const bool ok = p_Tag == 16 ? Report.ExportaExcel(caminho)
                    : p_Tag == 17 ? Report.ExportaHTML(caminho)
                                  : Report.ExportaPDF(caminho);
    if (!ok)
        ExibeMensagem(0, QStringLiteral("Não foi possível gravar o arquivo ") + caminho, MSG_ERRO);
}

void TfrmFRPreview::EnviaPorEmail()
{
    TDadosEmail dados;
    dados.assunto = Report.MmTituloRelatorio();
    if (!PedeDadosEmail || !PedeDadosEmail(dados))
        return;
    // The PDF only serves as attachment: it is written to TEMP under the program folder, created
    // if needed, and removed at the end whether or not EnviarEmail threw EEnviaEmail.
    const QString pasta = QDir(PastaPrograma()).filePath(QStringLiteral("TEMP"));
    QDir().mkpath(pasta);
    const QString pdf = QDir(pasta).filePath(Report.NomeArquivo() + QStringLiteral(".pdf"));
    Report.PreencheRodape();
    if (!Report.ExportaPDF(pdf)) {
        ExibeMensagem(0, QStringLiteral("Não foi possível gravar o arquivo ") + pdf, MSG_ERRO);
        return;
    }
    // Only whether the port text is a number matters here: "587" is used as it stands, while an
    // empty or non-numeric one falls back to "25".
    bool porta = false;
    TUsuarioLogado::Email_Porta.toInt(&porta);
    TEnviaEmail email;
    email.DefineContaEmail(TUsuarioLogado::Email_SMTP, TUsuarioLogado::Email_Conta, TUsuarioLogado::Email_Usuario,
                           TUsuarioLogado::Email_Senha, TUsuarioLogado::NomeLogin,
                           porta ? TUsuarioLogado::Email_Porta : QStringLiteral("25"), TUsuarioLogado::Email_Aut_SSL);
    email.InicializaEmail();
    email.EmailPara = dados.para;
    email.Assunto = dados.assunto;
    email.CorpoEmail = dados.texto.split(QLatin1Char('\n'));
    email.Anexos = {pdf};
    if (PreparaEmail)
        PreparaEmail(email);
    try {
        email.EnviarEmail(true);
    } catch (const EEnviaEmail& e) {
        ExibeMensagem(0, e.Mensagem(), MSG_ERRO);
    }
    QFile::remove(pdf);
}

// Searches the data rows instead of the painted pages and asks the report for the page of the row
// found. A new search asks for the text and starts at row 0; the next one keeps the text and goes
// on after the last hit.
void TfrmFRPreview::Localiza(bool p_Proxima)
{
    if (!p_Proxima) {
        m_TextoLocalizar = PedeTextoLocalizar ? PedeTextoLocalizar().trimmed() : QString();
        m_UltimaLinhaLocalizada = -1;
        if (m_TextoLocalizar.isEmpty())
            return;
    }
    TDataSetMemoria* ds = Report.dados;
    const int linhas = ds && ds->Ativo() ? ds->QuantidadeRegistros() : 0;
    // After a hit in row 4 the next search starts at row 5, so a row with the text in several
    // columns counts once. Case is ignored.
    for (int i = m_UltimaLinhaLocalizada + 1; i < linhas; ++i)
        for (const TColunaRelatorio& c : Report.definicao.colunas)
            if (Report.TextoCelula(i, c.campo).contains(m_TextoLocalizar, Qt::CaseInsensitive)) {
                m_UltimaLinhaLocalizada = i;
                VaiParaPagina(Report.PaginaDaLinha(i));
                btnLocalizarProxima->show();
                return;
            }
    // Nothing more was found: the button for the next hit goes away, and the search does not wrap
    // around to the first row.
    btnLocalizarProxima->setVisible(false);
    m_UltimaLinhaLocalizada = -1;
}

void TfrmFRPreview::AjustaTela()
{
    gv_TelaCheia = !gv_TelaCheia;
    if (gv_TelaCheia) {
        // Changing the parent hides a widget in Qt, so each branch must show it again. The old
        // parent is noted first, since after setParent(nullptr) it could not be found for the way
        // back.
        if (!gv_ParentPreview)
            gv_ParentPreview = parentWidget();
        setParent(nullptr, Qt::Window);
        showMaximized();
        SpdBtnTelaCheia->setToolTip(QStringLiteral("Tela normal"));
        if (gv_BotaoVoltarParaParametrosHabilitado) {
            SpdBtnVoltarParaParametros->hide();
            SpdBtnVoltarParaParametros->setEnabled(false);
        }
    } else {
        if (gv_ParentPreview) {
            setParent(gv_ParentPreview, Qt::Widget);
            // The form left the parent's layout when it moved out and must be added again; it goes
            // in at the end.
            if (QLayout* l = gv_ParentPreview->layout())
                l->addWidget(this);
        } else {
            setWindowState(windowState() & ~Qt::WindowMaximized);
        }
        show();
        SpdBtnTelaCheia->setToolTip(QStringLiteral("Tela cheia"));
        if (gv_BotaoVoltarParaParametrosHabilitado) {
            SpdBtnVoltarParaParametros->show();
            SpdBtnVoltarParaParametros->setEnabled(true);
        }
    }
}

bool TfrmFRPreview::ImprimeDiretoImpressora(bool p_MostrarSetupImpressora)
{
    Report.dados = ReportDataSet;
    Report.PreencheRodape();
    QPrinter impressora(QPrinter::HighResolution);
    // "Default" stands for no choice yet and leaves the system's default printer. The remembered
    // name is set first, then the hook runs, then the dialog, so the user's choice has the last
    // word; it is remembered only when accepted.
    if (gv_UltimaImpressora != QLatin1String("Default"))
        impressora.setPrinterName(gv_UltimaImpressora);
    if (PreparaImpressora)
        PreparaImpressora(impressora);
    if (p_MostrarSetupImpressora) {
        if (!EscolheImpressora || !EscolheImpressora(impressora))
            return false;
        gv_UltimaImpressora = impressora.printerName();
    }
    return Report.Imprime(impressora);
}

bool TfrmFRPreview::ImprimeDiretoPDF(bool p_MostrarSetupPasta)
{
    Report.dados = ReportDataSet;
    Report.PreencheRodape();
    if (p_MostrarSetupPasta) {
        const QString pasta = EscolhePasta ? EscolhePasta(PastaPrograma()) : QString();
        // Cancelling the folder prompt returns false and keeps the last folder; a chosen one also
        // becomes the start folder of Exporta.
        if (pasta.isEmpty())
            return false;
        gv_UltimaPasta = pasta;
    }
    return Report.ExportaPDF(QDir(gv_UltimaPasta).filePath(Report.NomeArquivo() + QStringLiteral(".pdf")));
}

bool TfrmFRPreview::eventFilter(QObject* o, QEvent* e)
{
    // A click inside the preview puts the focus in the page box with its number selected, so the
    // next digits typed replace it. False lets the click still reach the preview.
    if (e->type() == QEvent::MouseButtonPress && o != EdtPagina && CustomPreview->isAncestorOf(qobject_cast<QWidget*>(o))) {
        EdtPagina->setFocus();
        EdtPagina->selectAll();
        return false;
    }
    if (e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const bool ctrl = k->modifiers() & Qt::ControlModifier;
    QScrollBar* v = CustomPreview->findChild<QScrollBar*>(QString(), Qt::FindChildrenRecursively);
    QAbstractScrollArea* area = CustomPreview->findChild<QAbstractScrollArea*>();
    QScrollBar* vert = area ? area->verticalScrollBar() : v;
    QScrollBar* horz = area ? area->horizontalScrollBar() : v;
    // QScrollBar limits the value to its range, so a step of 300 near the end just stops there.
    auto rola = [](QScrollBar* b, int d) {
        if (b)
            b->setValue(b->value() + d);
    };
    // Ctrl with Page Up or Page Down is not handled and goes on to the widget; with Home or End it
    // jumps to the first or last page instead of moving sideways.
    switch (k->key()) {
    case Qt::Key_Escape: AjustaTela(); return true;
    case Qt::Key_PageUp: if (!ctrl) { rola(vert, -300); return true; } break;
    case Qt::Key_PageDown: if (!ctrl) { rola(vert, 300); return true; } break;
    case Qt::Key_Home:
        if (ctrl) VaiParaPagina(1); else if (horz) horz->setValue(horz->minimum());
        return true;
    case Qt::Key_End:
        if (ctrl) VaiParaPagina(TotalPaginas()); else if (horz) horz->setValue(horz->maximum());
        return true;
    case Qt::Key_Left: rola(horz, -8); return true;
    case Qt::Key_Right: rola(horz, 8); return true;
    case Qt::Key_Up: rola(vert, -8); return true;
    case Qt::Key_Down: rola(vert, 8); return true;
    case Qt::Key_P: if (ctrl) { SpeedButtonClick(0); return true; } break;
    default: break;
    }
    return false;
}
