/*
 * Turns what a clerk types in a search bar into SQL conditions for Firebird and adjusts the query
 * around them. MontaCondicaoPesquisa picks the comparison by column type; text goes through
 * Padroes into LIKE patterns, and a phonetic column adds the keys of those patterns through
 * CondicaoFonetica. Further functions read the SELECT and FROM as text with regular expressions to
 * choose an order column, turn a join round, swap WHERE for AND or cap the row count, and hand
 * back the input or an empty result when the text has another shape. TCondicaoFiltro builds a
 * condition piece by piece in one string, in the order its methods are called.
 */
#include "shell/forms/CondicaoPesquisa.h"

#include "core/base/ChaveFonetica.h"
#include "core/base/Datas.h"
#include "core/base/Texto.h"

#include <QRegularExpression>

#include <stdexcept>

namespace {

// Only the pattern is quoted; the column goes into the SQL as it stands, so it must not come from
// typed text.
QString Como(const QString& p_Coluna, const QString& p_Padrao)
{
    return p_Coluna + QStringLiteral(" LIKE ") + QuotedStr(p_Padrao);
}

// The parts of a text that begins with "%" and holds a second one: the text up
// to and with that "%", and the rest between two "%"; otherwise the text with "%" after it.
QStringList Padroes(const QString& p_Texto)
{
    // "%ANA%SIL" has its second "%" at index 4 and gives "%ANA%" and "%SIL%", so the order of the
    // two words no longer matters. "ANA%SIL" does not begin with "%" and stays one pattern,
    // "ANA%SIL%".
    const qsizetype segundo = p_Texto.startsWith(QLatin1Char('%')) ? p_Texto.indexOf(QLatin1Char('%'), 1) : -1;
    if (segundo < 0)
        return {p_Texto + QLatin1Char('%')};
    const QString resto = p_Texto.mid(segundo + 1);
    QStringList p{p_Texto.left(segundo + 1)};
    // "%ANA%" leaves no rest; without this test it would gain a second pattern, "%%", that filters
    // nothing.
    if (!resto.isEmpty())
        p << QLatin1Char('%') + resto + QLatin1Char('%');
    return p;
}

// A pattern's phonetic form: the key of each run of letters, the wildcards kept.
QString PadraoFonetico(const QString& p_Padrao)
{
    QString r;
    // "ANA%" splits into "ANA" and an empty piece, and the "%" goes back in before the second
    // piece. Keys are taken piece by piece so that no "%" reaches ChaveFonetica.
    for (const QString& parte : p_Padrao.split(QLatin1Char('%'))) {
        if (!r.isEmpty() || p_Padrao.startsWith(QLatin1Char('%')))
            r += QLatin1Char('%');
        r += ChaveFonetica(parte);
    }
    // A leading "%" makes the first piece empty, so the wildcard is added once for that piece and
    // again before the next; one of the two is dropped here.
    if (r.startsWith(QStringLiteral("%%")))
        r.remove(0, 1);
    return r;
}

// The patterns are joined by AND without outer parentheses; a caller that puts the result beside
// an OR has to add them.
QString Junta(const QString& p_Coluna, const QStringList& p_Padroes)
{
    QStringList c;
    for (const QString& p : p_Padroes)
        c << Como(p_Coluna, p);
    return c.join(QStringLiteral(" AND "));
}

// The fixed start of a LIKE pattern: its text up to the first wildcard.
QString Prefixo(const QString& p_Padrao)
{
    // "AN_A%" gives "AN", and a pattern that begins with a wildcard gives an empty text.
    qsizetype i = 0;
    while (i < p_Padrao.size() && p_Padrao[i] != QLatin1Char('%') && p_Padrao[i] != QLatin1Char('_'))
        ++i;
    return p_Padrao.left(i);
}

// The pattern is its fixed start and a final "%" alone.
bool SoPrefixo(const QString& p_Padrao)
{
    // "ANA%" passes, as its prefix of 3 is one less than its size of 4. "ANA_%" fails with 3
    // against 5, and "%" alone is kept out by the size test, since its empty prefix would contain
    // every other.
    return p_Padrao.size() > 1 && Prefixo(p_Padrao).size() == p_Padrao.size() - 1 && p_Padrao.endsWith(QLatin1Char('%'));
}

// The phonetic column matched by the typed patterns or by their keys: one
// range where one side holds the other. Two ranges are an OR, and Firebird
// walks an index in the search's order under an OR from its first entry to
// its last: such a search is ordered by the column as an expression, so that
// its rows come from the two ranges alone and are sorted after.
TCondicaoPesquisa CondicaoFonetica(const QString& p_Coluna, const QStringList& p_Digitados,
                                   const QStringList& p_Foneticos)
{
    TCondicaoPesquisa r;
    const auto um = [&](const QStringList& p) { return QLatin1Char('(') + Junta(p_Coluna, p) + QLatin1Char(')'); };
    // When the keys equal the typed patterns one condition is enough, and ordem stays empty, so
    // the search keeps its usual order.
    if (p_Digitados == p_Foneticos) {
        r.condicao = um(p_Digitados);
        return r;
    }
    // Comparing prefixes proves that one range holds the other only when both sides are a single
    // pattern of the form "text%"; an inner wildcard or a second pattern goes on to the OR below.
    if (p_Digitados.size() == 1 && p_Foneticos.size() == 1 && SoPrefixo(p_Digitados[0]) && SoPrefixo(p_Foneticos[0])) {
        // The shorter prefix is the wider range: with "MARIA%" typed and "MAR%" as key, whatever
        // matches the first also matches the second, so the key's pattern alone is kept.
        if (p_Digitados[0].startsWith(Prefixo(p_Foneticos[0]))) {
            r.condicao = um(p_Foneticos);
            return r;
        }
        if (p_Foneticos[0].startsWith(Prefixo(p_Digitados[0]))) {
            r.condicao = um(p_Digitados);
            return r;
        }
    }
    // Reached for instance with "ABC%" typed and "AC%" as key, where neither holds the other. The
    // outer parentheses keep the OR together when the caller joins more conditions by AND.
    r.condicao = QStringLiteral("((") + Junta(p_Coluna, p_Digitados) + QStringLiteral(") OR (") +
                 Junta(p_Coluna, p_Foneticos) + QStringLiteral("))");
    // Appending an empty text leaves the sort value the same but makes it an expression, which the
    // column's index cannot serve.
    r.ordem = p_Coluna + QStringLiteral(" || ''");
    r.alternativas = {um(p_Digitados), um(p_Foneticos)};
    return r;
}

// The characters that can continue an identifier, so that WHERE inside a name such as WHERE_FIXO
// is not taken for the keyword.
bool EhPalavra(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// Calls p_Trecho for every stretch outside single-quoted values.
template <typename F>
QString PorTrechosForaDeAspas(const QString& p_Texto, F p_Trecho)
{
    // The result is rebuilt from the changed stretches and the untouched quoted values, in their
    // order. p_Trecho sees one stretch at a time, possibly an empty one, and knows nothing of its
    // neighbours.
    QString r;
    qsizetype i = 0;
    while (i < p_Texto.size()) {
        const qsizetype aspa = p_Texto.indexOf(QLatin1Char('\''), i);
        const qsizetype fim = aspa < 0 ? p_Texto.size() : aspa;
        r += p_Trecho(p_Texto.mid(i, fim - i));
        if (aspa < 0)
            break;
        // A quoted value runs to the next quote that is not doubled.
        qsizetype j = aspa + 1;
        // In 'D''AVILA' the doubled quote is stepped over as a pair, so the value ends at the last
        // quote and not in the middle.
        while (j < p_Texto.size()) {
            if (p_Texto[j] == QLatin1Char('\'')) {
                if (j + 1 < p_Texto.size() && p_Texto[j + 1] == QLatin1Char('\'')) {
                    j += 2;
                    continue;
                }
                break;
            }
            ++j;
        }
        // Copies the value with both its quotes. If the closing quote is missing, j stops at the
        // end of the text and qMin keeps the length within it; the whole rest then counts as
        // quoted.
        r += p_Texto.mid(aspa, qMin(j + 1, p_Texto.size()) - aspa);
        i = j + 1;
    }
    return r;
}

// p_Achou is set to true on a find but is not reset otherwise, so one flag can gather the answer
// over several stretches; the caller starts it at false.
QString TrocaPalavra(const QString& p_Trecho, bool* p_Achou)
{
    static const QString where = QStringLiteral("WHERE");
    QString r = p_Trecho;
    qsizetype i = 0;
    while ((i = r.indexOf(where, i, Qt::CaseSensitive)) >= 0) {
        // The start and end of the stretch count as word limits, so a WHERE right after a quoted
        // value is still recognised.
        const bool antes = i == 0 || !EhPalavra(r[i - 1]);
        const bool depois = i + where.size() >= r.size() || !EhPalavra(r[i + where.size()]);
        if (antes && depois) {
            if (p_Achou)
                *p_Achou = true;
            r.replace(i, where.size(), QStringLiteral("AND"));
            // Steps over the AND just written, which is shorter than the word it replaced; a skip
            // of five could pass over text not yet looked at.
            i += 3;
        } else {
            i += where.size();
        }
    }
    return r;
}

}  // namespace

TCondicaoPesquisa MontaCondicaoPesquisa(TTipoColunaPesquisa p_Tipo, const QString& p_Coluna, const QString& p_Texto)
{
    TCondicaoPesquisa r;
    switch (p_Tipo) {
    case TTipoColunaPesquisa::Numerica:
        // The number is written without quotes, so the digit test must come first. Eighteen digits
        // always fit a signed 64-bit integer, whose largest value has nineteen.
        if (SomenteNumeros(p_Texto) && p_Texto.size() <= 18) {
            r.condicao = p_Coluna + QStringLiteral(" = ") + p_Texto;
        } else {
            r.erro = QStringLiteral("Conteúdo da pesquisa é inválido para o campo selecionado.");
            // Even with erro set the condition is well-formed SQL, so a caller that goes on with
            // it still has a query that parses.
            r.condicao = p_Coluna + QStringLiteral(" = 0");
        }
        return r;
    case TTipoColunaPesquisa::Data: {
        // The typed date needs day, month and a four-digit year; "1/2/2020" does not fit the
        // pattern and is reported as invalid.
        const QDate d = QDate::fromString(p_Texto, QStringLiteral("dd/MM/yyyy"));
        TDateTime data = TDateTime::DeData(d);
        if (!d.isValid()) {
            r.erro = QStringLiteral("Data inválida.");
            data = TDateTime::DeData(QDate(1899, 12, 30));
        }
        QString texto = FormataDataSQL(QStringLiteral("/"), data);
        // Keeps a date literal in the condition when the formatter answers with an empty text.
        if (texto.isEmpty())
            texto = QStringLiteral("1899/12/30");
        r.condicao = p_Coluna + QStringLiteral(" = ") + QuotedStr(texto);
        return r;
    }
    case TTipoColunaPesquisa::Hora: {
        // "10" is that hour, "10:30" that minute, "10:30:15" that second;
        // anything else is matched as the text of the time, as before.
        static const QRegularExpression hora(QStringLiteral("^(\\d{1,2})(?::(\\d{2}))?(?::(\\d{2}))?$"));
        const QRegularExpressionMatch m = hora.match(p_Texto);
        const int h = m.captured(1).toInt();
        const int mi = m.captured(2).toInt();
        const int se = m.captured(3).toInt();
        // Parts left out are read as 0 and pass. "25" or "10:75" fits the expression but not the
        // ranges, and goes to the LIKE below.
        if (m.hasMatch() && h < 24 && mi < 60 && se < 60) {
            const QString de = QStringLiteral("%1:%2:%3").arg(h, 2, 10, QLatin1Char('0')).arg(mi, 2, 10, QLatin1Char('0')).arg(se, 2, 10, QLatin1Char('0'));
            // Missing parts are filled with 59, so "10" runs from 10:00:00 to 10:59:59.9999 and
            // "10:30" from 10:30:00 to 10:30:59.9999. The four decimals are the finest step of a
            // Firebird time, so the last second is covered whole.
            const QString ate = QStringLiteral("%1:%2:%3.9999")
                                    .arg(h, 2, 10, QLatin1Char('0'))
                                    .arg(m.captured(2).isEmpty() ? 59 : mi, 2, 10, QLatin1Char('0'))
                                    .arg(m.captured(3).isEmpty() ? 59 : se, 2, 10, QLatin1Char('0'));
            r.condicao = QLatin1Char('(') + p_Coluna + QStringLiteral(" BETWEEN ") + QuotedStr(de) +
                         QStringLiteral(" AND ") + QuotedStr(ate) + QLatin1Char(')');
            return r;
        }
        r.condicao = Junta(p_Coluna, Padroes(p_Texto));
        return r;
    }
    case TTipoColunaPesquisa::Texto:
    case TTipoColunaPesquisa::Fonetica: {
        const QStringList padroes = Padroes(p_Texto);
        r.condicao = Junta(p_Coluna, padroes);
        if (p_Tipo == TTipoColunaPesquisa::Fonetica) {
            QStringList foneticos;
            for (const QString& p : padroes)
                foneticos << PadraoFonetico(p);
            // The phonetic column holds keys: it matches the text as typed or
            // its key. Parenthesised, so that the alternative never escapes
            // the fixed condition.
            r = CondicaoFonetica(p_Coluna, padroes, foneticos);
        }
        return r;
    }
    }
    return r;
}

bool AtendePesquisaTexto(const QString& p_Valor, const QString& p_Texto)
{
    // A value has to match all the patterns, since the SQL condition joins them by AND.
    for (const QString& padrao : Padroes(p_Texto)) {
        QString re;
        // Only "%" and "_" keep a special meaning; "A.B" becomes "A\.B.*", so the dot matches just
        // a dot.
        for (const QChar c : padrao)
            re += c == QLatin1Char('%') ? QStringLiteral(".*")
                  : c == QLatin1Char('_') ? QStringLiteral(".")
                                          : QRegularExpression::escape(QString(c));
        // LIKE compares the whole value, hence the anchors, and its wildcards also cross line
        // breaks, hence the dot option.
        const QRegularExpression como(QRegularExpression::anchoredPattern(re),
                                      QRegularExpression::DotMatchesEverythingOption);
        if (!como.match(p_Valor).hasMatch())
            return false;
    }
    return true;
}

QString ColunaOrdemPesquisa(const QString& p_Select, const QString& p_From, const QString& p_Campo,
                            const QString& p_ColunaPesquisa)
{
    // Both names go into a regular expression or an ORDER BY without escaping, so anything but a
    // plain identifier ends here.
    if (!IdentificadorValido(p_Campo) || !IdentificadorValido(p_ColunaPesquisa))
        return p_Campo;
    // Finds the alias of a CASE expression. Ordering by that alias would sort a computed value,
    // for which the column's index is no help.
    const QRegularExpression expressao(QStringLiteral("\\bEND\\s+AS\\s+") + p_Campo + QStringLiteral("\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    if (!expressao.match(p_Select).hasMatch())
        return p_Campo;
    if (p_ColunaPesquisa.contains(QLatin1Char('.')))
        return p_ColunaPesquisa;
    // Captures the first table and its alias, if it has one. The lookahead keeps a following JOIN,
    // LEFT, INNER or WHERE from being read as the alias.
    static const QRegularExpression primeira(QStringLiteral("^\\s*FROM\\s+([A-Za-z_][A-Za-z0-9_$]*)(?:\\s+(?!JOIN\\b|LEFT\\b|INNER\\b|WHERE\\b)([A-Za-z_][A-Za-z0-9_$]*))?"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = primeira.match(p_From);
    if (!m.hasMatch())
        return p_Campo;
    // With SITUACAOREGISTRO as the search column, "FROM OBITO O" gives O.SITUACAOREGISTRO, and
    // "FROM OBITO" gives OBITO.SITUACAOREGISTRO.
    return (m.captured(2).isEmpty() ? m.captured(1) : m.captured(2)) + QLatin1Char('.') + p_ColunaPesquisa;
}

TJuncaoPesquisa JuncaoDaColunaPesquisa(const QString& p_Select, const QString& p_From, const QString& p_Coluna)
{
    if (!IdentificadorValido(p_Coluna))
        return {};
    QString alias = p_Coluna.section(QLatin1Char('.'), 0, 0);
    if (!p_Coluna.contains(QLatin1Char('.'))) {
        // For a bare column the alias comes from its first qualified use in the select:
        // NOMELOCALIDADE is found as L.NOMELOCALIDADE and gives L. A name followed by "(" is
        // passed over, as that is a call.
        const QRegularExpression qualificada(QStringLiteral("\\b([A-Za-z_][\\w$]*)\\.") + p_Coluna + QStringLiteral("\\b(?!\\s*\\()"),
                                             QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = qualificada.match(p_Select);
        if (!m.hasMatch())
            return {};
        alias = m.captured(1);
    }
    // Accepts just a join on one equality in parentheses, with an alias written for the table. An
    // ON with a further AND does not match, because the closing parenthesis must follow the second
    // column.
    static const QRegularExpression juncao(
        QStringLiteral("\\bJOIN\\s+([A-Za-z_][\\w$]*)\\s+(?:AS\\s+)?([A-Za-z_][\\w$]*)\\s+ON\\s*\\(\\s*([A-Za-z_][\\w$]*)\\."
                       "([A-Za-z_][\\w$]*)\\s*=\\s*([A-Za-z_][\\w$]*)\\.([A-Za-z_][\\w$]*)\\s*\\)"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto it = juncao.globalMatch(p_From); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(2).compare(alias, Qt::CaseInsensitive) != 0)
            continue;
        // The equality may be written either way round. Groups 3 and 4 hold the left alias and
        // column, 5 and 6 the right; the two indexes say which pair is the joined table's, and
        // index + 1 is its column.
        const bool aEsquerda = m.captured(3).compare(alias, Qt::CaseInsensitive) == 0;
        const int daTabela = aEsquerda ? 3 : 5;
        const int dasEntradas = aEsquerda ? 5 : 3;
        // Exactly one side must belong to the joined table. If neither or both do, the join is not
        // a key shared with the entries.
        if (m.captured(daTabela).compare(alias, Qt::CaseInsensitive) != 0 ||
            m.captured(dasEntradas).compare(alias, Qt::CaseInsensitive) == 0)
            return {};
        const QString aliasEntradas = m.captured(dasEntradas);
        // The other side gives only an alias, so its table name is looked up where the FROM
        // introduces it: O leads to OBITO through "FROM OBITO O".
        const QRegularExpression tabela(QStringLiteral("\\b(?:FROM|JOIN)\\s+([A-Za-z_][\\w$]*)\\s+(?:AS\\s+)?") +
                                            aliasEntradas + QStringLiteral("\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch t = tabela.match(p_From);
        if (!t.hasMatch())
            return {};
        // "JOIN" or "INNER JOIN" before the table; an outer join stays as it is.
        QString antes = p_From.left(m.capturedStart());
        static const QRegularExpression inner(QStringLiteral("\\bINNER\\s+$"), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression externo(QStringLiteral("\\b(LEFT|RIGHT|FULL|OUTER)\\s+$"),
                                                QRegularExpression::CaseInsensitiveOption);
        if (externo.match(antes).hasMatch())
            return {};
        // The match starts at JOIN, so an INNER before it is still in this part; left there, it
        // would give "INNER LEFT JOIN".
        antes.remove(inner);
        // The values follow the field order of TJuncaoPesquisa. In the last one only the join's
        // keyword changes: "INNER JOIN LOCALIDADE L" becomes "LEFT JOIN LOCALIDADE L", and the
        // text after it is kept.
        return {m.captured(1), alias, m.captured(daTabela) + QLatin1Char('.') + m.captured(daTabela + 1),
                aliasEntradas + QLatin1Char('.') + m.captured(dasEntradas + 1), t.captured(1),
                antes + QStringLiteral("LEFT ") + p_From.mid(m.capturedStart())};
    }
    return {};
}

QString TrocaWherePorAnd(const QString& p_Texto)
{
    return PorTrechosForaDeAspas(p_Texto, [](const QString& t) { return TrocaPalavra(t, nullptr); });
}

bool ContemWhere(const QString& p_Texto)
{
    bool achou = false;
    // Runs the same replacement as TrocaWherePorAnd and throws its text away, so both functions
    // agree on what counts as the keyword.
    PorTrechosForaDeAspas(p_Texto, [&](const QString& t) { return TrocaPalavra(t, &achou); });
    return achou;
}

QString LimitaLinhasPesquisa(const QString& p_Select, int p_Limite)
{
    static const QRegularExpression inicio(QStringLiteral("^\\s*SELECT\\s+(?!FIRST\\b|SKIP\\b)"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = inicio.match(p_Select);
    if (!m.hasMatch())
        return p_Select;
    // FIRST has to stand directly after SELECT, before a DISTINCT too. A limit of 1000 writes
    // "FIRST 1001", and CortaLinhasAlemDoLimite later removes the extra row.
    return p_Select.left(m.capturedEnd()) + QStringLiteral("FIRST ") + QString::number(p_Limite + 1) +
           QLatin1Char(' ') + p_Select.mid(m.capturedEnd());
}

bool CortaLinhasAlemDoLimite(TDataSetMemoria& p_Dados, int p_Limite)
{
    if (p_Dados.QuantidadeRegistros() <= p_Limite)
        return false;
    // Rows leave from the end, so the first p_Limite keep their order. A dataset with exactly
    // p_Limite rows has already returned false, its current row unmoved.
    while (p_Dados.QuantidadeRegistros() > p_Limite) {
        p_Dados.Ultimo();
        p_Dados.Exclui();
    }
    // Confirmed after the deletions, so that they do not stay behind as pending changes; the
    // cursor then goes back to the first row.
    p_Dados.ConfirmaAlteracoes();
    p_Dados.Primeiro();
    return true;
}

QString AvisoMaisLinhas(int p_Limite)
{
    return QStringLiteral("Exibidos os primeiros %1 registros localizados. Há mais registros: refine a pesquisa "
                          "para vê-los.")
        .arg(p_Limite);
}

QString AvisoRolarParaMais(int p_Pagina)
{
    return QStringLiteral("Exibidos os primeiros %1 registros localizados. Há mais registros: role a grade até o "
                          "fim para vê-los.")
        .arg(p_Pagina);
}

bool IdentificadorValido(const QString& p_Nome)
{
    // Takes "NOME" and "L.NOME" and refuses spaces, quotes, accented letters, a leading digit and
    // a second dot.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)?$"));
    return re.match(p_Nome).hasMatch();
}

// Hands the checked name back so that it can stand inside a concatenation. It throws before
// anything is appended, so a refused column leaves m_Texto as it was.
const QString& TCondicaoFiltro::Coluna(const QString& p_Coluna)
{
    if (!IdentificadorValido(p_Coluna))
        throw std::invalid_argument("coluna inválida na condição de filtro: " + p_Coluna.toStdString());
    return p_Coluna;
}

// The connectors bring their own spaces and do not check what came before: Where().Igual("A",
// 1).And().Nulo("B") gives " WHERE (A = 1) AND (B IS NULL)".
TCondicaoFiltro& TCondicaoFiltro::Where() { m_Texto += QStringLiteral(" WHERE "); return *this; }
TCondicaoFiltro& TCondicaoFiltro::And() { m_Texto += QStringLiteral(" AND "); return *this; }
TCondicaoFiltro& TCondicaoFiltro::Or() { m_Texto += QStringLiteral(" OR "); return *this; }
TCondicaoFiltro& TCondicaoFiltro::AbreParenteses() { m_Texto += QLatin1Char('('); return *this; }
TCondicaoFiltro& TCondicaoFiltro::FechaParenteses() { m_Texto += QLatin1Char(')'); return *this; }

// p_Operador and p_Valor are written as they come, so each caller quotes its text or turns its
// number into digits first. The parentheses keep the AND of a BETWEEN apart from the connectors.
TCondicaoFiltro& TCondicaoFiltro::Compara(const QString& p_Coluna, const QString& p_Operador, const QString& p_Valor)
{
    m_Texto += QLatin1Char('(') + Coluna(p_Coluna) + QLatin1Char(' ') + p_Operador + QLatin1Char(' ') + p_Valor +
               QLatin1Char(')');
    return *this;
}

TCondicaoFiltro& TCondicaoFiltro::Igual(const QString& c, const QString& t) { return Compara(c, QStringLiteral("="), QuotedStr(t)); }
TCondicaoFiltro& TCondicaoFiltro::Igual(const QString& c, qint64 n) { return Compara(c, QStringLiteral("="), QString::number(n)); }
TCondicaoFiltro& TCondicaoFiltro::IgualSemIndice(const QString& c, const QString& t)
{
    m_Texto += QLatin1Char('(') + Coluna(c) + QStringLiteral(" || '' = ") + QuotedStr(t) + QLatin1Char(')');
    return *this;
}
TCondicaoFiltro& TCondicaoFiltro::Diferente(const QString& c, const QString& t) { return Compara(c, QStringLiteral("<>"), QuotedStr(t)); }
TCondicaoFiltro& TCondicaoFiltro::Diferente(const QString& c, qint64 n) { return Compara(c, QStringLiteral("<>"), QString::number(n)); }
TCondicaoFiltro& TCondicaoFiltro::Maior(const QString& c, qint64 n) { return Compara(c, QStringLiteral(">"), QString::number(n)); }
TCondicaoFiltro& TCondicaoFiltro::Menor(const QString& c, qint64 n) { return Compara(c, QStringLiteral("<"), QString::number(n)); }
TCondicaoFiltro& TCondicaoFiltro::Comeca(const QString& c, const QString& t) { return Compara(c, QStringLiteral("LIKE"), QuotedStr(t + QLatin1Char('%'))); }
TCondicaoFiltro& TCondicaoFiltro::Nulo(const QString& c) { return Compara(c, QStringLiteral("IS"), QStringLiteral("NULL")); }

// Both ends belong to the range, and with de later than ate no row matches.
TCondicaoFiltro& TCondicaoFiltro::Entre(const QString& c, TDateTime de, TDateTime ate)
{
    return Compara(c, QStringLiteral("BETWEEN"),
                   QuotedStr(FormataDataHoraSQL(de)) + QStringLiteral(" AND ") + QuotedStr(FormataDataHoraSQL(ate)));
}

TCondicaoFiltro& TCondicaoFiltro::EntreNumeros(const QString& c, qint64 de, qint64 ate)
{
    return Compara(c, QStringLiteral("BETWEEN"), QString::number(de) + QStringLiteral(" AND ") + QString::number(ate));
}

TCondicaoFiltro& TCondicaoFiltro::EmLista(const QString& c, const QStringList& textos)
{
    QStringList q;
    for (const QString& t : textos)
        q << QuotedStr(t);
    // SQL does not allow an empty "IN ()"; "IN (NULL)" is valid and true for no row, so an empty
    // list finds nothing.
    if (q.isEmpty())
        q << QStringLiteral("NULL");
    return Compara(c, QStringLiteral("IN"), QLatin1Char('(') + q.join(QStringLiteral(", ")) + QLatin1Char(')'));
}
