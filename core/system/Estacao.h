#pragma once
// Which computer a user works on: its name, its IPv4 address, its network
// card address, and, when the program runs in a remote session (SSH, a remote
// X display, a remote login session), the remote client's name and address.
//
// The remote client is found, in this order:
//   1. the process environment: SSH_CONNECTION or SSH_CLIENT (the client's
//      address is the first field), else a DISPLAY that names another host
//      ("pc-balcao:0"; ":0", "unix:0", "localhost:..." and this machine's own
//      name are local);
//   2. the login manager's record of the session (XDG_SESSION_ID, else the
//      process's audit session number): REMOTE=1 and REMOTE_HOST.
// No client found means a local console.
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Where the session's facts are read. The program reads its own; tests set
// theirs with DefineFonteEstacao.
struct TFonteEstacao {
    QProcessEnvironment ambiente;
    QString pastaSessoes;     // login manager's session records, ends with "/"
    QString arquivoIdSessao;  // the process's audit session number
    QString nomeMaquina;      // this machine's name
    QString pastaSysNet;      // network interfaces, ends with "/"

    static TFonteEstacao DoSistema();
};
TFonteEstacao FonteEstacao();
void DefineFonteEstacao(const TFonteEstacao& p_Fonte);
void RestauraFonteEstacao();

// A network interface as the card and address choice sees it.
struct TInterfaceRede {
    QString nome;
    bool ethernetOuSemFio = false;
    bool ativa = false;
    bool loopback = false;
    bool fisica = false;       // backed by a device (not a bridge, veth, tunnel, ...)
    QString enderecoHardware;  // as the system writes it, "aa:bb:cc:dd:ee:ff"
    QStringList enderecosIPv4;
};

// The machine's interfaces, ordered by name.
QList<TInterfaceRede> InterfacesRede(const QString& p_PastaSysNet = QStringLiteral("/sys/class/net/"));
// The card address "AA-BB-CC-DD-EE-FF" of the first active, non-loopback,
// physical Ethernet or wireless interface of the list; empty when none.
QString EscolheEnderecoMAC(const QList<TInterfaceRede>& p_Interfaces);
// The first IPv4 address of that card; else of the first active physical
// interface, else of any active interface (loopback and link-local skipped).
QString EscolheIPLocal(const QList<TInterfaceRede>& p_Interfaces);

// "CLIENTE" is the workstation program; only it follows remote sessions.
bool EhSessaoTerminal(const QString& p_TipoAplicacao);
QString RetornaIPClienteTerminal();
QString RetornaIPEstacao(const QString& p_TipoAplicacao);
QString RetornaEnderecoMAC();
QString RetornaNomeEstacao(const QString& p_TipoAplicacao);
// The operating system's name upper-cased and its version word ("DEBIAN 12").
QString RetornaVersaoWindows();
