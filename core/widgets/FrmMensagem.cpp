/*
 * Shows the program's message dialog and reports which button answered it. The presenter at the
 * end moves each request to the GUI thread, builds a new form, calls Prepara to fill it and runs
 * it; the first show event then calls FormShow, which settles size, position and focus. Each
 * option button carries its answer in a property, and clicks, the Enter shortcut and the timer all
 * go through the button to Responde. Until an answer above zero is stored there, reject and
 * closeEvent keep the dialog open. The support sender and default help address are shared by all
 * forms.
 */
#include "core/widgets/FrmMensagem.h"

#include "core/system/ArquivoEstacao.h"
#include "core/system/ArquivoIni.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include <optional>

namespace {

// While this is empty, Prepara disables the send button and its click handler returns at once.
TEnvioMensagemSuporte g_EnvioSuporte;
QString g_SiteAjudaPadrao;

// The dynamic property that holds a button's answer code; 0 until DefineBotao sets it.
const char* const TAG = "Tag";

constexpr int LARGURA_BOTAO = 108;
constexpr int ALTURA_PAINEL_BOTOES = 40;

// Index of the icon in the image list: 0 error, 1 question, 2 warning,
// 3 information.
int IndiceImagem(int p_Icone)
{
    // The default covers errors and unknown icons alike, so the result stays within the four
    // entries of the table in ImagemMensagem.
    switch (p_Icone) {
    case MSG_PERGUNTA: return 1;
    case MSG_AVISO: return 2;
    case MSG_INFORMACAO: return 3;
    default: return 0;
    }
}

// p_Indice is not checked here: it must be 0 to 3, as IndiceImagem gives.
QPixmap ImagemMensagem(const QStyle* p_Estilo, int p_Indice)
{
    static const QStyle::StandardPixmap imagens[] = {QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxQuestion,
                                                     QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxInformation};
    return p_Estilo->standardIcon(imagens[p_Indice]).pixmap(32, 32);
}

// Qt reports the main key as Return and the keypad's as Enter; both count.
bool TeclaEnter(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

}  // namespace

void DefineEnvioMensagemSuporte(TEnvioMensagemSuporte p_Envio)
{
    g_EnvioSuporte = std::move(p_Envio);
}

void DefineSiteAjudaPadrao(const QString& p_Endereco)
{
    g_SiteAjudaPadrao = p_Endereco;
}

QString SiteAjudaPadrao()
{
    return g_SiteAjudaPadrao;
}

// Builds every control once, with the option buttons, the check box and the file link hidden.
// Prepara and FormShow later reveal what the message needs. With CustomizeWindowHint the title bar
// gets only the hints listed, and a close button is not among them.
TFrmMensagem::TFrmMensagem(QWidget* p_Pai)
    : QDialog(p_Pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                         Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmMensagem"));
    setWindowTitle(QStringLiteral("DUXOR"));

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // A plain child widget shows its palette's window colour only when it fills its own
    // background.
    Panel1->setAutoFillBackground(true);
    QPalette branco = Panel1->palette();
    branco.setColor(QPalette::Window, Qt::white);
    branco.setColor(QPalette::Base, Qt::white);
    Panel1->setPalette(branco);
    ImgMensagem = new QLabel(Panel1);
    ImgMensagem->setObjectName(QStringLiteral("ImgMensagem"));
    ImgMensagem->setFixedSize(32, 32);
    MmMensagem = new QPlainTextEdit(Panel1);
    MmMensagem->setObjectName(QStringLiteral("MmMensagem"));
    MmMensagem->setReadOnly(true);
    MmMensagem->setFrameShape(QFrame::NoFrame);
    MmMensagem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MmMensagem->setFont(QFont(QStringLiteral("Verdana"), 8));
    MmMensagem->setPalette(branco);
    // The text takes key presses while it has the focus, so the filter picks out Esc and Enter
    // before the editor handles them.
    MmMensagem->installEventFilter(this);
    auto* lp = new QHBoxLayout(Panel1);
    lp->setContentsMargins(8, 8, 4, 4);
    lp->addWidget(ImgMensagem, 0, Qt::AlignTop);
    lp->addWidget(MmMensagem, 1);

    PnlMensagemChkBx = new QWidget(this);
    PnlMensagemChkBx->setObjectName(QStringLiteral("PnlMensagemChkBx"));
    PnlMensagemChkBx->setFixedHeight(ALTURA_CONFIRMACAO);
    ChkBxConfirmacao = new QCheckBox(PnlMensagemChkBx);
    ChkBxConfirmacao->setObjectName(QStringLiteral("ChkBxConfirmacao"));
    LblAbrirLocalArquivo = new QLabel(QStringLiteral("Abrir local do arquivo"), PnlMensagemChkBx);
    LblAbrirLocalArquivo->setObjectName(QStringLiteral("LblAbrirLocalArquivo"));
    LblAbrirLocalArquivo->setToolTip(QStringLiteral("Abrir a pasta onde o arquivo foi gravado."));
    LblAbrirLocalArquivo->setCursor(Qt::PointingHandCursor);
    LblAbrirLocalArquivo->setStyleSheet(QStringLiteral("color: black;"));
    LblAbrirLocalArquivo->installEventFilter(this);
    auto* lc = new QHBoxLayout(PnlMensagemChkBx);
    lc->setContentsMargins(8, 0, 8, 0);
    lc->addWidget(ChkBxConfirmacao);
    lc->addWidget(LblAbrirLocalArquivo);
    lc->addStretch(1);
    PnlMensagemChkBx->hide();
    ChkBxConfirmacao->hide();
    LblAbrirLocalArquivo->hide();

    // The bottom panel places its controls by hand, as the buttons must keep
    // their width and stay at the right edge.
    PnlBotoes = new QWidget(this);
    PnlBotoes->setObjectName(QStringLiteral("PnlBotoes"));
    PnlBotoes->setFixedHeight(ALTURA_PAINEL_BOTOES);
    PnlBotoes->setAutoFillBackground(true);
    QPalette escuro = PnlBotoes->palette();
    escuro.setColor(QPalette::Window, QColor(0, 74, 139));
    PnlBotoes->setPalette(escuro);
    // The filter catches the panel's resize events and lays out the option buttons there.
    PnlBotoes->installEventFilter(this);
    QPalette textoBranco = escuro;
    textoBranco.setColor(QPalette::WindowText, Qt::white);
    Label1 = new QLabel(QStringLiteral("Mensagem:"), PnlBotoes);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setPalette(textoBranco);
    // The caption's own width at the screen's font, never less than the panel's first column.
    const int larguraRotulo = std::max(64, Label1->fontMetrics().horizontalAdvance(Label1->text()) + 4);
    const int alturaRotulo = std::max(16, Label1->fontMetrics().height());
    Label1->setGeometry(4, 3, larguraRotulo, alturaRotulo);
    LblNumeroMensagem = new QLabel(PnlBotoes);
    LblNumeroMensagem->setObjectName(QStringLiteral("LblNumeroMensagem"));
    LblNumeroMensagem->setPalette(textoBranco);
    LblNumeroMensagem->setAlignment(Qt::AlignCenter);
    LblNumeroMensagem->setGeometry(4, 3 + alturaRotulo, larguraRotulo, alturaRotulo);
    auto ferramenta = [this](const char* p_Nome, const QString& p_Dica, QStyle::StandardPixmap p_Imagem, int p_X) {
        auto* b = new QToolButton(PnlBotoes);
        b->setObjectName(QString::fromLatin1(p_Nome));
        b->setToolTip(p_Dica);
        b->setIcon(style()->standardIcon(p_Imagem));
        b->setAutoRaise(true);
        // Without focus on click, the tools leave the keyboard on the option buttons.
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(p_X, 8, 24, 24);
        return b;
    };
    // The tools start after the label and are 24 wide with a gap of 2: a label width of 64 puts
    // them at x 72, 98 and 124.
    SpdBtnAjuda = ferramenta("SpdBtnAjuda", QStringLiteral("Ir para página de ajuda"), QStyle::SP_DialogHelpButton,
                              larguraRotulo + 8);
    SpdBtnCopiarMensagem = ferramenta("SpdBtnCopiarMensagem", QStringLiteral("Copiar mensagem"),
                                      QStyle::SP_FileDialogDetailedView, larguraRotulo + 34);
    SpdBtnEnviarEmail = ferramenta("SpdBtnEnviarEmail", QStringLiteral("Enviar mensagem por email para Suporte da QUORVANTE"),
                                   QStyle::SP_ArrowForward, larguraRotulo + 60);
    connect(SpdBtnAjuda, &QToolButton::clicked, this, &TFrmMensagem::SpdBtnAjudaClick);
    connect(SpdBtnCopiarMensagem, &QToolButton::clicked, this, &TFrmMensagem::SpdBtnCopiarMensagemClick);
    connect(SpdBtnEnviarEmail, &QToolButton::clicked, this, &TFrmMensagem::SpdBtnEnviarEmailClick);

    // Pointers to the member pointers let one loop create the three buttons and store each in its
    // field.
    QPushButton** botoes[] = {&BtnOpcao1, &BtnOpcao2, &BtnOpcao3};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(PnlBotoes);
        b->setObjectName(QStringLiteral("BtnOpcao%1").arg(i + 1));
        // In a QDialog an auto-default button becomes the default when it gets the focus; turned
        // off, the default stays the one DefineBotao chose.
        b->setAutoDefault(false);
        b->setProperty(TAG, 0);
        b->hide();
        connect(b, &QPushButton::clicked, this, &TFrmMensagem::BtnOkCancelar_OkClick);
        b->installEventFilter(this);
        *botoes[i] = b;
    }

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(Panel1, 1);
    l->addWidget(PnlMensagemChkBx);
    l->addWidget(PnlBotoes);

    TmrTempoEspera = new QTimer(this);
    TmrTempoEspera->setObjectName(QStringLiteral("TmrTempoEspera"));
    // Zero means no automatic answer: FormShow starts the timer only for another interval.
    TmrTempoEspera->setInterval(0);
    // The timer presses the button, so a timed answer takes the same path as a click. It repeats:
    // while the button is disabled click() does nothing, and the next tick tries again.
    connect(TmrTempoEspera, &QTimer::timeout, this, [this] { BtnOpcao3->click(); });
    connect(ChkBxConfirmacao, &QCheckBox::toggled, this, &TFrmMensagem::ChkBxConfirmacaoClick);

    resize(LARGURA, ALTURA);
}

// Gives a button its caption and answer and makes it visible. Buttons a set does not use are never
// passed here and stay hidden from the constructor.
void TFrmMensagem::DefineBotao(QPushButton* p_Botao, const QString& p_Legenda, int p_Resposta, bool p_Padrao)
{
    p_Botao->setText(p_Legenda);
    p_Botao->setProperty(TAG, p_Resposta);
    p_Botao->setVisible(true);
    p_Botao->setDefault(p_Padrao);
}

// Fills the form from the request and must run before the form is shown, because FormShow reads
// the caption, path and interval set here. It hides no button left from an earlier call, so it
// expects a new form.
void TFrmMensagem::Prepara(const TPedidoMensagem& p)
{
    int icone = 0, codigo = 0;
    DecompoeFlags(p.flags, icone, codigo);

    // Own captions need at least two entries, a single one being ignored, and only the OK/Cancel
    // and Yes/No sets use them. The "&" makes the first letter the shortcut: "Imprimir" becomes
    // "&Imprimir".
    const bool legendasProprias = p.legendas.size() >= 2;
    auto legenda = [&](int i, const QString& padrao) {
        return legendasProprias ? QStringLiteral("&") + p.legendas.at(i) : padrao;
    };
    const int padrao = p.botaoPadrao;
    switch (codigo) {
    case MSG_OK_CANCELAR:
        // Two-button sets use the second and third buttons, which sit at the right edge. Default 0
        // means the left one of the pair; any other value falls to the right one, the negative
        // answer.
        DefineBotao(BtnOpcao2, legenda(0, QStringLiteral("&Ok")), RESP_OK, padrao == 0);
        DefineBotao(BtnOpcao3, legenda(1, QStringLiteral("&Cancelar")), RESP_CANCELAR, padrao != 0);
        break;
    case MSG_SIM_NAO_CANCELAR:
        // If the default matches none of the three constants, no button is default and FormShow
        // picks the first usable one.
        DefineBotao(BtnOpcao1, QStringLiteral("&Sim"), RESP_SIM, padrao == MSG_BOTAO_PADRAO_1);
        DefineBotao(BtnOpcao2, QStringLiteral("&Não"), RESP_NAO, padrao == MSG_BOTAO_PADRAO_2);
        DefineBotao(BtnOpcao3, QStringLiteral("&Cancelar"), RESP_CANCELAR, padrao == MSG_BOTAO_PADRAO_3);
        break;
    case MSG_SIM_NAO:
        DefineBotao(BtnOpcao2, legenda(0, QStringLiteral("&Sim")), RESP_SIM, padrao == 0);
        DefineBotao(BtnOpcao3, legenda(1, QStringLiteral("&Não")), RESP_NAO, padrao != 0);
        break;
    case MSG_REPETIR_CANCELAR:
        DefineBotao(BtnOpcao2, QStringLiteral("&Repetir"), RESP_REPETIR, padrao == 0);
        DefineBotao(BtnOpcao3, QStringLiteral("&Cancelar"), RESP_CANCELAR, padrao != 0);
        break;
    default:
        // Set 0, and any code that has no buttons of its own: a dialog with no
        // button could never be closed, so those get the lone OK too. Only
        // set 0 answers by itself.
        DefineBotao(BtnOpcao3, QStringLiteral("&Ok"), RESP_OK, true);
        // A negative interval becomes 0, which means the box waits for the user.
        if (codigo == MSG_OK)
            TmrTempoEspera->setInterval(qMax(0, p.intervaloMs));
        break;
    }

    const int indice = IndiceImagem(icone);
    ImgMensagem->setPixmap(ImagemMensagem(style(), indice));
    ImgMensagem->setProperty("IndiceImagem", indice);

    // The text kept for the message number comes first, followed by the caller's own.
    QString texto = MensagemPorCodigo(p.numero) + p.texto;
    // Pairs are replaced before single returns, or each "\r\n" would become two breaks:
    // "a\r\nb\rc" gives three lines. LinhasMemo counts only "\n".
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    MmMensagem->setPlainText(texto);
    m_Numero = p.numero;
    LblNumeroMensagem->setText(QString::number(p.numero));
    ChkBxConfirmacao->setText(p.legendaConfirmacao);
    m_CaminhoArquivo = p.caminhoArquivo;
    LblAbrirLocalArquivo->setWhatsThis(p.caminhoArquivo);
    SpdBtnEnviarEmail->setEnabled(static_cast<bool>(g_EnvioSuporte));
}

int TFrmMensagem::LinhasMemo() const
{
    // Counted as a list of lines: a final line break opens no new line.
    const QString texto = MmMensagem->toPlainText();
    if (texto.isEmpty())
        return 0;
    // "a\nb\n" has two breaks, so n is 3, and the final break brings it down to 2 lines.
    const int n = texto.count(QLatin1Char('\n')) + 1;
    return texto.endsWith(QLatin1Char('\n')) ? n - 1 : n;
}

// Switches only the buttons that go ahead (OK, Repeat, Yes). No and Cancel stay enabled, so the
// user can leave without ticking the box.
void TFrmMensagem::HabilitaConfirmaveis(bool p_Habilita)
{
    for (QPushButton* b : {BtnOpcao1, BtnOpcao2, BtnOpcao3}) {
        const int tag = b->property(TAG).toInt();
        if (tag == RESP_OK || tag == RESP_REPETIR || tag == RESP_SIM)
            b->setEnabled(p_Habilita);
    }
}

void TFrmMensagem::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Restarted at every show; eventFilter measures from here how long the buttons ignore the
    // mouse.
    m_Aparecimento.start();
    // Layout and focus are settled only at the first show; showing the form again keeps them.
    if (!m_Mostrado) {
        m_Mostrado = true;
        FormShow();
    }
}

// Works out what depends on the filled form: the strip above the buttons, the timer, the height,
// the position and the focus, in that order, as the position uses the final size.
void TFrmMensagem::FormShow()
{
    PnlMensagemChkBx->hide();
    ChkBxConfirmacao->hide();
    LblAbrirLocalArquivo->hide();
    // The strip holds either the confirmation box or the file link; when a message has both, the
    // confirmation wins and the link stays hidden.
    if (!ChkBxConfirmacao->text().isEmpty()) {
        ChkBxConfirmacao->show();
        PnlMensagemChkBx->show();
        // An unticked box leaves the going-ahead buttons disabled until ChkBxConfirmacaoClick
        // enables them.
        HabilitaConfirmaveis(ChkBxConfirmacao->isChecked());
    } else if (!m_CaminhoArquivo.isEmpty()) {
        LblAbrirLocalArquivo->show();
        PnlMensagemChkBx->show();
    }
    if (TmrTempoEspera->interval() != 0)
        TmrTempoEspera->start();

    int altura = ALTURA;
    const int linhas = LinhasMemo();
    // The base height holds four lines. Seven lines add three times ALTURA_LINHA, up to
    // ALTURA_MAXIMA; beyond that the text scrolls.
    if (linhas > 4)
        altura = qMin(ALTURA_MAXIMA, altura + ALTURA_LINHA * (linhas - 4));
    // The base height includes the strip, so its share is taken off when it is not shown.
    if (PnlMensagemChkBx->isHidden())
        altura -= ALTURA_CONFIRMACAO;
    resize(LARGURA, altura);
    layout()->invalidate();
    layout()->activate();

    // Centred on the main window, or on the screen when there is none.
    QRect area;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) {
            area = w->frameGeometry();
            break;
        }
    }
    if (!area.isValid() && screen())
        area = screen()->availableGeometry();
    // The middle of the area less half the form's size gives the top left corner.
    if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));

    // The default button takes the focus; without one that can, the first
    // option button that can.
    QPushButton* foco = nullptr;
    // A default button disabled by the unticked confirmation is passed over here: with OK/Cancel
    // the focus then goes to Cancel, and with a lone OK it goes to the check box.
    for (QPushButton* b : {BtnOpcao3, BtnOpcao2, BtnOpcao1})
        if (!foco && b->isDefault() && b->isVisibleTo(this) && b->isEnabled())
            foco = b;
    for (QPushButton* b : {BtnOpcao1, BtnOpcao2, BtnOpcao3})
        if (!foco && b->isVisibleTo(this) && b->isEnabled())
            foco = b;
    if (foco)
        foco->setFocus(Qt::OtherFocusReason);
    else if (ChkBxConfirmacao->isVisibleTo(this))
        ChkBxConfirmacao->setFocus(Qt::OtherFocusReason);
    repaint();
}

// The one place where the dialog ends. The answer is stored before done() because reject and
// closeEvent look at it, and the timer is stopped so it cannot press a button again.
void TFrmMensagem::Responde(int p_Resposta)
{
    m_Resposta = p_Resposta;
    MmMensagem->setProperty(TAG, p_Resposta);
    TmrTempoEspera->stop();
    done(p_Resposta);
}

void TFrmMensagem::BtnOkCancelar_OkClick()
{
    // One slot serves the three buttons, so the sender tells which was pressed. It returns on a
    // direct call, which has no sender.
    auto* b = qobject_cast<QPushButton*>(sender());
    if (!b)
        return;
    // A ticked confirmation replaces the button's own answer with RESP_CONFIRMADO, whichever
    // button was pressed.
    Responde(ChkBxConfirmacao->isChecked() ? RESP_CONFIRMADO : b->property(TAG).toInt());
}

void TFrmMensagem::ChkBxConfirmacaoClick()
{
    HabilitaConfirmaveis(ChkBxConfirmacao->isChecked());
}

void TFrmMensagem::LblAbrirLocalArquivoClick()
{
    // Opens the folder that holds the file (or the folder itself) in the file
    // manager; what the path points at is never run.
    const QFileInfo info(m_CaminhoArquivo);
    // For a file this is the folder around it; a path that is already a folder is opened itself.
    const QString pasta = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    QDesktopServices::openUrl(QUrl::fromLocalFile(pasta));
    // Following the link also answers the message with OK and closes it.
    Responde(RESP_OK);
}

void TFrmMensagem::SpdBtnAjudaClick()
{
    const TArquivoIni ini(ArquivoEstacao::Caminho());
    // Without the station file the help stops here, even when a default address was set.
    if (!ini.Existe()) {
        CaixaMensagemSistema(QStringLiteral("Não foi possível localizar o arquivo DUXOR_CLIENTE.INI"),
                             QStringLiteral("DUXOR"), MSG_INFORMACAO);
        return;
    }
    QString base = ini.LeTexto(ArquivoEstacao::SECAO_PARAMETROS, ArquivoEstacao::AJUDA);
    // The station's own address comes first; the program's default serves only when that one is
    // blank.
    if (base.trimmed().isEmpty())
        base = SiteAjudaPadrao();
    if (base.trimmed().isEmpty()) {
        CaixaMensagemSistema(QStringLiteral("Endereço da ajuda não configurado."), QStringLiteral("DUXOR"),
                             MSG_INFORMACAO);
        return;
    }
    // Each message number has its own page: number 12 gives the base address followed by
    // "/mensagem12.htm".
    const QString endereco = base.trimmed() + QStringLiteral("/mensagem") + QString::number(m_Numero) +
                             QStringLiteral(".htm");
    // fromUserInput accepts an address typed without its scheme and supplies one.
    QDesktopServices::openUrl(QUrl::fromUserInput(endereco));
}

void TFrmMensagem::SpdBtnCopiarMensagemClick()
{
    QGuiApplication::clipboard()->setText(MmMensagem->toPlainText());
    CaixaMensagemSistema(QStringLiteral("Mensagem copiada para área de transferência."), QStringLiteral("DUXOR"), 0);
}

void TFrmMensagem::SpdBtnEnviarEmailClick()
{
    if (!g_EnvioSuporte)
        return;
    QString observacao;
    // The note is required: an empty one asks again, and cancelling the question sends nothing.
    while (observacao.isEmpty()) {
        bool ok = false;
        observacao = QInputDialog::getText(this, QStringLiteral("DUXOR"), QStringLiteral("Mensagem"),
                                           QLineEdit::Normal, QString(), &ok);
        if (!ok)
            return;
    }
    TMensagemSuporte m;
    m.numero = m_Numero;
    m.linhas = MmMensagem->toPlainText().split(QLatin1Char('\n'));
    m.observacao = observacao;
    // Sending gives no answer to the message, so the dialog stays open whatever the sender
    // returns.
    if (g_EnvioSuporte(m))
        CaixaMensagemSistema(QStringLiteral("Mensagem enviada para o Suporte da QUORVANTE"), QStringLiteral("DUXOR"),
                             MSG_INFORMACAO);
}

void TFrmMensagem::reject()
{
    // Esc and the window system's close ask: only an answer ends the dialog.
    if (m_Resposta > 0)
        QDialog::reject();
}

void TFrmMensagem::closeEvent(QCloseEvent* e)
{
    // Once Responde has stored an answer the close goes through; before that the event is ignored
    // and the window stays.
    if (m_Resposta > 0)
        QDialog::closeEvent(e);
    else
        e->ignore();
}

void TFrmMensagem::keyPressEvent(QKeyEvent* e)
{
    // Swallowed here, because QDialog would turn Esc into reject().
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    // When the rightmost button is OK, Enter presses it wherever the focus is. In the other sets
    // that button is a No or Cancel, so Enter goes on to QDialog, which presses the default
    // button.
    if (TeclaEnter(e) && BtnOpcao3->isVisibleTo(this) && BtnOpcao3->property(TAG).toInt() == RESP_OK) {
        BtnOpcao3->click();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Watches the option buttons, the text, the file link and the button panel. Returning true ends
// the event here; what is not handled goes to the base class and then on to its widget.
bool TFrmMensagem::eventFilter(QObject* o, QEvent* e)
{
    // One box often follows another at the same place (the saved record,
    // then the seal it took): the second click of a double click on the
    // first one's button, or a click given as its timer closed it, must not
    // answer the next one unread. Keys and the timer still answer at once.
    if ((o == BtnOpcao1 || o == BtnOpcao2 || o == BtnOpcao3) &&
        (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
         e->type() == QEvent::MouseButtonDblClick) &&
        m_Aparecimento.isValid() && m_Aparecimento.elapsed() < QApplication::doubleClickInterval())
        return true;
    // Only Esc and the Enter keys are passed to the dialog's own handler; the others stay with the
    // text, so it can still be scrolled and copied by keyboard.
    if (o == MmMensagem && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape || TeclaEnter(k)) {
            keyPressEvent(k);
            return true;
        }
    } else if (o == LblAbrirLocalArquivo) {
        if (e->type() == QEvent::Enter) {
            LblAbrirLocalArquivo->setStyleSheet(QStringLiteral("color: navy; text-decoration: underline;"));
        } else if (e->type() == QEvent::Leave) {
            LblAbrirLocalArquivo->setStyleSheet(QStringLiteral("color: black;"));
        } else if (e->type() == QEvent::MouseButtonRelease) {
            LblAbrirLocalArquivoClick();
            return true;
        }
    } else if (o == PnlBotoes && e->type() == QEvent::Resize) {
        // Places the buttons from the right edge inwards, hidden ones too, so each has a fixed
        // slot. A panel 400 wide puts the third at 288, the second at 178 and the first at 68.
        int x = PnlBotoes->width() - 4 - LARGURA_BOTAO;
        for (QPushButton* b : {BtnOpcao3, BtnOpcao2, BtnOpcao1}) {
            b->setGeometry(x, 7, LARGURA_BOTAO, 26);
            x -= LARGURA_BOTAO + 2;
        }
    }
    return QDialog::eventFilter(o, e);
}

// ---------------------------------------------------------------------------

namespace {

// Shows messages through the form, and system boxes through QMessageBox. Both calls may come from
// any thread and return only once the box is closed.
class TApresentadorFormulario : public IApresentadorMensagem {
public:
    int Apresenta(const TPedidoMensagem& p) override
    {
        // Widgets may be used only in the GUI thread. Another thread queues the same call there
        // and blocks, which keeps the captured references valid; blocking from the GUI thread
        // itself would deadlock, hence the check.
        if (QThread::currentThread() != qApp->thread()) {
            // The default answer stands if the call cannot be delivered.
            int r = RespostaPadrao(p);
            QMetaObject::invokeMethod(qApp, [&] { r = Apresenta(p); }, Qt::BlockingQueuedConnection);
            return r;
        }
        // A wait cursor would hide that the box expects a click, so it becomes an arrow meanwhile.
        // The old one is copied because the change overwrites the entry the pointer refers to, and
        // changing rather than setting keeps the caller's cursor stack at the same depth.
        std::optional<QCursor> anterior;
        if (const QCursor* c = QGuiApplication::overrideCursor()) {
            anterior = *c;
            QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
        }
        // A new form for each message, so buttons, timer and answer never carry over.
        TFrmMensagem f;
        f.Prepara(p);
        f.exec();
        // With cursorNormal the arrow stays afterwards. The stack is checked again, as the
        // override may have been removed while the box was open.
        if (!p.cursorNormal && anterior && QGuiApplication::overrideCursor())
            QGuiApplication::changeOverrideCursor(*anterior);
        return f.Resposta();
    }

    void CaixaSistema(const QString& p_Texto, const QString& p_Titulo, int p_Icone) override
    {
        if (QThread::currentThread() != qApp->thread()) {
            QMetaObject::invokeMethod(qApp, [&] { CaixaSistema(p_Texto, p_Titulo, p_Icone); },
                                      Qt::BlockingQueuedConnection);
            return;
        }
        // An icon value outside the four, such as the 0 used after copying a message, shows a box
        // without an icon.
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        switch (p_Icone) {
        case MSG_ERRO: icone = QMessageBox::Critical; break;
        case MSG_PERGUNTA: icone = QMessageBox::Question; break;
        case MSG_AVISO: icone = QMessageBox::Warning; break;
        case MSG_INFORMACAO: icone = QMessageBox::Information; break;
        default: break;
        }
        QMessageBox caixa(icone, p_Titulo, p_Texto, QMessageBox::Ok);
        caixa.setWindowFlag(Qt::WindowStaysOnTopHint);
        caixa.exec();
    }
};

}  // namespace

IApresentadorMensagem* ApresentadorFormularioMensagem()
{
    // Made at the first call and kept until the program ends; the caller must not delete it.
    static TApresentadorFormulario g;
    return &g;
}
