/*
 * Adds a user or changes one, according to the id given to the constructor: 0 leaves the form
 * blank, another id fills it from that user's row. BtGravarClick then calls ChangeUser for an
 * existing user or Inclui for a new one. m_PerfisLidos tells that the profile list was read and
 * m_PerfilLido that the choice in ComboPerfil may be saved, so a failed read is not taken for "no
 * profile". The database is written before any e-mail goes out, and a failed e-mail is logged
 * without undoing the save.
 */
#include "users/admin/IncluirUsuario.h"

#include "core/base/HashSenha.h"
#include "core/base/Texto.h"
#include "core/data/DMServer.h"
#include "core/data/DataSetMemoria.h"
#include "core/state/InfoConexao.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "users/admin/ScriptAdministracao.h"
#include "users/admin/SenhaForm.h"
#include "users/control/MailUserControl.h"
#include "users/control/UserControl.h"
#include "users/login/UCLogin.h"
#include "users/rights/UCRights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

// Builds the fields, loads the profiles and, for an existing user, the stored values. The window
// flags leave a title bar without a close button. When the user's row is missing or cannot be
// read, the constructor returns early and the status stays locked.
TfrmIncluirUsuario::TfrmIncluirUsuario(TUserControl& p_UC, int p_IdUser, QWidget* p_Parent)
    : QDialog(p_Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_UC(p_UC)
    , m_IdUser(p_IdUser)
{
    setObjectName(QStringLiteral("frmIncluirUsuario"));
    const TUCAddUserFormMSG& t = p_UC.UserSettings().AddChangeUser;
    setWindowTitle(t.WindowCaption);
    const auto edita = [this](const char* p_Nome, int p_Tamanho) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(p_Nome));
        e->setMaxLength(p_Tamanho);
        return e;
    };
    EditNome = edita("EditNome", 60);
    EditLogin = edita("EditLogin", 30);
    EditEmail = edita("EditEmail", 150);
    // textEdited comes from typing and not from setText, so the handler does not call itself.
    // setText moves the cursor to the end, hence the saved position: typing b between A and C
    // gives ABC with the cursor still after the B.
    connect(EditLogin, &QLineEdit::textEdited, this, [this](const QString& p_Texto) {
        const int cursor = EditLogin->cursorPosition();
        EditLogin->setText(p_Texto.toUpper());
        EditLogin->setCursorPosition(cursor);
    });
    ckPrivilegiado = new QCheckBox(t.CheckPrivileged, this);
    ckPrivilegiado->setObjectName(QStringLiteral("ckPrivilegiado"));
    ckPrivilegiado->setVisible(p_UC.User.UsePrivilegedField);
    ckUserExpira = new QCheckBox(t.CheckExpira, this);
    ckUserExpira->setObjectName(QStringLiteral("ckUserExpira"));
    SpinExpira = new QSpinBox(this);
    SpinExpira->setObjectName(QStringLiteral("SpinExpira"));
    SpinExpira->setRange(0, 9999);
    // The proposal for a new user; an existing user's stored days replace it below.
    SpinExpira->setValue(p_UC.Login.DaysOfSunExpired);
    ckUserExpira->setVisible(p_UC.Login.ActiveDateExpired);
    SpinExpira->setVisible(p_UC.Login.ActiveDateExpired);
    // Ticking the box greys the days field and leaves its value in place.
    connect(ckUserExpira, &QCheckBox::toggled, SpinExpira, &QWidget::setDisabled);
    ComboStatus = new QComboBox(this);
    ComboStatus->setObjectName(QStringLiteral("ComboStatus"));
    ComboStatus->addItems({t.StatusActive, t.StatusDisabled});
    // Locked at first because Inclui writes a new user as active whatever the box shows. It is
    // unlocked below, once an existing user's row has been read.
    ComboStatus->setEnabled(false);
    ComboPerfil = new QComboBox(this);
    ComboPerfil->setObjectName(QStringLiteral("ComboPerfil"));
    BtLimpaPerfil = new QPushButton(QStringLiteral("X"), this);
    BtLimpaPerfil->setObjectName(QStringLiteral("BtLimpaPerfil"));
    BtLimpaPerfil->setAutoDefault(false);
    // Index -1 is "no profile", which PerfilEscolhido returns as 0.
    connect(BtLimpaPerfil, &QPushButton::clicked, ComboPerfil, [this] { ComboPerfil->setCurrentIndex(-1); });
    auto* rotuloPerfil = new QLabel(t.LabelPerfil, this);
    for (QWidget* w : std::initializer_list<QWidget*>{ComboPerfil, BtLimpaPerfil, rotuloPerfil})
        w->setVisible(p_UC.UserProfile.Active);
    BtGravar = new QPushButton(t.BtSave, this);
    BtGravar->setObjectName(QStringLiteral("BtGravar"));
    BtCancela = new QPushButton(t.BtCancel, this);
    BtCancela->setObjectName(QStringLiteral("BtCancela"));

    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel(p_IdUser ? t.LabelChange : t.LabelAdd, this), 0, 0, 1, 3);
    int linha = 1;
    // linha carries the grid row through the rest of the layout: the four fields take rows 1 to 4,
    // the profile 5, the privilege 6, the expiry 7 and the buttons 8.
    for (const auto& [rotulo, campo] : {std::pair<QString, QWidget*>{t.LabelName, EditNome}, {t.LabelLogin, EditLogin},
                                        {t.LabelEmail, EditEmail}, {t.LabelStatus, ComboStatus}}) {
        l->addWidget(new QLabel(rotulo, this), linha, 0);
        l->addWidget(campo, linha++, 1, 1, 2);
    }
    l->addWidget(rotuloPerfil, linha, 0);
    l->addWidget(ComboPerfil, linha, 1);
    l->addWidget(BtLimpaPerfil, linha++, 2);
    l->addWidget(ckPrivilegiado, linha++, 1, 1, 2);
    l->addWidget(ckUserExpira, linha, 1);
    l->addWidget(SpinExpira, linha++, 2);
    l->addWidget(BtGravar, linha, 1);
    l->addWidget(BtCancela, linha, 2);
    connect(BtGravar, &QPushButton::clicked, this, &TfrmIncluirUsuario::BtGravarClick);
    connect(BtCancela, &QPushButton::clicked, this, &QDialog::reject);

    // Must run before the user's profile is read, as findData below searches the entries loaded
    // here.
    if (p_UC.UserProfile.Active)
        CarregaPerfis();
    // A new user has no earlier profile to read, so a loaded list is enough to let the choice be
    // saved.
    if (p_IdUser == 0) {
        m_PerfilLido = m_PerfisLidos;
        return;
    }
    const TUCTableUsers& u = p_UC.TableUsers;
    try {
        auto ds = p_UC.AbreConsulta(QStringLiteral("SELECT %1 AS NOME, %2 AS LOGIN, %3 AS EMAIL, %4 AS PRIV, %5 AS DIAS, "
                                                   "%6 AS INATIVO, %7 AS EXPIRADO FROM %8 WHERE %9 = ")
                                        .arg(u.FieldUserName, u.FieldLogin, u.FieldEmail, u.FieldPrivileged,
                                             u.FieldUserDaysSun, u.FieldUserInative, u.FieldUserExpired, u.TableName,
                                             u.FieldUserID) +
                                    QString::number(p_IdUser));
        if (ds->Vazio())
            return;
        EditNome->setText(ds->CampoPorNome(QStringLiteral("NOME")).ComoTexto());
        EditLogin->setText(ds->CampoPorNome(QStringLiteral("LOGIN")).ComoTexto());
        EditEmail->setText(ds->CampoPorNome(QStringLiteral("EMAIL")).ComoTexto());
        // Any value but 0 counts as privileged; Inclui stores -1 for it.
        ckPrivilegiado->setChecked(ds->CampoPorNome(QStringLiteral("PRIV")).ComoTexto().toInt() != 0);
        SpinExpira->setValue(ds->CampoPorNome(QStringLiteral("DIAS")).ComoTexto().toInt());
        ComboStatus->setCurrentIndex(ds->CampoPorNome(QStringLiteral("INATIVO")).ComoTexto().toInt() != 0 ? 1 : 0);
        // No field shows this value; it is kept so that BtGravarClick can hand it to ChangeUser as
        // it was read.
        m_Expirado = ds->CampoPorNome(QStringLiteral("EXPIRADO")).ComoTexto().toInt();
        if (p_UC.UserProfile.Active) {
            // A user's profile is kept per module, so the row of the current IdModulo is the one
            // read.
            auto perfil = p_UC.AbreConsulta(QStringLiteral("SELECT UCPROFILE FROM UC_USERPERFILMOD WHERE UCIDUSER = %1 "
                                                           "AND UC_IDMODULO = %2")
                                                .arg(p_IdUser)
                                                .arg(TInfoConexao::IdModulo));
            // No row, or a profile absent from the list, leaves the box without a choice.
            ComboPerfil->setCurrentIndex(perfil->Vazio() ? -1 : ComboPerfil->findData(perfil->Campo(0).ComoInteiro()));
            // Set after the query has succeeded. If it throws, this line is skipped and the save
            // does not treat the empty box as the clerk's choice.
            m_PerfilLido = m_PerfisLidos;
        }
    } catch (const EUCFalhaBanco&) {
        return;
    }
    // The protected administrator can be neither disabled nor renamed. The test uses the login
    // just read, before anyone can edit it.
    const bool protegido = p_UC.User.ProtectAdministrator && EditLogin->text() == LOGIN_ADMINISTRADOR;
    ComboStatus->setEnabled(!protegido);
    EditLogin->setEnabled(!protegido);
}

// Loads the profiles by name, each with its id as item data for findData and PerfilEscolhido. An
// empty result still counts as read; a database failure does not.
void TfrmIncluirUsuario::CarregaPerfis()
{
    const TUCTableUsers& u = m_UC.TableUsers;
    ComboPerfil->clear();
    try {
        auto ds = m_UC.AbreConsulta(QStringLiteral("SELECT %1 AS IDUSER, %2 AS NOME FROM %3 WHERE %4 = 'P' ORDER BY %2")
                                        .arg(u.FieldUserID, u.FieldUserName, u.TableName, u.FieldTypeRec));
        for (ds->Primeiro(); !ds->Fim(); ds->Proximo())
            ComboPerfil->addItem(ds->CampoPorNome(QStringLiteral("NOME")).ComoTexto(),
                                 ds->CampoPorNome(QStringLiteral("IDUSER")).ComoInteiro());
        m_PerfisLidos = true;
    } catch (const EUCFalhaBanco&) {
    }
    // A combo box selects the first item added to it by itself; without this line a new user would
    // start with the first profile.
    ComboPerfil->setCurrentIndex(-1);
}

int TfrmIncluirUsuario::PerfilEscolhido() const
{
    return ComboPerfil->currentIndex() < 0 ? 0 : ComboPerfil->currentData().toInt();
}

// Saves by one of two paths and closes the dialog on success alone; after a failure it stays open
// with what was typed.
void TfrmIncluirUsuario::BtGravarClick()
{
    // The profile argument has three cases: an id, 0 for none chosen, and -1 when profiles are off
    // or could not be read. Login, name and e-mail are trimmed, and the login is put in capitals
    // again.
    if (m_IdUser != 0) {
        // The demanded change stays as it was: the expiry box only sets the user's days.
        if (ChangeUser(m_UC, m_IdUser, Apara(EditLogin->text()).toUpper(), ckPrivilegiado->isChecked(),
                       ComboStatus->currentIndex(), SpinExpira->value(), m_Expirado,
                       m_UC.UserProfile.Active && m_PerfilLido ? PerfilEscolhido() : -1, Apara(EditEmail->text()),
                       Apara(EditNome->text()))) {
            // Reached after ChangeUser has succeeded. A failed e-mail is caught and logged, and
            // the dialog still closes, since the change is already stored.
            if (m_UC.MailUserControl && m_UC.MailUserControl->AlteraUsuario.Ativo) {
                try {
                    m_UC.MailUserControl->EnviaEmailAlteraUsuario(Apara(EditNome->text()), Apara(EditLogin->text()).toUpper(),
                                                                  QStringLiteral("Não Alterada"), Apara(EditEmail->text()),
                                                                  ComboPerfil->currentText());
                } catch (...) {
                    m_UC.Log(QStringLiteral("Falha ao enviar o e-mail de alteração do usuário ") +
                                 Apara(EditLogin->text()).toUpper(),
                             2);
                }
            }
            accept();
        }
        return;
    }
    // Off while Inclui runs, so a second click cannot start another insertion; it is enabled again
    // for a new try after a failure.
    BtGravar->setEnabled(false);
    if (Inclui())
        accept();
    BtGravar->setEnabled(true);
}

// Checks the login, asks the password, takes an id, runs the script and then sends the e-mail.
// Every return before the script leaves no user row behind. The login is put in capitals first, so
// "ana" and "ANA" are looked up as the same one.
bool TfrmIncluirUsuario::Inclui()
{
    const QString login = Apara(EditLogin->text()).toUpper();
    if (login.isEmpty())
        return false;
    try {
        if (m_UC.ExisteUsuario(login)) {
            ExibeMensagem(0, QString(m_UC.UserSettings().CommonMessages.UsuarioExiste).replace(QStringLiteral("%s"), login),
                          MSG_AVISO);
            return false;
        }
    } catch (const EUCFalhaBanco&) {
        // When the login cannot be checked, the user is not added.
        return false;
    }
    // Asked after the login check, so nobody types a password for a login that is already taken.
    TSenhaForm senha(m_UC, QString(m_UC.UserSettings().ResetPassword.WindowCaption).replace(QStringLiteral("%s"), login));
    if (ExibeModal(senha) != QDialog::Accepted)
        return false;
    // A new id from the generator: two workstations never take the same one.
    const int id = int(m_UC.Connection ? m_UC.Connection->RetornaValorGenerator(QStringLiteral("GEN_UCIDUSER"), 1) : 0);
    // Without a connection the id is 0 and the work ends here. The id must be known before the
    // script is built, because the password hash, the row key and the right's key are all computed
    // with it.
    if (id <= 0)
        return false;
    const QString n = QString::number(id);
    // The same text goes into the column and into ChaveLinhaUsuario, so the key is computed from
    // what the row holds.
    const QString privilegiado = ckPrivilegiado->isChecked() ? QStringLiteral("-1") : QStringLiteral("0");
    const TUCTableUsers& t = m_UC.TableUsers;
    const QString modulo = m_UC.ApplicationID;
    const QString troca = QStringLiteral("ActnTrocarSenha");
    // The first statement lists eleven columns, and the values below must keep their order. The
    // column names need two format strings because one arg call takes at most nine texts; the
    // values are joined instead. The new row gets 0 as inactive, 1 as expired and the days from
    // SpinExpira.
    QStringList script = {
        QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7, %8, %9, ")
                .arg(t.TableName, t.FieldUserID, t.FieldUserName, t.FieldLogin, t.FieldPassword, t.FieldEmail,
                     t.FieldPrivileged, t.FieldTypeRec, t.FieldKey) +
            QStringLiteral("%1, %2, %3) VALUES (").arg(t.FieldUserInative, t.FieldUserExpired, t.FieldUserDaysSun) +
            QStringList{n, QuotedStr(Apara(EditNome->text())), QuotedStr(login),
                        QuotedStr(HashSenhaUsuario(senha.EditSenha->text(), id)), QuotedStr(Apara(EditEmail->text())),
                        privilegiado, QStringLiteral("'U'"),
                        QuotedStr(ChaveLinhaUsuario(n, login, privilegiado, QStringLiteral("0"), QString(), QString())),
                        QStringLiteral("0"), QStringLiteral("1"), QString::number(SpinExpira->value())}
                .join(QStringLiteral(", ")) +
            QLatin1Char(')'),
        // Every new user may change the password the administrator gave.
        QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5) VALUES (%6, %7, %8, %9)")
            .arg(m_UC.TableRights.TableName, m_UC.TableRights.FieldUserID, m_UC.TableRights.FieldModule,
                 m_UC.TableRights.FieldComponentName, m_UC.TableRights.FieldKey, n, QuotedStr(modulo), QuotedStr(troca),
                 QuotedStr(ChaveDireito(id, modulo, troca))),
    };
    // The profile's statements join the same script, and only when a profile was chosen from a
    // list that was really read.
    if (m_UC.UserProfile.Active && m_PerfilLido && PerfilEscolhido() > 0)
        script += InstrucoesPerfilDoModulo(id, PerfilEscolhido());
    // On failure m_IdUser is still 0, so the next click tries an insertion again, with a new id.
    if (!ExecutaScriptAdministracao(m_UC, script))
        return false;
    // From here on the form stands for an existing user, and BtGravarClick would take the change
    // path.
    m_IdUser = id;
    // The user is stored by now, so a failed e-mail is just logged, at level 0, and the result is
    // still true. The third argument is empty: the typed password is not handed to the mail.
    if (m_UC.MailUserControl && m_UC.MailUserControl->AdicionaUsuario.Ativo) {
        try {
            m_UC.MailUserControl->EnviaEmailAdicionaUsuario(Apara(EditNome->text()), login, QString(),
                                                            Apara(EditEmail->text()), ComboPerfil->currentText());
        } catch (...) {
            m_UC.Log(QStringLiteral("Falha ao enviar o e-mail de inclusão do usuário ") + login, 0);
        }
    }
    return true;
}
