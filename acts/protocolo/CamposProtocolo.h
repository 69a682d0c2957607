#pragma once
// What the two protocol screens share: their captioned fields and the
// values of the record-kind combo.
#include "acts/comum/ApoioAtos.h"
#include "shell/controls/QZ_Label.h"

#include <QStringList>

#include <type_traits>

// A field with its object name and, for our captioned controls, its caption.
template <class W>
W* CriaCampo(QWidget* p_Pai, const char* p_Nome, const QString& p_Legenda = QString())
{
    W* w = CriaComponente<W>(p_Pai, p_Nome);
    if constexpr (std::is_base_of_v<TControleQZ, W>)
        if (!p_Legenda.isEmpty())
            w->QZ_Label()->setText(p_Legenda);
    return w;
}

// "N | Nascimento" ... "L | Livro E": the kinds a protocol may concern.
QStringList ValoresTipoRegistro();
