/*
 * Runs the user-control layer's SQL through the server module and turns failures into a false
 * result, a closed dataset or an exception. Statements run through m_Connection, while datasets
 * open on the providers of m_LocalConnection. Both pointers must be set before reads; neither
 * module is deleted here.
 */
#include "users/control/UCDataConnector.h"

#include "core/data/DMServer.h"
#include "core/data/FbCliente.h"
#include "core/system/Mensagem.h"
#include "core/base/Texto.h"

TUCDBXConn::TUCDBXConn(QObject* p_Owner)
    : TUCDataConnector(p_Owner)
{
}

TUCDBXConn::~TUCDBXConn()
{
    // Emitted from this destructor because the overrides still work here; once the base destructor
    // runs, a listener could no longer execute its last statements.
    emit Removendo(this);
}

bool TUCDBXConn::UCExecSQL(const QString& p_FSQL)
{
    if (!m_Connection)
        return false;
    return m_Connection->DMS_ExecutaScriptNoBanco(p_FSQL, false) == QLatin1String("OK");
}

std::unique_ptr<TDataSetMemoria> TUCDBXConn::UCGetSQLDataset(const QString& p_FSQL)
{
    auto ds = std::make_unique<TDataSetMemoria>();
    ds->DefineServidor(m_LocalConnection);
    ds->DefineNomeProvedor(QStringLiteral("DSPConsultaPadrao"));
    ds->DefineTextoComando(p_FSQL);
    QString erro;
    try {
        ds->Abre();
        return ds;
    } catch (const EFirebird& e) {
        erro = e.Mensagem();
    } catch (const EDataSetMemoria& e) {
        erro = e.Mensagem();
    } catch (const std::exception& e) {
        erro = QString::fromLocal8Bit(e.what());
    }
    // Reached only after a caught failure, so callers must check that the dataset is open before
    // reading it.
    CaixaMensagemSistema(MENSAGEM_FALHA_CONSULTA + erro, QStringLiteral("DUXOR"), MSG_ERRO);
    return ds;
}

bool TUCDBXConn::UCFindTable(const QString& p_TableName)
{
    if (!m_Connection)
        return false;
    // The name is upper-cased and then quoted: uclog is searched as 'UCLOG'.
    m_Connection->ConsultaSQL(QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE (RDB$SYSTEM_FLAG = 0) "
                                             "AND RDB$RELATION_NAME = ") +
                              QuotedStr(p_TableName.toUpper()));
    // This dataset gets no command text; the query has to be handed over beforehand.
    TDataSetMemoria ds;
    ds.DefineServidor(m_LocalConnection);
    ds.DefineNomeProvedor(QStringLiteral("DSPConsulta"));
    QString erro;
    try {
        ds.Abre();
        return !ds.Vazio();
    } catch (const EFirebird& e) {
        erro = e.Mensagem();
    } catch (const EDataSetMemoria& e) {
        erro = e.Mensagem();
    }
    CaixaMensagemSistema(MENSAGEM_FALHA_CONSULTA + erro, QStringLiteral("DUXOR"), MSG_ERRO);
    throw EUCFalhaBanco(erro);
}

QString TUCDBXConn::GetDBObjectName()
{
    // The connection belongs to the server module, never to this connector's owner.
    return m_Connection ? QStringLiteral("DMServer.SQLConnectionServer") : QString();
}

void TUCDBXConn::UCRedefineConnection(TDMServer* p_Connection, TDMServer* p_LocalConnection)
{
    // Closes the old connection before its pointer is replaced.
    UCCloseConnection();
    m_Connection = p_Connection;
    m_LocalConnection = p_LocalConnection;
}

void TUCDBXConn::UCCloseConnection()
{
    if (m_Connection)
        m_Connection->SQLConnectionServer().Fecha();
}
