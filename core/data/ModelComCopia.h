#pragma once
// A business object that compares itself, at save time, with the copy
// TModel::CopyObject made of it when it was shown. Each object keeps its own
// reference (CopiaAntiga), forgotten the moment that copy is freed (or
// replaced by a newer one), so no object ever compares itself with another
// tab's copy or with a freed one. The copy is not owned: the form keeps it.
// A class derives from TModelComCopia in place of TModel (this class maps
// nothing).
#include "core/data/Model.h"

#include <vector>

class TModelComCopia : public TModel {
public:
    TModelComCopia() = default;
    ~TModelComCopia() override;

    void SetOldValue(TModel& p_Copia) override;
    // The copy this object was given, or nullptr (none, or freed since).
    const TModel* CopiaAntiga() const { return m_CopiaAntiga; }

private:
    void EsqueceCopia();

    TModelComCopia* m_CopiaAntiga = nullptr;   // the copy this object compares itself with
    std::vector<TModelComCopia*> m_CopiaDe;    // the objects that hold this one as their copy
};
