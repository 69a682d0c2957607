/*
 * Reads cash-desk shifts and tickets through the client connection and keeps the last shift read
 * in one shared object. Control mostly runs from a typed ticket: ValidaSenhaAtendimento splits it
 * into letter and number, refreshes the shift date with GetInfoCaixaTerminal, then hands over to
 * BuscaSenhaLivre, which searches, judges the status through SenhaEncontrada and, in mode "M", may
 * create the ticket with CriaSenhaManual. That order matters, because the search uses the
 * m_DataAbertura just refreshed. A result of 0 stands for "no usable ticket" throughout, and a
 * failed query is treated as nothing found.
 */
#include "acts/caixa/InfoCaixa.h"

#include "acts/senhas/Atend_SenhaCTR.h"
#include "core/base/Datas.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/data/RelogioPrograma.h"
#include "core/state/DataServidor.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"

#include <memory>

namespace {

// Owns the single object. Pointers handed out by GetInstance dangle after Libera, so callers
// should ask again rather than keep one across it.
std::unique_ptr<TInfoCaixa> g_Instancia;

// Capitals only, so a letter has to be raised to upper case before it is looked up here.
const QString LETRAS_ACENTUADAS = QStringLiteral("ÁÉÍÓÚÀÂÊÔÄÏÜÃÕÑÇ");

void Informa(const QString& p_Texto)
{
    ExibeMensagem(0, p_Texto, MSG_INFORMACAO);
}

QString DataSQL(TDateTime p_Data)
{
    return QuotedStr(FormataDataSQL(QStringLiteral("/"), p_Data));
}

// Null means there was no client to ask, which differs from a data set without rows. Callers test
// for null before touching the result.
std::unique_ptr<TDataSetMemoria> Consulta(const QString& p_Sql)
{
    TDMClient* cliente = DMClient();
    return cliente ? cliente->GetClientDataSet(p_Sql) : nullptr;
}

// Tells "A12" from "12": the first character decides whether a ticket carries a letter. Lower case
// counts too, so "a12" and "ç5" both start with a letter.
bool LetraDeSenha(QChar p_Letra)
{
    const QChar maiuscula = p_Letra.toUpper();
    return (maiuscula >= QLatin1Char('A') && maiuscula <= QLatin1Char('Z')) || LETRAS_ACENTUADAS.contains(maiuscula);
}

}  // namespace

TInfoCaixa* TInfoCaixa::GetInstance(const QString& p_LogAtivo)
{
    // The constructor is private, so std::make_unique could not reach it; the member function
    // calls new itself. After Libera the next call builds a fresh object with empty shift values
    // and takes the log switch anew.
    if (!g_Instancia)
        g_Instancia.reset(new TInfoCaixa(p_LogAtivo));
    return g_Instancia.get();
}

void TInfoCaixa::Libera()
{
    g_Instancia.reset();
}

TDateTime TInfoCaixa::Hoje()
{
    // The time of day is cut off on both paths, so the result can be compared with a stored day.
    const TDateTime servidor = DataServidor::Valor().ParteData();
    return servidor.Vazia() ? RelogioPrograma::AgoraTDateTime().ParteData() : servidor;
}

void TInfoCaixa::Log(const QString& p_Texto) const
{
    GravaLog(p_Texto, m_LogAtivo);
}

void TInfoCaixa::GetInfoCaixaTerminal(const QString& p_Computador)
{
    // This branch replaces the opening date and time and nothing else. The shift key, user and
    // desk keep their former values, so afterwards the date may belong to another computer's shift
    // than m_CodSecaoCaixa does.
    if (p_Computador == MARCADOR_QUALQUER_CAIXA) {
        // With yesterday's shift still open beside today's, the desk looks
        // tickets up under today's.
        auto d = Consulta(QStringLiteral("SELECT FIRST 1 DATA_ABERTURA, HORA_ABERTURA FROM ATEND_SECAOCX "
                                         "WHERE DATA_FECHAMENTO IS NULL ORDER BY DATA_ABERTURA DESC, "
                                         "HORA_ABERTURA DESC NULLS LAST, CODATEND_SECAOCX DESC"));
        // With no open shift, the date from an earlier load stays in place.
        if (d && !d->Vazio()) {
            m_DataAbertura = d->Campo(0).ComoDataHora();
            m_HoraAbertura = d->Campo(1).ComoDataHora();
        }
        return;
    }
    // Both joins are inner joins: a shift whose user or desk has no matching row yields nothing
    // and counts as not open. The column order here is what the numbered Campo calls below rely
    // on.
    auto d = Consulta(QStringLiteral("SELECT SC.CODATEND_SECAOCX, SC.DATA_ABERTURA, SC.HORA_ABERTURA, SC.COD_USUARIO, "
                                     "SC.CODATEND_CAIXA, E.NOME AS NOMEESCREVENTE, CX.NOME_CAIXA FROM ATEND_SECAOCX SC "
                                     "JOIN ESCREVENTE E ON (E.CODESCREVENTE = SC.COD_USUARIO) JOIN ATEND_CAIXA CX ON "
                                     "(CX.CODATEND_CAIXA = SC.CODATEND_CAIXA) WHERE COMPUTADOR = ") +
                      QuotedStr(p_Computador) + QStringLiteral(" AND SC.DATA_FECHAMENTO IS NULL"));
    m_CaixaAberto = d && !d->Vazio();
    if (!m_CaixaAberto)
        return;
    m_CodSecaoCaixa = d->Campo(0).ComoInteiro();
    m_DataAbertura = d->Campo(1).ComoDataHora();
    m_HoraAbertura = d->Campo(2).ComoDataHora();
    m_CodUsuario = d->Campo(3).ComoTexto();
    m_CodCaixa = d->Campo(4).ComoTexto();
    m_NomeEscrevente = d->Campo(5).ComoTexto();
    m_NomeCaixa = d->Campo(6).ComoTexto();
}

void TInfoCaixa::GetInfoCaixaPedenteFechamento(TDateTime p_DataAtual)
{
    // Cleared before the query, so an exception on the way cannot leave an old "pending" answer
    // standing.
    m_PendenteFechamento = false;
    auto d = Consulta(QStringLiteral("SELECT COUNT(*) FROM ATEND_SECAOCX WHERE DATA_ABERTURA <> ") +
                      DataSQL(p_DataAtual) + QStringLiteral(" AND STATUS = 'A' AND DATA_FECHAMENTO IS NULL"));
    m_PendenteFechamento = d && !d->Vazio() && d->Campo(0).ComoInteiro() > 0;
}

bool TInfoCaixa::CaixaAbertoDataAtual()
{
    auto d = Consulta(QStringLiteral("SELECT COUNT(*) FROM ATEND_SECAOCX WHERE DATA_ABERTURA = ") + DataSQL(Hoje()) +
                      QStringLiteral(" AND STATUS = 'A' AND DATA_FECHAMENTO IS NULL"));
    // A query that could not run counts as no open shift and leads to the same message.
    const bool aberto = d && !d->Vazio() && d->Campo(0).ComoInteiro() > 0;
    if (!aberto)
        Informa(QStringLiteral("Nenhum caixa aberto com a data de hoje."));
    return aberto;
}

// Searches first and creates only when the search ran and found no row. Mode "A" also filters by
// letter; other modes go by number and day alone. For example, mode "M" with number 12 and
// creation allowed returns the existing ticket 12 of that day if its status permits, or else a new
// one.
int TInfoCaixa::BuscaSenhaLivre(const QString& p_SIGLA, int p_Numero, TDateTime p_DataSenha,
                                const QString& p_Tipo_Senha, bool p_CriarNovaSenhaManual, int p_CodAtend_Term,
                                bool p_AtualizarStatus)
{
    const TDateTime data = p_DataSenha.Vazia() ? Hoje() : p_DataSenha.ParteData();
    Log(QStringLiteral("Buscar o status da Senha Sigla: ") + p_SIGLA + QStringLiteral("   Numero Senha: ") +
        QString::number(p_Numero) + QStringLiteral(" Data: ") + FormataDataSQL(QStringLiteral("/"), data));
    const QString modo = p_Tipo_Senha.trimmed();
    const bool automatica = modo == QLatin1String("A");
    const bool manual = modo == QLatin1String("M");
    // Kept as a lambda because the same search runs again after a failed creation, and both runs
    // must use the same number, day and mode.
    const auto busca = [&]() -> std::unique_ptr<TDataSetMemoria> {
        QString sql = QStringLiteral("SELECT CODATEND_SENHA, STATUS FROM ATEND_SENHA WHERE NUMERO_SENHA = ") +
                      QString::number(p_Numero) + QStringLiteral(" AND DATA_SENHA = ") + DataSQL(data);
        Log(QStringLiteral("SQL Busca Senha Livre ") + sql);
        if (automatica)
            sql += QStringLiteral(" AND SIGLA_SENHA = ") + QuotedStr(Apara(p_SIGLA));
        Log(QStringLiteral("Abrir consulta de número de senha"));
        return Consulta(sql);
    };

    auto d = busca();
    // A query that could not run must not be taken for "no such ticket", or mode "M" would go on
    // to create a duplicate.
    if (!d)
        return 0;
    if (!d->Vazio())
        return SenhaEncontrada(d->Campo(0).ComoInteiro(), Apara(d->Campo(1).ComoTexto()), p_AtualizarStatus);
    // Number 0 is what ValidaSenhaAtendimento passes for unreadable digits; stopping here keeps
    // mode "M" from creating a ticket numbered 0.
    if (automatica || (manual && (!p_CriarNovaSenhaManual || p_Numero <= 0))) {
        Informa(QStringLiteral("Senha não localizada."));
        return 0;
    }
    // A mode other than "A" or "M" can find a ticket but never creates one, and ends without a
    // message.
    if (!manual)
        return 0;

    Log(QStringLiteral("Se é manual Incrementar generator CODATEND_SENHA_GEN"));
    if (const int nova = CriaSenhaManual(p_Numero, data, p_CodAtend_Term); nova != 0)
        return nova;
    // Another desk created the same number first: its ticket is the one.
    d = busca();
    if (!d || d->Vazio())
        return 0;
    // The status change is switched off on this path, so the other desk's ticket keeps the status
    // it has. A status of "N" or "F" is still refused.
    return SenhaEncontrada(d->Campo(0).ComoInteiro(), Apara(d->Campo(1).ComoTexto()), false);
}

// Turns a status into a usable key or 0. "A", "E", "C" and "R" are accepted, and only "A" is ever
// moved, to "E"; "N" and "F" are refused with a message, and an unlisted status is refused
// silently.
int TInfoCaixa::SenhaEncontrada(int p_CodSenha, const QString& p_Status, bool p_AtualizarStatus) const
{
    if (p_Status == QLatin1String("A") || p_Status == QLatin1String("E") || p_Status == QLatin1String("C") ||
        p_Status == QLatin1String("R")) {
        if (p_AtualizarStatus && p_Status == QLatin1String("A"))
            TAtend_SenhaCTR::AtualizaStatusSenha(p_CodSenha, QStringLiteral("E"));
        return p_CodSenha;
    }
    if (p_Status == QLatin1String("N"))
        Informa(QStringLiteral("Senha marcada como cliente não compareceu."));
    else if (p_Status == QLatin1String("F"))
        Informa(QStringLiteral("Senha já recebida no caixa."));
    return 0;
}

// Returns the new key, or 0 for every kind of failure, exceptions included. The caller answers 0
// with a second search, so a number taken meanwhile by another desk is still found.
int TInfoCaixa::CriaSenhaManual(int p_Numero, TDateTime p_Data, int p_CodAtend_Term) const
{
    try {
        auto senha = TAtend_SenhaCTR::NovoRegistro();
        senha->CODATEND_SENHA = int(TModel::RetornaGenerator(*senha, 1));
        senha->CODATEND_TIPO = 1;
        senha->CODATEND_TERM = p_CodAtend_Term;
        senha->SIGLA_SENHA.clear();
        senha->NUMERO_SENHA = p_Numero;
        senha->DATA_SENHA = p_Data;
        // The hour is the program clock's present one, while the date is the one searched for. A
        // ticket created under yesterday's shift therefore carries yesterday's date with the
        // current time.
        senha->HORA_SENHA = TDateTime::DeHora(RelogioPrograma::Agora().time());
        senha->STATUS = QStringLiteral("A");
        senha->PREFERENCIAL = 0;
        // Without a positive key nothing is written.
        if (senha->CODATEND_SENHA <= 0)
            return 0;
        return TAtend_SenhaCTR::GravaSenhaNova(*senha) == TAtend_SenhaCTR::TGravacaoSenha::Gravada
                   ? senha->CODATEND_SENHA
                   : 0;
    } catch (...) {
        TModel::InicializaScript();
        return 0;
    }
}

QString TInfoCaixa::TrataSenhaCapturada(const QString& p_Senha)
{
    // Without a colon indexOf gives -1, so the cut starts at 0 and the whole text is used.
    const qsizetype doisPontos = p_Senha.indexOf(QLatin1Char(':'));
    QString texto = p_Senha.mid(doisPontos + 1, 30).trimmed();
    texto.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
    // Spaces are already gone, so "Senha: A-012 Preferencial" has become "A012Preferencial"; the
    // word is found at 4 and "A012" remains. Without that word, the first six characters are kept.
    const qsizetype preferencial = texto.indexOf(QLatin1String("Preferencial"));
    if (preferencial >= 0)
        return texto.left(preferencial).trimmed();
    return texto.left(6).trimmed();
}

QString TInfoCaixa::SiglasDeSenhaEmEspera(TDateTime p_DataSenha)
{
    const TDateTime data = p_DataSenha.Vazia() ? Hoje() : p_DataSenha.ParteData();
    auto d = Consulta(QStringLiteral("SELECT S.SIGLA_SENHA FROM ATEND_SENHA S WHERE S.STATUS = 'A' AND S.DATA_SENHA = ") +
                      DataSQL(data) + QStringLiteral(" GROUP BY S.SIGLA_SENHA"));
    QString siglas;
    if (!d)
        return siglas;
    // The GROUP BY yields one row per letter, so joining them gives a text such as "ABP".
    for (d->Primeiro(); !d->Fim(); d->Proximo())
        siglas += Apara(d->Campo(0).ComoTexto());
    return siglas;
}

bool TInfoCaixa::TemSenhaEmEsperaParaAlerta(const QString& p_SenhasParaAlerta, TDateTime p_DataSenha)
{
    if (p_SenhasParaAlerta.trimmed().isEmpty())
        return false;
    const QString siglas = SiglasDeSenhaEmEspera(p_DataSenha);
    // Compares character by character and is case-sensitive: watching "A P" while "BP" is waiting
    // matches on P. Spaces merely separate the letters.
    for (const QChar letra : p_SenhasParaAlerta)
        if (letra != QLatin1Char(' ') && siglas.contains(letra))
            return true;
    return false;
}

bool TInfoCaixa::ValidaSenhaAtendimento(const QString& p_Senha, const QString& p_TipoSenha, bool p_Obrigatorio_Senha,
                                        int& p_CodSenhaAtendimento)
{
    const QString senha = p_Senha.trimmed();
    if (senha.isEmpty()) {
        // An optional empty ticket passes with p_CodSenhaAtendimento untouched, so the caller has
        // to set its starting value.
        if (!p_Obrigatorio_Senha)
            return true;
        Informa(QStringLiteral("Atenção!\r\nÉ necessário informar a senha de atendimento."));
        return false;
    }
    GetInfoCaixaTerminal(MARCADOR_QUALQUER_CAIXA);
    QString sigla;
    QString numero;
    // "A012" gives letter "A" and number 12, while "12" gives no letter and number 12. At most
    // five characters are read after a letter, six without one.
    if (LetraDeSenha(senha.at(0))) {
        sigla = senha.left(1);
        numero = senha.mid(1, 5);
    } else {
        numero = senha.left(6);
    }
    bool ok = false;
    int valor = numero.toInt(&ok);
    if (!ok)
        valor = 0;
    // If no shift date was ever loaded, the empty date makes the search fall back to Hoje.
    // Creation is allowed here, but takes effect only in mode "M".
    p_CodSenhaAtendimento = BuscaSenhaLivre(sigla, valor, m_DataAbertura, p_TipoSenha, true, 0, true);
    return p_CodSenhaAtendimento != 0;
}

void TInfoCaixa::AtualizaSenha_Processo(int p_CodSenha, int p_ProcessoCasamento)
{
    // Without a server connection nothing is written and the caller is not told.
    if (TDMServer* servidor = DMServer())
        servidor->DMS_ExecutaScriptNoBanco(QStringLiteral("UPDATE ATEND_SENHA SET PROCESSO = ") +
                                               QString::number(p_ProcessoCasamento) +
                                               QStringLiteral(" WHERE CODATEND_SENHA = ") + QString::number(p_CodSenha),
                                           false);
}
