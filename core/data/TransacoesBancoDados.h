#pragma once
// Runs one SQL script (statements followed by the script separator) on a
// connection, every statement in one transaction: "OK" after the commit, or
// the failing statement with Firebird's own message after the rollback.
// It never raises: every failure comes back as its answer text, and the
// connection keeps Firebird's error codes of it (CodigosUltimoErro).
#include <QString>
#include <QVariant>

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

    // One statement, by the road every statement of a script takes: a long
    // statement sends its long texts as parameters, so that no literal or
    // statement limit of Firebird cuts it. Runs in the connection's open
    // transaction (or in one of its own); answers the values of its output
    // row when p_ComSaida (NULLs without a row). Raises EFirebird.
    static std::vector<QVariant> TDB_ExecutaComando(TConexaoFirebird& p_Con, const QString& p_Comando,
                                                    bool p_ComSaida = false);

    static inline const QString RESPOSTA_OK = QStringLiteral("OK");
};
