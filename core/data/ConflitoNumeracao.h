#pragma once
// A numbering taken by another transaction meanwhile: the numbering claim's
// own exception, a unique key, or a row or key held (lock conflict,
// deadlock, update conflict). The numbering is then tried again.
#include <vector>

class EFirebird;

bool ConflitoDeNumeracao(const EFirebird& p_Erro);
// Firebird's codes of a failure tell a unique key or index already held.
bool ChaveUnicaRepetida(const std::vector<long>& p_Codigos);
