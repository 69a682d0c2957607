// Server operations of the registry entries: the next book, page, term and
// side from the numbering procedures, the registry number and state of an
// entry, undoing a marriage entry, the duplicate checks before a save and
// whether an act performed may be deleted.
#include "core/data/DMServer.h"

#include "core/base/Datas.h"
#include "core/base/ScriptSql.h"
#include "core/base/Texto.h"
#include "core/data/ComandosRegistro.h"
#include "core/data/ConflitoNumeracao.h"
#include "core/data/TransacoesBancoDados.h"

#include <QMutex>

#include <map>

namespace {

const QString PROVEDOR_NUMERACAO = QStringLiteral("DSPConsulta4");
const QString PROVEDOR_CONSULTA = QStringLiteral("DSPConsulta");

// Null and invalid both read as 0, which the look-ups below also return for "nothing found".
int Inteiro(const QVariant& p_Valor)
{
    return p_Valor.isValid() && !p_Valor.isNull() ? p_Valor.toInt() : 0;
}

// Attempts of a numbering that another workstation keeps taking first.
constexpr int TENTATIVAS_NUMERACAO = 200;

// The statement of a CPF or CNPJ look-up by table; empty for a table the
// check does not know.
QString SelectDocumento(const std::map<QString, QString>& p_Tabelas, const QString& p_Tabela)
{
    // The match is exact, upper and lower case included; callers that accept either must convert
    // the name first.
    const auto it = p_Tabelas.find(p_Tabela);
    return it == p_Tabelas.end() ? QString() : it->second;
}

}  // namespace

// Asks the numbering procedure for the next position and, if that fails, falls back to the highest
// book in use. The caller gets no error: a fallback shows only as page and term 0 with side "X",
// and book 0 means that neither query gave a book.
void TDMServer::ProximoLivroFolhaNascimento(int p_CodLocalidade, int p_NumMaximoFolhas, const QString& p_ControlaFV,
                                            int& p_Livro, int& p_Folha, int& p_Termo, QString& p_FV)
{
    p_Livro = 0;
    p_Folha = 0;
    p_Termo = 0;
    p_FV = QStringLiteral("X");
    try {
        const auto l = LeRascunho(PROVEDOR_NUMERACAO,
                                  QStringLiteral("SELECT LIVRO, FOLHA, ORDEM, FRENTEVERSO FROM PROXIMONASCIMENTO(") +
                                      QString::number(p_CodLocalidade) + QStringLiteral(", ") +
                                      QString::number(p_NumMaximoFolhas) + QStringLiteral(", ") +
                                      QuotedStr(p_ControlaFV) + QStringLiteral(")"));
        // An empty answer is turned into an exception so that it takes the same fallback as a
        // failed call.
        if (!l)
            throw EFirebird(QStringLiteral("PROXIMONASCIMENTO sem resposta."));
        // The positions follow the column order of the select: ORDEM, the third column, is what
        // the caller receives as the term. Reordering the select means reordering these lines.
        p_Livro = Inteiro((*l)[0]);
        p_Folha = Inteiro((*l)[1]);
        p_Termo = Inteiro((*l)[2]);
        p_FV = (*l)[3].toString();
    } catch (const std::exception&) {
        try {
            // The descending order with FIRST 1 gives the highest book of the locality among 'R'
            // entries. The test for zero or more also drops rows whose book is null, since a
            // comparison with null is not true in SQL.
            const auto l = LeRascunho(PROVEDOR_NUMERACAO,
                                      QStringLiteral("SELECT FIRST 1 LIVRONASCIMENTO AS LIVRO FROM NASCIMENTO WHERE "
                                                     "(CODLOCALIDADE = ") +
                                          QString::number(p_CodLocalidade) + QStringLiteral(") ") +
                                          QStringLiteral("AND (TIPOREGISTRO = 'R') AND (LIVRONASCIMENTO >= 0) "
                                                         "ORDER BY LIVRONASCIMENTO DESC"));
            p_Livro = l ? Inteiro((*l)[0]) : 0;
        } catch (const std::exception&) {
        }
    }
}

// Works like the birth numbering, with p_Natimorto as a further key. It goes both to the procedure
// and to the fallback query, so the book found by either way belongs to the same NATIMORTO value.
void TDMServer::ProximoLivroFolhaObito(int p_CodLocalidade, int p_NumMaximoFolhas, const QString& p_ControlaFV,
                                       const QString& p_Natimorto, int& p_Livro, int& p_Folha, int& p_Termo,
                                       QString& p_FV)
{
    p_Livro = 0;
    p_Folha = 0;
    p_Termo = 0;
    p_FV = QStringLiteral("X");
    try {
        const auto l = LeRascunho(PROVEDOR_NUMERACAO,
                                  QStringLiteral("SELECT LIVRO, FOLHA, ORDEM, FRENTEVERSO FROM PROXIMOOBITO(") +
                                      QString::number(p_CodLocalidade) + QStringLiteral(", ") +
                                      QString::number(p_NumMaximoFolhas) + QStringLiteral(", ") +
                                      QuotedStr(p_ControlaFV) + QStringLiteral(", ") + QuotedStr(p_Natimorto) +
                                      QStringLiteral(")"));
        if (!l)
            throw EFirebird(QStringLiteral("PROXIMOOBITO sem resposta."));
        p_Livro = Inteiro((*l)[0]);
        p_Folha = Inteiro((*l)[1]);
        p_Termo = Inteiro((*l)[2]);
        p_FV = (*l)[3].toString();
    } catch (const std::exception&) {
        try {
            // Only the book is recovered here. Page, term and side keep the starting values set
            // above, and if this query fails too the book stays 0.
            const auto l = LeRascunho(PROVEDOR_NUMERACAO,
                                      QStringLiteral("SELECT FIRST 1 LIVROOBITO AS LIVRO FROM OBITO WHERE (CODLOCALIDADE = ") +
                                          QString::number(p_CodLocalidade) + QStringLiteral(") ") +
                                          QStringLiteral("AND (NATIMORTO = ") + QuotedStr(p_Natimorto) +
                                          QStringLiteral(") ") +
                                          QStringLiteral("AND (TIPOREGISTRO = 'R') AND (LIVROOBITO IS NOT NULL) "
                                                         "ORDER BY LIVROOBITO DESC"));
            p_Livro = l ? Inteiro((*l)[0]) : 0;
        } catch (const std::exception&) {
        }
    }
}

// Numbers a marriage in the book series of p_LetraLivro. With a positive p_CodProcesso the call
// also stores the numbering in that process, so it is more than a query and must not be used just
// to preview the next term.
void TDMServer::ProximoLivroFolhaCasamento(int p_CodLocalidade, int p_NumMaximoFolhas, const QString& p_ControlaFV,
                                           const QString& p_LetraLivro, int& p_Livro, int& p_Folha, int& p_Termo,
                                           QString& p_FV, int p_CodProcesso, TDateTime p_DataRegistro)
{
    p_Livro = 0;
    p_Folha = 0;
    p_Termo = 0;
    p_FV = QStringLiteral("X");
    const QString data =
        p_DataRegistro.Valor() <= 0 ? QString() : FormataDataSQL(QStringLiteral("/"), p_DataRegistro);
    const QString sql = QStringLiteral("SELECT LIVRO, FOLHA, ORDEM, FRENTEVERSO FROM PROXIMOCASAMENTO(") +
                        QString::number(p_CodLocalidade) + QStringLiteral(", ") + QString::number(p_NumMaximoFolhas) +
                        QStringLiteral(", ") + QuotedStr(p_ControlaFV) + QStringLiteral(", ") +
                        QuotedStr(p_LetraLivro) + QStringLiteral(", ") + QString::number(p_CodProcesso) +
                        QStringLiteral(", ") + QuotedStr(data) + QStringLiteral(")");
    try {
        // Numbering a process writes the numbering into its row. Another
        // workstation numbering at the same time may take the same term
        // first: the claim of the numbering then refuses this one once the
        // other commits, and the next numbering is tried; a row held by
        // another transaction is waited out the same way.
        for (int tentativa = 1;; ++tentativa) {
            try {
                const auto l = LeRascunho(PROVEDOR_NUMERACAO, sql);
                if (!l)
                    throw EFirebird(QStringLiteral("PROXIMOCASAMENTO sem resposta."));
                p_Livro = Inteiro((*l)[0]);
                p_Folha = Inteiro((*l)[1]);
                p_Termo = Inteiro((*l)[2]);
                p_FV = (*l)[3].toString();
                break;
            } catch (const EFirebird& e) {
                // Without a process nothing is claimed, so a conflict is not retried. With one,
                // attempts 1 to 199 go round again on a conflict and the 200th rethrows; errors
                // that are not numbering conflicts rethrow at once. The rethrow leaves the loop
                // and lands in the outer handler, which looks up the last book.
                if (p_CodProcesso <= 0 || tentativa >= TENTATIVAS_NUMERACAO || !ConflitoDeNumeracao(e))
                    throw;
            }
        }
    } catch (const std::exception&) {
        try {
            // Reached after the retries are used up or on another error. The caller then gets the
            // last book of this locality and letter with page and term 0, and the process has not
            // been numbered by this call.
            const auto l = LeRascunho(PROVEDOR_NUMERACAO,
                                      QStringLiteral("SELECT FIRST 1 LIVROCASAMENTO AS LIVRO FROM CASAMENTO WHERE "
                                                     "(CODLOCALIDADE = ") +
                                          QString::number(p_CodLocalidade) + QStringLiteral(") ") +
                                          QStringLiteral("AND (LETRA_LIVRO = ") + QuotedStr(p_LetraLivro) +
                                          QStringLiteral(") ") +
                                          QStringLiteral("AND (TIPOREGISTRO = 'R') AND (LIVROCASAMENTO IS NOT NULL) "
                                                         "ORDER BY LIVROCASAMENTO DESC"));
            p_Livro = l ? Inteiro((*l)[0]) : 0;
        } catch (const std::exception&) {
        }
    }
}

// Takes no locality and has no fallback query: on an empty answer or a failure the caller keeps
// book, page and term 0 and side "X".
void TDMServer::ProximoLivroFolhaLivroE(int p_NumMaximoFolhas, const QString& p_ControlaFV, int& p_Livro,
                                        int& p_Folha, int& p_Termo, QString& p_FV)
{
    p_Livro = 0;
    p_Folha = 0;
    p_Termo = 0;
    p_FV = QStringLiteral("X");
    try {
        const auto l = LeRascunho(PROVEDOR_NUMERACAO,
                                  QStringLiteral("SELECT LIVRO, FOLHA, ORDEM, FRENTEVERSO FROM PROXIMOLIVROE(") +
                                      QString::number(p_NumMaximoFolhas) + QStringLiteral(", ") +
                                      QuotedStr(p_ControlaFV) + QStringLiteral(")"));
        if (!l)
            return;
        p_Livro = Inteiro((*l)[0]);
        p_Folha = Inteiro((*l)[1]);
        p_Termo = Inteiro((*l)[2]);
        p_FV = (*l)[3].toString();
    } catch (const std::exception&) {
    }
}

void TDMServer::ProximoLivroFolhaFeito(int& p_Livro, int& p_Folha, int& p_Termo, int& p_OrdemAno)
{
    // The book starts at -1 here, unlike the other numberings, so a caller can tell "no answer"
    // (-1) from an answer whose book is null or zero, which Inteiro gives as 0.
    p_Livro = -1;
    p_Folha = 0;
    p_Termo = 0;
    p_OrdemAno = 0;
    try {
        const auto l =
            LeRascunho(PROVEDOR_NUMERACAO, QStringLiteral("SELECT LIVRO, FOLHA, ORDEM, ORDEM_ANO FROM PROXIMOFEITO"));
        if (!l)
            return;
        p_Livro = Inteiro((*l)[0]);
        p_Folha = Inteiro((*l)[1]);
        p_Termo = Inteiro((*l)[2]);
        p_OrdemAno = Inteiro((*l)[3]);
    } catch (const std::exception&) {
    }
}

namespace {

// The tables holding a registry number and their key columns.
std::map<QString, QString>& TabelasMatricula()
{
    // Being local to the function, the map is built on first use, so a registration made during
    // the start-up of another source file finds it ready. Access it only while holding
    // MutexTabelasMatricula.
    static std::map<QString, QString> tabelas;
    return tabelas;
}

QMutex& MutexTabelasMatricula()
{
    static QMutex mutex;
    return mutex;
}

}  // namespace

// Writes the registry number into the row whose key column equals p_ValorCampo. It returns false
// without reaching the server unless AceitaTabelaMatricula has registered this table with this
// same key column. True tells that the script ran; the number of rows changed is not looked at.
bool TDMServer::GravaMatricula(const QString& p_NomeTabela, const QString& p_Matricula, const QString& p_NomeCampo,
                               int p_ValorCampo)
{
    // Table and key column reach the statement only as one of the pairs
    // the kinds' descriptions gave.
    QString tabela, chave;
    {
        // The lock covers only the look-up. The names are copied out so that the update runs
        // without it and a slow server does not hold up other threads that use the map.
        const QMutexLocker trava(&MutexTabelasMatricula());
        const auto it = TabelasMatricula().find(Apara(p_NomeTabela).toUpper());
        // Both names go through the same conversion as at registration, so "Obito" finds OBITO. A
        // known table with a different key column is refused like an unknown one.
        if (it == TabelasMatricula().end() || it->second != Apara(p_NomeCampo).toUpper())
            return false;
        tabela = it->first;
        chave = it->second;
    }
    return ExecutaInstrucao(QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET MATRICULA = ? WHERE ") + chave +
                                QStringLiteral(" = ?"),
                            {p_Matricula, p_ValorCampo});
}

// Must run before the first GravaMatricula for the table. Each table has one key column:
// registering it again replaces the earlier column, and a save that still names the old one is
// then refused.
void TDMServer::AceitaTabelaMatricula(const QString& p_Tabela, const QString& p_ColunaChave)
{
    const QMutexLocker trava(&MutexTabelasMatricula());
    TabelasMatricula()[Apara(p_Tabela).toUpper()] = Apara(p_ColunaChave).toUpper();
}

namespace {

// The statement followed, in the same script, by those of p_ScriptJunto.
QString ComScriptJunto(const QString& p_Instrucao, const QString& p_ScriptJunto)
{
    // With nothing to add, the statement goes out alone, without a separator at its end.
    if (p_ScriptJunto.trimmed().isEmpty())
        return p_Instrucao;
    // The separator is what splits the two parts into statements. p_ScriptJunto is appended as it
    // stands, with no quoting, so whoever builds it must already have quoted its values, for
    // instance through MontaInstrucao.
    return p_Instrucao + QStringLiteral(" ") + SeparadorScript() + p_ScriptJunto;
}

}  // namespace

bool TDMServer::DefineSituacaoRegistroNascimento(int p_CodNascimento, const QString& p_Situacao,
                                                 const QString& p_Motivo, const QString& p_ScriptJunto)
{
    // The state change and the accompanying statements are sent as one script in a single call,
    // and the one result stands for both. Splitting them into two calls would let the entry change
    // state while the rest fails.
    return DMS_ExecutaScriptNoBanco(
               ComScriptJunto(MontaInstrucao(QStringLiteral("UPDATE NASCIMENTO  SET SITUACAOREGISTRO = ?, "
                                                            "MOTIVOCANCELADO = ? WHERE CODNASCIMENTO = ?"),
                                             {p_Situacao, p_Motivo, p_CodNascimento}),
                              p_ScriptJunto),
               true) == TTransacoesBancoDados::RESPOSTA_OK;
}

// Follows the birth version, keyed by CODOBITO. The order of the values must match the question
// marks: state, reason, then key.
bool TDMServer::DefineSituacaoRegistroObito(int p_CodObito, const QString& p_Situacao, const QString& p_Motivo,
                                            const QString& p_ScriptJunto)
{
    return DMS_ExecutaScriptNoBanco(
               ComScriptJunto(MontaInstrucao(QStringLiteral("UPDATE OBITO  SET SITUACAOREGISTRO = ?, "
                                                            "MOTIVOCANCELADO = ? WHERE CODOBITO = ?"),
                                             {p_Situacao, p_Motivo, p_CodObito}),
                              p_ScriptJunto),
               true) == TTransacoesBancoDados::RESPOSTA_OK;
}

bool TDMServer::DefineSituacaoOficioEnv(int p_CodOficio, const QString& p_Situacao, const QString& p_Motivo)
{
    return ExecutaInstrucao(
        QStringLiteral("UPDATE OFICIO_ENV  SET STATUS = ?, MOTIVOCANCELADO = ? WHERE ID_OFICIO_ENV = ?"),
        {p_Situacao, p_Motivo, p_CodOficio});
}

// The row is found by PROCESSO, so p_CodCasamento has to hold the process number. The caller also
// chooses which of two columns receives the reason.
bool TDMServer::DefineSituacaoRegistroCasamento(int p_CodCasamento, const QString& p_Situacao,
                                                const QString& p_CampoMotivo, const QString& p_Motivo,
                                                const QString& p_ScriptJunto)
{
    // The reason column reaches the statement only as one of these names.
    const QString campo = Apara(p_CampoMotivo).toUpper();
    // A column name cannot be passed as a quoted value, so it is compared with the fixed names; a
    // different name returns false before anything is sent, and p_ScriptJunto does not run either.
    if (campo != QLatin1String("MOTIVOCANCELADO") && campo != QLatin1String("MOTIVO_SIT_PROCESSO"))
        return false;
    // The column name is joined to the model before the values are filled in. Neither accepted
    // name contains a question mark, so the count still matches the three values.
    return DMS_ExecutaScriptNoBanco(ComScriptJunto(MontaInstrucao(QStringLiteral("UPDATE CASAMENTO  SET "
                                                                                  "SITUACAOREGISTRO = ?, ") +
                                                                       campo + QStringLiteral(" = ? WHERE PROCESSO = ?"),
                                                                   {p_Situacao, p_Motivo, p_CodCasamento}),
                                                    p_ScriptJunto),
                                     true) == TTransacoesBancoDados::RESPOSTA_OK;
}

namespace {

// The text stops after "PROCESSO = " on purpose: each user completes it, one with the number and
// the other with a question mark. Keep the WHERE at the end, or both would build a broken
// statement.
const QString DESFAZ_CASAMENTO = QStringLiteral(
    "UPDATE CASAMENTO SET LIVROCASAMENTO = NULL, FOLHACASAMENTO = NULL, ORDEMCASAMENTO = NULL, FRENTEVERSO = NULL, "
    "DATAREGISTRO = NULL, MATRICULA = NULL WHERE PROCESSO = ");

}  // namespace

// Only builds the text and runs nothing, for use inside a larger script: 42 gives a statement
// ending in "WHERE PROCESSO = 42", with no separator after it.
QString ComandoDesfazCasamento(int p_CodProcesso) { return DESFAZ_CASAMENTO + QString::number(p_CodProcesso); }

bool TDMServer::DesfazCasamento(int p_CodProcesso)
{
    // The registry number is built from the numbering cleared here: it goes too.
    return ExecutaInstrucao(DESFAZ_CASAMENTO + QStringLiteral("?"), {p_CodProcesso});
}

bool TDMServer::CartorioJaCadastrado()
{
    const auto l = LeRascunho(PROVEDOR_CONSULTA, QStringLiteral("SELECT COUNT(*) FROM ZIDAZUZO"));
    // COUNT(*) returns a row even for an empty table, so the count itself has to be tested; the
    // presence of a row proves nothing.
    return l && Inteiro((*l)[0]) > 0;
}

// Returns the code of the nationality that already has this name, or 0 for none. No record is left
// out of the search, so when an existing one is saved the code returned can be its own.
int TDMServer::NacionalidadeDuplicada(const QString& p_NomeNacionalidade)
{
    const auto l = LeRascunho(PROVEDOR_CONSULTA,
                              QStringLiteral("SELECT CODNACAO, NACIONALIDADE FROM NACIONALIDADE WHERE NACIONALIDADE = ") +
                                  QuotedStr(p_NomeNacionalidade));
    return l ? Inteiro((*l)[0]) : 0;
}

// Returns the code of a record holding the number, or 0. p_Nome is written only when one is found;
// otherwise it keeps what the caller had in it.
int TDMServer::CPFDuplicado(const QString& p_Tabela, const QString& p_CPF, QString& p_Nome)
{
    // The table name only picks one of these statements and never enters the SQL. Each ends at "=
    // " for the quoted number and must select the code first and the name second, because both are
    // read by position.
    static const std::map<QString, QString> tabelas = {
        {QStringLiteral("FIRMA"), QStringLiteral("SELECT CODFIRMA, NOME FROM FIRMA WHERE CPF = ")},
        {QStringLiteral("TDPJ_APRESENTANTE"),
         QStringLiteral("SELECT CODAPRESENTANTE_TDPJ, NOME FROM TDPJ_APRESENTANTE WHERE CPF = ")},
        {QStringLiteral("TD_PARTES"), QStringLiteral("SELECT CODPARTE_TD, NOME FROM TD_PARTES WHERE CPF = ")},
        {QStringLiteral("CLIENTE"), QStringLiteral("SELECT CODCLIENTE, NOME FROM CLIENTE WHERE CPF = ")},
        {QStringLiteral("FIRMA_PJ"), QStringLiteral("SELECT CODFIRMA_PJ, NOMEEMPRESA FROM FIRMA_PJ WHERE CNPJ = ")},
        {QStringLiteral("NASCIMENTO"),
         QStringLiteral("SELECT CODNASCIMENTO, NOME FROM NASCIMENTO WHERE CPF_REGISTRADO = ")},
    };
    const QString select = SelectDocumento(tabelas, p_Tabela);
    // An unlisted table throws instead of returning 0, which the caller would take for "no
    // duplicate" and go on to save.
    if (select.isEmpty())
        throw EFirebird(QStringLiteral("Consulta de CPF não definida para a tabela ") + p_Tabela + QStringLiteral("."));
    const auto l = LeRascunho(PROVEDOR_CONSULTA, select + QuotedStr(p_CPF));
    const int codigo = l ? Inteiro((*l)[0]) : 0;
    if (codigo > 0)
        p_Nome = (*l)[1].toString();
    return codigo;
}

int TDMServer::CNPJDuplicado(const QString& p_Tabela, const QString& p_CNPJ, QString& p_RazaoSocial)
{
    static const std::map<QString, QString> tabelas = {
        {QStringLiteral("TDPJ_APRESENTANTE"),
         QStringLiteral("SELECT CODAPRESENTANTE_TDPJ, NOME FROM TDPJ_APRESENTANTE WHERE CNPJ = ")},
        {QStringLiteral("TD_PARTES"), QStringLiteral("SELECT CODPARTE_TD, NOME FROM TD_PARTES WHERE CNPJ = ")},
        {QStringLiteral("CLIENTE"), QStringLiteral("SELECT CODCLIENTE, NOME FROM CLIENTE WHERE CNPJ = ")},
    };
    // These two tables are found in upper or lower case, while those of the map above need their
    // exact name: "firma_pj" is accepted, "cliente" is not.
    static const std::map<QString, QString> semCaixa = {
        {QStringLiteral("PJ_ENTIDADE"), QStringLiteral("SELECT CODENTIDADE_PJ, NOMEATUAL FROM PJ_ENTIDADE WHERE CNPJ = ")},
        {QStringLiteral("FIRMA_PJ"), QStringLiteral("SELECT CODFIRMA_PJ, NOMEEMPRESA FROM FIRMA_PJ WHERE CNPJ = ")},
    };
    QString select = SelectDocumento(semCaixa, p_Tabela.toUpper());
    // The second map is tried only when the first has no entry, and with the name as the caller
    // wrote it.
    if (select.isEmpty())
        select = SelectDocumento(tabelas, p_Tabela);
    if (select.isEmpty())
        throw EFirebird(QStringLiteral("Consulta de CNPJ não definida para a tabela ") + p_Tabela + QStringLiteral("."));
    const auto l = LeRascunho(PROVEDOR_CONSULTA, select + QuotedStr(p_CNPJ));
    const int codigo = l ? Inteiro((*l)[0]) : 0;
    if (codigo > 0)
        p_RazaoSocial = (*l)[1].toString();
    return codigo;
}

// Tells whether another birth entry already holds this number, and returns that entry's name and
// mother's name. Both outputs stay untouched when the answer is false.
bool TDMServer::DNV_JaLancada(const QString& p_DNV, int p_CodNascimento, QString& p_Nome, QString& p_NomeMae)
{
    const QString sql = QStringLiteral("SELECT CODNASCIMENTO, NOME, NOMEMAE FROM NASCIMENTO WHERE REG_NASC_VIVO = ") +
                        QuotedStr(p_DNV);
    DefineComando(PROVEDOR_CONSULTA, sql);
    Conecta();
    // Every entry holding the number is looked at: the one being saved may
    // come first and hide another.
    TComandoFirebird cmd(m_SQLConnectionServer, sql);
    cmd.Abre();
    bool achou = false;
    while (!achou && cmd.Proximo()) {
        // Skips the entry being saved. With rows 10 and 12 and p_CodNascimento 10, the first is
        // passed over and 12 is reported; with row 10 alone the answer is false.
        if (Inteiro(cmd.Valor(0)) == p_CodNascimento)
            continue;
        p_Nome = cmd.Valor(1).toString();
        p_NomeMae = cmd.Valor(2).toString();
        achou = true;
    }
    cmd.Fecha();
    return achou;
}

// Both city and state must match, as the same city name can exist in several states. Returns 0
// when there is no such pair.
int TDMServer::RetornaCodigoCidade(const QString& p_NomeCidade, const QString& p_Estado)
{
    const auto l = LeRascunho(PROVEDOR_CONSULTA, QStringLiteral("SELECT CODCIDADE FROM CIDADE WHERE CIDADE = ") +
                                                     QuotedStr(Apara(p_NomeCidade)) +
                                                     QStringLiteral(" AND ESTADO = ") + QuotedStr(p_Estado));
    return l ? Inteiro((*l)[0]) : 0;
}

QString TDMServer::SeloUtilizadoNoAto(int p_CodMovimento)
{
    const auto l = LeRascunho(PROVEDOR_CONSULTA,
                              QStringLiteral("SELECT E.NUMERO FROM SELO_MOVIMENTO M JOIN SELO_ESTOQUE E ON (M.ID_SELO = "
                                             "E.ID_SELO) WHERE M.ID_MOVIMENTO = ") +
                                  QString::number(p_CodMovimento));
    // An act without a seal gives an empty text; if several are linked, only the first row
    // returned counts.
    return l ? (*l)[0].toString() : QString();
}

// The return value alone decides whether the act may be deleted. p_Mensagem can be filled along
// with true, as a warning, so a caller must not take a message for a refusal.
bool TDMServer::PodeExcluirAto(int p_ID_Movimento, QString& p_Mensagem)
{
    p_Mensagem.clear();
    const auto ccvms = LeRascunho(PROVEDOR_CONSULTA, QStringLiteral("SELECT IDCCVMS FROM CCVMS WHERE ID_MOVIMENTO = ") +
                                                         QString::number(p_ID_Movimento));
    // This check comes first because it refuses whatever the sending state of the act is.
    if (ccvms && Inteiro((*ccvms)[0]) > 0) {
        p_Mensagem = QStringLiteral("Selo utilizado em Comunicação de Venda de Veículo\r\nque já foi enviada ao "
                                    "CCVMS.\r\nExclusão não permitida.");
        return false;
    }
    const auto ato = LeRascunho(PROVEDOR_CONSULTA,
                                QStringLiteral("SELECT SITUACAO_ENVIO FROM ATOS_MOVIMENTO WHERE ID_MOVIMENTO = ") +
                                    QString::number(p_ID_Movimento));
    // An act with no row in ATOS_MOVIMENTO has no sending state to protect, so it may go.
    if (!ato)
        return true;
    const QString situacao = (*ato)[0].toString();
    if (situacao == QLatin1String("P"))
        return true;
    // State "G" still allows the deletion but tells the user that the file exists. The blank line
    // ending the message leaves room for the caller to add its own text.
    if (situacao == QLatin1String("G")) {
        p_Mensagem = QStringLiteral("Arquivo XML já gerado para o SIG-EX.\r\n\r\n");
        return true;
    }
    // Every state other than "P" and "G" ends here, a null or empty one included, so a new state
    // code is refused until it is given a case above.
    p_Mensagem = QStringLiteral("Movimento já confirmado o envio para o SIG-EX.\r\nPara excluir você deve desconfimar a "
                                "geração do arquivo.");
    return false;
}
