/*
 * Builds the small widgets the query dialogs are made of and keeps their look in one place. The
 * link label changes its look as the mouse enters and leaves, and opens its address on a left
 * click. The situation caption carries its state in its background colour: PintaSituacao() sets it
 * and SituacaoEmAlerta() reads it back.
 */
#include "registers/receita/PecasConsultaReceita.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QUrl>

namespace {
const QColor COR_NEUTRA(220, 235, 235);
const QColor COR_ALERTA(255, 72, 72);
}  // namespace

TLinkSiteReceita::TLinkSiteReceita(QWidget* p_Pai)
    : QLabel(PecasConsultaReceita::TEXTO_LINK, p_Pai)
{
    setObjectName(QStringLiteral("LblLinkReceita"));
    Destaca(false);
}

void TLinkSiteReceita::Destaca(bool p_Sobre)
{
    QFont f = font();
    f.setUnderline(p_Sobre);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, p_Sobre ? Qt::blue : Qt::black);
    setPalette(p);
    setCursor(p_Sobre ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TLinkSiteReceita::enterEvent(QEnterEvent* e)
{
    Destaca(true);
    QLabel::enterEvent(e);
}

void TLinkSiteReceita::leaveEvent(QEvent* e)
{
    Destaca(false);
    QLabel::leaveEvent(e);
}

void TLinkSiteReceita::mouseReleaseEvent(QMouseEvent* e)
{
    // Only a web address goes to the desktop's opener: the link is a setting, not a command.
    const QUrl endereco = QUrl::fromUserInput(Endereco.trimmed());
    // An address without a scheme gets http from fromUserInput() and passes. An empty one is not
    // valid and opens nothing.
    if (e->button() == Qt::LeftButton && endereco.isValid() &&
        (endereco.scheme() == QLatin1String("https") || endereco.scheme() == QLatin1String("http")))
        QDesktopServices::openUrl(endereco);
    QLabel::mouseReleaseEvent(e);
}

namespace PecasConsultaReceita {

void PintaSituacao(QLabel* p_Rotulo, bool p_Alerta)
{
    // A label does not fill its background by default, so without this the Window colour would not
    // show.
    p_Rotulo->setAutoFillBackground(true);
    QPalette p = p_Rotulo->palette();
    p.setColor(QPalette::Window, p_Alerta ? COR_ALERTA : COR_NEUTRA);
    p_Rotulo->setPalette(p);
}

bool SituacaoEmAlerta(QLabel* p_Rotulo)
{
    // Holds only while PintaSituacao() alone sets this colour; no separate flag is kept.
    return p_Rotulo->palette().color(QPalette::Window) == COR_ALERTA;
}

QLineEdit* CriaEditCaptcha(QWidget* p_Pai)
{
    auto* edit = new QLineEdit(p_Pai);
    edit->setObjectName(QStringLiteral("EditCaptcha"));
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& t) {
        // setText() below emits textChanged again; the nested call finds the text already in upper
        // case and stops here.
        if (t == t.toUpper())
            return;
        // setText() moves the cursor to the end, which would disturb typing in the middle of the
        // text.
        const int cursor = edit->cursorPosition();
        edit->setText(t.toUpper());
        edit->setCursorPosition(cursor);
    });
    return edit;
}

QLineEdit* CriaResultado(QGridLayout* p_Grade, int p_Linha, const QString& p_Nome, const QString& p_Legenda,
                         QLabel** p_Rotulo)
{
    auto* rotulo = new QLabel(p_Legenda);
    rotulo->setObjectName(QStringLiteral("Lbl") + p_Nome);
    PintaSituacao(rotulo, false);
    auto* valor = new QLineEdit;
    valor->setObjectName(p_Nome);
    valor->setReadOnly(true);
    p_Grade->addWidget(rotulo, p_Linha, 0);
    // The value spans columns 1 to 3, beside the caption in column 0.
    p_Grade->addWidget(valor, p_Linha, 1, 1, 3);
    if (p_Rotulo)
        *p_Rotulo = rotulo;
    return valor;
}

}  // namespace PecasConsultaReceita
