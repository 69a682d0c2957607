#include "core/system/Estacao.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QMutex>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSysInfo>

#include <algorithm>
#include <optional>

namespace {

QMutex g_Trava;
std::optional<TFonteEstacao> g_Fonte;

const QString TIPO_CLIENTE = QStringLiteral("CLIENTE");

struct TClienteRemoto {
    bool remoto = false;
    QString nome;
    QString endereco;  // as found: an address or a host name
};

bool EhEnderecoLocal(const QHostAddress& p_Endereco)
{
    return p_Endereco.isLoopback() || p_Endereco.isLinkLocal() || p_Endereco.isNull();
}

// An address text as the routines answer it: IPv4 as a.b.c.d (also when
// written as an IPv4-mapped IPv6 address), IPv6 as Qt writes it, a host name
// resolved to its first IPv4 address. Empty when it cannot be read.
QString TextoEndereco(const QString& p_Endereco)
{
    const QString texto = p_Endereco.trimmed();
    if (texto.isEmpty())
        return QString();
    QHostAddress endereco(texto);
    if (endereco.isNull()) {
        const QHostInfo info = QHostInfo::fromName(texto);
        const QList<QHostAddress> lista = info.addresses();
        auto v4 = std::find_if(lista.begin(), lista.end(),
                               [](const QHostAddress& a) { return a.protocol() == QAbstractSocket::IPv4Protocol; });
        if (v4 != lista.end())
            endereco = *v4;
        else if (!lista.isEmpty())
            endereco = lista.first();
        else
            return QString();
    }
    bool ok = false;
    const quint32 v4 = endereco.toIPv4Address(&ok);
    if (ok)
        return QHostAddress(v4).toString();
    return endereco.toString();
}

QString PrimeiroCampo(const QString& p_Texto)
{
    return p_Texto.trimmed().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
}

// The host part of DISPLAY when it names another machine; empty otherwise.
QString HostRemotoDoDisplay(const QString& p_Display, const QString& p_NomeMaquina)
{
    const int doisPontos = p_Display.lastIndexOf(QLatin1Char(':'));
    if (doisPontos <= 0)
        return QString();
    QString host = p_Display.left(doisPontos).trimmed();
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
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

QString NumeroSessao(const TFonteEstacao& p_Fonte)
{
    QString numero = p_Fonte.ambiente.value(QStringLiteral("XDG_SESSION_ID")).trimmed();
    if (numero.isEmpty() && !p_Fonte.arquivoIdSessao.isEmpty()) {
        QFile arquivo(p_Fonte.arquivoIdSessao);
        if (arquivo.open(QIODevice::ReadOnly))
            numero = QString::fromLatin1(arquivo.readAll()).trimmed();
        if (numero == QLatin1String("4294967295"))  // no audit session
            numero.clear();
    }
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
    QFile arquivo(p_Fonte.pastaSessoes + numero);
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
        return cliente;
    QString host;
    while (!arquivo.atEnd()) {
        const QString linha = QString::fromUtf8(arquivo.readLine()).trimmed();
        if (linha == QLatin1String("REMOTE=1"))
            cliente.remoto = true;
        else if (linha.startsWith(QLatin1String("REMOTE_HOST=")))
            host = linha.mid(12).trimmed();
    }
    if (cliente.remoto) {
        cliente.nome = host;
        cliente.endereco = host;
    }
    return cliente;
}

TClienteRemoto ClienteRemoto(const TFonteEstacao& p_Fonte)
{
    const TClienteRemoto doAmbiente = ClienteDoAmbiente(p_Fonte);
    return doAmbiente.remoto ? doAmbiente : ClienteDaSessao(p_Fonte);
}

bool CartaoCandidato(const TInterfaceRede& p_Interface)
{
    return p_Interface.ativa && !p_Interface.loopback && p_Interface.fisica && p_Interface.ethernetOuSemFio;
}

QString FormataMAC(const QString& p_Endereco)
{
    static const QRegularExpression formato(QStringLiteral("^([0-9A-F]{2}-){5}[0-9A-F]{2}$"));
    QString mac = p_Endereco.trimmed().toUpper();
    mac.replace(QLatin1Char(':'), QLatin1Char('-'));
    if (!formato.match(mac).hasMatch() || mac == QLatin1String("00-00-00-00-00-00"))
        return QString();
    return mac;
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

TFonteEstacao FonteEstacao()
{
    QMutexLocker l(&g_Trava);
    return g_Fonte ? *g_Fonte : TFonteEstacao::DoSistema();
}

void DefineFonteEstacao(const TFonteEstacao& p_Fonte)
{
    QMutexLocker l(&g_Trava);
    g_Fonte = p_Fonte;
}

void RestauraFonteEstacao()
{
    QMutexLocker l(&g_Trava);
    g_Fonte.reset();
}

QList<TInterfaceRede> InterfacesRede(const QString& p_PastaSysNet)
{
    QList<TInterfaceRede> lista;
    for (const QNetworkInterface& ni : QNetworkInterface::allInterfaces()) {
        TInterfaceRede item;
        item.nome = ni.name();
        const auto tipo = ni.type();
        item.ethernetOuSemFio = tipo == QNetworkInterface::Ethernet || tipo == QNetworkInterface::Wifi
                                || tipo == QNetworkInterface::Ieee80211;
        item.ativa = ni.flags().testFlag(QNetworkInterface::IsUp);
        item.loopback = ni.flags().testFlag(QNetworkInterface::IsLoopBack) || tipo == QNetworkInterface::Loopback;
        item.fisica = QFileInfo::exists(p_PastaSysNet + item.nome + QStringLiteral("/device"));
        item.enderecoHardware = ni.hardwareAddress();
        for (const QNetworkAddressEntry& e : ni.addressEntries())
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol)
                item.enderecosIPv4 << e.ip().toString();
        lista << item;
    }
    std::sort(lista.begin(), lista.end(),
              [](const TInterfaceRede& a, const TInterfaceRede& b) { return a.nome < b.nome; });
    return lista;
}

QString EscolheEnderecoMAC(const QList<TInterfaceRede>& p_Interfaces)
{
    for (const TInterfaceRede& i : p_Interfaces) {
        if (!CartaoCandidato(i))
            continue;
        const QString mac = FormataMAC(i.enderecoHardware);
        if (!mac.isEmpty())
            return mac;
    }
    return QString();
}

QString EscolheIPLocal(const QList<TInterfaceRede>& p_Interfaces)
{
    const QString mac = EscolheEnderecoMAC(p_Interfaces);
    for (const TInterfaceRede& i : p_Interfaces)
        if (!mac.isEmpty() && CartaoCandidato(i) && FormataMAC(i.enderecoHardware) == mac) {
            const QString ip = PrimeiroIPv4(i);
            if (!ip.isEmpty())
                return ip;
            break;
        }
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

bool EhSessaoTerminal(const QString& p_TipoAplicacao)
{
    if (p_TipoAplicacao != TIPO_CLIENTE)
        return false;
    return ClienteRemoto(FonteEstacao()).remoto;
}

QString RetornaIPClienteTerminal()
{
    const TClienteRemoto cliente = ClienteRemoto(FonteEstacao());
    return cliente.remoto ? TextoEndereco(cliente.endereco) : QString();
}

QString RetornaIPEstacao(const QString& p_TipoAplicacao)
{
    if (EhSessaoTerminal(p_TipoAplicacao))
        return RetornaIPClienteTerminal();
    return EscolheIPLocal(InterfacesRede(FonteEstacao().pastaSysNet));
}

QString RetornaEnderecoMAC()
{
    return EscolheEnderecoMAC(InterfacesRede(FonteEstacao().pastaSysNet));
}

QString RetornaNomeEstacao(const QString& p_TipoAplicacao)
{
    const TFonteEstacao fonte = FonteEstacao();
    QString cliente = ClienteDoAmbiente(fonte).nome;
    if (p_TipoAplicacao == TIPO_CLIENTE) {
        if (cliente.isEmpty())
            cliente = ClienteDaSessao(fonte).nome;
        if (cliente.trimmed().toUpper() == QLatin1String("CONSOLE"))
            cliente.clear();
    }
    return cliente.isEmpty() ? fonte.nomeMaquina : cliente;
}

QString RetornaVersaoWindows()
{
    const QString versao = QSysInfo::productVersion().left(15).section(QLatin1Char(' '), 0, 0);
    return QSysInfo::productType().toUpper() + QLatin1Char(' ') + versao;
}
