/*
 * Stores, stamps and flags messages through the SQL connection of a TUserControl, and opens the
 * message window. Loaded() makes the component ready and enters it in the control's login monitor
 * list; SetUserControl then keeps that entry in step when the control changes. A sent message
 * starts active on both sides and unread. CheckMessages later gives it a received date, while
 * MarcaLida and DeleteAppMessage change only its flags.
 */
#include "users/messages/UCApplicationMessage.h"

#include "core/base/Texto.h"
#include "core/data/RelogioPrograma.h"
#include "core/system/Mensagem.h"
#include "users/control/UserControl.h"
#include "users/messages/MsgsForm.h"

#include <QTimer>

TUCApplicationMessage::TUCApplicationMessage(QObject* p_Owner)
    : QObject(p_Owner)
{
    // One pass in the main thread once the event loop runs; before a login it checks nothing.
    QTimer::singleShot(0, this, [this] {
        if (UserControl && UserControl->CurrentUser().UserID != 0)
            CheckMessages();
    });
}

TUCApplicationMessage::~TUCApplicationMessage()
{
    // The monitor list belongs to the control, so this entry has to be taken out before the object
    // disappears.
    Desregistra();
    Active = false;
}

void TUCApplicationMessage::Desregistra()
{
    if (UserControl)
        UserControl->LoginMonitorList().removeAll(QPointer<QObject>(this));
}

// Leaves the old control's list before joining the new one's. Before Loaded() it only stores the
// pointer, because registration happens there. Setting the same control again changes nothing.
void TUCApplicationMessage::SetUserControl(TUserControl* p_UserControl)
{
    if (p_UserControl == UserControl)
        return;
    Desregistra();
    UserControl = p_UserControl;
    if (m_Ready && UserControl)
        UserControl->LoginMonitorList().append(this);
}

void TUCApplicationMessage::Loaded()
{
    if (!UserControl)
        throw EUserControl(QStringLiteral("Component UserControl not defined!"));
    // The test keeps a repeated call from adding a second entry.
    if (!UserControl->LoginMonitorList().contains(this))
        UserControl->LoginMonitorList().append(this);
    m_Ready = true;
}

// The month comes first here, unlike the day-first text the message window displays. This form
// goes into SQL statements, so it must not be swapped for the screen format.
QString TUCApplicationMessage::DataHoraAtual()
{
    return RelogioPrograma::Agora().toString(QStringLiteral("MM/dd/yyyy HH:mm:ss"));
}

// Returns false without a control or connection, and otherwise the result of the insert. Reading
// the number may throw EUCFalhaBanco, which the compose window catches.
bool TUCApplicationMessage::SendAppMessage(int p_ToUser, const QString& p_Subject, const QString& p_Msg)
{
    if (!UserControl || !UserControl->DataConnector())
        return false;
    const int numero =
        UserControl->AbreConsulta(QStringLiteral("Select GEN_ID(GEN_UCIDMSG,1) as nr FROM CODIGOS"))
            ->CampoPorNome(QStringLiteral("nr"))
            .ComoInteiro() +
        1;
    // The order must match the column list of the insert below. Both sides start as 'A' and the
    // read flag as 'N'. UCDATARECEBIDO is not among the columns; CheckMessages looks for messages
    // where it is null.
    const QStringList valores = {QString::number(numero),
                                 QString::number(UserControl->CurrentUser().UserID),
                                 QString::number(p_ToUser),
                                 QuotedStr(p_Subject),
                                 QuotedStr(p_Msg),
                                 QuotedStr(DataHoraAtual()),
                                 QuotedStr(QStringLiteral("A")),
                                 QuotedStr(QStringLiteral("A")),
                                 QuotedStr(QStringLiteral("N"))};
    return UserControl->DataConnector()->UCExecSQL(
        QStringLiteral("Insert into ") + TableMessages +
        QStringLiteral("( UCidMsg, UCIDUSER_FROM, UCIDUSER_TO, UCASSUNTO, UCMENSAGEM, UCDATAENVIO, UCSTATUS_FROM, "
                       "UCSTATUS_TO, UCSTATUS_LIDA) Values (") +
        valores.join(QStringLiteral(", ")) + QLatin1Char(')'));
}

// Gives a received date to the current user's messages that have none. Stamped messages no longer
// match the query, so a later run leaves their date alone.
void TUCApplicationMessage::CheckMessages()
{
    if (!m_Ready || !UserControl || !UserControl->DataConnector())
        return;
    const TUCTableUsers& u = UserControl->TableUsers;
    const QString sql =
        QStringLiteral("SELECT M.UCIDMSG, U1.%1 AS De, U2.%1 AS Para, M.UCASSUNTO, M.UCMENSAGEM, M.UCDATAENVIO, "
                       "M.UCDATARECEBIDO FROM %2 M LEFT JOIN %3 U1 ON U1.%4 = M.UCIDUSER_FROM LEFT JOIN %3 U2 ON "
                       "U2.%4 = M.UCIDUSER_TO WHERE M.UCIDUSER_TO = %5 AND M.UCDATARECEBIDO IS NULL ORDER BY "
                       "M.UCDATAENVIO")
            .arg(u.FieldUserName, TableMessages, u.TableName, u.FieldUserID,
                 QString::number(UserControl->CurrentUser().UserID));
    std::unique_ptr<TDataSetMemoria> ds;
    try {
        ds = UserControl->AbreConsulta(sql);
    } catch (const EUCFalhaBanco&) {
        return;  // already shown; the next login stamps them
    }
    for (ds->Primeiro(); !ds->Fim(); ds->Proximo())
        UserControl->DataConnector()->UCExecSQL(QStringLiteral("Update ") + TableMessages +
                                                QStringLiteral(" set UCDATARECEBIDO =  ") +
                                                QuotedStr(DataHoraAtual()) + QStringLiteral(" Where  UCIDMSG = ") +
                                                QString::number(ds->CampoPorNome(QStringLiteral("UCIDMSG")).ComoInteiro()));
}

// Hides the message for one side and keeps the row, so the other side's view is unchanged. False
// covers a refused confirmation as well as a missing connection, and the caller then keeps the
// message in its list.
bool TUCApplicationMessage::DeleteAppMessage(int p_IdMsg, const QString& p_From_To)
{
    // The side names a column, so only the two known sides are accepted.
    if (!UserControl || !UserControl->DataConnector() ||
        (p_From_To != QLatin1String("FROM") && p_From_To != QLatin1String("TO")))
        return false;
    if (ExibeMensagem(0, UserControl->UserSettings().AppMessages.MsgsForm_PromptDelete,
                      MSG_PERGUNTA | MSG_SIM_NAO) != RESP_SIM)
        return false;
    // The side completes the column name: "TO" gives UCSTATUS_TO.
    return UserControl->DataConnector()->UCExecSQL(QStringLiteral("UPDATE ") + TableMessages +
                                                   QStringLiteral(" SET UCSTATUS_") + p_From_To +
                                                   QStringLiteral(" = ") + QuotedStr(QStringLiteral("I")) +
                                                   QStringLiteral(" WHERE UCIdMsg = ") + QString::number(p_IdMsg));
}

// Sets or clears the read flag by message id. The result tells the window whether it may repaint
// the row.
bool TUCApplicationMessage::MarcaLida(int p_IdMsg, bool p_Lida)
{
    if (!UserControl || !UserControl->DataConnector())
        return false;
    return UserControl->DataConnector()->UCExecSQL(
        QStringLiteral("UPDATE ") + TableMessages + QStringLiteral(" SET UCSTATUS_LIDA =  ") +
        QuotedStr(p_Lida ? QStringLiteral("S") : QStringLiteral("N")) + QStringLiteral(" WHERE UCIDMSG = ") +
        QString::number(p_IdMsg));
}

// Returns the window only when it is left open without blocking. Null means there was no control,
// the first read failed, or a modal window has already been closed.
QWidget* TUCApplicationMessage::ShowMessages(bool p_Modal)
{
    if (!UserControl)
        return nullptr;
    auto* form = new TMsgsForm(*this);
    try {
        form->CarregaDados();
    } catch (const EUCFalhaBanco&) {
        // The form was never shown, so no close event would free it.
        delete form;
        return nullptr;
    }
    if (p_Modal) {
        // exec() returns after the window is closed, and the form deletes itself on close, so
        // there is no pointer left to hand out.
        form->exec();
        return nullptr;
    }
    form->show();
    return form;
}
