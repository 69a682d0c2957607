/*
 * Asks for a new password twice and closes as accepted when SenhaAceita finds nothing to object
 * to. The OK button leads to the overridden accept, so each confirmation passes through the checks
 * before QDialog::accept ends the dialog. The limits, the texts and the current user come from the
 * TUserControl, which is held by reference and must outlive the dialog. The caller reads the
 * password from EditSenha afterwards.
 */
#include "users/admin/SenhaForm.h"

#include "core/system/Mensagem.h"
#include "users/control/UserControl.h"
#include "users/login/CaixaSenha.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TSenhaForm::TSenhaForm(TUserControl& p_UC, const QString& p_Titulo, QWidget* p_Parent)
    : QDialog(p_Parent)
    , m_UC(p_UC)
{
    setObjectName(QStringLiteral("SenhaForm"));
    setWindowTitle(p_Titulo);
    const TUCUserSettings& t = p_UC.UserSettings();
    EditSenha = new QLineEdit(this);
    EditSenha->setObjectName(QStringLiteral("EditSenha"));
    EditConfirma = new QLineEdit(this);
    EditConfirma->setObjectName(QStringLiteral("EditConfirma"));
    for (QLineEdit* e : {EditSenha, EditConfirma}) {
        e->setEchoMode(QLineEdit::Password);
        ForcaMinusculas(e);
    }
    BtOk = new QPushButton(t.Login.BtOk, this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancel = new QPushButton(t.Login.BtCancel, this);
    BtCancel->setObjectName(QStringLiteral("BtCancel"));
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel(t.Login.LabelPassword, this), 0, 0);
    l->addWidget(EditSenha, 0, 1, 1, 2);
    l->addWidget(new QLabel(t.ChangePassword.LabelConfirm, this), 1, 0);
    l->addWidget(EditConfirma, 1, 1, 1, 2);
    l->addWidget(BtOk, 2, 1);
    l->addWidget(BtCancel, 2, 2);
    connect(BtOk, &QPushButton::clicked, this, &TSenhaForm::accept);
    connect(BtCancel, &QPushButton::clicked, this, &TSenhaForm::reject);
}

bool TSenhaForm::SenhaAceita()
{
    const TUCChangePassError& erro = m_UC.UserSettings().CommonMessages.ChangePasswordError;
    // Lower case here matches the lower-cased names below, so the search for an obvious password
    // ignores case.
    const QString senha = EditSenha->text().toLower();
    const int minimo = m_UC.UserPasswordChange.MinPasswordLength;
    const TUCCurrentUser& u = m_UC.CurrentUser();
    QString texto;
    // The order decides which message appears. An empty password passes when ForcePassword is off
    // and the minimum is 0. The obvious test looks for the password inside one joined string of
    // SENHAS_OBVIAS, user name and login, so any fragment is refused: "asdf" or "4567", for
    // instance.
    if (m_UC.UserPasswordChange.ForcePassword && senha.isEmpty())
        texto = erro.PasswordRequired;
    else if (senha.size() < minimo)
        texto = QString(erro.MinPasswordLength).replace(QStringLiteral("%d"), QString::number(minimo));
    else if (!senha.isEmpty() &&
             (SENHAS_OBVIAS + u.UserName.toLower() + u.UserLogin.toLower()).contains(senha))
        texto = erro.InvalidNewPassword;
    else if (EditSenha->text() != EditConfirma->text())
        texto = erro.NewPasswordError;
    if (texto.isEmpty())
        return true;
    ExibeMensagem(0, texto, MSG_AVISO);
    EditSenha->setFocus();
    return false;
}

void TSenhaForm::accept()
{
    if (SenhaAceita())
        QDialog::accept();
}
