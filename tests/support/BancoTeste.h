#pragma once
// Test fixtures: a temporary program folder, and a fresh office database made
// by criabanco from db/ (embedded, or on the Firebird server when a test asks
// for it).
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/data/FbCliente.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class TApresentadorGravador;

// A temporary folder that is the program's folder while the object lives.
class TPastaProgramaTeste {
public:
    TPastaProgramaTeste();
    ~TPastaProgramaTeste();
    QString Pasta() const;  // ends with "/"
    // Writes the workstation file with [CLIENTE] SERVIDOR and BANCO.
    void GravaArquivoEstacao(const QString& p_Servidor, const QString& p_Banco) const;

private:
    QTemporaryDir m_Dir;
};

namespace BancoTeste {
// Runs criabanco for the address; the empty text on success, else its output.
QString ExecutaCriaBanco(const QString& p_Endereco, const QString& p_Usuario = QString(),
                         const QString& p_Senha = QString());

// A fresh embedded database at p_Caminho, copied from a template made once
// by criabanco.
void CriaBancoLocal(const QString& p_Caminho);

// The Firebird server for tests that need several processes on one database:
// CARTORIO_TESTE_SERVIDOR names its host ("localhost"), and
// CARTORIO_TESTE_SENHA the SYSDBA password. Empty when none is set.
QString ServidorTeste();
QString SenhaServidorTeste();
// A folder the server's own user can create databases in.
QString PastaParaServidor();
// The plan Firebird chooses for a statement on the connection ("PLAN (...)"),
// the statement prepared and never run.
QString Plano(TConexaoFirebird& p_Conexao, const QString& p_Sql);
// Every index of these tables weighed again from the rows they hold, so
// that the optimizer plans as it would on an office's own tables.
void AtualizaEstatisticas(TConexaoFirebird& p_Conexao, const QStringList& p_Tabelas);
}  // namespace BancoTeste

// A test with its own program folder, a fresh embedded database, the
// workstation file pointing at it and the connection address reset.
class TTesteComBanco : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString CaminhoBanco() const { return m_Caminho; }
    QString Pasta() const { return m_Pasta->Pasta(); }
    // A new open connection to the test database.
    std::unique_ptr<TConexaoFirebird> NovaConexao() const;
    // The first column of the first row of a select.
    QVariant Escalar(const QString& p_Sql) const;
    // Runs one statement on a connection of its own.
    void Sql(const QString& p_Sql) const { NovaConexao()->Executa(p_Sql); }
    // Several connections at once, as several workstations: each of
    // p_Conexoes connections, started together, runs the select p_Vezes times;
    // answers the first column of every answer.
    std::vector<qint64> ValoresConcorrentes(const QString& p_Sql, int p_Conexoes, int p_Vezes) const;

    std::unique_ptr<TPastaProgramaTeste> m_Pasta;
    QString m_Caminho;
    QString m_SenhaBanco;  // the server's, once the test has moved there
};

// The same with the in-process server module installed, and the client
// module too when the test's forms or state classes read through it; the
// recorded messages start empty.
class TTesteComServidor : public TTesteComBanco {
protected:
    explicit TTesteComServidor(bool p_ComCliente = false)
        : m_ComCliente(p_ComCliente)
    {
    }
    void SetUp() override;
    void TearDown() override;
    TApresentadorGravador& Gravador() const;
    // Moves the test to a fresh database of its own on the Firebird server
    // (named after p_Nome and this process), with the credentials written
    // beside the program and both modules reopened on it: its address, or
    // the empty text when no server is set (the caller skips). The file goes
    // at the end of the test.
    QString PassaParaServidor(const QString& p_Nome);

    std::unique_ptr<TDMServer> m_Servidor;
    std::unique_ptr<TDMClient> m_Cliente;

private:
    bool m_ComCliente;
    QString m_ArquivoServidor;
};
