#include "shell/controls/QZ_Label.h"

#include "shell/controls/Aparencia.h"
#include "shell/controls/AjudaCampo.h"
#include "shell/controls/LarguraCampo.h"

#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>

using namespace Aparencia;

TQZ_Label::TQZ_Label(const QString& p_Legenda)
    : QLabel(p_Legenda)
{
    setObjectName(QStringLiteral("SubLabel"));
    resize(LARGURA, ALTURA);
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPointSize(9);
    setFont(fonte);
    AplicaCaixa(COR_BORDA_LABEL, COR_FUNDO_LABEL);
}

void TQZ_Label::AplicaCaixa(int p_Borda, int p_Fundo, Qt::Alignment p_Alinhamento)
{
    m_Transparente = false;
    m_TemBorda = true;
    setAutoFillBackground(true);
    setAlignment(p_Alinhamento | Qt::AlignVCenter);
    const QString estilo = QStringLiteral("QLabel { font: 9pt \"Arial\"; color: %1; background-color: %2; border: 1px solid %3; }")
                               .arg(Css(COR_TEXTO_LABEL), Css(p_Fundo), Css(p_Borda));
    if (estilo != styleSheet())
        setStyleSheet(estilo);
}

void TQZ_Label::AplicaSemContorno(Qt::Alignment p_Alinhamento)
{
    m_Transparente = true;
    m_TemBorda = false;
    setAutoFillBackground(false);
    setAlignment(p_Alinhamento | Qt::AlignVCenter);
    const QString estilo = QStringLiteral("QLabel { font: 9pt \"Arial\"; color: %1; background: transparent; border: none; }")
                               .arg(Css(COR_TEXTO_LABEL));
    if (estilo != styleSheet())
        setStyleSheet(estilo);
}

// Follows the control: parent, geometry and visibility. The label dies with
// the control; a label freed first is simply forgotten. When the control is
// first shown inside a layout, the caption joins the control's cell there:
// beside it (above it for a caption on top), as wide as its text, so the
// layout gives both their room and nothing is placed by hand.
class TLigacaoLabel : public QObject {
public:
    bool noLayout = false;
    QBoxLayout* m_Caixa = nullptr;
    bool LabelAcima() const
    {
        if (auto* t = dynamic_cast<const TQZ_TextEdit*>(&m_Dono))
            return t->PosicaoLabel() == poslTop;
        if (auto* n = dynamic_cast<const TQZ_ValidadorNum*>(&m_Dono))
            return n->PosicaoLabel() == poslTop;
        return false;
    }
    // In a layout, a caption never set ("Label", the check box's empty frame) takes no room.
    bool LabelOculto() const
    {
        const TQZ_Label* label = m_Dono.QZ_Label();
        return noLayout && label && (label->text().trimmed().isEmpty() || label->text() == QLatin1String("Label"));
    }
    bool Visivel() const { return !m_Dono.m_Controle->isHidden() && !LabelOculto(); }
    void EntraNoLayout();

    TLigacaoLabel(QWidget* p_Controle, TControleQZ& p_Dono)
        : QObject(p_Controle)
        , m_Dono(p_Dono)
    {
        p_Controle->installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        TQZ_Label* label = m_Dono.QZ_Label();
        if (!label || o != m_Dono.m_Controle)
            return false;
        auto* controle = m_Dono.m_Controle;
        switch (e->type()) {
        case QEvent::ParentChange:
            label->setParent(controle->parentWidget());
            label->setVisible(Visivel());
            m_Dono.LabelMudouDePai(*label);
            m_Dono.PosicionaLabel();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            m_Dono.PosicionaLabel();
            break;
        case QEvent::Show:
            if (!noLayout) {
                EntraNoLayout();
                // Laid out: the field takes room by what it holds.
                if (auto* campo = qobject_cast<QLineEdit*>(controle); campo && noLayout && m_Caixa) {
                    AjustaLarguraAoConteudo(*campo);
                    // A field capped at its content keeps to its caption; the rest of the cell stays free.
                    if (campo->maximumWidth() < QWIDGETSIZE_MAX && !LabelAcima())
                        m_Caixa->addStretch(1);
                }
            }
            // A value the program put in shows from its first character, not its end.
            if (auto* campo = qobject_cast<QLineEdit*>(controle); campo && !campo->hasFocus())
                campo->setCursorPosition(0);
            label->setVisible(Visivel());
            break;
        case QEvent::Hide:
        // A control hidden or shown before its window first shows gets no
        // Hide or Show, only these: its caption follows it all the same.
        case QEvent::HideToParent:
        case QEvent::ShowToParent:
            label->setVisible(Visivel());
            break;
        default:
            break;
        }
        return false;
    }

private:
    TControleQZ& m_Dono;
};

namespace {

struct TCelula {
    QLayout* layout = nullptr;
    int indice = -1;
};

TCelula CelulaDoWidget(QLayout* p_Layout, const QWidget* p_Widget)
{
    if (!p_Layout)
        return {};
    for (int i = 0; i < p_Layout->count(); ++i) {
        QLayoutItem* item = p_Layout->itemAt(i);
        if (item->widget() == p_Widget)
            return {p_Layout, i};
        if (QLayout* sub = item->layout())
            if (const TCelula c = CelulaDoWidget(sub, p_Widget); c.layout)
                return c;
    }
    return {};
}

// Puts p_Caixa where the item p_Celula holds, with the same span, stretch or role.
bool TrocaItem(const TCelula& p_Celula, QBoxLayout* p_Caixa)
{
    if (auto* grade = qobject_cast<QGridLayout*>(p_Celula.layout)) {
        int linha = 0, coluna = 0, linhas = 1, colunas = 1;
        grade->getItemPosition(p_Celula.indice, &linha, &coluna, &linhas, &colunas);
        QLayoutItem* item = grade->takeAt(p_Celula.indice);
        const Qt::Alignment alinhamento = item->alignment();
        delete item;
        grade->addLayout(p_Caixa, linha, coluna, linhas, colunas, alinhamento);
        return true;
    }
    if (auto* caixa = qobject_cast<QBoxLayout*>(p_Celula.layout)) {
        const int esticar = caixa->stretch(p_Celula.indice);
        delete caixa->takeAt(p_Celula.indice);
        caixa->insertLayout(p_Celula.indice, p_Caixa, esticar);
        return true;
    }
    if (auto* formulario = qobject_cast<QFormLayout*>(p_Celula.layout)) {
        int linha = 0;
        QFormLayout::ItemRole papel = QFormLayout::FieldRole;
        formulario->getItemPosition(p_Celula.indice, &linha, &papel);
        delete formulario->takeAt(p_Celula.indice);
        formulario->setLayout(linha, papel, p_Caixa);
        return true;
    }
    return false;
}

}  // namespace

void TLigacaoLabel::EntraNoLayout()
{
    TQZ_Label* label = m_Dono.QZ_Label();
    QWidget* controle = m_Dono.m_Controle;
    if (!label || !controle->parentWidget())
        return;
    const TCelula celula = CelulaDoWidget(controle->parentWidget()->layout(), controle);
    if (!celula.layout)
        return;
    const bool acima = LabelAcima();
    auto* caixa = new QBoxLayout(acima ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    caixa->setContentsMargins(0, 0, 0, 0);
    caixa->setSpacing(0);
    if (!TrocaItem(celula, caixa)) {
        delete caixa;
        return;
    }
    noLayout = true;
    m_Caixa = caixa;
    label->setSizePolicy(QSizePolicy::Fixed, acima ? QSizePolicy::Fixed : QSizePolicy::Preferred);
    label->setMinimumSize(0, 0);
    if (!LabelOculto())
        caixa->addWidget(label);
    caixa->addWidget(controle, 1);
    m_Dono.PosicionaLabel();
}

// This part of the control dies before its widget part: label and ligação go now.
TControleQZ::~TControleQZ()
{
    delete m_Ligacao;
    delete m_Label.data();
}

void TControleQZ::IniciaLabel(QWidget* p_Controle, const QString& p_Legenda)
{
    m_Controle = p_Controle;
    m_Label = new TQZ_Label(p_Legenda);
    m_Ligacao = new TLigacaoLabel(p_Controle, *this);
    // A control made with its parent already had its parent change.
    if (p_Controle->parentWidget())
        m_Label->setParent(p_Controle->parentWidget());
}

void TControleQZ::PosicionaLabel()
{
    if (!m_Label || !m_Controle)
        return;
    if (!m_Ligacao || !m_Ligacao->noLayout) {
        ColocaLabel(*m_Label, m_Controle->geometry());
        return;
    }
    // In a layout the layout owns the geometry; the member still gives the caption its look.
    const QRect g = m_Label->geometry();
    ColocaLabel(*m_Label, m_Controle->geometry());
    if (m_Label->geometry() != g)
        m_Label->setGeometry(g);
}

void TControleQZ::TrataCliqueAjuda()
{
    TrataCliqueAjudaCampo(m_HelpContext);
}

QRect GeometriaLabelEsquerda(const QRect& p_Controle, const TQZ_Label& p_Label)
{
    const int lw = p_Label.width();
    return QRect(p_Controle.x() - lw + 2, p_Controle.y(), lw, p_Controle.height());
}

void ColocaLabelPorPosicao(TQZ_Label& p_Label, const QRect& c, TPosicaoLabel p_Posicao)
{
    switch (p_Posicao) {
    case poslLeft:
        p_Label.setGeometry(GeometriaLabelEsquerda(c, p_Label));
        p_Label.AplicaCaixa(COR_BORDA_LABEL, COR_FUNDO_LABEL, Qt::AlignLeft);
        break;
    case poslLeftSemContornoAlEsq:
        p_Label.setGeometry(GeometriaLabelEsquerda(c, p_Label));
        p_Label.AplicaSemContorno(Qt::AlignLeft);
        break;
    case poslLeftSemContornoAlDir:
        p_Label.setGeometry(GeometriaLabelEsquerda(c, p_Label));
        p_Label.AplicaSemContorno(Qt::AlignRight);
        break;
    case poslTop:
        p_Label.setGeometry(c.x(), c.y() - c.height() + 4, p_Label.width(), c.height());
        p_Label.AplicaSemContorno(Qt::AlignLeft);
        break;
    }
}
