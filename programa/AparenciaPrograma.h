#pragma once
// The look every window of the program shares: the program's own icon, and
// read-only and disabled text as dark as any other text.

// The program's icon, drawn once.
class QIcon;
const QIcon& IconePrograma();
void AplicaAparenciaPrograma();
