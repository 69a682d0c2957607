#include "core/state/PastaSistema.h"

#include <gtest/gtest.h>

namespace {

TEST(PastaSistema, FileServerRulesByAccessKind)
{
    struct Caso {
        TEntradaPastaSistema e;
        const char* esperado;
    };
    const Caso casos[] = {
        // database on another computer, reached by IP
        {{"192.168.0.2", "C:\\DUXOR\\ZUZADADI\\", "IP", "", "192.168.0.5", "SRVNOME", "C:"},
         "\\\\192.168.0.5/DUXOR/ZUZADADI/"},
        // by name
        {{"srv", "C:\\DUXOR\\ZUZADADI\\", "NOME", "", "192.168.0.5", "SRVNOME", "C:"}, "\\\\SRVNOME/DUXOR/ZUZADADI/"},
        // LOCAL: the program's drive
        {{"srv", "D:\\DUXOR\\", "LOCAL", "", "", "", "D:"}, "D:/DUXOR/"},
        // no server known: the folder parameter
        {{"srv", "C:\\DUXOR\\", "IP", "\\\\ARQ\\DUXOR", "", "", "C:"}, "\\\\ARQ/DUXOR/"},
        // no DUXOR in the folder: it stays, with "/" separators
        {{"srv", "C:\\SISTEMAS\\", "IP", "", "10.0.0.1", "", "C:"}, "C:/SISTEMAS/"},
        // database on this computer
        {{"LOCALHOST", "C:\\DUXOR_2_5\\", "IP", "x", "10.0.0.1", "", "C:"}, "C:\\DUXOR\\"},
        {{"localhost", "/opt/cartorio", "", "", "", "", ""}, "/opt/cartorio/"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CalculaPastaSistema(c.e), c.esperado) << c.e.pastaSistema.toStdString();
}

TEST(PastaSistema, UserFileServerSetting)
{
    EXPECT_EQ(PastaSistemaDoUsuario("/opt/a/", "\\\\SRV\\DUXOR\\"), "\\\\SRV\\DUXOR\\");
    EXPECT_EQ(PastaSistemaDoUsuario("/opt/a/", "\\\\LOCALHOST\\DUXOR\\"), "/opt/a/");
    EXPECT_EQ(PastaSistemaDoUsuario("/opt/a/", ""), "/opt/a/");  // never the file system's root
    EXPECT_EQ(UnidadeDoCaminho("d:\\DUXOR\\"), "D:");
    EXPECT_EQ(UnidadeDoCaminho("/opt/cartorio/"), "");
}

}  // namespace
