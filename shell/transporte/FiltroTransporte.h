#pragma once
// Filters of the bytes a client connection sends and receives, created by
// id from the registry as a connection's filter list names them.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TTransportFilter {
public:
    virtual ~TTransportFilter() = default;
    virtual QString Id() const = 0;
    virtual QString GetParameterValue(const QString& p_Parametro) const = 0;
    virtual bool SetParameterValue(const QString& p_Parametro, const QString& p_Valor) = 0;
    // Bytes received from the peer.
    virtual QByteArray ProcessInput(const QByteArray& p_Dados) = 0;
    // Bytes to be sent to the peer.
    virtual QByteArray ProcessOutput(const QByteArray& p_Dados) = 0;
    virtual QStringList GetParameters() const = 0;
    virtual QStringList GetUserParameters() const = 0;
};

namespace FiltrosTransporte {
using TFabrica = std::function<std::unique_ptr<TTransportFilter>()>;

// A second registration under the same id replaces the first.
void Registra(const QString& p_Id, TFabrica p_Fabrica);
void Remove(const QString& p_Id);
bool Registrado(const QString& p_Id);
QStringList Ids();
// A new filter of that id; nullptr when none is registered under it.
std::unique_ptr<TTransportFilter> Cria(const QString& p_Id);
}  // namespace FiltrosTransporte
