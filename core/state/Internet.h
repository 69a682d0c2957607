#pragma once
// The office's proxy for the outside web services: the "#CONFIG_INTERNET#"
// rows of CONFIGURACAO. The password is kept scrambled there (the scrambler
// of the stored e-mail passwords) and unscrambled only here, into memory:
// it is never logged nor shown.
#include <QString>

class TInternet {
public:
    static inline bool UsaProxy = false;
    static inline QString HostProxy;
    static inline int PortaProxy = 0;
    static inline QString UsuarioProxy;
    static inline QString SenhaProxy;

    // Clears every value (the switch off) and reads host, port (0 when not
    // a number), user and password. Without the client data module, or
    // without the installation's scrambler key, the values stay cleared (the
    // password only, for a missing key).
    static void CarregaDadosProxy();
    static void Limpa();
};
