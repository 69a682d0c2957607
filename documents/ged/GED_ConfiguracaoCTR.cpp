#include "documents/ged/GED_ConfiguracaoCTR.h"

#include "core/base/Texto.h"

bool TGED_ConfiguracaoCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    for (QString* texto : {&SERVIDOR_ARQUIVO, &CAMINHO_PADRAO, &USAR_INTERF_SCAN, &SERVIDOR_GED, &COR_IMAGEM})
        *texto = Apara(*texto);
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    if (SERVIDOR_GED.isEmpty())
        LISTA_NULOS << QStringLiteral("SERVIDOR_GED");
    if (PORTA_SOCKET == 0)
        LISTA_NULOS << QStringLiteral("PORTA_SOCKET");
    const std::pair<const char*, bool> obrigatorios[] = {
        {"IDGED_CONFIG", IDGED_CONFIG == 0},         {"DPI", DPI == 0},
        {"SERVIDOR_ARQUIVO", SERVIDOR_ARQUIVO.isEmpty()}, {"CAMINHO_PADRAO", CAMINHO_PADRAO.isEmpty()},
        {"USAR_INTERF_SCAN", USAR_INTERF_SCAN.isEmpty()}, {"COR_IMAGEM", COR_IMAGEM.isEmpty()}};
    for (const auto& [coluna, vazio] : obrigatorios)
        if (vazio)
            LISTA_NAO_NULOS << QString::fromLatin1(coluna);
    return true;
}

void TGED_ConfiguracaoCTR::DefineGeneratorFinal()
{
    if (RetornaGenerator(*this, 0) == 0)
        IDGED_CONFIG = int(RetornaGenerator(*this, 1));
    if (IDGED_CONFIG > 1)
        IDGED_CONFIG = 1;
}

void TGED_ConfiguracaoCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                                 QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                                 QString& p_FiltroInativo)
{
    p_Select = QStringLiteral("SELECT SERVIDOR_ARQUIVO, CAMINHO_PADRAO, DPI, USAR_INTERF_SCAN, IDGED_CONFIG, "
                              "SERVIDOR_GED, PORTA_SOCKET");
    p_From = QStringLiteral("FROM GED_CONFIGURACAO");
    p_WhereFixo.clear();
    p_WhereFiltro = QStringLiteral("WHERE IDGED_CONFIG IS NULL");
    p_Order = QStringLiteral("ORDER BY SERVIDOR_ARQUIVO");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TGED_ConfiguracaoCTR> TGED_ConfiguracaoCTR::CarregaObjeto(const QString& p_Codigo,
                                                                         const QString& p_Status,
                                                                         const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TGED_ConfiguracaoCTR>();
    if (!p_Codigo.isEmpty() && SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

std::unique_ptr<TGED_ConfiguracaoCTR> TGED_ConfiguracaoCTR::NovoRegistro()
{
    auto objeto = std::make_unique<TGED_ConfiguracaoCTR>();
    objeto->IDGED_CONFIG = int(RetornaGenerator(*objeto, 0)) + 1;
    objeto->DPI = 200;
    objeto->USAR_INTERF_SCAN = QStringLiteral("N");
    objeto->COR_IMAGEM = QStringLiteral("PB");
    return objeto;
}
