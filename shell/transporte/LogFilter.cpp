/*
 * A transport filter that hands back the bytes it is given in both directions, with two functions
 * that enter its factory in the registry and take it out again.
 */
#include "shell/transporte/LogFilter.h"

namespace {
const QString ID_LOG = QStringLiteral("Log");
}

QString TLogFilter::Id() const
{
    return ID_LOG;
}

QString TLogFilter::GetParameterValue(const QString&) const
{
    return QString();
}

bool TLogFilter::SetParameterValue(const QString&, const QString&)
{
    // Reports success though nothing is stored; GetParameterValue still answers with an empty
    // string afterwards.
    return true;
}

QByteArray TLogFilter::ProcessInput(const QByteArray& p_Dados)
{
    return p_Dados;
}

QByteArray TLogFilter::ProcessOutput(const QByteArray& p_Dados)
{
    return p_Dados;
}

QStringList TLogFilter::GetParameters() const
{
    return {};
}

QStringList TLogFilter::GetUserParameters() const
{
    return {};
}

void RegistraLogFilter()
{
    FiltrosTransporte::Registra(ID_LOG, [] { return std::make_unique<TLogFilter>(); });
}

void RemoveLogFilter()
{
    FiltrosTransporte::Remove(ID_LOG);
}
