#pragma once
// The documents of one record: the entry points the record forms call
// (scanning and viewing forms), and the services those forms use: the list
// of a record's documents, fetching chosen ones, checking a new name, and
// saving the working documents as rows and stored files.
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QDialog;
class QListView;
class QListWidget;
class TDataSetMemoria;
class TGED_DocumentoCTR;

using TListaDocumentosGED = std::vector<std::unique_ptr<TGED_DocumentoCTR>>;

namespace DocumentosGED {
// Opens a fetched document with the program the desktop associates with its
// type; tests install one that records.
extern std::function<void(const QString& p_Arquivo)> AbreArquivo;
// Shows a form modally and answers its result; tests install one that
// drives the form by object name instead of waiting on it.
extern std::function<int(QDialog& p_Form)> ExibeModal;
}  // namespace DocumentosGED

// "1" to "14" for the record groups, "0" for any other number.
QString RetornaGrupoGED(int p_Grupo);
// The title of a document's version: trimmed description + "_v" + version.
QString MontaNomeArquivoVersao(const QString& p_Descricao, int p_Versao);

// The "DOCUMENTO" lines of the scanning and viewing forms.
QStringList ParametrosDigitalizacaoGED(int p_Grupo, const QString& p_Chave, const QString& p_Usuario,
                                       const QString& p_Titulo1, const QString& p_Titulo2,
                                       const QString& p_SugestaoNome, bool p_IniciarNaDigitalizacao);
QStringList ParametrosVisualizacaoGED(int p_Grupo, const QString& p_Chave, const QString& p_Titulo1,
                                      const QString& p_Titulo2);

// Opens the scanning form for the record; its result code: 0 nothing saved,
// + 1 a new document of type 1, + 2 a new document of another type.
int AbreDigitalizacaoGED(int p_Grupo, const QString& p_Chave, const QString& p_Usuario, const QString& p_Titulo1,
                         const QString& p_Titulo2, const QString& p_SugestaoNome, bool p_IniciarNaDigitalizacao);
void AbreVisualizacaoGED(int p_Grupo, const QString& p_Chave, const QString& p_Titulo1, const QString& p_Titulo2);

// The record's documents (SP_GED_RETORNADOC); nothing when there are none
// (with "Nenhum arquivo digitalizado para este registro." when asked).
std::unique_ptr<TDataSetMemoria> CarregaDocumentosRegistroGED(const QString& p_Chave, int p_Grupo,
                                                              const QString& p_Flag1, const QString& p_Flag2,
                                                              bool p_MostraMensagem);
// SELECIONADO of each row from the ticks of the check list.
bool MarcaSelecaoDocumentoGED(TDataSetMemoria* p_Documentos, QListWidget* p_Lista);
// Fetches the selected documents into p_Destino (emptied first), each under
// its title and its stored extension.
bool CopiaDocumentosSelecionadosGED(TDataSetMemoria* p_Documentos, const QString& p_Destino, const QString& p_Chave,
                                    bool p_AbrirSeUnico, bool p_MostraMensagem);
// ID_DOCUMENTO of the row with that title (now current), or -1.
int LocalizaDocumentoGED(TDataSetMemoria* p_Documentos, const QString& p_Titulo);
bool DocumentoGEDDuplicado(const TListaDocumentosGED& p_Trabalho, TDataSetMemoria* p_Documentos,
                           const QString& p_Nome, const QString& p_Acao);
// MAX(VERSAO) + 1 of the document, as text ("1" without versions).
QString ProximaVersaoDocumentoGED(int p_IDDocumento);

// Saves the working documents of a record: each file is copied into the
// store under a name never used before, then every row goes in one script.
// Only when that script committed are the working files removed; on any
// failure the copies this call made are removed, the working files and the
// list stay for another try, and the answer is false.
bool GravaDocumentosGED(int p_Grupo, const QString& p_Chave, TListaDocumentosGED& p_Documentos,
                        const QString& p_Usuario);

// The properties dialog of the focused file of a file list.
void MostraPropriedadesDocumentoGED(TDataSetMemoria* p_Documentos, QListView* p_Arquivos);
