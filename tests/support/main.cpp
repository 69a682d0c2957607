// Test programs run with a QApplication on the offscreen platform and with
// the recording message presenter installed, so no test waits on a window.
#include "core/widgets/JanelasPadrao.h"
#include "tests/support/ApresentadorGravador.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    InstalaJanelasPadrao();
    TApresentadorGravador::Global().Instala();
    return RUN_ALL_TESTS();
}
