#pragma once
// Filling the dynamic combo from SQL: the lists of clerks, roles, marks and
// natures by kind, or a caller's own SELECT.
#include <QString>
#include <QStringList>

class TQZComboDinamico;

// The query of a kind (1 to 6) with the extra condition placed before its
// order clause; any other kind answers p_SQL unchanged.
QString SqlComboDinamico(int p_Tipo, const QString& p_SQL, const QString& p_CondicaoExtra);

// Fills the combo. With ready entries the remembered query stays as it was;
// otherwise the query runs and is remembered with the flags and the text.
// The new list replaces the old only when the query ran: false after a
// failure (already shown), the combo as it was.
bool CarregaComboDinamico(TQZComboDinamico& p_Combo, int p_Tipo, const QStringList* p_Entradas, bool p_Consolidado,
                          const QString& p_SQL, bool p_Selecione, const QString& p_CondicaoExtra = QString(),
                          const QString& p_TextoSelecione = QString());
// Runs the remembered query again, keeping the selected code (the first
// entry when it is gone). Nothing when no query was remembered.
bool RecarregaComboDinamico(TQZComboDinamico& p_Combo, int p_Tipo);
// Appends code | text for every row (kind 2: text (PROCURADOR)). False when
// the query failed.
bool CarregaListaComboDinamico(const QString& p_SQL, int p_Tipo, QStringList& p_Lista);
