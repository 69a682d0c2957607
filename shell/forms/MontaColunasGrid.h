#pragma once
// Builds the columns of a search grid from the dataset's fields and the
// mapping attributes of the business object the rows belong to.
#include <QString>

class QTableView;
class TDataSetMemoria;
class TModel;
class TModeloGrid;

// Without a business object every field gets a column named after it. The
// view gets a TModeloGrid over the dataset the first time; it is kept for
// later calls.
void MontaColunasGrid(const TModel* p_Objeto, TDataSetMemoria& p_ClientDataSet, QTableView& p_View,
                      bool p_PermiteOrdenar, const QString& p_CampoFavorito);

// The grid model of a view built by MontaColunasGrid, or nullptr.
TModeloGrid* ModeloGridDe(const QTableView& p_View);
