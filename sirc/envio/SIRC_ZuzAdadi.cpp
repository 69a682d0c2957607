/*
 * Turns the record lists of one run into a movement file on disk, has the service validate it and,
 * outside test mode, sends it. The three public generators differ just in the kind they hand to
 * GeraArquivo, which builds, saves, rereads, validates and sends in that order. Validation and
 * sending both go through Chama, which picks the operation and credentials, logs, and passes the
 * answer to LeResultadoSIRC. Refused records come back as false after a message to the clerk,
 * while a step that cannot be carried out throws ESIRC. FARQUIVO and m_Desfecho carry the state of
 * the run between these steps.
 */
#include "sirc/envio/SIRC_ZuzAdadi.h"

#include "core/state/CaminhoLocal.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "sirc/movimento/DocumentoMovimentoSIRC.h"
#include "sirc/movimento/MontagemSIRC.h"
#include "sirc/servico/Sirc.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// What varies by kind: the document type, the name shown to the clerk and the pair of service
// operations. A new kind needs a row in TextosTipo and a case in the switch of GeraArquivo.
struct TTextosTipo {
    TTipoMovimentoSIRC movimento;
    const char* nome;  // in the progress lines
    TOperacaoSirc valida, envia;
};

// Throws on an unknown kind, so callers that ask here first can treat p_Tipo as one of the three
// constants from then on.
TTextosTipo TextosTipo(int p_Tipo)
{
    switch (p_Tipo) {
    case SIRC_NASCIMENTO:
        return {TTipoMovimentoSIRC::Nascimento, "Nascimento", TOperacaoSirc::validarMovimentoNascimento,
                TOperacaoSirc::enviarMovimentoNascimento};
    case SIRC_CASAMENTO:
        return {TTipoMovimentoSIRC::Casamento, "Casamento", TOperacaoSirc::validarMovimentoCasamento,
                TOperacaoSirc::enviarMovimentoCasamento};
    case SIRC_OBITO:
        return {TTipoMovimentoSIRC::Obito, "Óbito", TOperacaoSirc::validarMovimentoObito,
                TOperacaoSirc::enviarMovimentoObito};
    }
    throw ESIRC(QStringLiteral("Tipo de movimento do SIRC desconhecido: %1").arg(p_Tipo));
}

// The text of a tag of the answer's markup, its references resolved.
QString TextoMarcado(const QString& p_Texto)
{
    QString t = p_Texto;
    t.replace(QLatin1String("&lt;"), QLatin1String("<"));
    t.replace(QLatin1String("&gt;"), QLatin1String(">"));
    t.replace(QLatin1String("&quot;"), QLatin1String("\""));
    t.replace(QLatin1String("&apos;"), QLatin1String("'"));
    // The ampersand has to come last: "&amp;lt;" then ends as the literal text "&lt;". Replaced
    // first, it would yield a new "&lt;" that the lines above would turn into "<".
    t.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return t.trimmed();
}

// The text between <p_Tag> and </p_Tag> of the section; false when the
// section lacks either.
bool Marcado(const QString& p_Secao, const QString& p_Tag, QString& p_Texto)
{
    // Matches the bare tag, without prefix or attributes, and takes its first occurrence. On false
    // p_Texto keeps its previous value; an empty element such as "<mensagem></mensagem>" answers
    // true with an empty text.
    const QString abre = QLatin1Char('<') + p_Tag + QLatin1Char('>');
    const qsizetype i = p_Secao.indexOf(abre);
    if (i < 0)
        return false;
    const qsizetype f = p_Secao.indexOf(QStringLiteral("</") + p_Tag + QLatin1Char('>'), i);
    if (f < 0)
        return false;
    // For "<mensagem>ok</mensagem>" the opening tag has 10 characters, i is 0 and f is 12, so 2
    // characters are taken from position 10.
    p_Texto = TextoMarcado(p_Secao.mid(i + abre.size(), f - i - abre.size()));
    return true;
}

// The markup of the saved file without its declaration: what the service
// takes is what the office keeps.
QString ConteudoDoArquivo(const QString& p_Arquivo)
{
    QFile f(p_Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw ESIRC(QStringLiteral("Não foi possível ler o arquivo do SIRC ") + p_Arquivo + QStringLiteral(":\r\n") +
                    f.errorString());
    QString texto = QString::fromUtf8(f.readAll());
    if (texto.startsWith(QLatin1String("<?xml"))) {
        const qsizetype fim = texto.indexOf(QLatin1String("?>"));
        // The 2 skips the "?>" itself. A declaration that is never closed gives an empty content
        // instead of a broken one.
        texto = fim < 0 ? QString() : texto.mid(fim + 2);
    }
    return texto.trimmed();
}

}  // namespace

// Walks through the answer by searching for the result element's name, without an XML parser, and
// collects the errors of the records in one message. One refused record is enough to make the
// whole answer false.
bool LeResultadoSIRC(const QString& p_Resposta, QString& p_Mensagem)
{
    p_Mensagem.clear();
    if (p_Resposta.trimmed().isEmpty())
        return false;
    static const QString NOME = QStringLiteral("resultadoInclusaoRegistroCivil");
    // Tested against the text from the nearest "<" up to the name: "<" and "<ns2:" pass, while
    // "</" and "</ns2:" fail because the slash is not in the class.
    static const QRegularExpression PREFIXO(QStringLiteral("^<[A-Za-z0-9_.-]*:?$"));
    QString erros;
    int secoes = 0;
    qsizetype pos = 0;
    while ((pos = p_Resposta.indexOf(NOME, pos)) >= 0) {
        const qsizetype abre = p_Resposta.lastIndexOf(QLatin1Char('<'), pos);
        const qsizetype inicio = pos + NOME.size();
        // Moved past the name before the checks below, so that a "continue" resumes after this
        // occurrence and the loop always advances.
        pos = inicio;
        // Only an opening tag starts a result: not its closing tag, nor a
        // longer name, nor the name in a message's text.
        if (abre < 0 || !PREFIXO.match(p_Resposta.mid(abre, pos - NOME.size() - abre)).hasMatch())
            continue;
        // A longer name goes on with another letter and is dropped here. A name that ends the
        // answer gives a null QChar, which is dropped too.
        const QChar seguinte = inicio < p_Resposta.size() ? p_Resposta.at(inicio) : QChar();
        if (seguinte != QLatin1Char('>') && seguinte != QLatin1Char('/') && !seguinte.isSpace())
            continue;
        // The section runs to the next occurrence of the name, normally in the element's own
        // closing tag, or to the end of the answer when there is none.
        qsizetype fim = p_Resposta.indexOf(NOME, inicio);
        if (fim < 0)
            fim = p_Resposta.size();
        const QString secao = p_Resposta.mid(inicio, fim - inicio);
        ++secoes;
        // Declared inside the loop because Marcado leaves its output untouched when a tag is
        // missing; otherwise a record could show the previous one's number or message.
        QString matricula, mensagem, sucesso;
        Marcado(secao, QStringLiteral("matriculaFormatada"), matricula);
        Marcado(secao, QStringLiteral("mensagem"), mensagem);
        const bool temSucesso = Marcado(secao, QStringLiteral("operacaoSucesso"), sucesso);
        // Only "true", in upper or lower case, counts as accepted. A missing tag or another value,
        // "false" or "0" for example, falls through and is listed as an error.
        if (temSucesso && sucesso.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            continue;
        if (mensagem.isEmpty())
            mensagem = temSucesso ? QStringLiteral("O SIRC não aceitou o registro (%1).").arg(sucesso)
                                  : QStringLiteral("O SIRC não informou se aceitou o registro.");
        erros += QStringLiteral("Matrícula: ") + matricula + QStringLiteral("\r\n") + mensagem +
                 QStringLiteral("\r\n\r\n");
    }
    if (!erros.isEmpty()) {
        p_Mensagem = QStringLiteral("Registros com erro:\r\n") + erros;
        return false;
    }
    if (secoes == 0) {
        // An answer without a single result says nothing of the records.
        p_Mensagem = QStringLiteral("O SIRC não devolveu o resultado dos registros. Resposta do SIRC:\r\n") +
                     p_Resposta.trimmed().left(4000);
        return false;
    }
    return true;
}

TSIRC_ZUZADADI::TSIRC_ZUZADADI(QObject* AOwner)
    : QObject(AOwner)
    , PASTA(PastaPrograma())
{
    InicializaSIRC();
}

TSIRC_ZUZADADI::~TSIRC_ZUZADADI() = default;

// Replaces the lists and destroys the old ones with their records, so references obtained earlier
// from the SIRC_RC_ accessors must not be used after this call.
void TSIRC_ZUZADADI::InicializaSIRC()
{
    FSIRC_RC_NASCIMENTO = std::make_unique<TSIRC_RC_NASCIMENTOList>();
    FSIRC_RC_OBITO = std::make_unique<TSIRC_RC_OBITOList>();
    FSIRC_RC_CASAMENTO = std::make_unique<TSIRC_RC_CASAMENTOList>();
}

namespace {

// Missing values are reported before the address is looked at. An empty text means that the
// configuration may be used.
QString Pendente(const TConfiguracaoSirc& c)
{
    const QString falta = c.SemValor();
    if (!falta.isEmpty())
        return QStringLiteral("Configuração do serviço SIRC não informada: ") + falta +
               QStringLiteral(".\r\nInforme-a nas configurações do sistema (SIRC) antes de enviar arquivos.");
    return c.RecusaEndereco();
}

}  // namespace

QString TSIRC_ZUZADADI::ConfiguracaoPendente()
{
    return Pendente(TConfiguracaoSirc::Carrega());
}

bool TSIRC_ZUZADADI::GeraArquivoSIRC_Nascimento_XML(const QString& p_NomeArquivo, const QString& p_CNS,
                                                    bool p_Homologacao, IProcessamentoSIRC& p_FormProcessamento)
{
    return GeraArquivo(SIRC_NASCIMENTO, p_NomeArquivo, p_CNS, p_Homologacao, p_FormProcessamento);
}

bool TSIRC_ZUZADADI::GeraArquivoSIRC_Obito_XML(const QString& p_NomeArquivo, const QString& p_CNS, bool p_Homologacao,
                                               IProcessamentoSIRC& p_FormProcessamento)
{
    return GeraArquivo(SIRC_OBITO, p_NomeArquivo, p_CNS, p_Homologacao, p_FormProcessamento);
}

bool TSIRC_ZUZADADI::GeraArquivoSIRC_Casamento_XML(const QString& p_NomeArquivo, const QString& p_CNS,
                                                   bool p_Homologacao, IProcessamentoSIRC& p_FormProcessamento)
{
    return GeraArquivo(SIRC_CASAMENTO, p_NomeArquivo, p_CNS, p_Homologacao, p_FormProcessamento);
}

bool TSIRC_ZUZADADI::GeraArquivo(int p_Tipo, const QString& p_NomeArquivo, const QString& p_CNS, bool p_Homologacao,
                                 IProcessamentoSIRC& p)
{
    // Reset before anything can throw, so a run that stops halfway does not keep the outcome of
    // the previous one.
    m_Desfecho = TDesfechoSIRC::Nenhum;
    const TTextosTipo t = TextosTipo(p_Tipo);
    // Configuration and CNS are checked before any folder or file is created.
    const QString pendente = ConfiguracaoPendente();
    if (!pendente.isEmpty())
        throw ESIRC(pendente);
    QString mensagemCns;
    if (!ValidaCNSSIRC(p_CNS, mensagemCns))
        throw ESIRC(mensagemCns);

    const QString base = ComSeparadorFinal(CaminhoLocal(PASTA));
    // One level at a time; a folder that cannot be made shows up when saving.
    CriaPasta(base + QStringLiteral("SIRC"));
    CriaPasta(base + QStringLiteral("SIRC/REGISTRO"));
    CriaPasta(base + QStringLiteral("SIRC/REGISTRO/A_TRANSMITIR"));
    // Set before the service is called, since Chama takes the file name for its log lines from
    // here. With base "/dados/" and "n.xml" it is "/dados/SIRC/REGISTRO/A_TRANSMITIR/n.xml".
    FARQUIVO = base + SUBPASTA + p_NomeArquivo;
    const QString operacao = OPERACAO == TTipoOperacao::toSIRC_Alteracao ? QStringLiteral("A") : QStringLiteral("I");
    const QString nome = QString::fromUtf8(t.nome);

    TDocumentoMovimentoSIRC documento(t.movimento);
    // Each step adds its line first and marks it when finished; if the step throws, its line stays
    // unmarked and shows where the run stopped.
    p.AdicionaLinha(QStringLiteral("Gerando XML de Registro de ") + nome);
    switch (p_Tipo) {
    case SIRC_NASCIMENTO: FSIRC_RC_NASCIMENTO->GravaRegistros_Nascimento_XML(documento, operacao); break;
    case SIRC_CASAMENTO: FSIRC_RC_CASAMENTO->GravaRegistros_Casamento_XML(documento, operacao); break;
    // Only SIRC_OBITO can arrive here, because TextosTipo has already thrown for an unknown kind.
    default: FSIRC_RC_OBITO->GravaRegistros_Obito_XML(documento, operacao); break;
    }
    p.MarcaUltimaLinha();

    p.AdicionaLinha(QStringLiteral("Gravando XML de Registro de ") + nome);
    if (!documento.Salva(FARQUIVO))
        throw ESIRC(QStringLiteral("Não foi possível gravar o arquivo do SIRC ") + FARQUIVO + QLatin1Char('.'));
    p.MarcaUltimaLinha();
    // Read once and used for both calls, so what is sent is the same text that was validated.
    const QString conteudo = ConteudoDoArquivo(FARQUIVO);

    p.AdicionaLinha(QStringLiteral("Validando XML de Registro de ") + nome);
    p.Repinta();
    // False means that the answer did not accept the records; a call that fails throws and never
    // gets here.
    const bool valido = ValidaMovimentoSIRC(p_Tipo, conteudo, p_CNS, p.Cancelamento());
    p.MarcaUltimaLinha();

    bool resultado = false;
    if (valido) {
        p.AdicionaLinha(QStringLiteral("Arquivo XML de Registro de ") + nome + QStringLiteral(" validado com sucesso"));
        p.MarcaUltimaLinha();
        p.AdicionaLinha(QStringLiteral("Enviando arquivo ao SIRC - Web Service"));
        p.Repinta();
        if (p_Homologacao) {
            // Test mode sends nothing: the line stays open and the caller is
            // told the file was only validated.
            m_Desfecho = TDesfechoSIRC::Validado;
            resultado = true;
        } else {
            // When this is false the sending line stays unmarked and m_Desfecho remains Nenhum;
            // Chama has already shown the message, if the answer gave one.
            resultado = EnviaMovimentoSIRC(p_Tipo, conteudo, p_CNS, p.Cancelamento());
            if (resultado) {
                p.MarcaUltimaLinha();
                m_Desfecho = TDesfechoSIRC::Enviado;
            }
        }
    } else {
        p.AdicionaLinha(QStringLiteral("Arquivo XML de Registro de ") + nome + QStringLiteral(" com erros"));
        p.MarcaUltimaLinha();
    }
    p.Repinta();
    return resultado;
}

bool TSIRC_ZUZADADI::ValidaMovimentoSIRC(int p_Tipo, const QString& p_Conteudo, const QString& p_CNS,
                                         TCancelamentoHttp* p_Cancelamento)
{
    return Chama(p_Tipo, false, p_Conteudo, p_CNS, p_Cancelamento);
}

bool TSIRC_ZUZADADI::EnviaMovimentoSIRC(int p_Tipo, const QString& p_Conteudo, const QString& p_CNS,
                                        TCancelamentoHttp* p_Cancelamento)
{
    return Chama(p_Tipo, true, p_Conteudo, p_CNS, p_Cancelamento);
}

// Common path of validation and sending; p_Envio selects both the operation and the credentials.
// Returns whether the records were accepted and throws ESIRC when the call cannot be made or
// fails.
bool TSIRC_ZUZADADI::Chama(int p_Tipo, bool p_Envio, const QString& p_Conteudo, const QString& p_CNS,
                           TCancelamentoHttp* p_Cancelamento)
{
    const TTextosTipo t = TextosTipo(p_Tipo);
    bool numero = false;
    // The service call takes the CNS as an int, so leading zeros are lost: "012345" goes as 12345.
    // Text that is not a number, or does not fit an int, is refused.
    const int cns = p_CNS.trimmed().toInt(&numero);
    if (!numero)
        throw ESIRC(QStringLiteral("O CNS do cartório (\"") + p_CNS.trimmed() + QStringLiteral("\") não é um número."));
    // Loaded and checked again here because ValidaMovimentoSIRC and EnviaMovimentoSIRC are public
    // and can be called without GeraArquivo.
    const TConfiguracaoSirc c = TConfiguracaoSirc::Carrega();
    const QString pendente = Pendente(c);
    if (!pendente.isEmpty())
        throw ESIRC(pendente);
    const TOperacaoSirc operacao = p_Envio ? t.envia : t.valida;
    // The log names the call and its file, never a password or the content.
    const QString arquivo = FARQUIVO.section(QLatin1Char('/'), -1);
    GravaLog(QStringLiteral("SIRC: %1 do arquivo %2").arg(NomeOperacaoSirc(operacao), arquivo), TInfoConexao::LogAtivo);
    const TRespostaSirc r = GetSirc(c, p_Cancelamento)
                                ->Executa(operacao, cns, p_Envio ? USUARIO_SIRC : c.usuarioValidacao,
                                          p_Envio ? SENHA_SIRC : c.senhaValidacao, p_Conteudo);
    // The call itself failed, so there are no results to read; this is kept apart from an answer
    // that refuses records, which returns false below.
    if (!r.sucesso) {
        GravaLog(QStringLiteral("SIRC: %1 do arquivo %2 falhou").arg(NomeOperacaoSirc(operacao), arquivo),
                 TInfoConexao::LogAtivo);
        throw ESIRC(r.erro);
    }
    QString mensagem;
    const bool aceito = LeResultadoSIRC(r.resultado, mensagem);
    GravaLog(QStringLiteral("SIRC: %1 do arquivo %2: %3")
                 .arg(NomeOperacaoSirc(operacao), arquivo,
                      aceito ? QStringLiteral("aceito") : QStringLiteral("recusado")),
             TInfoConexao::LogAtivo);
    // An empty answer is logged as "recusado" but brings no message, so the clerk sees no dialog
    // for it.
    if (!mensagem.isEmpty())
        ExibeMensagem(0, mensagem, MSG_ERRO);
    return aceito;
}
