#pragma once
// A fresh office database made by criabanco for a benchmark, opened on the
// given connection.
#include "core/data/FbCliente.h"

#include <QProcess>
#include <QString>

inline bool AbreBancoBench(const QString& p_Banco, TConexaoFirebird& p_Con)
{
    if (QProcess::execute(QStringLiteral(CRIABANCO_EXE), {p_Banco}) != 0)
        return false;
    TParametrosConexao p;
    p.database = p_Banco;
    p_Con.DefineParametros(p);
    p_Con.Abre();
    return true;
}
