/*
 * Holds the rules of a security level: which levels are mandatory, what must be filled in before
 * saving, and how supervisor kinds map to letters. The TIPOS table feeds both the names offered
 * and the letter looked up for a name, while the select statement spells the kinds out again in
 * SQL. SetOldValue keeps a pointer that CopiaNivelSeguranca hands back later.
 */
#include "users/liberacao/UC_NivelSegurancaCTR.h"

#include "core/base/Texto.h"

#include <array>
#include <utility>

namespace {

// Not owned here: the object passed to SetOldValue must still exist when CopiaNivelSeguranca's
// result is used. It is null until the first call.
TUC_NivelSegurancaCTR* g_Copia = nullptr;

// The names double as lookup keys, so a changed name must match what is passed to
// RetornaLetraTipoSupervisor. A new kind or letter also needs a term in the select of
// CarregaSelectConsulta.
const std::array<std::pair<const char*, const char*>, 8> TIPOS = {{
    {"REGISTRO CIVIL", "C"},
    {"TABELIONATO", "T"},
    {"FIRMAS", "F"},
    {"TÍTULOS E DOCUMENTOS", "D"},
    {"PESSOA JURÍDICA", "J"},
    {"FINANCEIRO", "$"},
    {"ESCREVENTE", "E"},
    {"TABELIÃO", "@"},
}};

}  // namespace

TUC_NivelSegurancaCTR* CopiaNivelSeguranca()
{
    return g_Copia;
}

bool TUC_NivelSegurancaCTR::NivelObrigatorio(int p_CodNivel)
{
    // Levels 52, 53 and 58 to 61, both ends included; 54 to 57 are not mandatory.
    return p_CodNivel == 52 || p_CodNivel == 53 || (p_CodNivel >= 58 && p_CodNivel <= 61);
}

bool TUC_NivelSegurancaCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    FORMULARIO = Apara(FORMULARIO);
    DESCRICAO = Apara(DESCRICAO);
    // The forced values are set before the empty check, so they also satisfy it. Level 59 arriving
    // with PEDESENHA "N" is stored with "S".
    if (NivelObrigatorio(CODNIVEL)) {
        PEDESENHA = QStringLiteral("S");
        JUSTIFICA = QStringLiteral("S");
    }
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    if (CODNIVEL == 0)
        LISTA_NAO_NULOS << QStringLiteral("CODNIVEL");
    // Pointers are kept instead of copies, so the loop reads the values as they stand after the
    // trimming and forcing above.
    const std::pair<const QString*, const char*> obrigatorios[] = {
        {&FORMULARIO, "FORMULARIO"}, {&DESCRICAO, "DESCRICAO"}, {&PEDESENHA, "PEDESENHA"},
        {&SUPERVISOR, "SUPERVISOR"}, {&JUSTIFICA, "JUSTIFICA"},
    };
    for (const auto& [valor, nome] : obrigatorios)
        if (valor->isEmpty())
            LISTA_NAO_NULOS << QString::fromLatin1(nome);
    return true;
}

void TUC_NivelSegurancaCTR::SetOldValue(TModel& p_Copia)
{
    // A model of another class turns the remembered copy into null rather than a wrong pointer.
    g_Copia = dynamic_cast<TUC_NivelSegurancaCTR*>(&p_Copia);
}

void TUC_NivelSegurancaCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                                  QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                                  QString& p_FiltroInativo)
{
    // TITULOSUPERVISOR is built in the query: each letter found adds its name and a slash.
    // SUPERVISOR "CT" gives "REGISTRO CIVIL/TABELIONATO/". The order is that of these terms, with
    // FINANCEIRO first, not that of TIPOS.
    p_Select = QStringLiteral(
        "SELECT FORMULARIO, CODNIVEL, DESCRICAO, PEDESENHA, "
        " TRIM(IIF(SUPERVISOR CONTAINING '$', 'FINANCEIRO/', '')) || "
        " TRIM(IIF(SUPERVISOR CONTAINING 'C', 'REGISTRO CIVIL/', '')) || "
        " TRIM(IIF(SUPERVISOR CONTAINING 'T', 'TABELIONATO/', '')) || "
        " TRIM(IIF(SUPERVISOR CONTAINING 'F', 'FIRMAS/', '')) || "
        " TRIM(IIF(SUPERVISOR CONTAINING 'D', 'TÍTULOS E DOCUMENTOS/', '')) || "
        " TRIM(IIF(SUPERVISOR CONTAINING 'J', 'PESSOA JURÍDICA/', '')) || "
        " TRIM(IIF(SUPERVISOR CONTAINING 'E', 'ESCREVENTE/', '')) || "
        " TRIM(IIF(SUPERVISOR CONTAINING '@', 'TABELIÃO/', '')) AS TITULOSUPERVISOR, "
        " SUPERVISOR, JUSTIFICA");
    p_From = QStringLiteral("FROM UC_NIVELSEGURANCA");
    p_WhereFixo.clear();
    // The key may not be null, so this filter alone selects no row.
    p_WhereFiltro = QStringLiteral("WHERE CODNIVEL IS NULL");
    p_Order = QStringLiteral("ORDER BY FORMULARIO");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TUC_NivelSegurancaCTR> TUC_NivelSegurancaCTR::CarregaObjeto(const QString& p_Codigo,
                                                                            const QString& p_Status,
                                                                            const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TUC_NivelSegurancaCTR>();
    // A code that is empty or not numeric returns a new object without querying.
    if (!p_Codigo.isEmpty() && SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

QStringList TUC_NivelSegurancaCTR::CarregaTipoSupervisor()
{
    QStringList nomes;
    for (const auto& [nome, letra] : TIPOS)
        nomes << QString::fromUtf8(nome);
    return nomes;
}

QString TUC_NivelSegurancaCTR::RetornaLetraTipoSupervisor(const QString& p_Tipo)
{
    // The comparison is exact, accents and case included: "TABELIÃO" gives "@", but "Tabelião"
    // gives an empty string.
    for (const auto& [nome, letra] : TIPOS)
        if (p_Tipo == QString::fromUtf8(nome))
            return QString::fromLatin1(letra);
    return QString();
}
