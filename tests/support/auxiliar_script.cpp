// Runs a long script through the executor on a database, for the tests that
// end a process in the middle of one: auxiliar_script DATABASE
#include "core/data/FbCliente.h"
#include "core/data/TransacoesBancoDados.h"
#include "core/base/ScriptSql.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    TConexaoFirebird con;
    TParametrosConexao p;
    p.database = QString::fromLocal8Bit(argv[1]);
    con.DefineParametros(p);
    con.Abre();
    QString script;
    for (int i = 1; i <= 500; ++i)
        script += QStringLiteral("INSERT INTO T_LONGO (ID) VALUES (%1); ").arg(i) + SeparadorScript();
    // A statement that keeps the transaction open for minutes.
    script += QStringLiteral("EXECUTE BLOCK AS DECLARE I BIGINT = 0; BEGIN WHILE (I < 4000000000) DO I = I + 1; END; ") +
              SeparadorScript();
    std::printf("INICIO\n");
    std::fflush(stdout);
    const QString r = TTransacoesBancoDados::TDB_ExecutaScriptNoBanco(script, con, false);
    std::printf("FIM %s\n", r.toLocal8Bit().constData());
    return 0;
}
