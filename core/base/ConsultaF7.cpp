/*
 * Builds a search filter by cutting and joining text, without parsing the SQL. FiltroConsultaF7
 * takes its columns by position from ColunasConsultaF7, so a SELECT must name the description
 * first and the code second.
 */
#include "core/base/ConsultaF7.h"

#include "core/base/Texto.h"

TColunasConsultaF7 ColunasConsultaF7(const QString& p_Select)
{
    TColunasConsultaF7 c;
    const qsizetype virgula = p_Select.indexOf(QLatin1Char(','));
    if (virgula < 0)
        return c;
    // In "SELECT NOME, CODNASCIMENTO" the comma is at index 11, so 4 characters from index 7 give
    // NOME.
    c.descricao = Apara(p_Select.mid(7, virgula - 7));
    const QString resto = p_Select.mid(virgula + 1);
    const qsizetype proxima = resto.indexOf(QLatin1Char(','));
    c.codigo = Apara(proxima < 0 ? resto.left(99) : resto.left(proxima));
    return c;
}

QString ColunaSemPrefixo(const QString& p_Coluna)
{
    const qsizetype ponto = p_Coluna.indexOf(QLatin1Char('.'));
    return ponto < 0 ? p_Coluna : p_Coluna.mid(ponto + 1);
}

QString FiltroConsultaF7(const QString& p_TextoCodigo, int p_TagEdit, const QString& p_Select,
                         const QString& p_WhereFixo, const QString& p_WhereFiltro)
{
    const QString texto = Apara(p_TextoCodigo);
    if (texto.isEmpty() || !Apara(p_WhereFiltro).isEmpty())
        return p_WhereFiltro;
    const TColunasConsultaF7 colunas = ColunasConsultaF7(p_Select);
    const bool numerico = SomenteNumeros(texto);
    QString condicao;
    if ((numerico && p_TagEdit == 0) || (!numerico && p_TagEdit == 1))
        condicao = colunas.codigo + QStringLiteral(" = ") + QuotedStr(texto) + QStringLiteral(" OR ");
    // Text 12 with tag 0 gives (CODNASCIMENTO = '12' OR NOME LIKE '%12%'); the parentheses added
    // below keep the OR from loosening a fixed WHERE.
    condicao += colunas.descricao + QStringLiteral(" LIKE ") + QuotedStr(QLatin1Char('%') + texto + QLatin1Char('%'));
    const QString inicio = Apara(p_WhereFixo).isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
    return inicio + QLatin1Char('(') + condicao + QLatin1Char(')');
}
