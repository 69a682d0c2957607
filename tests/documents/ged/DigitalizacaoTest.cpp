/*
 * Checks the way from a scanner or an existing file to a document record with its working file,
 * using SANE's test backend in place of a device. TScanDoc writes the sheets of a pass as TIF
 * files in TEMP, and DigitalizaDocumentoGED joins them into one PDF in TEMP/GED and fills the
 * record. ImportaArquivoGED copies a file there instead. In both, the caller's counter goes up
 * only when a document results. The scanner's settings are static, so the fixture resets the ones
 * that would change the next test.
 */
#include "documents/ged/DigitalizacaoGED.h"
#include "documents/ged/GED_DocumentoCTR.h"
#include "documents/ged/ScanDoc.h"

#include "tests/documents/ged/ComBancoGED.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class Digitalizacao : public TTesteComGED {
protected:
    // The backend is configured again for each test because some tests rewrite its files. The
    // dialog hook and the interface flag are static members, and a value left by an earlier test
    // would change how this one scans.
    void SetUp() override
    {
        TTesteComGED::SetUp();
        ConfiguraSane(true);
        TScanDoc::DialogoOpcoes = nullptr;
        TScanDoc::MostraInterface = false;
    }
    void TearDown() override
    {
        // Reset here as well, because the hook would otherwise stay set for tests of other
        // fixtures in the same program.
        TScanDoc::DialogoOpcoes = nullptr;
        TScanDoc::MostraInterface = false;
        TTesteComGED::TearDown();
    }
    void ConfiguraSane(bool p_ComTeste, const QString& p_Extra = QString())
    {
        ConfiguraSaneTeste(p_ComTeste, p_Extra);
    }
    // Counts the pages with the external program pdfinfo, which must be installed on the machine.
    // If it cannot be started, or prints no page count, the result is -1 and the comparison in the
    // test fails.
    static int PaginasPdf(const QString& p_Pdf)
    {
        QProcess p;
        p.start("pdfinfo", {p_Pdf});
        p.waitForFinished(30000);
        const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromLocal8Bit(p.readAllStandardOutput()));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }
    // Lists only the files directly in TEMP, where the scanned pages wait. The finished PDFs lie
    // in the subfolder TEMP/GED and do not appear here.
    QStringList ArquivosTemp() const { return QDir(Pasta() + "TEMP").entryList(QDir::Files); }
    static QStringList Mensagens(const TApresentadorGravador& g)
    {
        QStringList m;
        for (const auto& p : g.mensagens)
            m << p.texto;
        return m;
    }
    // A feeder chosen in the device's dialog.
    static void EscolheAlimentador()
    {
        // Takes the place of the dialog the user would see: it changes the options and returns
        // true for OK. It is called only when a scan is made with the interface shown. The source
        // name is the one SANE's test backend offers, and it must be in the list before it is
        // chosen.
        TScanDoc::DialogoOpcoes = [](TOpcoesDispositivo& o) {
            EXPECT_TRUE(o.fontes.contains("Automatic Document Feeder")) << o.fontes.join(",").toStdString();
            o.fonte = "Automatic Document Feeder";
            return true;
        };
    }

};

TEST_F(Digitalizacao, OnePageBecomesAOnePagePdfAndTheFormIsEnabledAgain)
{
    QWidget form;
    int idTemp = 0;
    auto documento =
        DigitalizaDocumentoGED(&form, false, "PB", 50, 1, idTemp, 0, adNovo, 1, "LIVRO A-1 FOLHA 2");
    ASSERT_TRUE(documento);
    EXPECT_EQ(idTemp, 1);
    EXPECT_EQ(documento->IDGED_DOCUMENTO, 1);
    EXPECT_EQ(documento->IDGED_TIPO_DOC, 1);
    EXPECT_EQ(documento->DESCRICAO, "LIVRO A-1 FOLHA 2");
    EXPECT_EQ(documento->NOME_ARQUIVO_TEMP, Pasta() + "TEMP/GED/LIVRO A-1 FOLHA 2.PDF");
    EXPECT_EQ(documento->NOME_ARQUIVO_IMPORTADO, "");
    EXPECT_EQ(documento->ORIGEM_TEMP, "D");
    EXPECT_EQ(documento->ACAO_TEMP, "I");
    EXPECT_FALSE(documento->DELETADO);
    EXPECT_EQ(PaginasPdf(documento->NOME_ARQUIVO_TEMP), 1);
    // The TIF of the page has been removed once the PDF is made.
    EXPECT_TRUE(ArquivosTemp().isEmpty()) << ArquivosTemp().join(",").toStdString();
    EXPECT_TRUE(form.isEnabled());
    EXPECT_TRUE(Gravador().mensagens.isEmpty()) << Mensagens(Gravador()).join("|").toStdString();
}

TEST_F(Digitalizacao, TwoPagesAskForEachPage)
{
    // One answer for each page, queued before the scan starts. Unlike a single page, a document of
    // two pages asks before the first one too.
    Gravador().Responde(RESP_OK);
    Gravador().Responde(RESP_OK);
    int idTemp = 4;
    // The 12 is the document that gets a new version: it ends up in IDDOC_TEMP, and the action is
    // A. The counter starts at 4 so that the 5 cannot come from a fresh start.
    auto documento = DigitalizaDocumentoGED(nullptr, false, "PB", 50, 2, idTemp, 12, adNovaVersao, 2, "RG DO PAI");
    ASSERT_TRUE(documento);
    EXPECT_EQ(idTemp, 5);
    EXPECT_EQ(documento->ACAO_TEMP, "A");
    EXPECT_EQ(documento->IDDOC_TEMP, 12);
    EXPECT_EQ(PaginasPdf(documento->NOME_ARQUIVO_TEMP), 2);
    EXPECT_EQ(Mensagens(Gravador()),
              QStringList({"Coloque a página 1 e clique no botão OK para digitalizar.",
                           "Coloque a página 2 e clique no botão OK para digitalizar."}));
    EXPECT_EQ(Gravador().mensagens[0].flags, MSG_INFORMACAO | MSG_OK_CANCELAR);
}

TEST_F(Digitalizacao, CancelAtPageTwoOfThreeGivesNoDocument)
{
    // The first answer lets page 1 be scanned and the second stops at page 2, so the third
    // question is never asked and the counter keeps its value.
    Gravador().Responde(RESP_OK);
    Gravador().Responde(RESP_CANCELAR);
    int idTemp = 0;
    EXPECT_FALSE(DigitalizaDocumentoGED(nullptr, false, "PB", 50, 3, idTemp, 0, adNovo, 2, "RG DO PAI"));
    EXPECT_EQ(idTemp, 0);
    EXPECT_EQ(Gravador().mensagens.size(), 2);
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "TEMP/GED/RG DO PAI.PDF"));
    // Page 1 waits in TEMP until the next PDF empties it.
    EXPECT_EQ(ArquivosTemp(), QStringList{"GED_TEMP_2_1_0.TIF"});
}

TEST_F(Digitalizacao, AFeederGivesOnePassOfSeveralSheetsInOrder)
{
    TScanDoc scanner;
    TScanDoc::DPI = 50;
    TScanDoc::Cor = "PB";
    TScanDoc::MostraInterface = true;
    // This is the pattern for the file names: the sheet number goes before the extension, so
    // GED_TEMP_1_1.TIF becomes GED_TEMP_1_1_0.TIF for the first sheet.
    TScanDoc::PadraoArquivo = PastasTrabalhoGED::Temp() + "GED_TEMP_1_1.TIF";
    EscolheAlimentador();
    // Starts as true so that the false after the scan is known to come from the call.
    bool podeFechar = true;
    ASSERT_TRUE(scanner.ScannearGED(podeFechar));
    EXPECT_FALSE(podeFechar);
    // The number of sheets is taken from the pass, because the backend decides it. More than one
    // is needed, or the order of the files would prove nothing.
    const int folhas = TScanDoc::ArquivosUltimaPassada.size();
    ASSERT_GT(folhas, 1);
    EXPECT_EQ(TScanDoc::UltimaImagem, folhas - 1);
    for (int n = 0; n < folhas; ++n)
        EXPECT_EQ(TScanDoc::ArquivosUltimaPassada[n], Pasta() + "TEMP/GED_TEMP_1_1_" + QString::number(n) + ".TIF");

    // The whole document: one page asked, no prompt, one PDF page per sheet.
    EscolheAlimentador();
    int idTemp = 0;
    // The second argument turns on the interface, without which the feeder would not be chosen.
    // The 1 after the resolution counts passes and not sheets, so all sheets of the feeder go into
    // the one PDF.
    auto documento = DigitalizaDocumentoGED(nullptr, true, "PB", 50, 1, idTemp, 0, adNovo, 1, "LIVRO A");
    ASSERT_TRUE(documento);
    EXPECT_EQ(PaginasPdf(documento->NOME_ARQUIVO_TEMP), folhas);
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(Digitalizacao, ColourInTrueColourAndBlackAndWhiteInSixteenGreys)
{
    struct Caso {
        QString cor;
        bool colorido;
    };
    const Caso casos[] = {{"CL", true}, {"PB", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cor.toStdString());
        TScanDoc scanner;
        TScanDoc::DPI = 75;
        TScanDoc::Cor = c.cor;
        TScanDoc::MostraInterface = false;
        TScanDoc::PadraoArquivo = PastasTrabalhoGED::Temp() + "COR_" + c.cor + ".TIF";
        bool podeFechar = true;
        ASSERT_TRUE(scanner.ScannearGED(podeFechar));
        ASSERT_EQ(TScanDoc::ArquivosUltimaPassada.size(), 1);
        const QImage imagem(TScanDoc::ArquivosUltimaPassada[0]);
        ASSERT_FALSE(imagem.isNull());
        // The image keeps its resolution in dots per metre: 75 DPI is about 2953, and times 0.0254
        // this gives 75 after rounding.
        EXPECT_EQ(qRound(imagem.dotsPerMeterX() * 0.0254), 75);
        QSet<QRgb> cores;
        QSet<int> cinzas;
        bool temCor = false;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x) {
                const QRgb p = imagem.pixel(x, y);
                cores << p;
                cinzas << qGray(p);
                // One pixel whose red, green and blue differ is enough to call the picture
                // coloured.
                temCor = temCor || qRed(p) != qGreen(p) || qGreen(p) != qBlue(p);
            }
        EXPECT_EQ(temCor, c.colorido);
        if (c.colorido) {
            EXPECT_FALSE(imagem.isGrayscale());
            // More than 16 colours rules out a picture reduced to a small palette.
            EXPECT_GT(cores.size(), 16);
        } else {
            EXPECT_TRUE(imagem.isGrayscale());
            // The grey levels are counted over the pixels, so 16 is a limit and not an exact
            // number; the picture need not use them all.
            EXPECT_LE(cinzas.size(), 16);
            EXPECT_GT(cinzas.size(), 2);  // grey, not black and white
        }
    }
}

TEST_F(Digitalizacao, WithoutADeviceNothingIsScanned)
{
    // Replaces the set-up's configuration with one that names no backend, so SANE finds no device.
    ConfiguraSane(false);
    QWidget form;
    int idTemp = 0;
    EXPECT_FALSE(DigitalizaDocumentoGED(&form, false, "PB", 50, 1, idTemp, 0, adNovo, 1, "LIVRO A"));
    EXPECT_EQ(idTemp, 0);
    // The form must be usable again even though the scan never started.
    EXPECT_TRUE(form.isEnabled());
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, "Nenhum scanner configurado neste computador.");
    EXPECT_EQ(Gravador().mensagens[0].flags, MSG_INFORMACAO);
}

TEST_F(Digitalizacao, ADeviceErrorReachesTheCallerWithSanesTextAndTheFormIsEnabled)
{
    // This setting makes the backend open normally and fail only while the image is being read,
    // when the form is already disabled.
    ConfiguraSane(true, "read-status-code \"SANE_STATUS_IO_ERROR\"\n");
    QWidget form;
    int idTemp = 0;
    // A plain try block is used because the text has to be checked as well as the type: the
    // program's own words followed by SANE's description of the status. If nothing is thrown,
    // ADD_FAILURE reports it.
    try {
        DigitalizaDocumentoGED(&form, false, "PB", 50, 1, idTemp, 0, adNovo, 1, "LIVRO A");
        ADD_FAILURE() << "no error";
    } catch (const EScanner& e) {
        EXPECT_EQ(QString::fromStdString(e.what()), "Erro ao ler a imagem do scanner: Error during device I/O");
    }
    // The exception leaves the function early, and the form must be enabled on that way out too.
    EXPECT_TRUE(form.isEnabled());
    EXPECT_EQ(idTemp, 0);
}

TEST_F(Digitalizacao, TheDialogCancelledGivesNoDocument)
{
    // Returning false stands for the user's Cancel. That is a choice and not an error, so no
    // message is expected.
    TScanDoc::DialogoOpcoes = [](TOpcoesDispositivo&) { return false; };
    int idTemp = 0;
    EXPECT_FALSE(DigitalizaDocumentoGED(nullptr, true, "PB", 50, 1, idTemp, 0, adNovo, 1, "LIVRO A"));
    EXPECT_EQ(idTemp, 0);
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(Digitalizacao, TheWorkstationsScannerIsChosenWhenListed)
{
    // The line is added after the "number_of_devices 1" that the set-up always writes, and the
    // later value wins; the size check below makes sure of it.
    ConfiguraSane(true, "number_of_devices 2\n");
    // The names are asked for while a scanner object exists, and that object is gone before the
    // cases start. They are not written into the test because the backend chooses them.
    const QStringList dispositivos = [] {
        TScanDoc s;
        return TScanDoc::Dispositivos();
    }();
    ASSERT_EQ(dispositivos.size(), 2) << dispositivos.join(",").toStdString();
    struct Caso {
        QString configurado, escolhido;
    };
    // An empty setting and a name that is not in the list both fall back to the first device. Only
    // the second device proves that the setting is used at all, since the first would be chosen
    // anyway.
    const Caso casos[] = {{"", dispositivos[0]}, {dispositivos[1], dispositivos[1]}, {"OUTRO:0", dispositivos[0]}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.configurado.toStdString());
        Sql("DELETE FROM CONFIGURACAO");
        // The setting belongs to one workstation, found by its MAC address, so the row must carry
        // the address of the machine that runs the test.
        Sql("INSERT INTO CONFIGURACAO (MAQUINA, IDENTIFICADOR, PARAMETRO, CONTEUDO) VALUES (" +
            QuotedStr(TInfoConexao::EnderecoMAC) + ", 'SCANNER', 'NOME_SCANNER', " + QuotedStr(c.configurado) + ")");
        // A new object for each case, created after the row is written, so that the choice is made
        // from the current setting.
        TScanDoc s;
        ASSERT_TRUE(s.ScannerConfigurado());
        EXPECT_EQ(TScanDoc::NomeDispositivo, c.escolhido);
    }
}

// Importing needs no scanner, so these tests use the store's fixture directly and leave SANE
// alone.
class Importacao : public TTesteComGED {};

TEST_F(Importacao, AFileIsCopiedUnderTheTrimmedName)
{
    const QString origem = Pasta() + "Certidão de casamento.docx";
    QFile f(origem);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("conteudo importado");
    f.close();
    int idTemp = 2;
    // Name and description both end in blanks to show the difference: the file name is trimmed
    // before the extension is added, while the description is passed on unchanged.
    auto documento = ImportaArquivoGED(origem, "CERTIDAO DOS PAIS   ", "CERTIDAO DOS PAIS   ", idTemp, 0, adNovo, 3);
    ASSERT_TRUE(documento);
    EXPECT_EQ(idTemp, 3);
    EXPECT_EQ(documento->IDGED_DOCUMENTO, 3);
    EXPECT_EQ(documento->NOME_ARQUIVO_TEMP, Pasta() + "TEMP/GED/CERTIDAO DOS PAIS.docx");
    EXPECT_EQ(Conteudo(documento->NOME_ARQUIVO_TEMP), "conteudo importado");
    EXPECT_EQ(QFileInfo(documento->NOME_ARQUIVO_IMPORTADO).fileName(), "Certidão de casamento.docx");
    EXPECT_EQ(documento->DESCRICAO, "CERTIDAO DOS PAIS   ");  // trimmed by the save
    EXPECT_EQ(documento->ORIGEM_TEMP, "I");
    EXPECT_EQ(documento->ACAO_TEMP, "I");
    // The file is copied and not moved, so the user's original must still be whole.
    EXPECT_EQ(Conteudo(origem), "conteudo importado");
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(Importacao, ACopyThatFailsSaysSoAndGivesNoDocument)
{
    int idTemp = 0;
    // The source does not exist, so the copy fails. The message must give both paths, the target
    // one already built from the name and the source's extension.
    const QString origem = Pasta() + "NAO_EXISTE.pdf";
    EXPECT_FALSE(ImportaArquivoGED(origem, "RG", "RG", idTemp, 0, adNovo, 2));
    EXPECT_EQ(idTemp, 0);
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, "Não foi possível copiar arquivo:\r\nOrigem: " + origem +
                                                 "\r\nDestino: " + Pasta() + "TEMP/GED/RG.pdf");
    EXPECT_EQ(Gravador().mensagens[0].flags, MSG_ERRO);
}

}  // namespace
