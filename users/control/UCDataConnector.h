#pragma once
// The user-control layer's only road to the database: statements go in as
// text, datasets come back. TUCDBXConn runs them on the in-process server
// module and its providers.
#include "core/data/DataSetMemoria.h"

#include <QObject>
#include <QString>

#include <memory>
#include <stdexcept>

class TDMServer;

// A read that failed; its message has already been shown, so the caller
// only stops.
class EUCFalhaBanco : public std::runtime_error {
public:
    explicit EUCFalhaBanco(const QString& p_Mensagem)
        : std::runtime_error(p_Mensagem.toStdString())
    {
    }
};

class TUCDataConnector : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // True when the statement ran ("OK"); a failure was shown by the server module.
    virtual bool UCExecSQL(const QString& p_FSQL) = 0;
    virtual bool UCFindTable(const QString& p_TableName) = 0;
    virtual bool UCFindDataConnection() = 0;
    virtual QString GetDBObjectName() = 0;
    virtual QString GetTransObjectName() = 0;
    virtual void UCRedefineConnection(TDMServer* p_Connection, TDMServer* p_LocalConnection) = 0;
    virtual void UCCloseConnection() = 0;
    // A new dataset owned by the caller; when the query fails the message has
    // been shown and the dataset comes back closed.
    virtual std::unique_ptr<TDataSetMemoria> UCGetSQLDataset(const QString& p_FSQL) = 0;

signals:
    // Raised first thing while the connector goes, so whoever holds it can
    // still run its last statements through it.
    void Removendo(TUCDataConnector* p_Conector);
};

class TUCDBXConn : public TUCDataConnector {
    Q_OBJECT
public:
    explicit TUCDBXConn(QObject* p_Owner = nullptr);
    ~TUCDBXConn() override;

    // The module whose connection runs the statements, and the one whose
    // providers serve the datasets (not owned; usually both the main module).
    TDMServer* Connection() const { return m_Connection; }
    void SetConnection(TDMServer* p_Connection) { m_Connection = p_Connection; }
    TDMServer* LocalConnection() const { return m_LocalConnection; }
    void SetLocalConnection(TDMServer* p_LocalConnection) { m_LocalConnection = p_LocalConnection; }
    QString SchemaName;

    bool UCExecSQL(const QString& p_FSQL) override;
    bool UCFindTable(const QString& p_TableName) override;
    bool UCFindDataConnection() override { return m_Connection != nullptr; }
    QString GetDBObjectName() override;
    QString GetTransObjectName() override { return QString(); }
    void UCRedefineConnection(TDMServer* p_Connection, TDMServer* p_LocalConnection) override;
    void UCCloseConnection() override;
    std::unique_ptr<TDataSetMemoria> UCGetSQLDataset(const QString& p_FSQL) override;

    static inline const QString MENSAGEM_FALHA_CONSULTA = QStringLiteral(
        "Não foi possível se conectar o banco de dados\r\nVerifique sua conexão de rede.\r\nErro ocorrido:\r\n");

private:
    TDMServer* m_Connection = nullptr;
    TDMServer* m_LocalConnection = nullptr;
};
