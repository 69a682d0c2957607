// The document object over LibreOffice: templates found whatever their
// letter case, a Word 97 template converted once, documents shown through
// the opener, rendered to PDF and printed through lp.
#include "core/system/PastaPrograma.h"
#include "documents/word/AbridorDocumento.h"
#include "documents/word/LibreOffice.h"
#include "documents/word/ModeloWord.h"
#include "documents/word/ObjetoWord.h"
#include "documents/word/RotinasWord.h"
#include "tests/documents/AbridorGravador.h"
#include "tests/documents/DocxTeste.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>
#include <qrencode.h>

using DocxTeste::Paragrafo;

namespace {

// Draws the code module by module. "SELO ABC12345" has 13 bytes and fits the smallest symbol of 21
// modules, so the side is (21 + 2 * 4) * 8 = 232 pixels.
QImage QRCode(const QString& p_Texto)
{
    // Version 0 lets the library choose the smallest symbol that holds the text at the error
    // correction level asked for.
    QRcode* qr = QRcode_encodeString(p_Texto.toUtf8().constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    // The margin is counted in modules, not pixels: four white modules on each side are the quiet
    // zone a reader needs to find the symbol.
    const int escala = 8, margem = 4;
    const int lado = (qr->width + 2 * margem) * escala;
    QImage img(lado, lado, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    for (int y = 0; y < qr->width; ++y)
        for (int x = 0; x < qr->width; ++x)
            if (qr->data[y * qr->width + x] & 1)
                p.fillRect((x + margem) * escala, (y + margem) * escala, escala, escala, Qt::black);
    // Painting ends before the image is handed back, and the symbol, which the library allocated,
    // is freed once its modules are drawn.
    p.end();
    QRcode_free(qr);
    return img;
}

// Gives each test a program folder, a MODELOS folder, and recorders in place of the message
// presenter and the document opener. The document state is reached through static methods of
// TObjetoWord_DUXOR, so it outlives a test's own object and has to be closed in TearDown.
class ObjetoWord : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Pasta = std::make_unique<TPastaProgramaTeste>();
        TApresentadorGravador::Global().Instala();
        // The presenter is shared by the whole process; without clearing it, messages of an
        // earlier test would count in this one.
        TApresentadorGravador::Global().Limpa();
        // The address of a fixture member is registered, so TearDown must take it out before the
        // fixture is destroyed.
        DefineAbridorDocumento(&abridor);
        modelos = m_Pasta->Pasta() + QStringLiteral("MODELOS/");
        QDir().mkpath(modelos);
    }
    void TearDown() override
    {
        // The test's own object is gone by now; a temporary one can still close the document
        // because the state is static.
        TObjetoWord_DUXOR().FechaDocumento();
        DefineAbridorDocumento(nullptr);
        if (!m_PathOriginal.isNull())
            qputenv("PATH", m_PathOriginal);
    }
    // Puts a folder in front of PATH (or alone on it) for this test.
    void DefinePath(const QString& p_Pasta, bool p_Sozinha)
    {
        // Only the first call saves PATH. A later call in the same test would otherwise save the
        // altered value and TearDown would restore the wrong one.
        if (m_PathOriginal.isNull())
            m_PathOriginal = qgetenv("PATH");
        // Alone, the folder hides the installed programs; in front, it wins only for the names it
        // holds and the rest are still found.
        qputenv("PATH", (p_Sozinha ? p_Pasta : p_Pasta + QLatin1Char(':') + QString::fromLocal8Bit(m_PathOriginal))
                            .toLocal8Bit());
    }
    QString Pasta() const { return m_Pasta->Pasta(); }
    TApresentadorGravador& Gravador() { return TApresentadorGravador::Global(); }

    std::unique_ptr<TPastaProgramaTeste> m_Pasta;
    // Null means that PATH was not touched, and TearDown then leaves it alone.
    QByteArray m_PathOriginal;
    TAbridorGravador abridor;
    QString modelos;
};

}  // namespace

// A missing template is reported by a message and a false result, not by an exception, and no
// document is left behind.
TEST_F(ObjetoWord, ModeloAusenteDaMensagemEDeixaODocumentoNaoCriado)
{
    TObjetoWord_DUXOR w;
    EXPECT_FALSE(w.CriaDocumento(modelos + QStringLiteral("NAO_EXISTE.DOT")));
    EXPECT_FALSE(TObjetoWord_DUXOR::DocumentoCriado());
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto,
              QStringLiteral("Arquivo de Modelo não localizado:\r\n") + modelos + QStringLiteral("NAO_EXISTE.DOT"));
    // Closing with no document created must be harmless, since TearDown does it too.
    w.FechaDocumento();
    EXPECT_FALSE(TObjetoWord_DUXOR::DocumentoCriado());

    Gravador().Limpa();
    // A name of blanks alone counts as no choice, which has a message of its own, apart from that
    // of a named file that is missing.
    TObjetoWord_DUXOR::MostraArquivoModelo(QStringLiteral("   "));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, QStringLiteral("Nenhum modelo selecionado."));
    EXPECT_TRUE(abridor.arquivos.isEmpty());

    Gravador().Limpa();
    TObjetoWord_DUXOR::MostraArquivoModelo(modelos + QStringLiteral("SUMIU.DOT"));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, QStringLiteral("O documento de modelo:\r\n") + modelos
                                                 + QStringLiteral("SUMIU.DOT\r\nnão foi localizado na pasta MODELOS do Servidor."));
}

TEST_F(ObjetoWord, ModeloOoxmlAchadoEmQualquerCaixaViraDocumentoPreenchidoEMostrado)
{
    DocxTeste::Grava(modelos + QStringLiteral("oficio.dot"),
                     Paragrafo({QStringLiteral("Ofício nº #NUM#")}) + Paragrafo({QStringLiteral("#INSERIR_CABEÇALHO#")})
                         + Paragrafo({QStringLiteral("para <DEST>")}),
                     {}, true);
    TObjetoWord_DUXOR w;
    ASSERT_TRUE(w.CriaDocumento(modelos + QStringLiteral("OFICIO.DOT")));
    EXPECT_TRUE(TObjetoWord_DUXOR::DocumentoCriado());
    EXPECT_EQ(TObjetoWord_DUXOR::QtdeSecoes(), 1);
    // Section 0 is taken as the first one, while 4 passes unchanged although the document has a
    // single section.
    EXPECT_EQ(w.CheckSectionNumber(0), 1);
    EXPECT_EQ(w.CheckSectionNumber(4), 4);
    // Grava wrote the template's content type; the document made from it must carry the ordinary
    // document's type.
    EXPECT_EQ(TObjetoWord_DUXOR::WordDocumento()->TipoConteudoPrincipal(),
              QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"));
    // The result tells whether the marker was found: the template has one for the header and none
    // for the footer. The marker's paragraph stays, empty, which is the blank line in the text
    // compared below.
    EXPECT_TRUE(w.InserirCabecalho());
    EXPECT_FALSE(w.InserirRodape());
    // Names are given without their delimiters. The # form takes the value as it is; the <> form
    // recases it, so "JUIZ DE DIREITO" comes out as "Juiz de Direito".
    w.SubstituiTexto(QStringLiteral("NUM"), QStringLiteral("0007/2025"), QStringLiteral("TEXTO"), QString(), false, false);
    w.SubstituiTexto(QStringLiteral("DEST"), QStringLiteral("JUIZ DE DIREITO"), QStringLiteral("TEXTO"), QString(), false,
                     false);
    // The search ignores letter case and the document keeps its own: "ofício" finds "Ofício". Only
    // that word is split into a bold, underlined run, but the whole paragraph is centred.
    w.TextoNegrito_Sublinhado_Centralizado(QStringLiteral("ofício"), true, true, true);
    w.MostraDocumento();
    ASSERT_EQ(abridor.arquivos.size(), 1);
    // A document not yet saved by the caller is shown from a file under TEMP/WORD/.
    EXPECT_TRUE(abridor.arquivos[0].startsWith(Pasta() + QStringLiteral("TEMP/WORD/")));
    TDocumentoWord mostrado;
    ASSERT_TRUE(mostrado.Abre(abridor.arquivos[0]));
    EXPECT_EQ(mostrado.TextoCorpo(), QStringLiteral("Ofício nº 0007/2025\n\npara Juiz de Direito"));
    const QString xml = DocxTeste::Parte(abridor.arquivos[0], QStringLiteral("word/document.xml"));
    EXPECT_TRUE(xml.contains(QStringLiteral("<w:jc w:val=\"center\"/>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<w:rPr><w:b/><w:u w:val=\"single\"/></w:rPr><w:t xml:space=\"preserve\">Ofício</w:t>")));

    // A saved letter is shown from where it was saved; the template stays as it was.
    const QString salvo = Pasta() + QStringLiteral("OFICIO_7.docx");
    w.SalvaDocumento(salvo);
    w.MostraDocumento();
    ASSERT_EQ(abridor.arquivos.size(), 2);
    EXPECT_EQ(abridor.arquivos[1], salvo);
    EXPECT_TRUE(DocxTeste::Parte(modelos + QStringLiteral("oficio.dot"), QStringLiteral("word/document.xml"))
                    .contains(QStringLiteral("#NUM#")));

    // The stored letter opened again becomes the active document only.
    EXPECT_FALSE(TObjetoWord_DUXOR::ArquivoWordAberto(salvo));
    // LibreOffice leaves a lock file of this name beside a document it has open. An empty one is
    // enough here, so the test needs no running editor.
    QFile trava(QFileInfo(salvo).path() + QStringLiteral("/.~lock.OFICIO_7.docx#"));
    ASSERT_TRUE(trava.open(QIODevice::WriteOnly));
    trava.close();
    EXPECT_TRUE(TObjetoWord_DUXOR::ArquivoWordAberto(salvo));
    w.AbreDocumento(salvo);
    EXPECT_NE(TObjetoWord_DUXOR::DocumentoAtivo(), TObjetoWord_DUXOR::WordDocumento());
    // The number is the total of copies, the first included: 3 gives three texts with two page
    // breaks between them.
    w.DuplicaPagina(3);
    EXPECT_EQ(TObjetoWord_DUXOR::DocumentoAtivo()->TextoCorpo().count(QStringLiteral("0007/2025")), 3);
    // Each copy follows a page break.
    const QString copias = Pasta() + QStringLiteral("copias.docx");
    // Saving writes the active document, the one with the copies. The letter in salvo has no page
    // break, as the duplication was made only in memory.
    w.SalvaDocumento(copias);
    EXPECT_EQ(DocxTeste::Parte(copias, QStringLiteral("word/document.xml")).count(QStringLiteral("w:type=\"page\"")), 2);
    EXPECT_EQ(DocxTeste::Parte(salvo, QStringLiteral("word/document.xml")).count(QStringLiteral("w:type=\"page\"")), 0);
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(ObjetoWord, ModeloGratuitoAusenteVoltaAoNormal)
{
    DocxTeste::Grava(modelos + QStringLiteral("NASCIMENTO_2VIA.DOT"), Paragrafo({QStringLiteral("x")}), {}, true);
    // With the _GRAT file absent, the name without that suffix is tried, and finding it raises no
    // message.
    EXPECT_EQ(LocalizaModeloGratuito(modelos + QStringLiteral("NASCIMENTO_2VIA_GRAT.DOT")),
              modelos + QStringLiteral("NASCIMENTO_2VIA.DOT"));
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
    // When neither file exists the answer is empty, and the message names the _GRAT path that was
    // asked for, not the fallback.
    EXPECT_TRUE(LocalizaModeloGratuito(modelos + QStringLiteral("OBITO_GRAT.DOT")).isEmpty());
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto,
              QStringLiteral("Arquivo não localizado.\r\n") + modelos + QStringLiteral("OBITO_GRAT.DOT"));
}

TEST_F(ObjetoWord, ModeloWord97ConvertidoUmaVezReaproveitadoERefeitoQuandoMuda)
{
    const QString docx = Pasta() + QStringLiteral("base.docx");
    DocxTeste::Grava(docx, Paragrafo({QStringLiteral("Certidão de #NOME#")}));
    const QString dot = modelos + QStringLiteral("CERTIDAO.DOT");
    QString erro;
    // Grava writes only the XML format, so LibreOffice itself makes the old binary template. The
    // test therefore needs soffice on PATH.
    ASSERT_TRUE(ConverteComLibreOffice(docx, QStringLiteral("doc:MS Word 97"), dot, &erro)) << erro.toStdString();
    QFile f(dot);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Makes sure the template is not a zip package, which would be read without the conversion
    // this test is about.
    ASSERT_EQ(f.read(4), QByteArray::fromHex("D0CF11E0"));
    f.close();

    TObjetoWord_DUXOR w;
    ASSERT_TRUE(w.CriaDocumento(dot));
    const QString cache = ArquivoDocxDoModelo(dot, &erro);
    ASSERT_FALSE(cache.isEmpty()) << erro.toStdString();
    // The time of the converted file is kept because a second conversion would rewrite the file
    // and change it.
    const QDateTime primeira = QFileInfo(cache).lastModified();
    w.SubstituiTexto(QStringLiteral("NOME"), QStringLiteral("Ana"), QStringLiteral("TEXTO"), QString(), false, false);
    EXPECT_TRUE(TObjetoWord_DUXOR::WordDocumento()->TextoCorpo().contains(QStringLiteral("Certidão de Ana")));

    // Without soffice the cached DOCX still serves.
    DefinePath(Pasta() + QStringLiteral("vazia"), true);
    // PATH now holds only a folder that was never created, so success here and the unchanged time
    // below show that nothing was converted.
    ASSERT_TRUE(w.CriaDocumento(dot));
    EXPECT_EQ(QFileInfo(cache).lastModified(), primeira);

    // A changed template is converted again, and without soffice it cannot be.
    QThread::msleep(20);
    QFile::remove(dot);
    // Making the new template needs soffice as well, so PATH is restored for that step and emptied
    // again before the template is used.
    qputenv("PATH", m_PathOriginal);
    DocxTeste::Grava(docx, Paragrafo({QStringLiteral("Nova certidão de #NOME#")}));
    ASSERT_TRUE(ConverteComLibreOffice(docx, QStringLiteral("doc:MS Word 97"), dot, &erro)) << erro.toStdString();
    DefinePath(Pasta() + QStringLiteral("vazia"), true);
    // A failed conversion throws, unlike a missing template. The text must open with the general
    // error and name soffice, so that the user learns what is lacking.
    try {
        w.CriaDocumento(dot);
        ADD_FAILURE() << "sem o soffice o modelo não pode ser convertido";
    } catch (const std::runtime_error& e) {
        const QString msg = QString::fromStdString(e.what());
        EXPECT_TRUE(msg.startsWith(QStringLiteral("Erro ao criar objeto Word\r\n"))) << e.what();
        EXPECT_TRUE(msg.contains(QStringLiteral("soffice"))) << e.what();
    }
    // The old converted file must be gone after the failure; otherwise a later call could serve
    // the text of the former template.
    EXPECT_FALSE(QFileInfo::exists(cache));
    qputenv("PATH", m_PathOriginal);
    // With soffice back the same call succeeds, and the unfilled marker shows that the document
    // comes fresh from the new template.
    ASSERT_TRUE(w.CriaDocumento(dot));
    EXPECT_TRUE(TObjetoWord_DUXOR::WordDocumento()->TextoCorpo().contains(QStringLiteral("Nova certidão de #NOME#")));
}

TEST_F(ObjetoWord, DocumentoEmPdfComOsValoresEOQrCodeEImpressoPeloLp)
{
    // The marker #ESCREVENTE# is split over two runs, as Word often does, so the replacement has
    // to match across run borders.
    DocxTeste::Grava(modelos + QStringLiteral("SELO.DOT"),
                     Paragrafo({QStringLiteral("Registrado por #ESCR"), QStringLiteral("EVENTE# em <DATA>")})
                         + Paragrafo({QStringLiteral("#QRCODE1#")}),
                     {}, true);
    TObjetoWord_DUXOR w;
    ASSERT_TRUE(w.CriaDocumento(modelos + QStringLiteral("SELO.DOT")));
    // The ampersand in the value checks that inserted text is escaped; left raw, it would break
    // the document's XML.
    w.SubstituiTexto(QStringLiteral("ESCREVENTE"), QStringLiteral("MARIA & FILHOS"), QStringLiteral("TEXTO"), QString(),
                     false, false);
    // With the kind DATA in the <> form the date is written out in words: 15/03/2015 becomes
    // "Quinze de Março de Dois Mil e Quinze".
    w.SubstituiTexto(QStringLiteral("DATA"), QStringLiteral("15/03/2015"), QStringLiteral("DATA"), QString(), false, false);
    w.SubstituiImagem(QStringLiteral("QRCODE1"), QRCode(QStringLiteral("SELO ABC12345")));

    // A recording lp first on PATH keeps the printer and the PDF it gets.
    const QString bin = Pasta() + QStringLiteral("bin/");
    QDir().mkpath(bin);
    QFile lp(bin + QStringLiteral("lp"));
    ASSERT_TRUE(lp.open(QIODevice::WriteOnly));
    // The script stores its arguments, then loops over them so that the last one, the file to
    // print, remains in "last". It copies that file, so the test does not depend on how long the
    // printed one is kept.
    lp.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1lp.args'\nfor a; do last=\"$a\"; done\ncp \"$last\" '%1impresso.pdf'\n")
                 .arg(Pasta())
                 .toUtf8());
    // The script must be closed before it runs: its text has to be on disk, and Linux refuses to
    // execute a file still open for writing.
    lp.close();
    lp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The folder goes in front, not alone, because soffice for the PDF and cp for the script must
    // still be found.
    DefinePath(bin, false);
    w.ImprimeDocumento(QStringLiteral("BALCAO_2"));
    EXPECT_TRUE(Gravador().mensagens.isEmpty()) << Gravador().mensagens.value(0).texto.toStdString();
    EXPECT_EQ(TObjetoWord_DUXOR::Impressora(), QStringLiteral("BALCAO_2"));
    QFile args(Pasta() + QStringLiteral("lp.args"));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    // The "--" ends the options, so the file path after it cannot be taken for one.
    EXPECT_TRUE(args.readAll().startsWith("-d BALCAO_2 -- "));
    const QString pdf = Pasta() + QStringLiteral("impresso.pdf");
    // The "-" sends the text to standard output, which is what Executa returns. If the tool fails
    // the text is empty and the next check fails too.
    const QString texto = DocxTeste::Executa(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(texto.contains(QStringLiteral("Registrado por MARIA & FILHOS em Quinze de Março de Dois Mil e Quinze")))
        << texto.toStdString();
    // The values hold neither character, so finding none shows that no marker was left, the
    // picture's included.
    EXPECT_FALSE(texto.contains(QLatin1Char('#')));
    EXPECT_FALSE(texto.contains(QLatin1Char('<')));
    // The page becomes an image so that the code is read as it would be from paper. pdftoppm adds
    // the page number to the given prefix, hence pagina-1.png.
    DocxTeste::Executa(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                                                    pdf, Pasta() + QStringLiteral("pagina")});
    ASSERT_TRUE(QFileInfo::exists(Pasta() + QStringLiteral("pagina-1.png")));
    const QString leitura = DocxTeste::Executa(QStringLiteral("zbarimg"),
                                               {QStringLiteral("-q"), Pasta() + QStringLiteral("pagina-1.png")});
    // Without --raw, zbarimg puts the symbol type before the text, so the kind of code is checked
    // along with its content.
    EXPECT_EQ(leitura.trimmed(), QStringLiteral("QR-Code:SELO ABC12345"));
}
