#pragma once
// TFactorySQL turns business objects into SQL text from their mapping and
// holds the one SQL script of the process: every statement it writes ends in
// "; " and every statement of the script is followed by the separator. The
// script is emptied by InicializaScript and after every execution attempt.
#include "core/base/DataHora.h"

#include <QString>

#include <functional>
#include <stdexcept>
#include <vector>

class TModel;
class TComandoFirebird;

class TFactorySQL {
public:
    TFactorySQL() = delete;

    static void InicializaScript();
    static void AdicionaScript(const QString& p_Script);
    static QString RetornaScript();

    // The required-field check (message 16 with the captions).
    static bool ValidaCamposObrigatorios(const TModel& p_Objeto);

    // Append the object's statements; on success the out text is the whole
    // script, else empty (what was already appended stays).
    static bool GeraScriptInsert(const TModel& pObjeto, QString& p_ScriptInsert);
    static bool GeraScriptAtualizar(const TModel& pObjeto, QString& p_ScriptUpdate, const TModel* pObjetoCopia);
    static bool GeraScriptExcluir(const TModel& pObjeto, QString& p_ScriptDelete, const QString& p_FiltroDelete);

    // Runs the script (and then the prepared statements, which must belong to
    // the server module's connection) in one transaction; empties it always.
    static bool GravaScriptNoBanco();
    static bool GravaScriptNoBanco(const std::vector<TComandoFirebird*>& p_ObjListSQLDataSet);
    // As GravaScriptNoBanco(), but a refusal that p_Recusa, given Firebird's
    // codes of it, answers true for is the caller's to tell: no other
    // message is shown for it.
    static bool GravaScriptNoBanco(const std::function<bool(const std::vector<long>&)>& p_Recusa);

    // Loads the object's row: by its key columns compared with p_CodigoChave
    // (empty counts as "0") or by p_CondicaoWhere, and by the status column
    // when p_Status is given. Answers the object (unchanged when no row
    // exists) or nullptr after a failure, which is shown and followed by a
    // reconnection. p_Encontrado, when given, tells whether a row was read.
    static TModel* ConsultarObjeto(TModel& p_Objeto, const QString& p_CodigoChave, const QString& p_Status,
                                   const QString& p_ListaDeCampos, const QString& p_CondicaoWhere,
                                   const QString& p_Juncao, bool* p_Encontrado = nullptr);
    // The select ConsultarObjeto opens.
    static QString MontaSelectConsulta(const TModel& p_Objeto, const QString& p_CodigoChave, const QString& p_Status,
                                       const QString& p_ListaDeCampos, const QString& p_CondicaoWhere,
                                       const QString& p_Juncao);

    static QString RetornaNomeTabelaObjeto(const TModel& pObjeto);
    static QString RetornaChaveTabelaObjeto(const TModel& pObjeto);
    static bool EhCampoTipoNumerico(const TModel& pObjeto, const QString& p_NomeCampo);
    static bool EhCampoTipoData(const TModel& pObjeto, const QString& p_NomeCampo);
    // The column holds a time of day only.
    static bool EhCampoTipoHora(const TModel& pObjeto, const QString& p_NomeCampo);
    static bool TemCampoFoneticoAssociado(const TModel& pObjeto, const QString& p_NomeCampo);

    // The one quoting routine of every value put into SQL text: apostrophes
    // doubled, the value enclosed in apostrophes. A value holding the script
    // separator is written as two literals joined by || at the separator's
    // middle, so the separator never stands whole in the script.
    static QString QuotedStr(const QString& p_Valor);
    // 'mm/dd/yyyy', 'mm/dd/yyyy hh:nn:ss' or, for a pure time, 'hh:nn:ss'
    // (without the apostrophes).
    static QString TextoDataHora(TDateTime p_Valor);
};

// Classifies database errors: a lost link by Firebird's error codes (their
// words differ between versions), the others by the words of the message.
class EDBException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static bool isPK(const std::exception& Ae);  // "KEY VIOLATION"
    static bool isFK(const std::exception& Ae);  // "FOREIGN KEY"
    static bool isUK(const std::exception& Ae);  // "UNIQUE"
    static bool isCK(const std::exception& Ae);  // "CHECK"
    static bool isNW(const std::exception& Ae);  // a lost-link code, or "NETWORK"
    static bool isPK(const QString& p_Mensagem);
    static bool isFK(const QString& p_Mensagem);
    static bool isUK(const QString& p_Mensagem);
    static bool isCK(const QString& p_Mensagem);
    static bool isNW(const QString& p_Mensagem);
    // Any of the codes tells that the link to the server is gone.
    static bool isNW(const std::vector<long>& p_Codigos);

    // Shows the message 2 (key, unique or check), 3 (network) or 10 (other).
    static void TrataErroBanco(const std::exception& Ae);
    static void TrataErroBanco(const QString& p_Mensagem);
    // The message with Firebird's codes of the same failure.
    static void TrataErroBanco(const QString& p_Mensagem, const std::vector<long>& p_Codigos);

    // The text of an exception (Firebird's own for database errors).
    static QString Mensagem(const std::exception& Ae);
};
