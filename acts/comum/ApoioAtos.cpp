/*
 * Marks columns for the acts' classes and binds their datasets, going through the client data
 * module when there is one and straight to the in-process server otherwise.
 */
#include "acts/comum/ApoioAtos.h"

#include "core/data/DMClient.h"
#include "core/data/DMServer.h"

void MarcaColunas(QStringList& p_Lista, std::initializer_list<std::pair<const char*, bool>> p_Colunas)
{
    // Appends without clearing, so several calls can build up one list.
    for (const auto& [coluna, marcada] : p_Colunas)
        if (marcada)
            p_Lista << QString::fromLatin1(coluna);
}

void LigaDataSetAoServidor(TDataSetMemoria& p_DataSet, int p_Provedor)
{
    if (TDMClient* cliente = DMClient()) {
        cliente->SetRemoteServer(p_DataSet, p_Provedor);
        return;
    }
    p_DataSet.Fecha();
    p_DataSet.DefineServidor(DMServer());
    p_DataSet.DefineNomeProvedor(QStringLiteral("DSPConsulta") + QString::number(p_Provedor + 1));
}
