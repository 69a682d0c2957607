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
#include <functional>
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
    QString enderecoHardware;  // the current one, as the system writes it, "aa:bb:cc:dd:ee:ff"
    // How the current address came (the kernel's addr_assign_type): 0 the
    // card's own, 1 random, 2 taken from another device, 3 set by hand.
    int tipoAtribuicao = 0;
    QString enderecoPermanente;  // the card's own when the current one is not; empty when unknown
    QStringList enderecosIPv4;
};

// The permanent hardware address of an interface as its driver tells it
// (ethtool's); empty when it cannot tell.
using TLeEnderecoPermanente = std::function<QString(const QString& p_Interface)>;
QString EnderecoPermanenteEthtool(const QString& p_Interface);

// The interfaces of the system tree p_PastaSysNet (/sys/class/net/ or a test
// copy of it), ordered by name; IPv4 addresses from the running system.
QList<TInterfaceRede> InterfacesRede(const QString& p_PastaSysNet = QStringLiteral("/sys/class/net/"),
                                     const TLeEnderecoPermanente& p_LePermanente = EnderecoPermanenteEthtool);
// The card address "AA-BB-CC-DD-EE-FF" that keys this workstation's settings:
// the first physical, non-loopback Ethernet or wireless interface by name,
// up or not, with its permanent address (so that a cable unplugged, a
// randomised wireless address or a card in a bridge keep the key); empty
// when none.
QString EscolheEnderecoMAC(const QList<TInterfaceRede>& p_Interfaces);
// The first IPv4 address of that card when it is up; else of the first
// active physical interface, else of any active interface (loopback and
// link-local skipped).
QString EscolheIPLocal(const QList<TInterfaceRede>& p_Interfaces);

// "CLIENTE" is the workstation program; only it follows remote sessions.
bool EhSessaoTerminal(const QString& p_TipoAplicacao);
QString RetornaIPClienteTerminal();
QString RetornaIPEstacao(const QString& p_TipoAplicacao);
QString RetornaEnderecoMAC();
QString RetornaNomeEstacao(const QString& p_TipoAplicacao);
// The operating system's name upper-cased and its version word ("DEBIAN 12"),
// whatever the system: the name is the one every caller knows it by.
QString RetornaVersaoWindows();
