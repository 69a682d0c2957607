/*
 * Holds the rules for sent letters: what may be saved, how a letter gets its number, how its
 * status changes and how its Word file is removed. A save goes through PodeGravar, which tidies
 * the fields and fills the null lists, and then GravaScriptOficio, which sends the script gathered
 * in TModel and repeats it when the year's order was taken meanwhile. DefineSituacaoRegistro and
 * ExcluiArqWordOficio both ask TLiberatransacaoCTR for a release before they change anything. The
 * script is state shared through TModel, so each path that uses it has to clear it at the right
 * moment.
 */
#include "documents/oficios/Oficio_EnvCTR.h"

#include "users/liberacao/LiberatransacaoCTR.h"
#include "core/base/Datas.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/data/TransacoesBancoDados.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "users/audit/Uc_auditoriaCTR.h"

#include <QFile>

#include <vector>

namespace {

// How often a save that lost the race for its number is run again.
constexpr int TentativasNumeracao = 5;

}  // namespace

bool TOficio_EnvCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    for (QString* t : {&ASSUNTO, &STATUS, &MOTIVOCANCELADO, &NOMECONTATO, &CARGOCONTATO, &NUM_AR})
        *t = Apara(*t);
    // Only the date parts are compared, so a letter dated today passes at any hour and tomorrow's
    // is refused. An empty date gets past this test and is listed as missing further down.
    if (DATA.ParteData() > TInfoConexao::DataServidor.ParteData()) {
        ExibeMensagem(0, QStringLiteral("Data do Ofício não permitida."), MSG_INFORMACAO);
        return false;
    }
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    const std::pair<const char*, const QString*> opcionais[] = {
        {"MOTIVOCANCELADO", &MOTIVOCANCELADO}, {"NOMECONTATO", &NOMECONTATO}, {"CARGOCONTATO", &CARGOCONTATO},
        {"NUM_AR", &NUM_AR}};
    for (const auto& [coluna, valor] : opcionais)
        if (valor->isEmpty())
            LISTA_NULOS << QString::fromLatin1(coluna);
    // A date of value 0 stands for "not filled in", so the column is to be written as null instead
    // of as a real day.
    if (DATA_ENVIO.Valor() == 0)
        LISTA_NULOS << QStringLiteral("DATA_ENVIO");
    const std::pair<const char*, int> chaves[] = {{"ID_OFICIO_ENV", ID_OFICIO_ENV},
                                                  {"ORDEMANUAL", ORDEMANUAL},
                                                  {"CODESCREVENTE", CODESCREVENTE},
                                                  {"ID_OFICIO_RD", ID_OFICIO_RD},
                                                  {"ID_MODELO_OFIC", ID_MODELO_OFIC}};
    // Zero in a key means nothing was chosen. The column goes into LISTA_NAO_NULOS and the method
    // still returns true, so a true result alone does not mean the record is complete.
    for (const auto& [coluna, valor] : chaves)
        if (valor == 0)
            LISTA_NAO_NULOS << QString::fromLatin1(coluna);
    if (DATA.Valor() == 0)
        LISTA_NAO_NULOS << QStringLiteral("DATA");
    if (ASSUNTO.isEmpty())
        LISTA_NAO_NULOS << QStringLiteral("ASSUNTO");
    if (STATUS.isEmpty())
        LISTA_NAO_NULOS << QStringLiteral("STATUS");
    return true;
}

void TOficio_EnvCTR::DefineGeneratorFinal()
{
    // A number is drawn only when the key is zero or below; a positive one, such as NovoRegistro's
    // provisional key, stays as it is.
    if (ID_OFICIO_ENV <= 0)
        ID_OFICIO_ENV = int(RetornaGenerator(*this, 1));
}

void TOficio_EnvCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                           QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                           QString& p_FiltroInativo)
{
    p_Select = QStringLiteral(
        "SELECT NUM_OFICIO_CART, DATA, DESTINATARIO, NUM_OFICIO_TERC, ASSUNTO, NOMETIPOREG, NOME, CODESCREVENTE, "
        "ID_OFICIO_RD, ORDEMANUAL, NOMEMODELO, NOMECONTATO, CARGOCONTATO, DATA_ENVIO, NUM_AR, STATUS, "
        "MOTIVOCANCELADO, ID_OFICIO_ENV");
    p_From = QStringLiteral("FROM VW_CONSULTA_OFICIO_ENV");
    p_WhereFixo.clear();
    // No letter has a null key, so the listing starts empty until a real filter takes this one's
    // place.
    p_WhereFiltro = QStringLiteral("WHERE ID_OFICIO_ENV IS NULL");
    p_Order = QStringLiteral("ORDER BY DATA DESC, ORDEMANUAL DESC");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TOficio_EnvCTR> TOficio_EnvCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                              const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TOficio_EnvCTR>();
    // A code that SomenteNumeros refuses skips the query. The caller still gets an object, never a
    // null pointer, so it must look at the fields to know whether a letter was loaded.
    if (SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

std::unique_ptr<TOficio_EnvCTR> TOficio_EnvCTR::NovoRegistro()
{
    auto objeto = std::make_unique<TOficio_EnvCTR>();
    // Step 0 reads the generator without advancing it. With the generator at 41, two stations
    // opening a new letter both see 42, so this key is not reserved.
    objeto->ID_OFICIO_ENV = int(RetornaGenerator(*objeto, 0) + 1);
    objeto->DATA = TInfoConexao::DataServidor.ParteData();
    objeto->STATUS = QStringLiteral("A");
    // Any order other than zero keeps PodeGravar from listing ORDEMANUAL as missing.
    objeto->ORDEMANUAL = 1;
    return objeto;
}

QString TOficio_EnvCTR::ProximoOficio(TDateTime p_Data, int p_IDOficio)
{
    TDMClient* cliente = DMClient();
    if (!cliente)
        return QString();
    auto ds = cliente->GetClientDataSet(SelectProximoOficio(p_Data, p_IDOficio));
    // No data set and no row are treated alike: the caller gets an empty text and no message.
    if (!ds || ds->Vazio())
        return QString();
    ds->Primeiro();
    return RetornaNumOficioAno(ds->CampoPorNome(QStringLiteral("ORDEM")).ComoInteiro(), p_Data);
}

QString TOficio_EnvCTR::SelectProximoOficio(TDateTime p_Data, int p_IDOficio)
{
    return QStringLiteral("SELECT ORDEM FROM PROXIMOOFICIO(") + QuotedStr(FormataDataSQL(QStringLiteral("/"), p_Data))
           + QLatin1Char(',') + QString::number(p_IDOficio) + QLatin1Char(')');
}

QString TOficio_EnvCTR::RetornaNumOficioAno(int p_NumOrdem, TDateTime p_DataOficio)
{
    QString ordem = QString::number(p_NumOrdem).trimmed();
    // Order 7 of 2024 becomes "0007/2024". Orders of four digits or more skip the padding, so the
    // result does not depend on how CompletaEsquerda treats a longer text.
    if (ordem.size() < 4)
        ordem = CompletaEsquerda(ordem, 4, QLatin1Char('0'));
    return ordem + QLatin1Char('/') + QString::number(p_DataOficio.Data().year());
}

bool TOficio_EnvCTR::GravaScriptOficio()
{
    // The script is copied before the shared one is cleared. The retries work from the copy, and a
    // failed save leaves nothing behind for the next script to pick up.
    const QString script = RetornaScript();
    TModel::InicializaScript();
    TDMServer* servidor = DMServer();
    if (!servidor)
        return false;
    QString resposta;
    // Five runs in all, the first included. The same text is sent each time.
    for (int tentativa = 0; tentativa < TentativasNumeracao; ++tentativa) {
        resposta = servidor->DMS_ExecutaScriptNoBanco(script, std::vector<TComandoFirebird*>(), false);
        if (resposta == TTransacoesBancoDados::RESPOSTA_OK)
            return true;
        // Only a clash on the year and order constraint is worth another run; any other error
        // would come back the same, so the loop stops at once.
        if (!resposta.contains(QLatin1String("UQ_OFICIO_ENV_ANO_ORDEM")))
            break;
    }
    // The last answer tells the two endings apart: still a clash after the fifth run, or another
    // error that broke the loop.
    if (resposta.contains(QLatin1String("UQ_OFICIO_ENV_ANO_ORDEM")))
        ExibeMensagem(0, QStringLiteral("Outra estação gravou um ofício do mesmo ano ao mesmo tempo e a numeração não "
                                        "pôde ser feita.\r\nGrave o ofício novamente."),
                      MSG_AVISO);
    else
        ExibeMensagem(0, QStringLiteral("Erro inesperado.\r\n") + resposta, MSG_ERRO);
    return false;
}

// Only composes the path. Whether the file exists is for the caller to find out, as
// ExcluiArqWordOficio does.
QString TOficio_EnvCTR::ArquivoWordOficio(const QString& p_PastaServidor, int p_IDOficio)
{
    return ComSeparadorFinal(p_PastaServidor) + QStringLiteral("DOCUMENTOS/OFICIO/OF_")
           + CompletaEsquerda(QString::number(p_IDOficio), 7, QLatin1Char('0')) + QStringLiteral(".doc");
}

bool TOficio_EnvCTR::DefineSituacaoRegistro(int p_ID_Oficio, const QString& p_NumOficio,
                                            const QString& p_Destinatario, const QString& p_Situacao,
                                            const QString& p_MotivoCancelado, const TOficio_EnvCTR* p_Objeto,
                                            const TOficio_EnvCTR* p_Copia)
{
    // This text is only what the supervisor reads; every status other than "A" is shown as
    // inactive, while the update writes p_Situacao as given.
    const QString status = p_Situacao == QLatin1String("A") ? QStringLiteral("Status = Ativo")
                                                            : QStringLiteral("Status = Inativo");
    QStringList linhas = {QStringLiteral("0050"), QStringLiteral("/IALTERAR SITUAÇÃO DE OFÍCIO ENVIADO: ") + status,
                          QStringLiteral("/COfício nº: ") + p_NumOficio,
                          QStringLiteral("/CDestinatário: ") + p_Destinatario};
    if (p_Situacao == QLatin1String("C"))
        linhas << QStringLiteral("/CMotivo: ") + p_MotivoCancelado;
    // The release comes before the script is touched, so a refusal leaves both the row and any
    // script already gathered as they were.
    if (!TLiberatransacaoCTR::AutorizaTransacao(50, linhas))
        return false;
    // Clears what an earlier operation may have left, so that only this update and its audit row
    // are run.
    TModel::InicializaScript();
    TModel::AdicionaScript(QStringLiteral("UPDATE OFICIO_ENV  SET STATUS = ") + QuotedStr(p_Situacao)
                           + QStringLiteral(", MOTIVOCANCELADO = ") + QuotedStr(p_MotivoCancelado)
                           + QStringLiteral(" WHERE ID_OFICIO_ENV = ") + QString::number(p_ID_Oficio)
                           + QStringLiteral("; "));
    // Without both the letter and its copy there is nothing to compare, and users numbered
    // 999999998 and above are not audited; in either case the update goes alone.
    if (p_Objeto && p_Copia && TUsuarioLogado::UCIdUser < 999999998) {
        // A change whose audit row cannot be made is not written either.
        const bool mudou = !TUc_auditoriaCTR::TextoDiferencas(*p_Objeto, *p_Copia).isEmpty();
        // A false return from GeraLogTabelaAuditoria stops the change only when the two objects
        // differ; with no difference there is no audit row to miss.
        TUc_auditoriaCTR auditoria;
        if (!TUc_auditoriaCTR::GeraLogTabelaAuditoria(auditoria, *p_Objeto, p_Copia, TUc_auditoriaCTR::OP_ALTERACAO,
                                                      QStringLiteral("TFrmOficio_Env"),
                                                      QStringLiteral("Ofícios Enviados"), QStringLiteral("OFICIO_ENV"))
            && mudou) {
            // Drops the update already added above, which would otherwise wait in the shared
            // script and run with the next save.
            TModel::InicializaScript();
            return false;
        }
    }
    return TModel::GravaScriptNoBanco();
}

void TOficio_EnvCTR::ExcluiArqWordOficio(int p_IDOficio, const QString& p_NumOficio, const QString& p_Destinatario)
{
    const QString arquivo = ArquivoWordOficio(TInfoConexao::PastaSistemaLocal(), p_IDOficio);
    if (!QFile::exists(arquivo)) {
        ExibeMensagem(0, QStringLiteral("Arquivo do Ofício Nº ") + p_NumOficio
                             + QStringLiteral("\r\nnão localizado ou ainda não foi gerado."),
                      MSG_INFORMACAO);
        return;
    }
    // Any answer but yes ends here, before a supervisor is called. The order is file present,
    // clerk's consent, release, removal.
    if (ExibeMensagem(0, QStringLiteral("Excluir arquivo do Word referente ao Ofício Nº ") + p_NumOficio
                             + QStringLiteral("\r\nConfirma?"),
                      MSG_PERGUNTA | MSG_SIM_NAO)
        != RESP_SIM)
        return;
    const QStringList linhas = {QStringLiteral("0051"),
                                QStringLiteral("/IEXCLUIR ARQUIVO WORD DE OFÍCIO ENVIADO: ") + p_NumOficio,
                                QStringLiteral("/COfício nº: ") + p_NumOficio,
                                QStringLiteral("/CDestinatário: ") + p_Destinatario};
    if (!TLiberatransacaoCTR::AutorizaTransacao(51, linhas))
        return;
    if (QFile::remove(arquivo))
        ExibeMensagem(0, QStringLiteral("Arquivo excluido com sucesso!"), MSG_INFORMACAO);
    else
        ExibeMensagem(0, QStringLiteral("Não foi possível excluir o arquivo!"), MSG_ERRO);
}
