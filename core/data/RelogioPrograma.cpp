/*
 * Keeps one difference for the whole process, atomic so threads can share it without a lock; a
 * server 5 seconds ahead stores 5000.
 */
#include "core/data/RelogioPrograma.h"

#include <atomic>

namespace {
std::atomic<qint64> g_DiferencaMs{0};
}

void RelogioPrograma::AjustaPara(const QDateTime& p_HoraServidor)
{
    // An invalid time leaves the previous difference in force.
    if (p_HoraServidor.isValid())
        g_DiferencaMs = QDateTime::currentDateTime().msecsTo(p_HoraServidor);
}

void RelogioPrograma::DefineDiferencaMs(qint64 p_Ms)
{
    g_DiferencaMs = p_Ms;
}

qint64 RelogioPrograma::DiferencaMs()
{
    return g_DiferencaMs;
}

QDateTime RelogioPrograma::Agora()
{
    return QDateTime::currentDateTime().addMSecs(g_DiferencaMs);
}

TDateTime RelogioPrograma::AgoraTDateTime()
{
    return TDateTime::DeDataHora(Agora());
}
