/*
 * Dialog in which the logged-in user replaces the password, by choice or because the login demands
 * it. The constructor builds the boxes and, for a forced change, locks the current-password box;
 * that box's enabled state then decides the initial focus and whether the current password is
 * checked. Closing by any route asks PodeFechar, which refuses while ForcarTroca is set. Saving
 * runs the checks in order, stores the password through ChangePassword, updates the user in memory
 * and only then lifts ForcarTroca and accepts.
 */
#include "users/login/TrocaSenha.h"

#include "core/base/HashSenha.h"
#include "core/system/Mensagem.h"
#include "users/control/UserControl.h"
#include "users/login/CaixaSenha.h"
#include "users/login/UCLogin.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// One builder for the three boxes, so the same length limit and ForcaMinusculas apply to the
// current, new and confirmation text, which are compared with one another or by digest.
QLineEdit* CaixaSenha(QWidget* p_Pai, const char* p_Nome)
{
    auto* e = new QLineEdit(p_Pai);
    e->setObjectName(QString::fromLatin1(p_Nome));
    e->setEchoMode(QLineEdit::Password);
    e->setMaxLength(250);
    ForcaMinusculas(e);
    return e;
}

}  // namespace

TTrocaSenha::TTrocaSenha(TUserControl& p_UC, bool p_ForcarTroca, QWidget* p_Parent)
    : QDialog(p_Parent)
    , ForcarTroca(p_ForcarTroca)
    , m_UC(p_UC)
{
    const TUCTrocaSenhaFormMSG& t = p_UC.UserSettings().ChangePassword;
    setObjectName(QStringLiteral("TrocaSenha"));
    setWindowTitle(p_UC.ApplicationID + QStringLiteral(" - ") + t.WindowCaption);
    LbDescricao = new QLabel(t.LabelDescription, this);
    LbDescricao->setObjectName(QStringLiteral("LbDescricao"));
    EditAtu = CaixaSenha(this, "EditAtu");
    EditNova = CaixaSenha(this, "EditNova");
    EditConfirma = CaixaSenha(this, "EditConfirma");
    BtGrava = new QPushButton(t.BtSave, this);
    BtGrava->setObjectName(QStringLiteral("BtGrava"));
    BtCancel = new QPushButton(t.BtCancel, this);
    BtCancel->setObjectName(QStringLiteral("BtCancel"));
    // Cancel is thereby no candidate for the Enter key, which is left to BtGrava.
    BtCancel->setAutoDefault(false);
    LblEsqueceuSenha = new QLabel(QStringLiteral("Esqueci minha senha"), this);
    LblEsqueceuSenha->setObjectName(QStringLiteral("LblEsqueceuSenha"));

    auto* l = new QGridLayout(this);
    l->addWidget(LbDescricao, 0, 0, 1, 3);
    l->addWidget(new QLabel(t.LabelCurrentPassword, this), 1, 0);
    l->addWidget(EditAtu, 1, 1, 1, 2);
    l->addWidget(new QLabel(t.LabelNewPassword, this), 2, 0);
    l->addWidget(EditNova, 2, 1, 1, 2);
    l->addWidget(new QLabel(t.LabelConfirm, this), 3, 0);
    l->addWidget(EditConfirma, 3, 1, 1, 2);
    l->addWidget(LblEsqueceuSenha, 4, 0);
    l->addWidget(BtGrava, 4, 1);
    l->addWidget(BtCancel, 4, 2);

    if (ForcarTroca) {
        // The stored digest stands in the box, which cannot be changed.
        EditAtu->blockSignals(true);
        // With signals blocked, slots connected to this box don't run on the digest.
        // TrocaSenhaGravarClick must not hash this text again, and the disabled box tells it so.
        EditAtu->setText(p_UC.CurrentUser().Password);
        EditAtu->blockSignals(false);
        EditAtu->setEnabled(false);
    }
    connect(BtGrava, &QPushButton::clicked, this, &TTrocaSenha::TrocaSenhaGravarClick);
    connect(BtCancel, &QPushButton::clicked, this, &TTrocaSenha::close);
}

void TTrocaSenha::showEvent(QShowEvent* p_Evento)
{
    QDialog::showEvent(p_Evento);
    // Repeated at each show, so the label stays hidden even if something made it visible in
    // between.
    LblEsqueceuSenha->setVisible(false);
    if (EditAtu->isEnabled())
        EditAtu->setFocus();
    else
        EditNova->setFocus();
}

// Shows the refusal message itself, so callers only have to stay open when it returns false.
bool TTrocaSenha::PodeFechar()
{
    if (!ForcarTroca)
        return true;
    ExibeMensagem(0, m_UC.UserSettings().CommonMessages.ForcaTrocaSenha, MSG_AVISO);
    return false;
}

void TTrocaSenha::closeEvent(QCloseEvent* p_Evento)
{
    if (!PodeFechar()) {
        // Returning here also avoids a second message: QDialog::closeEvent calls reject() on a
        // visible dialog, which would ask PodeFechar again.
        p_Evento->ignore();
        return;
    }
    QDialog::closeEvent(p_Evento);
}

// Esc arrives here without a close event, so the forced change has to be guarded in this place
// too.
void TTrocaSenha::reject()
{
    if (PodeFechar())
        QDialog::reject();
}

void TTrocaSenha::TrocaSenhaGravarClick()
{
    const TUCChangePassError& erro = m_UC.UserSettings().CommonMessages.ChangePasswordError;
    TUCCurrentUser& u = m_UC.CurrentUser();
    // Shows the reason and puts the cursor in the box to correct; the dialog stays open and
    // nothing has been stored yet.
    const auto recusa = [](const QString& p_Texto, QLineEdit* p_Caixa) {
        ExibeMensagem(0, p_Texto, MSG_AVISO);
        p_Caixa->setFocus();
    };
    const QString nova = EditNova->text();
    // u.Password holds a digest made with the user's id, so the typed text is hashed with the same
    // id before comparing. A forced change skips this test.
    if (EditAtu->isEnabled() && HashSenhaUsuario(EditAtu->text(), u.UserID) != u.Password)
        return recusa(erro.InvalidCurrentPassword, EditAtu);
    if (nova != EditConfirma->text())
        return recusa(erro.NewPasswordError, EditNova);
    // Compares digests, since the old password is not available as text.
    if (HashSenhaUsuario(nova, u.UserID) == u.Password)
        return recusa(erro.NewEqualCurrent, EditNova);
    // An empty password could never log in again (the login refuses an empty box).
    if (nova.isEmpty())
        return recusa(erro.PasswordRequired, EditNova);
    // With a minimum of 6, "abcde" is refused and "abcdef" passes; the message is copied first
    // because replace() edits in place, and its "%d" becomes "6".
    if (nova.size() < m_UC.UserPasswordChange.MinPasswordLength)
        return recusa(QString(erro.MinPasswordLength).replace(QStringLiteral("%d"),
                                                               QString::number(m_UC.UserPasswordChange.MinPasswordLength)),
                      EditNova);
    // On failure the dialog stays open with the in-memory digest and ForcarTroca unchanged, so the
    // user can try again.
    if (!ChangePassword(m_UC, u.UserID, nova))
        return;
    // Keeps the session's user in step with the stored password; otherwise a later change would
    // compare against the old digest.
    u.Password = HashSenhaUsuario(nova, u.UserID);
    ExibeMensagem(0, m_UC.UserSettings().CommonMessages.PasswordChanged, MSG_INFORMACAO);
    // Cleared before accept(), so PodeFechar no longer holds the dialog open.
    ForcarTroca = false;
    accept();
}
