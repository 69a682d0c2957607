/*
 * Shows a small progress window and lets code anywhere in the GUI thread move it on.
 * MostraProcessando builds it and hands it to the caller, while the free routines at the end look
 * it up again among the application's top-level widgets, so no pointer has to be passed down. The
 * text and position setters repaint at once, because a long operation does not return to the event
 * loop to get painted. m_Posicao keeps the real count, and the bar shows it held within its range.
 */
#include "core/widgets/Processando.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>

namespace {

constexpr int LARGURA = 168;
constexpr int ALTURA = 90;

QColor CorMoldura()
{
    // The red byte is the lowest: 9128448 is 0x8B4A00, which gives red 0, green 74 and blue 139.
    const unsigned c = TfrmProcessando::COR_MOLDURA;
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QPixmap Fundo()
{
    // The window's 168 x 90 less 2 pixels on each side, so that Image1 leaves the frame drawn by
    // paintEvent uncovered.
    QPixmap p(164, 86);
    QPainter g(&p);
    QLinearGradient grad(0, 0, 0, 86);
    grad.setColorAt(0, CorMoldura().lighter(130));
    grad.setColorAt(1, CorMoldura().darker(130));
    g.fillRect(p.rect(), grad);
    return p;
}

TfrmProcessando* JanelaProcessando()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Compares the exact class name, so a subclass with its own Q_OBJECT is not found. Giving
        // a window a title takes it out of reach of the free routines.
        if (qstrcmp(w->metaObject()->className(), "TfrmProcessando") == 0 && w->windowTitle().isEmpty())
            return static_cast<TfrmProcessando*>(w);
    }
    return nullptr;
}

}  // namespace

// Qt::Window keeps the form top-level even with an owner; without it topLevelWidgets would not
// list an owned window and JanelaProcessando would miss it.
TfrmProcessando::TfrmProcessando(QWidget* p_Dono)
    : QWidget(p_Dono, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmProcessando"));
    setWindowTitle(QString());
    setFixedSize(LARGURA, ALTURA);
    setAutoFillBackground(true);
    QPalette branco = palette();
    branco.setColor(QPalette::Window, Qt::white);
    setPalette(branco);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(2, 2, 164, 86);
    Image1->setPixmap(Fundo());

    GgProgressao = new QProgressBar(this);
    GgProgressao->setObjectName(QStringLiteral("GgProgressao"));
    GgProgressao->setGeometry(3, 36, 161, 18);
    GgProgressao->setRange(0, 100);
    // A bar that has no value yet draws no text; the value 0 makes the format show from the start.
    GgProgressao->setValue(0);
    GgProgressao->setAlignment(Qt::AlignCenter);
    GgProgressao->setFormat(QStringLiteral("Aguarde..."));

    LblMensagem = new QLabel(this);
    LblMensagem->setObjectName(QStringLiteral("LblMensagem"));
    LblMensagem->setGeometry(6, 62, 156, 16);
    LblMensagem->setAttribute(Qt::WA_TranslucentBackground);
    QPalette texto = LblMensagem->palette();
    texto.setColor(QPalette::WindowText, Qt::white);
    LblMensagem->setPalette(texto);
    LblMensagem->setWordWrap(false);

    Fechar1 = new QAction(QStringLiteral("Fechar"), this);
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    // Closing only hides the window, as it is not set to delete itself; it can still be found and
    // updated until it is deleted.
    connect(Fechar1, &QAction::triggered, this, &QWidget::close);
    LblMensagem->setContextMenuPolicy(Qt::ActionsContextMenu);
    LblMensagem->addAction(Fechar1);

    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - QPoint(LARGURA / 2, ALTURA / 2));
}

void TfrmProcessando::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    QPainter g(this);
    g.setPen(QPen(CorMoldura(), 2));
    g.drawRect(rect().adjusted(1, 1, -1, -1));
}

void TfrmProcessando::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        repaint();
}

void TfrmProcessando::DefineMensagem(const QString& p_Texto)
{
    LblMensagem->setText(p_Texto);
    LblMensagem->repaint();
}

void TfrmProcessando::DefinePorcentagem(bool p_Porcentagem, int p_Maximo)
{
    // Turning the percentage on restarts the count; turning it off changes only the text and
    // ignores p_Maximo. With a maximum of 50, position 10 reads 20%.
    if (p_Porcentagem) {
        GgProgressao->setFormat(QStringLiteral("%p%"));
        m_Posicao = 0;
        GgProgressao->setMaximum(p_Maximo);
    } else {
        GgProgressao->setFormat(QStringLiteral("Aguarde..."));
    }
    MostraPosicao();
}

void TfrmProcessando::DefineMaximo(int p_Maximo)
{
    // QProgressBar resets itself when its value falls outside the new range, so the position is
    // shown again afterwards. At position 80 a maximum of 50 shows a full bar, and raising it to
    // 100 shows 80 again.
    GgProgressao->setMaximum(p_Maximo);
    MostraPosicao();
}

void TfrmProcessando::Avanca(int p_Passo)
{
    m_Posicao += p_Passo;
    MostraPosicao();
}

void TfrmProcessando::MostraPosicao()
{
    // QProgressBar refuses a value outside its range; a position beyond the
    // maximum shows as a full bar.
    GgProgressao->setValue(qBound(GgProgressao->minimum(), m_Posicao, GgProgressao->maximum()));
    GgProgressao->repaint();
}

TfrmProcessando* MostraProcessando(QWidget* p_Dono, const QString& p_Mensagem, bool p_Porcentagem, int p_Maximo)
{
    try {
        auto* f = new TfrmProcessando(p_Dono);
        f->DefinePorcentagem(p_Porcentagem, p_Maximo);
        f->DefineMensagem(p_Mensagem);
        f->show();
        // show() leaves the painting to the event loop; this draws the window before the operation
        // starts.
        f->repaint();
        return f;
    } catch (...) {
        return nullptr;
    }
}

void AtualizaMensagemProcessando(const QString& p_Mensagem)
{
    if (TfrmProcessando* f = JanelaProcessando())
        f->DefineMensagem(p_Mensagem);
}

void DefineMaximoProcessando(int p_Maximo)
{
    if (TfrmProcessando* f = JanelaProcessando())
        f->DefineMaximo(p_Maximo);
}

void AvancaProcessando(int p_Passo)
{
    if (TfrmProcessando* f = JanelaProcessando())
        f->Avanca(p_Passo);
}
