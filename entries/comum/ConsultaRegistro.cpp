/*
 * Opens a SELECT through the client module and reads columns of its current row by name.
 */
#include "entries/comum/ConsultaRegistro.h"

#include "core/data/DMClient.h"

namespace TConsultaRegistro {

std::unique_ptr<TDataSetMemoria> Abre(const QString& p_Sql)
{
    TDMClient* cliente = DMClient();
    if (!cliente)
        return nullptr;
    auto cds = cliente->GetClientDataSet(p_Sql);
    // A null result is passed on without the rewind, so callers must test it before reading a
    // column.
    if (cds)
        cds->Primeiro();
    return cds;
}

QString Texto(TDataSetMemoria& p_DataSet, const char* p_Coluna)
{
    return p_DataSet.CampoPorNome(QString::fromLatin1(p_Coluna)).ComoTexto().trimmed();
}

int Inteiro(TDataSetMemoria& p_DataSet, const char* p_Coluna)
{
    return p_DataSet.CampoPorNome(QString::fromLatin1(p_Coluna)).ComoInteiro();
}

}  // namespace TConsultaRegistro
