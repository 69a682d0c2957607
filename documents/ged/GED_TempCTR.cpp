#include "documents/ged/GED_TempCTR.h"

#include "core/base/Texto.h"
#include "core/data/DMServer.h"
#include "core/data/FbCliente.h"
#include "core/system/Mensagem.h"

#include <QFile>

bool TGED_TempCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    const std::pair<const char*, bool> obrigatorios[] = {{"IDGED_TEMP", IDGED_TEMP == 0},
                                                         {"IDGED_VERSAO_DOC", IDGED_VERSAO_DOC == 0},
                                                         {"ARQUIVO", ARQUIVO.isEmpty()}};
    for (const auto& [coluna, vazio] : obrigatorios)
        if (vazio)
            LISTA_NAO_NULOS << QString::fromLatin1(coluna);
    return true;
}

void TGED_TempCTR::DefineGeneratorFinal()
{
    if (IDGED_TEMP <= 0)
        IDGED_TEMP = int(RetornaGenerator(*this, 1));
}

void TGED_TempCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                         QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                         QString& p_FiltroInativo)
{
    p_Select = QStringLiteral("SELECT IDGED_TEMP, IDGED_VERSAO_DOC, ARQUIVO");
    p_From = QStringLiteral("FROM GED_TEMP");
    p_WhereFixo.clear();
    p_WhereFiltro = QStringLiteral("WHERE IDGED_TEMP IS NULL");
    p_Order = QStringLiteral("ORDER BY IDGED_TEMP");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TGED_TempCTR> TGED_TempCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                         const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TGED_TempCTR>();
    // The blob is not read into the object: it is only ever written.
    if (!p_Codigo.isEmpty() && SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status,
                  p_ListaDeCampos.isEmpty() ? QStringLiteral("IDGED_TEMP,IDGED_VERSAO_DOC") : p_ListaDeCampos);
    return objeto;
}

std::unique_ptr<TGED_TempCTR> TGED_TempCTR::NovoRegistro()
{
    auto objeto = std::make_unique<TGED_TempCTR>();
    objeto->IDGED_TEMP = int(RetornaGenerator(*objeto, 0)) + 1;
    return objeto;
}

std::unique_ptr<TComandoFirebird> TGED_TempCTR::PreparaArquivoParaBanco(int p_ID_VersaoDoc,
                                                                       const QString& p_ArquivoZIP)
{
    TDMServer* servidor = DMServer();
    if (!servidor) {
        ExibeMensagem(0, QStringLiteral("O módulo servidor não foi criado."), MSG_ERRO);
        return nullptr;
    }
    QFile arquivo(p_ArquivoZIP);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        ExibeMensagem(0, QStringLiteral("Não foi possível ler o arquivo: ") + p_ArquivoZIP, MSG_ERRO);
        return nullptr;
    }
    auto comando = std::make_unique<TComandoFirebird>(
        servidor->SQLConnectionServer(),
        QStringLiteral("UPDATE GED_TEMP SET ARQUIVO = ? WHERE IDGED_VERSAO_DOC = ") + QString::number(p_ID_VersaoDoc));
    comando->DefineParametros({arquivo.readAll()});
    return comando;
}
