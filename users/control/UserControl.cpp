/*
 * Sets up the user-control component and gives the classes around it their database access. The
 * program sets the connector, the ids and the table names, then calls Loaded, which checks them
 * and, with AutoStart, reaches Execute at once or through a timer that polls for the connection.
 * Selects pass through AbreConsulta, so a failed read becomes an exception instead of an empty
 * result. The current login's row is deleted when the connector announces its removal or when the
 * component is destroyed.
 */
#include "users/control/UserControl.h"

#include "core/data/RelogioPrograma.h"
#include "core/system/Estacao.h"
#include "core/base/Texto.h"
#include "core/base/Texto.h"
#include "users/control/UCDataConnector.h"

#include <pwd.h>
#include <unistd.h>

// UsersLogged receives a reference to an object still under construction; it may store it but not
// use it yet.
TUserControl::TUserControl(QObject* p_Owner)
    : QObject(p_Owner)
    , UsersLogged(*this)
{
    m_UserSettings.PreencheVazios(m_Language);
    // Checks 20 times a second once started; only Loaded starts it.
    m_EsperaConexao.setInterval(50);
    // The connector is tested on each tick because it can be removed during the wait; the timer
    // then keeps running until a connector with a connection appears.
    connect(&m_EsperaConexao, &QTimer::timeout, this, [this] {
        if (m_DataConnector && m_DataConnector->UCFindDataConnection())
            Execute();
    });
}

TUserControl::~TUserControl()
{
    // Has to happen in the destructor body, while the connector pointer and the current user, both
    // needed by the delete, still exist.
    UsersLogged.DelCurrentUser();
}

void TUserControl::SetLanguage(TUCLanguage p_Idioma)
{
    // Kept as well as applied, because the configuration errors are looked up in this language.
    m_Language = p_Idioma;
    m_UserSettings.AplicaIdioma(p_Idioma);
}

void TUserControl::SetDataConnector(TUCDataConnector* p_Conector)
{
    // Dropping the old connection first keeps a replaced connector from calling back, and setting
    // the same connector twice still leaves a single connection.
    if (m_DataConnector)
        disconnect(m_DataConnector, &TUCDataConnector::Removendo, this, nullptr);
    m_DataConnector = p_Conector;
    if (p_Conector)
        connect(p_Conector, &TUCDataConnector::Removendo, this, &TUserControl::ConectorRemovido);
}

void TUserControl::ConectorRemovido(TUCDataConnector* p_Conector)
{
    if (p_Conector != m_DataConnector)
        return;
    // The delete goes through m_DataConnector, so it must come before the pointer is cleared. User
    // id 0 means that nobody is logged in.
    if (m_CurrentUser.UserID != 0)
        UsersLogged.DelCurrentUser();
    m_DataConnector = nullptr;
}

void TUserControl::VerificaTabelas() const
{
    // Throws on the first problem, so the checks below need no else. An empty FieldEmail gives the
    // users-table text, a line break and "FieldEmail***".
    const auto erro = [this](const char* p_Chave, const char* p_Propriedade) {
        QString texto = TextoIdioma(m_Language, QString::fromLatin1(p_Chave));
        if (p_Propriedade)
            texto += QStringLiteral("\r\n") + QString::fromLatin1(p_Propriedade) + QStringLiteral("***");
        throw EUserControl(texto);
    };
    const TUCTableUsers& u = TableUsers;
    if (u.TableName.isEmpty())
        erro("MsgExceptUsersTable", nullptr);
    // Pairs a pointer to each setting with the name shown in the error; a new required column
    // needs a row here to be checked.
    const std::pair<const QString*, const char*> colunasUsuarios[] = {
        {&u.FieldUserID, "FieldUserID"},       {&u.FieldUserName, "FieldUserName"},
        {&u.FieldLogin, "FieldLogin"},         {&u.FieldPassword, "FieldPassword"},
        {&u.FieldEmail, "FieldEmail"},         {&u.FieldPrivileged, "FieldPrivileged"},
        {&u.FieldTypeRec, "FieldTypeRec"},     {&u.FieldProfile, "FieldProfile"},
        {&u.FieldKey, "FieldKey"},
    };
    for (const auto& [campo, nome] : colunasUsuarios)
        if (campo->isEmpty())
            erro("MsgExceptUsersTable", nome);
    const TUCTableRights& r = TableRights;
    if (r.TableName.isEmpty())
        erro("MsgExceptRightsTable", nullptr);
    // The user column of the rights table has always been reported under this name.
    const std::pair<const QString*, const char*> colunasDireitos[] = {
        {&r.FieldUserID, "FieldProfile"},
        {&r.FieldModule, "FieldModule"},
        {&r.FieldComponentName, "FieldComponentName"},
        {&r.FieldFormName, "FieldFormName"},
        {&r.FieldKey, "FieldKey"},
    };
    for (const auto& [campo, nome] : colunasDireitos)
        if (campo->isEmpty())
            erro("MsgExceptRightsTable", nome);
}

// Configuration errors are thrown before the signal, so slots of OnStartApplication run with
// settings that passed the checks. AutoStart is read after it, so a directly connected slot can
// still change it. Without AutoStart, calling Execute is left to the program.
void TUserControl::Loaded()
{
    if (!m_DataConnector)
        throw EUserControl(TextoIdioma(m_Language, QStringLiteral("MsgExceptConnector")));
    if (ApplicationID.isEmpty())
        throw EUserControl(TextoIdioma(m_Language, QStringLiteral("MsgExceptAppID")));
    if (ModuloID.isEmpty())
        throw EUserControl(TextoIdioma(m_Language, QStringLiteral("MsgExceptModuloID")));
    VerificaTabelas();
    emit OnStartApplication();
    if (!AutoStart)
        return;
    // The start-up work waits in the main thread for the connection; no thread is needed for that.
    if (m_DataConnector->UCFindDataConnection())
        Execute();
    else
        m_EsperaConexao.start();
}

void TUserControl::Execute()
{
    // Stops the polling so that later ticks do not run Execute again; harmless when the timer was
    // never started.
    m_EsperaConexao.stop();
    m_Iniciado = true;
}

std::unique_ptr<TDataSetMemoria> TUserControl::AbreConsulta(const QString& p_Sql)
{
    if (!m_DataConnector)
        throw EUCFalhaBanco(TextoIdioma(m_Language, QStringLiteral("MsgExceptConnector")));
    auto ds = m_DataConnector->UCGetSQLDataset(p_Sql);
    // A null dataset and an inactive one are treated alike, so callers can use the result without
    // testing it. The exception carries the SQL text, and the caller owns the returned dataset.
    if (!ds || !ds->Ativo())
        throw EUCFalhaBanco(p_Sql);
    return ds;
}

// The message is cut to 250 characters before it is quoted, so the cut can never remove the
// closing quote. Before a login the row carries whatever user id the current user holds.
void TUserControl::Log(const QString& p_Msg, int p_Level)
{
    if (!LogControl.Active || !m_DataConnector)
        return;
    // Year first and fixed at 14 digits, so sorting the stored text also sorts by time.
    const QString data = RelogioPrograma::Agora().toString(QStringLiteral("yyyyMMddHHmmss"));
    // One arg() call: a "%1" typed in the message must stay as typed.
    m_DataConnector->UCExecSQL(QStringLiteral("INSERT INTO %1 (UCAPPLICATIONID, IDUSER, UCMENSAGEM, UCDATA, UCNIVEL) "
                                              "VALUES (%2, %3, %4, %5, %6)")
                                   .arg(LogControl.TableLog, QuotedStr(ApplicationID),
                                        QString::number(m_CurrentUser.UserID), QuotedStr(p_Msg.left(250)),
                                        QuotedStr(data), QString::number(p_Level)));
}

bool TUserControl::ExisteUsuario(const QString& p_Login)
{
    // arg() replaces both uses of %1 with the login column. Record type is not filtered, so any
    // row with that login counts, not only those of type 'U'.
    auto ds = AbreConsulta(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = %3")
                               .arg(TableUsers.FieldLogin, TableUsers.TableName, QuotedStr(p_Login)));
    return !ds->Vazio();
}

QStringList TUserControl::GetAllUsers(bool p_Names)
{
    const QString coluna = p_Names ? TableUsers.FieldUserName : TableUsers.FieldLogin;
    // Sorted by user name even when logins are returned, so the list of logins may not look
    // alphabetical.
    auto ds = AbreConsulta(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 'U' ORDER BY %4")
                               .arg(coluna, TableUsers.TableName, TableUsers.FieldTypeRec, TableUsers.FieldUserName));
    QStringList lista;
    for (ds->Primeiro(); !ds->Fim(); ds->Proximo())
        lista << ds->Campo(0).ComoTexto();
    return lista;
}

QString TUserControl::GetLocalUserName()
{
    // getpwuid returns a pointer to storage that a later call may overwrite, so the name is copied
    // at once. It is null when the effective user id has no entry, which gives an empty text.
    const passwd* pw = getpwuid(geteuid());
    return pw && pw->pw_name ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

QString TUserControl::GetLocalIP()
{
    return EscolheIPLocal(InterfacesRede(FonteEstacao().pastaSysNet));
}
