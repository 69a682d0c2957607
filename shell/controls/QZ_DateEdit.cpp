/*
 * A one-line date editor with a digit mask, its caption label lying behind it as a frame. The
 * shown text is the only store of the date: reading parses it and writing replaces it. Entering
 * the field clears text that does not parse, and leaving it copies the parsed date to FInput, so
 * Input() gives the value of the last exit and not of typing under way.
 */
#include "shell/controls/QZ_DateEdit.h"

#include "core/base/Texto.h"
#include "shell/controls/Aparencia.h"

#include <QKeyEvent>

using namespace Aparencia;

namespace {
const QString FORMATO_DATA = QStringLiteral("dd/MM/yyyy");
}

TQZ_DateEdit::TQZ_DateEdit(QWidget* p_Pai)
    : QLineEdit(p_Pai)
{
    IniciaLabel(this, QStringLiteral("Label"));
    QZ_Label()->resize(200, TQZ_Label::ALTURA);
    setInputMask(QStringLiteral("00/00/0000; "));
    setStyleSheet(QStringLiteral("QLineEdit { font: bold 9pt \"Verdana\"; background-color: #ffffff; border: none; }"));
    QFont fonte(QStringLiteral("Verdana"));
    fonte.setPointSize(9);
    fonte.setBold(true);
    setFont(fonte);
    setToolTip(QStringLiteral("Pressione + para adicionar 1 dia\nPressione - para subtrair 1 dia"));
    resize(115, 18);
}

TDateTime TQZ_DateEdit::Data() const
{
    const QDate d = QDate::fromString(displayText(), FORMATO_DATA);
    return d.isValid() ? TDateTime::DeData(d) : TDateTime();
}

void TQZ_DateEdit::DefineData(TDateTime p_Data)
{
    setText(p_Data.Vazia() ? QString() : p_Data.Data().toString(FORMATO_DATA));
}

void TQZ_DateEdit::ColocaLabel(TQZ_Label& p_Label, const QRect& c)
{
    // The label ends 2 pixels past the control's right edge: for x 100, width 115 and a label 200
    // wide it runs from 17 to 217.
    p_Label.setGeometry(c.x() + c.width() - p_Label.width() + 2, c.y() - 2, p_Label.width(), p_Label.height());
    p_Label.AplicaCaixa(COR_BORDA_LABEL, COR_FUNDO_LABEL);
    p_Label.lower();
}

void TQZ_DateEdit::LabelMudouDePai(TQZ_Label& p_Label)
{
    // A new parent stacks the label above its siblings, where it would cover the editor.
    p_Label.lower();
    raise();
}

void TQZ_DateEdit::ValidadorDataEnter()
{
    if (!Apara(displayText()).isEmpty() && Data().Vazia())
        clear();
    deselect();
    setCursorPosition(0);
}

void TQZ_DateEdit::ValidadorDataExit()
{
    FInput = Data();
    FResult = true;
}

void TQZ_DateEdit::keyPressEvent(QKeyEvent* e)
{
    if (e->text() == QStringLiteral("+") || e->text() == QStringLiteral("-")) {
        const TDateTime d = Data();
        // 31/12/2024 with "+" becomes 01/01/2025; without a valid date there is nothing to count
        // from and the text stays.
        if (!d.Vazia())
            DefineData(e->text() == QStringLiteral("+") ? d + 1 : d - 1);
    }
    // The sign reaches the base as well, where the digit mask refuses it.
    QLineEdit::keyPressEvent(e);
}

void TQZ_DateEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    ValidadorDataEnter();
}

void TQZ_DateEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    ValidadorDataExit();
}

void TQZ_DateEdit::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    TrataCliqueAjuda();
    if (Apara(displayText()) == QStringLiteral("/  /")) {
        deselect();
        setCursorPosition(0);
    }
}
