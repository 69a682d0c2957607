/*
 * Loads and starts paternity records, prepares them for saving and supplies the SQL parts of their
 * archive search. PodeGravar works on the object's own fields, trimming them in place, and leaves
 * its findings in the null lists rather than in its result.
 */
#include "birth/paternidade/PaternidadeCTR.h"

#include "core/base/Texto.h"
#include "core/data/ListasNulos.h"

#include <utility>

std::unique_ptr<TPaternidadeCTR> TPaternidadeCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                                const QString& p_ListaDeCampos)
{
    return CarregaPorCodigo<TPaternidadeCTR>(p_Codigo, p_Status, p_ListaDeCampos);
}

std::unique_ptr<TPaternidadeCTR> TPaternidadeCTR::NovoRegistro()
{
    auto objeto = std::make_unique<TPaternidadeCTR>();
    objeto->CODPATERNIDADE = int(RetornaGenerator(*objeto, 0) + 1);
    objeto->ESTADOCIVIL = QStringLiteral("S");
    return objeto;
}

bool TPaternidadeCTR::PodeGravar(const QString& p_Operacao)
{
    // A deletion passes at once and leaves the fields and lists untouched.
    if (p_Operacao == OP_EXCLUIR)
        return true;
    // Trimming comes first so that the lists are built from the trimmed texts. OBSERVACAO is not
    // among them and keeps its outer blanks.
    for (QString* t : {&NOME, &ENDERECO, &NUMEROPREDIO, &COMPLEMENTO, &BAIRRO, &CEP, &PROFISSAO, &DDD, &TELEFONE,
                       &DOCUMENTO, &AVOPATERNO, &AVOPATERNA, &ESTADOCIVIL})
        *t = Apara(*t);
    DefineListasNulos(*this,
                      {"ENDERECO", "NUMEROPREDIO", "COMPLEMENTO", "BAIRRO", "CEP", "PROFISSAO", "DDD", "TELEFONE",
                       "DOCUMENTO", "AVOPATERNO", "AVOPATERNA", "OBSERVACAO", "CODCIDADE"},
                      {"CODPATERNIDADE", "NOME", "CODNASCIMENTO", "ESTADOCIVIL", "CODCIDADE_1"});
    // A birth or a city of residence below 0 is none either.
    for (const auto& [coluna, valor] : {std::pair{"CODNASCIMENTO", CODNASCIMENTO}, {"CODCIDADE_1", CODCIDADE_1}})
        if (valor < 0 && !LISTA_NAO_NULOS.contains(QLatin1String(coluna)))
            LISTA_NAO_NULOS << QString::fromLatin1(coluna);
    // The result is true even with entries in LISTA_NAO_NULOS, so a caller has to look at that
    // list for missing columns.
    return true;
}

void TPaternidadeCTR::DefineGeneratorFinal()
{
    if (CODPATERNIDADE <= 0)
        CODPATERNIDADE = int(RetornaGenerator(*this, 1));
}

void TPaternidadeCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                            QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                            QString& p_FiltroInativo)
{
    // Both tables have a NOME, so the child's gets an alias; NOME_NASCIDO and FV match the
    // calculated fields of the mapping.
    p_Select = QStringLiteral("SELECT N.NOME AS NOME_NASCIDO, P.NOME, N.LIVRONASCIMENTO, N.FOLHANASCIMENTO, "
                              "N.FRENTEVERSO AS FV, N.ORDEMNASCIMENTO, P.CODPATERNIDADE");
    p_From = QStringLiteral("FROM PATERNIDADE P JOIN NASCIMENTO N ON (P.CODNASCIMENTO = N.CODNASCIMENTO)");
    p_WhereFixo.clear();
    // The key is never null, so this starting filter selects no row.
    p_WhereFiltro = QStringLiteral("WHERE CODPATERNIDADE IS NULL");
    p_Order = QStringLiteral("ORDER BY NOME_NASCIDO");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}
