#pragma once
// The caption label that every edit control of the data pages owns: made by
// the control, a sibling of it on the same parent, placed beside it at every
// move and resize and shown and hidden with it.
#include <QLabel>
#include <QPointer>

class TQZ_Label : public QLabel {
    Q_OBJECT
public:
    explicit TQZ_Label(const QString& p_Legenda = QStringLiteral("Label"));

    static constexpr int ALTURA = 22;
    static constexpr int LARGURA = 80;

    // Boxed: single border and background; p_Alinhamento of the text.
    void AplicaCaixa(int p_Borda, int p_Fundo, Qt::Alignment p_Alinhamento = Qt::AlignLeft);
    // Without contour: the parent's colour, transparent, no border.
    void AplicaSemContorno(Qt::Alignment p_Alinhamento);
    bool Transparente() const { return m_Transparente; }
    bool TemBorda() const { return m_TemBorda; }

private:
    bool m_Transparente = false;
    bool m_TemBorda = true;
};

enum TPosicaoLabel { poslLeft, poslTop, poslLeftSemContornoAlEsq, poslLeftSemContornoAlDir };

class TLigacaoLabel;

// What the members of the family share: the caption label, its placement,
// the field-help number and the caret rule on click.
class TControleQZ {
public:
    virtual ~TControleQZ();
    // nullptr once a form freed the label.
    TQZ_Label* QZ_Label() const { return m_Label.data(); }
    int HelpContext() const { return m_HelpContext; }
    void DefineHelpContext(int p_HelpContext) { m_HelpContext = p_HelpContext; }
    // Places the label by the control's geometry (called after every move
    // and resize, and when the parent changes).
    void PosicionaLabel();

protected:
    void IniciaLabel(QWidget* p_Controle, const QString& p_Legenda);
    // Geometry and look of the label for this member.
    virtual void ColocaLabel(TQZ_Label& p_Label, const QRect& p_Controle) = 0;
    // Called by the ligação when the control's parent changes.
    virtual void LabelMudouDePai(TQZ_Label&) {}
    // On a click: resets the help cursor and opens the field's help page.
    void TrataCliqueAjuda();
    QWidget* Controle() const { return m_Controle; }

private:
    friend class TLigacaoLabel;
    QWidget* m_Controle = nullptr;
    QPointer<TQZ_Label> m_Label;
    TLigacaoLabel* m_Ligacao = nullptr;
    int m_HelpContext = 0;
};

// Label placement shared by the members: beside on the left, overlapping the
// control by 2 pixels.
QRect GeometriaLabelEsquerda(const QRect& p_Controle, const TQZ_Label& p_Label);

// The text and number edits: boxed on the left, on the left without contour
// (text left- or right-aligned), or above.
void ColocaLabelPorPosicao(TQZ_Label& p_Label, const QRect& p_Controle, TPosicaoLabel p_Posicao);
