/*
 * Builds a framed panel, a title bar above a content widget, and reports button clicks and focus
 * entering it as signals. A click changes nothing in the panel itself: whoever receives
 * BotaoClicado folds it with DefineRecolhido. No separate flags are kept; the hidden state of the
 * widgets is the state that Botoes and Recolhido read back. Entrou carries the widget the focus
 * came from, which is the argument PassaAdiante needs to tell forward from backward movement.
 */
#include "shell/controls/PainelLegenda.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* BotaoTitulo(QWidget* p_Pai, const char* p_Nome, const QString& p_Texto, const QString& p_Dica)
{
    auto* b = new QToolButton(p_Pai);
    b->setObjectName(QString::fromLatin1(p_Nome));
    b->setText(p_Texto);
    b->setToolTip(p_Dica);
    b->setAutoRaise(true);
    // Reached with Tab, never taken by a click, as the title-bar buttons of a window.
    b->setFocusPolicy(Qt::TabFocus);
    b->setFixedSize(16, 16);
    return b;
}

}  // namespace

TPainelLegenda::TPainelLegenda(const QString& p_Legenda, QWidget* p_Pai) : QFrame(p_Pai)
{
    setFrameShape(QFrame::StyledPanel);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(1, 1, 1, 1);
    raiz->setSpacing(0);

    auto* titulo = new QWidget(this);
    titulo->setObjectName(QStringLiteral("PnlTitulo"));
    // Without the fill the title bar would be transparent and its Mid colour would not show.
    titulo->setAutoFillBackground(true);
    titulo->setBackgroundRole(QPalette::Mid);
    auto* linha = new QHBoxLayout(titulo);
    linha->setContentsMargins(3, 0, 0, 0);
    linha->setSpacing(1);
    m_Legenda = new QLabel(p_Legenda, titulo);
    m_Legenda->setObjectName(QStringLiteral("LblLegenda"));
    linha->addWidget(m_Legenda, 1);
    BtnMinimizar = BotaoTitulo(titulo, "BtnMinimizar", QStringLiteral("-"), QStringLiteral("Minimizar"));
    BtnMaximizar = BotaoTitulo(titulo, "BtnMaximizar", QStringLiteral("■"), QStringLiteral("Maximizar"));
    BtnAjuda = BotaoTitulo(titulo, "BtnAjuda", QStringLiteral("?"), QStringLiteral("Ajuda"));
    for (QToolButton* b : {BtnMinimizar, BtnMaximizar, BtnAjuda})
        linha->addWidget(b);
    raiz->addWidget(titulo);

    m_Conteudo = new QWidget(this);
    m_Conteudo->setObjectName(QStringLiteral("PnlConteudo"));
    raiz->addWidget(m_Conteudo, 1);

    connect(BtnMinimizar, &QToolButton::clicked, this, [this] { emit BotaoClicado(QStringLiteral("minimizar")); });
    connect(BtnMaximizar, &QToolButton::clicked, this, [this] { emit BotaoClicado(QStringLiteral("maximizar")); });
    connect(BtnAjuda, &QToolButton::clicked, this, [this] { emit BotaoClicado(QStringLiteral("ajuda")); });

    // Entering the panel: the focus lands on one of its widgets coming from
    // a widget outside it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* p_Antes, QWidget* p_Agora) {
        // The panel itself does not count as one of its own widgets here, so focus on the frame is
        // no entry, and going from the frame to a child is none either. p_Antes may be null, as
        // when the window becomes active again; that does count, so receivers must accept null.
        if (!p_Agora || !isAncestorOf(p_Agora) || (p_Antes && (p_Antes == this || isAncestorOf(p_Antes))))
            return;
        emit Entrou(p_Antes);
    });
    DefineBotoes({QStringLiteral("minimizar"), QStringLiteral("ajuda")});
}

QString TPainelLegenda::Legenda() const { return m_Legenda->text(); }

void TPainelLegenda::DefineBotoes(const QStringList& p_Botoes)
{
    BtnMinimizar->setVisible(p_Botoes.contains(QLatin1String("minimizar")));
    BtnMaximizar->setVisible(p_Botoes.contains(QLatin1String("maximizar")));
    BtnAjuda->setVisible(p_Botoes.contains(QLatin1String("ajuda")));
    // Holds the names as they were passed, in their order, while Botoes() answers from the buttons
    // in a fixed order.
    setProperty("Botoes", p_Botoes.join(QLatin1Char(',')));
}

QStringList TPainelLegenda::Botoes() const
{
    QStringList l;
    // isHidden, not isVisible: a button counts as shown even while the panel or its window is not
    // on screen yet.
    if (!BtnMinimizar->isHidden())
        l << QStringLiteral("minimizar");
    if (!BtnMaximizar->isHidden())
        l << QStringLiteral("maximizar");
    if (!BtnAjuda->isHidden())
        l << QStringLiteral("ajuda");
    return l;
}

void TPainelLegenda::DefineRecolhido(bool p_Recolhido) { m_Conteudo->setVisible(!p_Recolhido); }

bool TPainelLegenda::Recolhido() const { return m_Conteudo->isHidden(); }

// Walks Qt's focus chain one widget at a time, passing over the panel, its descendants, other
// windows and whatever is hidden, disabled or not reached with Tab. The chain is a ring, so
// meeting p_De again means there is no candidate; the step limit bounds the walk in case p_De is
// not met.
QWidget* TPainelLegenda::ForaDoPainel(QWidget* p_De, bool p_Adiante) const
{
    QWidget* w = p_De;
    for (int passos = 0; w && passos < 10000; ++passos) {
        w = p_Adiante ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == p_De)
            return nullptr;
        if (w != this && !isAncestorOf(w) && w->window() == window() && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return nullptr;
}

// With the order A, panel, B: coming from A, the next widget is B, which differs from p_Antes, so
// B gets the focus. Coming back from B, the next widget is B again, so the search turns round and
// finds A. When nothing is found the focus stays where it is.
void TPainelLegenda::PassaAdiante(QWidget* p_Antes)
{
    QWidget* dentro = QApplication::focusWidget();
    if (!dentro || !isAncestorOf(dentro))
        dentro = this;
    QWidget* adiante = ForaDoPainel(dentro, true);
    // Coming back with Shift+Tab from the next widget: go on backwards.
    QWidget* destino = adiante && adiante == p_Antes ? ForaDoPainel(dentro, false) : adiante;
    if (destino)
        destino->setFocus(destino == adiante ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}
