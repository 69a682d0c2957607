/*
 * Prepares rows of ATEND_ATOS_AUX for saving, loading and searching through the TModel base.
 * NovoRegistro supplies defaults and a provisional key, PodeGravar tidies the fields and marks the
 * columns that need null treatment, and DefineGeneratorFinal draws a key when the object has none.
 */
#include "acts/atendimento/Atend_Atos_AuxCTR.h"

#include "acts/comum/ApoioAtos.h"
#include "core/base/Texto.h"

// Does not refuse a save: both paths return true, and the checks only feed the two lists. They are
// cleared first because they belong to the object and would otherwise keep marks from an earlier
// save.
bool TAtend_Atos_AuxCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    DESCRICAO = Apara(DESCRICAO);
    if (Apara(COPIA_AUTENTICADA).isEmpty())
        COPIA_AUTENTICADA = QStringLiteral("N");
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    // A negative VALOR marks the column, while 0 is a real value and stays: -0.01 is marked, 0.00
    // is not.
    MarcaColunas(LISTA_NULOS, {{"DESCRICAO", DESCRICAO.isEmpty()},
                               {"DEB_CRED", Apara(DEB_CRED).isEmpty()},
                               {"PADRAO", Apara(PADRAO).isEmpty()},
                               {"STATUS", Apara(STATUS).isEmpty()},
                               {"TIPOIMPRESSAO", Apara(TIPOIMPRESSAO).isEmpty()},
                               {"COPIA_AUTENTICADA", Apara(COPIA_AUTENTICADA).isEmpty()},
                               {"VALOR", VALOR < Currency()}});
    MarcaColunas(LISTA_NAO_NULOS, {{"CODATO_AUX", CODATO_AUX == 0}});
    return true;
}

void TAtend_Atos_AuxCTR::DefineGeneratorFinal()
{
    // A positive key is kept, including the provisional one from NovoRegistro. To draw a number
    // from the generator the key must be 0 or less at this point.
    if (CODATO_AUX <= 0)
        CODATO_AUX = int(RetornaGenerator(*this, 1));
}

void TAtend_Atos_AuxCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                               QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                               QString& p_FiltroInativo)
{
    p_Select = QStringLiteral(
        "SELECT DESCRICAO, VALOR, DEB_CRED, PADRAO, STATUS, CODATO_AUX, TIPOIMPRESSAO, COPIA_AUTENTICADA");
    p_From = QStringLiteral("FROM ATEND_ATOS_AUX");
    p_WhereFixo.clear();
    // The key cannot be null, so this starting filter matches no row and the search opens empty.
    p_WhereFiltro = QStringLiteral("WHERE CODATO_AUX IS NULL");
    p_Order = QStringLiteral("ORDER BY DESCRICAO");
    p_FiltroAtivo = QStringLiteral("STATUS = 'A'");
    p_FiltroInativo = QStringLiteral("STATUS = 'I'");
}

std::unique_ptr<TAtend_Atos_AuxCTR> TAtend_Atos_AuxCTR::CarregaObjeto(const QString& p_Codigo,
                                                                      const QString& p_Status,
                                                                      const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TAtend_Atos_AuxCTR>();
    // A code that is not made of digits causes no query; the caller still receives an object, not
    // a null pointer.
    if (SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

std::unique_ptr<TAtend_Atos_AuxCTR> TAtend_Atos_AuxCTR::NovoRegistro()
{
    auto objeto = std::make_unique<TAtend_Atos_AuxCTR>();
    objeto->CODATO_AUX = int(RetornaGenerator(*objeto, 0)) + 1;
    objeto->STATUS = QStringLiteral("A");
    objeto->DEB_CRED = QStringLiteral("C");
    objeto->TIPOIMPRESSAO = QStringLiteral("R");
    objeto->COPIA_AUTENTICADA = QStringLiteral("N");
    return objeto;
}
