#pragma once
// The look every window of the program shares: the program's own icon, and
// read-only and disabled text as dark as any other text.
class QIcon;

// The program's icon, drawn once.
const QIcon& IconePrograma();
// Installs the icon and the palette for the whole application.
void AplicaAparenciaPrograma();
