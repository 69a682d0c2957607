/*
 * Exercises the client photo window with a simulated camera and real files in a test folder. Two
 * hooks carry it: the camera factory hands the window a TCameraTeste, and the modal hook runs a
 * test's steps where the dialog would otherwise wait for the user. The window owns its camera, so
 * what the camera did is kept in the fixture's TEstadoCamera and can be read after the window is
 * gone. Tests set up devices, frames and files first, then call Abre, and finally check the
 * recorded messages, the camera state and the file on disk.
 */
#include "core/widgets/JanelaModal.h"
#include "core/widgets/RegistroFormularios.h"
#include "registers/fotos/FrmFoto.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// What the test's camera did, kept apart from the camera the window owns.
struct TEstadoCamera {
    QStringList dispositivos;
    // 0 means the camera starts; any other value is returned as the error and leaves rodando
    // false.
    int resultadoInicio = 0;
    QString iniciada;
    bool rodando = false;
    int paradas = 0;
    // Points to the living camera and is null while there is none; the constructor and destructor
    // of TCameraTeste keep it so.
    ICamera* camera = nullptr;
    QImage quadro;
};

// Stands in for the webcam. It never sends a frame by itself: Envia does that from outside, so a
// test decides exactly when the preview changes. The state is held by reference and must outlive
// the camera.
class TCameraTeste : public ICamera {
public:
    explicit TCameraTeste(TEstadoCamera& p_Estado)
        : m_Estado(p_Estado)
    {
        m_Estado.camera = this;
    }
    ~TCameraTeste() override { m_Estado.camera = nullptr; }
    QStringList Dispositivos() override { return m_Estado.dispositivos; }
    int Inicia(const QString& p_Dispositivo) override
    {
        m_Estado.iniciada = p_Dispositivo;
        m_Estado.rodando = m_Estado.resultadoInicio == 0;
        return m_Estado.resultadoInicio;
    }
    void Para() override
    {
        m_Estado.rodando = false;
        ++m_Estado.paradas;
    }
    QImage QuadroAtual() const override { return m_Estado.quadro; }

private:
    TEstadoCamera& m_Estado;
};

QImage Quadro(int p_Largura, int p_Altura, Qt::GlobalColor p_Cor)
{
    QImage q(p_Largura, p_Altura, QImage::Format_RGB32);
    // A QImage made from a size has undefined pixels until it is filled.
    q.fill(p_Cor);
    return q;
}

class FrmFotoTest : public TTesteComServidor {
protected:
    void SetUp() override
    {
        TTesteComServidor::SetUp();
        // The lambda holds the fixture's this pointer, so the factory must be taken out again in
        // TearDown before the fixture is destroyed.
        DefineFabricaCamera([this] { return std::make_unique<TCameraTeste>(m_Camera); });
        ASSERT_TRUE(QDir().mkpath(Pasta() + QStringLiteral("FOTO_CLIENTE")));
        // The tests may point this to another path, as long as they do so before Abre, which hands
        // it to the window.
        m_Arquivo = Pasta() + QStringLiteral("FOTO_CLIENTE/15.jpg");
    }
    void TearDown() override
    {
        DefineFabricaCamera(nullptr);
        DefineExibeModal(nullptr);
        TTesteComServidor::TearDown();
    }
    // A frame from the webcam while it runs.
    void Envia(const QImage& p_Quadro)
    {
        // The frame becomes the current one even if it is not delivered. It is delivered only to a
        // camera that is running, still exists and has a handler set.
        m_Camera.quadro = p_Quadro;
        if (m_Camera.rodando && m_Camera.camera && m_Camera.camera->AoNovoQuadro)
            m_Camera.camera->AoNovoQuadro(p_Quadro);
    }
    // Opens the window on the file, runs the steps while it is shown, and
    // answers whether the window was still open after them.
    bool Abre(const std::function<void(TFrmFoto&)>& p_Passos)
    {
        bool aberta = false;
        // Called from within MostraFotoCliente below. It refers to locals of Abre, so it is valid
        // for this one call; the next Abre replaces it and TearDown removes it.
        DefineExibeModal([&](QDialog& p_Janela) {
            // A cast to a reference throws std::bad_cast if some other dialog is opened, so the
            // steps never run on the wrong window.
            auto& janela = dynamic_cast<TFrmFoto&>(p_Janela);
            janela.show();
            p_Passos(janela);
            // Has to be read before hide(). The result alone is not enough, as 0 is also what a
            // rejected dialog returns, so visibility is checked with it.
            aberta = janela.isVisible() && janela.result() == 0;
            janela.hide();
            return janela.result();
        });
        TFrmFoto::MostraFotoCliente(m_Arquivo);
        return aberta;
    }
    // A new photo taken with the first camera and saved at once.
    bool TiraEGrava()
    {
        // click() runs the handler at once, so each step finds the buttons as the previous one
        // left them. The answer is false when saving has closed the window.
        return Abre([](TFrmFoto& j) {
            j.BitBtnNovaFoto->click();
            j.BitBtnCapturar->click();
            j.BitBtnGravar->click();
        });
    }
    // Asks whether the button would show once its window does, so the answer also holds for a
    // window that was never shown.
    static bool Visivel(QPushButton* b) { return b->isVisibleTo(b->window()); }
    QStringList Caixas() const
    {
        QStringList t;
        // The recorder keeps two lists: message boxes such as "Foto gravada com sucesso." land in
        // caixas, the question before a deletion in mensagens.
        for (const auto& c : Gravador().caixas)
            t << c.texto;
        return t;
    }
    void GravaFotoAntiga(int p_Largura, int p_Altura)
    {
        // ASSERT needs a void function, and its failure leaves only this helper, not the test that
        // called it.
        ASSERT_TRUE(Quadro(p_Largura, p_Altura, Qt::yellow).save(m_Arquivo, "JPG"));
    }

    TEstadoCamera m_Camera;
    QString m_Arquivo;
};

TEST_F(FrmFotoTest, WithoutACameraTheClerkIsToldAndTheWindowStaysOpen)
{
    const bool aberta = Abre([&](TFrmFoto& j) {
        EXPECT_EQ(j.windowTitle(), "Foto");
        EXPECT_TRUE(Visivel(j.BitBtnNovaFoto));
        EXPECT_FALSE(Visivel(j.BitBtnExcluirFoto));
        EXPECT_FALSE(Visivel(j.BitBtnCapturar));
        EXPECT_FALSE(Visivel(j.BitBtnGravar));
        j.BitBtnNovaFoto->click();
        EXPECT_TRUE(Visivel(j.BitBtnNovaFoto));
        EXPECT_FALSE(Visivel(j.BitBtnCapturar));
    });
    EXPECT_TRUE(aberta);
    EXPECT_EQ(Caixas(), QStringList{"Nenhuma câmera instalada neste computador."});
    // With an empty device list the window must not even try to start a camera.
    EXPECT_TRUE(m_Camera.iniciada.isEmpty());
}

TEST_F(FrmFotoTest, ACameraThatWillNotStartLeavesTheButtonsAsTheyWere)
{
    // With a stored photo the delete button is visible from the start, so the test can see that
    // the failed start leaves it alone.
    GravaFotoAntiga(50, 40);
    m_Camera.dispositivos = {"Webcam"};
    m_Camera.resultadoInicio = 3;
    const bool aberta = Abre([&](TFrmFoto& j) {
        j.BitBtnNovaFoto->click();
        EXPECT_TRUE(Visivel(j.BitBtnNovaFoto));
        EXPECT_TRUE(Visivel(j.BitBtnExcluirFoto));
        EXPECT_FALSE(Visivel(j.BitBtnCapturar));
    });
    EXPECT_TRUE(aberta);
    ASSERT_EQ(Gravador().caixas.size(), 1);
    EXPECT_EQ(Gravador().caixas[0].texto,
              "Câmera não pode ser iniciada.\r\nVerifique o funcionamento da câmera e a conexão dos cabos.");
    EXPECT_EQ(Gravador().caixas[0].titulo, "DUXOR");
    EXPECT_EQ(Gravador().caixas[0].icone, MSG_INFORMACAO);
}

TEST_F(FrmFotoTest, PreviewCaptureAndSaveWriteTheFrozenFrameAsJpegWithTheFirstCamera)
{
    // The spaces around the first name are there to show that the window trims it before starting
    // the camera.
    m_Camera.dispositivos = {" Webcam A ", "Webcam B"};
    m_Camera.quadro = Quadro(640, 480, Qt::red);
    const bool aberta = Abre([&](TFrmFoto& j) {
        j.BitBtnNovaFoto->click();
        EXPECT_EQ(m_Camera.iniciada, "Webcam A");
        // Nothing has been sent yet, so the red picture must come from QuadroAtual, which the
        // window asks for when the preview starts.
        EXPECT_EQ(j.Imagem().pixelColor(0, 0), QColor(Qt::red));
        EXPECT_TRUE(Visivel(j.BitBtnCapturar));
        EXPECT_FALSE(Visivel(j.BitBtnNovaFoto));
        EXPECT_FALSE(Visivel(j.BitBtnGravar));
        Envia(Quadro(640, 480, Qt::blue));
        EXPECT_EQ(j.Imagem().pixelColor(10, 10), QColor(Qt::blue)) << "the preview follows the camera";
        j.BitBtnCapturar->click();
        EXPECT_TRUE(Visivel(j.BitBtnGravar));
        EXPECT_TRUE(Visivel(j.BitBtnNovaFoto));
        // Arrives after the capture. The picture to be saved stays blue, while fVideoBitmap goes
        // on taking the newest frame.
        Envia(Quadro(640, 480, Qt::green));
        EXPECT_EQ(j.Imagem().pixelColor(10, 10), QColor(Qt::blue)) << "the captured frame stays";
        EXPECT_EQ(j.fVideoBitmap.pixelColor(10, 10), QColor(Qt::green)) << "later frames are still kept";
        j.BitBtnGravar->click();
    });
    EXPECT_FALSE(aberta);
    EXPECT_EQ(Caixas(), QStringList{"Foto gravada com sucesso."});
    EXPECT_FALSE(m_Camera.rodando);
    QImageReader leitor(m_Arquivo);
    EXPECT_EQ(leitor.format(), "jpeg");
    const QImage gravada = leitor.read();
    ASSERT_FALSE(gravada.isNull());
    EXPECT_EQ(gravada.size(), QSize(640, 480));
    // JPEG is lossy, so the colour is checked with a margin. The red first frame would fail the
    // limit of 40, and the green last one has no blue to pass 200; only the captured blue meets
    // both.
    EXPECT_LT(gravada.pixelColor(320, 240).red(), 40);
    EXPECT_GT(gravada.pixelColor(320, 240).blue(), 200);
}

TEST_F(FrmFotoTest, SavingReplacesTheClientsOlderPhotoWithoutAsking)
{
    // The sizes tell the photos apart: 100 by 80 is the old one, 320 by 240 the new one.
    GravaFotoAntiga(100, 80);
    m_Camera.dispositivos = {"Webcam"};
    m_Camera.quadro = Quadro(320, 240, Qt::white);
    Abre([&](TFrmFoto& j) {
        EXPECT_EQ(j.Imagem().size(), QSize(100, 80)) << "the stored photo is shown";
        EXPECT_TRUE(Visivel(j.BitBtnExcluirFoto));
        j.BitBtnNovaFoto->click();
        EXPECT_FALSE(Visivel(j.BitBtnExcluirFoto));
        j.BitBtnCapturar->click();
        j.BitBtnGravar->click();
    });
    // A question would have been recorded here, so an empty list means that none was asked.
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
    EXPECT_EQ(QImage(m_Arquivo).size(), QSize(320, 240));
    EXPECT_FALSE(QFile::exists(m_Arquivo + QStringLiteral(".tmp")));
}

TEST_F(FrmFotoTest, AWriteErrorIsShownAndTheWindowClosesWithoutAFile)
{
    // SetUp creates only FOTO_CLIENTE. This folder does not exist, so the file cannot be opened
    // for writing.
    m_Arquivo = Pasta() + QStringLiteral("PASTA_REMOVIDA/15.jpg");
    m_Camera.dispositivos = {"Webcam"};
    m_Camera.quadro = Quadro(320, 240, Qt::white);
    const bool aberta = TiraEGrava();
    EXPECT_FALSE(aberta);
    ASSERT_EQ(Gravador().caixas.size(), 1);
    EXPECT_TRUE(Gravador().caixas[0].texto.startsWith("Erro ao gravar foto.\r\n")) << Gravador().caixas[0].texto.toStdString();
    // Longer than the fixed first line, so some detail about the error follows it.
    EXPECT_GT(Gravador().caixas[0].texto.size(), QStringLiteral("Erro ao gravar foto.\r\n").size());
    EXPECT_EQ(Gravador().caixas[0].icone, MSG_ERRO);
    EXPECT_FALSE(QFile::exists(m_Arquivo));
    EXPECT_FALSE(m_Camera.rodando);
}

TEST_F(FrmFotoTest, AWriteThatFailsHalfwayKeepsTheOlderPhoto)
{
    GravaFotoAntiga(100, 80);
    m_Camera.dispositivos = {"Webcam"};
    // Wider than any JPEG can be: the writer gives up once it has begun.
    m_Camera.quadro = Quadro(70000, 2, Qt::white);
    const bool aberta = TiraEGrava();
    EXPECT_FALSE(aberta);
    ASSERT_EQ(Gravador().caixas.size(), 1);
    EXPECT_TRUE(Gravador().caixas[0].texto.startsWith("Erro ao gravar foto.\r\n")) << Gravador().caixas[0].texto.toStdString();
    // The old size shows that the failed write never touched the stored file.
    EXPECT_EQ(QImage(m_Arquivo).size(), QSize(100, 80));
    // Lists the whole folder, so a partial file would be noticed under whatever name it had been
    // left.
    EXPECT_EQ(QDir(Pasta() + QStringLiteral("FOTO_CLIENTE")).entryList(QDir::Files), QStringList{"15.jpg"});
}

TEST_F(FrmFotoTest, DeletingAPhoto)
{
    struct TCaso {
        const char* nome;
        int resposta;
        bool removidaAntes;  // by another workstation
        bool existeDepois;
        QStringList caixas;
        bool excluirVisivel;
    };
    const TCaso casos[] = {
        {"yes", RESP_SIM, false, false, {"Foto excluída com sucesso."}, false},
        {"no", RESP_NAO, false, true, {}, true},
        {"already removed", RESP_SIM, true, false, {}, true},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        Gravador().Limpa();
        // Written anew for each case, because the "yes" case deletes it.
        GravaFotoAntiga(60, 60);
        // The answer must be waiting before the window opens, since the question is asked inside
        // the click on the delete button.
        Gravador().Responde(c.resposta);
        Abre([&](TFrmFoto& j) {
            // The window has already loaded the photo at this point, so it still offers to delete
            // a file that is gone. After the yes, no success box appears and the button stays.
            if (c.removidaAntes)
                QFile::remove(m_Arquivo);
            j.BitBtnExcluirFoto->click();
            EXPECT_EQ(Visivel(j.BitBtnExcluirFoto), c.excluirVisivel);
            if (!c.existeDepois && !c.removidaAntes) {
                EXPECT_TRUE(j.Imagem().isNull()) << "the empty picture is shown";
            }
        });
        ASSERT_EQ(Gravador().mensagens.size(), 1);
        EXPECT_EQ(Gravador().mensagens[0].texto, "Deseja excluir esta foto?");
        EXPECT_EQ(Gravador().mensagens[0].flags, MSG_PERGUNTA + MSG_SIM_NAO);
        EXPECT_EQ(Gravador().mensagens[0].botaoPadrao, MSG_BOTAO_PADRAO_2);
        EXPECT_EQ(QFile::exists(m_Arquivo), c.existeDepois);
        EXPECT_EQ(Caixas(), c.caixas);
    }
}

TEST_F(FrmFotoTest, LeavingDuringThePreviewStopsTheCamera)
{
    m_Camera.dispositivos = {"Webcam"};
    m_Camera.quadro = Quadro(320, 240, Qt::white);
    const bool aberta = Abre([&](TFrmFoto& j) {
        j.BitBtnNovaFoto->click();
        // A failure here leaves only the lambda; the checks after Abre still run.
        ASSERT_TRUE(m_Camera.rodando);
        j.BitBtnSair->click();
    });
    EXPECT_FALSE(aberta);
    EXPECT_FALSE(m_Camera.rodando);
    EXPECT_FALSE(QFile::exists(m_Arquivo));
}

TEST_F(FrmFotoTest, AWindowMadeByItsClassNameTakesThePathAsAProperty)
{
    GravaFotoAntiga(70, 50);
    // Registers the class name, which has to happen before a form can be created from it.
    TFrmFoto::Registra();
    std::unique_ptr<QWidget> janela(CriaFormularioPorClasse(QStringLiteral("TFrmFoto")));
    // Setting the property loads the photo immediately: the picture has its 70 by 50 size below
    // without the window ever being shown.
    janela->setProperty("GB_CaminhoImagem", m_Arquivo);
    auto& foto = dynamic_cast<TFrmFoto&>(*janela);
    EXPECT_EQ(foto.GB_CaminhoImagem, m_Arquivo);
    EXPECT_EQ(foto.Imagem().size(), QSize(70, 50));
    EXPECT_TRUE(Visivel(foto.BitBtnExcluirFoto));
    EXPECT_EQ(janela->property("GB_CaminhoImagem").toString(), m_Arquivo);
}

TEST_F(FrmFotoTest, TheQtCameraOfAWorkstationWithoutOneTakesTheNoCameraPath)
{
    // Linux lists cameras as /dev/video0 and so on. The System filter is needed because device
    // nodes are not regular files.
    if (!QDir(QStringLiteral("/dev")).entryList({QStringLiteral("video*")}, QDir::System).isEmpty())
        GTEST_SKIP() << "this workstation has a video device";
    // Takes out the simulated camera that SetUp installed, so the window falls back to the Qt one.
    DefineFabricaCamera(nullptr);
    const bool aberta = Abre([&](TFrmFoto& j) {
        EXPECT_TRUE(j.GB_Camera.isEmpty());
        j.BitBtnNovaFoto->click();
    });
    EXPECT_TRUE(aberta);
    EXPECT_EQ(Caixas(), QStringList{"Nenhuma câmera instalada neste computador."});
}

}  // namespace
