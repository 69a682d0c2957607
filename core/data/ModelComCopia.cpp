/*
 * Links each object and its copy in both directions, so whichever is destroyed first clears the
 * pointer the other side holds.
 */
#include "core/data/ModelComCopia.h"

#include <algorithm>

TModelComCopia::~TModelComCopia()
{
    EsqueceCopia();
    for (TModelComCopia* original : m_CopiaDe)
        original->m_CopiaAntiga = nullptr;
}

void TModelComCopia::EsqueceCopia()
{
    if (!m_CopiaAntiga)
        return;
    auto& lista = m_CopiaAntiga->m_CopiaDe;
    lista.erase(std::remove(lista.begin(), lista.end(), this), lista.end());
    m_CopiaAntiga = nullptr;
}

void TModelComCopia::SetOldValue(TModel& p_Copia)
{
    // The earlier link goes first, so passing itself or an object of another class leaves no copy.
    EsqueceCopia();
    auto* copia = dynamic_cast<TModelComCopia*>(&p_Copia);
    if (!copia || copia == this)
        return;
    m_CopiaAntiga = copia;
    copia->m_CopiaDe.push_back(this);
}
