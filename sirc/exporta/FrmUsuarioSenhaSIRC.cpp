/*
 * Asks for a CPF and a password and is accepted only when both are filled in. Each showing passes
 * through FormShow, which resets the outcome and picks the focus; BtnOKClick checks the fields,
 * and the other ways out clear gv_Confirmou. The texts stay in the public fields for the caller to
 * read, and nothing here checks them against the service.
 */
#include "sirc/exporta/FrmUsuarioSenhaSIRC.h"

#include "core/system/Mensagem.h"
#include "shell/validadores/QZ_ValidadorDoc.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmUsuarioSenhaSIRC::TFrmUsuarioSenhaSIRC(QWidget* p_Pai)
    : QDialog(p_Pai, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FrmUsuarioSenhaSIRC"));
    setWindowTitle(QStringLiteral("Usuário e Senha - SIRC"));
    auto* moldura = new QFrame(this);
    moldura->setObjectName(QStringLiteral("PnlFundo"));
    moldura->setFrameShape(QFrame::Box);
    auto* titulo = new QLabel(QStringLiteral("USUÁRIO e SENHA - SIRC"), moldura);
    titulo->setObjectName(QStringLiteral("LblTitulo"));
    titulo->setStyleSheet(QStringLiteral("background-color: #1F4E79; color: white; font-weight: bold; padding: 4px;"));
    auto* texto = new QLabel(QStringLiteral("Informe seu CPF e senha de acesso ao SIRC WEB"), moldura);
    texto->setObjectName(QStringLiteral("LblMensagem"));

    QZ_ValidadorDoc_CPF = new TQZ_ValidadorDoc(moldura);
    QZ_ValidadorDoc_CPF->setObjectName(QStringLiteral("QZ_ValidadorDoc_CPF"));
    QZ_ValidadorDoc_CPF->DefineDOC_Mode(moCPF);
    QZ_TextEdit_Senha = new QLineEdit(moldura);
    QZ_TextEdit_Senha->setObjectName(QStringLiteral("QZ_TextEdit_Senha"));
    QZ_TextEdit_Senha->setEchoMode(QLineEdit::Password);
    QZ_TextEdit_Senha->setMaxLength(250);
    auto* grade = new QGridLayout;
    grade->addWidget(new QLabel(QStringLiteral(" Usuário (CPF)  *"), moldura), 0, 0);
    grade->addWidget(QZ_ValidadorDoc_CPF, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral(" Senha               *"), moldura), 1, 0);
    grade->addWidget(QZ_TextEdit_Senha, 1, 1);
    QZ_ValidadorDoc_CPF->setMinimumWidth(180);

    BtnOK = new QPushButton(QStringLiteral("OK"), moldura);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), moldura);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtnOK);
    botoes->addWidget(BtnCancelar);

    auto* interno = new QVBoxLayout(moldura);
    interno->addWidget(titulo);
    interno->addWidget(texto);
    interno->addLayout(grade);
    interno->addLayout(botoes);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(moldura);

    connect(BtnOK, &QPushButton::clicked, this, &TFrmUsuarioSenhaSIRC::BtnOKClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFrmUsuarioSenhaSIRC::BtnCancelarClick);
}

void TFrmUsuarioSenhaSIRC::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

// Resets the two flags at each showing but leaves the texts, so values filled in earlier survive.
// The focus goes to the first thing missing: with a CPF present and no password it lands on the
// password, with both on OK.
void TFrmUsuarioSenhaSIRC::FormShow()
{
    gv_PodeFechar = true;
    gv_Confirmou = false;
    if (QZ_ValidadorDoc_CPF->Texto().trimmed().isEmpty())
        QZ_ValidadorDoc_CPF->setFocus();
    else if (QZ_TextEdit_Senha->text().isEmpty())
        QZ_TextEdit_Senha->setFocus();
    else
        BtnOK->setFocus();
}

// The first empty field stops the click with a message and takes the focus, leaving the dialog
// open. The CPF is trimmed before the test and the password is not, so a password of spaces alone
// counts as filled.
void TFrmUsuarioSenhaSIRC::BtnOKClick()
{
    if (QZ_ValidadorDoc_CPF->Texto().trimmed().isEmpty()) {
        ExibeMensagem(0, QStringLiteral("Informe o Usuário de acesso ao SIRC"), MSG_INFORMACAO);
        QZ_ValidadorDoc_CPF->setFocus();
        return;
    }
    if (QZ_TextEdit_Senha->text().isEmpty()) {
        ExibeMensagem(0, QStringLiteral("Informe a Senha de acesso ao SIRC"), MSG_INFORMACAO);
        QZ_TextEdit_Senha->setFocus();
        return;
    }
    // Set before accept() so that the flag already holds when the dialog ends.
    gv_Confirmou = true;
    accept();
}

void TFrmUsuarioSenhaSIRC::BtnCancelarClick()
{
    gv_Confirmou = false;
    // The qualified call skips the override below, so this button closes the dialog even when
    // gv_PodeFechar is false.
    QDialog::reject();
}

// Reached by Escape, and by a window close through QDialog::closeEvent. The confirmation is
// dropped even when gv_PodeFechar keeps the dialog open.
void TFrmUsuarioSenhaSIRC::reject()
{
    gv_Confirmou = false;
    if (gv_PodeFechar)
        QDialog::reject();
}

void TFrmUsuarioSenhaSIRC::closeEvent(QCloseEvent* e)
{
    if (gv_PodeFechar)
        QDialog::closeEvent(e);
    else
        e->ignore();
}
