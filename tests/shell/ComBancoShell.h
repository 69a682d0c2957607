#pragma once
// A fresh database with the program's server and client modules on it, as the
// main window makes them.
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "tests/support/BancoTeste.h"

class TTesteShellComBanco : public TTesteComBanco {
protected:
    void SetUp() override
    {
        TTesteComBanco::SetUp();
        m_Servidor = std::make_unique<TDMServer>();
        DefineDMServer(m_Servidor.get());
        m_Cliente = std::make_unique<TDMClient>();
        DefineDMClient(m_Cliente.get());
    }
    void TearDown() override
    {
        DefineDMClient(nullptr);
        m_Cliente.reset();
        DefineDMServer(nullptr);
        m_Servidor.reset();
        TTesteComBanco::TearDown();
    }
    std::unique_ptr<TDMServer> m_Servidor;
    std::unique_ptr<TDMClient> m_Cliente;
};
