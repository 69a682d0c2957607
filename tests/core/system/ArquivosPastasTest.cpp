/*
 * Checks the file and folder helpers against real temporary folders: names for image kinds and
 * number ranges, listing and deleting by mask, and pictures copied through a temporary file. Tests
 * that need the program's own folder create a TPastaProgramaTeste first, since the helpers place
 * their files in TEMP below it. Several failures are forced by putting a plain file where a folder
 * is needed.
 */
#include "core/system/ArquivosPastas.h"
#include "core/system/PastaPrograma.h"
#include "tests/support/BancoTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// ASSERT_TRUE leaves only this helper, not the calling test, which goes on with the failure
// recorded.
void Grava(const QString& p, const QByteArray& b)
{
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << p.toStdString();
    f.write(b);
}

TEST(ArquivosPastas, ImageExtensions)
{
    // The index is the image kind. The first and last entries are empty because 0 and 9 lie
    // outside the known kinds 1 to 8.
    const char* esperadas[] = {"", ".bmp", ".gif", ".ico", ".jpg", ".jpeg", ".pcx", ".png", ".tif", ""};
    for (int tipo = 0; tipo <= 9; ++tipo)
        EXPECT_EQ(RetornaExtensaoImagem(tipo), esperadas[tipo]) << tipo;
    EXPECT_EQ(RetornaExtensaoImagem(-1), "");
}

TEST(ArquivosPastas, RangeFolders)
{
    QTemporaryDir dir;
    const QString base = dir.path() + "/DOCUMENTOS";
    // The folder is named after the first number of its block of 10000, with at least seven
    // digits: 12345 gives (12344 / 10000) * 10000 + 1 = 10001, so "0010001". Blank, zero, negative
    // and non-numeric input falls into the first block. A longer input keeps its width, so
    // "000012345" gives "000010001".
    const char* casos[][2] = {
        {"0", "0000001/"},          {"1", "0000001/"},         {"10000", "0000001/"},
        {"10001", "0010001/"},      {"12345", "0010001/"},     {"20000", "0010001/"},
        {"20001", "0020001/"},      {" 99999 ", "0090001/"},   {"abc", "0000001/"},
        {"", "0000001/"},           {"-5", "0000001/"},        {"123456789", "123450001/"},
        {"000012345", "000010001/"},
    };
    for (const auto& c : casos) {
        // The call also creates the folder, including the DOCUMENTOS level, which does not exist
        // before the first case.
        const QString pasta = RetornaPastaFaixa(base, c[0]);
        EXPECT_EQ(pasta, base + "/" + c[1]) << c[0];
        EXPECT_TRUE(QFileInfo(pasta).isDir()) << c[0];
    }
    // A base given with its separator gets no second one.
    EXPECT_EQ(RetornaPastaFaixa(base + "/", "1"), base + "/0000001/");
}

TEST(ArquivosPastas, ListsByMaskWithoutCase)
{
    QTemporaryDir dir;
    const QString p = dir.path() + "/";
    Grava(p + "a.txt", "a");
    Grava(p + "B.TXT", "b");
    Grava(p + "c.xml", "c");
    Grava(p + "semextensao", "d");
    Grava(p + ".oculto", "e");
    QDir().mkdir(p + "sub.txt");

    // Folders are listed as well as files, and the order ignores case.
    EXPECT_EQ(ListaArquivosPasta(p, "*.txt"), QStringList({"a.txt", "B.TXT", "sub.txt"}));
    EXPECT_EQ(ListaArquivosPasta(dir.path(), "*.XML"), QStringList({"c.xml"}));
    const QStringList todos = ListaArquivosPasta(p, "*.*");
    for (const char* nome : {".", "..", ".oculto", "a.txt", "B.TXT", "c.xml", "semextensao", "sub.txt"})
        EXPECT_TRUE(todos.contains(nome)) << nome;
    // The five files, the folder and the entries "." and ".."; "*.*" also matches names without a
    // dot.
    EXPECT_EQ(todos.size(), 8);
    EXPECT_TRUE(ListaArquivosPasta(p + "falta", "*.*").isEmpty());
}

TEST(ArquivosPastas, DeletesFilesOnlyAndLeavesTheFoldersAlone)
{
    QTemporaryDir dir;
    const QString pai = dir.path() + "/";
    const QString p = pai + "alvo/";
    QDir().mkpath(p + "sub");
    Grava(p + "a.txt", "a");
    Grava(p + "somente_leitura.jpg", "b");
    // A read-only file must be deleted too, without the permissions of the folders around it being
    // changed for good.
    QFile::setPermissions(p + "somente_leitura.jpg", QFile::ReadOwner);
    Grava(p + ".oculto", "c");
    Grava(p + "sub/dentro.txt", "d");
    ::chmod(QFile::encodeName(p).constData(), 0750);
    ::chmod(QFile::encodeName(pai).constData(), 0751);

    ApagaArquivosPasta(p, "*.*");

    EXPECT_EQ(ListaArquivosPasta(p, "*.*"), QStringList({".", "..", "sub"}));
    EXPECT_TRUE(QFileInfo::exists(p + "sub/dentro.txt"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(p).constData(), &st), 0);
    // The mask drops the file type bits. The two folders were given different modes, so a mode
    // reset to some default would show.
    EXPECT_EQ(st.st_mode & 07777, 0750u);
    ASSERT_EQ(::stat(QFile::encodeName(pai).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0751u);
}

TEST(ArquivosPastas, DeletesByMask)
{
    QTemporaryDir dir;
    const QString p = dir.path() + "/";
    Grava(p + "1.jpg", "a");
    Grava(p + "2.JPG", "a");
    Grava(p + "3.pdf", "a");
    ApagaArquivosPasta(p, "*.jpg");
    EXPECT_EQ(ListaArquivosPasta(p, "*.*"), QStringList({".", "..", "3.pdf"}));
}

TEST(ArquivosPastas, CreatesOneLevel)
{
    QTemporaryDir dir;
    EXPECT_TRUE(CriaPasta(dir.path() + "/nova"));
    EXPECT_TRUE(QFileInfo(dir.path() + "/nova").isDir());
    // A folder that is already there counts as success; a missing parent or a plain file of that
    // name does not.
    EXPECT_TRUE(CriaPasta(dir.path() + "/nova"));
    EXPECT_FALSE(CriaPasta(dir.path() + "/falta/nova"));
    Grava(dir.path() + "/arquivo", "x");
    EXPECT_FALSE(CriaPasta(dir.path() + "/arquivo"));
}

TEST(ArquivosPastas, TemporaryFilesAreCreatedOpenAndUnique)
{
    TPastaProgramaTeste pasta;
    auto a = RetornaArquivoTemporario(".jpg", "ignorada");
    auto b = RetornaArquivoTemporario(".jpg");
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->isOpen());
    EXPECT_NE(a->fileName(), b->fileName());
    EXPECT_EQ(QFileInfo(a->fileName()).absolutePath() + "/", pasta.Pasta() + "TEMP/");
    EXPECT_TRUE(a->fileName().endsWith(".jpg"));
    EXPECT_TRUE(QFileInfo::exists(a->fileName()));
    EXPECT_EQ(QFileInfo(a->fileName()).size(), 0);
    // The result must be 0: group and others cannot read the file, and others cannot write to it.
    EXPECT_EQ(QFile::permissions(a->fileName()) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    const QString nome = a->fileName();
    // The returned pointer owns the file, so letting it go also deletes it from the disk; the name
    // is copied beforehand.
    a.reset();
    EXPECT_FALSE(QFileInfo::exists(nome));
}

TEST(ArquivosPastas, TemporaryFileFailsWhenTheFolderCannotBeMade)
{
    TPastaProgramaTeste pasta;
    // A plain file named TEMP keeps the folder from being created, which must give a null pointer
    // and no exception.
    Grava(pasta.Pasta() + "TEMP", "um arquivo no lugar da pasta");
    EXPECT_EQ(RetornaArquivoTemporario(".jpg"), nullptr);
}

TEST(ArquivosPastas, CopiesPictureThroughAFile)
{
    TPastaProgramaTeste pasta;
    QImage origem(40, 20, QImage::Format_RGB32);
    origem.fill(Qt::red);
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            origem.setPixelColor(x, y, Qt::blue);
    QImage destino(5, 5, QImage::Format_RGB32);

    CopiaImagemViaArquivo(destino, origem, 4);
    ASSERT_EQ(destino.size(), origem.size());
    // JPEG loses some detail, so a difference below 8 is accepted, and both points lie well away
    // from the colour edge at x = 20.
    EXPECT_LT(qAbs(destino.pixelColor(5, 10).blue() - 255), 8);
    EXPECT_LT(qAbs(destino.pixelColor(35, 10).red() - 255), 8);

    CopiaImagemViaArquivo(destino, origem, 7);  // PNG: every pixel kept
    // The picture read back may have another pixel format, so it is converted before the
    // comparison.
    EXPECT_EQ(destino.convertToFormat(QImage::Format_RGB32), origem);
    CopiaImagemViaArquivo(destino, origem, 6);  // no PCX writer: still a faithful copy
    EXPECT_EQ(destino.convertToFormat(QImage::Format_RGB32), origem);

    // An empty source leaves the destination as it was.
    CopiaImagemViaArquivo(destino, QImage(), 4);
    EXPECT_EQ(destino.size(), origem.size());
    // Nothing is left in the temporary folder.
    EXPECT_EQ(QDir(pasta.Pasta() + "TEMP").entryList(QDir::Files), QStringList());
}

TEST(ArquivosPastas, PictureCopyFailureRaises)
{
    TPastaProgramaTeste pasta;
    Grava(pasta.Pasta() + "TEMP", "x");
    QImage origem(4, 4, QImage::Format_RGB32);
    origem.fill(Qt::green);
    QImage destino = origem;
    // Unlike RetornaArquivoTemporario, which returns null, the copy reports the missing folder by
    // throwing.
    EXPECT_THROW(CopiaImagemViaArquivo(destino, origem, 4), std::runtime_error);
}

}  // namespace
