/*
 * Models a row of UC_PERMISSOESEX, a right on one control of one form: it checks the fields before
 * a save, supplies the pieces of its query and creates blank or loaded objects. The viewer also
 * uses this class to describe its grid columns.
 */
#include "users/permissoes/UC_PermissoesexCTR.h"

#include "core/base/Texto.h"

bool TUC_PermissoesexCTR::PodeGravar(const QString& p_Operacao)
{
    // Only the other operations trim the fields and rebuild the two lists.
    if (p_Operacao == OP_EXCLUIR)
        return true;
    UCMODULO = Apara(UCMODULO);
    UCFORMULARIO = Apara(UCFORMULARIO);
    UCCOMPONENTE = Apara(UCCOMPONENTE);
    UCKEY = Apara(UCKEY);
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    // An empty key is listed as null; a zero id or an empty module, form or component is listed as
    // missing. The result stays true, so the lists carry the outcome.
    if (UCKEY.isEmpty())
        LISTA_NULOS << QStringLiteral("UCKEY");
    if (UCIDUSER == 0)
        LISTA_NAO_NULOS << QStringLiteral("UCIDUSER");
    if (UCMODULO.isEmpty())
        LISTA_NAO_NULOS << QStringLiteral("UCMODULO");
    if (UCFORMULARIO.isEmpty())
        LISTA_NAO_NULOS << QStringLiteral("UCFORMULARIO");
    if (UCCOMPONENTE.isEmpty())
        LISTA_NAO_NULOS << QStringLiteral("UCCOMPONENTE");
    return true;
}

void TUC_PermissoesexCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                                QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                                QString& p_FiltroInativo)
{
    p_Select = QStringLiteral("SELECT UCIDUSER, UCMODULO, UCFORMULARIO, UCCOMPONENTE, UCKEY");
    p_From = QStringLiteral("FROM UC_PERMISSOESEX");
    p_WhereFixo.clear();
    // Matches no rows, as UCIDUSER is mapped as not nullable.
    p_WhereFiltro = QStringLiteral("WHERE UCIDUSER IS NULL");
    p_Order = QStringLiteral("ORDER BY UCIDUSER");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TUC_PermissoesexCTR> TUC_PermissoesexCTR::CarregaObjeto(const QString& p_Codigo,
                                                                        const QString& p_Status,
                                                                        const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TUC_PermissoesexCTR>();
    // Anything but digits gives back a blank object without a query.
    if (!p_Codigo.isEmpty() && SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

std::unique_ptr<TUC_PermissoesexCTR> TUC_PermissoesexCTR::NovoRegistro()
{
    return std::make_unique<TUC_PermissoesexCTR>();
}
