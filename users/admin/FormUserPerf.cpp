/*
 * Runs the administration window for users and profiles: a dialog with a column of links on the
 * left and one panel on the right, replaced as the links are clicked. Users and profiles live in
 * the same table, told apart by a record type of 'U' or 'P', and share its id column. Both panels
 * work alike: take the selected id from the grid, ask through a dialog, write to the database,
 * then reload with Abre. Button handlers take names from the grid's cells, so the column order set
 * in the constructors matters to them.
 */
#include "users/admin/FormUserPerf.h"

#include "core/base/HashSenha.h"
#include "core/base/Texto.h"
#include "core/data/DMServer.h"
#include "core/data/DataSetMemoria.h"
#include "core/state/InfoConexao.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "users/admin/FrameLog.h"
#include "users/admin/FrameUsuariosLogados.h"
#include "users/admin/GradeAdministracao.h"
#include "users/admin/IncluirUsuario.h"
#include "users/admin/ScriptAdministracao.h"
#include "users/admin/SenhaForm.h"
#include "users/control/UserControl.h"
#include "users/login/UCLogin.h"
#include "users/usuarios/EditorDireitos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// ---------------------------------------------------------------- users

TUCFrame_User::TUCFrame_User(TUserControl& p_UC, QWidget* p_Parent)
    : QWidget(p_Parent)
    , m_UC(p_UC)
{
    setObjectName(QStringLiteral("UCFrame_User"));
    const TUCCadUserFormMSG& t = p_UC.UserSettings().UsersForm;
    DbGridUser = GradeAdministracao(this, "DbGridUser", {t.ColName, t.ColLogin, t.ColEmail});
    BtAdic = BotaoAdministracao(this, "BtAdic", t.BtAdd);
    BtAlt = BotaoAdministracao(this, "BtAlt", t.BtChange);
    BtExclui = BotaoAdministracao(this, "BtExclui", t.BtDelete);
    BtAcess = BotaoAdministracao(this, "BtAcess", t.BtRights);
    BtPass = BotaoAdministracao(this, "BtPass", t.BtPassword);
    BtnFecha = BotaoAdministracao(this, "BtnFecha", t.BtClose);
    auto* botoes = new QVBoxLayout;
    for (QPushButton* b : {BtAdic, BtAlt, BtExclui, BtAcess, BtPass, BtnFecha})
        botoes->addWidget(b);
    botoes->addStretch(1);
    auto* l = new QHBoxLayout(this);
    l->addWidget(DbGridUser, 1);
    l->addLayout(botoes);
    // Connected before the first fill, so a selection change during Abre already reaches
    // AtualizaBotoes. Every button that method touches has been created by this point.
    connect(DbGridUser, &QTableWidget::currentCellChanged, this, [this] { AtualizaBotoes(); });
    connect(BtExclui, &QPushButton::clicked, this, &TUCFrame_User::BtExcluiClick);
    connect(BtPass, &QPushButton::clicked, this, &TUCFrame_User::BtPassClick);
    connect(BtAcess, &QPushButton::clicked, this, &TUCFrame_User::BtAcessClick);
    // Id 0 stands for a user that does not exist yet; the other two connections pass the id of the
    // selected row.
    connect(BtAdic, &QPushButton::clicked, this, [this] { Edita(0); });
    connect(BtAlt, &QPushButton::clicked, this, [this] { Edita(IdSelecionado()); });
    connect(DbGridUser, &QTableWidget::cellDoubleClicked, this, [this] { Edita(IdSelecionado()); });
    // The panel sits inside a dialog, so window() is needed to close the whole dialog and not just
    // this widget.
    connect(BtnFecha, &QPushButton::clicked, this, [this] { window()->close(); });
    // Comes last because it fills the grid and sets the state of the buttons created above.
    Abre();
}

// Reloads the grid from the rows of type 'U', sorted by login, and passes p_Id to the grid filler.
// A database failure leaves an empty grid instead of stale rows, and the buttons are updated in
// both cases.
void TUCFrame_User::Abre(int p_Id)
{
    const TUCTableUsers& t = m_UC.TableUsers;
    try {
        auto ds = m_UC.AbreConsulta(
            QStringLiteral("Select %1 as IdUser, %2 as Login, %3 as Nome, %4 as Email from %5 Where %6 = 'U' ORDER BY %2")
                .arg(t.FieldUserID, t.FieldLogin, t.FieldUserName, t.FieldEmail, t.TableName, t.FieldTypeRec));
        // The field order has to follow the headers given in the constructor: name in column 0,
        // login in 1, e-mail in 2. Other methods read the login as column 1.
        PreencheGrade(DbGridUser, *ds, {QStringLiteral("NOME"), QStringLiteral("LOGIN"), QStringLiteral("EMAIL")}, p_Id);
    } catch (const EUCFalhaBanco&) {
        DbGridUser->setRowCount(0);
    }
    AtualizaBotoes();
}

int TUCFrame_User::IdSelecionado() const { return IdDaGrade(DbGridUser); }

// Limits what can be done to the administrator's row while ProtectAdministrator is on. Delete and
// password are then disabled, and rights stay enabled only if the current user is that
// administrator. For another row, or with the protection off, all three are enabled.
void TUCFrame_User::AtualizaBotoes()
{
    const bool protegido = m_UC.User.ProtectAdministrator && TextoDaGrade(DbGridUser, 1) == LOGIN_ADMINISTRADOR;
    BtExclui->setEnabled(!protegido);
    BtPass->setEnabled(!protegido);
    BtAcess->setEnabled(!protegido || m_UC.CurrentUser().UserName == LOGIN_ADMINISTRADOR);
}

void TUCFrame_User::BtExcluiClick()
{
    const int id = IdSelecionado();
    // Id 0 means no row is selected. The enabled state is tested again so that the administrator's
    // protection also holds if this is reached other than by a click.
    if (id == 0 || !BtExclui->isEnabled())
        return;
    const TUCCadUserFormMSG& t = m_UC.UserSettings().UsersForm;
    // The prompt is copied into a new QString because replace changes the text in place and the
    // settings must keep their %s for the next time. The second button is the default, so Enter
    // alone does not delete.
    if (ExibeMensagem(0, QString(t.PromptDelete).replace(QStringLiteral("%s"), TextoDaGrade(DbGridUser, 1)),
                      MSG_PERGUNTA | MSG_SIM_NAO | MSG_BOTAO_PADRAO_2) != RESP_SIM)
        return;
    // Sent after the confirmation but before the deletes, so a directly connected handler still
    // finds the user's rows. It does not prove the delete succeeded: the script below can still
    // fail.
    emit m_UC.OnDeleteUser(id);
    // The user goes with every row that names it.
    const QString n = QString::number(id);
    // Permissions and profile links go first and the user's own row last, so the rows that refer
    // to the id are removed before the id itself. The grid reloads only if the script reports
    // success.
    if (ExecutaScriptAdministracao(m_UC, {QStringLiteral("DELETE FROM UC_PERMISSOES WHERE UCIDUSER = ") + n,
                                          QStringLiteral("DELETE FROM UC_PERMISSOESEX WHERE UCIDUSER = ") + n,
                                          QStringLiteral("DELETE FROM UC_USERPERFILMOD WHERE UCIDUSER = ") + n,
                                          QStringLiteral("DELETE FROM ") + m_UC.TableUsers.TableName +
                                              QStringLiteral(" WHERE ") + m_UC.TableUsers.FieldUserID +
                                              QStringLiteral(" = ") + n}))
        Abre();
}

// Opens the user dialog for p_Id, where 0 adds a user. The reload takes the id from the dialog and
// not from p_Id, because for a new user p_Id is still 0.
void TUCFrame_User::Edita(int p_Id)
{
    TfrmIncluirUsuario dialogo(m_UC, p_Id);
    if (ExibeModal(dialogo) == QDialog::Accepted)
        Abre(dialogo.IdUser());
}

void TUCFrame_User::BtAcessClick()
{
    const int id = IdSelecionado();
    if (id == 0 || !BtAcess->isEnabled())
        return;
    TPedidoEditorDireitos pedido;
    pedido.id = id;
    pedido.nome = TextoDaGrade(DbGridUser, 1);
    // The profile the user has in this module shows apart in the editor.
    try {
        // The profile is stored per user and module, so the running module's id is part of the
        // filter. For user 12 in module 77 the condition reads UCIDUSER = 12 AND UC_IDMODULO = 77.
        // No row leaves pedido.perfil at its initial value.
        auto perfil = m_UC.AbreConsulta(QStringLiteral("SELECT UCPROFILE FROM UC_USERPERFILMOD WHERE UCIDUSER = %1 AND "
                                                       "UC_IDMODULO = %2")
                                            .arg(id)
                                            .arg(TInfoConexao::IdModulo));
        if (!perfil->Vazio())
            pedido.perfil = perfil->Campo(0).ComoInteiro();
    } catch (const EUCFalhaBanco&) {
        // Without the profile the editor would show an incomplete picture of the rights, so it is
        // not opened at all.
        return;
    }
    AbreEditorDireitos(m_UC, pedido, window());
    Abre(id);
}

void TUCFrame_User::BtPassClick()
{
    const int id = IdSelecionado();
    if (id == 0 || !BtPass->isEnabled())
        return;
    TSenhaForm senha(m_UC, QString(m_UC.UserSettings().ResetPassword.WindowCaption)
                               .replace(QStringLiteral("%s"), TextoDaGrade(DbGridUser, 1)));
    // The typed password is read only after the dialog is accepted. No reload follows, since the
    // grid shows name, login and e-mail only.
    if (ExibeModal(senha) == QDialog::Accepted)
        ChangePassword(m_UC, id, senha.EditSenha->text());
}

// ---------------------------------------------------------------- profiles

TfrmIncluirPerfil::TfrmIncluirPerfil(TUserControl& p_UC, bool p_Alterando, QWidget* p_Parent)
    : QDialog(p_Parent)
{
    setObjectName(QStringLiteral("frmIncluirPerfil"));
    const TUCAddProfileFormMSG& t = p_UC.UserSettings().AddChangeProfile;
    setWindowTitle(t.WindowCaption);
    EditDescricao = new QLineEdit(this);
    EditDescricao->setObjectName(QStringLiteral("EditDescricao"));
    EditDescricao->setMaxLength(30);
    BtGrava = BotaoAdministracao(this, "BtGrava", t.BtSave);
    BtCancela = BotaoAdministracao(this, "BtCancela", t.BtCancel);
    auto* l = new QGridLayout(this);
    // p_Alterando changes nothing but this heading. The dialog does not save: its caller reads
    // EditDescricao after acceptance and passes the text to Grava.
    l->addWidget(new QLabel(p_Alterando ? t.LabelChange : t.LabelAdd, this), 0, 0, 1, 3);
    l->addWidget(new QLabel(t.LabelName, this), 1, 0);
    l->addWidget(EditDescricao, 1, 1, 1, 2);
    l->addWidget(BtGrava, 2, 1);
    l->addWidget(BtCancela, 2, 2);
    // A name of nothing but spaces keeps the dialog open, so Grava is not reached with a blank
    // one. The trimming here is only for the test; the field keeps the text as typed.
    connect(BtGrava, &QPushButton::clicked, this, [this] {
        if (!EditDescricao->text().trimmed().isEmpty())
            accept();
    });
    connect(BtCancela, &QPushButton::clicked, this, &QDialog::reject);
}

TFrame_Profile::TFrame_Profile(TUserControl& p_UC, QWidget* p_Parent)
    : QWidget(p_Parent)
    , m_UC(p_UC)
{
    setObjectName(QStringLiteral("Frame_Profile"));
    const TUCProfileUserFormMSG& t = p_UC.UserSettings().UsersProfile;
    DbGridPerf = GradeAdministracao(this, "DbGridPerf", {t.ColProfile});
    BtnAddPer = BotaoAdministracao(this, "BtnAddPer", t.BtAdd);
    BtnAltPer = BotaoAdministracao(this, "BtnAltPer", t.BtChange);
    BtnExcPer = BotaoAdministracao(this, "BtnExcPer", t.BtDelete);
    BtnAcePer = BotaoAdministracao(this, "BtnAcePer", t.BtRights);
    BtnFecha = BotaoAdministracao(this, "BtnFecha", t.BtClose);
    auto* botoes = new QVBoxLayout;
    for (QPushButton* b : {BtnAddPer, BtnAltPer, BtnExcPer, BtnAcePer, BtnFecha})
        botoes->addWidget(b);
    botoes->addStretch(1);
    auto* l = new QHBoxLayout(this);
    l->addWidget(DbGridPerf, 1);
    l->addLayout(botoes);
    connect(BtnAddPer, &QPushButton::clicked, this, &TFrame_Profile::BtnAddPerClick);
    connect(BtnAltPer, &QPushButton::clicked, this, &TFrame_Profile::BtnAltPerClick);
    connect(BtnExcPer, &QPushButton::clicked, this, &TFrame_Profile::BtnExcPerClick);
    connect(BtnAcePer, &QPushButton::clicked, this, &TFrame_Profile::BtnAcePerClick);
    // A double click opens the rights here, while in the users panel it opens the edit dialog.
    connect(DbGridPerf, &QTableWidget::cellDoubleClicked, this, &TFrame_Profile::BtnAcePerClick);
    connect(BtnFecha, &QPushButton::clicked, this, [this] { window()->close(); });
    Abre();
}

// Same pattern as the users panel, on rows of type 'P' and with the name as the only column. No
// button state depends on the selected row, so nothing else needs updating.
void TFrame_Profile::Abre(int p_Id)
{
    const TUCTableUsers& t = m_UC.TableUsers;
    try {
        auto ds = m_UC.AbreConsulta(QStringLiteral("Select %1 as IdUser, %2 as Nome from %3 Where %4 = 'P' ORDER BY %2")
                                        .arg(t.FieldUserID, t.FieldUserName, t.TableName, t.FieldTypeRec));
        PreencheGrade(DbGridPerf, *ds, {QStringLiteral("NOME")}, p_Id);
    } catch (const EUCFalhaBanco&) {
        DbGridPerf->setRowCount(0);
    }
}

int TFrame_Profile::IdSelecionado() const { return IdDaGrade(DbGridPerf); }

// Writes a profile, renaming it when p_Id is above 0 and inserting a new one otherwise. The name
// is stored in upper case, so "caixa" becomes 'CAIXA'.
void TFrame_Profile::Grava(int p_Id, const QString& p_Descricao)
{
    const TUCTableUsers& t = m_UC.TableUsers;
    // QuotedStr supplies the quotes, which is why the SQL templates have none around their name
    // placeholders.
    const QString nome = QuotedStr(Apara(p_Descricao).toUpper());
    int id = p_Id;
    QString instrucao;
    if (id > 0) {
        instrucao = QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4 = %5")
                        .arg(t.TableName, t.FieldUserName, nome, t.FieldUserID, QString::number(id));
    } else {
        // A new id from the generator: two workstations never take the same one.
        id = int(m_UC.Connection ? m_UC.Connection->RetornaValorGenerator(QStringLiteral("GEN_UCIDUSER"), 1) : 0);
        // With no connection the id is 0, and the method ends before the signal and the insert.
        if (id <= 0)
            return;
        QString descricao = Apara(p_Descricao).toUpper();
        // Sent before the insert, so a directly connected handler gets the new id while the
        // profile's row does not exist yet.
        emit m_UC.OnAddProfile(id);
        // %8 appears twice, so the name also fills the login column: id 12 named CAIXA gives 12,
        // 'CAIXA', 'CAIXA', the hash and 'P'. One arg call with all nine strings substitutes in a
        // single pass, so a percent sign typed in the name is not taken for a placeholder.
        instrucao = QStringLiteral("INSERT INTO %1(%2, %3, %4, %5, %6) Values(%7, %8, %8, %9, 'P')")
                        .arg(t.TableName, t.FieldUserID, t.FieldUserName, t.FieldLogin, t.FieldPassword,
                             t.FieldTypeRec, QString::number(id), QuotedStr(descricao),
                             QuotedStr(HashSenha(QString::number(id))));
    }
    if (ExecutaScriptAdministracao(m_UC, {instrucao}))
        Abre(id);
}

void TFrame_Profile::BtnAddPerClick()
{
    TfrmIncluirPerfil dialogo(m_UC, false);
    if (ExibeModal(dialogo) == QDialog::Accepted)
        Grava(0, dialogo.EditDescricao->text());
}

void TFrame_Profile::BtnAltPerClick()
{
    const int id = IdSelecionado();
    if (id == 0)
        return;
    TfrmIncluirPerfil dialogo(m_UC, true);
    // Column 0 holds the current name, so the user edits it instead of typing it again.
    dialogo.EditDescricao->setText(TextoDaGrade(DbGridPerf, 0));
    if (ExibeModal(dialogo) == QDialog::Accepted)
        Grava(id, dialogo.EditDescricao->text());
}

void TFrame_Profile::BtnAcePerClick()
{
    const int id = IdSelecionado();
    if (id == 0)
        return;
    TPedidoEditorDireitos pedido;
    pedido.id = id;
    pedido.nome = TextoDaGrade(DbGridPerf, 0);
    // Tells the editor that the id belongs to a profile, since users and profiles share the id
    // column.
    pedido.ehPerfil = true;
    AbreEditorDireitos(m_UC, pedido, window());
    Abre(id);
}

// Deletes the selected profile. Confirmation is asked only if at least one user has it; a profile
// nobody uses goes straight to the delete.
void TFrame_Profile::BtnExcPerClick()
{
    const int id = IdSelecionado();
    if (id == 0)
        return;
    const QString n = QString::number(id);
    try {
        // There is no module filter, so a user who has the profile in another module also triggers
        // the question. The join to rows of type 'U' leaves out links whose user no longer exists.
        auto usuarios = m_UC.AbreConsulta(QStringLiteral("SELECT P.UCIDUSER FROM UC_USERPERFILMOD P JOIN %1 U ON "
                                                         "U.%2 = P.UCIDUSER WHERE U.%3 = 'U' AND P.UCPROFILE = %4")
                                              .arg(m_UC.TableUsers.TableName, m_UC.TableUsers.FieldUserID,
                                                   m_UC.TableUsers.FieldTypeRec, n));
        if (!usuarios->Vazio() &&
            ExibeMensagem(0,
                          QString(m_UC.UserSettings().UsersProfile.PromptDelete)
                              .replace(QStringLiteral("%s"), TextoDaGrade(DbGridPerf, 0)),
                          MSG_PERGUNTA | MSG_SIM_NAO | MSG_BOTAO_PADRAO_2) != RESP_SIM)
            return;
    } catch (const EUCFalhaBanco&) {
        // If the use of the profile cannot be checked, nothing is deleted.
        return;
    }
    // Handlers run before the script, as with users. A profile's permissions are stored under its
    // id in the UCIDUSER column, so the script clears them just as it does for a user. The last
    // statement also requires type 'P', so it cannot remove a user's row.
    emit m_UC.OnDeleteProfile(id);
    // Its users keep their rows and lose the profile.
    if (ExecutaScriptAdministracao(
            m_UC, {QStringLiteral("DELETE FROM UC_PERMISSOES WHERE UCIDUSER = ") + n,
                   QStringLiteral("DELETE FROM UC_PERMISSOESEX WHERE UCIDUSER = ") + n,
                   QStringLiteral("UPDATE UC_USERPERFILMOD SET UCPROFILE = NULL WHERE UCPROFILE = ") + n,
                   QStringLiteral("DELETE FROM ") + m_UC.TableUsers.TableName + QStringLiteral(" WHERE ") +
                       m_UC.TableUsers.FieldUserID + QStringLiteral(" = ") + n + QStringLiteral(" AND ") +
                       m_UC.TableUsers.FieldTypeRec + QStringLiteral(" = 'P'")}))
        Abre();
}

// ---------------------------------------------------------------- switchboard

TFormUserPerf::TFormUserPerf(TUserControl& p_UC, QWidget* p_Parent)
    : QDialog(p_Parent)
    , m_UC(p_UC)
{
    setObjectName(QStringLiteral("FormUserPerf"));
    setWindowTitle(QStringLiteral("Controle de Usuários"));
    const TUCUserSettings& t = p_UC.UserSettings();
    lbUsuarios = BotaoAdministracao(this, "lbUsuarios", QStringLiteral("&Usuários"));
    lbPerfil = BotaoAdministracao(this, "lbPerfil", QStringLiteral("&Perfil"));
    lbLog = BotaoAdministracao(this, "lbLog", QStringLiteral("&Log"));
    lbUsuariosLogados = BotaoAdministracao(this, "lbUsuariosLogados", QStringLiteral("Usuários Logados"));
    lbUsuarios->setToolTip(t.UsersForm.WindowCaption);
    lbPerfil->setToolTip(t.UsersProfile.WindowCaption);
    lbLog->setToolTip(t.Log.LabelDescription);
    lbUsuariosLogados->setToolTip(t.UsersLogged.LabelDescricao);
    for (QPushButton* b : {lbUsuarios, lbPerfil, lbLog, lbUsuariosLogados}) {
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        // Links: underlined while the mouse is over them.
        b->setStyleSheet(QStringLiteral("QPushButton { text-align: left; } QPushButton:hover { text-decoration: underline; }"));
    }
    auto* links = new QVBoxLayout;
    for (QPushButton* b : {lbUsuarios, lbPerfil, lbLog, lbUsuariosLogados})
        links->addWidget(b);
    links->addStretch(1);
    // Stays empty until the first show, when showEvent puts the users panel in it.
    m_Painel = new QVBoxLayout;
    auto* l = new QHBoxLayout(this);
    l->addLayout(links);
    l->addLayout(m_Painel, 1);
    connect(lbUsuarios, &QPushButton::clicked, this, &TFormUserPerf::MostraUsuarios);
    connect(lbPerfil, &QPushButton::clicked, this, &TFormUserPerf::MostraPerfis);
    connect(lbLog, &QPushButton::clicked, this, &TFormUserPerf::MostraLog);
    connect(lbUsuariosLogados, &QPushButton::clicked, this, &TFormUserPerf::MostraUsuariosLogados);
}

// Runs at each show, so a change to the Active settings takes effect the next time the window
// appears. The users link is not conditional, because its panel is the one opened first.
void TFormUserPerf::showEvent(QShowEvent* p_Evento)
{
    QDialog::showEvent(p_Evento);
    lbPerfil->setVisible(m_UC.UserProfile.Active);
    lbLog->setVisible(m_UC.LogControl.Active);
    lbUsuariosLogados->setVisible(m_UC.UsersLogged.Active);
    // A window shown again keeps the panel it already had.
    if (!m_Frame)
        MostraUsuarios();
}

// Replaces the panel on the right with a new TFrame. TFrame needs a constructor taking the user
// control and a parent, and its own Q_OBJECT for the cast to tell it apart. The body can stay in
// this source file because the four methods below are what instantiate it.
template <class TFrame>
void TFormUserPerf::Mostra()
{
    // Clicking the link of the open panel does nothing, so its grid and selection are kept. With
    // no panel yet the cast gives nullptr and the code goes on.
    if (qobject_cast<TFrame*>(m_Frame))
        return;
    // Deleting the widget also takes it out of the layout. It can be done at once because the
    // clicked link belongs to the dialog and not to the panel being destroyed.
    delete m_Frame;
    m_Frame = new TFrame(m_UC, this);
    m_Painel->addWidget(m_Frame);
}

void TFormUserPerf::MostraUsuarios() { Mostra<TUCFrame_User>(); }
void TFormUserPerf::MostraPerfis() { Mostra<TFrame_Profile>(); }
void TFormUserPerf::MostraLog() { Mostra<TUCFrame_Log>(); }
void TFormUserPerf::MostraUsuariosLogados() { Mostra<TUCFrame_UsersLogged>(); }
