/*
 * Checks how a workstation is identified: its name, its address, whether it is a remote session,
 * and the key taken from its network card. The Estacao fixture swaps the sources of these answers
 * for a TFonteEstacao it controls, where the environment is asked before the session record and
 * the machine's own name comes last. The card tests feed hand-made lists to the choice functions,
 * and SysRede builds a folder tree for InterfacesRede to read. A few tests use the real machine
 * and therefore check only what holds on any.
 */
#include "core/system/Estacao.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

class Estacao : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The test's own description of the sources. A change to it has to be handed over with Aplica,
    // as Ambiente does.
    TFonteEstacao fonte;

    void SetUp() override
    {
        fonte.pastaSessoes = dir.path() + "/sessoes/";
        QDir().mkpath(fonte.pastaSessoes);
        fonte.arquivoIdSessao = dir.path() + "/sessionid";
        fonte.nomeMaquina = "MAQ-BALCAO";
        // The interfaces stay those of the real machine, so the local address is compared with
        // IPLocal and not with a fixed value.
        fonte.pastaSysNet = "/sys/class/net/";
        Aplica();
    }
    // The source is shared by the whole process. Left in place, it would point later tests at a
    // temporary folder that no longer exists.
    void TearDown() override { RestauraFonteEstacao(); }

    void Aplica() { DefineFonteEstacao(fonte); }
    void Ambiente(const QString& p_Nome, const QString& p_Valor)
    {
        // Inserting replaces the variable's earlier value, so a loop can try several. Other
        // variables set before in the same test stay in force.
        fonte.ambiente.insert(p_Nome, p_Valor);
        Aplica();
    }
    void Sessao(const QString& p_Numero, const QByteArray& p_Conteudo)
    {
        // The record is named after the session number. No Aplica is needed, as the source holds
        // just the folder and the file is read when a question is asked.
        QFile f(fonte.pastaSessoes + p_Numero);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p_Conteudo);
    }
    // Computed as the code under test should do it, so the expected value also fits a machine
    // without a network, where it is empty.
    QString IPLocal() const { return EscolheIPLocal(InterfacesRede()); }
};

TEST_F(Estacao, ConsoleSessionAnswersMachineNameAndLocalAddress)
{
    Ambiente("DISPLAY", ":0");
    EXPECT_FALSE(EhSessaoTerminal("CLIENTE"));
    EXPECT_EQ(RetornaNomeEstacao("CLIENTE"), "MAQ-BALCAO");
    EXPECT_EQ(RetornaIPClienteTerminal(), "");
    EXPECT_EQ(RetornaIPEstacao("CLIENTE"), IPLocal());
    const QString ip = RetornaIPEstacao("CLIENTE");
    // A machine with no usable address answers empty, and then there is nothing more to check.
    if (!ip.isEmpty()) {
        const QHostAddress endereco(ip);
        EXPECT_EQ(endereco.protocol(), QAbstractSocket::IPv4Protocol) << ip.toStdString();
        EXPECT_FALSE(endereco.isLoopback()) << ip.toStdString();
    }
}

TEST_F(Estacao, SshSessionAnswersTheClientOnlyForTheWorkstationProgram)
{
    // The first field is the client's address; the last two are this machine's own address and
    // port, which must not be taken for it.
    Ambiente("SSH_CONNECTION", "192.168.0.50 51000 10.0.0.1 22");
    EXPECT_TRUE(EhSessaoTerminal("CLIENTE"));
    EXPECT_EQ(RetornaIPClienteTerminal(), "192.168.0.50");
    EXPECT_EQ(RetornaIPEstacao("CLIENTE"), "192.168.0.50");
    EXPECT_EQ(RetornaNomeEstacao("CLIENTE"), "192.168.0.50");

    // Other program types treat the machine as a console, but a client name
    // found in the environment is still answered.
    EXPECT_FALSE(EhSessaoTerminal("SERVIDOR"));
    EXPECT_EQ(RetornaIPEstacao("SERVIDOR"), IPLocal());
    EXPECT_EQ(RetornaNomeEstacao("SERVIDOR"), "192.168.0.50");
}

TEST_F(Estacao, SshClientWithMappedIpv6AddressAnswersIpv4)
{
    // An IPv4 client on an IPv6 socket shows up with the prefix ::ffff:, which is removed to give
    // 10.1.2.3.
    Ambiente("SSH_CLIENT", "::ffff:10.1.2.3 5000 22");
    EXPECT_EQ(RetornaIPClienteTerminal(), "10.1.2.3");
    EXPECT_EQ(RetornaNomeEstacao("CLIENTE"), "10.1.2.3");
}

TEST_F(Estacao, DisplayOfAnotherHostIsARemoteSession)
{
    struct Caso {
        const char* display;
        bool remota;
        const char* nome;
    };
    // The part before the display number decides. It is local when it is empty, "unix", a loopback
    // name or address, a path, or this machine's own name in any case and with or without a
    // domain: "maq-balcao.cartorio.local:0" still means MAQ-BALCAO. Any other host counts as
    // remote and gives the name.
    const Caso casos[] = {
        {":0", false, "MAQ-BALCAO"},
        {":1.0", false, "MAQ-BALCAO"},
        {"unix:0", false, "MAQ-BALCAO"},
        {"localhost:10.0", false, "MAQ-BALCAO"},
        {"127.0.0.1:0", false, "MAQ-BALCAO"},
        {"maq-balcao:0", false, "MAQ-BALCAO"},
        {"maq-balcao.cartorio.local:0", false, "MAQ-BALCAO"},
        {"/tmp/launch/org.x:0", false, "MAQ-BALCAO"},
        {"pc-atendimento:0.0", true, "pc-atendimento"},
        {"10.0.0.7:0", true, "10.0.0.7"},
        {"", false, "MAQ-BALCAO"},
    };
    for (const Caso& c : casos) {
        Ambiente("DISPLAY", c.display);
        EXPECT_EQ(EhSessaoTerminal("CLIENTE"), c.remota) << c.display;
        EXPECT_EQ(RetornaNomeEstacao("CLIENTE"), c.nome) << c.display;
    }
    Ambiente("DISPLAY", "10.0.0.7:0");
    EXPECT_EQ(RetornaIPEstacao("CLIENTE"), "10.0.0.7");
    // A host name is answered as written: no name lookup holds the start-up.
    Ambiente("DISPLAY", "pc-balcao.cartorio.invalid:0");
    EXPECT_EQ(RetornaIPClienteTerminal(), "pc-balcao.cartorio.invalid");
    EXPECT_EQ(RetornaIPEstacao("CLIENTE"), "pc-balcao.cartorio.invalid");
}

TEST_F(Estacao, ClientOnlyInTheSessionRecord)
{
    Ambiente("XDG_SESSION_ID", "7");
    // REMOTE and REMOTE_HOST are picked out by key; the comment line and the other keys are passed
    // over.
    Sessao("7", "# This is private data. Do not parse.\nUID=1000\nREMOTE=1\nREMOTE_HOST=10.9.8.7\nTYPE=x11\n");
    EXPECT_TRUE(EhSessaoTerminal("CLIENTE"));
    EXPECT_EQ(RetornaNomeEstacao("CLIENTE"), "10.9.8.7");
    EXPECT_EQ(RetornaIPEstacao("CLIENTE"), "10.9.8.7");
    // Only the workstation program looks at the session record for the name.
    EXPECT_EQ(RetornaNomeEstacao("SERVIDOR"), "MAQ-BALCAO");
    EXPECT_FALSE(EhSessaoTerminal("SERVIDOR"));

    // The environment wins over the record.
    Ambiente("SSH_CONNECTION", "192.168.0.9 1 2 22");
    EXPECT_EQ(RetornaNomeEstacao("CLIENTE"), "192.168.0.9");
}

TEST_F(Estacao, SessionNumberFromTheAuditSessionWhenTheEnvironmentLacksIt)
{
    // XDG_SESSION_ID is not set in this test, so the number 12 can come only from the file written
    // below.
    Sessao("12", "REMOTE=1\nREMOTE_HOST=pc-remoto\n");
    QFile f(fonte.arquivoIdSessao);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("12");
    f.close();
    EXPECT_TRUE(EhSessaoTerminal("CLIENTE"));
    EXPECT_EQ(RetornaNomeEstacao("CLIENTE"), "pc-remoto");

    // Opening for writing empties the file. The record of session 12 still exists, so the console
    // answer also shows that the earlier number is not remembered.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("4294967295");  // no audit session
    f.close();
    EXPECT_FALSE(EhSessaoTerminal("CLIENTE"));
    EXPECT_EQ(RetornaNomeEstacao("CLIENTE"), "MAQ-BALCAO");
}

TEST_F(Estacao, LocalSessionRecordAndBadSessionNumbersAreConsole)
{
    Sessao("3", "REMOTE=0\nSEAT=seat0\n");
    QDir().mkpath(dir.path() + "/fora");
    QFile f(dir.path() + "/fora/x");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("REMOTE=1\nREMOTE_HOST=invasor\n");
    f.close();
    // "3" has a record that says it is local and "99" has none. "../fora/x" would lead from the
    // sessions folder to a real file that claims a remote host, so it gives the console answer
    // only if it is refused as a number.
    for (const char* numero : {"3", "99", "../fora/x"}) {
        Ambiente("XDG_SESSION_ID", numero);
        EXPECT_FALSE(EhSessaoTerminal("CLIENTE")) << numero;
        EXPECT_EQ(RetornaNomeEstacao("CLIENTE"), "MAQ-BALCAO") << numero;
    }
}

// The defaults describe an ordinary network card without an IPv4 address, so a row spells out just
// what differs.
TInterfaceRede Interface(const char* p_Nome, bool p_Ativa, bool p_Fisica, const char* p_Mac,
                         QStringList p_Ips = {}, bool p_Ethernet = true, bool p_Loopback = false)
{
    TInterfaceRede i;
    i.nome = p_Nome;
    i.ativa = p_Ativa;
    i.fisica = p_Fisica;
    i.enderecoHardware = p_Mac;
    i.enderecosIPv4 = p_Ips;
    i.ethernetOuSemFio = p_Ethernet;
    i.loopback = p_Loopback;
    return i;
}

TEST(EstacaoCartao, ChoosesTheFirstPhysicalCardUpOrNot)
{
    // For the key, docker0 is not physical and eno1 has an address of zeros, so enp3s0 is the
    // first that fits. For the IP, the card must be up but its hardware address does not matter,
    // so eno1 answers before wlp2s0.
    const QList<TInterfaceRede> lista = {
        Interface("docker0", true, false, "02:42:ac:11:00:01", {"172.17.0.1"}),
        Interface("eno1", true, true, "00:00:00:00:00:00", {"10.0.0.2"}),
        Interface("enp3s0", false, true, "3c:52:82:aa:bb:01", {"192.168.1.20"}),
        Interface("lo", true, true, "00:00:00:00:00:00", {"127.0.0.1"}, false, true),
        Interface("tun0", true, true, "", {"10.8.0.2"}, false),
        Interface("veth12ab", true, false, "a6:11:22:33:44:55"),
        Interface("wlp2s0", true, true, "f4:8c:50:0a:1b:2c", {"169.254.3.4", "192.168.0.31"}),
    };
    // enp3s0 is down: it still keys the workstation, but gives no address.
    EXPECT_EQ(EscolheEnderecoMAC(lista), "3C-52-82-AA-BB-01");
    EXPECT_EQ(EscolheIPLocal(lista), "10.0.0.2");
}

TEST(EstacaoCartao, AddressFallsBackWhenTheCardHasNone)
{
    // The proper card has no IP. usb0 is physical and so comes before eth9, although it stands
    // later in the list and is neither Ethernet nor wireless.
    QList<TInterfaceRede> lista = {
        Interface("enp3s0", true, true, "3c:52:82:aa:bb:01"),
        Interface("eth9", true, false, "02:00:00:00:00:09", {"172.20.0.5"}),
        Interface("usb0", true, true, "", {"10.42.0.7"}, false),
    };
    EXPECT_EQ(EscolheEnderecoMAC(lista), "3C-52-82-AA-BB-01");
    EXPECT_EQ(EscolheIPLocal(lista), "10.42.0.7");  // physical interfaces first
    // Without usb0, the virtual eth9 is the next choice; once that is gone too, just the card
    // without an address is left.
    lista.removeLast();
    EXPECT_EQ(EscolheIPLocal(lista), "172.20.0.5");
    lista.removeLast();
    EXPECT_EQ(EscolheIPLocal(lista), "");
}

TEST(EstacaoCartao, NoPhysicalCardAnswersEmpty)
{
    // A virtual bridge can lend its IP address but cannot key the workstation.
    const QList<TInterfaceRede> lista = {
        Interface("br0", true, false, "52:54:00:12:34:56", {"192.168.122.1"}),
        Interface("lo", true, false, "00:00:00:00:00:00", {"127.0.0.1"}, false, true),
    };
    EXPECT_EQ(EscolheEnderecoMAC(lista), "");
    EXPECT_EQ(EscolheIPLocal(lista), "192.168.122.1");
}

TEST(EstacaoCartao, PhysicalCardsAreThoseWithADeviceAndTheListIsOrdered)
{
    QTemporaryDir sys;
    const QList<QNetworkInterface> reais = QNetworkInterface::allInterfaces();
    ASSERT_FALSE(reais.isEmpty());
    // Each real interface gets an entry in the folder, but only this one gets a device below it,
    // so exactly one may come out as physical.
    const QString fisica = reais.first().name();
    for (const QNetworkInterface& ni : reais)
        QDir().mkpath(sys.path() + "/" + ni.name());
    QDir().mkpath(sys.path() + "/" + fisica + "/device");

    const QList<TInterfaceRede> lista = InterfacesRede(sys.path() + "/");
    ASSERT_EQ(lista.size(), reais.size());
    for (qsizetype i = 0; i < lista.size(); ++i) {
        EXPECT_EQ(lista[i].fisica, lista[i].nome == fisica) << lista[i].nome.toStdString();
        // The strict comparison demands order by name and also rules out duplicates. The order
        // matters because the choice functions take the first card that fits.
        if (i > 0) {
            EXPECT_LT(lista[i - 1].nome, lista[i].nome);
        }
    }
}

TEST(EstacaoCartao, MachineCardIsWrittenWithHyphens)
{
    // The real card is unknown to the test, so only the form is checked, and an empty answer is
    // accepted for a machine without a physical card.
    const QString mac = RetornaEnderecoMAC();
    EXPECT_EQ(mac, EscolheEnderecoMAC(InterfacesRede()));
    if (!mac.isEmpty()) {
        EXPECT_TRUE(QRegularExpression("^([0-9A-F]{2}-){5}[0-9A-F]{2}$").match(mac).hasMatch()) << mac.toStdString();
    }
}

TEST(EstacaoSistema, VersionIsSystemNameAndVersionWord)
{
    const QString versao = RetornaVersaoWindows();
    // One blank separates the two parts. The second may be empty, in which case the text ends with
    // that blank, and it has at most 15 characters.
    EXPECT_TRUE(QRegularExpression("^[A-Z0-9_.-]+ [^ ]{0,15}$").match(versao).hasMatch()) << versao.toStdString();
    EXPECT_TRUE(versao.startsWith(QSysInfo::productType().toUpper() + " "));
}

// A copy of /sys/class/net with the few files the card choice reads.
class SysRede : public ::testing::Test {
protected:
    QTemporaryDir sys;
    // A card that is not listed gives an empty string, which stands for a driver that cannot tell.
    QHash<QString, QString> permanentes;  // what the driver would tell

    // A second call for the same name overwrites its files, which is how the tests change a card.
    // A device folder made earlier stays, even if p_Fisica is then false.
    void Interface(const QString& p_Nome, bool p_Fisica, bool p_Ativa, const QString& p_Endereco,
                   int p_Atribuicao = 0, int p_Tipo = 1)
    {
        const QString base = sys.path() + "/" + p_Nome + "/";
        QDir().mkpath(base);
        if (p_Fisica)
            QDir().mkpath(base + "device");
        Escreve(base + "type", QString::number(p_Tipo));
        // The two values differ in the lowest bit, which says whether the interface is up.
        Escreve(base + "flags", p_Ativa ? "0x1003" : "0x1002");
        Escreve(base + "address", p_Endereco);
        Escreve(base + "addr_assign_type", QString::number(p_Atribuicao));
    }
    static void Escreve(const QString& p_Arquivo, const QString& p_Texto)
    {
        QFile f(p_Arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The line end is there as in the system's own files, so the reader has to trim it.
        f.write(p_Texto.toLatin1() + "\n");
    }
    QString Chave()
    {
        // The tree is read anew on each call, and the function passed in takes the place of asking
        // the driver for the permanent address.
        return EscolheEnderecoMAC(
            InterfacesRede(sys.path() + "/", [this](const QString& n) { return permanentes.value(n); }));
    }
};

TEST_F(SysRede, TheWorkstationKeyStaysWhenCardsGoDownOrComeUp)
{
    Interface("lo", false, true, "00:00:00:00:00:00", 0, 772);
    Interface("eno1", true, true, "3c:52:82:aa:bb:01");
    Interface("wlp2s0", true, false, "f4:8c:50:0a:1b:2c");
    const QString chave = Chave();
    // Both cards are physical and eno1 comes first by name, so its address is the key that has to
    // survive the steps below.
    ASSERT_EQ(chave, "3C-52-82-AA-BB-01");

    struct Passo {
        const char* nome;
        std::function<void()> muda;
    };
    // The steps add up: each starts from what the ones before it left, so their order is part of
    // the test. In the first, eno1 goes down and wlp2s0 comes up, yet the key stays, because being
    // up plays no part in it.
    const Passo passos[] = {
        {"the cable is unplugged and Wi-Fi comes up",
         [&] {
             Interface("eno1", true, false, "3c:52:82:aa:bb:01");
             Interface("wlp2s0", true, true, "f4:8c:50:0a:1b:2c");
         }},
        {"Wi-Fi takes a random address", [&] { Interface("wlp2s0", true, true, "da:11:22:33:44:55", 1); }},
        {"a container bridge and its pair come up",
         [&] {
             // This name sorts before eno1, so it is passed over only because it has no device
             // folder.
             Interface("br-1a2b", false, true, "02:42:ac:11:00:01");
             Interface("veth12ab", false, true, "a6:11:22:33:44:55");
         }},
        {"the card is enslaved to a bridge that took its address",
         [&] {
             Interface("br0", false, true, "3c:52:82:aa:bb:01", 2);
             Interface("eno1", true, true, "3c:52:82:aa:bb:01");
             QDir().mkpath(sys.path() + "/eno1/master");
         }},
        {"the card's address is set by hand (a bond)",
         [&] {
             // The current address becomes 02:00:00:00:00:07, so the key can stay the same only if
             // the permanent address is preferred.
             permanentes["eno1"] = "3c:52:82:aa:bb:01";
             Interface("eno1", true, true, "02:00:00:00:00:07", 3);
         }},
        {"a USB card comes up, named after the first", [&] { Interface("enx00e04c680001", true, true, "00:e0:4c:68:00:01"); }},
    };
    for (const Passo& p : passos) {
        // Names the step in the failure message, which would otherwise show just the two keys.
        SCOPED_TRACE(p.nome);
        p.muda();
        EXPECT_EQ(Chave(), chave);
    }
}

TEST_F(SysRede, ARandomisedWirelessAddressGivesWayToThePermanentOne)
{
    Interface("lo", false, true, "00:00:00:00:00:00", 0, 772);
    // The assignment type 1 marks the address as random, so the permanent one is used for the key.
    Interface("wlp2s0", true, true, "da:11:22:33:44:55", 1);
    permanentes["wlp2s0"] = "f4:8c:50:0a:1b:2c";
    EXPECT_EQ(Chave(), "F4-8C-50-0A-1B-2C");
    Interface("wlp2s0", true, true, "6e:99:88:77:66:55", 1);  // another network, another random address
    EXPECT_EQ(Chave(), "F4-8C-50-0A-1B-2C");
    // A driver that cannot tell its permanent address leaves the current one.
    permanentes.clear();
    EXPECT_EQ(Chave(), "6E-99-88-77-66-55");
    // No physical card at all: no key.
    QDir(sys.path() + "/wlp2s0").removeRecursively();
    EXPECT_EQ(Chave(), "");
}

}  // namespace
