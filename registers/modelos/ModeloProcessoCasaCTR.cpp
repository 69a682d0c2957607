/*
 * Holds the rules for a template record: what may be saved, how codes are numbered, how the
 * register is queried and how file names are built. PodeGravar trims the fields, looks for the
 * named file in PastaModelos and reports empty columns through the null lists. NovoRegistro gives
 * a record a provisional code, while DefineGeneratorFinal draws one just for a record without a
 * code. The popup menu is filled from the active rows, with the code as each entry's data.
 */
#include "registers/modelos/ModeloProcessoCasaCTR.h"

#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/state/CaminhoLocal.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Mensagem.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include <optional>

QString TModeloProcessoCasaCTR::PastaModelos()
{
    try {
        return TInfoConexao::PastaSistemaLocal() + QStringLiteral("MODELOS/");
    } catch (const ECaminhoLocal&) {
        // A share not mapped here: the stored text, where nothing is found.
        return ComSeparadorFinal(TInfoConexao::PastaSistema) + QStringLiteral("MODELOS/");
    }
}

// Drops any folder and replaces only the last extension: "CASA.V2.DOT" gives "CASA.V2_GRAT.DOT".
QString TModeloProcessoCasaCTR::NomeModeloGratuito(const QString& p_Arquivo)
{
    return QFileInfo(p_Arquivo).completeBaseName() + QStringLiteral("_GRAT.DOT");
}

QString TModeloProcessoCasaCTR::MensagemModeloAusente(const QString& p_Arquivo)
{
    return QStringLiteral("O arquivo de modelo: ") + p_Arquivo + QStringLiteral("\r\n") +
           QStringLiteral("não foi localizado na pasta:") + QStringLiteral("\r\n") + PastaModelos();
}

bool TModeloProcessoCasaCTR::PodeGravar(const QString& p_Operacao)
{
    // A deletion skips the checks, so a row whose file has disappeared can still be removed.
    if (p_Operacao == OP_EXCLUIR)
        return true;
    // Trimmed in place, so the checks below and the record itself see the same values.
    DESCRICAO = Apara(DESCRICAO);
    ARQUIVO = Apara(ARQUIVO);
    SITUACAO = Apara(SITUACAO);
    // The name is kept as typed (upper case); the file is found in any case,
    // as this file system tells letter cases apart.
    if (SITUACAO == QLatin1String("A") &&
        (ARQUIVO.isEmpty() || LocalizaArquivoSemCaixa(PastaModelos() + ARQUIVO).isEmpty())) {
        ExibeMensagem(0, MensagemModeloAusente(ARQUIVO), MSG_AVISO);
        return false;
    }
    // Applies to inactive templates too: they may name a file that is gone, but the name must
    // still end in .DOT, in any letter case.
    if (QFileInfo(ARQUIVO).suffix().compare(QLatin1String("DOT"), Qt::CaseInsensitive) != 0) {
        ExibeMensagem(0, QStringLiteral("Tipo de arquivo de modelo não permitido\r\nUtilize somente modelos do Word (.DOT)"),
                      MSG_AVISO);
        return false;
    }
    if (ARQUIVO.contains(QLatin1String("_GRAT"), Qt::CaseInsensitive)) {
        ExibeMensagem(0, QStringLiteral("Não é permitido criar diretamente arquivos Gratuitos.\r\nUtilize a opção Gerar "
                                        "modelo Gratuito."),
                      MSG_AVISO);
        return false;
    }
    // Empty columns don't change the answer; they are listed by name in LISTA_NAO_NULOS, which is
    // cleared first so that an earlier attempt leaves nothing behind.
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    if (CODMODPROCCASA == 0)
        LISTA_NAO_NULOS << QStringLiteral("CODMODPROCCASA");
    const std::pair<const char*, const QString*> textos[] = {
        {"DESCRICAO", &DESCRICAO}, {"ARQUIVO", &ARQUIVO}, {"SITUACAO", &SITUACAO}};
    for (const auto& [coluna, valor] : textos)
        if (valor->isEmpty())
            LISTA_NAO_NULOS << QString::fromLatin1(coluna);
    return true;
}

// A code above zero is kept; the generator advances by one only when the record arrives without a
// code.
void TModeloProcessoCasaCTR::DefineGeneratorFinal()
{
    if (CODMODPROCCASA <= 0)
        CODMODPROCCASA = int(RetornaGenerator(*this, 1));
}

void TModeloProcessoCasaCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                                   QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                                   QString& p_FiltroInativo)
{
    p_Select = QStringLiteral("SELECT DESCRICAO, ARQUIVO, SITUACAO, CODMODPROCCASA");
    p_From = QStringLiteral("FROM MODELOPROCESSOCASA");
    p_WhereFixo.clear();
    // The key is never null, so this starting filter matches no row.
    p_WhereFiltro = QStringLiteral("WHERE CODMODPROCCASA IS NULL");
    p_Order = QStringLiteral("ORDER BY DESCRICAO");
    p_FiltroAtivo = QStringLiteral("SITUACAO = 'A' ");
    p_FiltroInativo = QStringLiteral("SITUACAO = 'I' ");
}

// Never answers null: a code that is not all digits gives a blank object, without a query.
std::unique_ptr<TModeloProcessoCasaCTR> TModeloProcessoCasaCTR::CarregaObjeto(const QString& p_Codigo,
                                                                              const QString& p_Status,
                                                                              const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TModeloProcessoCasaCTR>();
    if (SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

std::unique_ptr<TModeloProcessoCasaCTR> TModeloProcessoCasaCTR::NovoRegistro()
{
    auto objeto = std::make_unique<TModeloProcessoCasaCTR>();
    // A step of 0 reads the generator without moving it: at 41 the record shows 42, but that
    // number is not reserved.
    objeto->CODMODPROCCASA = int(RetornaGenerator(*objeto, 0)) + 1;
    objeto->SITUACAO = QStringLiteral("A");
    return objeto;
}

bool TModeloProcessoCasaCTR::CarregaModelosPopupMenu(QMenu* p_oPopupMenu)
{
    if (!p_oPopupMenu)
        return false;
    // Declared before the data set, so a client opened here outlives the rows read through it.
    std::optional<TDMClient> proprio;
    TDMClient* cliente = DMClient();
    if (!cliente)
        cliente = &proprio.emplace();
    const auto ds = cliente->GetClientDataSet(QStringLiteral(
        "SELECT DESCRICAO, CODMODPROCCASA FROM MODELOPROCESSOCASA WHERE SITUACAO = 'A' ORDER BY DESCRICAO"));
    if (!ds)
        return false;
    // Cleared only after the read succeeded; on failure the menu keeps its former entries.
    p_oPopupMenu->clear();
    for (ds->Primeiro(); !ds->Fim(); ds->Proximo()) {
        QAction* item = p_oPopupMenu->addAction(ds->CampoPorNome(QStringLiteral("DESCRICAO")).ComoTexto());
        item->setData(ds->CampoPorNome(QStringLiteral("CODMODPROCCASA")).ComoInteiro());
    }
    return true;
}
