/*
 * Translates form edit masks into Qt input masks and supplies the masked editor built on that
 * translation. The form's mask is kept as given in m_Mascara, while the line edit receives only
 * the translated one. Leaving the field stores the trimmed text, marks the result true and then
 * emits saiu, so a handler of that signal already sees the new Input().
 */
#include "shell/controls/QZ_MaskEdit.h"

#include "core/base/Texto.h"
#include "shell/controls/Aparencia.h"

using namespace Aparencia;

QString MascaraEditor(const QString& p_Mascara)
{
    const QStringList partes = p_Mascara.split(QLatin1Char(';'));
    const QString mascara = partes.value(0);
    if (Apara(mascara).isEmpty())
        return QString();
    // The second part of the mask is not read; without a third part the blank is "_".
    const QChar branco = partes.size() >= 3 && !partes.at(2).isEmpty() ? partes.at(2).at(0) : QLatin1Char('_');
    static const QString especiais = QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\");
    QString r;
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        const QChar c = mascara.at(i);
        switch (c.unicode()) {
        case '!':
            // Dropped because "!" in a Qt mask ends case conversion.
            break;
        case '>':
        case '<':
            r += c;
            break;
        // The two digit codes swap: Qt's "0" is the optional digit and its "9" the required one.
        case '9': r += QLatin1Char('0'); break;
        case '0': r += QLatin1Char('9'); break;
        case 'L': r += QLatin1Char('A'); break;
        case 'l': r += QLatin1Char('a'); break;
        case 'A': r += QLatin1Char('N'); break;
        case 'a': r += QLatin1Char('n'); break;
        case 'C': r += QLatin1Char('X'); break;
        case 'c': r += QLatin1Char('x'); break;
        case '#': r += QLatin1Char('#'); break;
        case '\\':
            // The escaped character is copied with its backslash and skips translation; a
            // backslash at the very end is dropped.
            if (i + 1 < mascara.size()) {
                ++i;
                r += QLatin1Char('\\');
                r += mascara.at(i);
            }
            break;
        default:
            // A literal that Qt would read as a mask code needs a backslash: "D" becomes "\D",
            // while ":" passes as it is.
            if (especiais.contains(c))
                r += QLatin1Char('\\');
            r += c;
        }
    }
    return r + QLatin1Char(';') + branco;
}

TQZ_MaskEdit::TQZ_MaskEdit(QWidget* p_Pai)
    : QLineEdit(p_Pai)
{
    IniciaLabel(this, QStringLiteral("Label"));
    QZ_Label()->AplicaCaixa(COR_BORDA_MASCARA, COR_FUNDO_LABEL_MASCARA);
    setStyleSheet(EstiloEditor(QStringLiteral("QLineEdit"), COR_BORDA_MASCARA, true));
    QFont fonte(QStringLiteral("Verdana"));
    fonte.setPointSize(9);
    fonte.setBold(true);
    setFont(fonte);
    setGeometry(85, 0, 400, 22);
}

void TQZ_MaskEdit::DefineEditMask(const QString& p_Mascara)
{
    m_Mascara = p_Mascara;
    setInputMask(MascaraEditor(p_Mascara));
}

void TQZ_MaskEdit::ColocaLabel(TQZ_Label& p_Label, const QRect& c)
{
    // Sets only the geometry, so the mask colours given in the constructor stay. For x 85 and a
    // label 80 wide, the label starts at 7 and ends at 87.
    p_Label.setGeometry(GeometriaLabelEsquerda(c, p_Label));
}

void TQZ_MaskEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    FInput = Apara(Texto());
    FResult = true;
    emit saiu();
}

void TQZ_MaskEdit::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    TrataCliqueAjuda();
    if (Apara(Texto()).isEmpty()) {
        deselect();
        setCursorPosition(0);
    }
}
