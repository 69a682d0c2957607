#include "documents/ged/GED_Versao_DocCTR.h"

#include "core/base/Texto.h"

bool TGED_Versao_DocCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    for (QString* texto : {&JUSTIFICATIVA, &IDUSER_DUXOR, &NOME_ARQUIVO_IMP, &EXTENSAO_ARQUIVO})
        *texto = Apara(*texto);
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    const std::pair<const char*, bool> nulos[] = {{"JUSTIFICATIVA", JUSTIFICATIVA.isEmpty()},
                                                  {"NOME_ARQUIVO_IMP", NOME_ARQUIVO_IMP.isEmpty()},
                                                  {"ORIGEM", ORIGEM.isEmpty()}};
    for (const auto& [coluna, vazio] : nulos)
        if (vazio)
            LISTA_NULOS << QString::fromLatin1(coluna);
    const std::pair<const char*, bool> obrigatorios[] = {
        {"IDGED_VERSAO_DOC", IDGED_VERSAO_DOC == 0}, {"IDGED_DOCUMENTO", IDGED_DOCUMENTO == 0},
        {"VERSAO", VERSAO == 0},                     {"DATA_HORA", DATA_HORA.Vazia()},
        {"ACAO", ACAO.isEmpty()},                    {"IDUSER_DUXOR", IDUSER_DUXOR.isEmpty()},
        {"EXTENSAO_ARQUIVO", EXTENSAO_ARQUIVO.isEmpty()}};
    for (const auto& [coluna, vazio] : obrigatorios)
        if (vazio)
            LISTA_NAO_NULOS << QString::fromLatin1(coluna);
    return true;
}

void TGED_Versao_DocCTR::DefineGeneratorFinal()
{
    if (IDGED_VERSAO_DOC <= 0)
        IDGED_VERSAO_DOC = int(RetornaGenerator(*this, 1));
}

void TGED_Versao_DocCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                               QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                               QString& p_FiltroInativo)
{
    p_Select = QStringLiteral("SELECT IDGED_VERSAO_DOC, IDGED_DOCUMENTO, VERSAO, DATA_HORA, ACAO, JUSTIFICATIVA, "
                              "IDUSER_DUXOR, NOME_ARQUIVO_IMP, ORIGEM");
    p_From = QStringLiteral("FROM GED_VERSAO_DOC");
    p_WhereFixo.clear();
    p_WhereFiltro = QStringLiteral("WHERE IDGED_VERSAO_DOC IS NULL");
    p_Order = QStringLiteral("ORDER BY IDGED_VERSAO_DOC");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TGED_Versao_DocCTR> TGED_Versao_DocCTR::CarregaObjeto(const QString& p_Codigo,
                                                                     const QString& p_Status,
                                                                     const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TGED_Versao_DocCTR>();
    // VERSAO is a key column too: the row is found by its own key alone.
    if (!p_Codigo.isEmpty() && SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos, QStringLiteral("IDGED_VERSAO_DOC = ") + p_Codigo);
    return objeto;
}

std::unique_ptr<TGED_Versao_DocCTR> TGED_Versao_DocCTR::NovoRegistro()
{
    auto objeto = std::make_unique<TGED_Versao_DocCTR>();
    objeto->IDGED_VERSAO_DOC = int(RetornaGenerator(*objeto, 0)) + 1;
    return objeto;
}
