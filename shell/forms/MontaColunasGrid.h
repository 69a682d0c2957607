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
// later calls, and the dataset's current record follows the row the user
// picks in the view (AcompanhaLinhaAtual).
void MontaColunasGrid(const TModel* p_Objeto, TDataSetMemoria& p_ClientDataSet, QTableView& p_View,
                      bool p_PermiteOrdenar, const QString& p_CampoFavorito);

// The grid model of a view built by MontaColunasGrid, or nullptr.
TModeloGrid* ModeloGridDe(const QTableView& p_View);

// The dataset's current record follows the view's current row, by mouse,
// keys or code, so that whatever reads the dataset reads the row the user
// sees highlighted. A record being edited keeps the cursor.
void AcompanhaLinhaAtual(QTableView& p_View);
// Moves the dataset's cursor to the view's current row now.
void SincronizaLinhaAtual(const QTableView& p_View);
