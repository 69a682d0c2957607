#pragma once
// The search filter of a code field: the columns taken from the search's
// SELECT text and the WHERE condition that the typed code adds.
#include <QString>

struct TColunasConsultaF7 {
    QString descricao;  // first column of the SELECT
    QString codigo;     // second column
};

// "SELECT NOME, CODNASCIMENTO, ..." gives NOME and CODNASCIMENTO: the text
// from the 8th character up to the first comma, and the text after it up to
// the next comma (or its first 99 characters when there is none), trimmed.
TColunasConsultaF7 ColunasConsultaF7(const QString& p_Select);

// The column name without its table prefix: C.CODCIDADE gives CODCIDADE.
QString ColunaSemPrefixo(const QString& p_Coluna);

// The filter WHERE of the search. A given p_WhereFiltro, or an empty code
// text, stays as it is. Otherwise " WHERE " (" AND " after a fixed WHERE)
// and one parenthesised condition: the code column equal to the trimmed text
// (only when the text is all digits and the edit's tag is 0, numeric codes,
// or is not all digits and the tag is 1, text codes) OR the description
// column LIKE '%text%'. Values are quoted with their apostrophes doubled.
QString FiltroConsultaF7(const QString& p_TextoCodigo, int p_TagEdit, const QString& p_Select,
                         const QString& p_WhereFixo, const QString& p_WhereFiltro);
