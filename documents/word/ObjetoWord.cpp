/*
 * Keeps the letters' documents in one state shared by every instance: one made from a template,
 * one opened from a file, and a pointer to whichever is active. CriaDocumento or AbreDocumento
 * comes first, since the filling methods throw std::runtime_error without a document. Some of them
 * work on the created document and others on the active one, which differ once a file is opened
 * after a creation. Saving as ".doc" and printing write a temporary DOCX and let LibreOffice
 * convert it; showing hands a file path to the document opener.
 */
#include "documents/word/ObjetoWord.h"

#include "core/base/Texto.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "documents/word/AbridorDocumento.h"
#include "documents/word/LibreOffice.h"
#include "documents/word/ModeloWord.h"
#include "documents/word/RotinasWord.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <stdexcept>

namespace {

// criado and aberto own their documents; ativo only points at one of them and must be moved or
// cleared whenever its owner is replaced. It is null when nothing is open or when the active file
// is a Word 97 one. An empty arquivoAtivo together with an active document means a created one not
// saved yet.
struct TEstadoWord {
    std::unique_ptr<TDocumentoWord> criado;
    std::unique_ptr<TDocumentoWord> aberto;
    TDocumentoWord* ativo = nullptr;
    QString arquivoAtivo;
    QString nomeModelo;
    // The active file is a Word 97 document: shown as it is, never rewritten.
    bool arquivoBinario = false;
    bool documentoCriado = false;
    int qtdeSecoes = 0;
    QString impressora;
};

// Built on first use and kept until the program ends, so the documents outlive the instance that
// loaded them.
TEstadoWord& Estado()
{
    static TEstadoWord e;
    return e;
}

// QtdeSecoes answers from this stored count, so call it after changing the active document or its
// sections.
void AtualizaSecoes()
{
    auto& e = Estado();
    e.qtdeSecoes = e.ativo ? e.ativo->Secoes() : 0;
}

// The last document created or opened. It throws after a Word 97 file is opened, even if a created
// document still exists.
TDocumentoWord& Ativo()
{
    auto& e = Estado();
    if (!e.ativo)
        throw std::runtime_error("Nenhum documento do Word aberto.");
    return *e.ativo;
}

// The document from the template, even while an opened file is the active one.
TDocumentoWord& Criado()
{
    auto& e = Estado();
    if (!e.criado)
        throw std::runtime_error("Nenhum documento do Word criado.");
    return *e.criado;
}

QString PastaTrabalho()
{
    const QString pasta = PastaPrograma() + QStringLiteral("TEMP/WORD/");
    QDir().mkpath(pasta);
    return pasta;
}

// A working file for the active document, named after its template or file.
QString ArquivoTrabalho(const QString& p_Extensao)
{
    auto& e = Estado();
    // completeBaseName drops only the last extension: "OFICIO.v2.DOT" gives "OFICIO.v2".
    QString base = QFileInfo(e.arquivoAtivo.isEmpty() ? e.nomeModelo : e.arquivoAtivo).completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("DOCUMENTO");
    // The 17 digits reach down to the millisecond, so successive working files of one document do
    // not overwrite each other.
    return PastaTrabalho() + base + QLatin1Char('_')
           + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz")) + p_Extensao;
}

// A Word 97 (OLE compound) file, which our DOCX model cannot read.
bool EhWord97(const QString& p_Arquivo)
{
    QFile f(p_Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // A file shorter than 8 bytes yields fewer bytes and so does not match.
    return f.read(8) == QByteArray::fromHex("d0cf11e0a1b11ae1");
}

// The lock sits beside the document: "/a/b.docx" has "/a/.~lock.b.docx#".
QString LockLibreOffice(const QString& p_Arquivo)
{
    const QFileInfo info(p_Arquivo);
    return info.absolutePath() + QStringLiteral("/.~lock.") + info.fileName() + QLatin1Char('#');
}

}  // namespace

// Clears the shared flag for all instances, not just this one. The created document and the active
// pointer stay as they were.
TObjetoWord_DUXOR::TObjetoWord_DUXOR()
{
    Estado().documentoCriado = false;
}

TObjetoWord_DUXOR::~TObjetoWord_DUXOR() = default;

// A missing template is told to the user and gives false; one that is found but cannot be loaded
// throws.
bool TObjetoWord_DUXOR::CriaDocumento(const QString& p_ArquivoModelo)
{
    auto& e = Estado();
    if (LocalizaArquivoSemCaixa(p_ArquivoModelo).isEmpty()) {
        ExibeMensagem(0, QStringLiteral("Arquivo de Modelo não localizado:\r\n") + p_ArquivoModelo, MSG_INFORMACAO);
        e.documentoCriado = false;
        return false;
    }
    auto documento = std::make_unique<TDocumentoWord>();
    QString erro;
    if (!CarregaModeloWord(p_ArquivoModelo, *documento, &erro))
        throw std::runtime_error((QStringLiteral("Erro ao criar objeto Word\r\n") + erro).toStdString());
    // The state changes only after a full load, so a throw above leaves the earlier document in
    // place. This line frees the previous created document, and pointers taken from WordDocumento
    // to it die here.
    e.criado = std::move(documento);
    e.ativo = e.criado.get();
    // Without a file of its own the document is shown through a working copy until SalvaDocumento
    // gives it a path.
    e.arquivoAtivo.clear();
    e.arquivoBinario = false;
    e.nomeModelo = p_ArquivoModelo;
    e.documentoCriado = true;
    AtualizaSecoes();
    return true;
}

void TObjetoWord_DUXOR::AbreDocumento(const QString& p_NomeArquivo)
{
    auto& e = Estado();
    if (EhWord97(p_NomeArquivo)) {
        // Kept as the clerk left it: only shown, never read into our model.
        e.aberto.reset();
        // With no active model the methods that go through Ativo() throw, while MostraDocumento
        // needs only the path. A created document is left alone and still answers through
        // Criado().
        e.ativo = nullptr;
        e.arquivoAtivo = QFileInfo(p_NomeArquivo).absoluteFilePath();
        e.arquivoBinario = true;
        AtualizaSecoes();
        return;
    }
    auto documento = std::make_unique<TDocumentoWord>();
    QString erro;
    // Loaded into a local first: when this throws, the former document is still the active one.
    if (!documento->Abre(p_NomeArquivo, &erro))
        throw std::runtime_error(erro.toStdString());
    e.aberto = std::move(documento);
    e.ativo = e.aberto.get();
    e.arquivoAtivo = QFileInfo(p_NomeArquivo).absoluteFilePath();
    e.arquivoBinario = false;
    AtualizaSecoes();
}

// Drops the documents without saving, so unsaved changes are lost. The created one is released
// only while documentoCriado is set; the opened one goes in either case.
void TObjetoWord_DUXOR::FechaDocumento()
{
    auto& e = Estado();
    if (e.documentoCriado) {
        if (e.ativo == e.criado.get())
            e.ativo = nullptr;
        e.criado.reset();
    }
    e.aberto.reset();
    e.ativo = nullptr;
    e.documentoCriado = false;
    e.arquivoAtivo.clear();
    e.arquivoBinario = false;
}

void TObjetoWord_DUXOR::MostraDocumento()
{
    auto& e = Estado();
    QString erroBinario;
    // Also taken after a save as ".doc": the file on disk is shown as it was last written.
    if (e.arquivoBinario) {
        if (!AbridorDocumento()->Abre(e.arquivoAtivo, &erroBinario))
            ExibeMensagem(0, erroBinario, MSG_ERRO);
        return;
    }
    TDocumentoWord& doc = Ativo();
    // An opened file is shown as it is; a created one where it was saved,
    // or through a working copy.
    QString arquivo = e.arquivoAtivo;
    QString erro;
    // A created document is written again at each showing, so what was filled in since the last
    // save reaches its file. Changes to an opened one reach its file only through SalvaDocumento.
    // The working path is not stored, and a later showing of an unsaved document makes a new one.
    if (e.ativo == e.criado.get()) {
        if (arquivo.isEmpty())
            arquivo = ArquivoTrabalho(QStringLiteral(".docx"));
        if (!doc.Grava(arquivo, &erro)) {
            ExibeMensagem(0, erro, MSG_ERRO);
            return;
        }
    }
    if (!AbridorDocumento()->Abre(arquivo, &erro))
        ExibeMensagem(0, erro, MSG_ERRO);
}

void TObjetoWord_DUXOR::SalvaDocumento(const QString& p_NomeArquivo)
{
    auto& e = Estado();
    QString erro;
    // Letter case does not matter: "CARTA.DOC" is converted, "carta.docx" is written directly.
    if (QFileInfo(p_NomeArquivo).suffix().compare(QLatin1String("doc"), Qt::CaseInsensitive) == 0) {
        // A ".doc" is a real Word 97 file: the DOCX is written to a working
        // file and converted; the target appears only when the conversion
        // is whole.
        const QString docx = ArquivoTrabalho(QStringLiteral(".docx"));
        const bool ok = Ativo().Grava(docx, &erro)
                        && ConverteComLibreOffice(docx, QStringLiteral("doc:MS Word 97"), p_NomeArquivo, &erro);
        // Removed on success and on failure alike; erro already holds the reason of the step that
        // stopped.
        QFile::remove(docx);
        if (!ok)
            throw std::runtime_error(erro.toStdString());
        e.arquivoAtivo = QFileInfo(p_NomeArquivo).absoluteFilePath();
        // The model stays active and can still be filled and saved again; the flag only makes
        // MostraDocumento open the ".doc" itself.
        e.arquivoBinario = true;
        return;
    }
    if (!Ativo().Grava(p_NomeArquivo, &erro))
        throw std::runtime_error(erro.toStdString());
    e.arquivoAtivo = QFileInfo(p_NomeArquivo).absoluteFilePath();
    e.arquivoBinario = false;
}

void TObjetoWord_DUXOR::DefineImpressora(const QString& p_Impressora)
{
    Estado().impressora = p_Impressora;
}

// Prints the created document even when an opened file is active, and throws if there is none. The
// printer is remembered for Impressora() before anything can fail.
void TObjetoWord_DUXOR::ImprimeDocumento(const QString& p_Impressora)
{
    DefineImpressora(p_Impressora);
    TDocumentoWord& doc = Criado();
    const QString docx = ArquivoTrabalho(QStringLiteral(".docx"));
    const QString pdf = QFileInfo(docx).path() + QLatin1Char('/') + QFileInfo(docx).completeBaseName()
                        + QStringLiteral(".pdf");
    QString erro;
    // Each step runs only if the one before it succeeded, so erro tells of the first failure. The
    // DOCX is then deleted, while the PDF stays in the working folder.
    const bool ok = doc.Grava(docx, &erro) && ConverteComLibreOffice(docx, QStringLiteral("pdf"), pdf, &erro)
                    && ImprimePdf(pdf, p_Impressora, &erro);
    QFile::remove(docx);
    if (!ok)
        ExibeMensagem(0, erro, MSG_ERRO);
}

bool TObjetoWord_DUXOR::ArquivoWordAberto(const QString& p_NomeArquivo)
{
    // A bare name is looked for among the working files and the files the
    // object opened.
    QStringList candidatos;
    // path() gives "." for "x.docx" and for "./x.docx" alike; the search for a slash tells the
    // bare name from the relative path.
    if (QFileInfo(p_NomeArquivo).path() != QLatin1String(".") || p_NomeArquivo.contains(QLatin1Char('/')))
        candidatos << p_NomeArquivo;
    else {
        candidatos << PastaPrograma() + QStringLiteral("TEMP/WORD/") + p_NomeArquivo;
        if (!Estado().arquivoAtivo.isEmpty())
            candidatos << QFileInfo(Estado().arquivoAtivo).path() + QLatin1Char('/') + p_NomeArquivo;
    }
    // The presence of a lock file alone decides; neither the document nor a running process is
    // looked at.
    for (const QString& c : candidatos)
        if (QFileInfo::exists(LockLibreOffice(c)))
            return true;
    return false;
}

void TObjetoWord_DUXOR::MostraArquivoModelo(const QString& p_NomeArqModelo)
{
    const QString nome = Apara(p_NomeArqModelo);
    if (nome.isEmpty()) {
        ExibeMensagem(0, QStringLiteral("Nenhum modelo selecionado."), MSG_INFORMACAO);
        return;
    }
    const QString arquivo = LocalizaArquivoSemCaixa(nome);
    if (!arquivo.isEmpty() && ArquivoWordAberto(arquivo)) {
        ExibeMensagem(0, QStringLiteral("Arquivo de MODELO já está abeto."), MSG_INFORMACAO);
        return;
    }
    if (arquivo.isEmpty()) {
        ExibeMensagem(0, QStringLiteral("O documento de modelo:\r\n") + nome
                             + QStringLiteral("\r\nnão foi localizado na pasta MODELOS do Servidor."),
                      MSG_AVISO);
        return;
    }
    // The template is shown through its DOCX (converted once when binary).
    QString erro;
    const QString docx = ArquivoDocxDoModelo(arquivo, &erro);
    if (docx.isEmpty()) {
        ExibeMensagem(0, erro, MSG_ERRO);
        return;
    }
    // The instance is only a handle: the document it opens stays in the shared state after it
    // goes, and replaces whatever was active before.
    TObjetoWord_DUXOR objeto;
    objeto.AbreDocumento(docx);
    Estado().arquivoAtivo = docx;
    objeto.MostraDocumento();
}

// Takes the marker out of the active document, putting empty text in its place, and tells whether
// it was there. No header content is added here.
bool TObjetoWord_DUXOR::InserirCabecalho()
{
    TDocumentoWord& doc = Ativo();
    const QString marcador = QStringLiteral("#INSERIR_CABEÇALHO#");
    if (!doc.Contem(marcador))
        return false;
    doc.Substitui(marcador, QString(), false, false);
    doc.AplicaPendentes();
    return true;
}

bool TObjetoWord_DUXOR::InserirRodape()
{
    TDocumentoWord& doc = Ativo();
    const QString marcador = QStringLiteral("#INSERIR_RODAPÉ#");
    if (!doc.Contem(marcador))
        return false;
    doc.Substitui(marcador, QString(), false, false);
    doc.AplicaPendentes();
    return true;
}

void TObjetoWord_DUXOR::DuplicaPagina(int p_QuantidadeDuplicacoes)
{
    Ativo().DuplicaPagina(p_QuantidadeDuplicacoes);
    // Repeated pages may bring sections with them, so the stored count is read again.
    AtualizaSecoes();
}

bool TObjetoWord_DUXOR::InserirQuebradeSecao(int p_Quantidade)
{
    const bool achou = Ativo().InsereQuebrasSecao(QStringLiteral("#INSERIR_QUEBRASEÇÃO#"), p_Quantidade);
    AtualizaSecoes();
    return achou;
}

bool TObjetoWord_DUXOR::CriaTabela(const QString& p_Variavel, int p_Linhas, int p_Colunas, TTabelaWord& p_Tabela)
{
    auto tabela = Criado().CriaTabela(p_Variavel, p_Linhas, p_Colunas);
    // On failure p_Tabela keeps what the caller had in it.
    if (!tabela)
        return false;
    p_Tabela = *tabela;
    return true;
}

void TObjetoWord_DUXOR::SubstituiTexto(const QString& p_Variavel, const QString& p_Conteudo, const QString& p_Tipo,
                                       const QString& p_ConteudoPadraoQuandoVazio, bool p_SubstituirNoCabecalho,
                                       bool p_SubstituiApenasUmaVez)
{
    // The last two flags are passed in the opposite order to this method's own parameters. Both
    // are bool, so the compiler would not notice a swap.
    SubstituiTextoWord(Criado(), p_Variavel, p_Conteudo, p_Tipo, p_ConteudoPadraoQuandoVazio, p_SubstituiApenasUmaVez,
                       p_SubstituirNoCabecalho);
}

void TObjetoWord_DUXOR::SubstituiTextoLongo_SL(const QString& p_Variavel, QStringList& p_Texto)
{
    // The caller's own list is passed on, not a copy.
    SubstituiTextoLongoWord_SL(Criado(), p_Variavel, p_Texto);
}

void TObjetoWord_DUXOR::SubstituiTextoLongo_String(const QString& p_Variavel, const QString& p_Texto,
                                                   bool p_SubstituiNoCabecalho)
{
    // Works on the active document, unlike SubstituiTextoLongo_SL, which fills the created one.
    SubstituiTextoLongoWord_String(Ativo(), p_Variavel, p_Texto, p_SubstituiNoCabecalho);
}

void TObjetoWord_DUXOR::SubstituiValorEmolumentos(const QString& p_Variavel, bool p_Gratuito, bool p_Isento,
                                                  int p_CodAtoTJ, Currency p_ValorAto, Currency p_ValorSelo,
                                                  bool p_Recalcular)
{
    SubstituiValorEmolumentosWord(Criado(), p_Variavel, p_Gratuito, p_Isento, p_CodAtoTJ, p_ValorAto, p_ValorSelo,
                                  p_Recalcular);
}

void TObjetoWord_DUXOR::SubstituiImagem(const QString& p_Variavel, const QImage& p_Imagem)
{
    SubstituiImagemWord(Ativo(), p_Variavel, p_Imagem);
}

void TObjetoWord_DUXOR::TextoNegrito_Sublinhado_Centralizado(const QString& p_Texto, bool p_Negrito,
                                                             bool p_Sublinhado, bool p_Centralizado)
{
    Ativo().FormataTexto(p_Texto, p_Negrito, p_Sublinhado, p_Centralizado);
}

// With three sections, 0 gives 3, 2 gives 2 and 9 gives 9: other numbers are not checked against
// the document. Only 0 needs an active document, and throws without one.
int TObjetoWord_DUXOR::CheckSectionNumber(int SecNum)
{
    return SecNum == 0 ? Ativo().Secoes() : SecNum;
}

bool TObjetoWord_DUXOR::DocumentoCriado()
{
    return Estado().documentoCriado;
}

int TObjetoWord_DUXOR::QtdeSecoes()
{
    return Estado().qtdeSecoes;
}

// Still owned by the shared state: do not delete it, nor keep it past the next CriaDocumento or
// FechaDocumento. Null before the first creation.
TDocumentoWord* TObjetoWord_DUXOR::WordDocumento()
{
    return Estado().criado.get();
}

// Null while a Word 97 file is shown, even though ArquivoAtivo() then holds its path.
TDocumentoWord* TObjetoWord_DUXOR::DocumentoAtivo()
{
    return Estado().ativo;
}

QString TObjetoWord_DUXOR::ArquivoAtivo()
{
    return Estado().arquivoAtivo;
}

QString TObjetoWord_DUXOR::Impressora()
{
    return Estado().impressora;
}
