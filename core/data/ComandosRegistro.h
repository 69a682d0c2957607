#pragma once
// Statements of the server's registry operations, for a caller that sends
// them with others in one script.
#include <QString>

// Undoing a marriage entry: its numbering, registration date and registry
// number cleared, the row a process again.
QString ComandoDesfazCasamento(int p_CodProcesso);
