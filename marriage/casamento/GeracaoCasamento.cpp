/*
 * Turns a marriage process into a numbered book entry, with numbering, registry number, act and
 * seal committed together or not at all. Gera picks the act code and the book letter, takes the
 * seal lock, chooses a connection and calls Tenta until an attempt commits, fails for good or the
 * attempts run out. GeraComunicacao needs the result of a successful Gera, because its act carries
 * that book and page. The script buffer of TFactorySQL is shared state, so it is emptied before
 * and after the act's statements are collected in it.
 */
#include "marriage/casamento/GeracaoCasamento.h"

#include "acts/movimento/Atos_movimentoCTR.h"
#include "entries/comum/AtoRegistro.h"
#include "entries/comum/RegrasRegistroCivil.h"
#include "core/base/Datas.h"
#include "core/base/ScriptSql.h"
#include "core/base/Texto.h"
#include "core/data/ConflitoNumeracao.h"
#include "core/data/DMServer.h"
#include "core/data/FactorySQL.h"
#include "core/data/FbCliente.h"
#include "core/data/TransacoesBancoDados.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/system/Mensagem.h"
#include "marriage/casamento/CasamentoCTR.h"
#include "marriage/casamento/LivroCasamento.h"

#include <algorithm>
#include <optional>

namespace GeracaoCasamento {

namespace {

// Attempts of a numbering that other workstations keep taking first.
constexpr int TENTATIVAS = 200;

// The act of the registration or of its communication, for the entry.
TAtoGravado IncluiAto(const TGeracaoCasamento& p, const TCasamentoGerado& g, int p_Codigo, bool p_Registro,
                      bool p_NoScriptDoChamador)
{
    TAtoRegistro ato;
    ato.CodigoAto = p_Codigo;
    ato.Tipo = p_Registro ? tamPrincipal : tamSecundario;
    ato.Data = p.DataRegistro;
    ato.TipoLivro = RetornaLivro_Formato(p.TipoCasamento);
    ato.Livro = g.Livro;
    ato.Folha = g.Folha;
    ato.Partes = {p.NomeNoivo, p.NomeNoiva};
    // Isento counts only under Gratuito: an exempt request that is not marked free is still
    // charged as normal.
    ato.TipoValor = p.Gratuito ? (p.Isento ? tvaIsento : tvaGratuito) : tvaNormal;
    ato.QtdeAtos = p_Registro ? 1 : 2;
    ato.Matricula = p_Registro ? g.Matricula : QString();
    ato.Tabela = tbrCASAMENTO;
    ato.Chave = p.Processo;
    ato.SeloAntigo = p_Registro && p.SeloAntigo;
    // When true, the act's statements stay in the TFactorySQL script for the caller to run in its
    // own transaction.
    ato.NoScriptDoChamador = p_NoScriptDoChamador;
    return GravaAtoRegistro(ato);
}

// Only Conflito is tried again; Falhou ends the whole generation.
enum class TTentativa { Gravada, Conflito, Falhou };

// The process's row locked for this transaction: another workstation's
// generation of the same process waits for it and then fails with an update
// conflict, and its next attempt finds the row numbered. False, with the
// clerk told the numbering it holds, when the row no longer holds the book
// the caller saw (none for a process), or is gone.
bool ReservaProcesso(TConexaoFirebird& p_Con, int p_Processo, int p_LivroVisto)
{
    const std::vector<QVariant> r = TTransacoesBancoDados::TDB_ExecutaComando(
        p_Con,
        QStringLiteral("SELECT PROCESSO, LIVROCASAMENTO, FOLHACASAMENTO, FRENTEVERSO, ORDEMCASAMENTO FROM CASAMENTO "
                       "WHERE PROCESSO = ") +
            QString::number(p_Processo) + QStringLiteral(" WITH LOCK"),
        true);
    if (r.empty() || r[0].isNull()) {
        ExibeMensagem(0, QStringLiteral("Processo nº ") + QString::number(p_Processo) +
                             QStringLiteral(" não localizado.\r\nO Registro de Casamento não foi gerado."),
                      MSG_AVISO);
        return false;
    }
    const int livro = r.size() > 1 ? r[1].toInt() : 0;
    // A null book reads as 0 and a negative p_LivroVisto is raised to 0, so both mean an
    // unnumbered process: -1 against null passes, while 0 against book 12 is refused.
    if (livro == std::max(p_LivroVisto, 0))
        return true;
    ExibeMensagem(0,
                  QStringLiteral("Atenção!\r\nO processo nº ") + QString::number(p_Processo) +
                      QStringLiteral(" já foi convertido em casamento: Livro ") + QString::number(livro) +
                      QStringLiteral(", Folha ") + (r.size() > 2 ? r[2].toString() : QString()) +
                      (r.size() > 3 ? r[3].toString().trimmed() : QString()) + QStringLiteral(", Termo ") +
                      (r.size() > 4 ? r[4].toString() : QString()) +
                      QStringLiteral(".\r\nNenhum ato foi gerado e nenhum selo foi utilizado."),
                  MSG_AVISO);
    return false;
}

// One attempt in a transaction of its own on p_Con; the seal lock p_Trava
// goes with its commit.
TTentativa Tenta(TConexaoFirebird& p_Con, const TGeracaoCasamento& p, TCasamentoGerado& g, int p_CodigoAto,
                 TAtos_movimentoCTR::TTravaSelo& p_Trava)
{
    const TParametrosLivroCasamento livro = ParametrosLivroCasamento(g.Letra);
    try {
        p_Con.IniciaTransacao();
        // The lock has to come before the numbering procedure, which writes into this same row;
        // taken later, two workstations could both number the process.
        if (!ReservaProcesso(p_Con, p.Processo, p.LivroVisto)) {
            p_Con.Rollback();
            return TTentativa::Falhou;
        }
        // The procedure writes the numbering, the letter and the date into the process's row.
        const std::vector<QVariant> n = TTransacoesBancoDados::TDB_ExecutaComando(
            p_Con,
            QStringLiteral("SELECT LIVRO, FOLHA, ORDEM, FRENTEVERSO FROM PROXIMOCASAMENTO(") +
                QString::number(TCartorio::CodLocalidade) + QStringLiteral(", ") + QString::number(livro.Folhas) +
                QStringLiteral(", ") + QuotedStr(livro.ControlaFV) + QStringLiteral(", ") + QuotedStr(g.Letra) +
                QStringLiteral(", ") + QString::number(p.Processo) + QStringLiteral(", ") +
                QuotedStr(FormataDataSQL(QStringLiteral("/"), p.DataRegistro)) + QStringLiteral(")"),
            true);
        // Missing columns become 0 or X, so an empty result ends in the same refusal below as an X
        // read from the procedure.
        g.Livro = n.size() > 0 ? n[0].toInt() : 0;
        g.Folha = n.size() > 1 ? n[1].toInt() : 0;
        g.Termo = n.size() > 2 ? n[2].toInt() : 0;
        g.FrenteVerso = n.size() > 3 ? n[3].toString().trimmed() : QStringLiteral("X");
        if (g.FrenteVerso.isEmpty() || g.FrenteVerso == QLatin1String("X") || g.Livro <= 0) {
            // Rolled back before the message, so that no lock is held while the clerk reads it.
            p_Con.Rollback();
            ExibeMensagem(0, QStringLiteral("Erro ao gerar numeração do livro."), MSG_AVISO);
            return TTentativa::Falhou;
        }
        // The registry number is built from the book, page and term, which are known only now;
        // that is why it needs an update of its own after the procedure.
        g.Matricula = RegrasRegistroCivil::MontaMatriculaRegistro(TCasamentoCTR::EspecieDoLivro(g.Letra), p.DataRegistro, TCartorio::CodLocalidade,
                                                                   g.Livro, g.Folha, g.Termo);
        TTransacoesBancoDados::TDB_ExecutaComando(p_Con, QStringLiteral("UPDATE CASAMENTO SET MATRICULA = ") +
                                                             QuotedStr(g.Matricula) + QStringLiteral(" WHERE PROCESSO = ") +
                                                             QString::number(p.Processo));
        // The act's statements join this transaction.
        TFactorySQL::InicializaScript();
        const TAtoGravado ato = IncluiAto(p, g, p_CodigoAto, true, true);
        g.IdMovimento = ato.Movimento;
        // The statements are taken out and the buffer emptied at once, so that they cannot run
        // again with a later script.
        const QString script = TFactorySQL::RetornaScript();
        TFactorySQL::InicializaScript();
        // Without a movement there is no act, and the rollback also gives up the numbering already
        // written to the row.
        if (g.IdMovimento <= 0) {
            p_Con.Rollback();
            return TTentativa::Falhou;
        }
        // Run one by one on the same connection: an error in any of them goes to the catch below
        // and undoes the numbering too.
        for (const QString& comando : SeparaScript(script))
            if (!comando.trimmed().isEmpty())
                TTransacoesBancoDados::TDB_ExecutaComando(p_Con, comando);
        // This is the commit. The seal is handed to the result only afterwards, so a failed
        // attempt never reports one.
        p_Trava.ConfirmaLiberando(p_Con);
        g.Selo = ato.Selo;
        return TTentativa::Gravada;
    } catch (const EFirebird& e) {
        // The exception may have come while the act's statements were still in the buffer; left
        // there, they would join the next script.
        TFactorySQL::InicializaScript();
        if (p_Con.EmTransacao()) {
            try {
                p_Con.Rollback();
            } catch (const EFirebird&) {
                // The link is gone: the server drops the transaction with it.
            }
        }
        // A numbering conflict is returned without a message, since the caller simply tries again
        // with fresh numbers.
        if (ConflitoDeNumeracao(e))
            return TTentativa::Conflito;
        ExibeMensagem(0, QStringLiteral("Erro ao gerar o Registro de Casamento.\r\n") + e.Mensagem(), MSG_ERRO);
        return TTentativa::Falhou;
    }
}

}  // namespace

// The order of the tests decides the code: an R marriage gives 206, the same one marked community
// gives 219, and a licence from another office gives 204 whatever the other flag says. Only the
// first letter of the type counts, in either case, and anything but C, R or U gives 0, which Gera
// refuses.
int CodigoAtoRegistro(const QString& p_Tipo, bool p_HabOutraServentia, bool p_Comunitario)
{
    const QString tipo = p_Tipo.trimmed().left(1).toUpper();
    if (tipo != QLatin1String("C") && tipo != QLatin1String("R") && tipo != QLatin1String("U"))
        return 0;
    if (p_HabOutraServentia)
        return 204;
    if (p_Comunitario)
        return 219;
    if (tipo == QLatin1String("C"))
        return 201;
    if (tipo == QLatin1String("R"))
        return 206;
    return TCartorio::ReligiosoUniaoEstavel == QLatin1String("S") ? 207 : 223;
}

// Accepts from the server's today up to ten days ahead, both ends included: on 1 March, 1 to 11
// March pass and 12 March is refused. Gera does not make this check itself.
bool DataRegistroPermitida(TDateTime p_Data)
{
    if (p_Data.Valor() <= 0) {
        ExibeMensagem(0, QStringLiteral("Informe a data de registro."), MSG_INFORMACAO);
        return false;
    }
    const QDate hoje = DataServidor::Valor().Data();
    const QDate data = p_Data.Data();
    if (data < hoje || data > hoje.addDays(10)) {
        ExibeMensagem(0, QStringLiteral("Data de registro não permitida."), MSG_INFORMACAO);
        return false;
    }
    return true;
}

bool Gera(const TGeracaoCasamento& p_Pedido, TCasamentoGerado& p_Gerado)
{
    p_Gerado = TCasamentoGerado();
    // The type is checked even when the caller brings its own code: CodigoAto 206 with an unknown
    // type still gives 0, and with type C it replaces the 201 of the table.
    const int codigoAto = CodigoAtoRegistro(p_Pedido.TipoCasamento, p_Pedido.HabOutraServentia, p_Pedido.Comunitario) > 0
                              ? (p_Pedido.CodigoAto > 0 ? p_Pedido.CodigoAto
                                                        : CodigoAtoRegistro(p_Pedido.TipoCasamento,
                                                                            p_Pedido.HabOutraServentia,
                                                                            p_Pedido.Comunitario))
                              : 0;
    if (codigoAto == 0) {
        ExibeMensagem(0, QStringLiteral("Tipo de casamento não identificado.\r\nO Registro de Casamento não foi gerado."),
                      MSG_AVISO);
        return false;
    }
    p_Gerado.Letra = RetornaLetra_Livro(p_Pedido.TipoCasamento.left(1), p_Pedido.DataRegistro);

    // The lock lasts until the commit; the act under it neither takes nor releases it.
    TAtos_movimentoCTR::TTravaSelo trava;
    // Taken before any transaction is opened, so giving up here leaves nothing to undo.
    if (!trava.TomaPerguntando())
        return false;
    // The program's own server module, as a record form's save; one of its
    // own when the program has none that answers and is free.
    std::optional<TDMServer> propria;
    TDMServer* servidor = DMServer();
    // A connection already in a transaction cannot be borrowed, because the commit or rollback of
    // an attempt would also settle the work pending on it.
    if (!servidor || servidor->SQLConnectionServer().EmTransacao() || !servidor->SQLConnectionServer().Responde())
        servidor = &propria.emplace(false);
    TDMServer& conexao = *servidor;
    if (!conexao.SQLConnectionServer().Conectado()) {
        ExibeMensagem(0, QStringLiteral("Erro ao gerar o Registro de Casamento.\r\nSem conexão com o banco de dados."),
                      MSG_ERRO);
        return false;
    }
    for (int tentativa = 1; tentativa <= TENTATIVAS; ++tentativa) {
        // Each attempt starts from a clean result with just the letter, so numbers from a rolled
        // back attempt never reach the caller.
        TCasamentoGerado g;
        g.Letra = p_Gerado.Letra;
        switch (Tenta(conexao.SQLConnectionServer(), p_Pedido, g, codigoAto, trava)) {
        case TTentativa::Gravada:
            p_Gerado = g;
            return true;
        case TTentativa::Falhou:
            return false;
        case TTentativa::Conflito:
            break;
        }
    }
    // Reached only when every attempt ended in a conflict.
    ExibeMensagem(0, QStringLiteral("Erro ao gerar numeração do livro."), MSG_AVISO);
    return false;
}

// Returns the movement number of the communication's act. The act is not left in the caller's
// script and the entry is already committed by then, so a failure here does not undo the
// registration.
int GeraComunicacao(const TGeracaoCasamento& p_Pedido, const TCasamentoGerado& p_Gerado)
{
    TGeracaoCasamento p = p_Pedido;
    p.SeloAntigo = false;
    return IncluiAto(p, p_Gerado, ATO_COMUNICACAO, false, false).Movimento;
}

}  // namespace GeracaoCasamento
