/*
 * Issues, calls, releases and lists the tickets of the service queue. A new ticket is turned into
 * an insert script by the model and run by the server module, again with a fresh record when its
 * number is already taken. Calling and releasing instead run one statement through LinhaGravada,
 * which commits before it answers; a release repeats in its WHERE the status it has read, so a
 * ticket that moved in between is not changed. Status queries and the waiting queue come from the
 * client module, and OrdenaSenhas rearranges that queue before it is formatted for display.
 */
#include "acts/senhas/Atend_SenhaCTR.h"

#include "acts/comum/ApoioAtos.h"
#include "users/liberacao/LiberatransacaoCTR.h"
#include "core/base/ScriptSql.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/data/FbCliente.h"
#include "core/data/TransacoesBancoDados.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/system/Mensagem.h"

#include <optional>

namespace {

const QString SEMAFORO_SENHA = QStringLiteral("SNH");
// Begins with AND and names the ticket as S, so it can only follow a WHERE in a statement that
// uses that alias.
const QString SEM_LANCAMENTO =
    QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ATEND_LANCAMENTO L WHERE L.CODATEND_SENHA = S.CODATEND_SENHA)");

// The first row of a select run in a read-write transaction of its own that
// is committed before the answer: what a procedure or block wrote stays.
std::optional<std::vector<QVariant>> LinhaGravada(const QString& p_Sql, const std::vector<QVariant>& p_Valores = {})
{
    TDMServer servidor(false);
    TConexaoFirebird& conexao = servidor.SQLConnectionServer();
    try {
        conexao.IniciaTransacao();
        std::optional<std::vector<QVariant>> linha;
        {
            // The inner block closes and destroys the command before the commit, so no open cursor
            // is left on the transaction when it ends.
            TComandoFirebird comando(conexao, p_Sql);
            comando.DefineParametros(p_Valores);
            comando.Abre();
            if (comando.Proximo()) {
                linha.emplace();
                for (int i = 0; i < comando.NumeroColunas(); ++i)
                    linha->push_back(comando.Valor(i));
            }
            comando.Fecha();
        }
        conexao.Commit();
        return linha;
    } catch (const EFirebird&) {
        // The error may come from starting the transaction itself, in which case there is nothing
        // to roll back.
        if (conexao.EmTransacao())
            conexao.Rollback();
        // The caller gets the same empty answer for a database error as for a select without rows
        // and cannot tell them apart.
        return std::nullopt;
    }
}

// One guarded UPDATE or DELETE on the ticket aliased S; true when it changed it.
bool MudaSenha(const QString& p_Instrucao, const std::vector<QVariant>& p_Valores)
{
    // A block takes no "?": the values (codes and a status letter read from
    // the row) are written in, texts quoted.
    QString instrucao;
    // Index of the next value: the first "?" takes the first value, the second the next. With 7
    // and "E", "S.CODATEND_SENHA = ? AND S.STATUS = ?" becomes "S.CODATEND_SENHA = 7 AND S.STATUS
    // = 'E'". Only the original instruction is scanned, so a "?" inside a value is not replaced.
    std::size_t proximo = 0;
    for (const QChar c : p_Instrucao) {
        if (c != QLatin1Char('?') || proximo >= p_Valores.size()) {
            instrucao += c;
            continue;
        }
        const QVariant& v = p_Valores[proximo++];
        if (!v.isValid() || v.isNull())
            instrucao += QStringLiteral("NULL");
        else if (v.typeId() == QMetaType::QString)
            instrucao += QuotedStr(v.toString());
        else
            instrucao += QString::number(v.toLongLong());
    }
    // The block makes the change answer like a select: ROW_COUNT is read right after the statement
    // and SUSPEND sends it out as the single row that LinhaGravada reads.
    const auto linha = LinhaGravada(QStringLiteral("EXECUTE BLOCK RETURNS (N INTEGER) AS BEGIN ") + instrucao +
                                    QStringLiteral("; N = ROW_COUNT; SUSPEND; END"));
    return linha && (*linha)[0].toInt() > 0;
}

void Informa(const QString& p_Texto)
{
    ExibeMensagem(0, p_Texto, MSG_INFORMACAO);
}

}  // namespace

bool TAtend_SenhaCTR::PodeGravar(const QString& p_Operacao)
{
    // A deletion writes no columns, so the lists below are not prepared for it.
    if (p_Operacao == OP_EXCLUIR)
        return true;
    SIGLA_SENHA = Apara(SIGLA_SENHA).left(1);
    STATUS = Apara(STATUS).left(1);
    // Emptied first, since the same object can be saved more than once and would keep the marks of
    // the earlier save.
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    // Zero, empty or flagged values count as absent here. That is how a new ticket leaves its
    // number and time open: GeraSenha sets NUMERO_SENHA to 0 and HORA_SENHA_NULL to true.
    MarcaColunas(LISTA_NULOS, {{"CODATEND_TIPO", CODATEND_TIPO == 0},
                               {"CODATEND_TERM", CODATEND_TERM == 0},
                               {"SIGLA_SENHA", SIGLA_SENHA.isEmpty()},
                               {"NUMERO_SENHA", NUMERO_SENHA == 0},
                               {"DATA_SENHA", DATA_SENHA.Vazia()},
                               {"HORA_SENHA", HORA_SENHA_NULL || HORA_SENHA.Vazia()},
                               {"HORA_ATEND", HORA_ATEND_NULL || HORA_ATEND.Vazia()},
                               {"STATUS", STATUS.isEmpty()},
                               {"PROCESSO", PROCESSO <= 0}});
    // For these two columns null is not allowed. PREFERENCIAL 0 is a real value, so only a
    // negative one counts as missing; a key of -1 is not marked either, because
    // DefineGeneratorFinal replaces it.
    MarcaColunas(LISTA_NAO_NULOS, {{"CODATEND_SENHA", CODATEND_SENHA == 0}, {"PREFERENCIAL", PREFERENCIAL < 0}});
    return true;
}

void TAtend_SenhaCTR::DefineGeneratorFinal()
{
    // A key already present is kept; 0 and the -1 set by GeraSenha both ask for a new one from the
    // generator.
    if (CODATEND_SENHA <= 0)
        CODATEND_SENHA = int(RetornaGenerator(*this, 1));
}

void TAtend_SenhaCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                            QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                            QString& p_FiltroInativo)
{
    p_Select = QStringLiteral("SELECT CODATEND_SENHA, CODATEND_TIPO, CODATEND_TERM, SIGLA_SENHA, NUMERO_SENHA, "
                              "DATA_SENHA, HORA_SENHA, HORA_ATEND, STATUS, PREFERENCIAL");
    p_From = QStringLiteral("FROM ATEND_SENHA");
    p_WhereFixo.clear();
    // The key is never null, so this starting filter matches no row.
    p_WhereFiltro = QStringLiteral("WHERE CODATEND_SENHA IS NULL");
    p_Order = QStringLiteral("ORDER BY CODATEND_SENHA");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TAtend_SenhaCTR> TAtend_SenhaCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                                const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TAtend_SenhaCTR>();
    // A code that is not a number skips the query, and the caller still receives an object, blank
    // but not null.
    if (SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

std::unique_ptr<TAtend_SenhaCTR> TAtend_SenhaCTR::NovoRegistro()
{
    auto objeto = std::make_unique<TAtend_SenhaCTR>();
    objeto->STATUS = QStringLiteral("A");
    objeto->PREFERENCIAL = 0;
    objeto->PROCESSO = 0;
    return objeto;
}

int TAtend_SenhaCTR::GeraSenha(const QString& p_Sigla, const QString&, int p_Preferencial, int p_Codatend,
                               TDateTime p_DataSenha, int p_IDAtend_Term)
{
    // A workstation that loses the race for a number meets the unique key of
    // the day's numbers and issues again with the number after the winner's.
    constexpr int TENTATIVAS = 20;
    for (int tentativa = 0; tentativa < TENTATIVAS; ++tentativa) {
        try {
            // Every attempt starts from a new record, so nothing from a refused insert, its key
            // included, is carried into the next one.
            auto senha = NovoRegistro();
            senha->CODATEND_SENHA = -1;
            senha->CODATEND_TIPO = p_Codatend;
            senha->SIGLA_SENHA = Apara(p_Sigla);
            senha->NUMERO_SENHA = 0;
            senha->PREFERENCIAL = p_Preferencial;
            if (p_IDAtend_Term > 0)
                senha->CODATEND_TERM = p_IDAtend_Term;
            senha->DATA_SENHA = p_DataSenha;
            senha->HORA_SENHA_NULL = true;
            switch (GravaSenhaNova(*senha)) {
            case TGravacaoSenha::Gravada:
                return senha->CODATEND_SENHA;
            case TGravacaoSenha::NumeroOcupado:
                // Inside the switch, continue applies to the loop and starts the next attempt.
                continue;
            case TGravacaoSenha::Erro:
                return 0;
            }
        } catch (...) {
            // The script is shared between operations; whatever was half built when the exception
            // came must not be run with the next one.
            InicializaScript();
            return 0;
        }
    }
    // Reached only when all 20 attempts met a taken number; no message has been shown in that
    // case.
    return 0;
}

TAtend_SenhaCTR::TGravacaoSenha TAtend_SenhaCTR::GravaSenhaNova(TAtend_SenhaCTR& p_Senha)
{
    // Cleared before the insert is built, so that the script holds this ticket alone, and again
    // once it has been copied, so that no later return leaves the insert behind for another
    // operation.
    InicializaScript();
    const bool montado = Inserir(p_Senha);
    const QString script = RetornaScript();
    InicializaScript();
    TDMServer* servidor = DMServer();
    if (!montado || !servidor)
        return TGravacaoSenha::Erro;
    const QString resposta = servidor->DMS_ExecutaScriptNoBanco(script, std::vector<TComandoFirebird*>(), false);
    if (resposta == TTransacoesBancoDados::RESPOSTA_OK)
        return TGravacaoSenha::Gravada;
    // The clash is recognised by the name of the unique key in the error text, so renaming that
    // key in the database means changing it here too. Otherwise a lost race would be shown as an
    // unexpected error and not tried again.
    if (resposta.contains(QLatin1String("UK_ATEND_SENHA_NUMERO")))
        return TGravacaoSenha::NumeroOcupado;
    ExibeMensagem(0, QStringLiteral("Erro inesperado.\r\n") + resposta, MSG_ERRO);
    return TGravacaoSenha::Erro;
}

bool TAtend_SenhaCTR::AtualizaStatusSenha(int p_CodSenha, const QString& p_NovoStatus)
{
    TDMClient* cliente = DMClient();
    return cliente && cliente->AtualizaStatusSenha(p_CodSenha, p_NovoStatus, TCartorio::CodTerminalAtendimento);
}

QString TAtend_SenhaCTR::RetornaStatusSenha(int p_CodSenha)
{
    TDMClient* cliente = DMClient();
    return cliente ? Apara(cliente->RetornaStatusSenha(p_CodSenha)) : QString();
}

bool TAtend_SenhaCTR::LiberaSenha(int p_CodSenha, const QString& p_Tipo, int p_QtdeLanc)
{
    const auto senha = LinhaGravada(QStringLiteral("SELECT S.STATUS, S.SIGLA_SENHA, S.NUMERO_SENHA, (SELECT COUNT(*) "
                                                   "FROM ATEND_LANCAMENTO L WHERE L.CODATEND_SENHA = S.CODATEND_SENHA) "
                                                   "FROM ATEND_SENHA S WHERE S.CODATEND_SENHA = ?"),
                                    {p_CodSenha});
    // Ticket not found or read failed: refused without a message.
    if (!senha)
        return false;
    const QString status = Apara((*senha)[0].toString());
    const int salvas = (*senha)[3].toInt();
    // Saved lines take precedence, and the caller's unsaved ones count only when there are none: 0
    // saved and 2 unsaved give 2, 3 saved and 1 unsaved give 3.
    const int lancamentos = salvas == 0 ? p_QtdeLanc : salvas;
    // Takes two values in this order, the key and the status read above; they come last in each
    // list of values.
    const QString chave = QStringLiteral(" WHERE S.CODATEND_SENHA = ? AND S.STATUS = ?");

    // Each write carries the state it was decided on: a ticket moved meanwhile
    // (received at the cash desk, charged elsewhere) is left as it is.
    const auto recusa = [&]() {
        // Reads the ticket again to explain why the write changed nothing. It stays silent if the
        // ticket is gone or its new state has no message, and returns false in every case, so
        // "MudaSenha(...) || recusa()" is true only for a change that was made.
        const auto agora = LinhaGravada(QStringLiteral("SELECT S.STATUS, (SELECT COUNT(*) FROM ATEND_LANCAMENTO L "
                                                       "WHERE L.CODATEND_SENHA = S.CODATEND_SENHA) FROM ATEND_SENHA S "
                                                       "WHERE S.CODATEND_SENHA = ?"),
                                        {p_CodSenha});
        if (!agora)
            return false;
        const QString s = Apara((*agora)[0].toString());
        if (s == QLatin1String("N"))
            Informa(QStringLiteral("Operação não permitida.\r\nSenha marcada como cliente não compareceu"));
        else if (s == QLatin1String("F"))
            Informa(QStringLiteral("Operação não permitida.\r\nSenha já finalizada"));
        else if ((*agora)[1].toInt() > 0)
            Informa(QStringLiteral("Operação não permitida.\r\nSenha já possui lancamentos."));
        return false;
    };

    // Only a ticket in service or at the cash desk, with no charge lines saved or unsaved, can go
    // back to the queue or be marked as absent.
    if ((status == QLatin1String("E") || status == QLatin1String("R")) && lancamentos == 0) {
        if (p_Tipo == QLatin1String("L")) {
            // Clears the terminal and the service time along with the status, so the ticket waits
            // again as if it had not been called. The lines are checked once more in the
            // statement, since one may have been saved after the count above.
            return MudaSenha(QStringLiteral("UPDATE ATEND_SENHA S SET S.CODATEND_TERM = NULL, S.HORA_ATEND = NULL, "
                                            "S.STATUS = 'A'") +
                                 chave + SEM_LANCAMENTO,
                             {p_CodSenha, status}) ||
                   recusa();
        }
        if (p_Tipo == QLatin1String("N")) {
            // The release is asked for before anything is written. The ticket may change while it
            // is pending, which the status condition of the update then catches.
            if (!TLiberatransacaoCTR::AutorizaTransacao(55, {QStringLiteral("0055"),
                                        QStringLiteral("/CSENHA NÃO COMPARECEU: ") + Apara((*senha)[1].toString()) +
                                            QStringLiteral("-") + Apara((*senha)[2].toString()),
                                        QStringLiteral("/IAutorizar marcar senha como NÃO COMPARECEU.")}))
                return false;
            const int terminal = TCartorio::CodTerminalAtendimento;
            // The terminal's "?" comes first in the text, so its value leads the list; without a
            // configured terminal an empty QVariant writes NULL.
            return MudaSenha(QStringLiteral("UPDATE ATEND_SENHA S SET S.CODATEND_TERM = ?, S.HORA_ATEND = "
                                            "CURRENT_TIME, S.STATUS = 'N'") +
                                 chave + SEM_LANCAMENTO,
                             {terminal > 0 ? QVariant(terminal) : QVariant(), p_CodSenha, status}) ||
                   recusa();
        }
        if (p_Tipo == QLatin1String("D"))
            return MudaSenha(QStringLiteral("DELETE FROM ATEND_SENHA S") + chave, {p_CodSenha, status}) || recusa();
        return false;
    }
    if (status == QLatin1String("N")) {
        Informa(QStringLiteral("Operação não permitida.\r\nSenha marcada como cliente não compareceu"));
        return false;
    }
    if (status == QLatin1String("F")) {
        Informa(QStringLiteral("Operação não permitida.\r\nSenha já finalizada"));
        return false;
    }
    if (p_Tipo == QLatin1String("D"))
        return MudaSenha(QStringLiteral("DELETE FROM ATEND_SENHA S") + chave, {p_CodSenha, status}) || recusa();
    // "L" and "N" end here for tickets in other states or with lines. Only the lines are
    // explained; a ticket still waiting, for example, is refused without a message.
    if (lancamentos > 0)
        Informa(QStringLiteral("Operação não permitida.\r\nSenha já possui lancamentos."));
    return false;
}

void TAtend_SenhaCTR::OrdenaSenhas(QStringList& p_ListaOriginal, const QString& p_Atendimento)
{
    if (p_Atendimento != QLatin1String("TD"))
        return;
    const int limite = TCartorio::QtdeAtendNormal;
    // Fields of an entry, separated by "#": 1 is the letter, 2 the number, 3 is "0" for
    // preferential and "1" for normal, 4 the waiting time. A missing field reads as empty.
    const auto campo = [&](int p_Indice, int p_Campo) { return p_ListaOriginal[p_Indice].split(QLatin1Char('#')).value(p_Campo); };
    const auto normal = [&](int p_Indice) { return campo(p_Indice, 3) == QLatin1String("1"); };
    TDMClient* cliente = DMClient();

    int inicio = 0;
    while (inicio < p_ListaOriginal.size()) {
        const QString sigla = campo(inicio, 1);
        int fim = inicio;
        // Each run of neighbours with the same letter is ordered by itself, so the queue has to
        // arrive grouped by letter.
        while (fim + 1 < p_ListaOriginal.size() && campo(fim + 1, 1) == sigla)
            ++fim;
        // Counting goes on from what the terminal has already served of this letter, so the order
        // does not start afresh each time the list is loaded.
        int contador = cliente ? cliente->RetornaContadorAtendimento_Cartorio(TCartorio::CodTerminalAtendimento, sigla) : 0;
        for (int j = inicio; j <= fim; ++j) {
            // Below the limit the order stays and only the count moves. With limit 2, count 0 and
            // the queue N1 N2 N3 P4 N5, N1 and N2 bring the count to 2; at N3 the next
            // preferential is fetched, giving N1 N2 P4 N3 N5, and the count returns to 0.
            if (contador < limite) {
                contador = normal(j) ? contador + 1 : 0;
                continue;
            }
            if (!normal(j))
                continue;
            int k = j;
            while (k < fim && normal(k))
                ++k;
            // The search also stops at the end of the run, so the entry found must be tested
            // again: it may be one more normal ticket, and then nothing moves.
            if (k > j && !normal(k)) {
                // The tickets passed over shift down one place and keep their order among
                // themselves.
                p_ListaOriginal.move(k, j);
                contador = 0;
            }
        }
        inicio = fim + 1;
    }
}

QStringList TAtend_SenhaCTR::RetornaListaSenhas(const QString& p_Nome_Terminal, int, const QString& p_Atendimento,
                                                bool p_RetornaTempoAguardando)
{
    QStringList linhas;
    TDMClient* cliente = DMClient();
    if (!cliente)
        return linhas;
    const QString fila =
        cliente->RetornaSenhasParaAtendimento_Cartorio(p_Nome_Terminal, DataServidor::Valor(), p_RetornaTempoAguardando);
    // Entries are separated by "|"; skipping empty parts means an empty queue or a closing "|"
    // adds no blank line.
    QStringList itens = fila.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    OrdenaSenhas(itens, p_Atendimento);
    for (const QString& item : itens) {
        const QStringList f = item.split(QLatin1Char('#'));
        const bool preferencial = f.value(3) == QLatin1String("0");
        // With the waiting time, the columns have fixed widths: the number is padded or cut to 4
        // characters, and 12 blanks stand in for "Preferencial", so the times line up in a
        // fixed-width font.
        if (p_RetornaTempoAguardando)
            linhas << f.value(1) + QStringLiteral("-") + f.value(2).leftJustified(4, QLatin1Char(' '), true) +
                          QStringLiteral(" ") +
                          (preferencial ? QStringLiteral("Preferencial") : QString(12, QLatin1Char(' '))) +
                          QString(4, QLatin1Char(' ')) + f.value(4);
        else
            linhas << f.value(1) + QStringLiteral("-") + f.value(2) + QStringLiteral(" ") +
                          (preferencial ? QStringLiteral("Preferencial") : QString());
    }
    return linhas;
}

QString TAtend_SenhaCTR::ChamaSenha(const QString& p_Sigla, int p_CodTerminal)
{
    TDMClient* cliente = DMClient();
    const QString computador = TInfoConexao::NomeComputador;
    // "F" takes the semaphore and "A" gives it back. If it cannot be taken, nothing is called and
    // the answer is empty without a message.
    if (!cliente || !cliente->SinalizaSemaforo(QStringLiteral("F"), computador, SEMAFORO_SENHA))
        return QString();
    // Declared outside the block below, so that the result outlives the semaphore. The block ends
    // before any message appears, and other workstations need not wait for the clerk to read it.
    std::optional<std::vector<QVariant>> chamada;
    {
        // The semaphore is released on every way out, once the call is committed.
        struct TLibera {
            TDMClient* cliente;
            QString computador;
            ~TLibera() { cliente->SinalizaSemaforo(QStringLiteral("A"), computador, SEMAFORO_SENHA); }
        } libera{cliente, computador};
        chamada = LinhaGravada(QStringLiteral("SELECT NUMERO, PREF FROM SP_CHAMASENHA(?, ?)"), {Apara(p_Sigla), p_CodTerminal});
    }
    const int numero = chamada ? (*chamada)[0].toInt() : 0;
    if (numero <= 0) {
        ExibeMensagem(0, QStringLiteral("Nenhuma senha na fila de espera para este atendimento."), MSG_INFORMACAO,
                      QString(), QString(), 3000);
        return QString();
    }
    // Gives "A-12 Preferencial" or, for a normal ticket, "A-12 " with the blank still at the end.
    return Apara(p_Sigla) + QStringLiteral("-") + QString::number(numero) + QStringLiteral(" ") +
           ((*chamada)[1].toInt() == 0 ? QStringLiteral("Preferencial") : QString());
}
