/*
 * Holds a number as typed text and turns it into a Currency or an int on request. keyPressEvent
 * filters typed keys, while text that arrives by pasting or setText is screened only when
 * GetValueAsCurrency or GetValueAsInteger reads it. Leaving the field runs
 * ValidaSaidaDoComponente, which stores the value and verdict, so Input() and Result() tell of the
 * last exit and not of the text now shown.
 */
#include "shell/controls/QZ_ValidadorNum.h"

#include "core/base/Texto.h"
#include "shell/controls/Aparencia.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QTimer>

using namespace Aparencia;

namespace {

// An empty result becomes "0", so a blank field reads as zero instead of failing the conversion.
QString SomenteCaracteres(const QString& p_Texto, const QString& p_Aceitos)
{
    QString r;
    for (const QChar c : p_Texto)
        if (c.isDigit() || p_Aceitos.contains(c))
            r += c;
    return r.isEmpty() ? QStringLiteral("0") : r;
}

// A number as the screen writes it: an optional leading "-", digits, at most
// one "," followed by decimals.
bool NumeroDaTela(const QString& p_Texto)
{
    // The pattern alone would let "", "-" and "," through, hence the second test for at least one
    // digit.
    static const QRegularExpression numero(QStringLiteral("^-?[0-9]*(,[0-9]*)?$"));
    return numero.match(p_Texto).hasMatch() && p_Texto.contains(QRegularExpression(QStringLiteral("[0-9]")));
}

}  // namespace

TQZ_ValidadorNum::TQZ_ValidadorNum(QWidget* p_Pai)
    : QLineEdit(p_Pai)
{
    IniciaLabel(this, QStringLiteral("Label"));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setStyleSheet(EstiloEditor(QStringLiteral("QLineEdit"), COR_BORDA_MASCARA, false));
    QFont fonte(QStringLiteral("Verdana"));
    fonte.setPointSize(9);
    setFont(fonte);
    resize(115, 22);
    connect(this, &QLineEdit::textChanged, this, [this] { m_Modificado = true; });
}

Currency TQZ_ValidadorNum::GetValueAsCurrency() const
{
    QString t = text();
    t.remove(QLatin1Char('.'));
    t = SomenteCaracteres(Apara(t), QStringLiteral(",-"));
    Currency valor;
    if (!NumeroDaTela(t) || !Currency::DeTexto(t, valor))
        return Currency();
    return valor;
}

int TQZ_ValidadorNum::GetValueAsInteger() const
{
    QString t = text();
    t.remove(QLatin1Char('.'));
    // The decimals are cut, not rounded: "1.234,56" gives 1234.
    if (m_CasasDecimais > 0 && t.contains(QLatin1Char(',')))
        t = t.left(t.indexOf(QLatin1Char(',')));
    t.remove(QLatin1Char(','));
    t = SomenteCaracteres(t, QStringLiteral("-"));
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? n : 0;
}

bool TQZ_ValidadorNum::ValidaSaidaDoComponente()
{
    if (FNumero_Negativo == negNAO && text().contains(QLatin1Char('-')))
        setText(QString(text()).remove(QLatin1Char('-')));
    FInput = GetValueAsCurrency();
    FResult = !(FNumero_Negativo == negNAO && FInput < Currency());
    if (!FResult) {
        clear();
        // The focus is asked back from the event loop, because this can run inside focusOutEvent
        // while the focus is still moving to another control.
        QTimer::singleShot(0, this, [this] { setFocus(); });
    }
    return FResult;
}

void TQZ_ValidadorNum::ColocaLabel(TQZ_Label& p_Label, const QRect& c)
{
    ColocaLabelPorPosicao(p_Label, c, FPosicaoLabel);
}

void TQZ_ValidadorNum::keyPressEvent(QKeyEvent* e)
{
    const QString t = e->text();
    if (t == QStringLiteral(",") || t == QStringLiteral(".")) {
        insert(QStringLiteral(","));
        return;
    }
    if (t == QStringLiteral("-")) {
        if (FNumero_Negativo == negNAO)
            return;
    } else if (!t.isEmpty() && t.at(0) >= QLatin1Char(' ') && !t.at(0).isDigit()) {
        return;  // the currency editor takes numbers only
    }
    QLineEdit::keyPressEvent(e);
}

void TQZ_ValidadorNum::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (GetValueAsCurrency() == Currency())
        clear();
    // Must follow clear(), whose textChanged signal would otherwise mark the field as modified on
    // entry.
    m_Modificado = false;
}

void TQZ_ValidadorNum::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    ValidaSaidaDoComponente();
}
