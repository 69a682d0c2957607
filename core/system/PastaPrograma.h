#pragma once
#include <QString>

// The folder that holds the executable: the workstation file, LOG/, TEMP/ and
// the export folders live there. Tests point it elsewhere with
// DefinePastaPrograma. The answer always ends with "/".
QString PastaPrograma();
void DefinePastaPrograma(const QString& p_Pasta);
