#include "shell/controls/QZ_Label.h"

#include "shell/controls/Aparencia.h"
#include "shell/controls/AjudaCampo.h"

#include <QEvent>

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
// the control; a label freed first is simply forgotten.
class TLigacaoLabel : public QObject {
public:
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
            label->setVisible(!controle->isHidden());
            m_Dono.LabelMudouDePai(*label);
            m_Dono.PosicionaLabel();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            m_Dono.PosicionaLabel();
            break;
        case QEvent::Show:
        case QEvent::Hide:
            label->setVisible(!controle->isHidden());
            break;
        default:
            break;
        }
        return false;
    }

private:
    TControleQZ& m_Dono;
};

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
    if (m_Label && m_Controle)
        ColocaLabel(*m_Label, m_Controle->geometry());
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
