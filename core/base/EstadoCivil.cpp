/*
 * Turns stored codes into the Portuguese wording of the printed texts, from two constant tables
 * and a chain of comparisons. No lookup fails on an unknown code: marital status falls back to
 * single, the property regime to NÃO INFORMADO, and the marriage item lists to an empty text.
 */
#include "core/base/EstadoCivil.h"

namespace {

// A row is found by its letter or by its digit. The texts are UTF-8 bytes, so the accented ones
// must be read with fromUtf8.
struct TEstadoCivil {
    const char* letra;
    const char* digito;
    const char* masculino;
    const char* feminino;
};

const TEstadoCivil g_Estados[] = {
    {"C", "2", "CASADO", "CASADA"},
    {"V", "3", "VIÚVO", "VIÚVA"},
    {"D", "6", "DIVORCIADO", "DIVORCIADA"},
    {"Q", "7", "DESQUITADO", "DESQUITADA"},
    {"J", "4", "SEPARADO JUDICIALMENTE", "SEPARADA JUDICIALMENTE"},
    {"U", "5", "UNIÃO ESTÁVEL", "UNIÃO ESTÁVEL"},
    {"I", "9", "IGNORADO", "IGNORADO"},
    {"", "0", "NADA CONSTA", "NADA CONSTA"},
};

// The item list is the key and is compared character by character, blanks included: "1, 3 e 4" is
// found, "1,3 e 4" is not.
struct THabilitacao {
    const char* itens;
    const char* romanos;
    const char* documentos;
};

// The list "1, 2 e 4" has no document text of its own: the marriage print
// leaves TEXTOINCISOS empty for it.
const THabilitacao g_Habilitacoes[] = {
    {"1, 2 e 4", "I, II e IV", ""},
    {"1,2,3 e 4", "I, II, III e IV",
     "provas de idade, consentimento, declaração de inexistência de impedimentos e declaração dos contraentes"},
    {"1,2,4 e 5", "I, II, IV e V",
     "provas de idade, declaração dos contraentes, declaração de inexistência de impedimentos e prova do estado "
     "civil"},
    {"1,2,3,4 e 5", "I, II, III, IV e V",
     "provas de idade, consentimento, declaração de inexistência de impedimentos, declaração dos contraentes e "
     "prova do estado civil"},
    {"1, 3 e 4", "I, III e IV",
     "provas de idade, declaração de inexistência de impedimentos e declaração dos contraentes"},
    {"1, 3, 4 e 5", "I, III, IV e V",
     "provas de idade, declaração de inexistência de impedimentos, declaração dos contraentes e prova do estado "
     "civil"},
};

// The pointer leads into the constant table, so the caller must not free it; null means that the
// list is unknown.
const THabilitacao* Habilitacao(const QString& p_Itens)
{
    for (const THabilitacao& h : g_Habilitacoes)
        if (p_Itens == QString::fromUtf8(h.itens))
            return &h;
    return nullptr;
}

}  // namespace

QString DescricaoEstadoCivil(const QString& p_Codigo, const QString& p_Sexo)
{
    // Only a capital F selects the feminine form; an empty or other value gives the masculine.
    const bool feminino = p_Sexo == QLatin1String("F");
    // The test of the letter's first character keeps an empty code from matching the last row,
    // whose letter is empty. That row is reached by "0" alone, and an empty code goes on to the
    // fallback below.
    for (const TEstadoCivil& e : g_Estados)
        if ((*e.letra && p_Codigo == QLatin1String(e.letra)) || p_Codigo == QLatin1String(e.digito))
            return QString::fromUtf8(feminino ? e.feminino : e.masculino);
    // "S", the status NovoRegistro sets, has no row and gets its wording here, as does any unknown
    // code.
    return feminino ? QStringLiteral("SOLTEIRA") : QStringLiteral("SOLTEIRO");
}

QString DescricaoRegimeBens(const QString& p_Codigo)
{
    if (p_Codigo == QLatin1String("CP"))
        return QStringLiteral("COMUNHÃO PARCIAL DE BENS");
    if (p_Codigo == QLatin1String("CU"))
        return QStringLiteral("COMUNHÃO UNIVERSAL DE BENS");
    if (p_Codigo == QLatin1String("PF"))
        return QStringLiteral("PARTICIPAÇÃO FINAL NOS AQUESTOS");
    if (p_Codigo == QLatin1String("SB"))
        return QStringLiteral("SEPARAÇÃO DE BENS");
    if (p_Codigo == QLatin1String("SO"))
        return QStringLiteral("SEPARAÇÃO OBRIGATÓRIA DE BENS");
    return QStringLiteral("NÃO INFORMADO");
}

QString ItensEmRomanos(const QString& p_Itens)
{
    const THabilitacao* h = Habilitacao(p_Itens);
    return h ? QString::fromUtf8(h->romanos) : QString();
}

QString DocumentosHabilitacao(const QString& p_Itens)
{
    const THabilitacao* h = Habilitacao(p_Itens);
    // An empty text means either an unknown list or "1, 2 e 4"; ItensEmRomanos tells them apart,
    // being empty only for the unknown one.
    return h ? QString::fromUtf8(h->documentos) : QString();
}
