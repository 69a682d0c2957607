#pragma once
// The reading side of the companion classes of the three entries (the texts
// that documents need besides the entry's row: names of cities, states,
// units, parents...). One choice for the three kinds: the values are
// instance values. A loader (CarregaDadosAdicionais and the like, of birth,
// marriage and death alike) answers a new object filled from its SELECT, so
// every value starts empty at each load and nothing of an entry loaded before
// is left; the printing and XML routines read the object they loaded and
// free it. A kind takes it with its own SELECT:
//   auto cds = TConsultaRegistro::Abre("SELECT ... WHERE O.CODOBITO = " + QString::number(p_Cod));
//   if (cds && !cds->Vazio()) d->NomeCemiterio = TConsultaRegistro::Texto(*cds, "NOMECEMITERIO");
#include "core/data/DataSetMemoria.h"

#include <QString>

#include <memory>

namespace TConsultaRegistro {
// The open dataset of the select at its first row, or nullptr (the client
// module has shown the error, or there is none).
std::unique_ptr<TDataSetMemoria> Abre(const QString& p_Sql);
// The trimmed text of the current row's column ("" for NULL).
QString Texto(TDataSetMemoria& p_DataSet, const char* p_Coluna);
int Inteiro(TDataSetMemoria& p_DataSet, const char* p_Coluna);
}  // namespace TConsultaRegistro
