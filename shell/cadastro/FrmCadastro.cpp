/*
 * Builds and runs the base register form, whose search, data and listing pages are tabs of one
 * QTabWidget. The constructor only lays out widgets and wires actions; the first show runs Cria,
 * which applies the user's rights and calls FormCreate, and then FormShow, which prepares the SQL,
 * the data set, the grid columns and the search box in that order. Afterwards go_Operacao tells
 * whether the form is searching, inserting or editing, and ExibePagina switches the page and its
 * buttons. Register forms supply their own behaviour through the virtual operations, many of them
 * empty here. Key presses reach FormKeyDown through an event filter on the application.
 */
#include "shell/cadastro/FrmCadastro.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/data/Model.h"
#include "core/state/InfoConexao.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "core/widgets/BotaoNavegacao.h"
#include "core/widgets/Contraste.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "shell/controls/LarguraCampo.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"

#include <QAction>
#include <QCloseEvent>
#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

// The form's own search query: its provider runs the command text in process
// on the server module's connection.
class TProvedorConsultaCad : public IProvedorDados {
public:
    // The provider name handed in is ignored: the server module is asked for DSPConsulta, whatever
    // name DefineRemoteServer gave the data set.
    void ForneceDados(const QString&, const QString& p_TextoComando, TDataSetMemoria& p_Destino) override
    {
        TDMServer* servidor = DMServer();
        // A missing server module ends in an exception, so the caller cannot mistake it for a
        // search that found no rows.
        if (!servidor)
            throw EDataSetMemoria(QStringLiteral("Servidor não disponível."));
        servidor->ForneceDados(QStringLiteral("DSPConsulta"), p_TextoComando, p_Destino);
    }
};

namespace {

// The title bar's colour in blue-green-red order: 9128448 is 0x8B4A00, which CorDelphi turns into
// red 0, green 74, blue 139.
constexpr int COR_TITULO = 9128448;

QColor CorDelphi(int p_Bgr)
{
    // Red sits in the lowest byte and blue in the third, the reverse of Qt's usual RGB number, so
    // the value cannot be passed to QColor as it stands.
    return QColor(p_Bgr & 0xFF, (p_Bgr >> 8) & 0xFF, (p_Bgr >> 16) & 0xFF);
}

// The user's button scheme as the letter the navigation buttons take.
QString EsquemaCorUsuario()
{
    // Any style other than 0, 1 or 2 falls to "A", so an unknown setting still yields a scheme.
    switch (TInfoConexao::EstiloBotoes) {
    case 1: return QStringLiteral("V");
    case 2: return QStringLiteral("C");
    case 0: return QStringLiteral("Z");
    default: return QStringLiteral("A");
    }
}

// The same test by which ActnGravarExecute refuses to save: this one user id, on a form whose Tag
// is below 800. The two must stay in step, or the warning and the refusal would disagree.
bool UsuarioSuporteEmFormularioRestrito(const QWidget* p_Form)
{
    return TUsuarioLogado::UCIdUser == 999999998 && Tag(p_Form) < 800;
}

// Only a notice: both callers go on to open the data page, and the refusal itself comes later, in
// ActnGravarExecute.
void AvisoUsuarioSuporte()
{
    ExibeMensagem(0, QStringLiteral("ATENÇÃO!\r\nUsuário QUORVANTE não poderá gravar os dados."), MSG_INFORMACAO,
                  QString(), QString(), 5000);
}

// A button with a default action takes its text, tool tip and enabled state from it, and
// EstadoAcao later finds the button by that action. With a null action the caller must set the
// text and connect the click itself.
TBotaoNavegacao* NovoBotao(QWidget* p_Pai, const char* p_Nome, QAction* p_Acao)
{
    auto* b = new TBotaoNavegacao(p_Pai);
    b->setObjectName(QLatin1String(p_Nome));
    if (p_Acao)
        b->setDefaultAction(p_Acao);
    return b;
}

}  // namespace

// FormCreate is not called here, because a virtual call from a constructor would not reach a
// descendant's override. Cria does it once the whole object exists.
TFrmCadastro::TFrmCadastro(QWidget* p_Pai)
    : QWidget(p_Pai)
{
    setObjectName(QStringLiteral("FrmCadastro"));
    setWindowTitle(QStringLiteral("Cadastro"));
    MontaTela();
    // On the application object the filter sees the events of all widgets in the program, so
    // eventFilter has to narrow the keys to this form's own controls.
    qApp->installEventFilter(this);
}

TFrmCadastro::~TFrmCadastro()
{
    // Taken out first, so that no event is filtered by a form that is already giving up its
    // objects.
    qApp->removeEventFilter(this);
    // A descendant's part is already destroyed here, so FormDestroy, and the FechaConexaoBanco it
    // may call, run as this class defines them.
    FormDestroy(this);
}

void TFrmCadastro::Registra()
{
    RegistraClasseFormulario<TFrmCadastro>(QStringLiteral("TFrmCadastro"));
}

// Order matters inside: the image lists and the actions must exist before the buttons that use
// them, and the pages before their layouts. Everything is created with a parent or given one by a
// layout, a tab or a scroll area, so Qt frees it with the form.
void TFrmCadastro::MontaTela()
{
    ImageList_Menu = new TListaImagens(this);
    ImgLstCadastro24Mono = new TListaImagens(this);
    ImgLstCadastro24Colorido = new TListaImagens(this);
    // The position of each icon is the index a button uses: 0 new, 1 alter, 2 save, 3 cancel, 4
    // list, 5 back. The loop that numbers the buttons further down follows this same order.
    for (QStyle::StandardPixmap p : {QStyle::SP_FileIcon, QStyle::SP_FileDialogDetailedView, QStyle::SP_DialogSaveButton,
                                     QStyle::SP_DialogCancelButton, QStyle::SP_FileDialogListView,
                                     QStyle::SP_ArrowBack}) {
        ImgLstCadastro24Mono->Adiciona(style()->standardIcon(p));
        // Both lists hold the same icons in the same order, so an index stays valid whichever list
        // AplicaCorBotoesNavegacao puts on a button.
        ImgLstCadastro24Colorido->Adiciona(style()->standardIcon(p));
    }
    // The form's menu shows the program's own icon, never the toolkit's logo.
    ImageList_Menu->Adiciona(QApplication::windowIcon().isNull() ? style()->standardIcon(QStyle::SP_FileDialogListView)
                                                                 : QApplication::windowIcon());
    // Index 1, shown by Muda_Cor in place of index 0 when the bar takes another colour.
    ImageList_Menu->Adiciona(style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton));

    // The name is read as UTF-8 because one of them, "ActnVerPermissões", has accented letters.
    // The form is the parent and so owns the action.
    auto acao = [this](const char* nome, const QString& texto, const QString& dica) {
        auto* a = new QAction(texto, this);
        a->setObjectName(QString::fromUtf8(nome));
        a->setToolTip(dica);
        return a;
    };
    ActnIncluir = acao("ActnIncluir", QStringLiteral("Novo"), QStringLiteral("Incluir novo registro  [F5]"));
    ActnIncluir->setEnabled(false);  // the rights layer enables it; its button starts hidden
    ActnAlterar = acao("ActnAlterar", QStringLiteral("Alterar"), QStringLiteral("Alterar o registro selecionado  [F6]"));
    ActnDesativar = acao("ActnDesativar", QStringLiteral("Desativar"), QString());
    ActnReativar = acao("ActnReativar", QStringLiteral("Reativar"), QString());
    ActnGravar = acao("ActnGravar", QStringLiteral("Gravar"), QStringLiteral("Gravar os dados do registro   [F10]"));
    ActnCancelar = acao("ActnCancelar", QStringLiteral("Cancelar"), QStringLiteral("Cancelar/Desistir  [ESC]"));
    ActnListar = acao("ActnListar", QStringLiteral("Listar"), QStringLiteral("Listagem"));
    ActnAuditoria = acao("ActnAuditoria", QStringLiteral("Auditoria"), QString());
    ActnVerPermissoes = acao("ActnVerPermissões", QStringLiteral("Ver Permissões"), QString());
    // The lambdas drop the checked flag that triggered sends and pass the action as Sender.
    connect(ActnIncluir, &QAction::triggered, this, [this] { ActnIncluirExecute(ActnIncluir); });
    connect(ActnAlterar, &QAction::triggered, this, [this] { ActnAlterarExecute(ActnAlterar); });
    connect(ActnGravar, &QAction::triggered, this, [this] { ActnGravarExecute(ActnGravar); });
    connect(ActnCancelar, &QAction::triggered, this, [this] { ActnCancelarExecute(ActnCancelar); });
    connect(ActnListar, &QAction::triggered, this, [this] { ActnListarExecute(ActnListar); });
    connect(ActnAuditoria, &QAction::triggered, this, [this] { ActnAuditoriaExecute(ActnAuditoria); });
    connect(ActnVerPermissoes, &QAction::triggered, this, [this] { ActnVerPermissoesExecute(ActnVerPermissoes); });

    PopupMenuControle = new QMenu(this);
    PopupMenuControle->setObjectName(QStringLiteral("PopupMenuControle"));
    PopupMenuControle->addAction(ActnAuditoria);
    PopupMenuControle->addAction(ActnVerPermissoes);
    PMnCopiar = new QMenu(this);
    PMnCopiar->setObjectName(QStringLiteral("PMnCopiar"));

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    JvGHPnlTitulo = new QWidget(this);
    JvGHPnlTitulo->setObjectName(QStringLiteral("JvGHPnlTitulo"));
    JvGHPnlTitulo->setFixedHeight(34);
    // Without this the child widget would not paint the Window colour set in its palette below.
    JvGHPnlTitulo->setAutoFillBackground(true);
    {
        QPalette pt = JvGHPnlTitulo->palette();
        pt.setColor(QPalette::Window, CorDelphi(COR_TITULO));
        JvGHPnlTitulo->setPalette(pt);
    }
    auto* titulo = new QHBoxLayout(JvGHPnlTitulo);
    titulo->setContentsMargins(4, 0, 4, 0);
    ImgMenuCadastro = new QLabel(JvGHPnlTitulo);
    ImgMenuCadastro->setObjectName(QStringLiteral("ImgMenuCadastro"));
    ImgMenuCadastro->setToolTip(QStringLiteral("Menu"));
    ImgMenuCadastro->setPixmap(ImageList_Menu->Imagem(0).pixmap(24, 24));
    // A QLabel has no clicked signal, so the menu is opened by eventFilter when the mouse button
    // is released over the picture.
    ImgMenuCadastro->installEventFilter(this);
    ImgCadastro = new QLabel(JvGHPnlTitulo);
    ImgCadastro->setObjectName(QStringLiteral("ImgCadastro"));
    LblTitulo = new QLabel(JvGHPnlTitulo);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));
    LblTitulo->setStyleSheet(QStringLiteral("color: white; font-family: \"Arial Black\"; font-size: 24pt;"));
    btnActnIncluir = NovoBotao(JvGHPnlTitulo, "btnActnIncluir", ActnIncluir);
    // It stays hidden until ExibePagina shows the search page and the recorded right allows it.
    btnActnIncluir->hide();
    btnActnAlterar = NovoBotao(JvGHPnlTitulo, "btnActnAlterar", ActnAlterar);
    BtBtnActnListar = NovoBotao(JvGHPnlTitulo, "BtBtnActnListar", ActnListar);
    BtBtnActnGravar = NovoBotao(JvGHPnlTitulo, "BtBtnActnGravar", ActnGravar);
    btnActnCancelar = NovoBotao(JvGHPnlTitulo, "btnActnCancelar", ActnCancelar);
    // It has no action, so EstadoAcao cannot reach it: ExibePagina shows it on the listing page
    // and hides it on the search and data pages.
    BtBtnVoltarParaConsulta = NovoBotao(JvGHPnlTitulo, "BtBtnVoltarParaConsulta", nullptr);
    BtBtnVoltarParaConsulta->setText(QStringLiteral("Voltar"));
    BtBtnVoltarParaConsulta->setToolTip(QStringLiteral("Voltar para tela de consulta"));
    BtBtnVoltarParaConsulta->hide();
    connect(BtBtnVoltarParaConsulta, &QToolButton::clicked, this,
            [this] { BtBtnVoltarParaConsultaClick(BtBtnVoltarParaConsulta); });
    // The numbers follow the icon lists, not the order on the bar: the list button gets 4 although
    // it is laid out before save, which gets 2.
    int imagem = 0;
    for (TBotaoNavegacao* b : {btnActnIncluir, btnActnAlterar, BtBtnActnGravar, btnActnCancelar, BtBtnActnListar,
                               BtBtnVoltarParaConsulta}) {
        b->DefineImagens(ImgLstCadastro24Mono);
        b->DefineIndiceImagem(imagem++);
    }
    LblCodigo = new QLabel(QStringLiteral("Código"), JvGHPnlTitulo);
    LblCodigo->setObjectName(QStringLiteral("LblCodigo"));
    {
        QPalette pl = LblCodigo->palette();
        pl.setColor(QPalette::WindowText, CorLegivel(pl.color(QPalette::WindowText), CorDelphi(COR_TITULO)));
        LblCodigo->setPalette(pl);
    }
    LblEdtCodigo = new QLineEdit(JvGHPnlTitulo);
    LblEdtCodigo->setObjectName(QStringLiteral("LblEdtCodigo"));
    // Read-only but still able to take the focus, which ActnGravarExecute relies on: it moves the
    // focus here so that the control being edited runs its exit handling before the save.
    LblEdtCodigo->setReadOnly(true);
    LblEdtCodigo->setAlignment(Qt::AlignCenter);
    LblEdtCodigo->setMaximumWidth(100);
    // The code and its caption appear only on the data page; ExibePagina hides them for every page
    // and shows them again for peDados.
    LblCodigo->hide();
    LblEdtCodigo->hide();
    PnlProcessamento = new QWidget(JvGHPnlTitulo);
    PnlProcessamento->setObjectName(QStringLiteral("PnlProcessamento"));
    PgrsBrProcessando = new QProgressBar(PnlProcessamento);
    PgrsBrProcessando->setObjectName(QStringLiteral("PgrsBrProcessando"));
    PgrsBrProcessando->setFormat(QStringLiteral("Aguarde..."));
    (new QHBoxLayout(PnlProcessamento))->addWidget(PgrsBrProcessando);
    PnlProcessamento->hide();
    titulo->addWidget(ImgMenuCadastro);
    titulo->addWidget(ImgCadastro);
    titulo->addWidget(LblTitulo);
    titulo->addStretch();
    titulo->addWidget(PnlProcessamento);
    titulo->addWidget(LblCodigo);
    titulo->addWidget(LblEdtCodigo);
    for (QWidget* b : {static_cast<QWidget*>(btnActnIncluir), static_cast<QWidget*>(btnActnAlterar),
                       static_cast<QWidget*>(BtBtnActnListar), static_cast<QWidget*>(BtBtnActnGravar),
                       static_cast<QWidget*>(btnActnCancelar), static_cast<QWidget*>(BtBtnVoltarParaConsulta)})
        titulo->addWidget(b);
    raiz->addWidget(JvGHPnlTitulo);

    PgCntrlCadastro = new QTabWidget(this);
    PgCntrlCadastro->setObjectName(QStringLiteral("PgCntrlCadastro"));
    // Created without a parent because addTab hands the page over to the tab widget, which then
    // owns it.
    TbShtConsulta = new QWidget;
    TbShtConsulta->setObjectName(QStringLiteral("TbShtConsulta"));
    TbShtDados = new QWidget;
    TbShtDados->setObjectName(QStringLiteral("TbShtDados"));
    TbShtListagem = new QWidget;
    TbShtListagem->setObjectName(QStringLiteral("TbShtListagem"));
    PgCntrlCadastro->addTab(TbShtConsulta, QStringLiteral("Consulta"));
    PgCntrlCadastro->addTab(TbShtDados, QStringLiteral("Dados"));
    PgCntrlCadastro->addTab(TbShtListagem, QStringLiteral("Listagem"));
    OcultaAbasPageControl(PgCntrlCadastro);
    raiz->addWidget(PgCntrlCadastro, 1);

    // Search page.
    auto* consulta = new QVBoxLayout(TbShtConsulta);
    // The search bar: the search fields, and under them the filter caption
    // panels a form places there (AlternaPainelFiltro folds and opens them).
    auto* PnlPesquisa = new QWidget(TbShtConsulta);
    PnlPesquisa->setObjectName(QStringLiteral("PnlPesquisa"));
    auto* pesquisa = new QVBoxLayout(PnlPesquisa);
    pesquisa->setContentsMargins(0, 0, 0, 0);
    auto* barra = new QHBoxLayout;
    LblCampo = new QLabel(QStringLiteral("Campo"), TbShtConsulta);
    LblCampo->setObjectName(QStringLiteral("LblCampo"));
    CmbBxCampoPesquisa = new QComboBox(TbShtConsulta);
    CmbBxCampoPesquisa->setObjectName(QStringLiteral("CmbBxCampoPesquisa"));
    CmbBxCampoPesquisa->setMaxVisibleItems(25);
    // The columns are listed after the first show: the box follows the longest.
    CmbBxCampoPesquisa->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    CmbBxCampoPesquisa->setToolTip(
        QStringLiteral("Teclas de atalho|Utilize F3 para avançar campos ou F4 para voltar campos."));
    SpdBtnCampoFavorito = new QToolButton(TbShtConsulta);
    SpdBtnCampoFavorito->setObjectName(QStringLiteral("SpdBtnCampoFavorito"));
    SpdBtnCampoFavorito->setToolTip(QStringLiteral("Clique aqui para definir este campo de pesquisa como favorito"));
    // It appears once the user picks a field from the box by hand, and FormShow hides it again
    // after filling the box.
    SpdBtnCampoFavorito->hide();
    auto* lblPesquisar = new QLabel(QStringLiteral("Pesquisar por"), TbShtConsulta);
    LbldEdtPesquisarPorCadastro = new QLineEdit(TbShtConsulta);
    LbldEdtPesquisarPorCadastro->setObjectName(QStringLiteral("LbldEdtPesquisarPorCadastro"));
    lblPesquisar->setBuddy(LbldEdtPesquisarPorCadastro);
    SpdBtnLocalizar = new QToolButton(TbShtConsulta);
    SpdBtnLocalizar->setObjectName(QStringLiteral("SpdBtnLocalizar"));
    BtnAtivos_Inativos = new QToolButton(TbShtConsulta);
    BtnAtivos_Inativos->setObjectName(QStringLiteral("BtnAtivos_Inativos"));
    BtnAtivos_Inativos->setToolTip(QStringLiteral("Somente Registros Ativos"));
    // The filter chosen is written on the button.
    BtnAtivos_Inativos->setText(QStringLiteral("Ativos"));
    BtnAtivos_Inativos->setPopupMode(QToolButton::MenuButtonPopup);
    PMnAtivos_Inativos = new QMenu(this);
    PMnAtivos_Inativos->setObjectName(QStringLiteral("PMnAtivos_Inativos"));
    connect(PMnAtivos_Inativos->addAction(QStringLiteral("Ativos")), &QAction::triggered, this,
            [this] { MnRegistrosAtivosClick(this); });
    connect(PMnAtivos_Inativos->addAction(QStringLiteral("Inativos")), &QAction::triggered, this,
            [this] { MnRegistrosInativosClick(this); });
    PMnAtivos_Inativos->addSeparator();
    connect(PMnAtivos_Inativos->addAction(QStringLiteral("Todos")), &QAction::triggered, this,
            [this] { MnRegistrosTodosClick(this); });
    BtnAtivos_Inativos->setMenu(PMnAtivos_Inativos);
    // While the button is explicitly hidden, the three MnRegistros handlers return without
    // filtering, so a form has to show it to offer the status filter.
    BtnAtivos_Inativos->hide();
    barra->addWidget(LblCampo);
    barra->addWidget(CmbBxCampoPesquisa);
    barra->addWidget(SpdBtnCampoFavorito);
    barra->addWidget(lblPesquisar);
    barra->addWidget(LbldEdtPesquisarPorCadastro, 1);
    barra->addWidget(SpdBtnLocalizar);
    barra->addWidget(BtnAtivos_Inativos);
    pesquisa->addLayout(barra);
    consulta->addWidget(PnlPesquisa);
    cxGrdConsulta = new QTableView(TbShtConsulta);
    cxGrdConsulta->setObjectName(QStringLiteral("cxGrdConsulta"));
    cxGrdConsulta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrdConsulta->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrdConsulta->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrdConsulta->setAlternatingRowColors(true);
    // Keys are delivered to the view but the wheel to its viewport, and eventFilter handles both,
    // so both are watched.
    cxGrdConsulta->installEventFilter(this);
    cxGrdConsulta->viewport()->installEventFilter(this);
    consulta->addWidget(cxGrdConsulta, 1);
    // The end of a first page reached, by scrolling or by the keys: the search's further rows.
    connect(cxGrdConsulta->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int p_Valor) {
        // A grid whose rows all fit has a maximum of 0 and a value of 0, which would match at
        // once; the test for a value above 0 keeps such a grid from asking for more. With a
        // maximum of 40, the search goes on when the bar reaches 40.
        if (p_Valor > 0 && p_Valor == cxGrdConsulta->verticalScrollBar()->maximum())
            BuscaMaisLinhas();
    });
    // The handler is called directly, not through the action, so the right to alter has to be
    // tested here.
    connect(cxGrdConsulta, &QTableView::doubleClicked, this, [this] {
        if (ActnAlterar->isEnabled())
            ActnAlterarExecute(cxGrdConsulta);
    });
    connect(SpdBtnLocalizar, &QToolButton::clicked, this, [this] { SpdBtnLocalizarClick(SpdBtnLocalizar); });
    connect(SpdBtnCampoFavorito, &QToolButton::clicked, this, [this] { SpdBtnCampoFavoritoClick(SpdBtnCampoFavorito); });
    connect(LbldEdtPesquisarPorCadastro, &QLineEdit::textChanged, this, [this] { AtualizaBotaoLocalizar(); });
    // The activated signal comes only from a choice by the user. Filling the box or stepping with
    // F3 and F4 changes the index in code, so neither brings up the favourite button. The text is
    // cleared because it was typed for the previous field.
    connect(CmbBxCampoPesquisa, &QComboBox::activated, this, [this] {
        SpdBtnCampoFavorito->show();
        LbldEdtPesquisarPorCadastro->clear();
    });
    LbldEdtPesquisarPorCadastro->installEventFilter(this);
    CmbBxCampoPesquisa->installEventFilter(this);
    // The field starts empty and has sent no textChanged yet, so the button would otherwise have
    // no caption until the first key.
    AtualizaBotaoLocalizar();

    // Data page.
    auto* dados = new QVBoxLayout(TbShtDados);
    dados->setContentsMargins(0, 0, 0, 0);
    ScrlBxFundoTela = new QScrollArea(TbShtDados);
    ScrlBxFundoTela->setObjectName(QStringLiteral("ScrlBxFundoTela"));
    ScrlBxFundoTela->setWidgetResizable(true);
    // The inner widget holds the form's data controls. LimpaCamposTela steps from the scroll area
    // to it, and the save searches it for invalid dates.
    auto* fundo = new QWidget;
    fundo->setObjectName(QStringLiteral("ScrlBxFundoTelaConteudo"));
    ScrlBxFundoTela->setWidget(fundo);
    dados->addWidget(ScrlBxFundoTela);

    // Listing page.
    auto* listagem = new QVBoxLayout(TbShtListagem);
    listagem->setContentsMargins(0, 0, 0, 0);
    PnlListagem = new QWidget(TbShtListagem);
    PnlListagem->setObjectName(QStringLiteral("PnlListagem"));
    auto* indisponivel = new QLabel(QStringLiteral("Listagem não disponível"), PnlListagem);
    indisponivel->setObjectName(QStringLiteral("LblListagemIndisponivel"));
    (new QVBoxLayout(PnlListagem))->addWidget(indisponivel, 0, Qt::AlignCenter);
    listagem->addWidget(PnlListagem);

    // Must exist before FormCreate runs, because DefineRemoteServer hands the data set a plain
    // pointer to it. The form keeps the ownership.
    m_Provedor = std::make_unique<TProvedorConsultaCad>();
}

// The step texts begin with a blank because the form's object name is put straight before them: "
// FormShow - Inicio" is logged as "FrmCadastro FormShow - Inicio" under the name the constructor
// sets.
void TFrmCadastro::Log(const QString& p_Passo) const
{
    GravaLog(objectName() + p_Passo, TInfoConexao::LogAtivo);
}

// A separate search object, when a form has one, takes precedence over the record's own object.
// The result may be null and stays owned by the form, so callers test it and do not delete it.
TModel* TFrmCadastro::ObjetoConsulta() const
{
    return gvo_ObjetoConsulta ? gvo_ObjetoConsulta.get() : gvo_Objeto.get();
}

// The second half of the construction, run once. It may be called before the first show; showEvent
// calls it anyway and the flag makes the repeat harmless.
void TFrmCadastro::Cria()
{
    if (m_Criado)
        return;
    // Set before the work starts, so that a call coming back here from within FormCreate does not
    // create the form a second time.
    m_Criado = true;
    // The rights are in force on the actions before the form records them.
    if (IFonteDireitos* fonte = FonteDireitos())
        fonte->AplicaDireitos(*this, {ActnIncluir, ActnAlterar, ActnDesativar, ActnReativar, ActnGravar,
                                      ActnCancelar, ActnListar, ActnAuditoria, ActnVerPermissoes});
    FormCreate(this);
}

void TFrmCadastro::showEvent(QShowEvent* e)
{
    // Has to come before FormShow, which needs the provider, the recorded rights and the defaults
    // that FormCreate sets.
    Cria();
    QWidget::showEvent(e);
    if (!m_Mostrado) {
        // FormShow belongs to the first show alone: hiding and showing the form again keeps its
        // search and columns. The flag is set before the call because FormShow may change the
        // window state, which can bring another show event.
        m_Mostrado = true;
        FormShow(this);
    }
}

// ---- The virtual operations ----

void TFrmCadastro::FormCreate(QObject*)
{
    Log(QStringLiteral(" FormCreate - Inicio"));
    // Stays false until the last steps of FormShow, so it tells whether the screen is completely
    // assembled.
    gv_MontagemTelaOK = false;
    // With false the bar keeps its colour and only the user's button scheme is applied.
    Muda_Cor(COR_TITULO, false);
    // Only the wish is recorded here. FormShow carries it out, and then only for a form that is a
    // window of its own.
    gv_WindowState = Qt::WindowMaximized;
    gv_MensagemCacelarEdicao = QStringLiteral("Você deseja desistir da alteração dos dados?");
    resize(1024, 527);
    gv_PermiteConsultaVazia = true;
    // With this on, GeraScriptPrincipal passes the copy taken by Controller_Para_Tela to the
    // update; with it off it passes null instead.
    gv_AtualizarSomenteCamposModificados = true;
    // The title is copied once, so a form must have its window title set before this runs.
    LblTitulo->setText(windowTitle().toUpper());
    go_Operacao = opConsulta;
    PgCntrlCadastro->setCurrentWidget(TbShtConsulta);
    // These four flags keep the user's rights. ExibePagina switches the actions off and on with
    // the page, so from then on isEnabled no longer tells the right: on the data page ActnAlterar
    // is disabled even for a user who may alter. They must be read after Cria has applied the
    // rights and before the first ExibePagina.
    gv_bEstadoIncluir_UserControl = ActnIncluir->isEnabled();
    gv_bEstadoAlterar_UserControl = ActnAlterar->isEnabled();
    gv_bEstadoGravar_UserControl = ActnGravar->isEnabled();
    gv_bEstadoListar_UserControl = ActnListar->isEnabled();
    gv_Consulta_ServerClassName = QStringLiteral("TDMServer");
    gv_Consulta_ServerMethodName = QStringLiteral("TDMServer.ConsultaSQL");
    gv_Consulta_ProviderName = QStringLiteral("DSPConsulta");
    DefineRemoteServer(nullptr);
    DefineRemoteServerAuxiliar(nullptr);
    gv_NomeUnicoForm = IdentificadorFormulario(this);
    // The favourite search field is kept per user and per form class; for user 7 the first key is
    // "UCIDUSER=7". AjustaCamposGrideConsulta passes the answer on when the columns are built.
    if (TDMClient* cliente = DMClient())
        gv_CampoPrincipalInicial = cliente->RetornaConteudoConfiguracao(
            QStringLiteral("UCIDUSER=") + QString::number(TUsuarioLogado::UCIdUser),
            QString::fromLatin1(metaObject()->className()), QStringLiteral("CAMPO_INICIAL"));
    Log(QStringLiteral(" FormCreate - Final"));
}

// Called for a new record only, after Controller_Para_Tela, so defaults set here are not
// overwritten by the object's values.
void TFrmCadastro::InicializaCampos() {}

// The base part takes the copy of the object that the save later compares with. With no object
// there is nothing to edit: the form goes back to the grid, which also puts go_Operacao back to
// opConsulta, and ActnAlterarExecute recognises the retreat by that.
void TFrmCadastro::Controller_Para_Tela()
{
    if (gvo_Objeto) {
        TModel::CopyObject(*gvo_Objeto, gvo_CopiaObjeto);
        return;
    }
    LimpaCamposTela(ScrlBxFundoTela);
    ExibePagina(peGrid, nullptr);
}

// The save calls this before any statement is generated. An override may stop it by throwing:
// EAbortaSilencioso ends it without a message, another std::exception is shown to the user.
void TFrmCadastro::Tela_Para_Controller() {}
// Called once the data has been written, when go_Operacao is already opConsulta, so an override
// cannot tell an insert from an edit by it.
void TFrmCadastro::AtualizaLblEdtCodigo() {}

// All the parts are emptied first, so nothing of an earlier search survives when there is no
// object or when it leaves a part unfilled. The texts come from gvo_Objeto, even if a separate
// search object supplies the grid's columns.
void TFrmCadastro::CarregaVariaveisSQL()
{
    gv_SQLConsulta_Select.clear();
    gv_SQLConsulta_From.clear();
    gv_SQLConsulta_WhereFixo.clear();
    gv_SQLConsulta_WhereFiltro.clear();
    gv_SQLConsulta_Order.clear();
    gv_FiltroAtivos.clear();
    gv_FiltroInativos.clear();
    if (gvo_Objeto)
        gvo_Objeto->CarregaSelectConsulta(gv_SQLConsulta_Select, gv_SQLConsulta_From, gv_SQLConsulta_WhereFixo,
                                          gv_SQLConsulta_WhereFiltro, gv_SQLConsulta_Order, gv_FiltroAtivos,
                                          gv_FiltroInativos);
}

// The first half of a pair with HabilitaControleBotao. The control is disabled before the buffers
// are emptied. Passing false for p_Processando disables it without marking the form as busy, and a
// null Sender only does the rest.
void TFrmCadastro::DesabilitaControleBotao(QWidget* Sender, bool p_Processando)
{
    if (Sender)
        Sender->setEnabled(false);
    LimpaBufferTeclado();
    LimpaBufferMouse();
    EmProcessamento = p_Processando;
}

// Goes in the opposite order: the buffers are emptied while Sender is still disabled, so that
// input made during the work does not reach it once enabled.
void TFrmCadastro::HabilitaControleBotao(QWidget* Sender, bool p_LimpaBufferTeclado, bool p_LimpaBufferMouse)
{
    EmProcessamento = false;
    if (p_LimpaBufferTeclado)
        LimpaBufferTeclado();
    if (p_LimpaBufferMouse)
        LimpaBufferMouse();
    if (Sender)
        Sender->setEnabled(true);
}

// Answering true tells the save that the saved record is already back in the grid. False makes it
// reload the whole search, provided the data set is open and not empty.
bool TFrmCadastro::CarregaConsultaDoRegistro(TOperacao) { return false; }

// Each step needs the one before: the SQL texts shape the data set, the data set gives the grid
// its columns, and the search box lists those columns.
void TFrmCadastro::FormShow(QObject*)
{
    Log(QStringLiteral(" FormShow - Inicio"));
    LimpaBufferTeclado();
    CarregaVariaveisSQL();
    // A form embedded in another widget keeps the size its parent gives it. The flag is added to
    // the state so that the other state bits stay.
    if (gv_WindowState == Qt::WindowMaximized && isWindow())
        setWindowState(windowState() | Qt::WindowMaximized);
    // While this is off, CDSConsultaAfterOpen builds nothing, so the columns are not made from a
    // data set still being created. The explicit call below builds them once it is ready.
    m_AfterOpenLigado = false;
    LimpaBufferTeclado();
    Log(QStringLiteral(" FormShow - CriaDataSet - Inicio"));
    CriaDataSet();
    Log(QStringLiteral(" FormShow - CriaDataSet - Final"));
    LimpaBufferTeclado();
    m_AfterOpenLigado = true;
    Log(QStringLiteral(" FormShow - CDSConsultaAfterOpen - Inicio"));
    CDSConsultaAfterOpen(m_CDSConsulta);
    Log(QStringLiteral(" FormShow - CDSConsultaAfterOpen - Final"));
    Log(QStringLiteral(" FormShow - ExibePagina - Inicio"));
    ExibePagina(peGrid, nullptr);
    Log(QStringLiteral(" FormShow - ExibePagina - Final"));
    LimpaBufferTeclado();
    Log(QStringLiteral(" FormShow - CarregaComboPesquisa - Inicio"));
    CarregaComboPesquisa();
    LimpaBufferTeclado();
    Log(QStringLiteral(" FormShow - CarregaComboPesquisa - Final"));
    SpdBtnCampoFavorito->hide();
    gv_MontagemTelaOK = true;
    LimpaBufferTeclado();
    Log(QStringLiteral(" FormShow - Final"));
}

void TFrmCadastro::ActnIncluirExecute(QObject*)
{
    // The handler can be reached without the action, so it checks for itself that the form is idle
    // and the right is there.
    if (go_Operacao != opConsulta || !ActnIncluir->isEnabled())
        return;
    if (!LiberadoIncluirAlterar(opInclusao))
        return;
    if (UsuarioSuporteEmFormularioRestrito(this))
        AvisoUsuarioSuporte();
    Processamento(QStringLiteral("I"), QStringLiteral("T"), 0);
    LimpaCamposTela(ScrlBxFundoTela);
    ExibePagina(peDados, nullptr);
    // Set after ExibePagina and before Controller_Para_Tela. If the latter finds no object it
    // returns to the grid and resets this to opConsulta; setting it afterwards would leave the
    // form inserting while it shows the search page.
    go_Operacao = opInclusao;
    Controller_Para_Tela();
    InicializaCampos();
    MostraInicioDosTextos(ScrlBxFundoTela);
    Processamento(QStringLiteral("P"), QStringLiteral("T"), 0);
}

void TFrmCadastro::ActnAlterarExecute(QObject*)
{
    Log(QStringLiteral(" Alterar - Inicio"));
    LimpaBufferTeclado();
    if (go_Operacao != opConsulta || !ActnAlterar->isEnabled())
        return;
    // The record to edit is the data set's current one, so a closed or empty search has nothing to
    // open.
    if (!m_CDSConsulta.Ativo() || m_CDSConsulta.Vazio()) {
        ExibeMensagem(9, QStringLiteral("Nenhum registro selecionado para alterar."), MSG_INFORMACAO);
        return;
    }
    // Tidies up on every way out from here on, a refusal or an exception included. The cursor is
    // restored only if it was changed: Qt keeps override cursors on a stack, and one restore too
    // many would remove somebody else's.
    struct TRestaura {
        TFrmCadastro* f;
        bool ativo = false;
        ~TRestaura()
        {
            if (ativo)
                QApplication::restoreOverrideCursor();
            f->Processamento(QStringLiteral("P"), QStringLiteral("T"), 0);
        }
    } restaura{this};
    if (!LiberadoIncluirAlterar(opEdicao))
        return;
    if (UsuarioSuporteEmFormularioRestrito(this))
        AvisoUsuarioSuporte();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    restaura.ativo = true;
    Processamento(QStringLiteral("I"), QStringLiteral("T"), 0);
    LimpaCamposTela(ScrlBxFundoTela);
    ExibePagina(peDados, nullptr);
    go_Operacao = opEdicao;
    Log(QStringLiteral(" Controller_Para_Tela - Inicio"));
    {
        // The inner braces end this object's life as soon as the record is on the screen, before
        // the texts are scrolled to their start.
        const TQZ_ComboSelecao::TMostraRegistroGravado gravado;
        Controller_Para_Tela();
    }
    MostraInicioDosTextos(ScrlBxFundoTela);
    Log(QStringLiteral(" Controller_Para_Tela - Final"));
    // Controller_Para_Tela gave up and went back to the search page. The fields it may have filled
    // by then are emptied, so they do not show up in the next record.
    if (go_Operacao == opConsulta) {
        LimpaCamposTela(ScrlBxFundoTela);
        ExibePagina(peGrid, nullptr);
    }
}


void TFrmCadastro::AjustaCamposGrideConsulta(TModel* p_Objeto)
{
    MontaColunasGrid(p_Objeto, m_CDSConsulta, *cxGrdConsulta, true, gv_CampoPrincipalInicial);
}

// Answering false stops an insert or an edit before the screen changes; the argument tells which
// of the two is asked for.
bool TFrmCadastro::LiberadoIncluirAlterar(TOperacao) { return true; }
void TFrmCadastro::MontaCondicaoFiltro(TCondicaoFiltro&) {}
void TFrmCadastro::DefineRemoteServerAuxiliar(TConexaoFirebird*) {}
void TFrmCadastro::TrataDemaisStatusRegistros() {}

void TFrmCadastro::CDSConsultaAfterOpen(TDataSetMemoria&)
{
    if (m_AfterOpenLigado)
        AjustaCamposGrideConsulta(ObjetoConsulta());
}

// Runs when the record is already saved, so it cannot undo the save. It gets the operation as an
// argument because go_Operacao has been reset by then. An exception from it is held back until the
// grid is showing again, and then thrown on.
void TFrmCadastro::ExecutaMetodoAposGravar(TOperacao) {}

// Key works both ways: setting it to 0 tells eventFilter that the key is used up and must go no
// further. The shortcuts depend on the page, and on the listing page no key is taken. As trigger
// does nothing on a disabled action, a user without the right gets no effect from the shortcut.
void TFrmCadastro::FormKeyDown(QObject*, int& Key, Qt::KeyboardModifiers)
{
    QWidget* pagina = PgCntrlCadastro->currentWidget();
    if (pagina == TbShtConsulta) {
        switch (Key) {
        case Qt::Key_F5: Key = 0; ActnIncluir->trigger(); return;
        case Qt::Key_F6: Key = 0; ActnAlterar->trigger(); return;
        case Qt::Key_F3: Key = 0; AvancaCampoPesquisa(1); return;
        case Qt::Key_F4: Key = 0; AvancaCampoPesquisa(-1); return;
        default: return;
        }
    }
    if (pagina == TbShtDados) {
        if (Key == Qt::Key_F10) {
            Key = 0;
            ActnGravar->trigger();
        } else if (Key == Qt::Key_Escape) {
            Key = 0;
            ActnCancelar->trigger();
        }
    }
}

void TFrmCadastro::FechaConexaoBanco() {}
// For further statements in the same script as the main record. Answering false gives up the whole
// save, and the script is started afresh.
bool TFrmCadastro::GeraScriptAuxiliar() { return true; }
// An empty answer means no replacement, and CarregaComboPesquisa then uses the column's own hint.
QString TFrmCadastro::RetornaAlternateCaption(const QString&) { return QString(); }

void TFrmCadastro::MnRegistrosAtivosClick(QObject*)
{
    // isHidden is true only for a button hidden on purpose. Testing isVisible instead would also
    // refuse when merely the page around it is not showing.
    if (BtnAtivos_Inativos->isHidden())
        return;
    // The choice is written on the button as an index, a text and a tool tip ending in the same
    // number: 0 active, 1 inactive, 2 all. This comes before AplicaFiltroStatus, so the filter
    // runs with the new state in place.
    BtnAtivos_Inativos->setProperty("ImageIndex", 0);
    BtnAtivos_Inativos->setText(QStringLiteral("Ativos"));
    BtnAtivos_Inativos->setToolTip(QStringLiteral("Filtro de Status|Somente Registros Ativos|0"));
    AplicaFiltroStatus();
    EstadoBotoes_Alterar_Listar();
}

void TFrmCadastro::MnRegistrosInativosClick(QObject*)
{
    if (BtnAtivos_Inativos->isHidden())
        return;
    BtnAtivos_Inativos->setProperty("ImageIndex", 1);
    BtnAtivos_Inativos->setText(QStringLiteral("Inativos"));
    BtnAtivos_Inativos->setToolTip(QStringLiteral("Filtro de Status|Somente Registros Inativos|1"));
    AplicaFiltroStatus();
    EstadoBotoes_Alterar_Listar();
}

void TFrmCadastro::MnRegistrosTodosClick(QObject*)
{
    if (BtnAtivos_Inativos->isHidden())
        return;
    BtnAtivos_Inativos->setProperty("ImageIndex", 2);
    BtnAtivos_Inativos->setText(QStringLiteral("Todos"));
    BtnAtivos_Inativos->setToolTip(QStringLiteral("Filtro de Status|Todos os Registros (Ativos/Inativos)|2"));
    AplicaFiltroStatus();
    EstadoBotoes_Alterar_Listar();
}

// An action without a button among these five is only enabled or disabled, as no default action
// matches it.
void TFrmCadastro::EstadoAcao(QAction* p_Acao, bool p_Habilitada, bool p_Visivel)
{
    // Qt ignores enabling a hidden action, so visibility is the buttons' alone.
    p_Acao->setEnabled(p_Habilitada);
    for (QWidget* b : {static_cast<QWidget*>(btnActnIncluir), static_cast<QWidget*>(btnActnAlterar),
                       static_cast<QWidget*>(BtBtnActnListar), static_cast<QWidget*>(BtBtnActnGravar),
                       static_cast<QWidget*>(btnActnCancelar)})
        if (static_cast<QToolButton*>(b)->defaultAction() == p_Acao)
            b->setVisible(p_Visivel);
}

// Sets the page together with the actions that belong to it; calling setCurrentWidget alone would
// leave the buttons of the previous page. The peDados case does not touch go_Operacao, so the
// caller has to set it.
void TFrmCadastro::ExibePagina(TPaginaExibir p_Pagina, QWidget* p_TabSheet)
{
    // Cleared for every page, so a code written before this call is lost and has to be filled in
    // after it.
    LblEdtCodigo->clear();
    LblEdtCodigo->hide();
    LblCodigo->hide();
    Log(QStringLiteral(" ExibePagina - Inicio"));
    switch (p_Pagina) {
    case peGrid:
        // The right decides both enabling and showing, so a user without it does not see the
        // button at all.
        EstadoAcao(ActnIncluir, gv_bEstadoIncluir_UserControl, gv_bEstadoIncluir_UserControl);
        EstadoAcao(ActnAlterar, gv_bEstadoAlterar_UserControl, gv_bEstadoAlterar_UserControl);
        EstadoAcao(ActnListar, gv_bEstadoListar_UserControl, gv_bEstadoListar_UserControl);
        EstadoAcao(ActnGravar, false, false);
        EstadoAcao(ActnCancelar, false, false);
        BtBtnVoltarParaConsulta->hide();
        PgCntrlCadastro->setCurrentWidget(TbShtConsulta);
        // Going back to the grid ends an insert or an edit from wherever it is called, and with
        // that the close question lets the form close again.
        go_Operacao = opConsulta;
        if (LbldEdtPesquisarPorCadastro->isVisible() && LbldEdtPesquisarPorCadastro->isEnabled())
            LbldEdtPesquisarPorCadastro->setFocus();
        break;
    case peDados:
        EstadoAcao(ActnIncluir, false, false);
        EstadoAcao(ActnAlterar, false, false);
        EstadoAcao(ActnListar, false, false);
        EstadoAcao(ActnGravar, gv_bEstadoGravar_UserControl, gv_bEstadoGravar_UserControl);
        // Cancel does not depend on the rights: the form refuses to close during an insert or an
        // edit, so a user who may not save still needs this to leave the page.
        EstadoAcao(ActnCancelar, true, true);
        BtBtnVoltarParaConsulta->hide();
        LblCodigo->show();
        LblEdtCodigo->show();
        PgCntrlCadastro->setCurrentWidget(TbShtDados);
        break;
    case peListagem:
    case peFiltro:
        // Neither page works on a record, so all five actions go off. For peFiltro, p_TabSheet
        // must be a page of PgCntrlCadastro; when it is null the page stays and only the buttons
        // change.
        for (QAction* a : {ActnIncluir, ActnAlterar, ActnListar, ActnGravar, ActnCancelar})
            EstadoAcao(a, false, false);
        if (p_Pagina == peListagem) {
            BtBtnVoltarParaConsulta->show();
            PgCntrlCadastro->setCurrentWidget(TbShtListagem);
        } else if (p_TabSheet) {
            PgCntrlCadastro->setCurrentWidget(p_TabSheet);
        }
        break;
    case peEspecial_1:
    case peEspecial_2:
    case peEspecial_3:
        // The actions keep the state of the previous page here, so an override has to set them as
        // well as the page.
        ExibePaginaEspecial(p_Pagina);
        break;
    }
    Log(QStringLiteral(" ExibePagina - Final"));
}

void TFrmCadastro::ExibePaginaEspecial(TPaginaExibir) {}

// Only the rights count, not the number of rows: after a filter that finds nothing, ActnAlterar
// stays enabled and its handler answers with a message.
void TFrmCadastro::EstadoBotoes_Alterar_Listar()
{
    EstadoAcao(ActnAlterar, gv_bEstadoAlterar_UserControl, gv_bEstadoAlterar_UserControl);
    EstadoAcao(ActnListar, gv_bEstadoListar_UserControl, gv_bEstadoListar_UserControl);
}

void TFrmCadastro::GeraListagem() {}

void TFrmCadastro::ActnAuditoriaExecute(QObject*)
{
    if (!ActnAuditoria->isEnabled())
        return;
    // The key of the request is read from the search's data set, so the audit is offered only
    // where the user can see which row is meant.
    if (PgCntrlCadastro->currentWidget() != TbShtConsulta) {
        ExibeMensagem(0, QStringLiteral("Auditoria disponível somente na tela de consulta."), MSG_INFORMACAO);
        return;
    }
    if (!m_CDSConsulta.Ativo() || m_CDSConsulta.Vazio()) {
        ExibeMensagem(57, QStringLiteral("Nenhum registro selecionado para consulta de auditoria."), MSG_INFORMACAO);
        return;
    }
    IVisoresControle* visores = VisoresControle();
    if (!visores || !gvo_Objeto)
        return;
    TPedidoAuditoria p;
    p.tabela = TModel::RetornaNomeTabelaObjeto(*gvo_Objeto);
    p.chave = RetornaChaveParaAuditoria();
    p.classeFormulario = QString::fromLatin1(metaObject()->className());
    p.tituloFormulario = windowTitle();
    visores->MostraFormAuditoria(p);
}

// Turns the comma-separated key columns into a condition with the values of the search's record:
// for "EMPRESA, CODIGO" holding 1 and 25 it gives "EMPRESA = 1 AND CODIGO = 25". Blank names are
// skipped, and a column the search did not bring appears with no value. Without an object or a
// record the result is empty.
QString TFrmCadastro::RetornaChaveParaAuditoria()
{
    if (!gvo_Objeto || !m_CDSConsulta.Ativo() || m_CDSConsulta.Vazio())
        return QString();
    QStringList partes;
    for (const QString& coluna : TModel::RetornaChaveTabelaObjeto(*gvo_Objeto).split(QLatin1Char(','))) {
        const QString nome = coluna.trimmed();
        if (nome.isEmpty())
            continue;
        const TCampoMemoria* campo = m_CDSConsulta.ProcuraCampo(nome);
        partes << nome + QStringLiteral(" = ") + (campo ? campo->ComoTexto() : QString());
    }
    return partes.join(QStringLiteral(" AND "));
}

// With p_MudarCor false, only the button scheme at the end is applied. With true the bar, the code
// caption, the title and the buttons take the new colour first, and the scheme still comes last.
void TFrmCadastro::Muda_Cor(int p_CorBarra, bool p_MudarCor)
{
    if (p_MudarCor) {
        // Painting is held back so that the bar changes in one go. It has to be switched on again
        // on both ways out, or the form would stop repainting; hence the catch that throws on.
        setUpdatesEnabled(false);
        try {
            const QColor cor = CorDelphi(p_CorBarra);
            ImgMenuCadastro->setPixmap(ImageList_Menu->Imagem(1).pixmap(24, 24));
            QPalette pl = LblCodigo->palette();
            pl.setColor(QPalette::Window, cor);
            pl.setColor(QPalette::WindowText, CorLegivel(pl.color(QPalette::WindowText), cor));
            LblCodigo->setPalette(pl);
            LblCodigo->setAutoFillBackground(true);
            QPalette pt = JvGHPnlTitulo->palette();
            pt.setColor(QPalette::Window, cor);
            JvGHPnlTitulo->setPalette(pt);
            // The title in white or black, whichever reads better on the bar's own colour.
            const QColor texto = RazaoContraste(Qt::black, cor) > RazaoContraste(Qt::white, cor) ? QColor(Qt::black)
                                                                                                : QColor(Qt::white);
            LblTitulo->setStyleSheet(QStringLiteral("color: %1; font-family: \"Arial Black\"; font-size: 24pt;")
                                         .arg(texto.name()));
            for (TBotaoNavegacao* b : {btnActnIncluir, btnActnAlterar, BtBtnActnGravar, btnActnCancelar,
                                       BtBtnActnListar, BtBtnVoltarParaConsulta})
                b->DefineCores(cor, cor, cor, cor, cor);
        } catch (...) {
            setUpdatesEnabled(true);
            throw;
        }
        setUpdatesEnabled(true);
    }
    AplicaCorBotoesNavegacao(JvGHPnlTitulo, EsquemaCorUsuario(), ImgLstCadastro24Colorido, ImgLstCadastro24Mono);
}

void TFrmCadastro::FormDestroy(QObject*)
{
    gvo_CopiaObjeto.reset();
    gvo_Objeto.reset();
    gvo_ObjetoConsulta.reset();
    // FechaConexaoBanco is called only if the search was open, and after the data set has been
    // closed.
    if (m_CDSConsulta.Ativo()) {
        m_CDSConsulta.Fecha();
        FechaConexaoBanco();
    }
}

void TFrmCadastro::cxGrdConsultaDBTableViewCustomDrawCell(QPainter*, const QStyleOptionViewItem&, const QModelIndex&,
                                                          bool& ADone)
{
    // False leaves the cell to the normal drawing; an override sets it to true once it has painted
    // the cell itself.
    ADone = false;
}

void TFrmCadastro::TransfereDicionarioString(const QMap<QString, QString>&) {}

// ---- Other operations ----

void TFrmCadastro::DefineRemoteServer(TConexaoFirebird*)
{
    // Closed before its provider is set, so no open result is left from an earlier one.
    m_CDSConsulta.Fecha();
    // The connection is shared through the server module, so it is opened only if nobody has done
    // so yet. Without a module the form is still created, and the missing server comes up as an
    // error at the first search.
    if (TDMServer* servidor = DMServer())
        if (!servidor->ConexaoLocalAtiva())
            servidor->AbreConexaoLocal();
    m_CDSConsulta.DefineServidor(m_Provedor.get());
    m_CDSConsulta.DefineNomeProvedor(QStringLiteral("DSP_ConsultaCad"));
}

// Needs gv_SQLConsulta_Select, so CarregaVariaveisSQL must have run. With no object the data set
// stays as it was.
void TFrmCadastro::CriaDataSet()
{
    if (TModel* objeto = ObjetoConsulta())
        TModel::CriaDataSetClasseDoObjeto(*objeto, gv_SQLConsulta_Select, m_CDSConsulta);
}

void TFrmCadastro::CarregaComboPesquisa()
{
    CmbBxCampoPesquisa->clear();
    TModeloGrid* modelo = ModeloGridDe(*cxGrdConsulta);
    if (!modelo)
        return;
    bool primeiro = true;
    for (int visual = 0; visual < modelo->columnCount(); ++visual) {
        // The columns are taken in the order seen on the screen, which differs from the model's
        // once a header section has been moved.
        const int col = cxGrdConsulta->horizontalHeader()->logicalIndex(visual);
        // A column can be searched when the last digit of its tag is 1: 1, 11 and 21 are listed,
        // 10 and 12 are not. Hidden columns are left out too.
        if (cxGrdConsulta->isColumnHidden(col) || modelo->TagColuna(col) % 10 != 1)
            continue;
        CmbBxCampoPesquisa->addItem(modelo->TituloColuna(col));
        // The first column listed also becomes the search field, matching the entry that is
        // selected at the end.
        if (primeiro) {
            const QString alternativo = RetornaAlternateCaption(modelo->NomeCampoDaColuna(col));
            gv_CampoPesquisa = alternativo.isEmpty() ? modelo->DicaColuna(col) : alternativo;
            primeiro = false;
        }
    }
    if (CmbBxCampoPesquisa->count() > 0)
        CmbBxCampoPesquisa->setCurrentIndex(0);
}

// "I" shows the progress panel and "P" puts it away; any other operation does nothing. The type
// counts only for "I": there "P" means a percentage up to p_Max, and anything else a bar without a
// measure.
void TFrmCadastro::Processamento(const QString& p_Operacao, const QString& p_PgBrTipo, int p_Max)
{
    if (p_Operacao == QLatin1String("I")) {
        PnlProcessamento->show();
        PgrsBrProcessando->setEnabled(true);
        if (p_PgBrTipo == QLatin1String("P")) {
            PgrsBrProcessando->setRange(0, p_Max);
            PgrsBrProcessando->setFormat(QStringLiteral("%p%"));
        } else {
            // A range from 0 to 0 makes Qt draw a bar that just keeps moving, so p_Max is not
            // used.
            PgrsBrProcessando->setRange(0, 0);
            PgrsBrProcessando->setFormat(QStringLiteral("Aguarde..."));
        }
    } else if (p_Operacao == QLatin1String("P")) {
        PgrsBrProcessando->setEnabled(false);
        PnlProcessamento->hide();
    }
}

void TFrmCadastro::EnableDisableControls(const QStringList& p_Classes, const QList<QObject*>& p_Excecoes,
                                         bool p_Habilitado)
{
    auto daClasse = [&](const QObject* o) {
        // inherits also accepts base classes, so naming QAbstractButton reaches push buttons and
        // check boxes alike.
        for (const QString& c : p_Classes)
            if (o->inherits(c.toLatin1().constData()))
                return true;
        return false;
    };
    for (QObject* o : findChildren<QObject*>()) {
        // An exception covers that one object, not its children. Nor does it help inside a
        // container that gets disabled, since Qt disables the children with it.
        if (p_Excecoes.contains(o) || !daClasse(o))
            continue;
        if (auto* w = qobject_cast<QWidget*>(o))
            w->setEnabled(p_Habilitado);
        else if (auto* a = qobject_cast<QAction*>(o))
            a->setEnabled(p_Habilitado);
    }
}

bool TFrmCadastro::TemAlteracaoObjeto_Copia(const TModel* p_Objeto, const TModel* p_CopiaObjeto)
{
    // Two nulls count as no change, one null against an object as a change. Comparing the pointers
    // gives both answers and keeps ObjetosIguais from being called with a null.
    if (!p_Objeto || !p_CopiaObjeto)
        return p_Objeto != p_CopiaObjeto;
    return !TModel::ObjetosIguais(*p_Objeto, *p_CopiaObjeto);
}

// Walks down the containers one level at a time, clearing the editors it meets. Only direct
// children are taken at each level, so an editor's inner parts are not treated as fields of their
// own.
void TFrmCadastro::LimpaCamposTela(QWidget* p_Container)
{
    if (!p_Container)
        return;
    // The fields lie in the scroll area's content widget; its direct children would be the
    // viewport and the scroll bars.
    if (auto* rolagem = qobject_cast<QScrollArea*>(p_Container))
        p_Container = rolagem->widget();
    static const QStringList compostos = {
        QStringLiteral("TQZ_TextEdit"),   QStringLiteral("TQZ_ComboSelecao"), QStringLiteral("TQZComboDinamico"),
        QStringLiteral("TQZ_ValidadorDoc"), QStringLiteral("TQZ_MaskEdit"),   QStringLiteral("TQZ_DateEdit")};
    for (QWidget* filho : p_Container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Labels hold captions, not data, so they keep their text.
        if (qobject_cast<QLabel*>(filho))
            continue;
        const QString classe = QString::fromLatin1(filho->metaObject()->className());
        const bool composto = std::any_of(compostos.begin(), compostos.end(), [&](const QString& c) {
            return c.compare(classe, Qt::CaseInsensitive) == 0;
        });
        // Having children does not make a container: a QTextEdit has a viewport and scroll bars
        // inside. The editor test below therefore overrules this one.
        const bool temFilhos = !filho->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
        // Editors with inner widgets of their own are cleared as a whole.
        const bool editor = composto || qobject_cast<QLineEdit*>(filho) || qobject_cast<QComboBox*>(filho) ||
                            qobject_cast<QAbstractScrollArea*>(filho);
        if (temFilhos && !editor)
            LimpaCamposTela(filho);
        else
            LimpaControle(filho);
    }
}

// Empties one control according to its type, in the order tested; a type not named here keeps its
// content.
void TFrmCadastro::LimpaControle(QWidget* p_Controle)
{
    try {
        if (qobject_cast<QGroupBox*>(p_Controle))
            return;
        if (auto* e = qobject_cast<QLineEdit*>(p_Controle)) {
            e->clear();
        } else if (auto* c = qobject_cast<QComboBox*>(p_Controle)) {
            // Index -1 means nothing chosen, which differs from the first entry. Text typed into
            // an editable box is not an entry, so it is cleared as well.
            c->setCurrentIndex(-1);
            if (c->isEditable())
                c->clearEditText();
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(p_Controle)) {
            m->clear();
        } else if (auto* t = qobject_cast<QTextEdit*>(p_Controle)) {
            t->clear();
        } else if (auto* k = qobject_cast<QCheckBox*>(p_Controle)) {
            k->setChecked(false);
        } else if (auto* r = qobject_cast<QRadioButton*>(p_Controle)) {
            // Qt does not let the checked button of an exclusive group be unchecked directly. The
            // exclusivity is lifted for a moment and then put back as it was.
            const bool exclusivo = r->autoExclusive();
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(exclusivo);
        } else if (auto* l = qobject_cast<QListWidget*>(p_Controle)) {
            // Only items the user can tick are reset; setting a check state on the others would
            // give them a check box.
            for (int i = 0; i < l->count(); ++i)
                if (l->item(i)->flags() & Qt::ItemIsUserCheckable)
                    l->item(i)->setCheckState(Qt::Unchecked);
            l->clearSelection();
        }
    } catch (...) {
        // One control that cannot be cleared must not keep the others filled.
    }
}

void TFrmCadastro::ActnVerPermissoesExecute(QObject*)
{
    if (!ActnVerPermissoes->isEnabled())
        return;
    if (IVisoresControle* visores = VisoresControle())
        visores->MostraFormPermissoes(objectName(), windowTitle());
}


// ---- Keys and mouse ----

void TFrmCadastro::AvancaCampoPesquisa(int p_Passo)
{
    const int n = CmbBxCampoPesquisa->count();
    if (n > 0) {
        // The step wraps at both ends: with 5 fields, 4 + 1 becomes 0 and 0 - 1 becomes 4. With
        // nothing chosen the index is -1, so a step forward gives the first field and a step back
        // the last.
        int i = CmbBxCampoPesquisa->currentIndex() + p_Passo;
        if (i >= n)
            i = 0;
        if (i < 0)
            i = n - 1;
        CmbBxCampoPesquisa->setCurrentIndex(i);
    }
    CmbBxCampoPesquisa->setFocus();
    // Called by hand because setCurrentIndex does not send the activated signal. The old text is
    // cleared next, as it belonged to the previous field.
    CmbBxCampoPesquisaChange(CmbBxCampoPesquisa);
    LbldEdtPesquisarPorCadastro->clear();
    LbldEdtPesquisarPorCadastro->setFocus();
}

// The first character typed on the grid replaces the old search text. As the focus moves along and
// the cursor stands after it, the following keys continue the word in the field.
void TFrmCadastro::DigitacaoNoGride(const QString& p_Caractere)
{
    LbldEdtPesquisarPorCadastro->setFocus();
    LbldEdtPesquisarPorCadastro->setText(p_Caractere);
    LbldEdtPesquisarPorCadastro->setCursorPosition(p_Caractere.size());
}

void TFrmCadastro::AtualizaBotaoLocalizar()
{
    // Blanks alone count as an empty field, so the button then offers to list rather than to
    // locate.
    const QString t = LbldEdtPesquisarPorCadastro->text().trimmed().isEmpty() ? QStringLiteral("Consultar")
                                                                             : QStringLiteral("Localizar");
    SpdBtnLocalizar->setText(t);
    SpdBtnLocalizar->setToolTip(t);
}

// Returning true stops the event there; false lets its receiver have it. The search page's own
// keys come after FormKeyDown, which has the first say.
bool TFrmCadastro::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease && o == ImgMenuCadastro) {
        PopupMenuControle->popup(QCursor::pos());
        return true;
    }
    if (e->type() == QEvent::Wheel && o == cxGrdConsulta->viewport()) {
        auto* w = static_cast<QWheelEvent*>(e);
        // The wheel moves the current row instead of scrolling: turned towards the user it goes
        // down one row, otherwise up one.
        const int passo = w->angleDelta().y() < 0 ? 1 : -1;
        const QModelIndex atual = cxGrdConsulta->currentIndex();
        // The row is kept within the grid: on the last of 10 rows, 9 + 1 is held at 9. With no
        // current row the count starts from 0, so a turn down lands on row 1. qMax keeps the upper
        // limit from going below 0 on an empty grid.
        const int linha = qBound(0, (atual.isValid() ? atual.row() : 0) + passo,
                                 qMax(0, cxGrdConsulta->model() ? cxGrdConsulta->model()->rowCount() - 1 : 0));
        if (cxGrdConsulta->model() && cxGrdConsulta->model()->rowCount() > 0)
            cxGrdConsulta->setCurrentIndex(cxGrdConsulta->model()->index(linha, atual.isValid() ? atual.column() : 0));
        return true;
    }
    // Leaving the box takes over the field chosen in it; false is returned because the box must
    // still handle losing the focus.
    if (e->type() == QEvent::FocusOut && o == CmbBxCampoPesquisa) {
        CmbBxCampoPesquisaChange(CmbBxCampoPesquisa);
        return false;
    }
    if (e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(o, e);
    auto* w = qobject_cast<QWidget*>(o);
    // Keys for other forms are let through. isAncestorOf is true only within one window, so a
    // dialog opened by this form keeps its keys too.
    if (!w || !(w == this || isAncestorOf(w)))
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    // A key the receiver ignores travels up to its parents: handle it once.
    static const QEvent* ultima = nullptr;
    // A QPointer turns null when its widget is destroyed, so a receiver already gone is not
    // compared.
    static QPointer<QWidget> ultimoReceptor;
    // The same address alone does not prove the same event, since a later one may be created
    // there. It counts as a repeat only when the new receiver is a parent of the last one, which
    // is the way an ignored key travels.
    if (e == ultima && ultimoReceptor && w != ultimoReceptor && w->isAncestorOf(ultimoReceptor))
        return false;
    ultima = e;
    ultimoReceptor = w;
    int key = k->key();
    FormKeyDown(this, key, k->modifiers());
    if (key == 0)
        return true;
    // What follows belongs to the search page; on the others the key goes on to the control that
    // has the focus.
    if (PgCntrlCadastro->currentWidget() != TbShtConsulta)
        return false;
    if (o == LbldEdtPesquisarPorCadastro) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SpdBtnLocalizarClick(LbldEdtPesquisarPorCadastro);
            return true;
        }
        // Delete empties the whole search text, not just the character at the cursor.
        if (key == Qt::Key_Delete) {
            LbldEdtPesquisarPorCadastro->clear();
            return true;
        }
        if (key == Qt::Key_Down) {
            cxGrdConsulta->setFocus();
            return true;
        }
    }
    // Letters and digits typed on the grid start a search. Qt's codes for these keys equal their
    // character codes, so the key itself gives the text: Key_A becomes a capital "A" with or
    // without Shift, and Key_7 becomes "7".
    if (go_Operacao == opConsulta && (o == cxGrdConsulta || o == cxGrdConsulta->viewport()) &&
        ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))) {
        // The pad's digits arrive as the digits themselves.
        DigitacaoNoGride(QString(QChar(key)));
        return true;
    }
    return false;
}
