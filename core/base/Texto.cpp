/*
 * Text helpers without shared state that return new values and leave their arguments alone. Apara
 * is the common trimming step of the filling, aligning and cutting routines, and
 * PrimeirosCaracteres the common cut of CortaEApara and AparaECorta. QuotedStr depends on
 * SeparadorScript, so that what it writes passes through SeparaScript in one piece.
 */
#include "core/base/Texto.h"

#include "core/base/ScriptSql.h"

QString Apara(const QString& p_Texto)
{
    qsizetype inicio = 0;
    qsizetype fim = p_Texto.size();
    while (inicio < fim && p_Texto[inicio].unicode() <= 0x20)
        ++inicio;
    while (fim > inicio && p_Texto[fim - 1].unicode() <= 0x20)
        --fim;
    return p_Texto.mid(inicio, fim - inicio);
}

// Both values are computed before the call, unlike with the ?: operator, so neither may rely on
// the condition being met.
QString IIF(bool p_Condicao, const QString& p_SeVerdadeiro, const QString& p_SeFalso)
{
    return p_Condicao ? p_SeVerdadeiro : p_SeFalso;
}

int IIF(bool p_Condicao, int p_SeVerdadeiro, int p_SeFalso)
{
    return p_Condicao ? p_SeVerdadeiro : p_SeFalso;
}

QString CompletaEsquerda(const QString& p_Texto, int p_Tamanho, QChar p_Caractere)
{
    if (p_Tamanho <= 0)
        return QString();
    const QString t = Apara(p_Texto);
    // Keeps the first characters even though the filling goes on the left: with "0" and length 3,
    // "7" gives "007" and "12345" gives "123".
    if (t.size() >= p_Tamanho)
        return t.left(p_Tamanho);
    return QString(p_Tamanho - t.size(), p_Caractere) + t;
}

QString CompletaDireita(const QString& p_Texto, int p_Tamanho, QChar p_Caractere)
{
    if (p_Tamanho <= 0)
        return QString();
    const QString t = Apara(p_Texto);
    if (t.size() >= p_Tamanho)
        return t.left(p_Tamanho);
    return t + QString(p_Tamanho - t.size(), p_Caractere);
}

QString AlinhaDireita(const QString& p_Texto, int p_Largura)
{
    const QString t = Apara(p_Texto);
    // This return also keeps the blank count below from going negative. For width 3, " 1234" comes
    // back with its leading blank.
    if (t.size() > p_Largura)
        return p_Texto;
    return QString(p_Largura - t.size(), QLatin1Char(' ')) + t;
}

bool SomenteNumeros(const QString& p_Texto)
{
    if (p_Texto.isEmpty())
        return false;
    // Compares with 0 to 9 directly, so decimal digits of other scripts are refused, as are signs
    // and blanks.
    for (QChar c : p_Texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

int ExtraiNumero(const QString& p_Texto)
{
    QString digitos;
    for (QChar c : p_Texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitos += c;
    // The conversion fails on no digits and on values above 2147483647, and both give 0; "AB12-3"
    // gives 123.
    bool ok = false;
    const int n = digitos.toInt(&ok);
    return ok ? n : 0;
}

bool ContemLetras(const QString& p_Texto)
{
    static const QString letras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÓÚÀÂÊÔÄÏÜÃÕÑÇ");
    // This is a substring search, so "BC" is accepted and "CA" is not. The empty text needs its
    // own test because it is contained in any string.
    return !p_Texto.isEmpty() && letras.contains(p_Texto.toUpper());
}

QString NumeroParaLetras(qint64 p_Numero)
{
    static const QString letras = QStringLiteral("ZABCDEFGHI");
    QString r;
    // The digit's value is the index into the letters; the minus sign of a negative number is no
    // digit and is skipped.
    for (QChar c : QString::number(p_Numero))
        if (c.isDigit())
            r += letras[c.digitValue()];
    return r;
}

QString IniciaisNome(const QString& p_Nome)
{
    QString nome = p_Nome.toUpper();
    // One blank replaces the particle and both its blanks, so the neighbouring words stay apart:
    // "Maria da Silva" gives MS. A particle that opens the name has no blank before it and counts
    // as a word.
    for (const char* particula : {" E ", " DE ", " DA ", " DAS ", " DOS "})
        nome.replace(QLatin1String(particula), QLatin1String(" "));
    // A blank is never an initial (a name with double blanks or a leading blank).
    QString r;
    for (qsizetype i = 0; i < nome.size(); ++i)
        if ((i == 0 || nome[i - 1] == QLatin1Char(' ')) && nome[i] != QLatin1Char(' '))
            r += nome[i];
    return r;
}

QString RemoveEspacosDuplos(const QString& p_Texto)
{
    if (!p_Texto.contains(QLatin1String("  ")))
        return p_Texto;
    QString r;
    r.reserve(p_Texto.size());
    // Starts as the null character, so a single leading blank is kept; a run of blanks shrinks to
    // its first one.
    QChar anterior;
    for (const QChar c : p_Texto) {
        if (c != QLatin1Char(' ') || anterior != QLatin1Char(' '))
            r += c;
        anterior = c;
    }
    return r;
}

QString RetiraPontoTraco(const QString& p_Texto)
{
    // Trimming comes last because removing the signs can expose blanks at the ends: "- 12.3 -"
    // gives "123".
    QString t = p_Texto;
    t.remove(QLatin1Char('-'));
    t.remove(QLatin1Char('.'));
    return Apara(t);
}

QString PrimeirosCaracteres(const QString& p_Texto, int p_Quantidade)
{
    if (p_Quantidade <= 0)
        return QString();
    qsizetype fim = 0;
    for (int n = 0; n < p_Quantidade && fim < p_Texto.size(); ++n) {
        // A surrogate pair counts as one character and is taken whole, so the cut never separates
        // its halves.
        const bool par = p_Texto.at(fim).isHighSurrogate() && fim + 1 < p_Texto.size() &&
                         p_Texto.at(fim + 1).isLowSurrogate();
        fim += par ? 2 : 1;
    }
    return p_Texto.left(fim);
}

QString CortaEApara(const QString& p_Texto, int p_Quantidade)
{
    // Cutting first lets leading blanks use up the quantity: "  abc" with 3 gives "a", where
    // AparaECorta gives "abc".
    return Apara(PrimeirosCaracteres(p_Texto, p_Quantidade));
}

QString AparaECorta(const QString& p_Texto, int p_Quantidade)
{
    return PrimeirosCaracteres(Apara(p_Texto), p_Quantidade);
}

QString RemoveCaractere(const QString& p_Texto, QChar p_Caractere)
{
    QString r = p_Texto;
    r.remove(p_Caractere);
    return r;
}

QString RemovePontuacao(const QString& p_Texto)
{
    QString r = p_Texto;
    for (QChar c : QStringLiteral(",-./:"))
        r.remove(c);
    return r;
}

QStringList SeparaTextoEmLista(const QString& p_Texto, QChar p_Separador)
{
    QStringList itens;
    qsizetype inicio = 0;
    // An item is added just when a separator is found, so with ";" the text "a;b;c" gives a and b,
    // and a text without separator gives an empty list.
    for (qsizetype fim = p_Texto.indexOf(p_Separador); fim >= 0; fim = p_Texto.indexOf(p_Separador, inicio)) {
        itens << p_Texto.mid(inicio, fim - inicio);
        inicio = fim + 1;
    }
    return itens;
}

namespace {

// The next character of an ascending run: a to z (without case) or 0 to 9.
bool Sucede(QChar p_Anterior, QChar p_Atual)
{
    const char16_t a = p_Anterior.toLower().unicode();
    const char16_t b = p_Atual.toLower().unicode();
    // The upper bounds keep z and 9 from being followed by the characters that come next in
    // Unicode.
    const bool letras = a >= u'a' && a < u'z' && b == a + 1;
    const bool digitos = a >= u'0' && a < u'9' && b == a + 1;
    return letras || digitos;
}

}  // namespace

bool PossuiSequenciaCaracteres(const QString& p_Texto, int p_Quantidade)
{
    if (p_Quantidade <= 0 || p_Texto.size() < p_Quantidade)
        return false;
    // Needed because the loop tests its counters from the second character on and would answer
    // false for a text of one character.
    if (p_Quantidade == 1)
        return true;
    int iguais = 1;
    int ascendentes = 1;
    // Both runs are counted side by side and restart at 1 when broken. In "1123" the equal run
    // reaches 2 and the ascending run 3. Equality minds case, ascent does not.
    for (qsizetype i = 1; i < p_Texto.size(); ++i) {
        iguais = p_Texto[i] == p_Texto[i - 1] ? iguais + 1 : 1;
        ascendentes = Sucede(p_Texto[i - 1], p_Texto[i]) ? ascendentes + 1 : 1;
        if (iguais >= p_Quantidade || ascendentes >= p_Quantidade)
            return true;
    }
    return false;
}

QString DescricaoAcessoUsuario(const QString& p_Acessos)
{
    static const std::pair<QChar, const char*> nomes[] = {
        {u'L', "Usuário Logado"},   {u'C', "Registro Civil"}, {u'T', "Tabelionato"},
        {u'F', "Firmas"},           {u'D', "Títulos e Documentos"},
        {u'J', "Pessoa Jurídica"},  {u'$', "Financeiro"},     {u'E', "Escrevente"},
        {u'@', "Tabelião"},
    };
    QStringList presentes;
    // The table sets the order, not the input: "CL" gives "Usuário Logado/Registro Civil". Letters
    // must match in case.
    for (const auto& [letra, nome] : nomes)
        if (p_Acessos.contains(letra))
            presentes << QString::fromUtf8(nome);
    return presentes.isEmpty() ? QStringLiteral("Supervisor") : presentes.join(QLatin1Char('/'));
}

QString QuotedStr(const QString& p_Texto)
{
    QString r = p_Texto;
    // Inner apostrophes are doubled before the enclosing ones are added, which would otherwise be
    // doubled too.
    r.replace(QLatin1Char('\''), QLatin1String("''"));
    r = QLatin1Char('\'') + r + QLatin1Char('\'');
    const QString sep = SeparadorScript();
    const qsizetype meio = sep.size() / 2;
    // Runs after the quoting, since the inserted apostrophes must really close and reopen the
    // literal. The search resumes at the inserted text, past the half already broken, so the loop
    // ends.
    for (qsizetype i = r.indexOf(sep); i >= 0; i = r.indexOf(sep, i + meio))
        r.insert(i + meio, QStringLiteral("' || '"));
    return r;
}

