#pragma once
// A fresh office database made by criabanco for a benchmark, opened on the
// given connection.
#include "core/data/FbCliente.h"
#include "core/data/Firebird.h"
#include "core/system/ArquivoIni.h"
#include "core/system/PastaPrograma.h"

#include <QProcess>
#include <QtGlobal>
#include <QString>

// p_PaginasCache, when given, is written into the database's header (gfix
// -buffers), as an office's administrator sizes the cache of a large database.
inline bool AbreBancoBench(const QString& p_Banco, TConexaoFirebird& p_Con, int p_PaginasCache = 0)
{
    if (QProcess::execute(QStringLiteral(CRIABANCO_EXE), {p_Banco}) != 0)
        return false;
    if (p_PaginasCache > 0 &&
        QProcess::execute(QStringLiteral("gfix"), {QStringLiteral("-buffers"), QString::number(p_PaginasCache), p_Banco}) != 0)
        return false;
    TParametrosConexao p;
    p.database = p_Banco;
    p_Con.DefineParametros(p);
    p_Con.Abre();
    return true;
}

// The rows of a benchmark's table: CARTORIO_BENCH_LINHAS, else p_Padrao.
inline int LinhasBench(int p_Padrao = 1000000)
{
    return qEnvironmentVariableIsSet("CARTORIO_BENCH_LINHAS") ? qEnvironmentVariableIntValue("CARTORIO_BENCH_LINHAS")
                                                               : p_Padrao;
}

// The program folder p_Pasta with its workstation file on the embedded
// database p_Banco, so that a server module made afterwards opens it.
inline void ApontaProgramaParaBanco(const QString& p_Pasta, const QString& p_Banco)
{
    DefinePastaPrograma(p_Pasta);
    TArquivoIni ini(p_Pasta + QStringLiteral("/DUXOR_CLIENTE.INI"));
    ini.GravaTexto(QStringLiteral("CLIENTE"), QStringLiteral("SERVIDOR"), QString());
    ini.GravaTexto(QStringLiteral("CLIENTE"), QStringLiteral("BANCO"), p_Banco);
    TFirebird::DefineEnderecoBanco(TFirebird::CARREGAR);
}
