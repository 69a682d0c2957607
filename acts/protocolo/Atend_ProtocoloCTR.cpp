/*
 * Holds the rules of a delivery protocol between screen and database. Before a save, PodeGravar
 * tidies the values and lists the columns to be stored as null, while DefineGeneratorFinal gives a
 * new protocol its key. CarregaSelectConsulta supplies the search query whose calculated columns
 * the grid shows. Other parts check a protocol against a record with ValidaNumeroProtocolo and
 * then move its status, either at once with MudaStatusProtocolo or inside a larger script with
 * ScriptMudaStatus.
 */
#include "acts/protocolo/Atend_ProtocoloCTR.h"

#include "acts/comum/ApoioAtos.h"
#include "users/liberacao/LiberatransacaoCTR.h"
#include "core/base/ScriptSql.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/state/Cartorio.h"
#include "core/system/Mensagem.h"

namespace {

// The three marriage letters count as one kind for the descriptive text and when a protocol is
// matched to a record.
bool EhCasamento(const QString& p_Tipo)
{
    return p_Tipo == QLatin1String("C") || p_Tipo == QLatin1String("R") || p_Tipo == QLatin1String("U");
}

}  // namespace

QString TAtend_ProtocoloCTR::TextoTipoRegistro(const QString& p_Tipo)
{
    if (p_Tipo == QLatin1String("N"))
        return QStringLiteral("Registro de Nascimento");
    if (EhCasamento(p_Tipo))
        return QStringLiteral("Registro de Casamento");
    if (p_Tipo == QLatin1String("O"))
        return QStringLiteral("Registro de Óbito");
    if (p_Tipo == QLatin1String("E"))
        return QStringLiteral("Registro de Escritura");
    if (p_Tipo == QLatin1String("P"))
        return QStringLiteral("Registro de Procuração");
    if (p_Tipo == QLatin1String("L"))
        return QStringLiteral("Registro do Livro E");
    return QString();
}

bool TAtend_ProtocoloCTR::PodeGravar(const QString& p_Operacao)
{
    // A deletion skips the tidying and leaves both column lists as they were.
    if (p_Operacao == OP_EXCLUIR)
        return true;
    SOLICITANTE = RemoveEspacosDuplos(Apara(SOLICITANTE));
    NOME = RemoveEspacosDuplos(Apara(NOME));
    DDD = Apara(DDD);
    RG = Apara(RG);
    CPF = Apara(CPF);
    ORIGEM = Apara(ORIGEM);
    // The phone mask has nine places, so a shorter number is filled from the left: "33334444"
    // becomes " 33334444" and its last four digits stay behind the hyphen. An empty phone turns
    // into nine blanks, which is why the null test further down trims it.
    TELEFONE = TELEFONE.rightJustified(9, QLatin1Char(' '));
    if (NUM_VIAS <= 0)
        NUM_VIAS = TCartorio::NumViasProtocolo;
    // The column may not be null, so a blank origin becomes "B", which the search shows as BALCÃO.
    if (ORIGEM.isEmpty())
        ORIGEM = QStringLiteral("B");
    // Cleared first, so that a second save of the same object does not keep the marks of the one
    // before.
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    // Each pair names a column and tells whether its value counts as missing: zero for numbers,
    // empty for texts and dates. This must run after the trimming above, or a text of blanks would
    // not count as empty. HORARETIRA goes by the flag HORARETIRA_SET_NULL and not by its own
    // value, so whoever fills the object must set that flag.
    MarcaColunas(LISTA_NULOS, {
        {"DATA_PROTOCOLO", DATA_PROTOCOLO.Vazia()}, {"DATA_RETIRADA", DATA_RETIRADA.Vazia()},
        {"DATA_DIGITADO", DATA_DIGITADO.Vazia()},   {"DATARETIRA", DATARETIRA.Vazia()},
        {"LIVRO", LIVRO == 0},                      {"FOLHA", FOLHA == 0},
        {"TERMO", TERMO == 0},                      {"CODATEND_LANC", CODATEND_LANC == 0},
        {"CODATEND_SENHA", CODATEND_SENHA == 0},    {"CODESCREVENTE", CODESCREVENTE == 0},
        {"NUM_VIAS", NUM_VIAS == 0},                {"SOLICITANTE", SOLICITANTE.isEmpty()},
        {"DDD", DDD.isEmpty()},                     {"RG", RG.isEmpty()},
        {"CPF", CPF.isEmpty()},                     {"TELEFONE", TELEFONE.trimmed().isEmpty()},
        {"NOME", NOME.isEmpty()},                   {"ANOTACAO", ANOTACAO.isEmpty()},
        {"STATUS", STATUS.isEmpty()},               {"TIPO", TIPO.isEmpty()},
        {"HORARETIRA", HORARETIRA_SET_NULL}});
    if (ORIGEM.isEmpty())
        LISTA_NAO_NULOS << QStringLiteral("ORIGEM");
    if (CODATEND_PROT == 0)
        LISTA_NAO_NULOS << QStringLiteral("CODATEND_PROT");
    return true;
}

// A code above zero is kept, so an edited protocol stays under its own key; zero or -1 draws the
// next value from the generator. The provisional code of NovoRegistro would be kept as well, so an
// insertion has to arrive here with -1.
void TAtend_ProtocoloCTR::DefineGeneratorFinal()
{
    if (CODATEND_PROT <= 0)
        CODATEND_PROT = int(RetornaGenerator(*this, 1));
}

bool TAtend_ProtocoloCTR::ValidaRegrasNivelSeguranca(const QString& p_Operacao)
{
    // Only a change to an existing protocol asks for release 48; the other operations pass without
    // a question.
    if (p_Operacao != OP_ALTERAR)
        return true;
    return TLiberatransacaoCTR::AutorizaTransacao(48, {QStringLiteral("0048"),
                                  QStringLiteral("/CProtocolo: ") + QString::number(CODATEND_PROT) +
                                      QStringLiteral(" Solicitante: ") + SOLICITANTE,
                                  QStringLiteral("/IAutorizar alterar protocolo.")});
}

void TAtend_ProtocoloCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                                QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                                QString& p_FiltroInativo)
{
    // The names after AS must match the calculated fields of the class, and the texts of
    // NOMESTATUS are also what the certificate screen compares to colour its cells. A status other
    // than A, E or F yields a null NOMESTATUS, as that CASE has no ELSE, whereas an origin other
    // than "C" reads BALCÃO.
    p_Select = QStringLiteral(
        "SELECT P.CODATEND_PROT, CASE WHEN P.STATUS = 'A' THEN 'AGUARDANDO' WHEN P.STATUS = 'E' THEN 'EM ANDAMENTO' "
        "WHEN P.STATUS = 'F' THEN 'FINALIZADO' END AS NOMESTATUS, CASE WHEN ORIGEM = 'C' THEN 'CRC' ELSE 'BALCÃO' END "
        "AS NOMEORIGEM, P.DATA_PROTOCOLO, P.SOLICITANTE, P.DDD, P.TELEFONE, P.DATARETIRA, P.STATUS, P.HORARETIRA, "
        "P.DATA_RETIRADA, CASE WHEN P.TIPO = 'N' THEN 'Nascimento' WHEN P.TIPO = 'C' THEN 'Casamento Civil' WHEN "
        "P.TIPO = 'R' THEN 'Casamento Religioso' WHEN P.TIPO = 'U' THEN 'União Estável' WHEN P.TIPO = 'O' THEN "
        "'Óbito' WHEN P.TIPO = 'E' THEN 'Escritura' WHEN P.TIPO = 'P' THEN 'Procuração' WHEN P.TIPO = 'L' THEN "
        "'Livro E' END AS NOMETIPO, P.LIVRO, P.FOLHA, P.TERMO, P.NOME, P.DATA_DIGITADO, P.ANOTACAO, "
        "P.CODATEND_LANC, P.CODATEND_SENHA, P.TIPO, P.CODESCREVENTE, RG, P.CPF, E.NOME AS NOMEESCREVENTE");
    // The left join keeps protocols without a clerk, since PodeGravar stores a CODESCREVENTE of
    // zero as null.
    p_From = QStringLiteral("FROM ATEND_PROTOCOLO P LEFT JOIN ESCREVENTE E ON (P.CODESCREVENTE = E.CODESCREVENTE)");
    p_WhereFixo.clear();
    // The key is declared not null, so this condition matches no row.
    p_WhereFiltro = QStringLiteral("WHERE P.CODATEND_PROT IS NULL");
    p_Order = QStringLiteral("ORDER BY P.CODATEND_PROT");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

// The result is never a null pointer: a code that is not numeric skips the query and gives an
// object with its initial values.
std::unique_ptr<TAtend_ProtocoloCTR> TAtend_ProtocoloCTR::CarregaObjeto(const QString& p_Codigo,
                                                                        const QString& p_Status,
                                                                        const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TAtend_ProtocoloCTR>();
    if (SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

std::unique_ptr<TAtend_ProtocoloCTR> TAtend_ProtocoloCTR::NovoRegistro()
{
    auto objeto = std::make_unique<TAtend_ProtocoloCTR>();
    // Step 0 reads the generator without advancing it. With the generator at 41 the new protocol
    // shows 42, and another user may still take that number before this one is saved.
    objeto->CODATEND_PROT = int(RetornaGenerator(*objeto, 0)) + 1;
    objeto->HORARETIRA = TDateTime();
    objeto->HORARETIRA_IS_NULL = true;
    objeto->NUM_VIAS = 2;
    return objeto;
}

// The checks run from the general to the particular: the protocol exists, its kind fits, its book,
// page and term fit, its status fits. The first failure ends the method with its message, and
// p_StatusAtual is filled only once the row has been found.
bool TAtend_ProtocoloCTR::ValidaNumeroProtocolo(int p_NumProtocolo, const QString& p_Tipo, int p_Livro, int p_Folha,
                                                int p_Termo, const QString& p_StatusAValidar, QString& p_StatusAtual,
                                                QString& p_MensagemRetorno)
{
    if (p_NumProtocolo == 0) {
        p_MensagemRetorno = QStringLiteral("Informe o número do Protocolo.");
        return false;
    }
    TDMClient* cliente = DMClient();
    auto ds = cliente ? cliente->GetClientDataSet(
                            QStringLiteral("SELECT STATUS, TIPO, LIVRO, FOLHA, TERMO FROM ATEND_PROTOCOLO WHERE "
                                           "CODATEND_PROT = ") +
                            QString::number(p_NumProtocolo))
                      : nullptr;
    if (!ds || ds->Vazio()) {
        p_MensagemRetorno = QStringLiteral("Número de Protocolo inexistente.");
        return false;
    }
    ds->Primeiro();
    const QString status = ds->CampoPorNome(QStringLiteral("STATUS")).ComoTexto().trimmed();
    const QString tipo = ds->CampoPorNome(QStringLiteral("TIPO")).ComoTexto().trimmed();
    const int livro = ds->CampoPorNome(QStringLiteral("LIVRO")).ComoInteiro();
    const int folha = ds->CampoPorNome(QStringLiteral("FOLHA")).ComoInteiro();
    const int termo = ds->CampoPorNome(QStringLiteral("TERMO")).ComoInteiro();
    p_StatusAtual = status;

    // Two marriage kinds accept each other, so a protocol of kind "C" may serve a record of kind
    // "R". Outside that pairing the letters must be equal.
    if (!(EhCasamento(tipo) && EhCasamento(p_Tipo))) {
        if (tipo != p_Tipo) {
            p_MensagemRetorno = QStringLiteral("Tipo de Registro do protocolo informado não corresponde a um ") +
                                TextoTipoRegistro(p_Tipo);
            return false;
        }
        if (status == QLatin1String("F")) {
            p_MensagemRetorno = QStringLiteral("Protocolo já está finalizado.");
            return false;
        }
    }
    // Zero means the protocol did not state the value, so it is not compared. A protocol with book
    // 12, page 0 and term 30 is checked by book and term; one with book 0 skips all three, since
    // page and term mean nothing without their book.
    if (livro > 0) {
        if (livro != p_Livro) {
            p_MensagemRetorno = QStringLiteral("Livro informado no Protocolo não corresponde ao Livro do "
                                               "Registro.\r\nLivro deste Registro: %1\r\nLivro informado no "
                                               "Protocolo: %2")
                                    .arg(p_Livro)
                                    .arg(livro);
            return false;
        }
        if (folha > 0 && folha != p_Folha) {
            p_MensagemRetorno = QStringLiteral("Folha informada no Protocolo não corresponde à Folha do "
                                               "Registro.\r\nFolha do Livro deste Registro: %1\r\nFolha do Livro "
                                               "informada no Protocolo: %2")
                                    .arg(p_Folha)
                                    .arg(folha);
            return false;
        }
        if (termo > 0 && termo != p_Termo) {
            p_MensagemRetorno = QStringLiteral("Termo informado no Protocolo não corresponde ao Termo do "
                                               "Registro.\r\nTermo deste Registro: %1\r\nTermo informado no "
                                               "Protocolo: %2")
                                    .arg(p_Termo)
                                    .arg(termo);
            return false;
        }
    }
    bool valido = status == p_StatusAValidar;
    if (!valido)
        p_MensagemRetorno = QStringLiteral("Situação do protocolo diverge do esperado: ") + p_StatusAValidar;
    // For a protocol in service the release decides alone and replaces the comparison above, even
    // when "E" was the expected status. p_MensagemRetorno stays filled after a granted release, so
    // callers must go by the returned value and not by an empty message.
    if (status == QLatin1String("E")) {
        p_MensagemRetorno = QStringLiteral("Protocolo já está em atendimento.");
        ExibeMensagem(0, p_MensagemRetorno, MSG_INFORMACAO);
        valido = AutorizaProtocolo(p_NumProtocolo, TextoTipoRegistro(p_Tipo) + QStringLiteral(" Livro: ") +
                                                       QString::number(p_Livro) + QStringLiteral(" Fls:") +
                                                       QString::number(p_Folha) + QStringLiteral(" Termo: ") +
                                                       QString::number(p_Termo));
    }
    return valido;
}

// Only builds the text, which ends in a semicolon; nothing reaches the database until a caller
// runs it.
QString TAtend_ProtocoloCTR::ScriptMudaStatus(int p_NumProtocolo, const QString& p_NovoStatus)
{
    return QStringLiteral("UPDATE ATEND_PROTOCOLO SET STATUS = ") + QuotedStr(p_NovoStatus) +
           QStringLiteral(" WHERE CODATEND_PROT = ") + QString::number(p_NumProtocolo) + QStringLiteral(";");
}

bool TAtend_ProtocoloCTR::MudaStatusProtocolo(int p_NumProtocolo, const QString& p_NovoStatus)
{
    TDMServer* servidor = DMServer();
    const QString script = ScriptMudaStatus(p_NumProtocolo, p_NovoStatus) + QLatin1Char(' ') + SeparadorScript();
    // The server answers "OK" or the text of the error. A missing connection is put in the same
    // form, so that one test and one message serve both cases.
    const QString resposta = servidor ? servidor->DMS_ExecutaScriptNoBanco(script, false)
                                      : QStringLiteral("Sem conexão com o banco de dados.");
    if (resposta == QLatin1String("OK"))
        return true;
    ExibeMensagem(0, resposta, MSG_ERRO);
    return false;
}

bool TAtend_ProtocoloCTR::AutorizaProtocolo(int p_CodProtocolo, const QString& p_Certidao)
{
    return TLiberatransacaoCTR::AutorizaTransacao(45, {QStringLiteral("0045"),
                                  QStringLiteral("/IAUTORIZAR LANÇAR CERTIDÃO COM PROTOCOLO EM ANDAMENTO"),
                                  QStringLiteral("/CNúmero do Protocolo: ") + QString::number(p_CodProtocolo),
                                  QStringLiteral("/CCertidão: ") + p_Certidao});
}
