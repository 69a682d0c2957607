/*
 * Checks the seal window in its two modes: showing a seal just generated, and typing a number to
 * get its QR code. The fixture sets the consultation address and puts three seals in stock, one
 * not yet used and two used. Codes are verified by reading them back with the external program
 * zbarimg and by comparing the picture pixel by pixel. The number formatting function is tested
 * apart, without a database.
 */
#include "acts/selo/FrmMostraSelo.h"
#include "acts/selo/QRCodeSelo.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/TextoMascara.h"
#include "tests/acts/ComBancoAtos.h"
#include "tests/support/ApresentadorGravador.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The code's content is this prefix followed by the number with its hyphens, so the expected
// strings are built by plain concatenation.
const QString ENDERECO = QStringLiteral("https://selos.tribunal.test/sigex/pesquisaSelo.xhtml?selo=");

// What zbarimg reads from the picture, enlarged by a whole factor so that
// every module is several pixels wide.
QString LeQRCode(const QImage& p_Imagem, const QString& p_Pasta)
{
    const QString arquivo = p_Pasta + QStringLiteral("/qr.png");
    // Fast transformation copies the nearest pixel without smoothing, so the modules keep hard
    // black and white edges for the reader. The file name is fixed, and each call overwrites the
    // previous picture.
    p_Imagem.scaled(p_Imagem.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(arquivo);
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), arquivo});
    // False comes back after 30 seconds and also when the program could not be started. The
    // returned text then matches no address, so the comparison fails and says why.
    if (!zbar.waitForFinished(30000))
        return QStringLiteral("zbarimg não terminou");
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

class FrmMostraSeloTest : public TTesteAtosComBanco {
protected:
    void SetUp() override
    {
        TTesteAtosComBanco::SetUp();
        TCartorio::EnderecoConsultaSelo = ENDERECO;
        // Status decides the outcome of typing: the 'D' seal is refused and the 'U' seals get a
        // code. The third number carries a suffix, to cover the longer format.
        for (const auto& [id, numero, status] : {std::tuple{1, "ABC12345-123", "D"}, std::tuple{2, "ABC12345-124", "U"},
                                                 std::tuple{3, "XYZ00001-001-QRS", "U"}})
            Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, COR) VALUES (%1, '%2', '%3', 'DG')")
                    .arg(id)
                    .arg(QString::fromLatin1(numero), QString::fromLatin1(status)));
    }
    void TearDown() override
    {
        TCartorio::EnderecoConsultaSelo.clear();
        TTesteAtosComBanco::TearDown();
    }
    QImage Quadro(const TFrmMostraSelo& f) const { return f.imgQRCode->pixmap().toImage(); }
    // Compares with opaque white, so a single pixel of another colour or transparency gives false.
    // An image without pixels gives true, because the loops never run.
    static bool TodoBranco(const QImage& p_Imagem)
    {
        for (int y = 0; y < p_Imagem.height(); ++y)
            for (int x = 0; x < p_Imagem.width(); ++x)
                if (p_Imagem.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
        return true;
    }
    QTemporaryDir m_Dir;
};

TEST_F(FrmMostraSeloTest, SeloGeradoNosTresTamanhosSemConsultarOEstoque)
{
    // Display mode never reads the stock: this number is not in it, and no
    // "Selo não localizado." stops the code.
    TFrmMostraSelo f;
    f.MostraSeloGerado(QStringLiteral("DEF54321987"));
    f.show();
    EXPECT_TRUE(f.LblAtoGeradoSucesso->isVisible());
    // Display mode leaves nothing to type or generate: the button is hidden and the number is
    // read-only.
    EXPECT_FALSE(f.btnGerarQRCode->isVisible());
    EXPECT_TRUE(f.QZ_MaskEdit_Selo->isReadOnly());
    EXPECT_EQ(f.QZ_ComboSelecao_TamanhoQRCode->GetSigla(), QStringLiteral("1.5"));

    // At factor 1 each module is one pixel, so the width of this image is the number of modules.
    const QImage base = GeraImagemQRCode(ENDERECO + QStringLiteral("DEF54321-987"), 1);
    ASSERT_FALSE(base.isNull());
    const int modulos = base.width();  // quiet zone included
    for (int indice : {0, 1, 2}) {
        // Indexes 0, 1 and 2 stand for factors 1.0, 1.5 and 2.0.
        const double fator = (indice + 2) * 0.5;
        SCOPED_TRACE(fator);
        f.QZ_ComboSelecao_TamanhoQRCode->setCurrentIndex(indice);
        const QImage qr = f.gv_ImgQRCode;
        // With 41 modules, for instance, the sides would be 41, 62 (61.5 rounded up) and 82.
        const int lado = int(std::lround(modulos * fator));
        EXPECT_EQ(qr.size(), QSize(lado, lado));
        if (fator == 2) {
            EXPECT_GT(lado, 80);  // larger than the picture: drawn from negative offsets
        EXPECT_EQ(LeQRCode(qr, m_Dir.path()), ENDERECO + QStringLiteral("DEF54321-987"));
        }
        // Centred in the 80 x 80 picture, cut at the edges when larger.
        const QImage quadro = Quadro(f);
        ASSERT_EQ(quadro.size(), QSize(80, 80));
        // Rounding up matters when the difference is odd: a side of 41 gives 19.5 and starts at
        // 20. A side of 82 gives -1, so the first row and column of the code are cut.
        const int x0 = int(std::ceil((80 - lado) / 2.0));
        const int y0 = int(std::ceil((80 - lado) / 2.0));
        int diferentes = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) {
                const QPoint p(x - x0, y - y0);
                // Maps a picture pixel back to the code. Points outside it must be white, which
                // covers the margin around a small code.
                const QRgb esperado = qr.rect().contains(p) ? qr.pixel(p) : qRgb(255, 255, 255);
                // The comparison binds tighter than the addition, so each mismatch adds 1.
                // Counting gives one failure with a total instead of up to 6400 messages.
                diferentes += quadro.pixel(x, y) != esperado;
            }
        EXPECT_EQ(diferentes, 0);
    }
    EXPECT_TRUE(Gravador().mensagens.isEmpty());

    f.btnCopiarQRCode->click();
    // The clipboard receives the full code at the chosen size, not the 80 x 80 picture that may
    // have cut it.
    EXPECT_EQ(QGuiApplication::clipboard()->image(), f.gv_ImgQRCode);
    f.btnCopiarSelo->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), f.QZ_MaskEdit_Selo->text());
}

TEST_F(FrmMostraSeloTest, UmSeloSemSufixoNaoMostraHifenFinal)
{
    // Numbers arrive with or without hyphens and must be displayed alike.
    const struct {
        const char* numero;
        const char* mostrado;
    } casos[] = {{"NOR00002-002", "NOR00002-002"}, {"NOR00002002", "NOR00002-002"}, {"ABC12345-678-XYZ", "ABC12345-678-XYZ"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        TFrmMostraSelo f;
        f.MostraSeloGerado(QString::fromLatin1(c.numero));
        f.show();
        // Trimming removes blanks but not hyphens, so a separator left behind by an empty suffix
        // would still fail here.
        EXPECT_EQ(f.QZ_MaskEdit_Selo->text().trimmed(), QString::fromLatin1(c.mostrado));
    }
}

TEST_F(FrmMostraSeloTest, DigitacaoSoGeraParaSeloUtilizado)
{
    struct Caso {
        const char* digitado;
        const char* mensagem;  // nullptr: the code of the address plus the number
        const char* numero;
    } casos[] = {
        {"ABC12345123", "Selo ainda não utilizado", nullptr},
        {"ABC12345124", nullptr, "ABC12345-124"},
        {"XYZ00001001QRS", nullptr, "XYZ00001-001-QRS"},
        {"ABC99999999", "Selo não localizado.", nullptr},
        {"ABC1234", "Número do selo incompleto.", nullptr},
    };
    // One window serves all rows, so each refused number must also get rid of the picture drawn
    // for the row before it.
    TFrmMostraSelo f;
    f.show();
    EXPECT_FALSE(f.btnCopiarSelo->isEnabled());
    EXPECT_TRUE(f.btnGerarQRCode->isVisible());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        Gravador().Limpa();
        // Emptied by hand so that a code from an earlier row cannot pass for the result of this
        // one.
        f.gv_ImgQRCode = QImage();
        DefineTextoSemLiterais(*f.QZ_MaskEdit_Selo, QString::fromLatin1(c.digitado));
        f.btnGerarQRCode->click();
        if (c.mensagem) {
            // Stops the test when the count is wrong, since the next line reads the first message.
            ASSERT_EQ(Gravador().mensagens.size(), 1);
            EXPECT_EQ(Gravador().mensagens[0].texto, QString::fromUtf8(c.mensagem));
            EXPECT_TRUE(f.gv_ImgQRCode.isNull());
            EXPECT_TRUE(TodoBranco(Quadro(f)));
            continue;
        }
        EXPECT_TRUE(Gravador().mensagens.isEmpty());
        EXPECT_EQ(LeQRCode(f.gv_ImgQRCode, m_Dir.path()), ENDERECO + QString::fromLatin1(c.numero));
        EXPECT_FALSE(TodoBranco(Quadro(f)));
    }
    // Typing again clears the picture.
    DefineTextoSemLiterais(*f.QZ_MaskEdit_Selo, QStringLiteral("ABC1234512"));
    EXPECT_TRUE(TodoBranco(Quadro(f)));
}

TEST(FormataNumeroSelo, OnzeEQuatorzeCaracteres)
{
    // The first eight characters, the next three and whatever remains are joined by hyphens. The
    // remainder may be shorter than three, as in "-D", and blanks around the number are dropped
    // first.
    const std::pair<const char*, const char*> casos[] = {{"ABC12345123", "ABC12345-123"},
                                                         {" ABC12345123 ", "ABC12345-123"},
                                                         {"ABC12345123DEF", "ABC12345-123-DEF"},
                                                         {"ABC12345123D", "ABC12345-123-D"}};
    for (const auto& [entrada, saida] : casos)
        EXPECT_EQ(FormataNumeroSelo(QString::fromLatin1(entrada)), QString::fromLatin1(saida)) << entrada;
}

}  // namespace
