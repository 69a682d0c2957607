/*
 * Checks the conversion of scanned images into one PDF with a page per image. Tiff makes the input
 * files, ConverteImagensParaPDF is run on them, and the result is judged first by searching its
 * raw bytes and then, where it is installed, by the external program pdfinfo. The second test
 * covers input or output that cannot be used, where the answer is false and no PDF is left.
 */
#include "core/system/PdfImagens.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString Tiff(const QString& p_Pasta, const QString& p_Nome, int p_Largura, int p_Altura, QImage::Format p_Formato)
{
    QImage imagem(p_Largura, p_Altura, p_Formato);
    // QImage leaves its pixels uninitialised, so the ground is filled before the vertical stripes,
    // one column in 7, are drawn.
    imagem.fill(0);
    for (int x = 0; x < p_Largura; x += 7)
        for (int y = 0; y < p_Altura; ++y)
            imagem.setPixel(x, y, 1);
    const QString nome = p_Pasta + "/" + p_Nome;
    EXPECT_TRUE(imagem.save(nome, "TIFF")) << nome.toStdString();
    return nome;
}

QString Conteudo(const QString& p_Pdf)
{
    QFile f(p_Pdf);
    f.open(QIODevice::ReadOnly);
    // Latin-1 turns each byte into one character, so the binary parts of the PDF pass through and
    // its keywords can be searched as text.
    return QString::fromLatin1(f.readAll());
}

// Pages counted in the file itself: page objects, not the page tree.
int ObjetosPagina(const QString& p_Pdf)
{
    // The lookahead turns down "/Type /Pages" and longer names that begin with "/Page".
    return int(Conteudo(p_Pdf).count(QRegularExpression("/Type\\s*/Page(?![s\\w])")));
}

TEST(PdfImagens, OnePagePerImageSizedFromTheImage)
{
    QTemporaryDir dir;
    const QStringList imagens = {
        Tiff(dir.path(), "pagina1.tif", 1000, 1400, QImage::Format_Mono),
        Tiff(dir.path(), "pagina2.tif", 1400, 1000, QImage::Format_RGB32),  // landscape
        Tiff(dir.path(), "pagina3.tiff", 333, 501, QImage::Format_Grayscale8),
    };
    const QString pdf = dir.path() + "/digitalizado.pdf";
    ASSERT_TRUE(ConverteImagensParaPDF(imagens, pdf));
    ASSERT_TRUE(QFileInfo(pdf).size() > 0);
    EXPECT_EQ(ObjetosPagina(pdf), 3);
    EXPECT_FALSE(Conteudo(pdf).contains("/DCTDecode"));  // the colour page was not turned into JPEG
    // Flate is lossless, in contrast to the JPEG filter ruled out above.
    EXPECT_TRUE(Conteudo(pdf).contains("/FlateDecode"));

    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    // The skip leaves the test here, so the checks above run on each machine and only those on
    // page sizes depend on the tool.
    if (pdfinfo.isEmpty())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed; page sizes not checked";
    QProcess processo;
    // With a first and last page given, pdfinfo prints one size line per page instead of a single
    // one.
    processo.start(pdfinfo, {"-f", "1", "-l", "3", pdf});
    ASSERT_TRUE(processo.waitForFinished(30000));
    const QString saida = QString::fromUtf8(processo.readAllStandardOutput());
    EXPECT_TRUE(saida.contains(QRegularExpression("Pages:\\s+3\\n"))) << saida.toStdString();
    // 1000 x 1400 px * 0.73 = 730 x 1022 pt; 333 x 501 * 0.73 = 243.09 x 365.73, rounded.
    EXPECT_TRUE(saida.contains(QRegularExpression("Page\\s+1 size:\\s+730 x 1022 pts"))) << saida.toStdString();
    // 1400 x 1000 px * 0.73 = 1022 x 730 pt: the page keeps the landscape shape of its image.
    EXPECT_TRUE(saida.contains(QRegularExpression("Page\\s+2 size:\\s+1022 x 730 pts"))) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QRegularExpression("Page\\s+3 size:\\s+243 x 366 pts"))) << saida.toStdString();
    // A "Creator:" line may be there as long as nothing follows it; "Author:" may not appear at
    // all.
    EXPECT_FALSE(saida.contains(QRegularExpression("Author:|Creator:[ \\t]*\\S"))) << saida.toStdString();
}

TEST(PdfImagens, UnreadableImageOrEmptyListWritesNothing)
{
    QTemporaryDir dir;
    const QString boa = Tiff(dir.path(), "boa.tif", 100, 100, QImage::Format_Mono);
    QFile ruim(dir.path() + "/ruim.tif");
    ASSERT_TRUE(ruim.open(QIODevice::WriteOnly));
    ruim.write("isto nao e um TIFF");
    ruim.close();
    const QString pdf = dir.path() + "/saida.pdf";
    // The good image comes first, so a failure at the second one must not leave a PDF with a
    // single page.
    EXPECT_FALSE(ConverteImagensParaPDF({boa, ruim.fileName()}, pdf));
    EXPECT_FALSE(ConverteImagensParaPDF({boa, dir.path() + "/falta.tif"}, pdf));
    EXPECT_FALSE(ConverteImagensParaPDF({}, pdf));
    EXPECT_FALSE(QFileInfo::exists(pdf));
    // The target folder does not exist and is not made by the conversion, so even a good image
    // fails.
    EXPECT_FALSE(ConverteImagensParaPDF({boa}, dir.path() + "/falta/saida.pdf"));
}

}  // namespace
