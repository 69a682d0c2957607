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
}  // namespace Firebird

class EFirebird : public std::runtime_error {
public:
    EFirebird(const QString& p_Mensagem, long p_CodigoGds = 0, int p_SqlCode = 0);
    QString Mensagem() const { return m_Mensagem; }
    long CodigoGds() const { return m_CodigoGds; }
    int SqlCode() const { return m_SqlCode; }

private:
    QString m_Mensagem;
    long m_CodigoGds;
    int m_SqlCode;
};

// Connection settings in Firebird terms.
struct TParametrosConexao {
    QString database;              // "host:path", "host/port:path" or a bare path (embedded)
    QString usuario = QStringLiteral("SYSDBA");
    QString senha;                 // not needed by the embedded engine
    QString charset = QStringLiteral("ISO8859_1");
    int dialeto = 3;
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

    void DefineParametros(const TParametrosConexao& p_Parametros) { m_Parametros = p_Parametros; }
    const TParametrosConexao& Parametros() const { return m_Parametros; }

    void Abre();
    void Fecha();  // rolls back an open transaction
    bool Conectado() const { return m_Anexo != nullptr; }

    // Creates a new database at Parametros().database and leaves it attached.
    void CriaBanco(int p_TamanhoPagina = 8192);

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

    // Text in the connection's character set (ISO8859_1: one byte per character).
    QByteArray Codifica(const QString& p_Texto) const;
    QString Decodifica(const char* p_Dados, int p_Tamanho) const;

private:
    TParametrosConexao m_Parametros;
    Firebird::IAttachment* m_Anexo = nullptr;
    Firebird::ITransaction* m_Transacao = nullptr;
};

// A statement with positional ("?") parameters, run once or opened as a
// cursor. Uses the connection's open transaction, or one of its own that is
// committed when the statement is closed.
class TComandoFirebird {
public:
    explicit TComandoFirebird(TConexaoFirebird& p_Conexao, const QString& p_Sql = QString());
    ~TComandoFirebird();
    TComandoFirebird(const TComandoFirebird&) = delete;
    TComandoFirebird& operator=(const TComandoFirebird&) = delete;

    void DefineSql(const QString& p_Sql);
    const QString& Sql() const { return m_Sql; }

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

private:
    void Prepara();
    void MontaEntrada();
    void DescreveSaida();
    void TerminaTransacaoPropria(bool p_Commit);
    QByteArray LeBlob(const unsigned char* p_Id) const;

    TConexaoFirebird& m_Conexao;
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
    unsigned m_TipoComando = 0;
    bool m_TemLinha = false;
};

Q_DECLARE_METATYPE(TNumeroEscalado)
