#pragma once
// Runs one SQL script (statements followed by the script separator) on a
// connection, every statement in one transaction: "OK" after the commit, or
// the failing statement with Firebird's own message after the rollback.
// It never raises: every failure comes back as its answer text, and the
// connection keeps Firebird's error codes of it (CodigosUltimoErro).
#include <QString>

#include <vector>

class TConexaoFirebird;
class TComandoFirebird;

class TTransacoesBancoDados {
public:
    static QString TDB_ExecutaScriptNoBanco(const QString& AScript, TConexaoFirebird& p_SQLConnnection,
                                            bool p_TimmerThread);

    // The same, then each prepared statement of the list in order, in the
    // same transaction. Each must belong to p_SQLConnnection: a statement of
    // another connection is refused before anything runs.
    static QString TDB_ExecutaScriptNoBanco(const QString& AScript, TConexaoFirebird& p_SQLConnnection,
                                            const std::vector<TComandoFirebird*>& p_ObjListSQLDataSet,
                                            bool p_TimmerThread);

    static inline const QString RESPOSTA_OK = QStringLiteral("OK");
};
