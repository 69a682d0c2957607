// Test programs run with a QApplication on the offscreen platform and with
// the recording message presenter installed, so no test waits on a window.
#include "core/widgets/JanelasPadrao.h"
#include "tests/support/ApresentadorGravador.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    // The offscreen screen is 1280 x 800, as large as an office's smallest
    // monitor, so the main window accepts it.
    if (plataforma.isEmpty() || plataforma == "offscreen")
        plataforma = QByteArray("offscreen:configfile=") + PASTA_APOIO_TESTES "/tela_offscreen.json";
    qputenv("QT_QPA_PLATFORM", plataforma);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    InstalaJanelasPadrao();
    TApresentadorGravador::Global().Instala();
    return RUN_ALL_TESTS();
}
