/*
 * Records each login as a database row and removes it again at the end. RegistraUsuarioLogado puts
 * a new id in the current user's IdLogon, and DelCurrentUser finds the row by that id, so the user
 * must be set before registering and the id kept until the delete. Writes go straight to the
 * connector and answer with a bool, while reads go through AbreConsulta, which throws on failure.
 */
#include "users/control/UCUsersLogged.h"

#include "core/data/DataSetMemoria.h"
#include "core/base/Datas.h"
#include "core/system/Estacao.h"
#include "core/base/ScriptSql.h"
#include "core/base/Texto.h"
#include "users/control/UCDataConnector.h"
#include "users/control/UCGUID.h"
#include "users/control/UserControl.h"

// The two separators take 6 of the 80 characters, leaving 74 for the three parts. A longer text
// loses its end, so the card address is cut first.
QString TUCUsersLogged::DescricaoEstacao()
{
    const QString cliente = QStringLiteral("CLIENTE");
    return (RetornaIPEstacao(cliente) + QStringLiteral(" : ") + RetornaNomeEstacao(cliente) + QStringLiteral(" : ") +
            RetornaEnderecoMAC())
        .left(TAMANHO_COMPUTADOR);
}

bool TUCUsersLogged::RegistraUsuarioLogado(const QString& p_ServidorAplicacao)
{
    if (!Active || !m_UserControl.DataConnector())
        return false;
    TUCDataConnector& conector = *m_UserControl.DataConnector();
    // Takes the time from the database, so rows written by different workstations share one clock.
    // The dataset dies at the end of this statement, so the value has to be taken out here. A
    // failed read throws before IdLogon changes.
    const TDateTime agora =
        m_UserControl.AbreConsulta(QStringLiteral("SELECT CURRENT_TIMESTAMP AS DATA_HORA FROM RDB$DATABASE"))
            ->CampoPorNome(QStringLiteral("DATA_HORA"))
            .ComoDataHora();
    TUCCurrentUser& usuario = m_UserControl.CurrentUser();
    // Overwrites the previous id, after which DelCurrentUser can no longer find the older row;
    // delete that one before registering again.
    usuario.IdLogon = TUCGUID::NovoGUIDString();
    const QString estacao = DescricaoEstacao();
    const TUCTableUsersLogged& t = m_UserControl.TableUsersLogged;
    // Names and values are paired by position, so a change to one list needs the same change in
    // the other.
    const QStringList colunas = {t.FieldLogonID,  t.FieldUserID,  t.FieldApplicationID, t.FieldMachineName,
                                 t.FieldData,     t.FieldModuloID, t.FieldDataMarcacao, t.FieldServidor_Aplicacao};
    // The same moment is stored twice, as short text and in SQL form. The short text is 8
    // characters of date, a space and 5 of time: 14 in all.
    const QStringList valores = {usuario.IdLogon,
                                 QString::number(usuario.UserID),
                                 m_UserControl.ApplicationID,
                                 estacao,
                                 agora.DataHora().toString(QStringLiteral("dd/MM/yy HH:mm")),
                                 m_UserControl.ModuloID,
                                 FormataDataHoraSQL(agora),
                                 p_ServidorAplicacao};
    QStringList citados;
    for (const QString& v : valores)
        citados << QuotedStr(v);
    if (!conector.UCExecSQL(QStringLiteral("INSERT INTO UC_USERSLOGGED (") + colunas.join(QLatin1Char(',')) +
                            QStringLiteral(") Values( ") + citados.join(QLatin1Char(',')) + QLatin1Char(')')))
        return false;
    // The INSERT has already run by now, so false from here does not mean that the row is absent.
    return conector.UCExecSQL(QStringLiteral("EXECUTE PROCEDURE SP_SET_CONTEXTO(") + QuotedStr(usuario.UserName) +
                              QLatin1Char(',') + QuotedStr(estacao) + QLatin1Char(')'));
}

// The empty-id test covers the time before a login. The id is not cleared, so a repeated call just
// matches no row.
void TUCUsersLogged::DelCurrentUser()
{
    TUCDataConnector* conector = m_UserControl.DataConnector();
    const QString idLogon = m_UserControl.CurrentUser().IdLogon.trimmed();
    if (!Active || !conector || idLogon.isEmpty())
        return;
    conector->UCExecSQL(QStringLiteral("DELETE FROM UC_USERSLOGGED WHERE %1 = %2")
                            .arg(m_UserControl.TableUsersLogged.FieldLogonID, QuotedStr(idLogon)));
}

// Without a connector the answer is false, the same as for a user with no row. Active is not
// consulted.
bool TUCUsersLogged::UsuarioJaLogado(int p_IdUser)
{
    if (!m_UserControl.DataConnector())
        return false;
    const TUCTableUsersLogged& t = m_UserControl.TableUsersLogged;
    return !m_UserControl
                .AbreConsulta(QStringLiteral("SELECT * FROM %1 WHERE %2 = %3")
                                  .arg(t.TableName, t.FieldUserID, QuotedStr(QString::number(p_IdUser))))
                ->Vazio();
}

void TUCUsersLogged::CriaTableUserLogado()
{
    if (!Active || !m_UserControl.DataConnector())
        return;
    const TUCTableUsersLogged& t = m_UserControl.TableUsersLogged;
    const TUCUserSettings& s = m_UserControl.UserSettings();
    // The first arg() call fills %1 to %9 and the second %10 to %13, so the order of the arguments
    // must follow the markers across both calls.
    m_UserControl.DataConnector()->UCExecSQL(
        QStringLiteral("CREATE TABLE %1 (%2 %3(38), %4 %5, %6 %7(50), %8 %9(50), %10 %11(14), %12 %13(50))")
            .arg(t.TableName, t.FieldLogonID, s.Type_Char(), t.FieldUserID, s.Type_Int(), t.FieldApplicationID,
                 s.Type_VarChar(), t.FieldMachineName, s.Type_VarChar())
            .arg(t.FieldData, s.Type_VarChar(), t.FieldModuloID, s.Type_VarChar()));
}
