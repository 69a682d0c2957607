#include "shell/principal/Ribbon.h"

#include "shell/principal/AcoesPrincipal.h"

#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The widest line of a button's caption, in pixels: what lets every page of
// the ribbon show whole on a 1366-pixel screen.
constexpr int LARGURA_MAXIMA_LEGENDA = 92;

// A caption of several words goes on two lines under the icon, broken where
// the wider line is narrowest (never before a lone dash), so every button of
// a group keeps its whole text in the room of the smallest window.
QString LegendaEmDuasLinhas(const QString& p_Legenda, const QFontMetrics& p_Fm)
{
    if (p_Legenda.contains(QLatin1Char('\n')))
        return p_Legenda;
    const QStringList palavras = p_Legenda.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString melhor = p_Legenda;
    int menor = p_Fm.horizontalAdvance(p_Legenda);
    for (qsizetype i = 1; i < palavras.size(); ++i) {
        if (palavras[i] == QLatin1String("-"))
            continue;
        const QString primeira = palavras.mid(0, i).join(QLatin1Char(' '));
        const QString segunda = palavras.mid(i).join(QLatin1Char(' '));
        const int largura = std::max(p_Fm.horizontalAdvance(primeira), p_Fm.horizontalAdvance(segunda));
        if (largura < menor) {
            menor = largura;
            melhor = primeira + QLatin1Char('\n') + segunda;
        }
    }
    return melhor;
}

// A caption still too wide on two lines is cut short on the button; the
// action's hint and the menus keep its whole text.
QString LegendaDoBotao(const QString& p_Legenda, const QFontMetrics& p_Fm)
{
    QStringList linhas = LegendaEmDuasLinhas(p_Legenda, p_Fm).split(QLatin1Char('\n'));
    for (QString& linha : linhas)
        if (p_Fm.horizontalAdvance(linha) > LARGURA_MAXIMA_LEGENDA)
            linha = p_Fm.elidedText(linha, Qt::ElideRight, LARGURA_MAXIMA_LEGENDA);
    return linhas.join(QLatin1Char('\n'));
}

}  // namespace

TRibbon::TRibbon(QWidget* p_Pai)
    : QWidget(p_Pai)
{
    setObjectName(QStringLiteral("RbnPrincipal"));
    auto* topo = new QHBoxLayout;
    m_BotaoAplicacao = new QToolButton(this);
    m_BotaoAplicacao->setObjectName(QStringLiteral("RbnPrincipalMenuAplicacao"));
    m_BotaoAplicacao->setText(QStringLiteral("Menu"));
    m_BotaoAplicacao->setPopupMode(QToolButton::InstantPopup);
    m_MenuAplicacao = new QMenu(m_BotaoAplicacao);
    m_BotaoAplicacao->setMenu(m_MenuAplicacao);
    m_Legenda = new QLabel(this);
    m_Legenda->setObjectName(QStringLiteral("RbnPrincipalLegenda"));
    m_Legenda->setAlignment(Qt::AlignCenter);
    m_BotaoAjuda = new QToolButton(this);
    m_BotaoAjuda->setObjectName(QStringLiteral("RbnPrincipalAjuda"));
    m_BotaoAjuda->setText(QStringLiteral("?"));
    connect(m_BotaoAjuda, &QToolButton::clicked, this, &TRibbon::AjudaClicada);
    topo->addWidget(m_BotaoAplicacao);
    topo->addWidget(m_Legenda, 1);
    topo->addWidget(m_BotaoAjuda);
    m_Paginas = new QTabWidget(this);
    m_Paginas->setObjectName(QStringLiteral("RbnPrincipalPaginas"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addLayout(topo);
    l->addWidget(m_Paginas);
}

void TRibbon::MontaPaginas(const QList<TDefinicaoPagina>& p_Paginas, const QList<QAction*>& p_Acoes)
{
    auto acao = [&](const char* p_Nome) -> QAction* {
        for (QAction* a : p_Acoes)
            if (a->objectName() == QLatin1String(p_Nome))
                return a;
        return nullptr;
    };
    for (const TDefinicaoPagina& p : p_Paginas) {
        auto* pagina = new QWidget(m_Paginas);
        pagina->setObjectName(QString::fromLatin1(p.nome));
        auto* linha = new QHBoxLayout(pagina);
        linha->setContentsMargins(2, 2, 2, 2);
        linha->setSpacing(4);
        for (const TDefinicaoGrupo& g : p.grupos) {
            auto* grupo = new QGroupBox(QString::fromUtf8(g.legenda), pagina);
            grupo->setObjectName(QString::fromLatin1(g.nome));
            grupo->setAlignment(Qt::AlignHCenter);
            auto* botoes = new QHBoxLayout(grupo);
            botoes->setContentsMargins(2, 2, 2, 2);
            // The buttons side by side, as the room of the smallest window asks.
            botoes->setSpacing(0);
            for (const char* nome : g.acoes) {
                QAction* a = acao(nome);
                if (!a)
                    continue;
                auto* botao = new QToolButton(grupo);
                botao->setObjectName(QStringLiteral("Btn") + a->objectName());
                // The button shows the action's icon text; menus keep the one-line text.
                // Its hint (the action's text, unless it has one of its own) keeps the whole caption.
                a->setIconText(LegendaDoBotao(a->iconText(), botao->fontMetrics()));
                botao->setDefaultAction(a);
                botao->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
                botao->setAutoRaise(true);
                // Never narrower than its caption.
                botao->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
                botoes->addWidget(botao);
            }
            linha->addWidget(grupo);
        }
        linha->addStretch(1);
        m_Paginas->addTab(pagina, QString::fromUtf8(p.legenda));
    }
}

void TRibbon::DefineLegenda(const QString& p_Legenda) { m_Legenda->setText(p_Legenda); }
QString TRibbon::Legenda() const { return m_Legenda->text(); }
int TRibbon::NumeroPaginas() const { return m_Paginas->count(); }
int TRibbon::PaginaAtiva() const { return m_Paginas->currentIndex(); }
void TRibbon::SelecionaPagina(int p_Indice) { m_Paginas->setCurrentIndex(p_Indice); }

QGroupBox* TRibbon::Grupo(const QString& p_Nome) const
{
    return m_Paginas->findChild<QGroupBox*>(p_Nome);
}
