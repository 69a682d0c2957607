/*
 * Produces the working file of a new document and the TGED_DocumentoCTR that describes it, either
 * by scanning pages into a PDF or by copying a chosen file. Both ways end in TEMP/GED and share
 * NovoDocumento for the common fields, then mark the origin as "D" or "I". The scanner is driven
 * through static fields of TScanDoc, which have to be set before each page is scanned. Nothing is
 * written to the database here, and a null result means there is no document to add.
 */
#include "documents/ged/DigitalizacaoGED.h"

#include "core/system/ArquivosPastas.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "core/system/PdfImagens.h"
#include "core/widgets/Processando.h"
#include "documents/ged/GED_DocumentoCTR.h"
#include "documents/ged/ScanDoc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace PastasTrabalhoGED {

namespace {
// The folder is made on each request, so it comes back even if it was deleted while the program
// ran. The path is joined as plain text, so PastaPrograma() has to end with a separator.
QString Pasta(const QString& p_Relativa)
{
    const QString pasta = PastaPrograma() + p_Relativa;
    QDir().mkpath(pasta);
    return pasta;
}
}  // namespace

QString Temp()
{
    return Pasta(QStringLiteral("TEMP/"));
}

QString Ged()
{
    return Pasta(QStringLiteral("TEMP/GED/"));
}

QString Arquivos()
{
    return Pasta(QStringLiteral("TEMP/GED/ARQ/"));
}

}  // namespace PastasTrabalhoGED

namespace {

// Gives the letter the save later acts on: 1 becomes "A", 2 becomes "E", and 0 or an unknown
// number becomes "I".
QString AcaoTemp(int p_Acao)
{
    return p_Acao == adNovaVersao ? QStringLiteral("A") : p_Acao == adExclusao ? QStringLiteral("E") : QStringLiteral("I");
}

// The viewer and the form of a page live only while it is scanned: the
// class-level settings never keep them past that.
struct TEsqueceJanelasScanner {
    // Being a destructor, it also runs when a page is cancelled or the scanner throws.
    ~TEsqueceJanelasScanner()
    {
        TScanDoc::Visualizador = nullptr;
        TScanDoc::FormDesabilitar = nullptr;
    }
};

std::unique_ptr<TGED_DocumentoCTR> NovoDocumento(int p_IDDocTemp, int p_IDTipoDoc, int p_Acao, int p_IDDocExistente)
{
    auto documento = std::make_unique<TGED_DocumentoCTR>();
    documento->IDGED_DOCUMENTO = p_IDDocTemp;
    documento->IDGED_TIPO_DOC = p_IDTipoDoc;
    documento->DELETADO = false;
    documento->ACAO_TEMP = AcaoTemp(p_Acao);
    // The existing document's key matters only to a new version, whose row the save attaches to
    // that document.
    if (p_Acao == adNovaVersao)
        documento->IDDOC_TEMP = p_IDDocExistente;
    return documento;
}

}  // namespace

std::unique_ptr<TGED_DocumentoCTR> DigitalizaDocumentoGED(QWidget* p_Form, bool p_UsarInterface, const QString& p_Cor,
                                                          int p_DPI, int p_QtdPaginas, int& p_IDDocTemp,
                                                          int p_IDDocExistente, int p_Acao, int p_IDTipoDoc,
                                                          const QString& p_NomeDocumento)
{
    QStringList paginas;
    // A page count of zero or less skips the loop and ends in the empty-list return below.
    for (int pagina = 1; pagina <= p_QtdPaginas; ++pagina) {
        QLabel visualizador;
        TScanDoc scanner;
        // Declared after the label so that it is destroyed first: the static pointers are cleared
        // before the label they point to goes away.
        TEsqueceJanelasScanner esquece;
        TScanDoc::DPI = p_DPI;
        TScanDoc::Cor = p_Cor;
        TScanDoc::MostraInterface = p_UsarInterface;
        // Type and page number keep the images apart: page 2 of type 3 goes to GED_TEMP_3_2.TIF.
        TScanDoc::PadraoArquivo = PastasTrabalhoGED::Temp() + QStringLiteral("GED_TEMP_") +
                                  QString::number(p_IDTipoDoc) + QLatin1Char('_') + QString::number(pagina) +
                                  QStringLiteral(".TIF");
        TScanDoc::FormDesabilitar = p_Form;
        TScanDoc::Visualizador = &visualizador;
        // With several pages the prompt comes before each one, the first included; a single page
        // is scanned without asking. Cancelling drops the whole document, not just that page.
        if (p_QtdPaginas > 1 &&
            ExibeMensagem(0,
                          QStringLiteral("Coloque a página ") + QString::number(pagina) +
                              QStringLiteral(" e clique no botão OK para digitalizar."),
                          MSG_INFORMACAO | MSG_OK_CANCELAR) != RESP_OK)
            return nullptr;
        bool podeFechar = true;
        if (!scanner.ScannearGED(podeFechar))
            return nullptr;
        // One pass may deliver several files, so the list is appended whole and the order of
        // scanning becomes the order of the PDF's pages.
        paginas << TScanDoc::ArquivosUltimaPassada;
    }
    if (paginas.isEmpty())
        return nullptr;

    const QString pdf = PastasTrabalhoGED::Ged() + p_NomeDocumento + QStringLiteral(".PDF");
    ++p_IDDocTemp;
    auto documento = NovoDocumento(p_IDDocTemp, p_IDTipoDoc, p_Acao, p_IDDocExistente);
    documento->NOME_ARQUIVO_TEMP = pdf;
    documento->DESCRICAO = p_NomeDocumento;
    documento->ORIGEM_TEMP = QStringLiteral("D");

    std::unique_ptr<TfrmProcessando> progresso(MostraProcessando(p_Form, QStringLiteral("Gerando PDF.")));
    const bool gerou = ConverteImagensParaPDF(paginas, pdf);
    // The page images are needed until the conversion ends, and are cleared whether or not it
    // worked.
    ApagaArquivosPasta(PastasTrabalhoGED::Temp(), QStringLiteral("*.*"));
    // The progress window is closed by hand so that it is gone before the error message opens.
    progresso.reset();
    if (!gerou) {
        ExibeMensagem(0, QStringLiteral("Não foi possível gerar o PDF do documento:\r\n") + pdf, MSG_ERRO);
        return nullptr;
    }
    return documento;
}

std::unique_ptr<TGED_DocumentoCTR> ImportaArquivoGED(const QString& p_Arquivo, const QString& p_NomeDocumento,
                                                     const QString& p_Descricao, int& p_IDDocTemp,
                                                     int p_IDDocExistente, int p_Acao, int p_IDTipoDoc)
{
    const QFileInfo escolhido(p_Arquivo);
    // Only the last suffix is kept, with its dot: "laudo.tar.gz" gives ".gz", and a name without a
    // suffix gets no trailing dot.
    const QString extensao = escolhido.suffix().isEmpty() ? QString() : QLatin1Char('.') + escolhido.suffix();
    const QString destino = PastasTrabalhoGED::Ged() + p_NomeDocumento.trimmed() + extensao;
    // QFile::copy does not overwrite, so a file left by an earlier import under the same name
    // would make the copy fail.
    QFile::remove(destino);
    if (!escolhido.isFile() || !QFile::copy(p_Arquivo, destino)) {
        ExibeMensagem(0,
                      QStringLiteral("Não foi possível copiar arquivo:\r\nOrigem: ") + p_Arquivo +
                          QStringLiteral("\r\nDestino: ") + destino,
                      MSG_ERRO);
        return nullptr;
    }
    // The number is taken only after the copy has worked, so a failed import uses none.
    ++p_IDDocTemp;
    auto documento = NovoDocumento(p_IDDocTemp, p_IDTipoDoc, p_Acao, p_IDDocExistente);
    documento->NOME_ARQUIVO_TEMP = destino;
    // Keeps the name the user's file had, although the copy is named after the document; the save
    // takes the stored extension and the imported name from here.
    documento->NOME_ARQUIVO_IMPORTADO = PastasTrabalhoGED::Ged() + escolhido.fileName().trimmed();
    documento->DESCRICAO = p_Descricao;
    documento->ORIGEM_TEMP = QStringLiteral("I");
    return documento;
}
