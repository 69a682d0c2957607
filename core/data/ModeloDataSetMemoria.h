#pragma once
// Shows an in-memory dataset in a QTableView: one column per field (header:
// the field's name), one row per record, the grid texts of the fields.
// Follows the dataset's opens, closes, appends, edits and deletions.
#include <QAbstractTableModel>
#include <QStringList>

class TDataSetMemoria;

class TModeloDataSetMemoria : public QAbstractTableModel {
public:
    explicit TModeloDataSetMemoria(TDataSetMemoria* p_DataSet, QObject* p_Pai = nullptr);
    ~TModeloDataSetMemoria() override;

    TDataSetMemoria* DataSet() const { return m_DataSet; }
    void DefineDataSet(TDataSetMemoria* p_DataSet);
    // Only the first fields, one per title, are shown, under these titles;
    // the others stay in the dataset unseen. Empty: every field, by name.
    void DefineTitulos(const QStringList& p_Titulos);

    int rowCount(const QModelIndex& p_Pai = QModelIndex()) const override;
    int columnCount(const QModelIndex& p_Pai = QModelIndex()) const override;
    // DisplayRole: the grid text; EditRole: the value (scaled numbers as
    // double); TextAlignmentRole: numbers to the right.
    QVariant data(const QModelIndex& p_Indice, int p_Papel = Qt::DisplayRole) const override;
    QVariant headerData(int p_Secao, Qt::Orientation p_Orientacao, int p_Papel = Qt::DisplayRole) const override;

private:
    void Liga();
    void Desliga();
    void Evento(int p_Evento, int p_Linha);

    TDataSetMemoria* m_DataSet = nullptr;
    int m_Observador = 0;
    int m_Linhas = 0;  // the rows the views were told of
    QStringList m_Titulos;
};
