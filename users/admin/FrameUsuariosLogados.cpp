/*
 * Shows who is logged in to this application and sends a message to the selected one. The
 * constructor builds the grid and buttons and calls Atualiza, which the refresh button calls again
 * later. The hidden id that PreencheGrade stores in each row links the two tasks: Atualiza uses it
 * to keep the selection, and BtnMessageClick to address the message.
 */
#include "users/admin/FrameUsuariosLogados.h"

#include "core/base/Texto.h"
#include "core/data/DataSetMemoria.h"
#include "core/widgets/JanelaModal.h"
#include "users/admin/GradeAdministracao.h"
#include "users/control/UserControl.h"
#include "users/messages/UCApplicationMessage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TUCFrame_UsersLogged::TUCFrame_UsersLogged(TUserControl& p_UC, QWidget* p_Parent)
    : QWidget(p_Parent)
    , m_UC(p_UC)
{
    setObjectName(QStringLiteral("UCFrame_UsersLogged"));
    const TUCCadUserLoggedMSG& t = p_UC.UserSettings().UsersLogged;
    LabelCaption = new QLabel(t.LabelCaption, this);
    LabelCaption->setObjectName(QStringLiteral("LabelCaption"));
    DbGridUsersLogged = GradeAdministracao(this, "DbGridUsersLogged", {t.ColName, t.ColLogin, t.ColComputer, t.ColData});
    BtnMessage = BotaoAdministracao(this, "BtnMessage", t.BtnMessage);
    BtnRefresh = BotaoAdministracao(this, "BtnRefresh", t.BtnRefresh);
    BtnClose = BotaoAdministracao(this, "BtnClose", t.BtnClose);
    // Messages go only through the program's own messages component.
    BtnMessage->setVisible(Mensagens() != nullptr);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton* b : {BtnMessage, BtnRefresh, BtnClose})
        botoes->addWidget(b);
    auto* l = new QVBoxLayout(this);
    l->addWidget(LabelCaption);
    l->addWidget(DbGridUsersLogged, 1);
    l->addLayout(botoes);
    // Atualiza deals with a database failure itself, so after one the wait cursor is still taken
    // off.
    connect(BtnRefresh, &QPushButton::clicked, this, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Atualiza();
        QApplication::restoreOverrideCursor();
    });
    connect(BtnMessage, &QPushButton::clicked, this, &TUCFrame_UsersLogged::BtnMessageClick);
    connect(BtnClose, &QPushButton::clicked, this, [this] { window()->close(); });
    Atualiza();
}

// Returns the first messages component in the login monitor list, or nullptr. A QPointer turns
// null when its object is destroyed and qobject_cast passes null on, so dead entries are skipped.
// The component is looked up at each use and not kept, which avoids holding a pointer to one
// destroyed meanwhile.
TUCApplicationMessage* TUCFrame_UsersLogged::Mensagens() const
{
    for (const QPointer<QObject>& o : m_UC.LoginMonitorList())
        if (auto* m = qobject_cast<TUCApplicationMessage*>(o.data()))
            return m;
    return nullptr;
}

// Reads the sessions of this ApplicationID, ordered by user name. The inner join leaves out a
// session whose user id has no row in the users table.
void TUCFrame_UsersLogged::Atualiza()
{
    const TUCTableUsers& u = m_UC.TableUsers;
    const TUCTableUsersLogged& l = m_UC.TableUsersLogged;
    // Taken before the refill, because PreencheGrade empties the grid and the selection goes with
    // it.
    const int selecionado = IdDaGrade(DbGridUsersLogged);
    try {
        // The logged table keeps the user id as text.
        auto ds = m_UC.AbreConsulta(
            QStringLiteral("SELECT U.%1 AS USERNAME, U.%2 AS IDUSER, U.%3 AS LOGIN, L.%4 AS MACHINENAME, L.%5 AS DATA "
                           "FROM %6 L JOIN %7 U ON CAST(U.%2 AS VARCHAR(20)) = L.%8 WHERE L.%9 = ")
                .arg(u.FieldUserName, u.FieldUserID, u.FieldLogin, l.FieldMachineName, l.FieldData, l.TableName,
                     u.TableName, l.FieldUserID, l.FieldApplicationID) +
            QuotedStr(m_UC.ApplicationID) + QStringLiteral(" ORDER BY U.") + u.FieldUserName);
        // The names are the query's aliases, in the order of the grid's titles. PreencheGrade also
        // needs IDUSER in the query, though it is not listed here.
        PreencheGrade(DbGridUsersLogged, *ds,
                      {QStringLiteral("USERNAME"), QStringLiteral("LOGIN"), QStringLiteral("MACHINENAME"),
                       QStringLiteral("DATA")},
                      selecionado);
    } catch (const EUCFalhaBanco&) {
        // A failure may come after some rows were added; none are kept, so IdDaGrade returns 0 and
        // no message can be addressed.
        DbGridUsersLogged->setRowCount(0);
    }
}

// Needs a messages component and a selected row before it asks for the text. The component is
// checked again here because the button's visibility was settled once, in the constructor.
void TUCFrame_UsersLogged::BtnMessageClick()
{
    TUCApplicationMessage* mensagens = Mensagens();
    const int id = IdDaGrade(DbGridUsersLogged);
    if (!mensagens || id == 0)
        return;
    const TUCCadUserLoggedMSG& t = m_UC.UserSettings().UsersLogged;
    QString texto;
    // A dialog not confirmed, or a text of blanks alone, sends nothing.
    if (!PedeTexto(t.InputCaption, t.InputText, texto) || texto.trimmed().isEmpty())
        return;
    try {
        mensagens->SendAppMessage(id, t.MsgSystem, texto);
    } catch (const EUCFalhaBanco&) {
    }
}
