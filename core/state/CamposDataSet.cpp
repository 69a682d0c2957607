/*
 * Reads dataset fields by name, Inteiro by way of Texto, so both treat a missing field alike.
 */
#include "core/state/CamposDataSet.h"

#include "core/data/DataSetMemoria.h"

namespace CamposDataSet {

QString Texto(TDataSetMemoria& p_Ds, const QString& p_Campo)
{
    TCampoMemoria* c = p_Ds.ProcuraCampo(p_Campo);
    return c ? c->ComoTexto() : QString();
}

// Blanks around the number are accepted; a value beyond int's range gives 0.
int Inteiro(TDataSetMemoria& p_Ds, const QString& p_Campo)
{
    bool ok = false;
    const int v = Texto(p_Ds, p_Campo).trimmed().toInt(&ok);
    return ok ? v : 0;
}

}  // namespace CamposDataSet
