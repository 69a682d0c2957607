/*
 * Builds a book's designation from its kind, its number and a format code. Formata finds the
 * kind's letter, then either puts a sign between letter and number or lets RetornaComposicao lay
 * out the whole text. FormataRegistro does the same but leaves deeds and powers of attorney as
 * bare numbers. The global functions at the end pass their arguments on, and the two that format a
 * whole book first fetch the kind's code through MascaraDoTipo.
 */
#include "acts/movimento/LivroSigEx.h"

#include "core/state/Cartorio.h"

#include <QHash>

namespace {

// A code that is empty or no number counts as 0.
int NumeroCodigo(const QString& p_CodMascara)
{
    bool ok = false;
    const int n = p_CodMascara.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// The match is exact, accents and capitals included. An unlisted kind gives an empty string, which
// Formata takes as the sign to return the bare number.
QString Letra(const QString& p_Tipo)
{
    static const QHash<QString, QString> letras{
        {QStringLiteral("NASCIMENTO"), QStringLiteral("A")}, {QStringLiteral("CASA_CIVIL"), QStringLiteral("B")},
        {QStringLiteral("RELIGIOSO"), QStringLiteral("B")},  {QStringLiteral("OBITO"), QStringLiteral("C")},
        {QStringLiteral("NATIMORTO"), QStringLiteral("C")},  {QStringLiteral("LIVROE"), QStringLiteral("E")},
        {QStringLiteral("ESCRITURA"), QStringLiteral("E")},  {QStringLiteral("PROCURAÇÃO"), QStringLiteral("P")}};
    return letras.value(p_Tipo);
}

bool EhNotas(const QString& p_Tipo)
{
    // The accented name needs QStringLiteral: QLatin1String would read its UTF-8 bytes one by one
    // and never match.
    return p_Tipo == QLatin1String("ESCRITURA") || p_Tipo == QStringLiteral("PROCURAÇÃO");
}

}  // namespace

namespace LivroSigEx {

QString RetornaSinal(const QString& p_CodMascara)
{
    // Keys are compared as text, so the leading zero counts: "5" or " 05" finds nothing and gives
    // an empty sign.
    static const QHash<QString, QString> sinais{
        {"02", "0"},      {"03", "00"},      {"04", "-"},      {"05", "-0"},      {"06", "-00"},
        {"07", "AUX"},    {"08", "AUX0"},    {"09", "AUX00"},  {"10", "AUX-"},    {"11", "AUX-0"},
        {"12", "AUX-00"}, {"13", "-AUX"},    {"14", "-AUX0"},  {"15", "-AUX00"},  {"25", "-AUX-"},
        {"26", "-AUX-0"}, {"27", "-AUX-00"}};
    return sinais.value(p_CodMascara);
}

QString RetornaComposicao(const QString& p_CodMascara, const QString& p_Letra, const QString& p_NumLivro)
{
    const QString& l = p_Letra;
    const QString& n = p_NumLivro;
    // Only a code of exactly two characters is read as a number; "019" becomes -1 and falls to the
    // bare number instead of passing for 19.
    const int codigo = p_CodMascara.size() == 2 ? NumeroCodigo(p_CodMascara) : -1;
    switch (codigo) {
    case 16: return n + l;
    case 17: return "0" + n + l;
    case 18: return "00" + n + l;
    case 19: return n + "-" + l;
    case 20: return "0" + n + "-" + l;
    case 21: return "00" + n + "-" + l;
    // Alone among the listed codes from 16 to 23, this one leaves the letter out: book 12 gives
    // "0012".
    case 23: return "00" + n;
    // From here to 33 the letter is not part of the result; Formata puts it in front for the kinds
    // that need it.
    case 28: return "-" + n + "-AUX";
    case 29: return "-0" + n + "-AUX";
    case 30: return "-00" + n + "-AUX";
    case 31: return "-" + n + " AUX";
    case 32: return "-0" + n + " AUX";
    case 33: return "-00" + n + " AUX";
    default: return n;
    }
}

QString Formata(const QString& p_Tipo, const QString& p_NumeroLivro, const QString& p_CodMascara)
{
    const QString n = p_NumeroLivro.trimmed();
    const QString letra = Letra(p_Tipo);
    if (letra.isEmpty())
        return n;
    const int codigo = NumeroCodigo(p_CodMascara);
    // Must come before the general case, as RetornaSinal knows no code from 28 to 33. RELIGIOSO,
    // book 12, code "29" gives "B" + "-012-AUX".
    if ((p_Tipo == QLatin1String("NATIMORTO") || p_Tipo == QLatin1String("RELIGIOSO")) && codigo >= 28 && codigo <= 33)
        return letra + RetornaComposicao(p_CodMascara, letra, n);
    // Here the composition places the letter itself, so none is added: ESCRITURA, book 12, code
    // "19" gives "12-E". Code "07" has no composition and gives just "12".
    if (EhNotas(p_Tipo) && codigo > 6)
        return RetornaComposicao(p_CodMascara, letra, n);
    // The usual form: NASCIMENTO, book 12, code "05" gives "A" + "-0" + "12", that is "A-012".
    return letra + RetornaSinal(p_CodMascara) + n;
}

QString FormataRegistro(const QString& p_Tipo, const QString& p_NumeroLivro, const QString& p_CodMascara)
{
    if (EhNotas(p_Tipo))
        return p_NumeroLivro.trimmed();
    return Formata(p_Tipo, p_NumeroLivro, p_CodMascara);
}

QString MascaraDoTipo(const QString& p_Tipo)
{
    // Holds pointers, not copies, so each call reads the codes TCartorio has at that moment.
    const std::pair<const char*, const QString*> mascaras[] = {
        {"NASCIMENTO", &TCartorio::MascaraNascimento}, {"CASA_CIVIL", &TCartorio::MascaraCasamentoCivil},
        {"RELIGIOSO", &TCartorio::MascaraCasamentoReligioso}, {"OBITO", &TCartorio::MascaraObito},
        {"NATIMORTO", &TCartorio::MascaraNatimorto}, {"LIVROE", &TCartorio::MascaraLivroE},
        {"ESCRITURA", &TCartorio::MascaraEscritura}, {"PROCURAÇÃO", &TCartorio::MascaraProcesso}};
    for (const auto& [tipo, mascara] : mascaras)
        if (p_Tipo == QString::fromUtf8(tipo))
            return *mascara;
    return QString();
}

}  // namespace LivroSigEx

QString FormataLivro_SIG_EX(const QString& p_Tipo, const QString& p_NumeroLivro)
{
    return LivroSigEx::Formata(p_Tipo, p_NumeroLivro, LivroSigEx::MascaraDoTipo(p_Tipo));
}

QString RetornaSinalLivro_SIG_EX(const QString& p_CodMascara)
{
    return LivroSigEx::RetornaSinal(p_CodMascara);
}

QString RetornaLivroEscr_Proc_SG_EX(const QString& p_CodMascara, const QString& p_Letra, const QString& p_NumLivro)
{
    return LivroSigEx::RetornaComposicao(p_CodMascara, p_Letra, p_NumLivro);
}

QString FormataLivroRegistro_SIG_EX(const QString& p_Tipo, const QString& p_NumeroLivro)
{
    return LivroSigEx::FormataRegistro(p_Tipo, p_NumeroLivro, LivroSigEx::MascaraDoTipo(p_Tipo));
}

QString RetornaSinalLivroRegistro_SIG_EX(const QString& p_CodMascara)
{
    return LivroSigEx::RetornaSinal(p_CodMascara);
}

QString RetornaLivroAuxiliarRegistro_SIG_EX(const QString& p_CodMascara, const QString& p_Letra,
                                            const QString& p_NumLivro)
{
    return LivroSigEx::RetornaComposicao(p_CodMascara, p_Letra, p_NumLivro);
}
