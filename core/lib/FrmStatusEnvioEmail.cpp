/*
 * Builds a small dialog with one row for the recipient and one for the subject above a wrapping
 * status line. The three value labels start empty and are public, so the caller writes its texts
 * straight into them.
 */
#include "core/lib/FrmStatusEnvioEmail.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

// Qt::Dialog keeps this a separate window even with a parent; a plain QWidget would be drawn
// inside it.
TFrmStatusEnvioEmail::TFrmStatusEnvioEmail(QWidget* p_Pai)
    : QWidget(p_Pai, Qt::Dialog)
{
    setObjectName(QStringLiteral("FrmStatusEnvioEmail"));
    setWindowTitle(QStringLiteral("Envio de Email"));

    auto* dados = new QFormLayout;
    StcTxtDestinatario = new QLabel(this);
    StcTxtDestinatario->setObjectName(QStringLiteral("StcTxtDestinatario"));
    auto* lblDestinatario = new QLabel(QStringLiteral("Destinatário:"), this);
    lblDestinatario->setObjectName(QStringLiteral("LblDestinatario"));
    dados->addRow(lblDestinatario, StcTxtDestinatario);
    StcTxtAssunto = new QLabel(this);
    StcTxtAssunto->setObjectName(QStringLiteral("StcTxtAssunto"));
    auto* lblAssunto = new QLabel(QStringLiteral("Assunto:"), this);
    lblAssunto->setObjectName(QStringLiteral("LblAssunto"));
    dados->addRow(lblAssunto, StcTxtAssunto);

    LblStatus = new QLabel(this);
    LblStatus->setObjectName(QStringLiteral("LblStatus"));
    LblStatus->setWordWrap(true);
    LblStatus->setMinimumWidth(360);

    auto* layout = new QVBoxLayout(this);
    // The form layout was created without a parent; addLayout hands its ownership to the window's
    // layout.
    layout->addLayout(dados);
    layout->addWidget(LblStatus);
}
