/*
 * Keeps one map from filter id to factory for the whole process and builds new filters from it.
 * Each function that touches the map holds the registry's mutex while it does so, and Cria gives
 * the mutex up before it runs the factory it found.
 */
#include "shell/transporte/FiltroTransporte.h"

#include <QMutex>

#include <map>

namespace FiltrosTransporte {

namespace {

struct TRegistro {
    QMutex trava;
    std::map<QString, TFabrica> fabricas;
};

// Connections may be opened by worker threads.
TRegistro& Registro()
{
    // Built at the first call, so a registration made during static initialisation finds it ready.
    static TRegistro r;
    return r;
}

}  // namespace

void Registra(const QString& p_Id, TFabrica p_Fabrica)
{
    QMutexLocker l(&Registro().trava);
    Registro().fabricas[p_Id] = std::move(p_Fabrica);
}

void Remove(const QString& p_Id)
{
    QMutexLocker l(&Registro().trava);
    Registro().fabricas.erase(p_Id);
}

bool Registrado(const QString& p_Id)
{
    QMutexLocker l(&Registro().trava);
    return Registro().fabricas.count(p_Id) > 0;
}

QStringList Ids()
{
    QMutexLocker l(&Registro().trava);
    QStringList ids;
    for (const auto& [id, fabrica] : Registro().fabricas)
        ids << id;
    return ids;
}

std::unique_ptr<TTransportFilter> Cria(const QString& p_Id)
{
    TFabrica fabrica;
    {
        QMutexLocker l(&Registro().trava);
        const auto it = Registro().fabricas.find(p_Id);
        if (it == Registro().fabricas.end())
            return nullptr;
        // Copied out so that the factory runs unlocked; one that called the registry itself would
        // otherwise block on this mutex, which is not recursive.
        fabrica = it->second;
    }
    return fabrica();
}

}  // namespace FiltrosTransporte
