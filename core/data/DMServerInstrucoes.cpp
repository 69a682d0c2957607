// The server module's helpers for the single-statement operations: scratch
// reads, statements written from a model with quoted values, and the
// server's time.
#include "core/data/DMServer.h"

#include "core/data/TransacoesBancoDados.h"
#include "core/base/ScriptSql.h"
#include "core/base/Texto.h"
#include "core/system/Mensagem.h"

namespace {

// Null and invalid values become the bare word NULL, integer types plain digits, and everything
// else, dates and decimals included, its text passed through QuotedStr.
QString ValorSql(const QVariant& p_Valor)
{
    if (!p_Valor.isValid() || p_Valor.isNull())
        return QStringLiteral("NULL");
    switch (p_Valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return QString::number(p_Valor.toLongLong());
    default:
        return QuotedStr(p_Valor.toString());
    }
}

}  // namespace

std::optional<std::vector<QVariant>> TDMServer::LeRascunho(const QString& p_Provedor, const QString& p_Sql)
{
    DefineComando(p_Provedor, p_Sql);
    return PrimeiraLinha(p_Sql, {});
}

QString TDMServer::MontaInstrucao(const QString& p_Modelo, const std::vector<QVariant>& p_Valores)
{
    QString sql;
    size_t i = 0;
    for (const QChar c : p_Modelo) {
        // Values fill the question marks from left to right, and text put in is not scanned again:
        // "A = ? AND B = ?" with 5 and "x?" keeps the second value's question mark. Marks left
        // over once the values run out stay in the statement as written.
        if (c == QLatin1Char('?') && i < p_Valores.size())
            sql += ValorSql(p_Valores[i++]);
        else
            sql += c;
    }
    return sql;
}

bool TDMServer::ExecutaInstrucao(const QString& p_Modelo, const std::vector<QVariant>& p_Valores,
                                 bool p_ComSeparador)
{
    QString sql = MontaInstrucao(p_Modelo, p_Valores);
    if (p_ComSeparador)
        sql += QStringLiteral(" ") + SeparadorScript();
    return DMS_ExecutaScriptNoBanco(sql, true) == TTransacoesBancoDados::RESPOSTA_OK;
}

// Returns the number of rows changed, where 0 is a success that matched nothing; an empty result
// means failure, already shown to the user. The block adds the semicolon after the statement, so
// p_Modelo comes without one.
std::optional<int> TDMServer::AlteraLinhas(const QString& p_Modelo, const std::vector<QVariant>& p_Valores)
{
    // ROW_COUNT is only seen inside PSQL: the statement runs in a block that
    // hands it back.
    const QString sql = QStringLiteral("EXECUTE BLOCK RETURNS (ALTERADAS INTEGER) AS BEGIN ") +
                        MontaInstrucao(p_Modelo, p_Valores) +
                        QStringLiteral("; ALTERADAS = ROW_COUNT; SUSPEND; END");
    QString erro;
    for (int tentativa = 0; tentativa < 5; ++tentativa) {
        try {
            Conecta();
            m_SQLConnectionServer.IniciaTransacao();
            const std::vector<QVariant> saida =
                TTransacoesBancoDados::TDB_ExecutaComando(m_SQLConnectionServer, sql, true);
            const int alteradas = saida.empty() ? 0 : saida[0].toInt();
            m_SQLConnectionServer.Commit();
            return alteradas;
        } catch (const EFirebird& e) {
            erro = e.Mensagem();
            // The failed transaction has to be closed before the next attempt starts its own.
            if (m_SQLConnectionServer.EmTransacao()) {
                try {
                    m_SQLConnectionServer.Rollback();
                } catch (const EFirebird&) {
                    // The link is gone: the server drops the transaction with it.
                }
            }
            // isc_deadlock and isc_update_conflict.
            const bool conflito = e.CodigoGds() == 335544336L || e.CodigoGds() == 335544451L;
            // Only a conflict with another transaction is worth repeating; other errors end the
            // loop at once, and a fifth conflict ends it too.
            if (!conflito)
                break;
        }
    }
    ExibeMensagem(0, QStringLiteral("Erro inesperado.\r\n") + erro, MSG_ERRO);
    return std::nullopt;
}

QString TDMServer::HoraServidor()
{
    // RDB$DATABASE holds exactly one row, so the select yields a single time.
    const auto l = LeRascunho(QStringLiteral("DSPConsulta3"), QStringLiteral("SELECT CURRENT_TIME AS HORA FROM RDB$DATABASE"));
    if (!l || !(*l)[0].isValid())
        return QString();
    const QVariant& v = (*l)[0];
    return v.typeId() == QMetaType::QTime ? v.toTime().toString(QStringLiteral("HH:mm:ss")) : v.toString();
}
