/*
 * Builds the entry list of a dynamic combo, from a query or from ready entries, and hands it over
 * in one piece. A load turns the kind into SQL, puts the fixed entries first, appends one entry
 * per row and only then touches the combo. The query and its flags are kept on the combo, so a
 * reload needs no more than the combo and the kind. The kind is not kept: a reload must pass the
 * one used for the load, since it decides how a row becomes text.
 */
#include "shell/controls/ComboDinamico.h"

#include "core/data/DMClient.h"
#include "shell/controls/QZ_ComboDinamico.h"

namespace {

QStringList EntradasFixas(bool p_Consolidado, bool p_Selecione, const QString& p_TextoSelecione)
{
    QStringList lista;
    if (p_Selecione)
        lista << QStringLiteral("-1 | ") + (p_TextoSelecione.isEmpty() ? QStringLiteral("<Selecione>") : p_TextoSelecione);
    // Prepended, so with both flags the list starts with code 0 and code -1 comes second.
    if (p_Consolidado)
        lista.prepend(QStringLiteral("0 | <Consolidado>"));
    return lista;
}

}  // namespace

// The extra condition is pasted in as it is. Kinds 1, 5 and 6 already have a WHERE, so theirs must
// go on with AND; for kinds 2, 3 and 4 it must bring its own WHERE.
QString SqlComboDinamico(int p_Tipo, const QString& p_SQL, const QString& p_CondicaoExtra)
{
    QString base;
    QString ordem = QStringLiteral(" ORDER BY DESCRICAO");
    switch (p_Tipo) {
    case 1:
        base = QStringLiteral("SELECT CODESCREVENTE, NOME FROM ESCREVENTE WHERE (STATUS = 'A') ");
        // This query has no DESCRICAO column, so the default order is replaced.
        ordem = QStringLiteral(" ORDER BY NOME");
        break;
    case 2:
        base = QStringLiteral("SELECT CODFUNCAO, DESCRICAO, PROCURADOR FROM FUNCAO ");
        break;
    case 3:
        base = QStringLiteral("SELECT CODTDPJFUNCAO, DESCRICAO FROM TD_PJ_FUNCAO ");
        break;
    case 4:
        base = QStringLiteral("SELECT ID_TDMARCA, DESCRICAO FROM TD_MARCAS ");
        break;
    case 5:
        base = QStringLiteral("SELECT CODNATUREZA_TD, DESCRICAO FROM TD_NATUREZA WHERE (SITUACAO = 'A') ");
        break;
    case 6:
        base = QStringLiteral("SELECT CODNATUREZA_PJ, DESCRICAO FROM PJ_NATUREZA WHERE (SITUACAO = 'A') ");
        break;
    default:
        return p_SQL;
    }
    return base + p_CondicaoExtra + ordem;
}

// Columns are read by position: code first, text second, so a caller's own SELECT must follow that
// order. Both failure exits come before the first append and leave p_Lista as it was; a query
// without rows succeeds and adds nothing.
bool CarregaListaComboDinamico(const QString& p_SQL, int p_Tipo, QStringList& p_Lista)
{
    TDMClient* cliente = DMClient();
    if (!cliente)
        return false;
    auto ds = cliente->GetClientDataSet(p_SQL);
    if (!ds)
        return false;
    for (ds->Primeiro(); !ds->Fim(); ds->Proximo()) {
        QString texto = ds->Campo(1).ComoTexto();
        // Code 7, text Gerente and third column S become "7 | Gerente (S)".
        if (p_Tipo == 2)
            texto += QStringLiteral(" (") + ds->Campo(2).ComoTexto() + QStringLiteral(")");
        p_Lista << ds->Campo(0).ComoTexto() + QStringLiteral(" | ") + texto;
    }
    return true;
}

bool CarregaComboDinamico(TQZComboDinamico& p_Combo, int p_Tipo, const QStringList* p_Entradas, bool p_Consolidado,
                          const QString& p_SQL, bool p_Selecione, const QString& p_CondicaoExtra,
                          const QString& p_TextoSelecione)
{
    const QString sql = SqlComboDinamico(p_Tipo, p_SQL, p_CondicaoExtra);
    QStringList lista = EntradasFixas(p_Consolidado, p_Selecione, p_TextoSelecione);
    if (p_Entradas) {
        lista << *p_Entradas;
    } else {
        // The old entries stay until the new list is complete.
        if (!CarregaListaComboDinamico(sql, p_Tipo, lista))
            return false;
        // The complete SQL is stored, condition and order included, so a reload runs it as it
        // stands. After a failed load the earlier query is still the one remembered.
        p_Combo.Select = sql;
        p_Combo.Selecione = p_Selecione;
        p_Combo.Consolidado = p_Consolidado;
        p_Combo.TextoSelecione = p_TextoSelecione;
    }
    p_Combo.DefineValues(lista);
    if (p_Selecione)
        p_Combo.setCurrentIndex(0);
    return true;
}

bool RecarregaComboDinamico(TQZComboDinamico& p_Combo, int p_Tipo)
{
    if (p_Combo.Select.trimmed().isEmpty())
        return false;
    // Read before DefineValues, which replaces the entries the code is looked up in.
    const QString codigo = p_Combo.GetCodigo();
    QStringList lista = EntradasFixas(p_Combo.Consolidado, p_Combo.Selecione, p_Combo.TextoSelecione);
    if (!CarregaListaComboDinamico(p_Combo.Select, p_Tipo, lista))
        return false;
    p_Combo.DefineValues(lista);
    p_Combo.SetTexto(codigo, 0);
    return true;
}
