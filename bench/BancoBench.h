#pragma once
// A benchmark's fresh office database, made by criabanco, and what several
// benchmarks put on it or point the program at.
#include "core/data/FbCliente.h"
#include "core/data/Firebird.h"
#include "core/system/ArquivoIni.h"
#include "core/system/PastaPrograma.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtGlobal>
#include <QString>

#include <cstdio>
#include <functional>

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

// A benchmark's database, BENCH.FDB in a folder of its own that goes with
// this object, after the connection.
struct TBancoBench {
    QTemporaryDir pasta;
    QString arquivo = pasta.path() + QStringLiteral("/BENCH.FDB");
    TConexaoFirebird con;

    // Made fresh and opened, as AbreBancoBench.
    bool Abre(int p_PaginasCache = 0) { return AbreBancoBench(arquivo, con, p_PaginasCache); }
};

// A fresh table T_BENCH_<p_Numero> of the benchmarks that write rows: a key,
// a name, an amount and a date. Answers its name.
inline QString CriaTabelaDeInsercoes(TConexaoFirebird& p_Con, int p_Numero)
{
    const QString tabela = QStringLiteral("T_BENCH_%1").arg(p_Numero);
    p_Con.Executa(QStringLiteral("CREATE TABLE %1 (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), "
                                 "VALOR NUMERIC(15,2), DATA DATE)")
                      .arg(tabela));
    return tabela;
}

// The rows of a benchmark's table: CARTORIO_BENCH_LINHAS, else p_Padrao.
inline int LinhasBench(int p_Padrao = 1000000)
{
    return qEnvironmentVariableIsSet("CARTORIO_BENCH_LINHAS") ? qEnvironmentVariableIntValue("CARTORIO_BENCH_LINHAS")
                                                               : p_Padrao;
}

// The database opened and its table of LinhasBench() rows filled by
// p_Preenche, announced first ("criando 1000000 <p_Que>..."); false when the
// database could not be made.
inline bool AbreBancoDeLinhas(TBancoBench& p_Banco, const char* p_Que,
                              const std::function<void(TConexaoFirebird&, int p_Linhas)>& p_Preenche)
{
    if (!p_Banco.Abre())
        return false;
    const int linhas = LinhasBench();
    std::printf("criando %d %s...\n", linhas, p_Que);
    std::fflush(stdout);
    p_Preenche(p_Banco.con, linhas);
    return true;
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

// The forms of a benchmark drawn offscreen, unless QT_QPA_PLATFORM names a
// platform; before the application is made.
inline void FormulariosForaDaTela()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
