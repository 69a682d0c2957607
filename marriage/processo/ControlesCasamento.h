#pragma once
// Making the edit controls of the marriage screens: each with its object
// name and caption.
#include "core/widgets/CriaComponente.h"
#include "shell/controls/QZ_Label.h"

#include <QString>

template <class T>
T* ComLegenda(QWidget* p_Pai, const char* p_Nome, const QString& p_Legenda)
{
    T* c = CriaComponente<T>(p_Pai, p_Nome);
    c->QZ_Label()->setText(p_Legenda);
    return c;
}
