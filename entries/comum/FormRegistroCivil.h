#pragma once
// What the forms of the three record kinds (birth, death, marriage) share,
// each step taking the kind's values: the grid reloaded by the saved key, the
// numbering claimed by another workstation's save, and the after-save steps
// (the registry number, then the automatic act with its seal), each its own
// script after the entry's commit, so that a failure leaves the entry saved.
#include "acts/movimento/TiposMovimento.h"
#include "entries/comum/EspecieRegistro.h"

#include <QString>

#include "core/base/DataHora.h"

class TFrmCadastro;

namespace FormRegistroCivil {

// The grid shows only the saved entry: search text and filter cleared, the
// filter on the key, the sort dropped. False (grid closed) after an error.
bool RecarregaGradePorChave(TFrmCadastro& p_Form, const TEspecieRegistro& p_Especie, int p_Chave);

// True for the situation text of a cancelled entry: "CANCELADO", or its
// first letter when the grid's column holds one.
bool SituacaoCancelada(const QString& p_Situacao);

// The search grid draws every row whose SITUACAOREGISTRO is cancelled in red.
// Run after each opening of the grid's dataset.
void DestacaCancelados(TFrmCadastro& p_Form);

// True when another entry (not p_Codigo) holds that locality, book and term.
bool NumeracaoDeOutroRegistro(const TEspecieRegistro& p_Especie, int p_CodLocalidade, int p_Livro, int p_Termo,
                              int p_Codigo);

// True when another entry (not p_Codigo) holds that claim of the kind's
// sequence (the claim's text as the kind's table writes it).
bool ChaveDeOutroRegistro(const TEspecieRegistro& p_Especie, const QString& p_Chave, int p_Codigo);

// Tells the clerk that the save found the numbering taken and that the
// screen now shows the next one.
void AvisaNumeracaoMudou(int p_Livro, int p_Folha, const QString& p_FrenteVerso, int p_Termo);

// The automatic act of a new entry, free of charge, with the next seal of
// its colour; when recorded the clerk is told the seal that act took. The
// new movement, or 0 (the act has told the clerk why).
int GeraAtoRegistro(const TEspecieRegistro& p_Especie, int p_Livro, int p_Folha, const QString& p_Nome,
                    const QString& p_Matricula, int p_Chave);

// The numbering of a saved entry, as its registry number and its act take it.
struct TNumeracaoRegistro {
    TDateTime DataRegistro;
    int CodLocalidade = 0;
    int Livro = 0;
    int Folha = 0;
    int Termo = 0;
};

// The after-save steps in order: the registry number of every save, built
// then stored, then, after an insertion only, the act. Each runs even when
// the one before failed: the entry is saved either way.
void AposGravar(const TEspecieRegistro& p_Especie, bool p_Inclusao, const TNumeracaoRegistro& p_Numeracao,
                const QString& p_Nome, int p_Chave);

}  // namespace FormRegistroCivil
