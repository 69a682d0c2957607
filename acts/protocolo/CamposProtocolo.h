#pragma once
// What the two protocol screens share: their captioned fields and the
// values of the record-kind combo.
#include "acts/comum/ApoioAtos.h"
#include "shell/controls/QZ_Label.h"

#include <QStringList>

class QGridLayout;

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

// The request's fields in the order both protocol screens lay them out: the
// requester, phone, RG and CPF, the record kind with its look-up, the name,
// book, page and number, and the delivery date and hour. Each screen puts its
// own last row (row 6) under them.
struct TGradeProtocolo {
    QWidget *Solicitante, *DDD, *Telefone, *RG, *CPF, *Tipo, *Consultar, *Nome, *Livro, *Folha, *Numero, *DataEntrega,
        *HoraEntrega;
};
QGridLayout* MontaGradeProtocolo(const TGradeProtocolo& p_Campos);
