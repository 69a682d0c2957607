#pragma once
// The document object of the official letters and the letter-model viewer:
// a document made from a template or opened from a file, filled in the
// template language, shown in LibreOffice Writer, saved and printed. Every
// instance shares one state, as the letters' code expects.
#include "core/base/Moeda.h"
#include "documents/word/DocumentoWord.h"

#include <QImage>
#include <QString>
#include <QStringList>

class TObjetoWord_DUXOR {
public:
    TObjetoWord_DUXOR();
    virtual ~TObjetoWord_DUXOR();

    // False, with the message "Arquivo de Modelo não localizado:", when the
    // template is missing; a template that cannot be read raises
    // std::runtime_error "Erro ao criar objeto Word" with the reason.
    bool CriaDocumento(const QString& p_ArquivoModelo);
    // Opens a stored document; it becomes the active one, not the created
    // one. A Word 97 file is only shown, as it is.
    void AbreDocumento(const QString& p_NomeArquivo);
    void FechaDocumento();
    // Saves the active document to a working file and opens it for the clerk.
    void MostraDocumento();
    // A name ending in ".doc" is written as Word 97 through LibreOffice
    // headless; nothing is left there when that fails (it raises).
    void SalvaDocumento(const QString& p_NomeArquivo);
    // The printer of the next printout; the system's default is left alone.
    void DefineImpressora(const QString& p_Impressora);
    // The created document as PDF (LibreOffice headless) handed to "lp -d".
    void ImprimeDocumento(const QString& p_Impressora);
    // Whether LibreOffice holds the file open (its lock file beside it);
    // starts nothing.
    static bool ArquivoWordAberto(const QString& p_NomeArquivo);
    static void MostraArquivoModelo(const QString& p_NomeArqModelo);

    bool InserirCabecalho();
    bool InserirRodape();
    void DuplicaPagina(int p_QuantidadeDuplicacoes);
    bool InserirQuebradeSecao(int p_Quantidade);
    bool CriaTabela(const QString& p_Variavel, int p_Linhas, int p_Colunas, TTabelaWord& p_Tabela);

    void SubstituiTexto(const QString& p_Variavel, const QString& p_Conteudo, const QString& p_Tipo,
                        const QString& p_ConteudoPadraoQuandoVazio, bool p_SubstituirNoCabecalho,
                        bool p_SubstituiApenasUmaVez);
    void SubstituiTextoLongo_SL(const QString& p_Variavel, QStringList& p_Texto);
    void SubstituiTextoLongo_String(const QString& p_Variavel, const QString& p_Texto, bool p_SubstituiNoCabecalho);
    void SubstituiValorEmolumentos(const QString& p_Variavel, bool p_Gratuito, bool p_Isento, int p_CodAtoTJ,
                                   Currency p_ValorAto, Currency p_ValorSelo, bool p_Recalcular);
    void SubstituiImagem(const QString& p_Variavel, const QImage& p_Imagem);
    void TextoNegrito_Sublinhado_Centralizado(const QString& p_Texto, bool p_Negrito, bool p_Sublinhado,
                                              bool p_Centralizado);
    // SecNum, or the section count for 0.
    int CheckSectionNumber(int SecNum);

    // The shared state.
    static bool DocumentoCriado();
    static int QtdeSecoes();
    static TDocumentoWord* WordDocumento();   // the document made by the last CriaDocumento
    static TDocumentoWord* DocumentoAtivo();  // the last created or opened
    static QString ArquivoAtivo();            // where the active document was last written or read
    static QString Impressora();
};
