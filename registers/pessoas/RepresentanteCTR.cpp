/*
 * Prepares representative records for saving, listing and loading. PodeGravar sorts zero codes
 * into two lists, CarregaSelectConsulta hands out the query in pieces, and CarregaObjeto returns a
 * new object, filled through Consultar when the code is numeric.
 */
#include "registers/pessoas/RepresentanteCTR.h"

#include "core/base/Texto.h"

bool TRepresentanteCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    // A role of 0 goes to the nullable list and a zero key to the other; the result is true either
    // way.
    if (CODFUNCAO == 0)
        LISTA_NULOS << QStringLiteral("CODFUNCAO");
    if (CODCLIENTE_1 == 0)
        LISTA_NAO_NULOS << QStringLiteral("CODCLIENTE_1");
    if (CODCLIENTE == 0)
        LISTA_NAO_NULOS << QStringLiteral("CODCLIENTE");
    return true;
}

void TRepresentanteCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                              QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                              QString& p_FiltroInativo)
{
    p_Select = QStringLiteral("SELECT R.CODCLIENTE_1, R.CODCLIENTE, R.CODFUNCAO, CLI.NOME, F.DESCRICAO, F.PROCURADOR ");
    // CLI is joined on CODCLIENTE_1, so NOME is the representative's name, not that of the one
    // represented.
    p_From = QStringLiteral("FROM REPRESENTANTE R JOIN CLIENTE CLI ON (R.CODCLIENTE_1 = CLI.CODCLIENTE) JOIN FUNCAO F "
                            "ON (R.CODFUNCAO = F.CODFUNCAO)");
    p_WhereFixo.clear();
    p_WhereFiltro = QStringLiteral("WHERE CODCLIENTE IS NULL");
    p_Order = QStringLiteral("ORDER BY CODCLIENTE");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TRepresentanteCTR> TRepresentanteCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                                    const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TRepresentanteCTR>();
    // Any other code skips the query, so the caller gets a blank object, never a null pointer.
    if (SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}
