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
// - The old copy (TModelComCopia): each entry keeps its own reference to
//   the copy made when it was shown (CopiaAntiga).
#include "core/data/ModelComCopia.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TRegistroCivilCTR : public TModelComCopia {
public:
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
};
