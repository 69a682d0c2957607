#pragma once
// A Word document of ours over its DOCX package: the markers of the template
// language found across the runs of a paragraph and filled keeping the
// format of the marker's first character, pictures, tables, section breaks
// and page copies. It stands where the office's code held Word's Document,
// Application and Table objects.
#include "documents/word/PacoteDocx.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

class TDocumentoWord;

// A table of the document; rows and columns numbered from 1.
class TTabelaWord {
public:
    TTabelaWord() = default;
    int Linhas() const;
    int Colunas(int p_Linha) const;
    QString TextoCelula(int p_Linha, int p_Coluna) const;
    // Appends the text at the end of the cell; line ends become line breaks.
    void AcrescentaTexto(int p_Linha, int p_Coluna, const QString& p_Texto);
    enum class TBorda { Inferior, Direita, Superior, Esquerda };
    // A single line on that side of the cell.
    void DefineBorda(int p_Linha, int p_Coluna, TBorda p_Borda);
    // No line on that side of the cell, whatever the table's own lines.
    void RemoveBorda(int p_Linha, int p_Coluna, TBorda p_Borda);
    bool TemBorda(int p_Linha, int p_Coluna, TBorda p_Borda) const;
    // Single lines around the table only.
    void DefineBordasExternas();
    // The text already in the cell in that size (points), bold when asked.
    void FormataTextoCelula(int p_Linha, int p_Coluna, int p_TamanhoFonte, bool p_Negrito);
    // Single lines around and between every cell, and the text already in
    // the cells in that size (points), centred when asked.
    void FormataCelulas(int p_TamanhoFonte, bool p_Centralizado);
    // The row's cells shaded with the colour (RRGGBB) and their text bold.
    void DestacaLinha(int p_Linha, const QString& p_Cor, bool p_Negrito);
    bool Valida() const { return !m_No.empty(); }

private:
    friend class TDocumentoWord;
    explicit TTabelaWord(pugi::xml_node p_No)
        : m_No(p_No)
    {
    }
    pugi::xml_node Celula(int p_Linha, int p_Coluna) const;
    static const char* NomeBorda(TBorda p_Borda);
    pugi::xml_node BordaCelula(int p_Linha, int p_Coluna, TBorda p_Borda);
    pugi::xml_node BordasTabela();
    static void Linha(pugi::xml_node p_Borda, const char* p_Tipo);
    pugi::xml_node m_No;  // the w:tbl element
};

class TDocumentoWord {
public:
    TDocumentoWord();
    ~TDocumentoWord();

    // Reads a DOCX (or DOTX) package as it is.
    bool Abre(const QString& p_Arquivo, QString* p_Erro = nullptr);
    // Writes the document with every pending replacement made.
    bool Grava(const QString& p_Arquivo, QString* p_Erro = nullptr);
    // A document made from a template carries a document's content type.
    void TornaDocumento();
    QString TipoConteudoPrincipal();

    // Queues the replacement of every occurrence of a marker (or of the
    // first one) in the main text and, when asked, in the page headers. The
    // queued replacements are made together, in one pass over each part,
    // before anything reads the document.
    void Substitui(const QString& p_Marcador, const QString& p_Texto, bool p_ApenasUmaVez, bool p_NosCabecalhos);
    void AplicaPendentes();

    // Whether the text occurs in the main text (without regard to case).
    bool Contem(const QString& p_Texto);
    bool ContemNosCabecalhos(const QString& p_Texto);
    // The number of sections.
    int Secoes();

    // Every occurrence of the marker, in the main text and the headers,
    // becomes the picture (a PNG part in an inline drawing). Answers the count.
    int SubstituiPorImagem(const QString& p_Marcador, const QImage& p_Imagem);
    // The first occurrence of the text in the main text becomes a table of
    // empty cells, splitting its paragraph; nothing when not found.
    std::optional<TTabelaWord> CriaTabela(const QString& p_Texto, int p_Linhas, int p_Colunas);
    // p_Quantidade - 1 next-page section breaks at the first occurrence of
    // the marker, each new section with its own copies of the first-page and
    // primary headers and footers; every occurrence of the marker removed.
    bool InsereQuebrasSecao(const QString& p_Marcador, int p_Quantidade);
    // The whole main text copied p_Vezes - 1 times, each copy after a page
    // break.
    void DuplicaPagina(int p_Vezes);
    // Every occurrence of the text made bold, underlined and its paragraph
    // centred, as asked.
    void FormataTexto(const QString& p_Texto, bool p_Negrito, bool p_Sublinhado, bool p_Centralizado);

    // The plain text of the main story (tables included), a line per
    // paragraph; line breaks as "\n", tabs as "\t".
    QString TextoCorpo();
    // The plain text of the header parts, in the order of the sections.
    QStringList TextosCabecalhos();
    QStringList PartesCabecalho(bool p_Rodapes = false);

    TPacoteDocx& Pacote() { return m_Pacote; }

private:
    static constexpr size_t SemProximo = size_t(-1);
    struct TPendente {
        QString texto;
        bool umaVez = false, corpo = true, cabecalhos = false;
        bool usadoCorpo = false, usadoCabecalhos = false;
        // The next replacement queued for the same marker.
        size_t proximo = SemProximo;
    };
    void AplicaNaParte(const QString& p_Parte, bool p_Cabecalho);
    QString CopiaParte(const QString& p_Parte, const QString& p_TipoRelacao);

    TPacoteDocx m_Pacote;
    std::vector<TPendente> m_Pendentes;
    // Per marker, the first and the last of its queued replacements.
    std::unordered_map<QString, std::pair<size_t, size_t>> m_PorMarcador;
    int m_ProximoDesenho = 1000;
};
