#pragma once
// Thin C++ layer over the Firebird client library's own interface: one
// attachment, its transactions, direct statements and cursors with typed,
// null-aware values. Every error becomes EFirebird carrying Firebird's text.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <stdexcept>
#include <vector>

namespace Firebird {
class IAttachment;
class ITransaction;
class IStatement;
class IResultSet;
class IMessageMetadata;
class IStatus;
}  // namespace Firebird

class EFirebird : public std::runtime_error {
public:
    EFirebird(const QString& p_Mensagem, long p_CodigoGds = 0, int p_SqlCode = 0,
              std::vector<long> p_Codigos = {});
    QString Mensagem() const { return m_Mensagem; }
    long CodigoGds() const { return m_CodigoGds; }
    int SqlCode() const { return m_SqlCode; }
    // Every error code of Firebird's status vector, in order (the first is
    // CodigoGds); the words of the message differ between versions, these not.
    const std::vector<long>& Codigos() const { return m_Codigos; }

private:
    QString m_Mensagem;
    long m_CodigoGds;
    int m_SqlCode;
    std::vector<long> m_Codigos;
};

// Connection settings in Firebird terms.
struct TParametrosConexao {
    QString database;              // "host:path", "host/port:path" or a bare path (embedded)
    QString usuario = QStringLiteral("SYSDBA");
    QString senha;                 // not needed by the embedded engine
    QString charset = QStringLiteral("ISO8859_1");
    int dialeto = 3;
    // 0 or 1 turns the database's synchronous writes off or on as it is
    // opened or made (its owner only); -1 leaves them as the database has them.
    int escritaForcada = -1;
};

// Kinds of column a cursor answers.
enum class TTipoColuna { Texto, Inteiro, Escalado, Flutuante, Data, Hora, DataHora, Booleano, BlobTexto, BlobBinario, Binario, Nulo };

struct TColunaInfo {
    QString nome;       // alias (the name a select gives the column)
    QString campo;      // column of its table, when it comes from one
    QString tabela;
    TTipoColuna tipo = TTipoColuna::Texto;
    int tipoSql = 0;    // Firebird's SQL type, without the null flag
    int tamanho = 0;    // length in bytes (characters for the single-byte set)
    int escala = 0;     // decimal places (positive) of scaled numbers
    bool anulavel = true;
};

// A number with decimal places kept exactly: valor / 10^escala.
struct TNumeroEscalado {
    qint64 valor = 0;
    int escala = 0;
};

class TConexaoFirebird {
public:
    TConexaoFirebird();
    ~TConexaoFirebird();
    TConexaoFirebird(const TConexaoFirebird&) = delete;
    TConexaoFirebird& operator=(const TConexaoFirebird&) = delete;

    void DefineParametros(const TParametrosConexao& p_Parametros);
    const TParametrosConexao& Parametros() const { return m_Parametros; }

    void Abre();
    void Fecha();  // rolls back an open transaction
    bool Conectado() const { return m_Anexo != nullptr; }
    // Whether the open link still answers (one round trip to a server);
    // false when it is closed or the server is gone.
    bool Responde() const;

    // Creates a new database at Parametros().database and leaves it attached.
    void CriaBanco(int p_TamanhoPagina = 8192);
    // Drops the attached database (its file goes with it) and closes.
    void ApagaBanco();

    // Read-committed, record-version, wait, read-write transaction.
    void IniciaTransacao();
    void Commit();
    void Rollback();
    bool EmTransacao() const { return m_Transacao != nullptr; }

    // Runs a statement without parameters or rows in the open transaction
    // (or in a transaction of its own, committed at once, when none is open).
    void Executa(const QString& p_Sql);

    Firebird::IAttachment* Anexo() const { return m_Anexo; }
    Firebird::ITransaction* Transacao() const { return m_Transacao; }
    // Changes at every attach, so a statement prepared on an earlier link is
    // never used on a new one.
    quint64 Geracao() const { return m_Geracao; }

    // Text in the connection's character set (ISO8859_1: one byte per
    // character). A character the set cannot hold raises EFirebird naming it
    // and the column (p_Coluna, or, with p_ComandoSql, the column the literal
    // holding it is written to); nothing is ever replaced by "?".
    QByteArray Codifica(const QString& p_Texto, const QString& p_Coluna = QString(), bool p_ComandoSql = false) const;
    QString Decodifica(const char* p_Dados, int p_Tamanho) const;
    unsigned IdCharset() const { return m_IdCharset; }

    // Error codes of the last failure the script executor met on this
    // connection (empty after a run that succeeded).
    const std::vector<long>& CodigosUltimoErro() const { return m_CodigosUltimoErro; }
    void DefineCodigosUltimoErro(std::vector<long> p_Codigos) { m_CodigosUltimoErro = std::move(p_Codigos); }

private:
    TParametrosConexao m_Parametros;
    unsigned m_IdCharset = 21;  // Firebird's number of the character set, looked up once
    Firebird::IStatus* m_Status;  // one for every statement run directly
    Firebird::IAttachment* m_Anexo = nullptr;
    Firebird::ITransaction* m_Transacao = nullptr;
    quint64 m_Geracao = 0;
    std::vector<long> m_CodigosUltimoErro;
};

// The column a literal at p_Posicao of an INSERT or "COLUMN = 'value'" text
// is written to; empty when it cannot be told.
QString ColunaDoLiteral(const QString& p_Sql, qsizetype p_Posicao);

// A statement with positional ("?") parameters, run once or opened as a
// cursor. Uses the connection's open transaction, or one of its own that is
// committed when the statement is closed. The statement stays prepared while
// only the parameter values change. Texts longer than a VARCHAR parameter
// can carry travel as text blobs.
class TComandoFirebird {
public:
    explicit TComandoFirebird(TConexaoFirebird& p_Conexao, const QString& p_Sql = QString());
    ~TComandoFirebird();
    TComandoFirebird(const TComandoFirebird&) = delete;
    TComandoFirebird& operator=(const TComandoFirebird&) = delete;

    void DefineSql(const QString& p_Sql);
    const QString& Sql() const { return m_Sql; }
    TConexaoFirebird& Conexao() const { return m_Conexao; }

    // Parameter values by position: QString (text), integers, double,
    // TNumeroEscalado, QDate, QTime, QDateTime, bool, QByteArray (blob) or an
    // invalid QVariant for NULL.
    void DefineParametros(const std::vector<QVariant>& p_Valores) { m_Valores = p_Valores; }

    // Runs a statement that returns no rows (or one row, for EXECUTE PROCEDURE).
    void Executa();
    // Opens the rows of a select.
    void Abre();
    bool Proximo();  // false after the last row
    void Fecha();    // closes the cursor and ends the statement's own transaction

    int NumeroColunas() const { return int(m_Colunas.size()); }
    const TColunaInfo& Coluna(int p_Indice) const { return m_Colunas[p_Indice]; }
    const std::vector<TColunaInfo>& Colunas() const { return m_Colunas; }
    int IndiceColuna(const QString& p_Nome) const;  // -1 when absent; compared without case
    bool Nulo(int p_Indice) const;
    // Value of the current row; an invalid QVariant for NULL. Scaled numbers
    // answer a double here; ValorEscalado answers them exactly.
    QVariant Valor(int p_Indice) const;
    QVariant Valor(const QString& p_Nome) const;
    TNumeroEscalado ValorEscalado(int p_Indice) const;
    // The bytes of a CHAR or VARCHAR value of the current row as the
    // connection's character set gives them (a CHAR with its blanks), valid
    // until the next row; false for NULL or a column of another kind.
    bool BytesTexto(int p_Indice, const char*& p_Dados, int& p_Tamanho) const;

private:
    void Prepara();
    void MontaEntrada();
    void DescreveSaida();
    void Fecha(bool p_Commit);
    void TerminaTransacaoPropria(bool p_Commit);
    void Libera();  // the prepared statement and its metadata
    QByteArray LeBlob(const unsigned char* p_Id) const;

    TConexaoFirebird& m_Conexao;
    Firebird::IStatus* m_Status;  // one for every fetch and execution of this statement
    QString m_Sql;
    std::vector<QVariant> m_Valores;
    Firebird::ITransaction* m_TransacaoPropria = nullptr;
    Firebird::IStatement* m_Comando = nullptr;
    Firebird::IResultSet* m_Cursor = nullptr;
    Firebird::IMessageMetadata* m_MetaEntrada = nullptr;
    Firebird::IMessageMetadata* m_MetaSaida = nullptr;
    std::vector<unsigned char> m_BufEntrada;
    std::vector<unsigned char> m_BufSaida;
    std::vector<TColunaInfo> m_Colunas;
    std::vector<unsigned> m_OffsetEntrada;
    std::vector<unsigned> m_OffsetNuloEntrada;
    std::vector<unsigned> m_OffsetSaida;
    std::vector<unsigned> m_OffsetNuloSaida;
    // The shape (type and length of each parameter) the input metadata was
    // built for; the same shape keeps the metadata and the buffer.
    std::vector<std::pair<unsigned, unsigned>> m_FormaEntrada;
    unsigned m_ParametrosEsperados = 0;
    // The statement's own type and scale of each parameter: numbers, dates
    // and times of a matching kind travel in their native form.
    std::vector<std::pair<unsigned, int>> m_TipoParametro;
    QString m_SqlPreparado;
    quint64 m_GeracaoPreparo = 0;
    unsigned m_TipoComando = 0;
    bool m_TemLinha = false;
};

Q_DECLARE_METATYPE(TNumeroEscalado)
