#pragma once
// What the keying-in of old birth, death and marriage entries does alike:
// the index typed from the paper book checked before the probes, the
// registry locality and the registration date refused when they cannot give
// a registry number, the day the entry is keyed in taken from the server,
// and the one script that inserts the entry's rows in one transaction.
// An entry keyed in is never numbered here: book, page, side and term stand
// as they are in the paper book.
#include "core/base/DataHora.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;
class TModel;

namespace DigitacaoAcervo {

// Book, page and term above 0, in that order; the first missing one gives
// "Informe o número do Livro." (".. da Folha.", ".. do Termo."), focuses its
// field (when given) and answers false.
bool NumeracaoInformada(int p_Livro, int p_Folha, int p_Termo, QWidget* p_CampoLivro, QWidget* p_CampoFolha,
                        QWidget* p_CampoTermo);

// A side "F" or "V"; otherwise "Informe se a Folha é Frente ou Verso.", the
// side's field focused, false.
bool LadoInformado(const QString& p_FrenteVerso, QWidget* p_CampoLado);

// The registry number takes its year: an empty date gives "Informe a data
// de Registro.", focuses the field and answers false.
bool DataRegistroInformada(TDateTime p_DataRegistro, QWidget* p_CampoData);

// The registry locality of the code typed in its look-up: empty gives the
// office's own (O_CODLOCALIDADE), after "Informe a Localidade de Registro."
// when p_AvisaVazia; a code that names no registry locality of the office
// gives that message, focuses the field and answers false, so that no
// registry number is built on an office code of nobody.
bool LocalidadeRegistro(const QString& p_Codigo, bool p_AvisaVazia, QWidget* p_Campo, int& p_CodLocalidade);

// True when the code names a registry locality of the office.
bool LocalidadeExiste(int p_CodLocalidade);

// The day an entry is keyed in: the server's, never this workstation's
// clock (so no release for an entry typed before today is ever asked of an
// archive save). The day alone: the record tables keep it as a DATE.
TDateTime DataDigitado();

// The office's own city, the default of an empty city field.
int CidadeDoCartorio();

// The entry's rows in one script: a fresh script, each object inserted in
// order (its own checks and releases first; p_AntesDeInserir, when given,
// runs before the object of that position, as the marriage takes its
// parties' new keys), then one transaction. False at the first refusal or
// when the database refuses the script: nothing is written.
bool GravaAcervo(const std::vector<TModel*>& p_Objetos,
                 const std::function<void(size_t p_Posicao)>& p_AntesDeInserir = {});

// Message 15 "Dados gravados com sucesso!", closing by itself after 5 s.
void AvisaGravado();

}  // namespace DigitacaoAcervo
