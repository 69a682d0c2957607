#pragma once
// How the state classes read the fields of a loaded dataset: a missing field
// or a null reads as empty text, a text that is no number as 0.
#include <QString>

class TDataSetMemoria;

namespace CamposDataSet {
QString Texto(TDataSetMemoria& p_Ds, const QString& p_Campo);
int Inteiro(TDataSetMemoria& p_Ds, const QString& p_Campo);
}  // namespace CamposDataSet
