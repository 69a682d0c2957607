#pragma once
// A fresh database with the program's server and client modules on it, as the
// main window makes them.
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "tests/support/BancoTeste.h"

class TTesteShellComBanco : public TTesteComServidor {
protected:
    TTesteShellComBanco()
        : TTesteComServidor(true)
    {
    }
};
