#pragma once
// The numbering, duplicate, registry-number, situation and print rules that
// the entries follow alike, each routine reading the kind's description.
#include "core/base/DataHora.h"
#include "entries/comum/EspecieRegistro.h"

#include <QString>

namespace RegrasRegistroCivil {

// "/CLivro: L Folha: F" + (p_EspacoAntesDoLado ? " " : "") + "FV Termo: T"
QString LinhaNumeracao(const QString& p_Livro, const QString& p_Folha, const QString& p_FV, const QString& p_Termo,
                       bool p_EspacoAntesDoLado);

// Every message of a book, page or term below 1 and of a side other than
// "F" or "V"; false when any was shown.
bool ValidaNumeracao(int p_Livro, int p_Folha, int p_Termo, const QString& p_FrenteVerso);

// The next numbering of a new entry of the locality. When the server cannot
// tell it (side "X") the message with the last book is shown, book, page and
// term come back 0 and the side "X", and the answer is false.
bool ProximaNumeracaoNovoRegistro(const TEspecieRegistro& p_Especie, int p_CodLocalidade, int& p_Livro,
                                  int& p_Folha, int& p_Termo, QString& p_FV);

// The typed book and term against the server's next numbering (the page is
// never compared; only locality 1 is bound).
bool NumeracaoLivroFolhaTermoValida(const TEspecieRegistro& p_Especie, int p_Livro, int p_Folha, int p_Termo,
                                    int p_CodLocalidade);

// The three probes, within the book kind of the values: the term in the
// locality (question), the whole numbering (refusal), book, page and side
// (question); true when the save must not go on.
bool RegistroDuplicado(const TEspecieRegistro& p_Especie, int p_Livro, int p_Folha, int p_Termo,
                       int p_CodLocalidade, const QString& p_FrenteVerso, const QString& p_MsgPergunta);

// The registry number of the entry, built only (the caller stores it).
QString MontaMatriculaRegistro(const TEspecieRegistro& p_Especie, TDateTime p_DataRegistro, int p_CodLocalidade,
                               int p_Livro, int p_Folha, int p_Termo);

// Stores that registry number in the row of the entry of that key; false
// (nothing written) for an empty number.
bool GravaMatriculaRegistro(const TEspecieRegistro& p_Especie, int p_Codigo, const QString& p_Matricula);

// Release of the situation change, then the writer (with p_ScriptJunto in
// its transaction); false when refused or not written.
bool DefineSituacaoRegistro(const TEspecieRegistro& p_Especie, int p_Codigo, const QString& p_Situacao,
                            const QString& p_Motivo, const QString& p_Livro, const QString& p_Folha,
                            const QString& p_FV, const QString& p_Termo, const QString& p_Nome,
                            const QString& p_ScriptJunto = QString());

// The releases of a save, in order: a numbering typed by hand, then an
// entry typed before yesterday (p_Hoje the server's day); false at the
// first refusal.
bool LiberaGravacao(const TEspecieRegistro& p_Especie, bool p_NumeracaoManual, TDateTime p_DataDigitado,
                    TDateTime p_Hoje, const QString& p_Livro, const QString& p_Folha, const QString& p_FV,
                    const QString& p_Termo, const QString& p_Nome);

// A cancelled entry or an index-only entry prints nothing.
bool PodeImprimirDocumento(const QString& p_SituacaoRegistro, const QString& p_TipoRegistro,
                           const QString& p_TextoOperacao);

// A certificate of an entry typed before yesterday needs its release.
bool LiberaImpressaoSupervisor(const TEspecieRegistro& p_Especie, bool p_Certidao, TDateTime p_DataDigitado,
                               TDateTime p_DataAtual, const QString& p_Livro, const QString& p_Folha,
                               const QString& p_FV, const QString& p_Termo, const QString& p_Nome);

// True when the day p_DataDigitado is before the day before p_Hoje.
bool DigitadoAntesDeOntem(TDateTime p_DataDigitado, TDateTime p_Hoje);

}  // namespace RegrasRegistroCivil
