/*
 * Opens the document forms for a record, lists and fetches its stored documents, and saves the new
 * ones. The forms receive their input as NAME=value lines and are created by class name. The
 * helpers that work on a list share its cursor: they move through the dataset and may leave it on
 * the row they found, which some callers depend on. Saving queues all rows in TModel's script and
 * sends them at once, with the files either as blobs for the server or as copies in its folder,
 * and the working files are deleted only after that succeeds.
 */
#include "documents/ged/DocumentosRegistroGED.h"

#include "core/base/DataHora.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/DataSetMemoria.h"
#include "core/data/FbCliente.h"
#include "core/state/InfoConexao.h"
#include "core/state/ServidorGED.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "core/widgets/Processando.h"
#include "core/widgets/RegistroFormularios.h"
#include "documents/ged/FrmGEDParametros.h"
#include "documents/ged/GED_Doc_RelCTR.h"
#include "documents/ged/GED_DocumentoCTR.h"
#include "documents/ged/GED_TempCTR.h"
#include "documents/ged/GED_Versao_DocCTR.h"
#include "documents/ged/SolicitaArquivo.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QUrl>

namespace DocumentosGED {
// Held in a variable so that the way a file is opened can be replaced; by default the desktop
// picks the program.
std::function<void(const QString&)> AbreArquivo = [](const QString& p_Arquivo) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(p_Arquivo));
};
// By default the program's one modal routine, which tests replace as a whole.
std::function<int(QDialog&)> ExibeModal = [](QDialog& p_Form) { return ::ExibeModal(p_Form); };
}  // namespace DocumentosGED

namespace {

// Reads from the row the cursor stands on, so the caller must have positioned the dataset first.
QString Texto(const TDataSetMemoria& p_Ds, const char* p_Campo)
{
    return p_Ds.CampoPorNome(QString::fromLatin1(p_Campo)).ComoTexto();
}

QString Titulo(const TDataSetMemoria& p_Ds)
{
    return Texto(p_Ds, "TITULO_ARQUIVO").trimmed();
}

// Creates the form by name and hands it the lines as its "DOCUMENTO" parameter before it is shown.
// It throws when the name yields nothing or a form of another base class.
std::unique_ptr<TFrmGEDParametros> CriaFormGED(const QString& p_Classe, const QStringList& p_Linhas)
{
    std::unique_ptr<QWidget> w(CriaFormularioPorClasse(p_Classe));
    auto* form = dynamic_cast<TFrmGEDParametros*>(w.get());
    if (!form)
        throw EClasseNaoEncontrada(p_Classe);
    // Ownership moves from the QWidget pointer to the typed one. Releasing only after the cast has
    // succeeded lets a form of the wrong class be destroyed when the exception leaves.
    w.release();
    form->JvMultiStrHolderParametros.append({QStringLiteral("DOCUMENTO"), p_Linhas});
    return std::unique_ptr<TFrmGEDParametros>(form);
}

// The stored copies of one save, removed again unless the save commits.
class TCopiasDaGravacao {
public:
    // Runs on every way out of the save, so an early return needs no clean-up of its own for files
    // already copied.
    ~TCopiasDaGravacao()
    {
        if (!m_Confirmadas)
            for (const QString& c : m_Copias)
                QFile::remove(c);
    }
    void Adiciona(const QString& p_Copia) { m_Copias << p_Copia; }
    void Confirma() { m_Confirmadas = true; }

private:
    QStringList m_Copias;
    bool m_Confirmadas = false;
};

}  // namespace

// Groups 1 to 14 pass through as text; anything else, such as 0 or 15, becomes "0", which the
// opening functions treat as no group.
QString RetornaGrupoGED(int p_Grupo)
{
    return p_Grupo >= 1 && p_Grupo <= 14 ? QString::number(p_Grupo) : QStringLiteral("0");
}

// For example " Contrato " with version 2 gives "Contrato_v2".
QString MontaNomeArquivoVersao(const QString& p_Descricao, int p_Versao)
{
    return p_Descricao.trimmed() + QStringLiteral("_v") + QString::number(p_Versao);
}

// The names before "=" are a contract with the form that reads them, accents and spaces included,
// so they must change on both sides together.
QStringList ParametrosDigitalizacaoGED(int p_Grupo, const QString& p_Chave, const QString& p_Usuario,
                                       const QString& p_Titulo1, const QString& p_Titulo2,
                                       const QString& p_SugestaoNome, bool p_IniciarNaDigitalizacao)
{
    return {QStringLiteral("GRUPO=") + RetornaGrupoGED(p_Grupo),
            QStringLiteral("CHAVE TABELA=") + p_Chave,
            QStringLiteral("USUARIO DUXOR=") + p_Usuario,
            QStringLiteral("TITULO1=") + p_Titulo1,
            QStringLiteral("TITULO2=") + p_Titulo2,
            QStringLiteral("SUGESTÃO NOME ARQUIVO=") + p_SugestaoNome,
            QStringLiteral("INICIAR NA TELA DIGITALIZAÇÃO=") +
                (p_IniciarNaDigitalizacao ? QStringLiteral("S") : QStringLiteral("N"))};
}

QStringList ParametrosVisualizacaoGED(int p_Grupo, const QString& p_Chave, const QString& p_Titulo1,
                                      const QString& p_Titulo2)
{
    return {QStringLiteral("GRUPO=") + RetornaGrupoGED(p_Grupo), QStringLiteral("CHAVE TABELA=") + p_Chave,
            QStringLiteral("TITULO1=") + p_Titulo1, QStringLiteral("TITULO2=") + p_Titulo2};
}

int AbreDigitalizacaoGED(int p_Grupo, const QString& p_Chave, const QString& p_Usuario, const QString& p_Titulo1,
                         const QString& p_Titulo2, const QString& p_SugestaoNome, bool p_IniciarNaDigitalizacao)
{
    // An unknown group is left without a message, while a missing record key is explained to the
    // user.
    if (RetornaGrupoGED(p_Grupo) == QLatin1String("0"))
        return 0;
    if (p_Chave.trimmed().isEmpty()) {
        ExibeMensagem(0, QStringLiteral("Selecione um registro para digitalizar"), MSG_INFORMACAO);
        return 0;
    }
    auto form = CriaFormGED(QStringLiteral("TFrmGED_Digitalizacao"),
                            ParametrosDigitalizacaoGED(p_Grupo, p_Chave, p_Usuario, p_Titulo1, p_Titulo2,
                                                       p_SugestaoNome, p_IniciarNaDigitalizacao));
    DocumentosGED::ExibeModal(*form);
    // The form reports its outcome through HelpContext, read after the modal run, so the form has
    // to outlive it. The same 0 is returned when the form was never opened.
    return form->HelpContext;
}

void AbreVisualizacaoGED(int p_Grupo, const QString& p_Chave, const QString& p_Titulo1, const QString& p_Titulo2)
{
    if (RetornaGrupoGED(p_Grupo) == QLatin1String("0")) {
        GravaLog(QStringLiteral("GED - Nenhum tipo de documento informado."), TInfoConexao::LogAtivo);
        return;
    }
    if (p_Chave.trimmed().isEmpty()) {
        ExibeMensagem(0, QStringLiteral("Selecione um registro para ver documentos digitalizados."), MSG_INFORMACAO);
        return;
    }
    // An exception while the form is created or shown becomes an error message here and does not
    // reach the caller.
    try {
        GravaLog(QStringLiteral("GED - Montando informações para formulário de Digitalização."),
                 TInfoConexao::LogAtivo);
        auto form = CriaFormGED(QStringLiteral("TFrmGED_Visualizacao"),
                                ParametrosVisualizacaoGED(p_Grupo, p_Chave, p_Titulo1, p_Titulo2));
        DocumentosGED::ExibeModal(*form);
    } catch (const std::exception& e) {
        ExibeMensagem(0, QString::fromStdString(e.what()), MSG_ERRO);
    }
}

std::unique_ptr<TDataSetMemoria> CarregaDocumentosRegistroGED(const QString& p_Chave, int p_Grupo,
                                                              const QString& p_Flag1, const QString& p_Flag2,
                                                              bool p_MostraMensagem)
{
    TDMClient* cliente = DMClient();
    std::unique_ptr<TDataSetMemoria> ds;
    // Without a client ds stays null and the case is handled like an empty answer.
    if (cliente)
        ds = cliente->GetClientDataSet(
            QStringLiteral("SELECT ID_DOCUMENTO, DESCRICAODOC, ULTVERSAODOC, NOMEARQUIVO, DATA_HORA_ARQ, "
                           "JUSTIFICATIVA, ORIGEM, USUARIO, PASTA_ORIGEM, SELECIONADO, TITULO_ARQUIVO "
                           "FROM SP_GED_RETORNADOC (") +
            QuotedStr(p_Chave) + QStringLiteral(", ") + QString::number(p_Grupo) + QStringLiteral(", ") +
            QuotedStr(p_Flag1) + QStringLiteral(", ") + QuotedStr(p_Flag2) + QStringLiteral(", ") +
            QuotedStr(TInfoConexao::SiglaSistema) + QStringLiteral(")"));
    // An empty dataset is never returned: callers get either at least one row or null, and a null
    // test is enough.
    if (ds && !ds->Vazio())
        return ds;
    if (p_MostraMensagem)
        ExibeMensagem(0, QStringLiteral("Nenhum arquivo digitalizado para este registro."), MSG_INFORMACAO);
    return nullptr;
}

// Copies the check marks of the list into the SELECIONADO column and tells whether at least one
// item is checked. Items and rows are paired by trimmed title, because the list carries no key.
bool MarcaSelecaoDocumentoGED(TDataSetMemoria* p_Documentos, QListWidget* p_Lista)
{
    bool algum = false;
    if (p_Documentos && p_Lista)
        for (int i = 0; i < p_Lista->count(); ++i) {
            const QListWidgetItem* item = p_Lista->item(i);
            // The search starts from the first row for each item, so the list and the dataset may
            // be in different orders.
            for (p_Documentos->Primeiro(); !p_Documentos->Fim(); p_Documentos->Proximo()) {
                if (Titulo(*p_Documentos) != item->text().trimmed())
                    continue;
                const bool marcado = item->checkState() == Qt::Checked;
                p_Documentos->Edita();
                // Unchecked items are written too, as "N"; otherwise a mark from an earlier
                // selection would survive.
                p_Documentos->CampoPorNome(QStringLiteral("SELECIONADO"))
                    .DefineValor(marcado ? QStringLiteral("S") : QStringLiteral("N"));
                p_Documentos->Grava();
                algum = algum || marcado;
                // Only the first row with the title is marked, and the cursor must not move on
                // once it is found.
                break;
            }
        }
    if (!algum)
        ExibeMensagem(0, QStringLiteral("Nenhum documento selecionado."), MSG_INFORMACAO);
    return algum;
}

bool CopiaDocumentosSelecionadosGED(TDataSetMemoria* p_Documentos, const QString& p_Destino, const QString& p_Chave,
                                    bool p_AbrirSeUnico, bool p_MostraMensagem)
{
    // The destination is emptied first, even when there is no list, so that files from an earlier
    // record do not mix with these.
    ApagaArquivosPasta(p_Destino, QStringLiteral("*.*"));
    if (!p_Documentos)
        return true;
    // Counts the rows of the whole list, not the selected ones: with three documents and one
    // selected, nothing is opened.
    const bool unico = p_Documentos->QuantidadeRegistros() == 1;
    for (p_Documentos->Primeiro(); !p_Documentos->Fim(); p_Documentos->Proximo()) {
        if (Texto(*p_Documentos, "SELECIONADO") != QLatin1String("S"))
            continue;
        const QString titulo = Titulo(*p_Documentos);
        TSolicitaArquivo pedido;
        // The request is passed through static fields, so all of them are set again for each
        // document before the file is asked for.
        TSolicitaArquivo::PastaOrigemArquivo =
            Texto(*p_Documentos, "PASTA_ORIGEM").trimmed() + QLatin1Char('/') + NomePastaFaixa(p_Chave);
        TSolicitaArquivo::NomeArquivoGED = Texto(*p_Documentos, "NOMEARQUIVO").trimmed();
        TSolicitaArquivo::NomeArquivoUser = titulo;
        TSolicitaArquivo::TipoArquivo = TSolicitaArquivo::ARQUIVO_DOCUMENTO;
        TSolicitaArquivo::PastaDestino = p_Destino;
        if (!pedido.RetornaArquivoServidor()) {
            if (p_MostraMensagem)
                ExibeMensagem(0, QStringLiteral("O arquivo abaixo não está disponível.\r\n") + titulo, MSG_ERRO);
            // The first file that cannot be fetched ends the loop; those fetched before it stay in
            // the destination.
            return false;
        }
        // The extension is read after the request has been answered. Folder, name and extension
        // are joined without a separator, so p_Destino has to end with one.
        if (p_AbrirSeUnico && unico)
            DocumentosGED::AbreArquivo(TSolicitaArquivo::PastaDestino + TSolicitaArquivo::NomeArquivoUser +
                                       TSolicitaArquivo::ExtensaoArquivo);
    }
    return true;
}

// Returns the key of the first row with the title and leaves the cursor on it, or -1 when there is
// no list or no match.
int LocalizaDocumentoGED(TDataSetMemoria* p_Documentos, const QString& p_Titulo)
{
    if (!p_Documentos)
        return -1;
    for (p_Documentos->Primeiro(); !p_Documentos->Fim(); p_Documentos->Proximo())
        if (Titulo(*p_Documentos) == p_Titulo.trimmed())
            return p_Documentos->CampoPorNome(QStringLiteral("ID_DOCUMENTO")).ComoInteiro();
    return -1;
}

bool DocumentoGEDDuplicado(const TListaDocumentosGED& p_Trabalho, TDataSetMemoria* p_Documentos,
                           const QString& p_Nome, const QString& p_Acao)
{
    // The comparison ignores case and outer spaces on both sides, so " contrato " and "CONTRATO"
    // are the same name.
    const QString nome = p_Nome.trimmed().toUpper();
    // Stored documents are checked only for an insertion, since a new version is expected to share
    // its document's name. The working list is checked for every action.
    if (p_Acao == QLatin1String("I") && p_Documentos)
        for (p_Documentos->Primeiro(); !p_Documentos->Fim(); p_Documentos->Proximo())
            // A title ends in "_v" + version, which an upper-case name edit gives as "_V".
            if (Titulo(*p_Documentos).toUpper() == nome ||
                Texto(*p_Documentos, "DESCRICAODOC").trimmed().toUpper() == nome)
                return true;
    for (const auto& d : p_Trabalho)
        if (d && d->DESCRICAO.trimmed().toUpper() == nome)
            return true;
    return false;
}

// One more than the highest version stored: after 3 comes "4". Without a client, or with an empty
// answer, the result is "1".
QString ProximaVersaoDocumentoGED(int p_IDDocumento)
{
    TDMClient* cliente = DMClient();
    if (!cliente)
        return QStringLiteral("1");
    auto ds = cliente->GetClientDataSet(QStringLiteral("SELECT MAX(VERSAO) FROM GED_VERSAO_DOC WHERE IDGED_DOCUMENTO = ") +
                                        QString::number(p_IDDocumento));
    const int maior = ds && !ds->Vazio() && ds->NumeroCampos() > 0 ? ds->Campo(0).ComoInteiro() : 0;
    return QString::number(maior + 1);
}

// Saves the new documents and new versions in the list. Every row is queued first and nothing
// reaches the database until GravaScriptNoBanco, so a failure halfway leaves no rows behind;
// copied files are undone by TCopiasDaGravacao. A new document needs three rows, a new version
// only one.
bool GravaDocumentosGED(int p_Grupo, const QString& p_Chave, TListaDocumentosGED& p_Documentos,
                        const QString& p_Usuario)
{
    std::unique_ptr<TfrmProcessando> progresso(MostraProcessando(nullptr, QStringLiteral("Gravando dados.")));
    // The script is shared by the whole of TModel, so statements left by something else must not
    // be sent along with this save.
    TModel::InicializaScript();
    TCopiasDaGravacao copias;
    std::vector<std::unique_ptr<TComandoFirebird>> blobs;
    QStringList gravados;
    // Empties the script on a failure, so that the rows queued so far are not sent by a later
    // save.
    auto falha = [] {
        TModel::InicializaScript();
        return false;
    };
    for (const auto& documento : p_Documentos) {
        // Documents discarded in the form and those marked for deletion have nothing to store
        // here.
        if (!documento || documento->DELETADO || documento->ACAO_TEMP == QLatin1String("E"))
            continue;
        const bool importado = documento->ORIGEM_TEMP == QLatin1String("I");
        // A scan is always a PDF; an import keeps the extension of the user's file in upper case,
        // so "laudo.docx" is stored as "DOCX".
        const QString extensao =
            importado ? QFileInfo(documento->NOME_ARQUIVO_IMPORTADO).suffix().toUpper() : QStringLiteral("PDF");
        TGED_Versao_DocCTR versao;
        versao.IDGED_VERSAO_DOC = -1;
        versao.DATA_HORA = TDateTime::Agora();
        versao.ACAO = documento->ACAO_TEMP;
        versao.IDUSER_DUXOR = p_Usuario;
        versao.ORIGEM = documento->ORIGEM_TEMP;
        versao.NOME_ARQUIVO_IMP = importado ? QFileInfo(documento->NOME_ARQUIVO_IMPORTADO).fileName() : QString();
        versao.EXTENSAO_ARQUIVO = extensao;
        int chaveDocumento = 0;
        if (documento->ACAO_TEMP == QLatin1String("I")) {
            TGED_DocumentoCTR novo;
            // The provisional key goes in and the key is read back after Inserir, so the document
            // must be queued before the version and the relation that refer to it.
            novo.IDGED_DOCUMENTO = -1;
            novo.IDGED_GRUPO_DOC = p_Grupo;
            novo.IDGED_TIPO_DOC = documento->IDGED_TIPO_DOC;
            novo.DESCRICAO = documento->DESCRICAO;
            novo.NOME_ARQUIVO_FISICO = TGED_DocumentoCTR::PREFIXO_ARQUIVO;
            novo.PODE_EXCLUIR = QStringLiteral("S");
            novo.PODE_ALTERAR = QStringLiteral("S");
            if (!TModel::Inserir(novo))
                return falha();
            chaveDocumento = novo.IDGED_DOCUMENTO;
            versao.IDGED_DOCUMENTO = chaveDocumento;
            versao.VERSAO = 1;
            if (!TModel::Inserir(versao))
                return falha();
            TGED_Doc_RelCTR relacao;
            relacao.IDGED_DOCUMENTO = chaveDocumento;
            // This row ties the document to the record it was opened from; a new version needs
            // none, as its document is already related.
            relacao.CHAVE_DUXOR = p_Chave;
            relacao.IDGED_GRUPO_DOC = p_Grupo;
            if (!TModel::Inserir(relacao))
                return falha();
        } else {
            // The key kept by NovoDocumento for a new version.
            chaveDocumento = documento->IDDOC_TEMP;
            versao.IDGED_DOCUMENTO = chaveDocumento;
            // The number the stored file carries is the number of the row.
            versao.VERSAO = ProximaVersaoDocumentoGED(chaveDocumento).toInt();
            if (!TModel::Inserir(versao))
                return falha();
        }
        // With transfer through the server the file travels as a blob tied to the version's key;
        // otherwise it is copied straight into the documents' folder. Either branch needs the
        // version row to have its key and number already.
        if (TServidorGED::TransferenciaServidorGED) {
            TGED_TempCTR temp;
            temp.IDGED_TEMP = -1;
            temp.IDGED_VERSAO_DOC = versao.IDGED_VERSAO_DOC;
            temp.ARQUIVO = documento->NOME_ARQUIVO_TEMP;
            if (!TModel::Inserir(temp))
                return falha();
            auto blob = TGED_TempCTR::PreparaArquivoParaBanco(versao.IDGED_VERSAO_DOC, documento->NOME_ARQUIVO_TEMP);
            if (!blob)
                return falha();
            // The commands are owned here until the end of the save, because GravaScriptNoBanco
            // receives only bare pointers to them.
            blobs.push_back(std::move(blob));
        } else {
            QString destino;
            if (!TGED_DocumentoCTR::GravaArquivoNaPasta(p_Grupo, p_Chave,
                                                        TGED_DocumentoCTR::PREFIXO_ARQUIVO + QLatin1Char('_') +
                                                            QString::number(chaveDocumento),
                                                        versao.VERSAO, extensao, documento->NOME_ARQUIVO_TEMP,
                                                        &destino))
                return falha();
            // Registered as soon as it exists, so a failure in a later document removes this copy
            // too.
            copias.Adiciona(destino);
        }
        // Only noted for now: deleting the working file here would lose the document if the save
        // failed afterwards.
        gravados << documento->NOME_ARQUIVO_TEMP;
    }
    std::vector<TComandoFirebird*> comandos;
    for (const auto& b : blobs)
        comandos.push_back(b.get());
    // On failure the copies are still unconfirmed and are removed on the way out, while the
    // working files stay for another attempt.
    if (!(comandos.empty() ? TModel::GravaScriptNoBanco() : TModel::GravaScriptNoBanco(comandos)))
        return false;
    // Must follow the successful save and come before the return, or the destructor would delete
    // the files the new rows point to.
    copias.Confirma();
    for (const QString& arquivo : gravados)
        QFile::remove(arquivo);
    return true;
}

void MostraPropriedadesDocumentoGED(TDataSetMemoria* p_Documentos, QListView* p_Arquivos)
{
    // Also null when the view has another kind of model, which is then answered like an empty
    // folder.
    auto* modelo = p_Arquivos ? qobject_cast<QFileSystemModel*>(p_Arquivos->model()) : nullptr;
    if (!modelo || modelo->rowCount(p_Arquivos->rootIndex()) == 0) {
        ExibeMensagem(0, QStringLiteral("Nenhum documento selecionado."), MSG_INFORMACAO);
        return;
    }
    const QModelIndex atual = p_Arquivos->currentIndex();
    if (!atual.isValid())
        return;
    // Drops only the last suffix, so "Contrato_v2.PDF" gives the title "Contrato_v2" that the
    // dataset holds.
    const QString titulo = QFileInfo(modelo->fileName(atual)).completeBaseName();
    // Besides checking that the document exists, this puts the cursor on its row, from which the
    // labels below are filled.
    if (LocalizaDocumentoGED(p_Documentos, titulo) < 0)
        return;
    auto form = std::unique_ptr<QWidget>(CriaFormularioPorClasse(QStringLiteral("TFrmPropriedadesDoc")));
    auto* dialogo = qobject_cast<QDialog*>(form.get());
    if (!dialogo)
        return;
    const std::pair<const char*, const char*> rotulos[] = {{"LblNomeArquivo", "DESCRICAODOC"},
                                                           {"LblVersao", "ULTVERSAODOC"},
                                                           {"LblDataCriacao", "DATA_HORA_ARQ"},
                                                           {"LblOrigem", "ORIGEM"},
                                                           {"LblUsuario", "USUARIO"}};
    // Labels are found by object name, and one the form does not have is skipped. TextoExibicao
    // supplies the text meant for display.
    for (const auto& [rotulo, campo] : rotulos)
        if (auto* l = dialogo->findChild<QLabel*>(QString::fromLatin1(rotulo)))
            l->setText(p_Documentos->CampoPorNome(QString::fromLatin1(campo)).TextoExibicao());
    DocumentosGED::ExibeModal(*dialogo);
}
