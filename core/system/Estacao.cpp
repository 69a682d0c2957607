/*
 * Works out which workstation the program runs on: its name, IP address, MAC address and system
 * version. One path looks for a remote client, first in the process environment and then in the
 * login manager's session file. The other lists the network interfaces from the system tree and
 * picks a card from that list. Both take their inputs from a TFonteEstacao, which
 * DefineFonteEstacao can replace and a mutex guards. Results are not cached, so each call reads
 * the sources again.
 */
#include "core/system/Estacao.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <QHostAddress>
#include <QMutex>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSysInfo>

#include <algorithm>
#include <cstring>
#include <optional>

#include <linux/ethtool.h>
#include <linux/sockios.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QMutex g_TravaEstacao;
// Empty means that the real system is read.
std::optional<TFonteEstacao> g_FonteEstacao;

const QString TIPO_CLIENTE = QStringLiteral("CLIENTE");

struct TClienteRemoto {
    bool remoto = false;
    QString nome;
    QString endereco;  // as found: an address or a host name
};

// Addresses that do not identify the machine to others: loopback, link-local, or no address.
bool EhEnderecoLocal(const QHostAddress& p_Endereco)
{
    return p_Endereco.isLoopback() || p_Endereco.isLinkLocal() || p_Endereco.isNull();
}

// An address text as the routines answer it: IPv4 as a.b.c.d (also when
// written as an IPv4-mapped IPv6 address), IPv6 as Qt writes it, a host name
// as it is written: a name lookup could hold the start-up for as long as the
// resolver waits.
QString TextoEndereco(const QString& p_Endereco)
{
    const QString texto = p_Endereco.trimmed();
    if (texto.isEmpty())
        return QString();
    const QHostAddress endereco(texto);
    // A text that does not parse as an address gives a null QHostAddress and is returned as a host
    // name.
    if (endereco.isNull())
        return texto;
    bool ok = false;
    const quint32 v4 = endereco.toIPv4Address(&ok);
    if (ok)
        return QHostAddress(v4).toString();
    return endereco.toString();
}

// The SSH variables list the client's address first, then ports and other fields, so "A 5000 B 22"
// gives "A".
QString PrimeiroCampo(const QString& p_Texto)
{
    return p_Texto.trimmed().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
}

// The host part of DISPLAY when it names another machine; empty otherwise.
QString HostRemotoDoDisplay(const QString& p_Display, const QString& p_NomeMaquina)
{
    // The last colon is the one before the display number; an IPv6 host has colons of its own.
    // Zero or less covers a text without a colon and the local form ":0". "host:10.0" gives
    // "host".
    const int doisPontos = p_Display.lastIndexOf(QLatin1Char(':'));
    if (doisPontos <= 0)
        return QString();
    QString host = p_Display.left(doisPontos).trimmed();
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    // These forms all mean this machine: a socket path, "unix", "localhost", or its own name. The
    // first label is compared too, so "pc1.lan" matches the machine name "pc1".
    if (host.isEmpty() || host.startsWith(QLatin1Char('/')) || host.endsWith(QLatin1String("/unix"))
        || host.compare(QLatin1String("unix"), Qt::CaseInsensitive) == 0
        || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
        || host.compare(p_NomeMaquina, Qt::CaseInsensitive) == 0
        || host.section(QLatin1Char('.'), 0, 0).compare(p_NomeMaquina, Qt::CaseInsensitive) == 0)
        return QString();
    const QHostAddress endereco(host);
    if (!endereco.isNull() && endereco.isLoopback())
        return QString();
    return host;
}

// Step 1: what the process environment tells.
TClienteRemoto ClienteDoAmbiente(const TFonteEstacao& p_Fonte)
{
    TClienteRemoto cliente;
    // SSH is tested before DISPLAY because a forwarded display usually names localhost and would
    // hide the remote client.
    QString ssh = PrimeiroCampo(p_Fonte.ambiente.value(QStringLiteral("SSH_CONNECTION")));
    if (ssh.isEmpty())
        ssh = PrimeiroCampo(p_Fonte.ambiente.value(QStringLiteral("SSH_CLIENT")));
    if (!ssh.isEmpty()) {
        cliente.remoto = true;
        cliente.endereco = ssh;
        cliente.nome = TextoEndereco(ssh);
        return cliente;
    }
    const QString host = HostRemotoDoDisplay(p_Fonte.ambiente.value(QStringLiteral("DISPLAY")), p_Fonte.nomeMaquina);
    if (!host.isEmpty()) {
        cliente.remoto = true;
        cliente.nome = host;
        cliente.endereco = host;
    }
    return cliente;
}

// The environment variable wins; the file is read only when it is blank. Returns empty when there
// is no usable session number.
QString NumeroSessao(const TFonteEstacao& p_Fonte)
{
    QString numero = p_Fonte.ambiente.value(QStringLiteral("XDG_SESSION_ID")).trimmed();
    if (numero.isEmpty() && !p_Fonte.arquivoIdSessao.isEmpty()) {
        QFile arquivo(p_Fonte.arquivoIdSessao);
        if (arquivo.open(QIODevice::ReadOnly))
            numero = QString::fromLatin1(arquivo.readAll()).trimmed();
        // The largest 32-bit value, 2^32 - 1, is how the kernel writes an unset session.
        if (numero == QLatin1String("4294967295"))  // no audit session
            numero.clear();
    }
    // The result is appended to a folder path, so only letters, digits, "_" and "-" may pass; a
    // text such as "../x" gives empty.
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return valido.match(numero).hasMatch() ? numero : QString();
}

// Step 2: the login manager's record of this session.
TClienteRemoto ClienteDaSessao(const TFonteEstacao& p_Fonte)
{
    TClienteRemoto cliente;
    const QString numero = NumeroSessao(p_Fonte);
    if (numero.isEmpty() || p_Fonte.pastaSessoes.isEmpty())
        return cliente;
    // Joined without a separator, so pastaSessoes must end in "/".
    QFile arquivo(p_Fonte.pastaSessoes + numero);
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
        return cliente;
    QString host;
    // Reads to the end because the host counts only together with REMOTE=1, and the two lines may
    // come in either order.
    while (!arquivo.atEnd()) {
        const QString linha = QString::fromUtf8(arquivo.readLine()).trimmed();
        if (linha == QLatin1String("REMOTE=1"))
            cliente.remoto = true;
        else if (linha.startsWith(QLatin1String("REMOTE_HOST=")))
            host = linha.mid(12).trimmed();
    }
    // A remote session without a host line stays remote with empty name and address; callers must
    // allow for that.
    if (cliente.remoto) {
        cliente.nome = host;
        cliente.endereco = host;
    }
    return cliente;
}

// The session file is not consulted when the environment already shows a remote client.
TClienteRemoto ClienteRemoto(const TFonteEstacao& p_Fonte)
{
    const TClienteRemoto doAmbiente = ClienteDoAmbiente(p_Fonte);
    return doAmbiente.remoto ? doAmbiente : ClienteDaSessao(p_Fonte);
}

// Does not ask whether the card is up, so an interface that is down can still supply the MAC
// address.
bool CartaoCandidato(const TInterfaceRede& p_Interface)
{
    return !p_Interface.loopback && p_Interface.fisica && p_Interface.ethernetOuSemFio;
}

QString LeArquivoSys(const QString& p_Caminho)
{
    QFile f(p_Caminho);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(f.read(256)).trimmed();
}

// A number of the system tree: decimal, or hexadecimal with "0x".
uint NumeroSys(const QString& p_Texto, bool* p_Ok)
{
    if (p_Texto.startsWith(QLatin1String("0x")))
        return p_Texto.mid(2).toUInt(p_Ok, 16);
    return p_Texto.toUInt(p_Ok, 10);
}

// Values of the kernel's interface flags and hardware types, to compare with the numbers in the
// system tree. Wireless cards normally report the Ethernet type as well.
constexpr uint IFF_UP_SYS = 0x1;
constexpr uint IFF_LOOPBACK_SYS = 0x8;
constexpr uint ARPHRD_ETHER_SYS = 1;
constexpr uint ARPHRD_LOOPBACK_SYS = 772;

// Brings both notations to one form: "aa:bb:cc:dd:ee:ff" becomes "AA-BB-CC-DD-EE-FF". Any other
// length and the all-zero address give empty, which callers read as no address.
QString FormataMAC(const QString& p_Endereco)
{
    static const QRegularExpression formato(QStringLiteral("^([0-9A-F]{2}-){5}[0-9A-F]{2}$"));
    QString mac = p_Endereco.trimmed().toUpper();
    mac.replace(QLatin1Char(':'), QLatin1Char('-'));
    if (!formato.match(mac).hasMatch() || mac == QLatin1String("00-00-00-00-00-00"))
        return QString();
    return mac;
}

// The address an interface gives the key: its permanent one when the
// current one is random or borrowed; empty when it is no candidate card.
QString EnderecoChave(const TInterfaceRede& p_Interface)
{
    if (!CartaoCandidato(p_Interface))
        return QString();
    // If the permanent address is missing or malformed, the current hardware address is used after
    // all.
    const QString permanente =
        p_Interface.tipoAtribuicao != 0 ? FormataMAC(p_Interface.enderecoPermanente) : QString();
    return permanente.isEmpty() ? FormataMAC(p_Interface.enderecoHardware) : permanente;
}

QString PrimeiroIPv4(const TInterfaceRede& p_Interface)
{
    for (const QString& ip : p_Interface.enderecosIPv4) {
        const QHostAddress endereco(ip);
        if (endereco.protocol() == QAbstractSocket::IPv4Protocol && !EhEnderecoLocal(endereco))
            return endereco.toString();
    }
    return QString();
}

}  // namespace

// The machine name is cut at the first dot, the short form that HostRemotoDoDisplay needs for its
// comparison of first labels.
TFonteEstacao TFonteEstacao::DoSistema()
{
    TFonteEstacao fonte;
    fonte.ambiente = QProcessEnvironment::systemEnvironment();
    fonte.pastaSessoes = QStringLiteral("/run/systemd/sessions/");
    fonte.arquivoIdSessao = QStringLiteral("/proc/self/sessionid");
    fonte.nomeMaquina = QSysInfo::machineHostName().section(QLatin1Char('.'), 0, 0);
    fonte.pastaSysNet = QStringLiteral("/sys/class/net/");
    return fonte;
}

// Returns a copy, so callers work on a stable source after the lock is released, even if another
// thread replaces it.
TFonteEstacao FonteEstacao()
{
    QMutexLocker l(&g_TravaEstacao);
    return g_FonteEstacao ? *g_FonteEstacao : TFonteEstacao::DoSistema();
}

void DefineFonteEstacao(const TFonteEstacao& p_Fonte)
{
    QMutexLocker l(&g_TravaEstacao);
    g_FonteEstacao = p_Fonte;
}

void RestauraFonteEstacao()
{
    QMutexLocker l(&g_TravaEstacao);
    g_FonteEstacao.reset();
}

// Asks the kernel driver for the address burnt into the card. Every failure gives an empty text,
// and EnderecoChave then falls back to the current address.
QString EnderecoPermanenteEthtool(const QString& p_Interface)
{
    const QByteArray nome = p_Interface.toLocal8Bit();
    // IFNAMSIZ counts the terminating zero. A shorter name leaves at least one zero byte in the
    // cleared ifreq after the memcpy.
    if (nome.isEmpty() || nome.size() >= IFNAMSIZ)
        return QString();
    constexpr unsigned TAMANHO_MAXIMO = 32;  // the kernel's longest hardware address
    // The kernel writes the address bytes right behind the structure, so the buffer holds the
    // header plus 32 bytes and must have the structure's alignment.
    alignas(ethtool_perm_addr) unsigned char buffer[sizeof(ethtool_perm_addr) + TAMANHO_MAXIMO] = {};
    auto* pedido = reinterpret_cast<ethtool_perm_addr*>(buffer);
    pedido->cmd = ETHTOOL_GPERMADDR;
    pedido->size = TAMANHO_MAXIMO;
    ifreq ifr{};
    std::memcpy(ifr.ifr_name, nome.constData(), size_t(nome.size()));
    ifr.ifr_data = reinterpret_cast<char*>(buffer);
    // The socket only serves as a handle for the ioctl; nothing is sent through it.
    const int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return QString();
    const bool ok = ioctl(s, SIOCETHTOOL, &ifr) == 0;
    close(s);
    // The kernel writes the real length back into size; only 6-byte addresses fit the MAC format.
    if (!ok || pedido->size != 6)
        return QString();
    const unsigned char* dados = buffer + sizeof(ethtool_perm_addr);
    QStringList partes;
    // Pads to two digits, so the byte 10 becomes "0a" and not "a".
    for (int i = 0; i < 6; ++i)
        partes << QStringLiteral("%1").arg(dados[i], 2, 16, QLatin1Char('0'));
    return partes.join(QLatin1Char(':'));
}

// Lists every interface, also virtual ones and those that are down; the choice is left to the
// Escolhe functions.
QList<TInterfaceRede> InterfacesRede(const QString& p_PastaSysNet, const TLeEnderecoPermanente& p_LePermanente)
{
    // The IPv4 addresses come from Qt and are matched by interface name, so they belong to the
    // running machine even when p_PastaSysNet points elsewhere.
    QHash<QString, QStringList> ipv4;
    for (const QNetworkInterface& ni : QNetworkInterface::allInterfaces())
        for (const QNetworkAddressEntry& e : ni.addressEntries())
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol)
                ipv4[ni.name()] << e.ip().toString();

    QList<TInterfaceRede> lista;
    const QDir pasta(p_PastaSysNet);
    for (const QString& nome : pasta.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        const QString base = pasta.filePath(nome) + QLatin1Char('/');
        TInterfaceRede item;
        item.nome = nome;
        bool ok = false;
        const uint tipo = NumeroSys(LeArquivoSys(base + QStringLiteral("type")), &ok);
        item.ethernetOuSemFio = ok && tipo == ARPHRD_ETHER_SYS;
        const uint flags = NumeroSys(LeArquivoSys(base + QStringLiteral("flags")), &ok);
        item.ativa = ok && (flags & IFF_UP_SYS);
        item.loopback = (ok && (flags & IFF_LOOPBACK_SYS)) || tipo == ARPHRD_LOOPBACK_SYS;
        // The "device" entry exists for interfaces backed by a device; bridges and tunnels
        // normally lack it.
        item.fisica = QFileInfo::exists(base + QStringLiteral("device"));
        item.enderecoHardware = LeArquivoSys(base + QStringLiteral("address"));
        const uint atribuicao = NumeroSys(LeArquivoSys(base + QStringLiteral("addr_assign_type")), &ok);
        // An unreadable type counts as 0, so the current address is taken as the card's own.
        item.tipoAtribuicao = ok ? int(atribuicao) : 0;
        if (item.tipoAtribuicao != 0 && item.fisica && p_LePermanente)
            item.enderecoPermanente = p_LePermanente(nome);
        item.enderecosIPv4 = ipv4.value(nome);
        lista << item;
    }
    // Ordering by plain character codes makes the first card the same on each run with the same
    // interfaces. "eth10" comes before "eth2".
    std::sort(lista.begin(), lista.end(),
              [](const TInterfaceRede& a, const TInterfaceRede& b) { return a.nome < b.nome; });
    return lista;
}

QString EscolheEnderecoMAC(const QList<TInterfaceRede>& p_Interfaces)
{
    for (const TInterfaceRede& i : p_Interfaces) {
        const QString mac = EnderecoChave(i);
        if (!mac.isEmpty())
            return mac;
    }
    return QString();
}

// Prefers the card that also supplies the MAC address, so that both values describe the same
// hardware. Otherwise it takes the first active interface with a usable IPv4 address.
QString EscolheIPLocal(const QList<TInterfaceRede>& p_Interfaces)
{
    for (const TInterfaceRede& i : p_Interfaces)
        if (!EnderecoChave(i).isEmpty()) {
            const QString ip = i.ativa ? PrimeiroIPv4(i) : QString();
            if (!ip.isEmpty())
                return ip;
            // Only the first card with a key address is tried here, the same one that
            // EscolheEnderecoMAC returns. If it is down or has no address, the general search
            // follows.
            break;
        }
    // Two passes: active physical interfaces first, then any active one except loopback. With eth0
    // down and wlan0 up, the first pass finds wlan0; a bridge is reached only in the second.
    for (const bool soFisicas : {true, false})
        for (const TInterfaceRede& i : p_Interfaces) {
            if (!i.ativa || i.loopback || (soFisicas && !i.fisica))
                continue;
            const QString ip = PrimeiroIPv4(i);
            if (!ip.isEmpty())
                return ip;
        }
    return QString();
}

// Any type other than "CLIENTE" answers false without reading the sources.
bool EhSessaoTerminal(const QString& p_TipoAplicacao)
{
    if (p_TipoAplicacao != TIPO_CLIENTE)
        return false;
    return ClienteRemoto(FonteEstacao()).remoto;
}

// Empty for a local session and for a remote one whose host is unknown. The answer can be a host
// name, since TextoEndereco resolves nothing.
QString RetornaIPClienteTerminal()
{
    const TClienteRemoto cliente = ClienteRemoto(FonteEstacao());
    return cliente.remoto ? TextoEndereco(cliente.endereco) : QString();
}

// A remote session with an unknown host gives an empty text, not this machine's address.
QString RetornaIPEstacao(const QString& p_TipoAplicacao)
{
    if (EhSessaoTerminal(p_TipoAplicacao))
        return RetornaIPClienteTerminal();
    return EscolheIPLocal(InterfacesRede(FonteEstacao().pastaSysNet));
}

// Describes this machine even in a remote session, where RetornaIPEstacao can answer with the
// client's address.
QString RetornaEnderecoMAC()
{
    return EscolheEnderecoMAC(InterfacesRede(FonteEstacao().pastaSysNet));
}

QString RetornaNomeEstacao(const QString& p_TipoAplicacao)
{
    const TFonteEstacao fonte = FonteEstacao();
    // The environment is used for every application type, the session file only for "CLIENTE".
    // With another type, an SSH session still gives the client's address as the name.
    QString cliente = ClienteDoAmbiente(fonte).nome;
    if (p_TipoAplicacao == TIPO_CLIENTE) {
        if (cliente.isEmpty())
            cliente = ClienteDaSessao(fonte).nome;
        // "CONSOLE" stands for no remote client, so the machine name is used instead.
        if (cliente.trimmed().toUpper() == QLatin1String("CONSOLE"))
            cliente.clear();
    }
    return cliente.isEmpty() ? fonte.nomeMaquina : cliente;
}

QString RetornaVersaoWindows()
{
    // Keeps at most 15 characters and cuts at the first space: type "abc" with version "1.2 x"
    // gives "ABC 1.2".
    const QString versao = QSysInfo::productVersion().left(15).section(QLatin1Char(' '), 0, 0);
    return QSysInfo::productType().toUpper() + QLatin1Char(' ') + versao;
}
