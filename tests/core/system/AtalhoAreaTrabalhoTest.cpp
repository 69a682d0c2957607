/*
 * Creates desktop launchers and compares the files written, down to their escaping. The fixture
 * points the environment at a temporary home before each test, so the desktop folder is found
 * there, either through user-dirs.dirs or as the default Desktop. Each test then calls
 * CriaAtalhoAreaTrabalho and reads the launcher back with LeAtalho.
 */
#include "core/system/AtalhoAreaTrabalho.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray LeAtalho(const QString& p)
{
    QFile f(p);
    // A file that does not open gives an empty array, which fails the comparisons in the tests.
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// HOME and XDG_CONFIG_HOME point at a temporary folder while the test runs.
class AtalhoAreaTrabalho : public ::testing::Test {
protected:
    QTemporaryDir casa;
    // These initialisers run when the fixture is built, before SetUp replaces the values. The
    // separate flag is needed because an empty value does not tell whether the variable was set.
    QByteArray homeAntes = qgetenv("HOME"), configAntes = qgetenv("XDG_CONFIG_HOME");
    bool tinhaConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");

    void SetUp() override
    {
        qputenv("HOME", casa.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (casa.path() + "/.config").toUtf8());
    }
    void TearDown() override
    {
        qputenv("HOME", homeAntes);
        if (tinhaConfig)
            qputenv("XDG_CONFIG_HOME", configAntes);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
};

TEST_F(AtalhoAreaTrabalho, WritesALauncherInTheUsersDesktopFolder)
{
    QDir().mkpath(casa.path() + "/.config");
    QFile dirs(casa.path() + "/.config/user-dirs.dirs");
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    // The two escaped bytes are the UTF-8 form of Á. The $HOME in the value has to be expanded to
    // the temporary home.
    dirs.write("XDG_DESKTOP_DIR=\"$HOME/\xC3\x81rea de Trabalho\"\n");
    dirs.close();

    // The blanks around the folder are trimmed, and Path gets a closing slash.
    ASSERT_TRUE(CriaAtalhoAreaTrabalho("/opt/cartorio/SUPORTE/suporte remoto.sh", " /opt/cartorio/SUPORTE ",
                                       "QUORVANTE TeamViewer"));
    const QString arquivo = casa.path() + QString::fromUtf8("/Área de Trabalho/QUORVANTE TeamViewer.desktop");
    ASSERT_TRUE(QFileInfo::exists(arquivo));
    EXPECT_EQ(LeAtalho(arquivo), QByteArray("[Desktop Entry]\n"
                                      "Type=Application\n"
                                      "Name=QUORVANTE TeamViewer\n"
                                      "Exec=\"/opt/cartorio/SUPORTE/suporte remoto.sh\"\n"
                                      "Path=/opt/cartorio/SUPORTE/\n"
                                      "Terminal=false\n"));
    EXPECT_TRUE(QFileInfo(arquivo).permissions() & QFile::ExeOwner);
}

TEST_F(AtalhoAreaTrabalho, TargetCannotAddCommandsOrFieldCodes)
{
    ASSERT_TRUE(CriaAtalhoAreaTrabalho("/opt/a\"; rm -rf ~ \"$x`y`\\%f", "/opt", "Teste"));
    // There is no user-dirs.dirs in this test, so the launcher lands in Desktop under the home.
    const QByteArray texto = LeAtalho(casa.path() + "/Desktop/Teste.desktop");
    // Quoted as one argument: \" \$ \` \\ escaped inside the quotes, then every
    // backslash doubled as the file's values require; % doubled.
    EXPECT_TRUE(texto.contains("Exec=\"/opt/a\\\\\"; rm -rf ~ \\\\\"\\\\$x\\\\`y\\\\`\\\\\\\\%%f\"\n"))
        << texto.toStdString();
    // Six line ends are the group header plus five keys, so the target added no line of its own.
    EXPECT_EQ(texto.count('\n'), 6);
}

TEST_F(AtalhoAreaTrabalho, NameCannotLeaveTheDesktopFolder)
{
    // Joined to the Desktop folder, this name would give fora.desktop in the home, which is looked
    // for below.
    EXPECT_FALSE(CriaAtalhoAreaTrabalho("/bin/true", "/", "../fora"));
    EXPECT_FALSE(CriaAtalhoAreaTrabalho("/bin/true", "/", "  "));
    EXPECT_FALSE(QFileInfo::exists(casa.path() + "/fora.desktop"));
    // A line break in the name stays inside the Name value.
    ASSERT_TRUE(CriaAtalhoAreaTrabalho("/bin/true", "/", "a\nExec=mal"));
    // The file name keeps the real line break, while the Name value holds it as a backslash and an
    // n.
    const QByteArray texto = LeAtalho(casa.path() + "/Desktop/a\nExec=mal.desktop");
    EXPECT_TRUE(texto.contains("Name=a\\nExec=mal\n")) << texto.toStdString();
    EXPECT_EQ(texto.count("Exec="), 2);  // Name's text and the real one
    EXPECT_TRUE(texto.contains("\nExec=\"/bin/true\"\n"));
}

}  // namespace
