/*
 * Checks, numbers, lists and loads the letter models, and finds a model's file on disk. A record
 * from NovoRegistro carries a provisional key; PodeGravar tidies its texts and puts missing
 * columns in an inherited list, and DefineGeneratorFinal draws a key when there is none.
 * LocalizaArquivoModelo uses no record at all, just a folder and a file name.
 */
#include "documents/oficios/ModeloOficioCTR.h"

#include "core/base/Texto.h"
#include "core/system/ArquivosPastas.h"
#include "documents/word/ModeloWord.h"

bool TModeloOficioCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    DESCRICAO = Apara(DESCRICAO);
    ARQUIVO = Apara(ARQUIVO);
    STATUS = Apara(STATUS);
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    // Missing columns do not make the result false; they are reported through LISTA_NAO_NULOS
    // alone, so it has to be emptied first.
    if (ID_MODELO_OFIC == 0)
        LISTA_NAO_NULOS << QStringLiteral("ID_MODELO_OFIC");
    const std::pair<const char*, const QString*> obrigatorios[] = {
        {"DESCRICAO", &DESCRICAO}, {"ARQUIVO", &ARQUIVO}, {"STATUS", &STATUS}};
    for (const auto& [coluna, valor] : obrigatorios)
        if (valor->isEmpty())
            LISTA_NAO_NULOS << QString::fromLatin1(coluna);
    return true;
}

void TModeloOficioCTR::DefineGeneratorFinal()
{
    // A key above zero is kept; the generator advances only for a key at zero or below.
    if (ID_MODELO_OFIC <= 0)
        ID_MODELO_OFIC = int(RetornaGenerator(*this, 1));
}

void TModeloOficioCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                             QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                             QString& p_FiltroInativo)
{
    p_Select = QStringLiteral("SELECT DESCRICAO, ID_MODELO_OFIC, ARQUIVO, STATUS");
    p_From = QStringLiteral("FROM MODELOOFICIO");
    p_WhereFixo.clear();
    // The key is declared not null, so this starting filter selects no row until another replaces
    // it.
    p_WhereFiltro = QStringLiteral("WHERE ID_MODELO_OFIC IS NULL");
    p_Order = QStringLiteral("ORDER BY DESCRICAO");
    p_FiltroAtivo = QStringLiteral("STATUS = 'A' ");
    p_FiltroInativo = QStringLiteral("STATUS = 'I' ");
}

std::unique_ptr<TModeloOficioCTR> TModeloOficioCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                                  const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TModeloOficioCTR>();
    if (SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

std::unique_ptr<TModeloOficioCTR> TModeloOficioCTR::NovoRegistro()
{
    auto objeto = std::make_unique<TModeloOficioCTR>();
    objeto->ID_MODELO_OFIC = int(RetornaGenerator(*objeto, 0) + 1);
    objeto->STATUS = QStringLiteral("A");
    return objeto;
}

QString TModeloOficioCTR::LocalizaArquivoModelo(const QString& p_PastaServidor, const QString& p_Arquivo)
{
    // Without this test a blank name would turn into a search for the MODELOS folder itself.
    if (Apara(p_Arquivo).isEmpty())
        return QString();
    return LocalizaArquivoSemCaixa(ComSeparadorFinal(p_PastaServidor) + QStringLiteral("MODELOS/") + Apara(p_Arquivo));
}
