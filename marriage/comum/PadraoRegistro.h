#pragma once
// Pieces of the record pattern the marriage classes use.
#include "core/data/Model.h"

#include <QStringList>

#include <functional>

// Runs a screen-section copy: True, or "Erro ocorrido:" with the reason and False.
bool CopiaSecao(const std::function<void()>& p_Copia);

// Clears both lists, then puts each column of p_Nulos that is empty (0, no
// date, no text) in LISTA_NULOS and each of p_NaoNulos that is empty in
// LISTA_NAO_NULOS.
void PreencheListasDeVazios(TModel& p_Objeto, const QStringList& p_Nulos, const QStringList& p_NaoNulos);
// Whether the property holds nothing, by its type.
bool PropriedadeVazia(const TModel& p_Objeto, const QString& p_Nome);
