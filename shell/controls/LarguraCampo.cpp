#include "shell/controls/LarguraCampo.h"

#include "shell/controls/QZ_TextEdit.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
// A field of up to this many characters is short: it never grows past them.
constexpr int CAMPO_CURTO = 16;
// A field asks its layout for the room of this many characters at most (a
// profession, an address), so that a longer neighbour does not take it all.
constexpr int CAMPO_MEDIO = 40;
constexpr int CARACTERES_NOME = 60;

// The shown length of an input mask: each mask character or literal is one.
int TamanhoMascara(const QString& p_Mascara)
{
    const QString corpo = p_Mascara.section(QLatin1Char(';'), 0, 0);
    int n = 0;
    for (qsizetype i = 0; i < corpo.size(); ++i) {
        const QChar c = corpo.at(i);
        if (c == QLatin1Char('\\')) {
            ++i;
            ++n;
        } else if (c != QLatin1Char('>') && c != QLatin1Char('<') && c != QLatin1Char('!')) {
            ++n;
        }
    }
    return n;
}
}  // namespace

int CaracteresDoCampo(const QLineEdit& p_Campo)
{
    if (!p_Campo.inputMask().isEmpty())
        return TamanhoMascara(p_Campo.inputMask());
    if (p_Campo.maxLength() < SEM_LIMITE_QT)
        return p_Campo.maxLength();
    return CARACTERES_NOME;
}

int LarguraParaCaracteres(const QLineEdit& p_Campo, int p_Caracteres)
{
    const QFontMetrics fm = p_Campo.fontMetrics();
    // A masked field holds digits; a text field mostly capitals, as wide as an N.
    QChar referencia = p_Campo.inputMask().isEmpty() ? QLatin1Char('N') : QLatin1Char('0');
    if (auto* t = dynamic_cast<const TQZ_TextEdit*>(&p_Campo); t && t->CharCase() == ecLowerCase)
        referencia = QLatin1Char('n');
    const int texto = fm.horizontalAdvance(QString(p_Caracteres, referencia));
    QStyleOptionFrame opcao;
    opcao.initFrom(&p_Campo);
    opcao.lineWidth = p_Campo.hasFrame() ? p_Campo.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, &p_Campo) : 0;
    const QMargins margens = p_Campo.textMargins();
    // The editor's own inner margin of 2 pixels a side and the cursor.
    const int extra = 2 * opcao.lineWidth + margens.left() + margens.right() + 2 * 2 + 4;
    return texto + extra;
}

void AjustaLarguraAoConteudo(QLineEdit& p_Campo)
{
    if (p_Campo.minimumWidth() > 0 || p_Campo.maximumWidth() < QWIDGETSIZE_MAX)
        return;
    // A number with a limit (book, page, term, age, DDD) takes the width of its digits like any short
    // field; an amount with none, the width its form gives it, as does any field with no size to go by.
    if (p_Campo.inputMask().isEmpty() && p_Campo.maxLength() >= SEM_LIMITE_QT)
        return;
    const int caracteres = CaracteresDoCampo(p_Campo);
    if (caracteres <= 0)
        return;
    if (caracteres <= CAMPO_CURTO) {
        p_Campo.setMinimumWidth(LarguraParaCaracteres(p_Campo, caracteres));
        p_Campo.setMaximumWidth(LarguraParaCaracteres(p_Campo, caracteres + 1));
    }
}

int LarguraPreferida(const QLineEdit& p_Campo)
{
    return LarguraParaCaracteres(p_Campo, std::min(CaracteresDoCampo(p_Campo), CAMPO_MEDIO));
}

void MostraInicioDosTextos(QWidget* p_Raiz)
{
    if (!p_Raiz)
        return;
    for (QLineEdit* e : p_Raiz->findChildren<QLineEdit*>())
        if (!e->text().isEmpty())
            e->setCursorPosition(0);
}

void AproximaLinhas(QWidget* p_Raiz)
{
    if (!p_Raiz)
        return;
    constexpr int ENTRE_LINHAS = 3;
    constexpr int MARGEM = 4;
    for (QLayout* l : p_Raiz->findChildren<QLayout*>()) {
        if (auto* g = qobject_cast<QGridLayout*>(l); g && g->verticalSpacing() > ENTRE_LINHAS)
            g->setVerticalSpacing(ENTRE_LINHAS);
        else if (auto* b = qobject_cast<QBoxLayout*>(l);
                 b && (b->direction() == QBoxLayout::TopToBottom || b->direction() == QBoxLayout::BottomToTop) &&
                 b->spacing() > ENTRE_LINHAS)
            b->setSpacing(ENTRE_LINHAS);
        // Only narrower: a control's own layout keeps the margins it chose.
        const QMargins m = l->contentsMargins();
        l->setContentsMargins(std::min(m.left(), MARGEM), std::min(m.top(), MARGEM), std::min(m.right(), MARGEM),
                              std::min(m.bottom(), MARGEM));
    }
}
