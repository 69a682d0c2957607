/*
 * Shows the text from ListaInformacoesVersao in a read-only memo above an empty footer panel. The
 * constructor only builds the layout; the text is fetched in showEvent, so it is read again each
 * time the form is shown. Registra ties the class to its name.
 */
#include "registers/versao/FrmQUORVANTE.h"

#include "core/base/Versao.h"
#include "core/widgets/RegistroFormularios.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TFrmQUORVANTE::TFrmQUORVANTE(QWidget* p_Pai)
    : QWidget(p_Pai)
{
    setObjectName(QStringLiteral("FrmQUORVANTE"));
    setWindowTitle(QStringLiteral("Informações da Versão"));

    MmInfo = new QPlainTextEdit(this);
    MmInfo->setObjectName(QStringLiteral("MmInfo"));
    MmInfo->setReadOnly(true);
    MmInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MmInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    MmInfo->setFont(QFont(QStringLiteral("Monospace")));

    PnlRodape = new QFrame(this);
    PnlRodape->setObjectName(QStringLiteral("PnlRodape"));
    PnlRodape->setFrameShape(QFrame::StyledPanel);
    PnlRodape->setMinimumHeight(24);

    auto* layout = new QVBoxLayout(this);
    // Stretch 1 against the footer's 0 gives the memo the spare height when the window grows.
    layout->addWidget(MmInfo, 1);
    layout->addWidget(PnlRodape);
    resize(480, 260);
}

void TFrmQUORVANTE::Registra()
{
    RegistraClasseFormulario<TFrmQUORVANTE>(QStringLiteral("TFrmQUORVANTE"));
}

void TFrmQUORVANTE::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    MmInfo->clear();
    MmInfo->setPlainText(ListaInformacoesVersao());
}
