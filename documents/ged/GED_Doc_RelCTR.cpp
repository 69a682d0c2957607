#include "documents/ged/GED_Doc_RelCTR.h"

#include "core/base/Texto.h"

bool TGED_Doc_RelCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    CHAVE_DUXOR = Apara(CHAVE_DUXOR);
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    const std::pair<const char*, bool> obrigatorios[] = {{"IDGED_DOCUMENTO", IDGED_DOCUMENTO == 0},
                                                         {"IDGED_GRUPO_DOC", IDGED_GRUPO_DOC == 0},
                                                         {"CHAVE_DUXOR", CHAVE_DUXOR.isEmpty()}};
    for (const auto& [coluna, vazio] : obrigatorios)
        if (vazio)
            LISTA_NAO_NULOS << QString::fromLatin1(coluna);
    return true;
}

void TGED_Doc_RelCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                            QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                            QString& p_FiltroInativo)
{
    p_Select = QStringLiteral("SELECT IDGED_DOCUMENTO, CHAVE_DUXOR, IDGED_GRUPO_DOC");
    p_From = QStringLiteral("FROM GED_DOC_REL");
    p_WhereFixo.clear();
    p_WhereFiltro = QStringLiteral("WHERE IDGED_DOCUMENTO IS NULL");
    p_Order = QStringLiteral("ORDER BY IDGED_DOCUMENTO, CHAVE_DUXOR");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TGED_Doc_RelCTR> TGED_Doc_RelCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                               const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TGED_Doc_RelCTR>();
    // CHAVE_DUXOR is a key column too: the row is found by the document.
    if (!p_Codigo.isEmpty() && SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos, QStringLiteral("IDGED_DOCUMENTO = ") + p_Codigo);
    return objeto;
}

std::unique_ptr<TGED_Doc_RelCTR> TGED_Doc_RelCTR::NovoRegistro()
{
    return std::make_unique<TGED_Doc_RelCTR>();
}
