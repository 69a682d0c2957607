/*
 * Paints flat tool buttons with a gradient band and gives them icons from a shared image list. A
 * button keeps a guarded pointer to the list and an index, and looks its icon up again when either
 * is set or its default action changes. Painting draws the band first and lets the style draw only
 * icon and caption over it, in a text colour checked against the band. AplicaCorBotoesNavegacao
 * hands out lists and colours by scheme to the buttons of one panel.
 */
#include "core/widgets/BotaoNavegacao.h"

#include "core/widgets/Contraste.h"

#include <QActionEvent>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include <typeinfo>

// Answers the new image's index, the value DefineIndiceImagem takes. Buttons are not told of the
// addition; they see it at their next AtualizaIcone.
int TListaImagens::Adiciona(const QIcon& p_Imagem)
{
    m_Imagens << p_Imagem;
    return int(m_Imagens.size()) - 1;
}

TBotaoNavegacao::TBotaoNavegacao(QWidget* p_Pai)
    : QToolButton(p_Pai)
{
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

void TBotaoNavegacao::DefineCores(const QColor& p_De, const QColor& p_Ate, const QColor& p_SelecionadaDe,
                                  const QColor& p_SelecionadaAte, const QColor& p_Separador)
{
    m_CorDe = p_De;
    m_CorAte = p_Ate;
    m_CorSelecionadaDe = p_SelecionadaDe;
    m_CorSelecionadaAte = p_SelecionadaAte;
    m_CorSeparador = p_Separador;
    update();
}

void TBotaoNavegacao::DefineImagens(TListaImagens* p_Imagens)
{
    m_Imagens = p_Imagens;
    AtualizaIcone();
}

void TBotaoNavegacao::DefineIndiceImagem(int p_Indice)
{
    m_IndiceImagem = p_Indice;
    AtualizaIcone();
}

void TBotaoNavegacao::actionEvent(QActionEvent* p_Evento)
{
    QToolButton::actionEvent(p_Evento);
    // The base class has just copied the action's icon onto the button, so the list's image must
    // be put back after it. Without a list the action's icon stays.
    if (p_Evento->type() == QEvent::ActionChanged && p_Evento->action() == defaultAction() && m_Imagens)
        AtualizaIcone();
}

void TBotaoNavegacao::AtualizaIcone()
{
    // An index outside the list, such as the initial -1, gives an empty icon. A destroyed list
    // does too, as the QPointer is then null.
    setIcon(m_Imagens ? m_Imagens->Imagem(m_IndiceImagem) : QIcon());
}

QColor TBotaoNavegacao::CorFonte() const
{
    return palette().color(QPalette::ButtonText);
}

void TBotaoNavegacao::DefineCorFonte(const QColor& p_Cor)
{
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, p_Cor);
    p.setColor(QPalette::WindowText, p_Cor);
    setPalette(p);
}

void TBotaoNavegacao::paintEvent(QPaintEvent* p_Evento)
{
    // Until DefineCores gives a valid first colour, the button looks like any other tool button of
    // the style.
    if (!m_CorDe.isValid()) {
        QToolButton::paintEvent(p_Evento);
        return;
    }
    const bool selecionado = isDown() || isChecked() || underMouse();
    QPainter p(this);
    QLinearGradient g(rect().topLeft(), rect().bottomLeft());
    g.setColorAt(0, selecionado ? m_CorSelecionadaDe : m_CorDe);
    g.setColorAt(1, selecionado ? m_CorSelecionadaAte : m_CorAte);
    p.fillRect(rect(), g);
    if (m_CorSeparador.isValid()) {
        p.setPen(m_CorSeparador);
        p.drawLine(rect().topRight(), rect().bottomRight());
    }
    // Only one painter may be active on a widget, so this one ends before the style painter
    // begins.
    p.end();
    QStylePainter sp(this);
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    // The band already shows the pressed and hovered states; with these flags cleared the style
    // draws the label as for a button at rest.
    opt.state &= ~(QStyle::State_Raised | QStyle::State_Sunken | QStyle::State_MouseOver);
    // The caption stays readable on whatever colours the scheme paints: on a
    // dark band the font colour gives way to white.
    const QColor de = selecionado ? m_CorSelecionadaDe : m_CorDe;
    const QColor ate = selecionado ? m_CorSelecionadaAte : m_CorAte;
    // The text is judged against the middle of the gradient: from 0xFCFCFC to 0xC0C0C0 that is
    // 0xDEDEDE.
    const QColor meio = QColor::fromRgbF((de.redF() + ate.redF()) / 2, (de.greenF() + ate.greenF()) / 2,
                                         (de.blueF() + ate.blueF()) / 2);
    const QColor texto = CorLegivel(CorFonte(), meio);
    opt.palette.setColor(QPalette::ButtonText, texto);
    opt.palette.setColor(QPalette::WindowText, texto);
    sp.drawControl(QStyle::CE_ToolButtonLabel, opt);
}

void AplicaCorBotoesNavegacao(QWidget* p_Painel, const QString& p_Esquema, TListaImagens* p_ImagensOutros,
                              TListaImagens* p_ImagensAVZ)
{
    if (!p_Painel)
        return;
    static const QHash<QString, QColor> coresPorBotao = {
        {QStringLiteral("btnActnIncluir"), QColor(0x26ABA4)},
        {QStringLiteral("btnActnAlterar"), QColor(0xEA614E)},
        {QStringLiteral("BtBtnActnGravar"), QColor(0x9942C5)},
        {QStringLiteral("btnActnCancelar"), QColor(0xEF333D)},
        {QStringLiteral("BtBtnActnListar"), QColor(0x3390CB)},
        {QStringLiteral("BtBtnVoltarParaConsulta"), QColor(0x3390CB)},
        {QStringLiteral("BtnPermissoes"), QColor(0x25A1FC)},
    };
    const auto botoes = p_Painel->findChildren<TBotaoNavegacao*>(QString(), Qt::FindDirectChildrenOnly);
    for (TBotaoNavegacao* b : botoes) {
        // findChildren also returns objects of derived classes; the exact type check leaves those
        // with their own look.
        if (typeid(*b) != typeid(TBotaoNavegacao))
            continue;
        if (p_Esquema == QLatin1String("A") || p_Esquema == QLatin1String("V")) {
            const QColor c(p_Esquema == QLatin1String("A") ? 0x004B8B : 0x008299);
            b->DefineImagens(p_ImagensAVZ);
            // One colour in all five places gives a flat band with no visible separator and no
            // change when selected.
            b->DefineCores(c, c, c, c, c);
        } else if (p_Esquema == QLatin1String("Z")) {
            const QColor claro(0xFCFCFC);
            b->DefineImagens(p_ImagensAVZ);
            b->DefineCores(claro, QColor(0xC0C0C0), claro, claro, claro);
            b->DefineCorFonte(QColor(0x004B8B));
        } else {
            b->DefineImagens(p_ImagensOutros);
            // A button whose object name is not in the table gets the images but keeps the colours
            // it had.
            const auto it = coresPorBotao.constFind(b->objectName());
            if (it != coresPorBotao.constEnd())
                b->DefineCores(*it, *it, *it, *it, *it);
        }
    }
}
