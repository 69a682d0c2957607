#pragma once
// The marks of an export's list: ENVIAR "SIM" or "Não" on each row the
// clerk may send, set all at once or flipped on the grid's current row, the
// unmarked rows drawn in red, and the totals as the export forms show them.
#include <QString>

#include <functional>

class QLineEdit;
class QTableView;
class TDataSetMemoria;

namespace MarcasExportacao {

inline const QString SIM = QStringLiteral("SIM");
inline const QString NAO = QStringLiteral("Não");

// The rows that carry a mark of their own (every row when empty).
using TLinhaMarcavel = std::function<bool(const TDataSetMemoria& p_Lista)>;

// A total as the forms show it: "1.234", nothing for zero.
QString Total(int p_Valor);
// The number a total edit shows, without its thousands separators; 0 when none.
int LeTotal(const QLineEdit& p_Edit);

// The markable rows, and those of them marked; the cursor stays where it was.
int ContaLinhas(TDataSetMemoria& p_Lista, const TLinhaMarcavel& p_Marcavel = {});
int ContaMarcadas(TDataSetMemoria& p_Lista, const TLinhaMarcavel& p_Marcavel = {});

// Sets every markable row to p_Valor (SIM or NAO) and answers how many marks
// that added (negative when it removed them); nothing for a closed or empty list.
int MarcaTodas(TDataSetMemoria& p_Lista, QTableView& p_Grade, const QString& p_Valor,
               const TLinhaMarcavel& p_Marcavel = {});
// Flips the mark of the grid's current row: +1 marked, -1 unmarked, 0 when
// no markable row is current.
int InverteAtual(TDataSetMemoria& p_Lista, QTableView& p_Grade, const TLinhaMarcavel& p_Marcavel = {});
// The grid (built by MontaColunasGrid) draws the rows marked NAO in red.
void DestacaDesmarcadas(TDataSetMemoria& p_Lista, QTableView& p_Grade);

}  // namespace MarcasExportacao
