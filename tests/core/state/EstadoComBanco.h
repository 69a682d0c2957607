/*
 * Builds in order of dependence, database, server module, client module, and takes down in
 * reverse, so the database outlives both modules.
 */
#pragma once
// A test with the server and client modules on a fresh database, the
// installation's scrambler number set and the connection state forgotten.
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/system/ArquivoIni.h"
#include "core/state/InfoConexao.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"

class TEstadoComBanco : public TTesteComBanco {
protected:
    void SetUp() override
    {
        TTesteComBanco::SetUp();
        // In the ini file before the modules are created, so the number is there from their first
        // use.
        TArquivoIni(Pasta() + "DUXOR_BANCO.INI").GravaTexto("CHAVE", "NUMERO_EMPRESA", "12345678000195");
        m_Servidor = std::make_unique<TDMServer>();
        DefineDMServer(m_Servidor.get());
        m_Cliente = std::make_unique<TDMClient>();
        DefineDMClient(m_Cliente.get());
        TInfoConexao::Reinicia();
        // Counts requests to end the application instead of ending the test run. It captures this,
        // so TearDown must remove it before the fixture goes.
        TInfoConexao::DefineFimAplicacao([this] { ++m_Fins; });
        TApresentadorGravador::Global().Limpa();
    }
    void TearDown() override
    {
        TInfoConexao::DefineFimAplicacao(nullptr);
        TInfoConexao::Reinicia();
        // The global pointer is cleared before the object is destroyed, so it does not dangle in
        // between.
        DefineDMClient(nullptr);
        m_Cliente.reset();
        DefineDMServer(nullptr);
        m_Servidor.reset();
        TTesteComBanco::TearDown();
    }
    TApresentadorGravador& Gravador() const { return TApresentadorGravador::Global(); }

    std::unique_ptr<TDMServer> m_Servidor;
    std::unique_ptr<TDMClient> m_Cliente;
    int m_Fins = 0;
};
