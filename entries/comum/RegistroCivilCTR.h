#pragma once
// What the three entries of the civil registry (birth, marriage, death)
// share as business objects over their tables. An entry class derives from
// TRegistroCivilCTR in place of TModel (this class maps nothing) and takes,
// with its own values:
//
// - SecaoParaClasse: the body of every section routine
//   (Dados_<section>_Para_Classe). The routine passes a lambda that copies
//   its arguments into the properties; an exception there shows
//   "Erro ocorrido:\r\n" + its reason as an error and answers false:
//       bool TObitoCTR::Dados_DoFalecido_Para_Classe(TObitoCTR& p_Objeto, ...)
//       { return SecaoParaClasse([&] { p_Objeto.NOME = p_Nome; ... }); }
// - HoraDaTela: a typed hour into a TIME column and its _SET_NULL flag
//   (empty or ":" is no hour; a text that is no time raises, so the section
//   routine refuses it and nothing is saved).
// - CarregaPorCodigo<C>: the body of the class's CarregaObjeto (no database
//   call for a code that is not digits; an empty object then).
// - The old copy: TModel::CopyObject hands the copy made when the entry was
//   shown to SetOldValue; each entry keeps its own reference (CopiaAntiga),
//   which is forgotten the moment that copy is freed (or replaced by a newer
//   one), so no entry ever compares itself with another tab's copy or with
//   a freed one. The copy is not owned: the form keeps it.
#include "core/data/Model.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TRegistroCivilCTR : public TModel {
public:
    TRegistroCivilCTR() = default;
    ~TRegistroCivilCTR() override;

    void SetOldValue(TModel& p_Copia) override;
    // The copy this entry was given, or nullptr (none, or freed since).
    const TModel* CopiaAntiga() const { return m_CopiaAntiga; }

    // The section routine's copy step under the error message.
    static bool SecaoParaClasse(const std::function<void()>& p_Copia);

    // A typed hour: trimmed; empty or ":" gives hour 0 and p_SetNull true;
    // otherwise the time of the text and p_SetNull false. A text that is no
    // time of day raises std::runtime_error with the reason.
    static void HoraDaTela(const QString& p_Texto, TDateTime& p_Hora, bool& p_SetNull);

protected:
    template <class C>
    static std::unique_ptr<C> CarregaPorCodigo(const QString& p_Codigo, const QString& p_Status,
                                               const QString& p_ListaDeCampos)
    {
        auto objeto = std::make_unique<C>();
        if (CodigoValido(p_Codigo))
            Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
        return objeto;
    }

private:
    static bool CodigoValido(const QString& p_Codigo);
    void EsqueceCopia();

    TRegistroCivilCTR* m_CopiaAntiga = nullptr;       // the copy this entry compares itself with
    std::vector<TRegistroCivilCTR*> m_CopiaDe;        // the entries that hold this object as their copy
};
