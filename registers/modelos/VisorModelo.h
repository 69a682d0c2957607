#pragma once
// Who opens a template for the clerk to look at or edit. The documents layer
// (above this one) installs its Word object at the program's start; tests
// install one that records.
#include <QString>

#include <functional>

// Opens the file; false with the reason when it cannot.
using TVisorModelo = std::function<bool(const QString& p_Arquivo, QString* p_Erro)>;

void DefineVisorModelo(TVisorModelo p_Visor);
bool VisorModeloInstalado();
// Without a viewer installed: false, "no editor of documents".
bool AbreModeloParaVisualizar(const QString& p_Arquivo, QString* p_Erro);
