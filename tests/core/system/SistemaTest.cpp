/*
 * Checks three services that depend on the desktop: finding a running process, capturing the
 * screen and choosing the default printer. The first two run against the real system, using the
 * test program itself as the process to find and a coloured window as the thing to see. The
 * printer test puts its own source in place of the system's, so its result does not depend on the
 * printers installed, and takes it out again at the end.
 */
#include "core/system/Impressoras.h"
#include "core/system/Sistema.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(Sistema, FindsRunningProcessesByNameOrPath)
{
    // The link leads to the program now running, which gives a name and a path certain to be found
    // in the process list.
    const QString caminho = QFileInfo("/proc/self/exe").symLinkTarget();
    ASSERT_FALSE(caminho.isEmpty());
    const QString nome = QFileInfo(caminho).fileName();
    EXPECT_TRUE(ProcessoEmExecucao(nome));
    EXPECT_TRUE(ProcessoEmExecucao(nome.toUpper()));
    EXPECT_TRUE(ProcessoEmExecucao(caminho));
    EXPECT_FALSE(ProcessoEmExecucao("programa_que_nao_existe_7f3a.exe"));
    EXPECT_FALSE(ProcessoEmExecucao(nome.left(nome.size() - 1)));  // the whole name, not a part
    EXPECT_FALSE(ProcessoEmExecucao(""));
}

TEST(Sistema, CapturesTheWholeScreen)
{
    QScreen* tela = QGuiApplication::primaryScreen();
    ASSERT_NE(tela, nullptr);
    QWidget janela;
    janela.setAutoFillBackground(true);
    QPalette p = janela.palette();
    p.setColor(QPalette::Window, QColor(200, 10, 10));
    janela.setPalette(p);
    janela.setGeometry(40, 40, 120, 80);
    janela.show();
    // Showing a window takes several rounds of events before it is painted, and the capture needs
    // it on the screen.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();

    const QImage imagem = CapturaTela();
    ASSERT_FALSE(imagem.isNull());
    EXPECT_EQ(imagem.size(), tela->geometry().size());
    // The image starts at the corner of the screen, which need not be (0, 0) on a desktop with
    // several, so the screen's origin is subtracted from the global position.
    const QPoint centro = janela.mapToGlobal(janela.rect().center()) - tela->geometry().topLeft();
    EXPECT_EQ(imagem.pixelColor(centro), QColor(200, 10, 10));

    const QByteArray jpeg = CapturaTelaJPEG();
    ASSERT_GT(jpeg.size(), 2);
    // FF D8 are the two bytes each JPEG file starts with.
    EXPECT_EQ(jpeg.left(2), QByteArray("\xFF\xD8"));
    const QImage lida = QImage::fromData(jpeg, "JPEG");
    // Only the size is compared, as JPEG does not keep exact colours.
    EXPECT_EQ(lida.size(), imagem.size());
    EXPECT_LT(jpeg.size(), qsizetype(imagem.sizeInBytes()));
}

// Printer source steered by the test: padrao is both the default and the whole list, and falha
// makes both queries throw.
class TFonteTeste : public IFonteImpressoras {
public:
    QString padrao;
    bool falha = false;
    QString ImpressoraPadrao() override
    {
        if (falha)
            throw std::runtime_error("Serviço de impressão indisponível");
        return padrao;
    }
    QStringList Impressoras() override
    {
        if (falha)
            throw std::runtime_error("Serviço de impressão indisponível");
        return padrao.isEmpty() ? QStringList() : QStringList{padrao};
    }
};

TEST(Impressoras, DefaultPrinterOfTheProgram)
{
    TFonteTeste fonte;
    // The source is registered by address and is a local of this test, so the nullptr at the end
    // has to be reached before it goes out of scope.
    DefineFonteImpressoras(&fonte);
    fonte.padrao = "HP_LaserJet";
    EXPECT_EQ(RetornaImpressoraPadrao(), "HP_LaserJet");
    fonte.padrao.clear();
    EXPECT_EQ(RetornaImpressoraPadrao(), "");
    fonte.falha = true;
    // The failure comes back as the returned text, with the exception's message after the last
    // line break; nothing is thrown at the caller.
    const QString erro = RetornaImpressoraPadrao();
    EXPECT_EQ(erro, QString("Erro ao carregar impressoras do sistema.\r\nVerifique se há impressoras instaladas "
                            "e/ou\r\nse existe uma impressora como padrão.\r\nServiço de impressão indisponível"));
    fonte.falha = false;

    // Neither an empty name nor one with only the port part counts as a choice, so the system's
    // default still answers below.
    DefineImpressoraPadrao("");
    DefineImpressoraPadrao(" on Ne01:");  // nothing left of the name
    fonte.padrao = "Sistema";
    EXPECT_EQ(RetornaImpressoraPadrao(), "Sistema");
    // The part from " on " is cut off: "Epson L3150 on Ne01:" is kept as "Epson L3150".
    DefineImpressoraPadrao("Epson L3150 on Ne01:");
    EXPECT_EQ(RetornaImpressoraPadrao(), "Epson L3150");
    EXPECT_EQ(fonte.padrao, "Sistema");  // the system's default is left alone
    DefineImpressoraPadrao("Brother");
    EXPECT_EQ(RetornaImpressoraPadrao(), "Brother");
    DefineFonteImpressoras(nullptr);
}

}  // namespace
