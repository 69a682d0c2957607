/*
 * Checks a value band before it is saved, supplies the parts of the list query and loads one band
 * by its two-part key. The act that owns the band fills its ID_ATO in
 * TAtos_TJCTR::DefineGeneratorFinal, so that step must come before the check here, or ID_ATO is
 * still 0.
 */
#include "acts/tabela/Atos_FaixaCTR.h"

#include "acts/comum/ApoioAtos.h"
#include "core/base/Texto.h"

bool TAtos_FaixaCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    // INICIAL may be 0, since a first band can start there, but not negative; FINAL and VALOR
    // count as missing at 0.
    MarcaColunas(LISTA_NAO_NULOS, {{"ID_ATO", ID_ATO == 0},
                                                     {"ID_FAIXA", ID_FAIXA == 0},
                                                     {"INICIAL", INICIAL < Currency()},
                                                     {"FINAL", FINAL == Currency()},
                                                     {"VALOR", VALOR == Currency()}});
    return true;
}

void TAtos_FaixaCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                           QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                           QString& p_FiltroInativo)
{
    p_Select = QStringLiteral("SELECT ID_ATO, ID_FAIXA, INICIAL, FINAL, VALOR");
    p_From = QStringLiteral("FROM ATOS_FAIXA");
    p_WhereFixo.clear();
    // The key column does not take null, so this filter matches no row.
    p_WhereFiltro = QStringLiteral("WHERE ID_ATO IS NULL");
    p_Order = QStringLiteral("ORDER BY ID_ATO, ID_FAIXA");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TAtos_FaixaCTR> TAtos_FaixaCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                              const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TAtos_FaixaCTR>();
    const QStringList partes = p_Codigo.split(QLatin1Char(';'));
    // "12;3" becomes ID_ATO = 12 AND ID_FAIXA = 3. For a key of another shape no query runs and
    // the caller gets a new object, not null.
    if (partes.size() == 2 && SomenteNumeros(partes[0]) && SomenteNumeros(partes[1]))
        Consultar(*objeto, QString(), p_Status, p_ListaDeCampos,
                  QStringLiteral("ID_ATO = ") + partes[0] + QStringLiteral(" AND ID_FAIXA = ") + partes[1]);
    return objeto;
}
