#pragma once
// A look-up panel over a cached table: a stored code is shown from the
// office-data cache and, when the cache does not know it, by the panel's own
// look-up; the code typed in the panel read back as a whole number.
#include "acts/memoria/DadosCartorioMemoria.h"

class TPnlPesquisa;

// A code of 0 or below empties the panel.
void MostraPainelMemoria(TMemoryTabela p_Tabela, TPnlPesquisa& p_Painel, int p_Codigo);
// The panel's code field as a whole number; 0 when empty or not a number.
int CodigoPainel(const TPnlPesquisa& p_Painel);
