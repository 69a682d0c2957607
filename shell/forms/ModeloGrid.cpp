/*
 * Shows a dataset in grid views through a sorting and filtering proxy, with one TCampoGrid per
 * dataset field for title, visibility, format and style. Settings are indexed by field and views
 * ask by visible column, so the lookups go through CampoDaColuna. After changing settings through
 * Campo, callers run AtualizaColunas, which rebuilds the styles and the visible columns and tells
 * the views. The functions that filter or colour rows receive the dataset row, not the row on
 * screen.
 */
#include "shell/forms/ModeloGrid.h"

#include "core/data/DataSetMemoria.h"
#include "core/data/ModeloDataSetMemoria.h"
#include "core/base/Mascaras.h"

#include <cmath>

namespace {

struct TNomeCor {
    int cor;
    const char* nome;
};
// Blue is in the high byte and red in the low one: 0x0000FF is clRed and 0xFF0000 is clBlue.
constexpr TNomeCor NOMES_CORES[] = {
    {0x000000, "clBlack"},  {0x000080, "clMaroon"}, {0x008000, "clGreen"},   {0x008080, "clOlive"},
    {0x800000, "clNavy"},   {0x800080, "clPurple"}, {0x808000, "clTeal"},    {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"}, {0x0000FF, "clRed"},    {0x00FF00, "clLime"},    {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},   {0xFF00FF, "clFuchsia"}, {0xFFFF00, "clAqua"},   {0xFFFFFF, "clWhite"},
};

bool TipoNumerico(TTipoColuna t)
{
    return t == TTipoColuna::Inteiro || t == TTipoColuna::Escalado || t == TTipoColuna::Flutuante;
}

// The style is a text of bracketed marks that can be combined, as in "[fsBold][fsItalic]". The
// marks match in exact case, and a text without them gives the plain font.
QFont FonteDoEstilo(const QString& p_Estilo)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(9);
    f.setBold(p_Estilo.contains(QStringLiteral("[fsBold]")));
    f.setItalic(p_Estilo.contains(QStringLiteral("[fsItalic]")));
    f.setUnderline(p_Estilo.contains(QStringLiteral("[fsUnderline]")));
    f.setStrikeOut(p_Estilo.contains(QStringLiteral("[fsStrikeOut]")));
    return f;
}

}  // namespace

// A colour outside the table becomes "$" and eight hexadecimal digits, which CorDoNome can read
// back: 0x123456 gives "$00123456".
QString NomeCor(int p_Cor)
{
    for (const auto& c : NOMES_CORES)
        if (c.cor == p_Cor)
            return QString::fromLatin1(c.nome);
    return QStringLiteral("$%1").arg(p_Cor, 8, 16, QLatin1Char('0')).toUpper();
}

// An unknown name or unreadable digits give 0, the same value as clBlack.
int CorDoNome(const QString& p_Nome)
{
    for (const auto& c : NOMES_CORES)
        if (p_Nome.compare(QLatin1String(c.nome), Qt::CaseInsensitive) == 0)
            return c.cor;
    if (p_Nome.startsWith(QLatin1Char('$')))
        return p_Nome.mid(1).toInt(nullptr, 16);
    return 0;
}

QString FormataExibicao(const QString& p_Formato, double p_Valor)
{
    const QString formato = p_Formato.section(QLatin1Char(';'), 0, 0);
    const qsizetype ponto = formato.indexOf(QLatin1Char('.'));
    const QString inteira = ponto < 0 ? formato : formato.left(ponto);
    const QString fracao = ponto < 0 ? QString() : formato.mid(ponto + 1);
    const int zerosInteiros = int(inteira.count(QLatin1Char('0')));
    const int casasFixas = int(fracao.count(QLatin1Char('0')));
    const int casas = casasFixas + int(fracao.count(QLatin1Char('#')));
    const bool milhar = inteira.contains(QLatin1Char(','));

    // The sign is left out until the end so that padding and grouping count digits alone.
    QString numero = QString::number(std::fabs(p_Valor), 'f', casas);
    QString parteInteira = numero.section(QLatin1Char('.'), 0, 0);
    QString parteFracao = numero.section(QLatin1Char('.'), 1, 1);
    // Decimals asked for by "#" are optional: with "0.0##" the value 2.5 comes as "2.500" and is
    // cut back to the one fixed decimal, "2,5".
    while (parteFracao.size() > casasFixas && parteFracao.endsWith(QLatin1Char('0')))
        parteFracao.chop(1);
    // Without a "0" before the point a zero integer part disappears: "#.00" shows 0.5 as ",50".
    if (parteInteira == QStringLiteral("0") && zerosInteiros == 0)
        parteInteira.clear();
    while (parteInteira.size() < zerosInteiros)
        parteInteira.prepend(QLatin1Char('0'));
    // Going from right to left keeps the remaining positions valid: 1234567 gets points at 4 and
    // then at 1, giving "1.234.567".
    if (milhar)
        for (qsizetype i = parteInteira.size() - 3; i > 0; i -= 3)
            parteInteira.insert(i, QLatin1Char('.'));
    QString r = parteInteira;
    if (!parteFracao.isEmpty())
        r += QLatin1Char(',') + parteFracao;
    if (p_Valor < 0 && !r.isEmpty())
        r.prepend(QLatin1Char('-'));
    return r;
}

TModeloGrid::TModeloGrid(TDataSetMemoria* p_DataSet, QObject* p_Pai)
    : QSortFilterProxyModel(p_Pai)
    , m_Origem(new TModeloDataSetMemoria(p_DataSet, this))
{
    setSourceModel(m_Origem);
    // Sorting compares the edit values, not the formatted text the grid shows.
    setSortRole(Qt::EditRole);
    // A dataset opened with other fields starts from their defaults.
    connect(m_Origem, &QAbstractItemModel::modelReset, this, [this] {
        // Only the number of fields is compared, so a search reopened with as many fields keeps
        // its titles and formats.
        if (DataSet() && DataSet()->NumeroCampos() != int(m_Campos.size()))
            RedefineCampos();
    });
    RedefineCampos();
}

TDataSetMemoria* TModeloGrid::DataSet() const
{
    return m_Origem->DataSet();
}

void TModeloGrid::DefineDataSet(TDataSetMemoria* p_DataSet)
{
    m_Origem->DefineDataSet(p_DataSet);
    // Another dataset shows every field of its own at once.
    RedefineCampos();
    // RedefineCampos applies visibility only when the number of fields changes; this call covers a
    // new dataset with as many fields as the old one.
    AplicaVisibilidade();
}

// Puts each field back to its defaults, with the field name as title, so callers must set their
// own titles and formats again afterwards.
void TModeloGrid::RedefineCampos()
{
    m_Campos.clear();
    m_Estilos.clear();
    if (TDataSetMemoria* ds = DataSet())
        for (int i = 0; i < ds->NumeroCampos(); ++i) {
            TCampoGrid c;
            c.titulo = ds->Campo(i).Nome();
            m_Campos.push_back(c);
        }
    m_Estilos.resize(m_Campos.size());
    // Other fields show at once; the same ones keep their columns until AtualizaColunas.
    if (m_Campos.size() != m_Visiveis.size())
        AplicaVisibilidade();
}

void TModeloGrid::AplicaVisibilidade()
{
    std::vector<bool> visiveis;
    visiveis.reserve(m_Campos.size());
    for (const TCampoGrid& c : m_Campos)
        visiveis.push_back(c.visivel);
    // Every column taken out or put back makes the views measure their headers
    // again: a search that reopens the same fields keeps its columns as they are.
    if (visiveis == m_Visiveis)
        return;
    // Both lists must be ready before the filter is invalidated, because filterAcceptsColumn reads
    // m_Visiveis at once. With fields shown, hidden, shown, m_CamposDasColunas becomes {0, 2}.
    m_Visiveis = std::move(visiveis);
    m_CamposDasColunas.clear();
    for (size_t i = 0; i < m_Visiveis.size(); ++i)
        if (m_Visiveis[i])
            m_CamposDasColunas.push_back(int(i));
    invalidateColumnsFilter();
}

void TModeloGrid::AtualizaColunas()
{
    m_Estilos.assign(m_Campos.size(), std::nullopt);
    for (size_t i = 0; i < m_Campos.size(); ++i) {
        const TCampoGrid& c = m_Campos[i];
        if (!c.corFonte.isEmpty() || !c.estiloFonte.isEmpty()) {
            TEstiloColuna e;
            // A style without a colour name gets black text. The bytes are taken from the low end,
            // so clMaroon, 0x000080, becomes red 128, green 0, blue 0.
            const int bgr = c.corFonte.isEmpty() ? 0 : CorDoNome(c.corFonte);
            e.cor = QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
            e.fonte = FonteDoEstilo(c.estiloFonte);
            m_Estilos[i] = e;
        }
    }
    AplicaVisibilidade();
    // An empty grid has no valid corner indexes, so nothing is emitted for its cells.
    if (columnCount() > 0 && rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
}

// A source column past the end of m_Visiveis stays hidden until AplicaVisibilidade has taken the
// new fields in.
bool TModeloGrid::filterAcceptsColumn(int p_ColunaOrigem, const QModelIndex&) const
{
    return p_ColunaOrigem >= 0 && p_ColunaOrigem < int(m_Visiveis.size()) && m_Visiveis[size_t(p_ColunaOrigem)];
}

int TModeloGrid::CampoDaColuna(int p_Coluna) const
{
    // The proxy keeps the fields' order, hidden ones left out.
    return p_Coluna >= 0 && p_Coluna < int(m_CamposDasColunas.size()) ? m_CamposDasColunas[size_t(p_Coluna)] : -1;
}

// Gives nullptr for a column with no field, which callers must test. The pointer is good until
// RedefineCampos rebuilds m_Campos.
const TCampoGrid* TModeloGrid::CampoDe(int p_Coluna) const
{
    const int c = CampoDaColuna(p_Coluna);
    return c < 0 || c >= int(m_Campos.size()) ? nullptr : &m_Campos[c];
}

QString TModeloGrid::NomeCampoDaColuna(int p_Coluna) const
{
    const int c = CampoDaColuna(p_Coluna);
    return c < 0 || !DataSet() || c >= DataSet()->NumeroCampos() ? QString() : DataSet()->Campo(c).Nome();
}

// Tags from 10 up mark check box columns, so 11 is a check box column that also answers 1 here,
// while 10 answers 0.
int TModeloGrid::TagColuna(int p_Coluna) const
{
    const TCampoGrid* c = CampoDe(p_Coluna);
    return c && (c->tag == 1 || c->tag == 11) ? 1 : 0;
}

QString TModeloGrid::DicaColuna(int p_Coluna) const
{
    const TCampoGrid* c = CampoDe(p_Coluna);
    return c ? c->origem : QString();
}

QString TModeloGrid::TituloColuna(int p_Coluna) const
{
    const TCampoGrid* c = CampoDe(p_Coluna);
    return c ? c->titulo : QString();
}

bool TModeloGrid::ColunaCheckBox(int p_Coluna) const
{
    const TCampoGrid* c = CampoDe(p_Coluna);
    return c && c->tag >= 10;
}

const TEstiloColuna* TModeloGrid::EstiloColuna(int p_Coluna) const
{
    const int c = CampoDaColuna(p_Coluna);
    if (c < 0 || c >= int(m_Estilos.size()) || !m_Estilos[c])
        return nullptr;
    return &*m_Estilos[c];
}

// Scans the visible columns only, so a hidden field gives -1 just like an unknown name.
int TModeloGrid::ColunaDoCampo(const QString& p_Nome) const
{
    for (int col = 0; col < columnCount(); ++col)
        if (NomeCampoDaColuna(col).compare(p_Nome, Qt::CaseInsensitive) == 0)
            return col;
    return -1;
}

QVariant TModeloGrid::data(const QModelIndex& p_Indice, int p_Papel) const
{
    const TCampoGrid* c = CampoDe(p_Indice.column());
    if (!c)
        return QSortFilterProxyModel::data(p_Indice, p_Papel);
    const bool checkBox = c->tag >= 10;
    switch (p_Papel) {
    case Qt::DisplayRole: {
        if (checkBox)
            return QVariant();
        const QVariant texto = QSortFilterProxyModel::data(p_Indice, Qt::DisplayRole);
        const TDataSetMemoria* ds = DataSet();
        const int campo = CampoDaColuna(p_Indice.column());
        // Empty text returns as it is, so an empty number is not formatted as zero and an empty
        // text shows no mask.
        if (!ds || texto.toString().isEmpty())
            return texto;
        const TTipoColuna tipo = ds->CampoDe(campo).Tipo();
        if (TipoNumerico(tipo) && !c->formatoExibicao.isEmpty())
            return FormataExibicao(c->formatoExibicao, QSortFilterProxyModel::data(p_Indice, Qt::EditRole).toDouble());
        if (tipo == TTipoColuna::Texto && !c->mascaraEdicao.isEmpty())
            return AplicaMascaraEdicao(c->mascaraEdicao, texto.toString());
        return texto;
    }
    case Qt::CheckStateRole:
        if (!checkBox)
            return QVariant();
        // Only the exact text "SIM" counts as checked; other values, empty included, show an
        // unchecked box.
        return QSortFilterProxyModel::data(p_Indice, Qt::EditRole).toString() == QStringLiteral("SIM") ? Qt::Checked
                                                                                                       : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        if (c->alinhamento)
            return QVariant::fromValue(*c->alinhamento | Qt::AlignVCenter);
        break;
    case Qt::ForegroundRole:
        // The row's colour wins over the column's, and an invalid colour means the row has no
        // opinion. mapToSource is needed because sorting and filtering shift the rows on screen.
        if (m_CorLinha) {
            const QColor cor = m_CorLinha(mapToSource(p_Indice).row());
            if (cor.isValid())
                return cor;
        }
        if (const TEstiloColuna* e = EstiloColuna(p_Indice.column()))
            return e->cor;
        break;
    case Qt::BackgroundRole:
        if (m_CorFundoLinha) {
            const QColor cor = m_CorFundoLinha(mapToSource(p_Indice).row());
            if (cor.isValid())
                return cor;
        }
        if (c->corFundo.isValid())
            return c->corFundo;
        break;
    case Qt::FontRole:
        if (const TEstiloColuna* e = EstiloColuna(p_Indice.column()))
            return e->fonte;
        break;
    default:
        break;
    }
    return QSortFilterProxyModel::data(p_Indice, p_Papel);
}

// A section is a visible column, so titles follow the fields when some are hidden. Without its own
// header hint a column shows its origin as the tooltip.
QVariant TModeloGrid::headerData(int p_Secao, Qt::Orientation p_Orientacao, int p_Papel) const
{
    if (p_Orientacao == Qt::Horizontal) {
        if (const TCampoGrid* c = CampoDe(p_Secao)) {
            if (p_Papel == Qt::DisplayRole)
                return c->titulo;
            if (p_Papel == Qt::ToolTipRole)
                return c->dicaCabecalho.isEmpty() ? c->origem : c->dicaCabecalho;
        }
    }
    return QSortFilterProxyModel::headerData(p_Secao, p_Orientacao, p_Papel);
}

Qt::ItemFlags TModeloGrid::flags(const QModelIndex& p_Indice) const
{
    Qt::ItemFlags f = QSortFilterProxyModel::flags(p_Indice);
    if (ColunaCheckBox(p_Indice.column()))
        f |= Qt::ItemIsUserCheckable;
    return f;
}

// The function is kept and called again whenever rows are filtered, so whatever it captures must
// outlive its use here. An empty function removes the filter.
void TModeloGrid::DefineFiltroLinhas(std::function<bool(int)> p_Filtro)
{
    m_FiltroLinhas = std::move(p_Filtro);
    invalidateRowsFilter();
}

void TModeloGrid::DefineCorLinha(std::function<QColor(int p_LinhaDataSet)> p_Cor)
{
    m_CorLinha = std::move(p_Cor);
    invalidate();
}

void TModeloGrid::DefineCorFundoLinha(std::function<QColor(int p_LinhaDataSet)> p_Cor)
{
    m_CorFundoLinha = std::move(p_Cor);
    invalidate();
}

bool TModeloGrid::filterAcceptsRow(int p_LinhaOrigem, const QModelIndex& p_Pai) const
{
    // The row test narrows the proxy's own text filter, never replaces it.
    if (m_FiltroLinhas && !m_FiltroLinhas(p_LinhaOrigem))
        return false;
    return QSortFilterProxyModel::filterAcceptsRow(p_LinhaOrigem, p_Pai);
}
