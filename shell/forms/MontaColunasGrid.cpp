#include "shell/forms/MontaColunasGrid.h"

#include "core/data/DataSetMemoria.h"
#include "core/data/Model.h"
#include "core/base/Texto.h"
#include "shell/forms/ModeloGrid.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int LARGURA_MINIMA = 15;
constexpr int LARGURA_MAXIMA_CONTEUDO = 640;

QString TextoEstilo(TFontStyles p_Estilos)
{
    QStringList partes;
    if (p_Estilos & fsBold)
        partes << QStringLiteral("[fsBold]");
    if (p_Estilos & fsItalic)
        partes << QStringLiteral("[fsItalic]");
    if (p_Estilos & fsUnderline)
        partes << QStringLiteral("[fsUnderline]");
    if (p_Estilos & fsStrikeOut)
        partes << QStringLiteral("[fsStrikeOut]");
    return partes.join(QLatin1Char(' '));
}

bool NumeroDeLivro(const QString& p_Coluna)
{
    for (const char* prefixo : {"LIVRO", "FOLHA", "ORDEM", "TERMO"})
        if (p_Coluna.startsWith(QLatin1String(prefixo), Qt::CaseInsensitive))
            return true;
    return false;
}

// The widest text of the column in the rows loaded (the first few hundred),
// with the cell's margins. Laying out every cell's text costs more than the
// search itself: each text is estimated from its letters' own widths, which
// kerning only ever narrows by a pixel or two, and only the widest few by
// that estimate are laid out, down to the first that could not be wider
// than those; the others count by their estimate, rounded up. A text of
// other scripts is always laid out.
int LarguraConteudo(const QTableView& p_View, int p_Coluna, std::array<qreal, 256>& p_Letras)
{
    constexpr size_t MEDIDOS = 8;
    const QAbstractItemModel* m = p_View.model();
    const int margemCelula = 2 * (p_View.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &p_View) + 1) + 6;
    const QFontMetrics fm = p_View.fontMetrics();
    const QFontMetricsF fmf(p_View.font());
    struct TTexto {
        QString texto;
        qreal estimativa;
    };
    std::vector<TTexto> estimados;
    int maior = 0;
    const int linhas = std::min(m->rowCount(), 300);
    estimados.reserve(size_t(linhas));
    for (int r = 0; r < linhas; ++r) {
        QString texto = m->index(r, p_Coluna).data(Qt::DisplayRole).toString();
        if (texto.isEmpty())
            continue;
        qreal estimativa = 0;
        for (const QChar c : texto) {
            if (c.unicode() >= 256) {
                estimativa = -1;
                break;
            }
            qreal& letra = p_Letras[c.unicode()];
            if (letra < 0)
                letra = fmf.horizontalAdvance(c);
            estimativa += letra;
        }
        if (estimativa < 0)
            maior = std::max(maior, fm.horizontalAdvance(texto));
        else
            estimados.push_back({std::move(texto), estimativa});
    }
    const size_t medidos = std::min(MEDIDOS, estimados.size());
    std::partial_sort(estimados.begin(), estimados.begin() + std::ptrdiff_t(medidos), estimados.end(),
                      [](const TTexto& a, const TTexto& b) { return a.estimativa > b.estimativa; });
    // Widest estimate first: once a text's estimate, rounded up, cannot pass
    // the widest laid out, neither can the narrower ones after it.
    size_t i = 0;
    for (; i < medidos && int(std::ceil(estimados[i].estimativa)) + 1 > maior; ++i)
        maior = std::max(maior, fm.horizontalAdvance(estimados[i].texto));
    if (i == medidos && estimados.size() > medidos)
        maior = std::max(maior, int(std::ceil(estimados[medidos].estimativa)) + 1);
    return maior > 0 ? maior + margemCelula : 0;
}

// The attributes of the object's class onto the fields they name.
void AplicaAtributos(const TModel& p_Objeto, const TDataSetMemoria& p_DataSet, TModeloGrid& p_Modelo)
{
    for (const TPropriedade& p : p_Objeto.Mapa().Propriedades()) {
        const TCampo* a = p.Campo();
        if (!a)
            continue;
        const TCampoMemoria* campo = p_DataSet.ProcuraCampo(a->Nome());
        if (!campo)
            continue;
        TCampoGrid& c = p_Modelo.Campo(campo->Indice());
        if (!a->MostraNoGride()) {
            c.visivel = false;
            continue;
        }
        c.titulo = a->Titulo();
        c.origem = a->CampoPesquisa();
        const bool inteiro = campo->Tipo() == TTipoColuna::Inteiro;
        c.tag = a->PermiteConsulta() ? 1 : 0;
        const QString alinhamento = a->AlinhamentoGrid();
        if (alinhamento == QStringLiteral("E"))
            c.alinhamento = Qt::AlignLeft;
        else if (alinhamento == QStringLiteral("D"))
            c.alinhamento = Qt::AlignRight;
        else if (alinhamento == QStringLiteral("C"))
            c.alinhamento = Qt::AlignHCenter;
        else if (inteiro)
            c.alinhamento = Qt::AlignRight;
        if (a->TamanhoColunaGrid() > 0)
            c.larguraExibicao = a->TamanhoColunaGrid();
        else if (a->Tamanho() > 0)
            c.larguraExibicao = a->Tamanho();
        if (a->GridFontColor() != 0)
            c.corFonte = NomeCor(a->GridFontColor());
        if (a->GridFontStyle() != 0)
            c.estiloFonte = TextoEstilo(a->GridFontStyle());
        if (!a->Mascara().isEmpty()) {
            switch (campo->Tipo()) {
            case TTipoColuna::Inteiro:
                // A book, page, term or order is read as the number written in the book, never as 99.999.
                if (!NumeroDeLivro(a->Nome()))
                    c.formatoExibicao = a->Mascara();
                break;
            case TTipoColuna::Escalado:
            case TTipoColuna::Flutuante:
                c.formatoExibicao = a->Mascara();
                break;
            case TTipoColuna::Texto:
                c.mascaraEdicao = a->Mascara();
                break;
            default:
                break;
            }
        }
        if (a->GridCheckBox())
            c.tag += 10;
    }
}

// The widths the clerk dragged, by field name, kept while the view lives.
class TLargurasUsuario : public QObject {
public:
    explicit TLargurasUsuario(QTableView& p_View)
        : QObject(&p_View)
        , m_View(p_View)
    {
        setObjectName(QStringLiteral("LargurasUsuario"));
        p_View.horizontalHeader()->viewport()->installEventFilter(this);
        connect(p_View.horizontalHeader(), &QHeaderView::sectionResized, this, [this](int p_Coluna, int, int p_Nova) {
            // Only a drag of the header's edge is the clerk's choice.
            if (m_Montando || !m_Arrastando)
                return;
            if (TModeloGrid* m = ModeloGridDe(m_View); m && p_Coluna < m->columnCount())
                m_Larguras.insert(m->NomeCampoDaColuna(p_Coluna), p_Nova);
        });
    }
    static TLargurasUsuario& De(QTableView& p_View)
    {
        if (auto* l = p_View.findChild<TLargurasUsuario*>(QStringLiteral("LargurasUsuario"), Qt::FindDirectChildrenOnly))
            return *l;
        return *new TLargurasUsuario(p_View);
    }
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override
    {
        if (p_Evento->type() == QEvent::MouseButtonPress)
            m_Arrastando = true;
        else if (p_Evento->type() == QEvent::MouseButtonRelease)
            m_Arrastando = false;
        return QObject::eventFilter(p_Objeto, p_Evento);
    }
    // A caption's width in the header's font; captions repeat search after
    // search, so each is laid out once while the font stays.
    int LarguraTitulo(const QHeaderView& p_Cabecalho, const QString& p_Titulo)
    {
        if (p_Cabecalho.font() != m_FonteTitulos) {
            m_FonteTitulos = p_Cabecalho.font();
            m_Titulos.clear();
        }
        auto t = m_Titulos.constFind(p_Titulo);
        if (t == m_Titulos.constEnd())
            t = m_Titulos.insert(p_Titulo, p_Cabecalho.fontMetrics().horizontalAdvance(p_Titulo));
        return *t;
    }
    bool m_Montando = false;
    bool m_Arrastando = false;
    QHash<QString, int> m_Larguras;

private:
    QTableView& m_View;
    QFont m_FonteTitulos;
    QHash<QString, int> m_Titulos;
};

// A column's width in pixels: p_Caracteres characters of the view's font,
// never narrower than the header caption p_Titulo.
int LarguraColunaGrid(const QTableView& p_View, TLargurasUsuario& p_Larguras, int p_Caracteres, const QString& p_Titulo)
{
    const QHeaderView* cabecalho = p_View.horizontalHeader();
    const int margemCelula = 2 * (p_View.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &p_View) + 1) + 2;
    const int margemCabecalho = 2 * cabecalho->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecalho) +
                                cabecalho->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, cabecalho);
    const int conteudo = p_Caracteres * p_View.fontMetrics().averageCharWidth() + margemCelula;
    const int titulo = p_Larguras.LarguraTitulo(*cabecalho, p_Titulo) +
                       margemCabecalho;
    return std::max(conteudo, titulo);
}

}  // namespace

TModeloGrid* ModeloGridDe(const QTableView& p_View)
{
    return qobject_cast<TModeloGrid*>(p_View.model());
}

void SincronizaLinhaAtual(const QTableView& p_View)
{
    TModeloGrid* modelo = ModeloGridDe(p_View);
    TDataSetMemoria* dados = modelo ? modelo->DataSet() : nullptr;
    const QModelIndex atual = p_View.currentIndex();
    if (!dados || !atual.isValid() || dados->Estado() != TDataSetMemoria::TEstado::Navegacao)
        return;
    const QModelIndex origem = modelo->mapToSource(atual);
    if (origem.isValid() && origem.row() < dados->QuantidadeRegistros() && origem.row() + 1 != dados->NumeroRegistro())
        dados->DefineNumeroRegistro(origem.row() + 1);
}

void AcompanhaLinhaAtual(QTableView& p_View)
{
    QItemSelectionModel* selecao = p_View.selectionModel();
    if (!selecao || selecao->property("AcompanhaLinhaAtual").toBool())
        return;
    selecao->setProperty("AcompanhaLinhaAtual", true);
    QObject::connect(selecao, &QItemSelectionModel::currentRowChanged, &p_View,
                     [&p_View] { SincronizaLinhaAtual(p_View); });
}

void MontaColunasGrid(const TModel* p_Objeto, TDataSetMemoria& p_ClientDataSet, QTableView& p_View,
                      bool p_PermiteOrdenar, const QString& p_CampoFavorito)
{
    TModeloGrid* modelo = ModeloGridDe(p_View);
    if (!modelo) {
        modelo = new TModeloGrid(&p_ClientDataSet, &p_View);
        p_View.setModel(modelo);
        AcompanhaLinhaAtual(p_View);
    } else if (modelo->DataSet() != &p_ClientDataSet) {
        modelo->DefineDataSet(&p_ClientDataSet);
    }
    modelo->RedefineCampos();
    if (p_Objeto)
        AplicaAtributos(*p_Objeto, p_ClientDataSet, *modelo);

    // The grid is drawn once, after every column is in place.
    p_View.setUpdatesEnabled(false);
    // A cell is one line: a registry number or a name never breaks in two.
    p_View.setWordWrap(false);
    QHeaderView* cabecalho = p_View.horizontalHeader();
    TLargurasUsuario& larguras = TLargurasUsuario::De(p_View);
    larguras.m_Montando = true;
    for (int i = 0; i < modelo->NumeroCampos(); ++i) {
        TCampoGrid& c = modelo->Campo(i);
        if (c.visivel && c.larguraExibicao <= 0)
            c.larguraExibicao = LARGURA_MINIMA;
    }
    modelo->AtualizaColunas();
    // Columns in field order, whatever an earlier favourite moved.
    for (int col = 0; col < modelo->columnCount(); ++col)
        cabecalho->moveSection(cabecalho->visualIndex(col), col);
    QString origemFavorita;
    std::array<qreal, 256> letras;
    letras.fill(-1);
    for (int col = 0; col < modelo->columnCount(); ++col) {
        // Display widths count characters of the grid's font; the caption always shows whole.
        const auto dragada = larguras.m_Larguras.constFind(modelo->NomeCampoDaColuna(col));
        p_View.setColumnWidth(col, dragada != larguras.m_Larguras.constEnd()
                                       ? *dragada
                                       : LarguraColunaGrid(p_View, larguras, modelo->Campo(modelo->CampoDaColuna(col)).larguraExibicao,
                                                           modelo->TituloColuna(col)));
        // What the rows hold shows on one line, up to a width that leaves room for the others.
        if (dragada == larguras.m_Larguras.constEnd())
            p_View.setColumnWidth(col, std::max(p_View.columnWidth(col),
                                                std::min(LarguraConteudo(p_View, col, letras), LARGURA_MAXIMA_CONTEUDO)));
        if (!p_CampoFavorito.isEmpty() && modelo->TituloColuna(col) == p_CampoFavorito)
            origemFavorita = modelo->DicaColuna(col);
    }
    // The rows come in the query's order until the user sorts them.
    cabecalho->setSortIndicator(-1, Qt::AscendingOrder);
    modelo->sort(-1);
    p_View.setSortingEnabled(p_PermiteOrdenar);
    if (!origemFavorita.isEmpty()) {
        const qsizetype ponto = origemFavorita.indexOf(QLatin1Char('.'));
        const QString nome = Apara(ponto < 0 ? origemFavorita : origemFavorita.mid(ponto + 1));
        const int col = modelo->ColunaDoCampo(nome);
        if (col >= 0)
            cabecalho->moveSection(cabecalho->visualIndex(col), 0);
    }
    larguras.m_Montando = false;
    p_View.setUpdatesEnabled(true);
}
