/*
 * Builds and runs the main window: a ribbon of actions, forms shown as tabs, a status row and a
 * floating side panel. MontaTela creates the widgets and their connections; FormCreate then checks
 * the screen, sets up the data modules and services and makes the window known to the tab
 * routines, and a failure there marks the window as refused and asks the application to end. An
 * action opens its form through ActionExecute and AbreFormularioAba, whether it was triggered in
 * the ribbon or picked in the panel's search list. Page i and tab i belong together, and two
 * handlers keep their selection equal.
 */
#include "shell/principal/FrmPrincipal.h"

#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/ArquivoEstacao.h"
#include "core/system/Arquivos.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "core/widgets/BotaoNavegacao.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/Processando.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "shell/principal/AcoesPrincipal.h"
#include "shell/principal/FormulariosAba.h"
#include "shell/principal/GanchosPrincipal.h"
#include "shell/empresa/InfoEmpresa.h"
#include "shell/principal/Ribbon.h"
#include "shell/principal/RotuloRolante.h"
#include "shell/principal/TeclasPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStyle>
#include <QKeyEvent>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBox>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Set by the constructor and cleared by the destructor, so FrmPrincipal() gives nullptr while no
// main window exists and its callers must test it.
TFrmPrincipal* g_FrmPrincipal = nullptr;
// What Termina calls to end the application; while it is empty, Termina leaves the event loop
// instead.
std::function<void()> g_Fim;
bool g_Terminando = false;

// Two pixels less than the place JvPnlAreaServico keeps for the panel in the tab row.
constexpr int LARGURA_PAINEL = 170;
// Height of the folded panel; its title button takes 4 less, for the margins of 2 above and below.
constexpr int ALTURA_PAINEL_FECHADO = 30;
}  // namespace

// What the tab routines read of the window.
class TAbasPrincipal : public IJanelaPrincipalAbas {
public:
    explicit TAbasPrincipal(TFrmPrincipal& p_Janela)
        : m_Janela(p_Janela)
    {
    }
    QStackedWidget* ListaPaginas() const override { return m_Janela.JvPageList; }
    QList<QAction*> AcoesFormularios() const override { return m_Janela.Acoes(); }
    QString TituloJanela() const override { return m_Janela.windowTitle(); }
    TListaImagens* Imagens32() const override { return m_Janela.ImgLstRibbon32; }

private:
    // A plain reference, so this object must not outlive the window: the window owns it and
    // withdraws it from the tab routines in its destructor.
    TFrmPrincipal& m_Janela;
};

TFrmPrincipal* FrmPrincipal() { return g_FrmPrincipal; }

void TFrmPrincipal::DefineFimAplicacao(std::function<void()> p_Fim) { g_Fim = std::move(p_Fim); }
bool TFrmPrincipal::Terminando() { return g_Terminando; }
void TFrmPrincipal::ReiniciaTermino() { g_Terminando = false; }

void TFrmPrincipal::Termina()
{
    // Set before anything else runs, so code reached through g_Fim already sees Terminando() as
    // true. It stays true until ReiniciaTermino.
    g_Terminando = true;
    if (g_Fim)
        g_Fim();
    else
        QCoreApplication::exit(0);
}

TFrmPrincipal::TFrmPrincipal(QWidget* p_Pai)
    : QMainWindow(p_Pai)
    , m_ActnMngrPrincipal(new QObject(this))
{
    setObjectName(QStringLiteral("FrmPrincipal"));
    m_ActnMngrPrincipal->setObjectName(QStringLiteral("ActnMngrPrincipal"));
    // Published before the widgets are built, so code called from MontaTela and FormCreate can
    // already reach the window through FrmPrincipal().
    g_FrmPrincipal = this;
    // Must come before FormCreate, which folds the panel and changes the ribbon's caption and the
    // panel's menu.
    MontaTela();
    FormCreate();
}

TFrmPrincipal::~TFrmPrincipal()
{
    // Each global is cleared if it still points to this window's own object; one that another
    // owner has registered is left alone. It has to happen here, because the members are destroyed
    // after this body and the globals would then point to freed objects.
    if (JanelaPrincipalAbas() == m_Abas.get())
        DefineJanelaPrincipalAbas(nullptr);
    if (g_FrmPrincipal == this)
        g_FrmPrincipal = nullptr;
    // The agenda goes while the data modules are still registered.
    delete m_FrmAgenda;
    if (DMClient() == m_DMClient.get())
        DefineDMClient(nullptr);
    if (DMServer() == m_DMServer.get())
        DefineDMServer(nullptr);
}

void TFrmPrincipal::Log(const QString& p_Texto) const
{
    GravaLog(p_Texto, TInfoConexao::LogAtivo);
}

// Creates one action per row of the table, owned by m_ActnMngrPrincipal, and leaves on it what
// later steps read: the form number in the tag and the form's class in HelpKeyword.
void TFrmPrincipal::MontaAcoes()
{
    ImgLstRibbon16 = new TListaImagens(this);
    ImgLstRibbon16->setObjectName(QStringLiteral("ImgLstRibbon16"));
    ImgLstRibbon32 = new TListaImagens(this);
    ImgLstRibbon32->setObjectName(QStringLiteral("ImgLstRibbon32"));
    for (const TDefinicaoAcao& d : TabelaAcoesPrincipal()) {
        auto* a = new QAction(QString::fromUtf8(d.legenda), m_ActnMngrPrincipal);
        a->setObjectName(QString::fromLatin1(d.nome));
        DefineTag(a, d.tag);
        a->setProperty("HelpKeyword", QString::fromLatin1(d.classe));
        // Rows marked propria or without a class do not get the general handler. An action with a
        // connection of its own below would otherwise run both.
        if (!d.propria && *d.classe)
            connect(a, &QAction::triggered, this, [this, a] { ActionExecute(a); });
    }
    // The rights editor groups the actions by the ribbon page that first shows them.
    for (const TDefinicaoPagina& p : TabelaRibbonPrincipal())
        for (const TDefinicaoGrupo& g : p.grupos)
            for (const char* nome : g.acoes)
                if (QAction* a = Acao(QString::fromLatin1(nome)); a && !a->property("Categoria").isValid())
                    a->setProperty("Categoria", QString::fromUtf8(p.legenda));
    // These actions are looked up by name, so the names here and in the table must agree: Acao
    // gives nullptr for an unknown one and the connection would fail.
    connect(Acao(QStringLiteral("ActnSair")), &QAction::triggered, this, &TFrmPrincipal::ActnSairExecute);
    connect(Acao(QStringLiteral("ActnTrocarSenha")), &QAction::triggered, this,
            &TFrmPrincipal::ActnTrocarSenhaExecute);
    connect(Acao(QStringLiteral("ActnAtendimento")), &QAction::triggered, this,
            &TFrmPrincipal::ActnAtendimentoExecute);
    connect(Acao(QStringLiteral("ActnGerarQRCode")), &QAction::triggered, this,
            &TFrmPrincipal::ActnGerarQRCodeExecute);
}

QList<QAction*> TFrmPrincipal::Acoes() const
{
    QList<QAction*> acoes;
    // Asked of the object tree at each call. Children come in the order they were created, so the
    // actions come in the order of the table.
    for (QObject* o : m_ActnMngrPrincipal->children())
        if (auto* a = qobject_cast<QAction*>(o))
            acoes << a;
    return acoes;
}

QAction* TFrmPrincipal::Acao(const QString& p_Nome) const
{
    for (QAction* a : Acoes())
        if (a->objectName() == p_Nome)
            return a;
    return nullptr;
}

void TFrmPrincipal::MontaTela()
{
    setWindowTitle(QStringLiteral("DUXOR Cartório - Registro Civil"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    // Comes first because the ribbon and its application menu take the actions made here.
    MontaAcoes();

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("PnlCentral"));
    auto* vertical = new QVBoxLayout(central);
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->setSpacing(0);

    RbnPrincipal = new TRibbon(central);
    RbnPrincipal->DefineLegenda(QStringLiteral("REGISTRO CIVIL DAS PESSOAS NATURAIS"));
    RbnPrincipal->MontaPaginas(TabelaRibbonPrincipal(), Acoes());
    RbnPrincipal->MenuAplicacao()->addAction(Acao(QStringLiteral("ActnSair")));
    vertical->addWidget(RbnPrincipal);

    auto* faixa = new QWidget(central);
    faixa->setObjectName(QStringLiteral("PnlAbas"));
    faixa->setFixedHeight(34);
    auto* linhaAbas = new QHBoxLayout(faixa);
    linhaAbas->setContentsMargins(0, 0, 0, 0);
    JvTabBar = new QTabBar(faixa);
    JvTabBar->setObjectName(QStringLiteral("JvTabBar"));
    JvTabBar->setShape(QTabBar::RoundedSouth);
    JvTabBar->setTabsClosable(true);
    JvTabBar->setExpanding(false);
    JvPnlAreaServico = new QWidget(faixa);
    JvPnlAreaServico->setObjectName(QStringLiteral("JvPnlAreaServico"));
    JvPnlAreaServico->setFixedWidth(172);
    linhaAbas->addWidget(JvTabBar, 1, Qt::AlignBottom);
    linhaAbas->addWidget(JvPnlAreaServico);
    vertical->addWidget(faixa);

    auto* area = new QWidget(central);
    m_AreaFormularios = new QStackedLayout(area);
    ImgLogotipoEmpresa = new QLabel(area);
    ImgLogotipoEmpresa->setObjectName(QStringLiteral("ImgLogotipoEmpresa"));
    ImgLogotipoEmpresa->setAlignment(Qt::AlignCenter);
    JvPageList = new QStackedWidget(area);
    JvPageList->setObjectName(QStringLiteral("JvPageList"));
    m_AreaFormularios->addWidget(ImgLogotipoEmpresa);
    m_AreaFormularios->addWidget(JvPageList);
    ImageNotificacaoMensagem = new QLabel(area);
    ImageNotificacaoMensagem->setObjectName(QStringLiteral("ImageNotificacaoMensagem"));
    ImageNotificacaoMensagem->setFixedSize(32, 32);
    ImageNotificacaoMensagem->hide();
    vertical->addWidget(area, 1);
    // The logo shows while no form is open.
    auto mostraLogo = [this] {
        m_AreaFormularios->setCurrentWidget(JvPageList->count() ? static_cast<QWidget*>(JvPageList)
                                                                : ImgLogotipoEmpresa);
    };
    connect(JvPageList, &QStackedWidget::widgetRemoved, this, mostraLogo);
    // Page and tab follow each other. Setting an index that is already current emits nothing, so
    // this handler and the next do not call each other without end. The range tests cover the
    // moments when one side has an item that the other still lacks.
    connect(JvPageList, &QStackedWidget::currentChanged, this, [this, mostraLogo](int p_Indice) {
        mostraLogo();
        if (p_Indice >= 0 && p_Indice < JvTabBar->count())
            JvTabBar->setCurrentIndex(p_Indice);
    });
    connect(JvTabBar, &QTabBar::currentChanged, this, [this](int p_Indice) {
        JvNvPnTlPnlAreaServicoClose();
        if (p_Indice >= 0 && p_Indice < JvPageList->count())
            JvPageList->setCurrentIndex(p_Indice);
    });
    // A click on the tab that is already current gives no currentChanged, so the click is heard as
    // well to fold the panel.
    connect(JvTabBar, &QTabBar::tabBarClicked, this, [this](int) { JvNvPnTlPnlAreaServicoClose(); });
    // The tab bar just asks: Qt removes no tab by itself on this signal, so a tab stays until the
    // closing routine takes it out.
    connect(JvTabBar, &QTabBar::tabCloseRequested, this, &TFrmPrincipal::JvTabBarTabClosing);

    Panel1 = new QWidget(central);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* rodape = new QHBoxLayout(Panel1);
    rodape->setContentsMargins(0, 0, 0, 0);
    StsBrPrincipal = new QStatusBar(Panel1);
    StsBrPrincipal->setObjectName(QStringLiteral("StsBrPrincipal"));
    StsBrPrincipal->setSizeGripEnabled(false);
    StsBrPrincipal->setFixedWidth(700);
    JvBhvrLblMensagem = new TRotuloRolante(Panel1);
    JvBhvrLblMensagem->setObjectName(QStringLiteral("JvBhvrLblMensagem"));
    rodape->addWidget(StsBrPrincipal);
    rodape->addWidget(JvBhvrLblMensagem, 1);
    vertical->addWidget(Panel1);
    setCentralWidget(central);

    // The side panel floats over the page list, on the side JvPnlAreaServico marks.
    JvNvPnTlPnlAreaServico = new QWidget(central);
    JvNvPnTlPnlAreaServico->setObjectName(QStringLiteral("JvNvPnTlPnlAreaServico"));
    JvNvPnTlPnlAreaServico->setAutoFillBackground(true);
    JvNvPnTlPnlAreaServico->setFixedWidth(LARGURA_PAINEL);
    JvNvPnTlPnlAreaServico->setContextMenuPolicy(Qt::CustomContextMenu);
    // It lies over its place in the tab row and, open, over the page list.
    JvNvPnTlPnlAreaServico->setProperty("Flutuante", true);
    auto* painel = new QVBoxLayout(JvNvPnTlPnlAreaServico);
    painel->setContentsMargins(2, 2, 2, 2);
    auto* titulo = new QPushButton(QStringLiteral("Painel"), JvNvPnTlPnlAreaServico);
    titulo->setObjectName(QStringLiteral("JvNvPnTlPnlAreaServicoTitulo"));
    titulo->setFixedHeight(ALTURA_PAINEL_FECHADO - 4);
    connect(titulo, &QPushButton::clicked, this, [this] {
        if (PainelAberto())
            JvNvPnTlPnlAreaServicoClose();
        else
            JvNvPnTlPnlAreaServicoClick();
    });
    BtnEdtLocalizarFormulario = new QLineEdit(JvNvPnTlPnlAreaServico);
    BtnEdtLocalizarFormulario->setObjectName(QStringLiteral("BtnEdtLocalizarFormulario"));
    BtnEdtLocalizarFormulario->setPlaceholderText(QStringLiteral("Localizar Formulário"));
    BtnEdtLocalizarFormulario->setToolTip(
        QStringLiteral("Clique aqui (ou pressione F12) e digite o nome ou código do formulário"));
    LstBxFormularios = new QListWidget(JvNvPnTlPnlAreaServico);
    LstBxFormularios->setObjectName(QStringLiteral("LstBxFormularios"));
    LstBxFormularios->hide();
    JvNvgtnPnlPainel = new QToolBox(JvNvPnTlPnlAreaServico);
    JvNvgtnPnlPainel->setObjectName(QStringLiteral("JvNvgtnPnlPainel"));
    auto paginaPainel = [this](const char* p_Nome, const QString& p_Legenda) {
        auto* p = new QWidget(JvNvgtnPnlPainel);
        p->setObjectName(QString::fromLatin1(p_Nome));
        JvNvgtnPnlPainel->addItem(p, p_Legenda);
        return p;
    };
    // The order of these calls fixes the indexes: Agenda is 0 and Calculadora is 3. The tool tip
    // and the handler below use those numbers, so a page inserted before either one shifts it.
    JvNavPanelPgAgenda = paginaPainel("JvNavPanelPgAgenda", QStringLiteral("Agenda"));
    JvNavPanelPgMensagens = paginaPainel("JvNavPanelPgMensagens", QStringLiteral("Mensagens"));
    JvNavPanelPgLiberarTransacao = paginaPainel("JvNavPanelPgLiberarTransacao", QStringLiteral("Liberar Transação"));
    JvNavPanelPage1 = paginaPainel("JvNavPanelPage1", QStringLiteral("Calculadora"));
    JvNvgtnPnlPainel->setItemToolTip(3, QStringLiteral("Alt + F11"));
    connect(JvNvgtnPnlPainel, &QToolBox::currentChanged, this, [this](int p_Indice) {
        // Requires the panel to be open, so a change of page while it is folded brings up no
        // window. The agenda is shown if it exists; none is created here.
        if (p_Indice == 0 && m_FrmAgenda && PainelAberto()) {
            m_FrmAgenda->show();
            m_FrmAgenda->raise();
        }
    });
    painel->addWidget(titulo);
    painel->addWidget(BtnEdtLocalizarFormulario);
    painel->addWidget(LstBxFormularios);
    painel->addWidget(JvNvgtnPnlPainel, 1);

    PopupMenuPainel = new QMenu(this);
    PopupMenuPainel->setObjectName(QStringLiteral("PopupMenuPainel"));
    // The caption names the side the panel would move to, not the one it is on.
    // PpMnLadoPainelClick reads the current side back from this text.
    PpMnLadoPainel = PopupMenuPainel->addAction(QStringLiteral("Painel no lado esquerdo"));
    PpMnLadoPainel->setObjectName(QStringLiteral("PpMnLadoPainel"));
    connect(PpMnLadoPainel, &QAction::triggered, this, &TFrmPrincipal::PpMnLadoPainelClick);
    connect(JvNvPnTlPnlAreaServico, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenuPainel->popup(JvNvPnTlPnlAreaServico->mapToGlobal(p)); });

    PopupMenuAjuda = new QMenu(this);
    PopupMenuAjuda->setObjectName(QStringLiteral("PopupMenuAjuda"));
    Novidades1 = PopupMenuAjuda->addAction(QStringLiteral("Novidades"));
    Novidades1->setObjectName(QStringLiteral("Novidades1"));
    Variveis1 = PopupMenuAjuda->addAction(QStringLiteral("Variável do campo selecionado"));
    Variveis1->setObjectName(QStringLiteral("Variveis1"));
    N1 = PopupMenuAjuda->addAction(QStringLiteral("Tabela de Variáveis"));
    N1->setObjectName(QStringLiteral("N1"));
    auto abreAjuda = [](const QString& p_Pagina) {
        // Without a help address nothing opens. resolved() replaces whatever follows the last
        // slash of the base, so an address that ends in a slash keeps its last folder and one that
        // does not loses it.
        if (!TInfoConexao::EnderecoAjuda.isEmpty())
            QDesktopServices::openUrl(QUrl(TInfoConexao::EnderecoAjuda).resolved(QUrl(p_Pagina)));
    };
    connect(Novidades1, &QAction::triggered, this,
            [abreAjuda] { abreAjuda(QStringLiteral("cartorio/novidades/indice_novidades.htm")); });
    connect(N1, &QAction::triggered, this, [abreAjuda] { abreAjuda(QStringLiteral("variaveisduxor.htm")); });
    connect(Variveis1, &QAction::triggered, this,
            [] { QApplication::setOverrideCursor(QCursor(Qt::WhatsThisCursor)); });
    connect(RbnPrincipal, &TRibbon::AjudaClicada, this, [this] {
        // Takes off the cursor that Variveis1 may have put over the whole application; with no
        // override cursor set the call does nothing.
        QApplication::restoreOverrideCursor();
        PopupMenuAjuda->popup(QCursor::pos() - QPoint(150, 0));
    });

    connect(BtnEdtLocalizarFormulario, &QLineEdit::textChanged, this, &TFrmPrincipal::FiltraFormularios);
    connect(LstBxFormularios, &QListWidget::itemClicked, this, [this] { ExecutaFormularioEscolhido(); });
    // Keys typed in the field and in the list pass through eventFilter first, which makes Enter
    // and the arrows work across the two.
    BtnEdtLocalizarFormulario->installEventFilter(this);
    LstBxFormularios->installEventFilter(this);
    // The panel keeps its place over the tab row when the layout moves the page area.
    JvPageList->parentWidget()->installEventFilter(this);
    // A second handler of the same signal, for the pages that open something. It compares the page
    // itself and not its number, so it does not depend on the order of the pages.
    connect(JvNvgtnPnlPainel, &QToolBox::currentChanged, this, [this](int p_Indice) {
        if (!PainelAberto())
            return;
        if (JvNvgtnPnlPainel->widget(p_Indice) == JvNavPanelPgLiberarTransacao)
            AbreLiberacaoTransacao();
        else if (JvNvgtnPnlPainel->widget(p_Indice) == JvNavPanelPage1)
            AbreCalculadora(QApplication::focusWidget());
    });
    m_Teclas = new TTeclasPrincipal(*this);

    TmrNotificacoes = new QTimer(this);
    TmrNotificacoes->setObjectName(QStringLiteral("TmrNotificacoes"));
    // The timer is prepared but not started here, and a later start with a time of its own, such
    // as the agenda's start(1000), replaces this interval.
    TmrNotificacoes->setInterval(IntervaloNotificacoes(10000));
    connect(TmrNotificacoes, &QTimer::timeout, this, &TFrmPrincipal::TmrNotificacoesTimer);
}

void TFrmPrincipal::FormCreate()
{
    // The last known size of the window, which resizeEvent compares and the open panel takes its
    // height from. With these starting values a first size of exactly 1024 x 720 counts as
    // unchanged.
    gv_screenx = 1024;
    gv_screeny = 720;
    gv_AcumuladorTempoAtualizaLogin = 0;
    gv_AcumuladorTempoHrServidor = 0;
    QScreen* tela = QGuiApplication::primaryScreen();
    // One side below the minimum is enough: 1280 x 700 is refused for its height. The method then
    // returns before any data module or service is created, but the window object itself is
    // complete, so m_Recusada is what tells the refusal.
    if (tela && (tela->geometry().width() < 1024 || tela->geometry().height() < 720)) {
        CaixaMensagemSistema(QStringLiteral("A resolução mínima de vídeo exigida é 1024x720.\r\n"
                                            "Você deve ajustar as configurações de vídeo para poder executar o "
                                            "sistema."),
                             QStringLiteral("DUXOR"), MSG_AVISO);
        GravaLog(QStringLiteral("Acesso ao sistema: FrmPrincipal.FormCreate Resolucao de tela inválida."),
                 QStringLiteral("S"));
        m_Recusada = true;
        Termina();
        return;
    }
    setWindowTitle(QStringLiteral("DUXOR Cartório - Registro Civil"));
    // At least 1024 x 740, but never taller than a screen the check accepted.
    setMinimumSize(1024, tela ? qMin(740, tela->availableGeometry().height()) : 740);
    std::unique_ptr<TfrmProcessando> progresso(MostraProcessando(this, QStringLiteral("Carregando parâmetros"), true));
    try {
        JvNvPnTlPnlAreaServicoClose();
        // A module that is already registered is used as it is and stays with its owner. One made
        // here belongs to the window, which withdraws it in its destructor.
        if (!DMServer()) {
            m_DMServer = std::make_unique<TDMServer>();
            DefineDMServer(m_DMServer.get());
        }
        if (!DMClient()) {
            m_DMClient = std::make_unique<TDMClient>();
            DefineDMClient(m_DMClient.get());
        }
        // The data modules are registered before this point, so what is created from here on can
        // reach them.
        TInfoConexao::GetInstance();
        TInfoEmpresa::GetInstance();
        // An optional hook: when none is set this step is left out.
        if (ServicosPrincipal().CriaInfoCaixa)
            ServicosPrincipal().CriaInfoCaixa(QStringLiteral("S"));
        Log(QStringLiteral("Acesso ao sistema: FrmPrincipal.FormCreate (início)"));
        // The active control is highlighted under the style named Windows, in any letter case;
        // other styles keep their own look of the focus.
        if (QApplication::style()->name().compare(QLatin1String("Windows"), Qt::CaseInsensitive) == 0)
            connect(qApp, &QApplication::focusChanged, this, &DestacaControleAtivo);
        TInfoConexao::NomeModulo = NOME_MODULO;
        const QString versao = TInfoConexao::VersaoSistema;
        setProperty("CaptionModulo", NOME_MODULO + QStringLiteral(" [ ") + versao + QStringLiteral(" ]"));
        RbnPrincipal->DefineLegenda(RbnPrincipal->Legenda() + QStringLiteral(" - Versão: ") + versao);
        m_Abas = std::make_unique<TAbasPrincipal>(*this);
        // The page list, actions and images that the tab routines read through this object were
        // all built in MontaTela, so they can be used at once.
        DefineJanelaPrincipalAbas(m_Abas.get());
        const QString lado = LeIni(ArquivoEstacao::Caminho(), ArquivoEstacao::SECAO_GERAL,
                                   ArquivoEstacao::LADO_PAINEL, QString());
        // The word ESQUERDO, in any letter case, puts the panel on the left; a missing key or any
        // other value leaves it on the right.
        m_PainelEsquerda = lado.compare(QLatin1String("ESQUERDO"), Qt::CaseInsensitive) == 0;
        PpMnLadoPainel->setText(m_PainelEsquerda ? QStringLiteral("Painel no lado direito")
                                                 : QStringLiteral("Painel no lado esquerdo"));
        PosicionaPainel();
        Log(QStringLiteral("Acesso ao sistema: FrmPrincipal.FormCreate (final)"));
    } catch (const std::exception& e) {
        // The window cannot work without these: say why, then end.
        GravaLog(QStringLiteral("Acesso ao sistema: FrmPrincipal.FormCreate (Exceção ocorrida) ") +
                     QString::fromUtf8(e.what()),
                 QStringLiteral("S"));
        // Closed before the message box, so the progress window does not stay on screen beside the
        // error. Without an exception it goes at the end of the method.
        progresso.reset();
        CaixaMensagemSistema(QString::fromUtf8(e.what()), QStringLiteral("DUXOR"), MSG_ERRO);
        m_Recusada = true;
        Termina();
    }
}

void TFrmPrincipal::ActionExecute(QAction* p_Acao)
{
    // While EmProcessamento is set, the handlers of the actions return at once, so no form opens
    // in the middle of a running job.
    if (EmProcessamento)
        return;
    JvNvPnTlPnlAreaServicoClose();
    // The tag becomes the form's number and HelpKeyword its class, both stored by MontaAcoes. The
    // last two arguments say that the form is not exclusive and that the message about the limit
    // may be shown.
    AbreFormularioAba(this, JvPageList, JvTabBar, QStringLiteral("TForm"), -1, Tag(p_Acao),
                      TInfoConexao::MaxFormularios, TUsuarioLogado::AcaoNovoFormulario,
                      p_Acao->property("HelpKeyword").toString(), false, true);
}

void TFrmPrincipal::ActnSairExecute()
{
    // close() goes through closeEvent like the window's own close button, so FormClose can still
    // refuse.
    if (!EmProcessamento)
        close();
}

void TFrmPrincipal::ActnTrocarSenhaExecute()
{
    if (!EmProcessamento && ControleUsuarioPrincipal())
        ControleUsuarioPrincipal()->TrocaSenha();
}

void TFrmPrincipal::ActnAtendimentoExecute()
{
    if (EmProcessamento)
        return;
    // An unset hook counts as a no, just like one that answers false.
    const auto& caixa = ServicosPrincipal().CaixaAbertoDataAtual;
    if (!caixa || !caixa())
        return;
    // The form is modal and belongs to the caller, so the pointer deletes it when the method ends;
    // a null result needs no test. The last two arguments skip the check of rights and leave the
    // form not exclusive.
    std::unique_ptr<QWidget> form(
        CriaFormularioJanela(QStringLiteral("TFrmAtendimento"), 19, 400, true, false, false));
}

void TFrmPrincipal::ActnGerarQRCodeExecute()
{
    if (EmProcessamento)
        return;
    std::unique_ptr<QWidget> form(CriaFormularioJanela(QStringLiteral("TFrmMostraSelo"), 19, 780, true, false, false));
}

void TFrmPrincipal::JvTabBarTabClosing(int p_Indice)
{
    // The index of the tab is also that of its page; one without a page is ignored. The form is
    // asked before it closes, so the tab may stay.
    if (p_Indice >= 0 && p_Indice < JvPageList->count())
        FechaFormularioAba(JvPageList, JvPageList->widget(p_Indice), JvTabBar, true, p_Indice, false);
}

bool TFrmPrincipal::PainelAberto() const
{
    // isHidden() and not isVisible(), because the latter is also false while the main window
    // itself is not on screen, whatever the state of the panel.
    return !JvNvgtnPnlPainel->isHidden();
}

bool TFrmPrincipal::PainelEsquerda() const { return m_PainelEsquerda; }

void TFrmPrincipal::JvNvPnTlPnlAreaServicoClick()
{
    BtnEdtLocalizarFormulario->show();
    JvNvgtnPnlPainel->show();
    // The open height follows the window: at 720 it is 720 - 248 = 472. The search list is not
    // shown here, since FiltraFormularios does that when there are hits.
    JvNvPnTlPnlAreaServico->setFixedHeight(gv_screeny - 248);
    PosicionaPainel();
}

void TFrmPrincipal::JvNvPnTlPnlAreaServicoClose()
{
    // Folded, only its title shows: nothing else is squeezed under it.
    BtnEdtLocalizarFormulario->hide();
    LstBxFormularios->hide();
    JvNvgtnPnlPainel->hide();
    JvNvPnTlPnlAreaServico->setFixedHeight(ALTURA_PAINEL_FECHADO);
    PosicionaPainel();
}

// The panel lies in no layout, so it must be placed again whenever it folds or opens, the window
// changes size or the page area moves.
void TFrmPrincipal::PosicionaPainel()
{
    QWidget* central = centralWidget();
    if (!central)
        return;
    const QPoint topoLista = JvPageList->parentWidget()->mapTo(central, QPoint(0, 0));
    // In a central area 1024 wide, the right side gives x = 1024 - 170 = 854.
    const int x = m_PainelEsquerda ? 0 : central->width() - LARGURA_PAINEL;
    // The tab row is 34 high and ends where the page area begins, so 32 up leaves 2 pixels free at
    // its top. With the area at 154, the folded panel runs from 122 to 152; open, it goes on down
    // over the pages.
    JvNvPnTlPnlAreaServico->move(x, topoLista.y() - 32);
    // Needed because the panel shares its parent with the tab row and the page area and has to
    // stay above both.
    JvNvPnTlPnlAreaServico->raise();
}

void TFrmPrincipal::PpMnLadoPainelClick()
{
    // The current side is taken from the caption: while it offers the right side, the panel is on
    // the left. A new wording must therefore keep DIREITO in that one text.
    if (!PpMnLadoPainel->text().toUpper().contains(QLatin1String("DIREITO"))) {
        m_PainelEsquerda = true;
        PpMnLadoPainel->setText(QStringLiteral("Painel no lado direito"));
    } else {
        m_PainelEsquerda = false;
        PpMnLadoPainel->setText(QStringLiteral("Painel no lado esquerdo"));
    }
    if (auto* linha = qobject_cast<QHBoxLayout*>(JvPnlAreaServico->parentWidget()->layout())) {
        // removeWidget takes the place holder out of the layout but does not delete it. It goes
        // back before the tab bar or after it, so the tabs leave room on the side where the panel
        // lies.
        linha->removeWidget(JvPnlAreaServico);
        if (m_PainelEsquerda)
            linha->insertWidget(0, JvPnlAreaServico);
        else
            linha->addWidget(JvPnlAreaServico);
    }
    PosicionaPainel();
    // Written with the word that FormCreate compares, so the chosen side returns at the next
    // start.
    GravaIni(ArquivoEstacao::Caminho(), ArquivoEstacao::SECAO_GERAL, ArquivoEstacao::LADO_PAINEL,
             m_PainelEsquerda ? QStringLiteral("ESQUERDO") : QStringLiteral("DIREITO"));
}

void TFrmPrincipal::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Show events come again when the window is restored or shown after being hidden, but FormShow
    // must be scheduled once.
    if (!m_Mostrada) {
        m_Mostrada = true;
        // The login is modal: let the window finish showing first.
        QTimer::singleShot(0, this, &TFrmPrincipal::FormShow);
    }
}

void TFrmPrincipal::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    // A size equal to the stored one just puts the panel back in place. Any other is stored, and
    // the window is centred unless it is maximized: 1024 x 740 on a 1920 x 1080 screen goes to
    // 448, 170. The panel is folded because its open height came from the old size.
    if (width() != gv_screenx || height() != gv_screeny) {
        QScreen* tela = QGuiApplication::primaryScreen();
        if (tela && !isMaximized())
            move((tela->geometry().width() - width()) / 2, (tela->geometry().height() - height()) / 2);
        gv_screenx = width();
        gv_screeny = height();
        JvNvPnTlPnlAreaServicoClose();
        Log(QStringLiteral("Redimensionar tela: FrmPrincipal.FormResize"));
    } else {
        PosicionaPainel();
    }
}

void TFrmPrincipal::closeEvent(QCloseEvent* e)
{
    // With m_Fechando set the close passes without calling FormClose again; otherwise the answer
    // of FormClose decides.
    if (m_Fechando || FormClose())
        e->accept();
    else
        e->ignore();
}

void TFrmPrincipal::FiltraFormularios(const QString& p_Texto)
{
    // The list is built anew at each change of the text, so an empty text leaves it empty and
    // hidden.
    LstBxFormularios->clear();
    // Both sides are compared in capitals, and a match may lie anywhere in the form number or the
    // caption: 11 finds 11, 110 and 211.
    const QString texto = p_Texto.toUpper();
    if (!texto.isEmpty())
        for (QAction* a : Acoes())
            if (QString::number(Tag(a)).contains(texto) || a->text().toUpper().contains(texto)) {
                // Giving the list as parent appends the item to it and makes the list its owner,
                // so clear() frees it.
                auto* item = new QListWidgetItem(a->text(), LstBxFormularios);
                item->setData(Qt::UserRole, QVariant::fromValue(static_cast<QObject*>(a)));
            }
    LstBxFormularios->setGeometry(5, 80, JvNvPnTlPnlAreaServico->width() - 10, LstBxFormularios->height());
    LstBxFormularios->setVisible(LstBxFormularios->count() > 0);
    LstBxFormularios->raise();
}

void TFrmPrincipal::ExecutaFormularioEscolhido()
{
    QListWidgetItem* item = LstBxFormularios->currentItem();
    if (!item)
        return;
    // Copied before clear(), which deletes the item.
    const QString legenda = item->text();
    LstBxFormularios->clear();
    LstBxFormularios->hide();
    // This calls FiltraFormularios again with an empty text, which keeps the list hidden. The
    // search is put away before the action runs, since its handler may fold the panel or open a
    // form.
    BtnEdtLocalizarFormulario->clear();
    for (QAction* a : Acoes())
        if (a->text() == legenda) {
            a->trigger();
            break;
        }
}

bool TFrmPrincipal::eventFilter(QObject* o, QEvent* e)
{
    // Moves and resizes of the page area are watched to place the panel, but not consumed: the
    // event goes on as usual.
    if (o == JvPageList->parentWidget() && (e->type() == QEvent::Move || e->type() == QEvent::Resize))
        PosicionaPainel();
    if (e->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(o, e);
    // The cast holds because events other than key presses have already left above.
    const int tecla = static_cast<QKeyEvent*>(e)->key();
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    const int n = LstBxFormularios->count();
    // While there are hits, Enter in the field runs the first of them and Down moves the focus
    // into the list. Without hits the field treats its keys as usual.
    if (o == BtnEdtLocalizarFormulario && n > 0) {
        if (enter) {
            LstBxFormularios->setCurrentRow(0);
            ExecutaFormularioEscolhido();
            return true;
        }
        if (tecla == Qt::Key_Down) {
            LstBxFormularios->setCurrentRow(0);
            LstBxFormularios->setFocus();
            return true;
        }
    }
    if (o == LstBxFormularios) {
        // The arrows are handled here and consumed, so the list does not move a second time. At
        // either end the row stays: with 5 hits, Down on row 4 and Up on row 0 change nothing.
        if (tecla == Qt::Key_Up) {
            if (LstBxFormularios->currentRow() > 0)
                LstBxFormularios->setCurrentRow(LstBxFormularios->currentRow() - 1);
            return true;
        }
        if (tecla == Qt::Key_Down) {
            if (LstBxFormularios->currentRow() < n - 1)
                LstBxFormularios->setCurrentRow(LstBxFormularios->currentRow() + 1);
            return true;
        }
        if (enter) {
            ExecutaFormularioEscolhido();
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}
