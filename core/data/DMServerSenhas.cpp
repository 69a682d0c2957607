// Server operations of the service-desk tickets: the terminal's last call,
// the state moves of a ticket, and the waiting queue of a terminal.
#include "core/data/DMServer.h"

#include "core/data/FbCliente.h"
#include "core/base/Datas.h"
#include "core/base/Texto.h"

#include <set>

namespace {

// The queue listing registers its two statements under separate names, while the single-row ticket
// reads share the third.
const QString PROVEDOR_TIPOS = QStringLiteral("DSPConsulta1");
const QString PROVEDOR_FILA = QStringLiteral("DSPConsulta2");
const QString PROVEDOR_SENHA = QStringLiteral("DSPConsulta3");

// A NULL column becomes an empty string, so a joined answer keeps its number of pieces and only
// the text between the marks is missing.
QString Texto(const QVariant& p_Valor)
{
    return Apara(p_Valor.toString());
}

}  // namespace

// Picks the day's ticket with the highest CODATEND_SENHA at the terminal, counting only states 'A'
// and 'E'. The answer is the sigla and the number, each closed by "#": sigla A, number 12 gives
// "A#12#", or "A#12# Preferencial" when PREFERENCIAL is 0. An empty string means that no row came
// back.
QString TDMServer::UltimaSenhaChamadaNesteTerminal(int p_CodTerminal, TDateTime p_Data)
{
    const auto l = LeRascunho(
        PROVEDOR_SENHA,
        QStringLiteral("SELECT FIRST 1 SIGLA_SENHA, NUMERO_SENHA, PREFERENCIAL FROM ATEND_SENHA WHERE DATA_SENHA = ") +
            QuotedStr(FormataDataSQL(QStringLiteral("/"), p_Data)) +
            QStringLiteral(" AND (STATUS IN ('A', 'E')) AND CODATEND_TERM = ") + QString::number(p_CodTerminal) +
            QStringLiteral(" ORDER BY CODATEND_SENHA DESC"));
    if (!l)
        return QString();
    QString r = Texto((*l)[0]) + QStringLiteral("#") + Texto((*l)[1]) + QStringLiteral("#");
    if ((*l)[2].toInt() == 0)
        r += QStringLiteral(" Preferencial");
    return r;
}

// Reads the ticket's state and terminal, then tries the rules below in order; the first that
// matches decides. False covers three cases alike: no ticket read, a move that is not allowed, and
// an update that changed no row.
bool TDMServer::AtualizaStatusSenha(int p_CodSenha, const QString& p_NovoStatus, int p_CodAtendTerm)
{
    const auto l = LeRascunho(PROVEDOR_SENHA,
                              QStringLiteral("SELECT STATUS, CODATEND_TERM FROM ATEND_SENHA WHERE CODATEND_SENHA = ") +
                                  QString::number(p_CodSenha));
    if (!l)
        return false;
    const QString atual = Texto((*l)[0]);
    // NULL is kept apart from terminal 0 because in SQL a comparison "= ?" does not match NULL.
    // The condition then uses IS NULL and takes one value less.
    const bool semTerminal = !(*l)[1].isValid() || (*l)[1].isNull();
    const int terminal = semTerminal ? 0 : (*l)[1].toInt();
    // Each move applies only to the state and terminal read: a terminal that
    // moved or took the ticket meanwhile wins, and this one changes nothing.
    const QString onde = QStringLiteral(" WHERE CODATEND_SENHA = ? AND STATUS = ? AND ") +
                         (semTerminal ? QStringLiteral("CODATEND_TERM IS NULL") : QStringLiteral("CODATEND_TERM = ?"));
    // Runs a SET clause with the shared condition. Values must follow the order of the marks:
    // those of the SET first, then ticket, state and, if there is one, terminal. Ticket 15 without
    // terminal, called by terminal 7, sends hour, 7, 15, 'A'.
    const auto muda = [&](const QString& p_Modelo, std::vector<QVariant> p_Valores) {
        p_Valores.push_back(p_CodSenha);
        p_Valores.push_back(atual);
        if (!semTerminal)
            p_Valores.push_back(terminal);
        const auto alteradas = AlteraLinhas(p_Modelo + onde, p_Valores);
        // A failed statement and one that matched no row both count as no move.
        return alteradas && *alteradas > 0;
    };

    // "X" is tested first, so it applies from whatever state was read. It is a request and is not
    // stored itself: the ticket becomes 'F'.
    if (p_NovoStatus == QLatin1String("X"))
        return muda(QStringLiteral("UPDATE ATEND_SENHA SET STATUS = 'F'"), {});

    // Starting service is the move that stamps HORA_ATEND, with the server's hour. The caller's
    // terminal is written only if the ticket has none and the code is above zero; a terminal
    // already set is kept.
    if (atual == QLatin1String("A") && p_NovoStatus == QLatin1String("E")) {
        const QString hora = HoraServidor();
        if (semTerminal && p_CodAtendTerm > 0)
            return muda(QStringLiteral("UPDATE ATEND_SENHA SET STATUS = 'E', HORA_ATEND = ?, CODATEND_TERM = ?"),
                        {hora, p_CodAtendTerm});
        return muda(QStringLiteral("UPDATE ATEND_SENHA SET STATUS = 'E', HORA_ATEND = ?"), {hora});
    }

    // A ticket in service is taken again only by the terminal that holds it.
    if (atual == QLatin1String("E") && p_NovoStatus == QLatin1String("E") && !semTerminal &&
        terminal != p_CodAtendTerm)
        return false;

    // From 'E' or 'C' the requested state is written as given, including 'E' again by the holding
    // terminal. From 'A' this branch admits only 'R'. Terminal and hour stay as they were.
    if (atual == QLatin1String("E") || atual == QLatin1String("C") ||
        (atual == QLatin1String("A") && p_NovoStatus == QLatin1String("R")))
        return muda(QStringLiteral("UPDATE ATEND_SENHA SET STATUS = ?"), {p_NovoStatus});

    // From 'R' a ticket may only return to service or be finished; another target falls through to
    // the refusal below.
    if (atual == QLatin1String("R") && (p_NovoStatus == QLatin1String("E") || p_NovoStatus == QLatin1String("F")))
        return muda(QStringLiteral("UPDATE ATEND_SENHA SET STATUS = ?"), {p_NovoStatus});

    // Combinations not listed above, such as 'A' to 'N' or 'F' to 'E', end here without a write.
    return false;
}

// Back to the queue or no-show apply only to a ticket in service or at the
// cash desk without charges, as it was read: the statement carries that
// state, and a ticket finished or moved meanwhile is left as it is.
namespace {
// The clause has a single mark, for the ticket, and is appended after the SET, so the ticket code
// must be the last value in the list of its callers.
const QString SENHA_LIBERAVEL = QStringLiteral(
    " WHERE CODATEND_SENHA = ? AND STATUS IN ('E', 'R') AND NOT EXISTS (SELECT 1 FROM ATEND_LANCAMENTO L WHERE "
    "L.CODATEND_SENHA = ATEND_SENHA.CODATEND_SENHA)");
}  // namespace

// Clearing the terminal along with setting 'A' is what brings the ticket back: the waiting queue
// lists only tickets in 'A' whose CODATEND_TERM is NULL.
bool TDMServer::LiberaSenhaParaNovoAtendimento(int p_CodSenha)
{
    const auto alteradas = AlteraLinhas(
        QStringLiteral("UPDATE ATEND_SENHA SET CODATEND_TERM = NULL, HORA_ATEND = NULL, STATUS = 'A'") + SENHA_LIBERAVEL,
        {p_CodSenha});
    return alteradas && *alteradas > 0;
}

// Records the terminal passed in, replacing the one stored, and the server's hour. False means the
// ticket was in another state, had charges or was not found.
bool TDMServer::MarcarSenhaComoNaoCompareceu(int p_CodSenha, int p_CodTerminal)
{
    const QString hora = HoraServidor();
    const auto alteradas = AlteraLinhas(
        QStringLiteral("UPDATE ATEND_SENHA SET CODATEND_TERM = ?, HORA_ATEND = ?, STATUS = 'N'") + SENHA_LIBERAVEL,
        {p_CodTerminal, hora, p_CodSenha});
    return alteradas && *alteradas > 0;
}

// The delete is keyed by the ticket code alone and does not look at the ticket's state.
bool TDMServer::ExcluirSenha(int p_CodSenha)
{
    return ExecutaInstrucao(QStringLiteral("DELETE FROM ATEND_SENHA WHERE CODATEND_SENHA = ?"), {p_CodSenha}, true);
}

// The state is returned untrimmed, unlike the one AtualizaStatusSenha compares. A ticket not found
// and a NULL state both give an empty string.
QString TDMServer::RetornaStatusSenha(int p_CodSenha)
{
    const auto l = LeRascunho(PROVEDOR_SENHA, QStringLiteral("SELECT A.STATUS FROM ATEND_SENHA A WHERE "
                                                             "A.CODATEND_SENHA = ") +
                                                  QString::number(p_CodSenha));
    return l ? (*l)[0].toString() : QString();
}

// Adds the counters of the active kinds that share the sigla. SUM over no rows still returns one
// row, holding NULL, hence the null test that turns it into 0.
int TDMServer::RetornaContadorAtendimento_Cartorio(int, const QString& p_SiglaSenha)
{
    const auto l = LeRascunho(PROVEDOR_SENHA, QStringLiteral("SELECT SUM(T.CONTADOR_ATENDIMENTO) FROM ATEND_TIPO T "
                                                             "WHERE T.STATUS = 'A' AND T.SIGLA = ") +
                                                  QuotedStr(p_SiglaSenha));
    return l && (*l)[0].isValid() && !(*l)[0].isNull() ? (*l)[0].toInt() : 0;
}

// Lists the waiting tickets of the day as "code#sigla#number#preference|", with the waiting time
// as a fifth piece on request; two tickets give "15#A#12#0|16#B#3#1|". The queue is read for all
// kinds and filtered here, so a terminal with no kinds gets an empty string.
QString TDMServer::RetornaSenhasParaAtendimento_Cartorio(const QString& p_NomeTerminal, TDateTime p_Data,
                                                         bool p_RetornaTempoAguardando)
{
    Conecta();

    // The kinds the terminal serves, and its queue mode.
    const QString sqlTipos = QStringLiteral(
        "SELECT TT.TITULO, TT.SIGLA, TM.ATENDIMENTO FROM ATEND_TERMINAL TM JOIN ATEND_CONFIG_TERM CT ON "
        "(TM.CODATEND_TERM = CT.CODATEND_TERM) JOIN ATEND_TIPO TT ON (CT.CODATEND_TIPO = TT.CODATEND_TIPO) "
        "WHERE TM.NOME_TERM = ") + QuotedStr(p_NomeTerminal);
    DefineComando(PROVEDOR_TIPOS, sqlTipos);
    // Siglas are kept untrimmed, as are those of the queue rows they are compared with. The set
    // also folds kinds that share a sigla.
    std::set<QString> siglas;
    QString modo;
    {
        TComandoFirebird tipos(m_SQLConnectionServer, sqlTipos);
        tipos.Abre();
        bool primeira = true;
        while (tipos.Proximo()) {
            // The mode belongs to the terminal and repeats on each of its joined kinds, so the
            // first row is enough. With no row it stays empty and the queue takes the plain order.
            if (primeira)
                modo = Texto(tipos.Valor(2));
            primeira = false;
            siglas.insert(tipos.Valor(1).toString());
        }
        tipos.Fecha();
    }

    QString sql = QStringLiteral("SELECT A.CODATEND_SENHA, A.SIGLA_SENHA, A.NUMERO_SENHA, A.PREFERENCIAL");
    if (p_RetornaTempoAguardando)
        sql += QStringLiteral(", (SELECT HORA_TIME FROM SP_CONV_NUM_TIME(CURRENT_TIME - A.HORA_SENHA)) AS "
                              "TEMPO_AGUARDANDO");
    sql += QStringLiteral(" FROM ATEND_SENHA A WHERE (A.STATUS = 'A') AND (A.DATA_SENHA = ") +
           QuotedStr(FormataDataSQL(QStringLiteral("/"), p_Data)) + QStringLiteral(") AND (A.CODATEND_TERM IS NULL) ");
    // The preference orders within a sigla, not across the queue: "PN" puts 0 before 1, "NP" puts
    // 1 before 0. Equal tickets follow their code.
    if (modo == QLatin1String("PN"))
        sql += QStringLiteral(" ORDER BY A.SIGLA_SENHA, A.PREFERENCIAL, A.CODATEND_SENHA");
    else if (modo == QLatin1String("NP"))
        sql += QStringLiteral(" ORDER BY A.SIGLA_SENHA, A.PREFERENCIAL DESC, A.CODATEND_SENHA");
    else
        sql += QStringLiteral(" ORDER BY A.SIGLA_SENHA, A.CODATEND_SENHA");
    DefineComando(PROVEDOR_FILA, sql);

    QString resposta;
    TComandoFirebird fila(m_SQLConnectionServer, sql);
    fila.Abre();
    while (fila.Proximo()) {
        if (!siglas.count(fila.Valor(1).toString()))
            continue;
        const int preferencial = fila.Valor(3).toInt();
        // "SP" leaves out preference 1 and "SN" leaves out preference 0. Neither orders by
        // preference above, since this filter settles it.
        if ((modo == QLatin1String("SP") && preferencial == 1) || (modo == QLatin1String("SN") && preferencial == 0))
            continue;
        QString linha = Texto(fila.Valor(0)) + QStringLiteral("#") + Texto(fila.Valor(1)) + QStringLiteral("#") +
                        Texto(fila.Valor(2)) + QStringLiteral("#") + Texto(fila.Valor(3));
        // Column 4 exists only when the waiting time was asked for, so this test must match the
        // one that built the SELECT.
        if (p_RetornaTempoAguardando)
            linha += QStringLiteral("#") + Texto(fila.Valor(4));
        resposta += linha + QStringLiteral("|");
    }
    fila.Fecha();
    return resposta;
}
