/*
 * Checks and loads rows of PARAMETRO_SISTEMA. Before a write, PodeGravar sorts the empty columns
 * into LISTA_NULOS and a missing key into LISTA_NAO_NULOS, while the factories hand the caller an
 * object it owns, whether or not a row was read into it.
 */
#include "registers/configuracoes/Parametro_SistemaCTR.h"

#include "core/base/Texto.h"

bool TParametro_SistemaCTR::PodeGravar(const QString& p_Operacao)
{
    // A delete needs no column values, so both lists stay as they were.
    if (p_Operacao == OP_EXCLUIR)
        return true;
    CAMPO_VAR = Apara(CAMPO_VAR);
    IDENTIFICADOR = Apara(IDENTIFICADOR);
    // The lists belong to the object: without clearing, a second call would repeat the names of
    // the first.
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    // Zero counts as empty here: CAMPO_INT == 0 is listed just like a blank CAMPO_VAR.
    const std::pair<const char*, bool> nulos[] = {
        {"CAMPO_INT", CAMPO_INT == 0},          {"CAMPO_VAR", CAMPO_VAR.isEmpty()},
        {"CAMPO_NUM", CAMPO_NUM == Currency()}, {"CAMPO_BLOB_ARQ", CAMPO_BLOB_ARQ.isEmpty()},
        {"CAMPO_BLOB_TXT", CAMPO_BLOB_TXT.isEmpty()}, {"IDENTIFICADOR", IDENTIFICADOR.isEmpty()}};
    for (const auto& [coluna, vazio] : nulos)
        if (vazio)
            LISTA_NULOS << QString::fromLatin1(coluna);
    if (ID_PARAMETRO == 0)
        LISTA_NAO_NULOS << QStringLiteral("ID_PARAMETRO");
    return true;
}

void TParametro_SistemaCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                                  QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                                  QString& p_FiltroInativo)
{
    p_Select = QStringLiteral(
        "SELECT ID_PARAMETRO, CAMPO_INT, CAMPO_VAR, CAMPO_NUM, CAMPO_BLOB_ARQ, CAMPO_BLOB_TXT, IDENTIFICADOR");
    p_From = QStringLiteral("FROM PARAMETRO_SISTEMA");
    p_WhereFixo.clear();
    // The key cannot be null, so this filter selects no row by itself.
    p_WhereFiltro = QStringLiteral("WHERE ID_PARAMETRO IS NULL");
    p_Order = QStringLiteral("ORDER BY ID_PARAMETRO");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TParametro_SistemaCTR> TParametro_SistemaCTR::CarregaObjeto(const QString& p_Codigo,
                                                                           const QString& p_Status,
                                                                           const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TParametro_SistemaCTR>();
    if (!p_Codigo.isEmpty() && SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

std::unique_ptr<TParametro_SistemaCTR> TParametro_SistemaCTR::NovoRegistro()
{
    return std::make_unique<TParametro_SistemaCTR>();
}
