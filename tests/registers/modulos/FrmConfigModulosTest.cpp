// The module list and installation on a real database: each module once with
// its latest version, the archive unpacked into the program folder with its
// folders, one launcher per module, and archives that must write nothing.
#include "core/data/FbCliente.h"
#include "core/system/PastaPrograma.h"
#include "registers/modulos/FrmConfigModulos.h"
#include "tests/registers/ComBancoRegistros.h"
#include "tests/registers/modulos/VersoesTeste.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

using namespace VersoesTeste;

// Every file under the folder with its bytes, sorted.
QStringList Arvore(const QString& p_Pasta)
{
    QStringList linhas;
    // Only files are returned, so an empty folder leaves no trace in the result; hidden and system
    // entries are included so that a stray one would show.
    QDirIterator it(p_Pasta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        // Paths are relative, so the expected lists do not depend on the temporary folder's name:
        // "lib/escrituras.so=biblioteca".
        linhas << QDir(p_Pasta).relativeFilePath(caminho) + "=" + QString::fromLatin1(Le(caminho));
    }
    // The iterator promises no order, and the lists are compared item by item.
    linhas.sort();
    return linhas;
}

// Gives each test its own home folder, program folder and two modules, 5 and 6, so that installing
// touches neither the real desktop nor the folder the other tests use.
class FrmConfigModulosTest : public TTesteRegistros {
protected:
    void SetUp() override
    {
        TTesteRegistros::SetUp();
        Gravador().Instala();
        m_HomeAntes = qgetenv("HOME");
        // The desktop folder is worked out from HOME, so the launchers land in m_Casa. The old
        // value is kept because the environment belongs to the whole process.
        qputenv("HOME", m_Casa.path().toUtf8());
        // The program folder sits one level down, so a name climbing out of it stays in this test's own folder.
        programa = m_Programa.path() + "/programa/";
        QDir().mkpath(programa);
        DefinePastaPrograma(programa);
        Sql("INSERT INTO UC_MODULOS (UC_IDMODULO, NOMEEXECUTAVEL, NOMEMODULO) VALUES (5, 'ESCRITURAS', 'Escrituras')");
        Sql("INSERT INTO UC_MODULOS (UC_IDMODULO, NOMEEXECUTAVEL, NOMEMODULO) VALUES (6, 'PROTESTO', 'Protesto')");
    }
    void TearDown() override
    {
        // The form is destroyed before the base class tears down the surroundings it was opened
        // in.
        m_Form.reset();
        DefinePastaPrograma(Pasta());
        qputenv("HOME", m_HomeAntes);
        TTesteRegistros::TearDown();
    }
    TFrmConfigModulos& Abre()
    {
        // A second call destroys the form of the first, so references returned earlier must not be
        // used after it.
        m_Form = std::make_unique<TFrmConfigModulos>();
        m_Form->show();
        // Lets the events posted by show() run before the test looks at the form.
        QApplication::processEvents();
        return *m_Form;
    }
    // Turns the module list into "id|module|executable|version" lines. It needs Abre() first and
    // leaves the form's own dataset past its last row.
    QStringList Linhas()
    {
        QStringList linhas;
        TDataSetMemoria& ds = *m_Form->CDSModulos;
        for (ds.Primeiro(); !ds.Fim(); ds.Proximo())
            linhas << QStringList{ds.CampoPorNome("ID").ComoTexto(), ds.CampoPorNome("MODULO").ComoTexto(),
                                  ds.CampoPorNome("EXECUTAVEL").ComoTexto(), ds.CampoPorNome("VERSAO").ComoTexto()}
                          .join('|');
        return linhas;
    }
    QString AreaTrabalho() const { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }
    void Seleciona(int p_Linha) { m_Form->DbGrdModulos->selectRow(p_Linha); }

    QTemporaryDir m_Casa, m_Programa;
    QByteArray m_HomeAntes;
    QString programa;
    std::unique_ptr<TFrmConfigModulos> m_Form;
};

TEST_F(FrmConfigModulosTest, EachModuleIsListedOnceWithItsLatestVersion)
{
    auto c = NovaConexao();
    const QByteArray zip = Arquivo({{"ESCRITURAS", "x"}});
    RegistraVersao(*c, 1, 5, "1.9", zip);
    RegistraVersao(*c, 2, 5, "1.10", zip);  // newer, though "1.10" < "1.9" as text
    RegistraVersao(*c, 3, 5, "1.2", zip);   // registered last, still older
    RegistraVersao(*c, 4, 6, "3.0", zip);
    TFrmConfigModulos& f = Abre();
    EXPECT_EQ(f.windowTitle(), "Módulos do Sistema");
    // Versions are compared part by part as numbers: for module 5, 10 beats 9 and 2 after the
    // equal 1, so 1.10 wins whatever the order of registration.
    EXPECT_EQ(Linhas(), QStringList({"5|Escrituras|ESCRITURAS|1.10", "6|Protesto|PROTESTO|3.0"}));
    EXPECT_EQ(f.DbGrdModulos->model()->columnCount(), 4);
}

TEST_F(FrmConfigModulosTest, InstallingWritesAndReplacesTheFilesAndLeavesOneLauncher)
{
    auto c = NovaConexao();
    // An older version with the same file name: finding "velho" after the installation would mean
    // that the wrong archive was unpacked.
    RegistraVersao(*c, 1, 5, "1.0", Arquivo({{"ESCRITURAS", "velho"}}));
    RegistraVersao(*c, 2, 5, "2.0",
                   Arquivo({{"ESCRITURAS", "#!/bin/sh\n", S_IFREG | 0755},
                            {"lib/", "", S_IFDIR | 0755},
                            {"lib/escrituras.so", "biblioteca"},
                            {"LEIA.TXT", "novo"}}));
    // The folder and LEIA.TXT are there beforehand, so the installation has to accept an existing
    // folder and replace an existing file.
    QDir().mkpath(programa + "lib");
    QFile leia(programa + "LEIA.TXT");
    ASSERT_TRUE(leia.open(QIODevice::WriteOnly));
    leia.write("antigo");
    leia.close();

    TFrmConfigModulos& f = Abre();
    Seleciona(0);
    // The second round meets the files and the launcher left by the first; it must give the same
    // tree and still a single launcher.
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        Gravador().Limpa();
        f.findChild<QPushButton*>("BtnExtrairArquivo")->click();
        // The whole tree is compared, so a leftover such as the archive itself would fail here
        // too.
        EXPECT_EQ(Arvore(programa), QStringList({"ESCRITURAS=#!/bin/sh\n", "LEIA.TXT=novo", "lib/escrituras.so=biblioteca"}));
        // Holds only if the Unix mode 0755 stored in the archive is carried over to the file
        // written.
        EXPECT_TRUE(QFileInfo(programa + "ESCRITURAS").isExecutable());
        ASSERT_EQ(Gravador().caixas.size(), 1);
        EXPECT_EQ(Gravador().caixas[0].texto, "Arquivo extraido com sucesso na pasta\r\n" + programa);
        EXPECT_EQ(Gravador().caixas[0].titulo, "DUXOR");
        EXPECT_EQ(QDir(AreaTrabalho()).entryList(QDir::Files), QStringList({"Escrituras.desktop"}));
        EXPECT_TRUE(f.BtnExtrairArquivo->isEnabled());
    }
    // The launcher is named after the module (Escrituras) but starts the executable (ESCRITURAS),
    // with the path in quotes.
    const QString atalho = QString::fromUtf8(Le(AreaTrabalho() + "/Escrituras.desktop"));
    EXPECT_TRUE(atalho.contains("Exec=\"" + programa + "ESCRITURAS\"")) << atalho.toStdString();
}

TEST_F(FrmConfigModulosTest, AnArchiveThatIsUnsafeOrDoesNotMatchItsDigestWritesNothing)
{
    // A sound archive for the two digest cases, so that nothing but the digest can cause the
    // refusal.
    const QByteArray bom = Arquivo({{"ESCRITURAS", "novo"}});
    const struct {
        const char* caso;
        QByteArray arquivo;
        // A null QString makes RegistraVersao store the archive's own digest, so the first three
        // cases pass that check and are refused for their entries. An invalid QVariant stores
        // NULL.
        QVariant sha256;
        QString mensagem;  // a refused digest is a message; an unsafe archive, the failure box with why
    } casos[] = {
        {"climbs out", Arquivo({{"ESCRITURAS", "novo"}, {"../x", "fora"}}), QString(),
         "\r\n../x: caminho fora da pasta de destino"},
        {"absolute", Arquivo({{"ESCRITURAS", "novo"}, {"/tmp/modulo_absoluto", "fora"}}), QString(),
         "\r\n/tmp/modulo_absoluto: caminho fora da pasta de destino"},
        {"link", Arquivo({{"ESCRITURAS", "novo"}, {"atalho", "/etc/passwd", S_IFLNK | 0777}}), QString(),
         "\r\natalho: a entrada é um link"},
        {"digest differs", bom, QString(64, 'a'),
         "O arquivo desta versão não confere com o resumo SHA-256 registrado.\r\nNenhum arquivo foi gravado."},
        {"no digest", bom, QVariant(),
         "O arquivo desta versão não tem o resumo SHA-256 registrado.\r\nNenhum arquivo foi gravado."},
    };
    int id = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case registers version 1.0 of module 5, so the row of the case before has to go for
        // the new one to be the version installed.
        Sql("DELETE FROM UC_VERSAO");
        auto con = NovaConexao();
        RegistraVersao(*con, ++id, 5, "1.0", c.arquivo, c.sha256);
        Gravador().Limpa();
        TFrmConfigModulos& f = Abre();
        Seleciona(0);
        f.BtnExtrairArquivo->click();
        // ESCRITURAS comes first in each archive and is acceptable by itself; checking entries one
        // at a time while writing would leave it here.
        EXPECT_TRUE(Arvore(programa).isEmpty()) << Arvore(programa).join(", ").toStdString();
        // From programa/, "../x" would land here, outside the tree that Arvore walks.
        EXPECT_FALSE(QFileInfo::exists(m_Programa.path() + "/x"));
        EXPECT_FALSE(QFileInfo::exists("/tmp/modulo_absoluto"));
        EXPECT_TRUE(QDir(AreaTrabalho()).entryList(QDir::Files).isEmpty());
        // A leading line break marks the cases reported in a box, whose text is the fixed failure
        // line plus the entry and its reason.
        if (c.mensagem.startsWith("\r\n")) {
            ASSERT_EQ(Gravador().caixas.size(), 1);
            EXPECT_EQ(Gravador().caixas[0].texto, "Falha na descompactação do arquivo" + c.mensagem);
        } else {
            ASSERT_EQ(Gravador().mensagens.size(), 1);
            EXPECT_EQ(Gravador().mensagens[0].texto, c.mensagem);
            EXPECT_TRUE(Gravador().caixas.isEmpty());
        }
    }
}

// A link planted where the archive's lib/ goes: every entry and target is
// checked before anything is written, so the program and the folder stay as
// they were, the archive is not left behind, and the box names the entries.
TEST_F(FrmConfigModulosTest, APlantedLinkWhereAFolderGoesLeavesTheFolderAsItWas)
{
    QTemporaryDir fora;
    QFile velho(programa + "ESCRITURAS");
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.write("velho");
    velho.close();
    // Following this link would put escrituras.so into the other folder, which must still be empty
    // at the end.
    ASSERT_TRUE(QFile::link(fora.path(), programa + "lib"));
    auto c = NovaConexao();
    RegistraVersao(*c, 1, 5, "2.0",
                   Arquivo({{"ESCRITURAS", "novo", S_IFREG | 0755},
                            {"lib/", "", S_IFDIR | 0755},
                            {"lib/escrituras.so", "biblioteca"}}));
    Gravador().Limpa();
    TFrmConfigModulos& f = Abre();
    Seleciona(0);
    f.BtnExtrairArquivo->click();
    // The entry for the program has nothing wrong with it, yet the old file must stay, since one
    // refused entry stops the whole installation.
    EXPECT_EQ(QString::fromUtf8(Le(programa + "ESCRITURAS")), "velho");
    EXPECT_EQ(QDir(programa).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"ESCRITURAS", "lib"}));
    EXPECT_TRUE(QDir(fora.path()).isEmpty());
    EXPECT_TRUE(QDir(AreaTrabalho()).entryList(QDir::Files).isEmpty());
    ASSERT_EQ(Gravador().caixas.size(), 1);
    // One line for each refused entry. Both name the same path part, "lib": the folder entry is
    // the link itself, the file would pass through it.
    EXPECT_EQ(Gravador().caixas[0].texto, "Falha na descompactação do arquivo\r\n"
                                          "lib/: \"lib\" é um link no lugar de uma pasta\r\n"
                                          "lib/escrituras.so: \"lib\" é um link no lugar de uma pasta");
}

TEST_F(FrmConfigModulosTest, AVersionWithoutArchiveChangesNothingAndSaysNothing)
{
    auto c = NovaConexao();
    // A null QByteArray stores NULL for the archive, and the digest is NULL too. A row with an
    // archive but no digest gives a message, so the missing archive has to end the click before
    // the digest is judged.
    RegistraVersao(*c, 1, 5, "1.0", QByteArray(), QVariant());
    TFrmConfigModulos& f = Abre();
    Seleciona(0);
    f.BtnExtrairArquivo->click();
    EXPECT_TRUE(Arvore(programa).isEmpty());
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
    EXPECT_TRUE(Gravador().caixas.isEmpty());
    // Leaving early must not leave the button disabled.
    EXPECT_TRUE(f.BtnExtrairArquivo->isEnabled());
}

}  // namespace
