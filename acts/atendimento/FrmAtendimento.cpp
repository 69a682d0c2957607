/*
 * Builds and drives the service desk window, whose stacked pages serve for calling tickets,
 * entering charges and viewing the waiting queue. The constructor creates the pages first and then
 * runs FormCreate, which makes the model objects, chooses the opening page from the ticket mode
 * and fills in widgets of those pages. FormActivate follows once, on the first show, and checks
 * that a terminal is configured. From then on button, edit and menu signals lead to the handlers,
 * while the entry area stays disabled until HabilitaLancamento opens it. Ticket mode, terminal and
 * current ticket live in static members of TCartorio, outside the window.
 */
#include "acts/atendimento/FrmAtendimento.h"

#include "acts/atendimento/Atend_Atos_AuxCTR.h"
#include "acts/atendimento/Atend_LancamentoCTR.h"
#include "acts/caixa/InfoCaixa.h"
#include "acts/comum/ApoioAtos.h"
#include "acts/protocolo/FrmProtocoloEntrega.h"
#include "acts/senhas/Atend_SenhaCTR.h"
#include "acts/tabela/Atos_TJCTR.h"
#include "core/data/DataSetMemoria.h"
#include "core/state/Cartorio.h"
#include "core/state/InfoConexao.h"
#include "core/system/Mensagem.h"
#include "core/widgets/CriaComponente.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_Label.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/controls/TextoMascara.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/PnlPesquisa.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Makes one captioned, right-aligned number field. A read-only field also refuses focus, so Tab
// moves between the fields that can be typed in and skips the calculated ones.
TQZ_ValidadorNum* Valor(QWidget* p_Pai, const char* p_Nome, const QString& p_Legenda, bool p_SomenteLeitura)
{
    auto* v = CriaComponente<TQZ_ValidadorNum>(p_Pai, p_Nome);
    v->QZ_Label()->setText(p_Legenda);
    v->setReadOnly(p_SomenteLeitura);
    v->setAlignment(Qt::AlignRight);
    if (p_SomenteLeitura)
        v->setFocusPolicy(Qt::NoFocus);
    return v;
}

}  // namespace

// The order of the calls matters: FormCreate reads and sets widgets from the pages, so those
// pointers must already be assigned. The dataset exists even earlier, before a handler can be
// connected.
TFrmAtendimento::TFrmAtendimento(QWidget* p_Pai)
    : QDialog(p_Pai)
    , m_CDSLancamentos(std::make_unique<TDataSetMemoria>())
{
    setObjectName(QStringLiteral("FrmAtendimento"));
    setFixedSize(910, 456);
    auto* layout = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("ATENDIMENTO"), this);
    titulo->setObjectName(QStringLiteral("PnlTitulo"));
    titulo->setStyleSheet(QStringLiteral("font: bold 14pt; color: navy;"));
    layout->addWidget(titulo);
    PgCtrlAtendimento = CriaComponente<QStackedWidget>(this, "PgCtrlAtendimento");
    layout->addWidget(PgCtrlAtendimento);
    CriaPaginaBotoes();
    CriaPaginaAtendimento();
    CriaPaginaFila();
    FormCreate();
}

// The members are destroyed after this body but before the base class deletes the child widgets. A
// signal from a child in between would reach handlers whose model objects no longer exist, so the
// children's connections to the form are cut while it is still whole.
TFrmAtendimento::~TFrmAtendimento()
{
    // Hiding the window moves the focus out of an edit, whose exit handler
    // must not run on a form that is going away.
    for (QObject* filho : findChildren<QObject*>())
        filho->disconnect(this);
}

// Registers the form under its class name so that it can be created from that text; this has to
// run before the name is asked for.
void TFrmAtendimento::Registra()
{
    RegistraClasseFormulario<TFrmAtendimento>(QStringLiteral("TFrmAtendimento"));
}

void TFrmAtendimento::CriaPaginaBotoes()
{
    TbShtBotoes = CriaComponente<QWidget>(PgCtrlAtendimento, "TbShtBotoes");
    PgCtrlAtendimento->addWidget(TbShtBotoes);
    BtBtnAtualizaFila = CriaBotao(TbShtBotoes, "BtBtnAtualizaFila", QStringLiteral("Atualizar Botões"));
    BtnFilaAtendimento = CriaBotao(TbShtBotoes, "BtnFilaAtendimento", QStringLiteral("Consultar Fila de Espera"));
    ScrlBxFundoTelaBotoes = CriaComponente<QScrollArea>(TbShtBotoes, "ScrlBxFundoTelaBotoes");
    // Created without a parent because setWidget hands it over to the scroll area, which then
    // deletes it.
    auto* fundo = new QWidget;
    fundo->setObjectName(QStringLiteral("ScrlBxFundoTelaBotoesConteudo"));
    // The minimum size makes the area scroll when the visible part is smaller, instead of
    // squeezing the content.
    fundo->setMinimumSize(890, 290);
    ScrlBxFundoTelaBotoes->setWidget(fundo);
    PnlBotoesAtendimento = CriaComponente<QWidget>(TbShtBotoes, "PnlBotoesAtendimento");
    auto* grupo = new QGroupBox(QStringLiteral("Senha Chamada"), PnlBotoesAtendimento);
    LblSenha = CriaComponente<QLabel>(grupo, "LblSenha");
    LblSenha->setStyleSheet(QStringLiteral("font: bold 20pt; color: navy;"));
    (new QHBoxLayout(grupo))->addWidget(LblSenha);
    BtBtnAtender = CriaBotao(PnlBotoesAtendimento, "BtBtnAtender", QStringLiteral(" Iniciar Atendimento"));
    BtnLancamentos = CriaBotao(PnlBotoesAtendimento, "BtnLancamentos", QStringLiteral("Lançamentos"));
    BitBtnFinalizar = CriaBotao(PnlBotoesAtendimento, "BitBtnFinalizar", QStringLiteral("Finalizar Atendimento"));
    BtnSair = CriaBotao(PnlBotoesAtendimento, "BtnSair", QStringLiteral("Sair"));
    auto* rodape = new QHBoxLayout(PnlBotoesAtendimento);
    rodape->addWidget(grupo, 1);
    for (QPushButton* b : {BtBtnAtender, BtnLancamentos, BitBtnFinalizar, BtnSair})
        rodape->addWidget(b);
    auto* topo = new QHBoxLayout;
    topo->addWidget(BtBtnAtualizaFila);
    topo->addWidget(BtnFilaAtendimento);
    topo->addStretch();
    auto* v = new QVBoxLayout(TbShtBotoes);
    v->addLayout(topo);
    v->addWidget(ScrlBxFundoTelaBotoes, 1);
    v->addWidget(PnlBotoesAtendimento);

    connect(BtBtnAtualizaFila, &QPushButton::clicked, this, &TFrmAtendimento::BtBtnAtualizaFilaClick);
    connect(BtnFilaAtendimento, &QPushButton::clicked, this, &TFrmAtendimento::BtnFilaAtendimentoClick);
    connect(BtBtnAtender, &QPushButton::clicked, this, &TFrmAtendimento::BtBtnAtenderClick);
    connect(BtnLancamentos, &QPushButton::clicked, this, &TFrmAtendimento::BtnLancamentosClick);
    connect(BitBtnFinalizar, &QPushButton::clicked, this, &TFrmAtendimento::BitBtnFinalizarClick);
    // Leaving from this page asks nothing, because FormCloseQuery only puts its question while the
    // entry page is in front.
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::close);
}

void TFrmAtendimento::CriaPaginaAtendimento()
{
    TbShtAtendimento = CriaComponente<QWidget>(PgCtrlAtendimento, "TbShtAtendimento");
    PgCtrlAtendimento->addWidget(TbShtAtendimento);
    auto* faixa = CriaComponente<QWidget>(TbShtAtendimento, "PnlLancamentoSenha");
    MaskEditSenha = CriaComponente<TQZ_MaskEdit>(faixa, "MaskEditSenha");
    MaskEditSenha->QZ_Label()->setText(QStringLiteral(" Senha nº"));
    BitBtnValidarSenha = CriaBotao(faixa, "BitBtnValidarSenha", QStringLiteral("Validar senha"));
    RdGrpTipo = CriaComponente<QGroupBox>(faixa, "RdGrpTipo");
    m_Tipos = new QButtonGroup(this);
    auto* tipos = new QHBoxLayout(RdGrpTipo);
    const QString itens[] = {QStringLiteral("Ato TJ"), QStringLiteral("Ato Auxiliar")};
    // The button id is the index in itens: 0 for a court act, 1 for an auxiliary act. Code that
    // asks the group for its checked id depends on this order.
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(itens[i], RdGrpTipo);
        r->setObjectName(i == 0 ? QStringLiteral("RdBtnAtoTJ") : QStringLiteral("RdBtnAtoAuxiliar"));
        m_Tipos->addButton(r, i);
        tipos->addWidget(r);
    }
    // Checking a button from code does not emit idClicked, so FormCreate calls RdGrpTipoClick
    // itself to apply this first choice.
    m_Tipos->button(0)->setChecked(true);
    BtnLiberarSenha = CriaBotao(faixa, "BtnLiberarSenha", QStringLiteral("Liberar Senha"));
    BtnNaoCompareceu = CriaBotao(faixa, "BtnNaoCompareceu", QStringLiteral("Não Compareceu"));
    BtnLiberarSenha->setEnabled(false);
    BtnNaoCompareceu->setEnabled(false);
    auto* h = new QHBoxLayout(faixa);
    h->setContentsMargins(70, 4, 4, 4);
    h->addWidget(MaskEditSenha);
    h->addWidget(BitBtnValidarSenha);
    h->addWidget(RdGrpTipo);
    h->addStretch();
    h->addWidget(BtnLiberarSenha);
    h->addWidget(BtnNaoCompareceu);

    ScrlBxFundoTelaAtend = CriaComponente<QWidget>(TbShtAtendimento, "ScrlBxFundoTelaAtend");
    // Everything created here is a descendant of this one panel, so disabling the panel blocks the
    // whole entry area at once.
    CriaAreaLancamento(ScrlBxFundoTelaAtend);

    auto* rodape = CriaComponente<QWidget>(TbShtAtendimento, "PnlRodapeLancamento");
    BtBtnChamarSenha = CriaBotao(rodape, "BtBtnChamarSenha", QStringLiteral("Chamar Senha"),
                             QStringLiteral("Voltar para tela anterior"));
    BtBtnSair = CriaBotao(rodape, "BtBtnSair", QStringLiteral("Fechar"), QStringLiteral("Fechar esta janela de atendimento"));
    auto* r = new QHBoxLayout(rodape);
    r->setContentsMargins(0, 0, 0, 0);
    r->addWidget(BtBtnChamarSenha);
    r->addStretch();
    r->addWidget(BtBtnSair);

    auto* v = new QVBoxLayout(TbShtAtendimento);
    v->addWidget(faixa);
    v->addWidget(ScrlBxFundoTelaAtend, 1);
    v->addWidget(rodape);

    connect(BitBtnValidarSenha, &QPushButton::clicked, this, &TFrmAtendimento::BitBtnValidarSenhaClick);
    connect(BtnLiberarSenha, &QPushButton::clicked, this, &TFrmAtendimento::BtnLiberarSenhaClick);
    connect(BtnNaoCompareceu, &QPushButton::clicked, this, &TFrmAtendimento::BtnNaoCompareceuClick);
    connect(BtBtnChamarSenha, &QPushButton::clicked, this, &TFrmAtendimento::BtBtnChamarSenhaClick);
    // close ends in reject, so the question about unsaved changes is asked for this button too.
    connect(BtBtnSair, &QPushButton::clicked, this, &QDialog::close);
    // textEdited comes only from the user's typing. Filling in the ticket from code does not run
    // the handler.
    connect(MaskEditSenha, &QLineEdit::textEdited, this, &TFrmAtendimento::MaskEditSenhaPropertiesChange);
    // A QLineEdit has no click signal, so the form watches its mouse events and eventFilter calls
    // MaskEditSenhaClick.
    MaskEditSenha->installEventFilter(this);
    // Choosing a type counts both as clicking the group and as leaving it, so the two handlers run
    // one after the other, the click first.
    connect(m_Tipos, &QButtonGroup::idClicked, this, [this] {
        RdGrpTipoClick();
        RdGrpTipoExit();
    });
}

void TFrmAtendimento::CriaAreaLancamento(QWidget* p_Pai)
{
    PnlPesquisaAtoTJ = CriaComponente<TPnlPesquisa>(p_Pai, "PnlPesquisaAtoTJ");
    PnlPesquisaAtoAuxiliar = CriaComponente<TPnlPesquisa>(p_Pai, "PnlPesquisaAtoAuxiliar");
    // Quantity and emolument are the two fields open for typing; the remaining ones in this area
    // are created read-only and show results. The quantity has no decimals and takes at most five
    // characters.
    QZ_ValidadorNum_Quantidade = Valor(p_Pai, "QZ_ValidadorNum_Quantidade", QStringLiteral(" Quantidade       *"), false);
    QZ_ValidadorNum_Quantidade->DefineCasasDecimais(0);
    QZ_ValidadorNum_Quantidade->setMaxLength(5);
    QZ_ValidadorNum_ValorEmol = Valor(p_Pai, "QZ_ValidadorNum_ValorEmol", QStringLiteral(" Valor Unit. Emol.*"), false);
    QZ_ValidadorNum_ValorSelo = Valor(p_Pai, "QZ_ValidadorNum_ValorSelo", QStringLiteral(" Selo"), true);
    QZ_ValidadorNum_FUNJECC10 = Valor(p_Pai, "QZ_ValidadorNum_FUNJECC10", QStringLiteral(" FUNJECC 10%"), true);
    QZ_ValidadorNum_FUNDEPGE4 = Valor(p_Pai, "QZ_ValidadorNum_FUNDEPGE4", QStringLiteral(" FUNDE-PGE 4%"), true);
    QZ_ValidadorNum_FUNADEP6 = Valor(p_Pai, "QZ_ValidadorNum_FUNADEP6", QStringLiteral(" FUNADEP 6%"), true);
    QZ_ValidadorNum_FEADMP10 = Valor(p_Pai, "QZ_ValidadorNum_FEADMP10", QStringLiteral(" FEADMP 10%"), true);
    QZ_ValidadorNum_ISS = Valor(p_Pai, "QZ_ValidadorNum_ISS", QStringLiteral(" ISS"), true);
    QZ_ValidadorNum_SubTotal = Valor(p_Pai, "QZ_ValidadorNum_SubTotal", QStringLiteral(" TOTAL"), true);
    ChckBxGratuito = CriaComponente<TQZ_CheckBox>(p_Pai, "ChckBxGratuito");
    ChckBxGratuito->setText(QStringLiteral("Gratuito / Isento"));
    BitBtnIncluir = CriaBotao(p_Pai, "BitBtnIncluir", QStringLiteral(" Incluir"));

    cxGrdConsulta = CriaComponente<QTableView>(p_Pai, "cxGrdConsulta");
    cxGrdConsulta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrdConsulta->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrdConsulta->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrdConsulta->setAlternatingRowColors(true);
    cxGrdConsulta->setStyleSheet(QStringLiteral(
        "QTableView { background: white; alternate-background-color: #F2F4F6; selection-background-color: #3170C5; "
        "selection-color: white; }"));
    // With this policy a right click emits a signal instead of opening a menu directly, which lets
    // the handler below decide whether there is anything to offer.
    cxGrdConsulta->setContextMenuPolicy(Qt::CustomContextMenu);
    PpMmGratuitoPago = new QMenu(this);
    PpMmGratuitoPago->setObjectName(QStringLiteral("PpMmGratuitoPago"));
    MnTornarAtoGratuito = PpMmGratuitoPago->addAction(QStringLiteral("Mudar Ato para Gratuito"));
    MnTornarAtoGratuito->setObjectName(QStringLiteral("MnTornarAtoGratuito"));
    MnTornarAtoPago = PpMmGratuitoPago->addAction(QStringLiteral("Mudar Ato para Pago"));
    MnTornarAtoPago->setObjectName(QStringLiteral("MnTornarAtoPago"));

    PnlTotalLancamento = CriaComponente<QWidget>(p_Pai, "PnlTotalLancamento");
    BitBtnGravar = CriaBotao(PnlTotalLancamento, "BitBtnGravar", QStringLiteral(" Gravar"),
                         QStringLiteral("Gravar lançamentos  [F10]"));
    BitBtnExcluir = CriaBotao(PnlTotalLancamento, "BitBtnExcluir", QStringLiteral(" Excluir lançamento"),
                          QStringLiteral("Excluir o lançamento selecionado"));
    BtnEditarProtocolo = CriaBotao(PnlTotalLancamento, "BtnEditarProtocolo", QStringLiteral(" Editar Protocolo"),
                               QStringLiteral("Editar dados do Protocolo de Entrega"));
    QZ_ValidadorNum_TotalGeral = Valor(PnlTotalLancamento, "QZ_ValidadorNum_TotalGeral", QStringLiteral(" TOTAL GERAL"), true);
    auto* total = new QHBoxLayout(PnlTotalLancamento);
    total->setContentsMargins(0, 18, 0, 0);
    total->addWidget(BitBtnGravar);
    total->addWidget(BitBtnExcluir);
    total->addWidget(BtnEditarProtocolo);
    total->addStretch();
    total->addWidget(QZ_ValidadorNum_TotalGeral);

    auto* g = new QGridLayout(p_Pai);
    g->setVerticalSpacing(10);
    g->setContentsMargins(4, 20, 4, 0);
    g->addWidget(PnlPesquisaAtoTJ, 0, 0, 1, 4);
    g->addWidget(PnlPesquisaAtoAuxiliar, 0, 4, 1, 4);
    // The array order is the screen order, each index being the grid column: quantity in 0, the
    // total in 8. A field added here also changes the loop limit and the nine-column spans of the
    // table and the totals row.
    TQZ_ValidadorNum* valores[] = {QZ_ValidadorNum_Quantidade, QZ_ValidadorNum_ValorEmol, QZ_ValidadorNum_ISS,
                                   QZ_ValidadorNum_FUNJECC10,  QZ_ValidadorNum_FUNADEP6,  QZ_ValidadorNum_FUNDEPGE4,
                                   QZ_ValidadorNum_FEADMP10,   QZ_ValidadorNum_ValorSelo, QZ_ValidadorNum_SubTotal};
    for (int i = 0; i < 9; ++i) {
        valores[i]->DefinePosicaoLabel(poslTop);  // each caption above its field, as wide as its text
        g->addWidget(valores[i], 1, i);
    }
    g->addWidget(ChckBxGratuito, 2, 0, 1, 2);
    g->addWidget(BitBtnIncluir, 2, 8);
    g->addWidget(cxGrdConsulta, 3, 0, 1, 9);
    g->addWidget(PnlTotalLancamento, 4, 0, 1, 9);
    // All spare height goes to the table of charges; the other rows keep their natural size.
    g->setRowStretch(3, 1);

    // Typing a new act clears fields that belonged to the previous one. Text written into the edit
    // by code does not emit textEdited and so clears nothing.
    connect(PnlPesquisaAtoTJ->PesquisaComboEdit, &QLineEdit::textEdited, this, [this] { LimpaCampos(false, true, false); });
    // editingFinished comes from Enter as well as from leaving the field, so the handler cannot
    // assume that the focus has moved elsewhere.
    connect(PnlPesquisaAtoTJ->PesquisaComboEdit, &QLineEdit::editingFinished, this, &TFrmAtendimento::PnlPesquisaAtoTJExit);
    connect(PnlPesquisaAtoAuxiliar->PesquisaComboEdit, &QLineEdit::editingFinished, this,
            &TFrmAtendimento::PnlPesquisaAtoAuxiliarExit);
    // clicked, unlike toggled, is not emitted when code changes the box, so setting it from a
    // handler does not start this one.
    connect(ChckBxGratuito, &QCheckBox::clicked, this, &TFrmAtendimento::ChckBxGratuitoClick);
    // textChanged also fires when code sets the text, so a price filled in by the program reaches
    // the same handler as a typed one. Clearing or filling both fields can therefore run it twice,
    // once with only one of them updated.
    connect(QZ_ValidadorNum_Quantidade, &QLineEdit::textChanged, this,
            &TFrmAtendimento::QZ_ValidadorNum_QuantidadePropertiesChange);
    connect(QZ_ValidadorNum_ValorEmol, &QLineEdit::textChanged, this,
            &TFrmAtendimento::QZ_ValidadorNum_QuantidadePropertiesChange);
    connect(BitBtnIncluir, &QPushButton::clicked, this, &TFrmAtendimento::BitBtnIncluirClick);
    connect(BitBtnExcluir, &QPushButton::clicked, this, &TFrmAtendimento::BitBtnExcluirClick);
    connect(BtnEditarProtocolo, &QPushButton::clicked, this, &TFrmAtendimento::BtnEditarProtocoloClick);
    connect(BitBtnGravar, &QPushButton::clicked, this, &TFrmAtendimento::BitBtnGravarClick);
    connect(MnTornarAtoGratuito, &QAction::triggered, this, &TFrmAtendimento::MnTornarAtoGratuitoClick);
    connect(MnTornarAtoPago, &QAction::triggered, this, &TFrmAtendimento::MnTornarAtoPagoClick);
    // PpMmGratuitoPagoPopup runs first because it settles which entries are visible; if neither
    // is, no empty menu opens. For a table the point arrives in viewport coordinates, so the
    // viewport and not the table maps it to the screen.
    connect(cxGrdConsulta, &QWidget::customContextMenuRequested, this, [this](const QPoint& p_Ponto) {
        PpMmGratuitoPagoPopup();
        if (MnTornarAtoGratuito->isVisible() || MnTornarAtoPago->isVisible())
            PpMmGratuitoPago->popup(cxGrdConsulta->viewport()->mapToGlobal(p_Ponto));
    });
}

void TFrmAtendimento::CriaPaginaFila()
{
    TbShtFilaEspera = CriaComponente<QWidget>(PgCtrlAtendimento, "TbShtFilaEspera");
    PgCtrlAtendimento->addWidget(TbShtFilaEspera);
    auto* secoes = new QLabel(QStringLiteral("Senha%1Tempo aguardando").arg(QString(20, QLatin1Char(' '))), TbShtFilaEspera);
    secoes->setObjectName(QStringLiteral("LblCabecalhoFila"));
    LstBxFilaAtendimento = CriaComponente<QListWidget>(TbShtFilaEspera, "LstBxFilaAtendimento");
    // A fixed-width font keeps columns that are padded with blanks aligned from one row to the
    // next.
    LstBxFilaAtendimento->setFont(QFont(QStringLiteral("Courier New"), 10));
    BtnVoltarPaginaInicial = CriaBotao(TbShtFilaEspera, "BtnVoltarPaginaInicial", QStringLiteral("Voltar"));
    auto* v = new QVBoxLayout(TbShtFilaEspera);
    v->addWidget(secoes);
    v->addWidget(LstBxFilaAtendimento, 1);
    v->addWidget(BtnVoltarPaginaInicial, 0, Qt::AlignRight);
    connect(BtnVoltarPaginaInicial, &QPushButton::clicked, this, &TFrmAtendimento::BtnVoltarPaginaInicialClick);
}

// Second half of construction. It must run after the pages exist, and it leaves the entry area
// closed whatever its earlier steps switched on.
void TFrmAtendimento::FormCreate()
{
    // Takes over the title of the window that is active now; with none active the form keeps its
    // own.
    if (QWidget* principal = QApplication::activeWindow(); principal && principal != this)
        setWindowTitle(principal->windowTitle());
    // The delivery protocol form is a child of this one, so Qt deletes it with the window. The
    // model objects created after it are held by smart pointers instead.
    m_Protocolo = new TFrmProtocoloEntrega(this);
    gvo_Atend_Senha = std::make_unique<TAtend_SenhaCTR>();
    gvo_Atos_TJ = std::make_unique<TAtos_TJCTR>();
    gvo_AtosAuxiliares = std::make_unique<TAtend_Atos_AuxCTR>();
    gvo_Atend_Lancamento = std::make_unique<TAtend_LancamentoCTR>();
    gvo_InfoCaixa = TInfoCaixa::GetInstance(TInfoConexao::LogAtivo);

    ConfiguraConsultaF7(*PnlPesquisaAtoTJ, 3);
    PnlPesquisaAtoTJ->DefineCaption(QStringLiteral(" Ato TJ"));
    PnlPesquisaAtoTJ->PesquisaComboEdit->setProperty("CharCase", QStringLiteral("UpperCase"));
    ConfiguraConsultaF7(*PnlPesquisaAtoAuxiliar, 1);
    PnlPesquisaAtoAuxiliar->DefineCaption(QStringLiteral(" Ato Auxiliar"));
    gv_Consulta_ServerClassName = QStringLiteral("TDMServer");
    gv_Consulta_ServerMethodName = QStringLiteral("TDMServer.ConsultaSQL1");
    gv_Consulta_ProviderName = QStringLiteral("DSPConsulta1");

    gvo_InfoCaixa->GetInfoCaixaTerminal(TInfoCaixa::MARCADOR_QUALQUER_CAIXA);

    // Any mode other than "A", not just "M", opens on the entry page and loses the button that
    // leads back to calling tickets. The ticket buttons are built only when a terminal number
    // above 0 is set.
    if (ModoAutomatico()) {
        if (TCartorio::CodTerminalAtendimento > 0)
            MontaBotoesAtendimento();
        PgCtrlAtendimento->setCurrentWidget(TbShtBotoes);
    } else {
        BtBtnChamarSenha->setVisible(false);
        PgCtrlAtendimento->setCurrentWidget(TbShtAtendimento);
    }
    // Outside manual mode the mask has one more position in front of the five for the number.
    MaskEditSenha->DefineEditMask(ModoManual() ? QStringLiteral("99999;0; ") : QStringLiteral("a99999;0; "));

    // Must come before the label is read: the text in LblSenha then shows whether a ticket is
    // already called. If so, only finishing is enabled; if not, only starting. The two buttons are
    // never both enabled here.
    VerificaSenhaChamada(false, QString());
    const bool chamada = !LblSenha->text().isEmpty();
    BtBtnAtender->setEnabled(!chamada);
    BitBtnFinalizar->setEnabled(chamada);

    // Disabled on its own account: Qt keeps an explicitly disabled child disabled when its parent
    // is enabled, so opening the entry area does not release this box.
    ChckBxGratuito->setEnabled(false);
    RdGrpTipoClick();
    // Comes last so that the entry area starts closed whatever the calls above enabled.
    HabilitaLancamento(false);
}

// A window can receive several show events, for example after being hidden and shown again, but
// FormActivate must run once. The flag is set before the call, so a show event arriving while it
// is still running does not start it again.
void TFrmAtendimento::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_Ativado) {
        m_Ativado = true;
        FormActivate();
    }
}

// With a terminal, manual mode goes straight to entering charges and any other mode looks up the
// called ticket again. Without one, the four buttons that work on tickets are disabled, while
// viewing the queue and leaving stay possible.
void TFrmAtendimento::FormActivate()
{
    BtnLancamentos->setEnabled(true);
    if (TCartorio::CodTerminalAtendimento != 0) {
        if (ModoManual())
            BtnLancamentosClick();
        else
            VerificaSenhaChamada(false, QString());
        return;
    }
    for (QPushButton* b : {BtBtnAtualizaFila, BtnLancamentos, BtBtnAtender, BitBtnFinalizar})
        b->setEnabled(false);
    ExibeMensagem(0, QStringLiteral("Terminal não configurado para atendimento."), MSG_INFORMACAO);
}

// True means that the window may close. The question appears only when the entry page is in front
// and an act was added or removed there; any answer but yes keeps the window open.
bool TFrmAtendimento::FormCloseQuery()
{
    if (PgCtrlAtendimento->currentWidget() != TbShtAtendimento || !gv_ExecutouIncluir_ExcluirAto)
        return true;
    return ExibeMensagem(0,
                         QStringLiteral("Deseja abandonar este atendimento?\r\n\r\n(as alterações efetuadas não serão "
                                        "gravadas)"),
                         MSG_PERGUNTA | MSG_SIM_NAO) == RESP_SIM;
}

// Esc, the window's close button and the Sair and Fechar buttons all arrive here, so this single
// override guards every one of them.
void TFrmAtendimento::reject()
{
    // Closing the window comes here too, and a window still shown after it
    // stays open.
    if (FormCloseQuery())
        QDialog::reject();
}

// F10 calls the save handler directly, which a disabled button would not prevent, so the state is
// tested here. isEnabled is also false when the panel around the button is disabled. The key is
// consumed even when nothing is saved.
void TFrmAtendimento::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F10) {
        if (PgCtrlAtendimento->currentWidget() == TbShtAtendimento && BitBtnGravar->isEnabled())
            BitBtnGravarClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

// The event is only observed: the base result is returned, so the edit still handles the mouse
// itself. By the time of the release, the press has already placed the cursor, and the handler can
// move it.
bool TFrmAtendimento::eventFilter(QObject* o, QEvent* e)
{
    if (o == MaskEditSenha && e->type() == QEvent::MouseButtonRelease)
        MaskEditSenhaClick();
    return QDialog::eventFilter(o, e);
}

// A ticket that is already partly typed keeps the cursor where the user clicked, so a single digit
// can be corrected.
void TFrmAtendimento::MaskEditSenhaClick()
{
    // An empty ticket is typed from its first position.
    if (TextoSemLiterais(*MaskEditSenha).trimmed().isEmpty())
        MaskEditSenha->setCursorPosition(0);
}

// The match is exact, and ModoAutomatico tests for another letter, so with any other setting both
// are false. Code must not treat one as the opposite of the other.
bool TFrmAtendimento::ModoManual() const
{
    return TCartorio::TipoSenha == QLatin1String("M");
}

bool TFrmAtendimento::ModoAutomatico() const
{
    return TCartorio::TipoSenha == QLatin1String("A");
}

// The attending counter is reset on every call, the idle one only when p_Ambos is true. Both are
// static, so the reset holds for the whole program.
void TFrmAtendimento::ZeraContadores(bool p_Ambos)
{
    TCartorio::AcumuladorAlertaAtendendo = 0;
    if (p_Ambos)
        TCartorio::AcumuladorAlertaOcioso = 0;
}

// Trimmed so that a blank text becomes an empty one, and stored in a static member that outlives
// this window.
void TFrmAtendimento::DefineSenhaEmAtendimento(const QString& p_Texto)
{
    TCartorio::SenhaEmAtendimento = p_Texto.trimmed();
}

// The buttons lie inside the panel but are set one by one as well, because enabling the panel
// would not release a button that had been disabled individually. Disabling BitBtnGravar here also
// blocks the F10 shortcut.
void TFrmAtendimento::HabilitaLancamento(bool p_Habilita)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ScrlBxFundoTelaAtend, BitBtnExcluir, BitBtnIncluir,
                                                      BtnEditarProtocolo, BitBtnGravar})
        w->setEnabled(p_Habilita);
}
