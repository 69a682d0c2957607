#pragma once
// The numbering, duplicate, registry-number, situation and print rules that
// the three entries (birth, marriage, death) follow alike. A kind gives its
// values once, in a TValoresRegistroCivil (its table, key and numbering
// columns, the condition of its book kind, the kind digit of its registry
// number, its release levels and the words of their lines, its server
// numbering and its situation writer), and calls these routines with them.
// A table that holds two book kinds gives one set a kind: the death entry
// fills Tabela "OBITO", ColunaChave "CODOBITO", CondicaoEspecie
// "COALESCE(O.NATIMORTO, 'N') = 'N'", DigitoLivro 4 and ProximaNumeracao over
// TDMClient::ProximoLivroFolhaObito with "N"; its stillbirth set the same
// with "S" and DigitoLivro 5.
#include "core/base/DataHora.h"

#include <QString>

#include <functional>

struct TValoresRegistroCivil {
    QString Tabela;             // "NASCIMENTO"
    QString ColunaChave;        // "CODNASCIMENTO"
    QString Apelido;            // the table's alias in the duplicate probes ("N")
    QString ColunaLivro, ColunaFolha, ColunaTermo;
    // A condition over the alias that every duplicate probe adds, for a table
    // that holds more than one book kind numbered apart; empty for none.
    QString CondicaoEspecie;
    int DigitoLivro = 0;        // registry-number kind digit
    // The entry's kind in the release lines, as each line spells it: plain in
    // the situation and alteration lines ("OBITO"), accented in the manual
    // numbering and certificate lines ("ÓBITO").
    QString NomeRegistro;
    QString NomeRegistroAcentuado;
    int NivelSituacao = 0;      // release of a change of situation
    int NivelImpressao = 0;     // release of a certificate of an entry typed before yesterday
    int NivelNumeracaoManual = 0;  // release of a save of a numbering typed by hand
    int NivelAlteracao = 0;     // release of a save of an entry typed before yesterday
    // The text line of that release and whether it comes before the
    // numbering line (after the name line otherwise).
    QString LinhaAlteracao;
    bool AlteracaoAntesDaNumeracao = false;
    // The server numbering of a locality (pages per book and front/back
    // setting already taken from the office parameters): book, page, term, side.
    std::function<void(int p_CodLocalidade, int& p_Livro, int& p_Folha, int& p_Termo, QString& p_FV)> ProximaNumeracao;
    // Writes the situation and reason of the entry of that key, with the
    // statements of p_ScriptJunto (its audit row) in the same transaction.
    std::function<bool(int p_Codigo, const QString& p_Situacao, const QString& p_Motivo, const QString& p_ScriptJunto)>
        GravaSituacao;
};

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
bool ProximaNumeracaoNovoRegistro(const TValoresRegistroCivil& p_Valores, int p_CodLocalidade, int& p_Livro,
                                  int& p_Folha, int& p_Termo, QString& p_FV);

// The typed book and term against the server's next numbering (the page is
// never compared; only locality 1 is bound).
bool NumeracaoLivroFolhaTermoValida(const TValoresRegistroCivil& p_Valores, int p_Livro, int p_Folha, int p_Termo,
                                    int p_CodLocalidade);

// The three probes, within the book kind of the values: the term in the
// locality (question), the whole numbering (refusal), book, page and side
// (question); true when the save must not go on.
bool RegistroDuplicado(const TValoresRegistroCivil& p_Valores, int p_Livro, int p_Folha, int p_Termo,
                       int p_CodLocalidade, const QString& p_FrenteVerso, const QString& p_MsgPergunta);

// The registry number of the entry, built only (the caller stores it).
QString MontaMatriculaRegistro(const TValoresRegistroCivil& p_Valores, TDateTime p_DataRegistro, int p_CodLocalidade,
                               int p_Livro, int p_Folha, int p_Termo);

// The registry number of the entry, stored in its row at once when not
// empty; answered either way.
QString CriaMatricula(const TValoresRegistroCivil& p_Valores, TDateTime p_DataRegistro, int p_CodLocalidade,
                      int p_Livro, int p_Folha, int p_Termo, int p_Codigo);

// Release of the situation change, then the writer (with p_ScriptJunto in
// its transaction); false when refused or not written.
bool DefineSituacaoRegistro(const TValoresRegistroCivil& p_Valores, int p_Codigo, const QString& p_Situacao,
                            const QString& p_Motivo, const QString& p_Livro, const QString& p_Folha,
                            const QString& p_FV, const QString& p_Termo, const QString& p_Nome,
                            const QString& p_ScriptJunto = QString());

// The releases of a save, in order: a numbering typed by hand, then an
// entry typed before yesterday (p_Hoje the server's day); false at the
// first refusal.
bool LiberaGravacao(const TValoresRegistroCivil& p_Valores, bool p_NumeracaoManual, TDateTime p_DataDigitado,
                    TDateTime p_Hoje, const QString& p_Livro, const QString& p_Folha, const QString& p_FV,
                    const QString& p_Termo, const QString& p_Nome);

// A cancelled entry or an index-only entry prints nothing.
bool PodeImprimirDocumento(const QString& p_SituacaoRegistro, const QString& p_TipoRegistro,
                           const QString& p_TextoOperacao);

// A certificate of an entry typed before yesterday needs its release.
bool LiberaImpressaoSupervisor(const TValoresRegistroCivil& p_Valores, bool p_Certidao, TDateTime p_DataDigitado,
                               TDateTime p_DataAtual, const QString& p_Livro, const QString& p_Folha,
                               const QString& p_FV, const QString& p_Termo, const QString& p_Nome);

// True when the day p_DataDigitado is before the day before p_Hoje.
bool DigitadoAntesDeOntem(TDateTime p_DataDigitado, TDateTime p_Hoje);

}  // namespace RegrasRegistroCivil
