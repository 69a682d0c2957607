#pragma once
// The "Log" transport filter: it lets the bytes through unchanged both ways
// and has no parameters.
#include "shell/transporte/FiltroTransporte.h"

class TLogFilter : public TTransportFilter {
public:
    TLogFilter() = default;
    QString Id() const override;
    QString GetParameterValue(const QString& p_Parametro) const override;
    bool SetParameterValue(const QString& p_Parametro, const QString& p_Valor) override;
    QByteArray ProcessInput(const QByteArray& p_Dados) override;
    QByteArray ProcessOutput(const QByteArray& p_Dados) override;
    QStringList GetParameters() const override;
    QStringList GetUserParameters() const override;
};

// Registered under "Log" at program start, removed at its end.
void RegistraLogFilter();
void RemoveLogFilter();

// The registration for the life of the program's start object.
class TRegistroLogFilter {
public:
    TRegistroLogFilter() { RegistraLogFilter(); }
    ~TRegistroLogFilter() { RemoveLogFilter(); }
    TRegistroLogFilter(const TRegistroLogFilter&) = delete;
    TRegistroLogFilter& operator=(const TRegistroLogFilter&) = delete;
};
