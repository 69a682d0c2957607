/*
 * Builds the dialog in code: a label, an edit of at most six characters and the two buttons. What
 * is typed is turned to upper case at once, and the buttons end the dialog with accept or reject.
 * The text is not checked here, not even for being empty; it stays readable in the public
 * TxtSiglaOrgao after the dialog closes.
 */
#include "shell/validadores/FrmValRG_OutroOrgao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmValRG_OutroOrgao::TFrmValRG_OutroOrgao(QWidget* p_Dono)
    : QDialog(p_Dono, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmValRG_OutroOrgao"));
    setWindowTitle(QStringLiteral("Sigla - Outro Órgão Emissor"));
    LblSigla = new QLabel(QStringLiteral("Sigla do Órgão Emissor"), this);
    LblSigla->setObjectName(QStringLiteral("LblSigla"));
    TxtSiglaOrgao = new QLineEdit(this);
    TxtSiglaOrgao->setObjectName(QStringLiteral("TxtSiglaOrgao"));
    TxtSiglaOrgao->setMaxLength(6);
    BtnOk = new QPushButton(QStringLiteral("Ok"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setDefault(true);
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LblSigla);
    layout->addWidget(TxtSiglaOrgao);
    layout->addLayout(botoes);

    // Upper case as it is typed, the caret where it was.
    connect(TxtSiglaOrgao, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Text already in upper case is left alone, because setText would also clear the edit's
        // undo history.
        if (t == t.toUpper())
            return;
        const int cursor = TxtSiglaOrgao->cursorPosition();
        // setText moves the caret to the end, hence the position saved before it. It does not emit
        // textEdited, so this handler does not call itself.
        TxtSiglaOrgao->setText(t.toUpper());
        TxtSiglaOrgao->setCursorPosition(cursor);
    });
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    TxtSiglaOrgao->setFocus();
}
