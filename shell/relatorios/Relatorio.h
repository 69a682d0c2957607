#pragma once
// The report layer: a report is a short definition (title, columns, an
// optional group band) over the rows of an in-memory dataset, laid out in
// two passes (pages first, so that every footer knows the page count) and
// painted with QPainter on any paged device: the printer, a PDF writer or the
// preview's printer.
#include <QImage>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class TDataSetMemoria;

struct TColunaRelatorio {
    QString campo{};
    QString titulo{};
    int largura = 1;  // share of the printable width
    Qt::Alignment alinhamento = Qt::AlignLeft;
    // The cell's text for a dataset row, instead of the field's; lines apart by "\n".
    std::function<QString(int p_Linha)> valor = nullptr;
    Qt::Edges moldura = {};  // frame lines drawn around the cell
};

// A title over some neighbouring columns, above their own titles.
struct TGrupoColunas {
    QString titulo{};
    int colunas = 1;
};

struct TGrupoRelatorio {
    QString campo{};       // a new group starts when its value changes
    QString titulo{};      // shown before the value in the group header
    bool quebraPagina = false;  // each group after the first starts a page
    bool rodapeTotal = true;    // "Total: n" under each group
    bool cabecalho = true;      // the group header band
    bool repeteCabecalho = false;  // the header again at the top of a continuation page
    bool mantemJunto = false;      // a group that fits on a page starts one rather than be split
    QString textoTotal{};  // the total line, %1 the group's value and %2 its count; "Total: %2" when empty
    QString textoVazio{};  // after the title when the group's value is empty; empty: no header for it
};

// One label and value of a record card; the value is the field's text, or
// what `valor` answers for the row when it is set.
struct TCampoFicha {
    QString rotulo{};
    QString campo{};
    int largura = 1;  // share of the card's line
    std::function<QString(int p_Linha)> valor{};
};

// A detail printed as a card per row: lines of labelled values, then a text
// that stretches over as many lines (and pages) as it needs.
struct TFichaRelatorio {
    std::vector<std::vector<TCampoFicha>> linhas{};
    QString rotuloTexto{};                          // caption of the stretching text in the exports
    bool rotuloNoTexto = false;                   // the caption also opens the printed text
    std::function<QString(int p_Linha)> texto{};  // empty answer: no text lines
};

struct TDefinicaoRelatorio {
    QString titulo{};
    std::vector<TColunaRelatorio> colunas{};
    std::optional<TFichaRelatorio> ficha{};  // set: cards instead of columns
    QString subtitulo{};                      // under the title on every page
    std::optional<TGrupoRelatorio> grupo{};
    bool sombreamentoAlternado = true;
    QString textoNenhumaInfo{};  // shown when there are no rows (MmNenhumaInfo)
    QPageLayout::Orientation orientacao = QPageLayout::Portrait;

    // Reports printed onto pages of a book go without the title band or the footer.
    bool bandaTitulo = true;
    enum class TRodape { Completo, SoPagina, Nenhum } rodape = TRodape::Completo;
    // Hidden titles keep their place, so that values fall where a full print puts them.
    bool titulosColunasVisiveis = true;
    std::vector<TGrupoColunas> gruposColunas{};
    int linhasDetalhe = 1;        // text lines of each detail line
    Qt::Edges molduraLinha = {};  // frame lines of each detail line
    bool paginaPorLinha = false;  // every row on a sheet of its own
    QString resumo{};  // a closing line after the last row (a count, a note)
};

// Office name and logo of the common header, loaded with the company data.
struct TEmpresaRelatorio {
    static inline QString Nome;
    static inline QImage Logotipo;
};

class TRelatorio {
public:
    TRelatorio() = default;
    explicit TRelatorio(TDefinicaoRelatorio p_Definicao);

    TDefinicaoRelatorio definicao;
    TDataSetMemoria* dados = nullptr;  // not owned
    // The dataset rows to print, in order (a grid's sorted and filtered rows); empty prints them all.
    std::vector<int> ordemLinhas;
    // The rows printed, and the dataset row of a printed one.
    int NumeroLinhas() const;
    int LinhaDados(int p_Linha) const;

    // The memos of the common header and footer.
    QString MmEmpresa;
    QImage PctrLogotipo;
    QString MmTextoRodape;
    QString MmTituloRodape;
    const QString& MmTituloRelatorio() const { return definicao.titulo; }

    // Header from the company data, footer from the title, the clock and the logged user.
    void PreencheCabecalho();
    void PreencheRodape();

    // First pass: the pages of the device's size; answers the page count.
    int Prepara(QPagedPaintDevice& p_Dispositivo);
    // Both passes, painting every page (or pages p_De..p_Ate, 1-based).
    bool Imprime(QPagedPaintDevice& p_Dispositivo, int p_De = 0, int p_Ate = 0);
    int TotalPaginas() const { return int(m_Paginas.size()); }
    // The page (1-based) that prints a row (in print order), 0 when none does.
    int PaginaDaLinha(int p_Linha) const;
    // Called on every page of the first pass.
    std::function<void(int)> aoPrimeiroPasso;

    // Title trimmed, blanks as "_", without line breaks nor the characters a
    // file name cannot hold.
    QString NomeArquivo() const;

    // Each writes the whole report; false when the file cannot be written.
    bool ExportaPDF(const QString& p_Caminho);
    bool ExportaExcel(const QString& p_Caminho) const;
    bool ExportaHTML(const QString& p_Caminho) const;

    // The text of a cell as the report prints it.
    QString TextoCelula(int p_Linha, const QString& p_Campo) const;
    QString TextoColuna(int p_Linha, const TColunaRelatorio& p_Coluna) const;
    // The card's value of one of its fields.
    QString TextoFicha(int p_Linha, const TCampoFicha& p_Campo) const;

private:
    enum class TTipoBanda { Grupo, Detalhe, RodapeGrupo, NenhumaInfo, Ficha, Resumo };
    struct TBanda {
        TTipoBanda tipo;
        int linha = -1;     // dataset row (0-based) of a detail or the group's first row
        int contagem = 0;   // rows of the group, for its footer
        bool sombreada = false;
        // A card: its labelled lines (only on its first part) and the text lines it prints.
        bool comCampos = true;
        int textoDe = 0, textoAte = 0;
        int altura = 0;  // a detail's height, from the lines its values wrap into
    };
    struct TMedidas;
    // The export's headers and one row's values, for columns or cards alike.
    QStringList TitulosExportacao() const;
    QString TextoTotalGrupo(int p_Linha, int p_Contagem) const;
    QString TextoExportacao(int p_Linha, int p_Coluna) const;
    // The stretching text of a card cut into the lines of the page's width.
    QStringList LinhasTexto(QPagedPaintDevice& p_Dispositivo, const TMedidas& m, int p_Linha) const;
    int AlturaBanda(const TMedidas& m, const TBanda& b) const;
    int AlturaLinhas(const TMedidas& m, int p_Linhas) const;
    int AlturaDetalhe(const TMedidas& m, int p_Linha) const;
    QRect CelulaFicha(const TMedidas& m, const std::vector<TCampoFicha>& p_Linha, size_t p_Campo) const;
    QStringList LinhasValorFicha(const TMedidas& m, int p_Linha, const std::vector<TCampoFicha>& p_Campos,
                                 size_t p_Campo) const;
    int AlturaLinhaFicha(const TMedidas& m, int p_Linha, const std::vector<TCampoFicha>& p_Campos) const;
    int AlturaCamposFicha(const TMedidas& m, int p_Linha) const;
    // A group whose value is empty prints its header only with textoVazio.
    bool TemCabecalhoGrupo(int p_Linha) const;
    TMedidas Medidas(QPagedPaintDevice& p_Dispositivo) const;
    void DesenhaPagina(class QPainter& p, const TMedidas& m, int p_Pagina) const;

    std::vector<std::vector<TBanda>> m_Paginas;
    std::vector<QStringList> m_TextosFicha;  // per dataset row, from the first pass
};

// Text of a report title as a file name, see TRelatorio::NomeArquivo.
QString NomeArquivoRelatorio(const QString& p_Titulo);
