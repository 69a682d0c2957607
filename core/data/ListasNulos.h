#pragma once
// The one rule by which a business object fills its two column lists before
// a save (TModel::LISTA_NULOS, written as NULL, and TModel::LISTA_NAO_NULOS,
// required columns found empty, which the save refuses by caption when the
// mapping does not let them be NULL).
//
// What "empty" is follows the member's type: a text with nothing but blanks,
// an integer or amount of 0, a date or time of zero, an image without
// pixels; a Boolean is never empty. A column whose class declares the flag
// PROPRIEDADE(bool, <column>_SET_NULL) is empty exactly when that flag is set
// (an hour typed as 00:00 is a value, an empty hour mask is not).
//
// How a class uses it:
// - from its own two lists of columns, in the order they are given (the
//   record entries: birth, death, marriage), in PodeGravar after the checks:
//       DefineListasNulos(*this, {"NOMEPAI", "HORANASC", ...}, {"NOME", ...});
// - or from its mapping alone (the small registers, the persons), every
//   stored column in declaration order, the nullable ones to LISTA_NULOS and
//   the others to LISTA_NAO_NULOS:
//       DefineListasNulosPeloMapa(*this);
#include <QStringList>

class TModel;
class TPropriedade;

// True when the property's value counts as empty (rule above).
bool ValorVazio(const TModel& p_Objeto, const TPropriedade& p_Propriedade);

// Clears both lists, then adds each named column whose value is empty.
// A name the class does not map raises std::logic_error.
void DefineListasNulos(TModel& p_Objeto, const QStringList& p_Nulos, const QStringList& p_NaoNulos);

// Clears both lists, then adds every empty stored column (mapped, not
// calculated) by its mapping's nullability.
void DefineListasNulosPeloMapa(TModel& p_Objeto);
