#pragma once
// What the forms of the three record kinds (birth, death, marriage) share,
// each step taking the kind's values: the grid reloaded by the saved key, the
// numbering claimed by another workstation's save, and the pieces of a
// registration that travel in the entry's own script (its registry number,
// and the automatic act with its seal), so that the entry, its number, its
// act and its seal commit together or not at all.
#include "acts/movimento/TiposMovimento.h"
#include "entries/comum/AtoRegistro.h"
#include "entries/comum/EspecieRegistro.h"

#include <QString>
#include <QStringList>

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

// The numbering of a saved entry, as its registry number and its act take it.
struct TNumeracaoRegistro {
    TDateTime DataRegistro;
    int CodLocalidade = 0;
    int Livro = 0;
    int Folha = 0;
    int Termo = 0;
};

// The registry number of that numbering; false, with the clerk told why,
// when it cannot be built.
bool MatriculaDoRegistro(const TEspecieRegistro& p_Especie, const TNumeracaoRegistro& p_Numeracao,
                         QString& p_Matricula);

// The act of a registration where it is not the kind's free one: its code,
// its value kind and requester, and its parties.
struct TAtoDaRegistracao {
    int CodigoAto = 0;  // 0: the kind's own
    TTipoValorAto TipoValor = tvaGratuito;
    TRequerenteAto Requerente = raOUTROS;
    QStringList Partes;  // empty: the entry's name alone
};

// The automatic act of a new entry, free of charge unless p_Ato says
// otherwise, with the next seal of its colour, joined to the script the
// entry's save has started; the caller holds the seal stock's lock until
// that script commits. The movement and the seal, or movement 0 (the act
// has told the clerk why).
TAtoGravado AtoRegistroNoScript(const TEspecieRegistro& p_Especie, const TNumeracaoRegistro& p_Numeracao,
                                const QString& p_Nome, const QString& p_Matricula, int p_Chave,
                                const TAtoDaRegistracao& p_Ato = {});

// Tells the clerk the seal the registration's act took.
void AvisaAtoGerado(const QString& p_Selo);

}  // namespace FormRegistroCivil
