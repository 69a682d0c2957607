/*
 * Holds the table of text buttons by module and the rules for storing a standard text. A new
 * record gets its code in two steps: NovoRegistro() works out a number to show, and
 * DefineGeneratorFinal() draws the one that is stored. PodeGravar() tidies the fields and lists
 * the missing ones before that.
 */
#include "registers/textos/TextoPadraoCTR.h"

#include "core/base/Texto.h"

namespace {

// The names are kept in upper case because the stored OBJETOCAMPO is compared with them. The order
// within a module is the order the form lists them in.
const TBotaoTextoPadrao BOTOES[] = {
    {"C", "BTBTNOBSPROCESSO", "Observações"},
    {"C", "BTBTNTESTEMUNHACASAMENTO", "Testemunha Casamento"},
    {"C", "BTBTNTESTEMUNHAPROCESSO", "Testemunha Processo"},
    {"C", "BTBTNAVERBACASAMENTO", "Averbações"},
    {"C", "SPDBTNANOTACAO", "Anotação Regime"},
    {"N", "SPDBTNPADRAOROGONASC", "A Rogo"},
    {"N", "SPDBTNPADMANDADONASC", "Mandado"},
    {"N", "SPDBTNPADRAOOBSNASC", "Observações"},
    {"N", "SPDBTNAVERBANASC", "Averbações"},
    {"O", "BTBTNOBSERVACAO", "Observações"},
    {"O", "BTBTNAVERBAOBITO", "Averbações"},
};

}  // namespace

QList<TBotaoTextoPadrao> BotoesTextoPadrao(const QString& p_Modulo)
{
    QList<TBotaoTextoPadrao> botoes;
    for (const TBotaoTextoPadrao& b : BOTOES)
        if (p_Modulo == QLatin1String(b.modulo))
            botoes << b;
    return botoes;
}

bool TTextoPadraoCTR::PodeGravar(const QString& p_Operacao)
{
    // A deletion needs no field filled in.
    if (p_Operacao == OP_EXCLUIR)
        return true;
    OBJETOCAMPO = Apara(OBJETOCAMPO);
    TEXTO = Apara(TEXTO);
    // Emptied first, so that names from an earlier attempt do not stay in the lists.
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    // Only 0 counts as missing; the -1 of an insertion passes and is replaced in
    // DefineGeneratorFinal().
    if (CODTEXTO == 0)
        LISTA_NAO_NULOS << QStringLiteral("CODTEXTO");
    if (MODULO.isEmpty())
        LISTA_NAO_NULOS << QStringLiteral("MODULO");
    if (OBJETOCAMPO.isEmpty())
        LISTA_NAO_NULOS << QStringLiteral("OBJETOCAMPO");
    if (TEXTO.isEmpty())
        LISTA_NAO_NULOS << QStringLiteral("TEXTO");
    return true;
}

void TTextoPadraoCTR::DefineGeneratorFinal()
{
    if (CODTEXTO <= 0)
        CODTEXTO = int(RetornaGenerator(*this, 1));
}

void TTextoPadraoCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                            QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                            QString& p_FiltroInativo)
{
    p_Select = QStringLiteral("SELECT TEXTO, CASE WHEN MODULO = 'C' THEN 'CASAMENTO' WHEN MODULO = 'N' THEN "
                              "'NASCIMENTO'  WHEN MODULO = 'O' THEN 'ÓBITO' END AS MODULO, CODTEXTO");
    p_From = QStringLiteral("FROM TEXTOPADRAO");
    p_WhereFixo.clear();
    // CODTEXTO is the key and may not be null, so this filter selects no row.
    p_WhereFiltro = QStringLiteral("WHERE CODTEXTO IS NULL");
    p_Order = QStringLiteral("ORDER BY TEXTO");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TTextoPadraoCTR> TTextoPadraoCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                                const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TTextoPadraoCTR>();
    // A code that SomenteNumeros() turns down skips the query, and the caller gets an object with
    // its initial values, not a null pointer.
    if (SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

std::unique_ptr<TTextoPadraoCTR> TTextoPadraoCTR::NovoRegistro()
{
    auto objeto = std::make_unique<TTextoPadraoCTR>();
    // This number is only a preview: the form sends -1 when it saves an insertion.
    objeto->CODTEXTO = int(RetornaGenerator(*objeto, 0) + 1);
    return objeto;
}
