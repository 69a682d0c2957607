#pragma once
// The search grids' model: the fields of an in-memory dataset as columns,
// with the captions, hints, alignment, masks, check boxes and styles that
// the grid builder or the search window gave each field. Hidden fields give
// no column; sorting is the proxy's.
#include <QColor>
#include <QFont>
#include <QSortFilterProxyModel>

#include <functional>
#include <optional>
#include <vector>

class TDataSetMemoria;
class TModeloDataSetMemoria;

// What a field carries into its column.
struct TCampoGrid {
    bool visivel = true;
    QString titulo;                         // display label
    QString origem;                         // the column a search condition uses
    int tag = 0;                            // 1 searchable, plus 10 for a check box
    std::optional<Qt::Alignment> alinhamento;
    int larguraExibicao = 0;
    QString corFonte;                       // colour name, e.g. "clRed"
    QString estiloFonte;                    // "[fsBold] [fsItalic]"
    QString formatoExibicao;                // numbers
    QString mascaraEdicao;                  // texts
    QColor corFundo;                        // the cells' background, when valid
    QString dicaCabecalho;                  // the header's hint, in place of the search column
};

// A column's own look, made only when its field carries a colour or a style.
struct TEstiloColuna {
    QColor cor;
    QFont fonte;
};

class TModeloGrid : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TModeloGrid(TDataSetMemoria* p_DataSet, QObject* p_Pai = nullptr);

    TDataSetMemoria* DataSet() const;
    void DefineDataSet(TDataSetMemoria* p_DataSet);

    // The fields' properties, by field index; reset to the dataset's defaults
    // (visible, caption = name) by RedefineCampos; the columns follow the
    // fields' visibility at AtualizaColunas (at once when the fields changed).
    void RedefineCampos();
    TCampoGrid& Campo(int p_Indice) { return m_Campos.at(p_Indice); }
    const TCampoGrid& Campo(int p_Indice) const { return m_Campos.at(p_Indice); }
    int NumeroCampos() const { return int(m_Campos.size()); }
    // Rebuilds the columns from the fields (after changing them).
    void AtualizaColunas();

    // Per view column (in model order).
    int CampoDaColuna(int p_Coluna) const;
    QString NomeCampoDaColuna(int p_Coluna) const;
    int TagColuna(int p_Coluna) const;
    QString DicaColuna(int p_Coluna) const;
    QString TituloColuna(int p_Coluna) const;
    bool ColunaCheckBox(int p_Coluna) const;
    const TEstiloColuna* EstiloColuna(int p_Coluna) const;
    // The model column of a field, or -1 when it has none.
    int ColunaDoCampo(const QString& p_Nome) const;

    // Rows shown: those of the dataset (by row index) the test accepts and
    // the proxy's text filter keeps; none set leaves the text filter alone.
    void DefineFiltroLinhas(std::function<bool(int p_LinhaDataSet)> p_Filtro);
    // The text colour of a whole row (by row index of the dataset), over the
    // columns' own; an invalid colour leaves the row as the columns draw it.
    void DefineCorLinha(std::function<QColor(int p_LinhaDataSet)> p_Cor);
    // The background of a whole row, over the columns' own, likewise.
    void DefineCorFundoLinha(std::function<QColor(int p_LinhaDataSet)> p_Cor);

    QVariant data(const QModelIndex& p_Indice, int p_Papel = Qt::DisplayRole) const override;
    QVariant headerData(int p_Secao, Qt::Orientation p_Orientacao, int p_Papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& p_Indice) const override;

protected:
    bool filterAcceptsColumn(int p_ColunaOrigem, const QModelIndex& p_Pai) const override;
    bool filterAcceptsRow(int p_LinhaOrigem, const QModelIndex& p_Pai) const override;

private:
    const TCampoGrid* CampoDe(int p_Coluna) const;
    // The fields' visibility onto the proxy's columns, when it changed.
    void AplicaVisibilidade();

    TModeloDataSetMemoria* m_Origem;
    std::vector<TCampoGrid> m_Campos;
    std::vector<std::optional<TEstiloColuna>> m_Estilos;  // by field
    std::vector<bool> m_Visiveis;                          // by field, as the proxy's columns show them
    std::vector<int> m_CamposDasColunas;                   // the field of each of those columns
    std::function<bool(int)> m_FiltroLinhas;
    std::function<QColor(int)> m_CorLinha;
    std::function<QColor(int)> m_CorFundoLinha;
};

// Delphi colour names of the grid attribute ("clRed"; "$00BBGGRR" for others)
// and back.
QString NomeCor(int p_Cor);
int CorDoNome(const QString& p_Nome);
// A number through a display format such as "#,##0.00" ("," decimal and "."
// thousands on the screen).
QString FormataExibicao(const QString& p_Formato, double p_Valor);
