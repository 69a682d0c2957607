/*
 * Checks the fingerprint routines without a usable reader, on the finger shapes of a form, on the
 * template stored in the database, and with libfprint's virtual image reader. The reader is shared
 * global state made by a replaceable factory, so the fixtures release it and put the factory back
 * after each test. In the virtual tests a second thread plays the finger, sending a generated
 * image into the socket while the test thread enrols or verifies. The recorder then tells which
 * message boxes came up.
 */
#include "tests/users/control/ControleUsuarioBanco.h"
#include "users/control/LeitorBiometrico.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <random>
#include <thread>

namespace {

// The error's own text follows this head and the error class ends the message, so the test checks
// the start and the end and leaves the middle open.
const QString MSG_SEM_LEITOR = QStringLiteral(
    "Não foi possível carregar a Classe do Leitor digital.\rVerifique se o pacote SDK foi instalado.\rErro ocorrido: ");

class LeitorBiometricoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Gravador().Limpa();
        // Left set, this variable would make libfprint offer its virtual device, and the cases
        // that expect no reader would find one.
        qunsetenv("FP_VIRTUAL_IMAGE");
    }
    void TearDown() override
    {
        // The reader goes before the factory is reset, so the next test starts without one and
        // makes its own.
        LiberaLeitorBiometrico();
        DefineFabricaLeitorBiometrico(nullptr);
    }
    TApresentadorGravador& Gravador() const { return TApresentadorGravador::Global(); }
};

// Without a reader every routine takes the failure path with its message,
// and nothing is ever answered as read.
TEST_F(LeitorBiometricoTest, WithoutAReaderEveryRoutineAnswersFalseWithTheMessage)
{
    struct Caso {
        const char* leitor;
        std::function<void()> instala;
        const char* classe;
    };
    // The class expected for libfprint depends on the build: without it NovoLeitorFprint gives
    // null, and the error is the same as in the first case.
    const Caso casos[] = {
        {"not available", [] { DefineFabricaLeitorBiometrico([] { return std::make_unique<TLeitorIndisponivel>(); }); },
         "ELeitorIndisponivel"},
        // libfprint with no device attached (no virtual device asked for)
        {"libfprint", [] { DefineFabricaLeitorBiometrico(nullptr); }, NovoLeitorFprint() ? "FpContext" : "ELeitorIndisponivel"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.leitor);
        c.instala();
        Gravador().Limpa();
        // Marker values, so the checks below show that a failed call leaves its arguments as they
        // were.
        QString digital = QStringLiteral("antes"), dedos = QStringLiteral("1-2"), capturada = QStringLiteral("antes");
        EXPECT_FALSE(IniciaLeitorBiometrico());
        EXPECT_FALSE(CadastraDigital(digital, dedos));
        EXPECT_FALSE(VerificaDigital(QStringLiteral("qualquer"), capturada));
        EXPECT_EQ(LeitorBiometrico(), nullptr);
        EXPECT_EQ(digital, "antes");
        EXPECT_EQ(dedos, "1-2");
        EXPECT_EQ(capturada, "antes");
        // Three calls give three boxes: each routine tries to start the reader itself and reports
        // its own failure.
        ASSERT_EQ(Gravador().caixas.size(), 3);
        for (const auto& caixa : Gravador().caixas) {
            EXPECT_TRUE(caixa.texto.startsWith(MSG_SEM_LEITOR)) << caixa.texto.toStdString();
            EXPECT_TRUE(caixa.texto.endsWith(QStringLiteral("\rClasse do erro: ") + QString::fromLatin1(c.classe)))
                << caixa.texto.toStdString();
            EXPECT_EQ(caixa.titulo, "DUXOR");
            EXPECT_EQ(caixa.icone, int(MSG_INFORMACAO));
        }
    }
}

TEST_F(LeitorBiometricoTest, EnrolledFingersShowTheirShapes)
{
    QWidget form;
    // The routines find the shapes by these object names, so a plain widget with ten labels is
    // form enough.
    for (int i = 1; i <= 10; ++i)
        (new QLabel(&form))->setObjectName(QStringLiteral("Dig%1").arg(i));
    // Asks isHidden and not isVisible: the form is never shown, so isVisible would be false for
    // all the labels.
    const auto visiveis = [&form] {
        QStringList v;
        for (int i = 1; i <= 10; ++i)
            if (!form.findChild<QWidget*>(QStringLiteral("Dig%1").arg(i))->isHidden())
                v << QString::number(i);
        return v.join(',');
    };
    EXPECT_EQ(visiveis(), "1,2,3,4,5,6,7,8,9,10");
    OcultaDedosCadastrados(form);
    EXPECT_EQ(visiveis(), "");
    MostraDedosCadastrados(form, QString(), QStringLiteral("3-10-5"));  // no template: nothing shown
    EXPECT_EQ(visiveis(), "");
    MostraDedosCadastrados(form, QStringLiteral("modelo"), QStringLiteral("3-10-5"));
    // The lambda walks the labels from 1 to 10, so 3-10-5 reads back as 3,5,10.
    EXPECT_EQ(visiveis(), "3,5,10");
    OcultaDedosCadastrados(form);
    // 0 and 11 have no label and x is no number; such entries are passed over and the 7 after them
    // still shows.
    MostraDedosCadastrados(form, QStringLiteral("modelo"), QStringLiteral("0-11-x-7"));
    EXPECT_EQ(visiveis(), "7");
}

class DigitalCadastradaTest : public TControleUsuarioBanco {};

TEST_F(DigitalCadastradaTest, TheStoredTemplateIsReadByTheRowKey)
{
    Usuario(1, QStringLiteral("MARIA"), QStringLiteral("MARIA"));
    Usuario(2, QStringLiteral("O'HARA"), QStringLiteral("O'HARA"));
    Sql(QStringLiteral("UPDATE UC_USUARIOS SET FINGER_ID = '2-7', FIR_DIGITAL = 'AAEC' WHERE UCIDUSER = 1"));
    struct Caso {
        const char* chave;
        bool existe;
        const char* digital;
        const char* dedos;
    };
    // A dash means the output was left alone: an unknown login keeps the caller's values, while a
    // found row without a template empties them. The last key holds quotes and SQL words and must
    // be compared as plain text, so it matches no row.
    const Caso casos[] = {
        {"MARIA", true, "AAEC", "2-7"},
        {"O'HARA", true, "", ""},  // a row without a template is still found
        {"NINGUEM", false, "-", "-"},
        {"' OR ''='", false, "-", "-"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        QString digital = QStringLiteral("-"), dedos = QStringLiteral("-");
        EXPECT_EQ(CarregaDigitalCadastrada(nullptr, QStringLiteral("UC_USUARIOS"), QStringLiteral("UCLOGIN"),
                                           m_Servidor.get(), digital, dedos, QString::fromLatin1(c.chave)),
                  c.existe);
        EXPECT_EQ(digital, QString::fromLatin1(c.digital));
        EXPECT_EQ(dedos, QString::fromLatin1(c.dedos));
    }
}

// libfprint's virtual image reader: the test is the finger, writing images
// into the socket the reader listens on.
class LeitorVirtualTest : public LeitorBiometricoTest {
protected:
    void SetUp() override
    {
        LeitorBiometricoTest::SetUp();
        if (!NovoLeitorFprint())
            GTEST_SKIP() << "built without libfprint";
        m_Socket = m_Pasta.path() + QStringLiteral("/leitor");
        // Set after the base SetUp, which clears this variable. When the test is skipped above,
        // TearDown still runs, and Para copes with a thread that was never started.
        qputenv("FP_VIRTUAL_IMAGE", m_Socket.toLocal8Bit());
    }
    void TearDown() override
    {
        // A failed ASSERT can leave the finger running. It is joined first, because it uses
        // members of this fixture and destroying a joinable std::thread ends the program.
        Para();
        LiberaLeitorBiometrico();
        qunsetenv("FP_VIRTUAL_IMAGE");
        LeitorBiometricoTest::TearDown();
    }

    // A ridge pattern with spiral points: each one is a ridge ending or a fork.
    static QByteArray Imagem(unsigned p_Semente)
    {
        // The seed fixes the whole image: the same number gives the same finger again, another
        // number a different one.
        std::mt19937 gerador(p_Semente);
        std::uniform_real_distribution<double> px(20, LARGURA - 20), py(20, ALTURA - 20);
        struct Ponto {
            double x, y, sinal;
        };
        std::vector<Ponto> pontos;
        for (int i = 0; i < 30; ++i)
            pontos.push_back({px(gerador), py(gerador), i % 2 ? 1.0 : -1.0});
        QByteArray dados(LARGURA * ALTURA, 0);
        // The ridges are 9 pixels apart along the unit vector (0.8, 0.6): 9 pixels that way add 2π
        // to the phase. The small product term below bends them.
        const double k = 2 * M_PI / 9.0;
        for (int y = 0; y < ALTURA; ++y)
            for (int x = 0; x < LARGURA; ++x) {
                double fase = k * (x * 0.8 + y * 0.6) + 0.002 * (x - LARGURA / 2.0) * (y - ALTURA / 2.0);
                // Going once round a point changes atan2 by 2π, so one ridge is gained or lost
                // there. The jump of atan2 does not show, since the cosine repeats every 2π.
                for (const Ponto& p : pontos)
                    fase += p.sinal * std::atan2(y - p.y, x - p.x);
                // The cosine lies between -1 and 1, so the grey value stays between 18 and 238 and
                // fits in a byte.
                dados[y * LARGURA + x] = char(uchar(128 + 110 * std::cos(fase)));
            }
        return dados;
    }

    // Writes the image again and again until stopped, as a finger put on the reader for every capture.
    void Dedo(const QByteArray& p_Imagem, int p_IntervaloMs = 400)
    {
        // Any earlier finger is joined before m_Dedo is assigned, as assigning over a joinable
        // std::thread ends the program. m_Parar is lowered only after that, or the old thread
        // would go on.
        Para();
        m_Parar = false;
        // The image is captured by value, so a temporary such as Imagem(2) can go away while the
        // thread still sends it.
        m_Dedo = std::thread([this, p_Imagem, p_IntervaloMs] {
            // Each new reader listens afresh on the same path, so a lost connection is made again.
            int s = -1;
            while (!m_Parar) {
                if (s < 0) {
                    s = socket(AF_UNIX, SOCK_STREAM, 0);
                    sockaddr_un endereco{};
                    endereco.sun_family = AF_UNIX;
                    qstrncpy(endereco.sun_path, m_Socket.toLocal8Bit().constData(), sizeof(endereco.sun_path));
                    // This fails until a reader listens on the path, so the finger may be started
                    // before the reader opens.
                    if (::connect(s, reinterpret_cast<sockaddr*>(&endereco), sizeof(endereco)) != 0) {
                        close(s);
                        s = -1;
                        QThread::msleep(25);
                        continue;
                    }
                }
                const qint32 cabecalho[2] = {LARGURA, ALTURA};
                // MSG_NOSIGNAL turns a connection closed by the reader into an error result;
                // without it SIGPIPE would end the whole test program.
                if (send(s, cabecalho, sizeof(cabecalho), MSG_NOSIGNAL) < 0 ||
                    send(s, p_Imagem.constData(), size_t(p_Imagem.size()), MSG_NOSIGNAL) < 0) {
                    close(s);
                    s = -1;
                    continue;
                }
                // The pause is cut into steps of 20 ms, 20 of them for 400 ms, so Para does not
                // wait for the full interval.
                for (int t = 0; t < p_IntervaloMs / 20 && !m_Parar; ++t)
                    QThread::msleep(20);
            }
            if (s >= 0)
                close(s);
        });
    }
    void Para()
    {
        m_Parar = true;
        if (m_Dedo.joinable())
            m_Dedo.join();
    }

    static constexpr int LARGURA = 256;
    static constexpr int ALTURA = 320;
    QTemporaryDir m_Pasta;
    QString m_Socket;
    std::thread m_Dedo;
    // Atomic because the test thread writes it while the finger thread reads it.
    std::atomic<bool> m_Parar{true};
};

TEST_F(LeitorVirtualTest, AnEnrolledFingerIsRecognisedAndAnotherIsNot)
{
    ASSERT_TRUE(IniciaLeitorBiometrico()) << (Gravador().caixas.isEmpty() ? "" : Gravador().caixas[0].texto.toStdString());
    ASSERT_TRUE(Gravador().caixas.isEmpty()) << Gravador().caixas[0].texto.toStdString();
    const QByteArray polegar = Imagem(1);
    Dedo(polegar);
    QString digital, dedos;
    ASSERT_TRUE(CadastraDigital(digital, dedos, {6})) << (Gravador().caixas.isEmpty() ? "" : Gravador().caixas[0].texto.toStdString());
    Para();
    EXPECT_EQ(dedos, "6");
    EXPECT_FALSE(QByteArray::fromBase64(digital.toLatin1()).isEmpty());
    // fromBase64 skips characters that do not belong, so only encoding again and comparing shows
    // that the template is clean base64.
    EXPECT_EQ(QString::fromLatin1(QByteArray::fromBase64(digital.toLatin1()).toBase64()), digital);

    Dedo(polegar);
    QString capturada;
    EXPECT_TRUE(VerificaDigital(digital, capturada));
    Para();
    EXPECT_FALSE(capturada.isEmpty());
    EXPECT_TRUE(Gravador().caixas.isEmpty());

    Dedo(Imagem(2));
    capturada = QStringLiteral("antes");
    EXPECT_FALSE(VerificaDigital(digital, capturada));
    Para();
    EXPECT_EQ(capturada, "antes");
    ASSERT_EQ(Gravador().caixas.size(), 1);
    EXPECT_EQ(Gravador().caixas[0].texto, "Leitura da digital não confere com a digital cadastrada.");
    EXPECT_EQ(Gravador().caixas[0].icone, int(MSG_AVISO));
}

TEST_F(LeitorVirtualTest, ACancelledCaptureAnswersFalseSilently)
{
    // no finger comes; the reading is cancelled as the user closing the capture window
    std::thread cancela([] {
        // The reader appears only once the enrolment on the test thread has started it. This waits
        // up to 100 x 20 ms, 2 seconds, and then 300 ms more for the capture to get under way.
        for (int i = 0; i < 100 && !LeitorBiometrico(); ++i)
            QThread::msleep(20);
        QThread::msleep(300);
        if (LeitorBiometrico())
            LeitorBiometrico()->Cancela();
    });
    QString digital = QStringLiteral("antes"), dedos = QStringLiteral("antes");
    EXPECT_FALSE(CadastraDigital(digital, dedos));
    cancela.join();
    EXPECT_EQ(digital, "antes");
    EXPECT_EQ(dedos, "antes");
    EXPECT_TRUE(Gravador().caixas.isEmpty()) << Gravador().caixas[0].texto.toStdString();
}

}  // namespace
