/*
 * Builds SQL text from business objects by walking their column mapping, and sorts database errors
 * into the messages shown to the user. The insert, update and delete builders append to one shared
 * script string, which keeps growing until InicializaScript clears it, so several objects can be
 * written as one batch. Each builder composes and checks the main object's statement before
 * appending it, then, for inserts and updates, walks the detail lists. The select builder and the
 * column queries read the mapping only and leave the script alone. The error half works on message
 * text and Firebird codes, with the codes taking precedence.
 */
#include "core/data/FactorySQL.h"

#include "core/data/CursorEspera.h"
#include "core/data/FbCliente.h"
#include "core/data/Model.h"
#include "core/system/Mensagem.h"
#include "core/base/ScriptSql.h"
#include "core/base/Texto.h"

#include <ibase.h>

namespace {

// The script of the process: used by the main thread only.
QString g_Script;

// Ignores case, so the null lists of an object may spell a column differently from its mapping.
bool Contem(const QStringList& p_Lista, const QString& p_Nome)
{
    return p_Lista.contains(p_Nome, Qt::CaseInsensitive);
}

// Columns that take part in SQL text: mapped, not calculated and not images
// (images travel as blob parameters of prepared statements).
bool EntraNoSql(const TPropriedade& p)
{
    return p.Campo() && !p.Campo()->CampoCalculado() && p.Campo()->TipoCampo() != ftTypedBinary;
}

// The value text of a column in an insert (or detail statement) or an update.
QString TextoValor(const TModel& o, const TPropriedade& p, bool p_Insercao)
{
    const TCampo& c = *p.Campo();
    // The null list wins over whatever value the property holds. A listed currency column becomes
    // 0 in an insert but NULL in an update; every other listed type becomes NULL in both.
    if (Contem(o.LISTA_NULOS, c.Nome()))
        return c.TipoCampo() == ftCurrency && p_Insercao ? QStringLiteral("0") : QStringLiteral("NULL");
    // Dates are written in the month-first form of TextoDataHora; when DataHora yields no value,
    // the property's own text is quoted instead.
    if (c.CampoTimeStamp()) {
        TDateTime dh;
        if (p.DataHora(o, dh))
            return TFactorySQL::QuotedStr(TFactorySQL::TextoDataHora(dh));
        return TFactorySQL::QuotedStr(p.Texto(o));
    }
    QString texto = p.Texto(o);
    // The cut comes before the quoting, so doubled apostrophes do not count towards the size and a
    // doubled pair is never split. With size 5, "ABCDEFG" becomes 'ABCDE'. A size of 0 means no
    // cut.
    if (c.TipoCampo() == ftString && c.Tamanho() > 0)
        return TFactorySQL::QuotedStr(texto.left(c.Tamanho()));
    // Amounts, and any floating value, with "." as the decimal separator.
    if (c.TipoCampo() == ftCurrency || p.Tipo() == TTipoValor::Flutuante || p.Tipo() == TTipoValor::Moeda)
        return TFactorySQL::QuotedStr(texto.replace(QLatin1Char(','), QLatin1Char('.')));
    // Integers and other types are quoted too, as in '7'; Firebird converts the literal to the
    // column's type.
    return TFactorySQL::QuotedStr(texto);
}

void MostraObrigatorios(QString p_Faltando)
{
    // Drops the ", " left behind the last caption, so the list must hold at least one.
    p_Faltando.chop(2);
    ExibeMensagem(11, QStringLiteral("Campo(s) de preenchimento obrigatório:\r\n") + p_Faltando, MSG_INFORMACAO);
}

// "(columns) VALUES (values); " and the separator, or empty after showing
// the missing required columns (or when there is no column).
QString MontaColunasValores(const TModel& o)
{
    QString colunas, valores, faltando;
    for (const TPropriedade& p : o.Mapa().Propriedades()) {
        if (!EntraNoSql(p))
            continue;
        const TCampo& c = *p.Campo();
        // A column counts as missing only when the mapping forbids null and the object lists it in
        // LISTA_NAO_NULOS. The loop goes on after a hit, so one message names all the missing
        // fields.
        if (!c.PodeSerNulo() && Contem(o.LISTA_NAO_NULOS, c.Nome()))
            faltando += c.Titulo() + QStringLiteral(", ");
        // Name and value are appended in the same pass, which keeps the two lists in the same
        // order; a column skipped in one must be skipped in the other.
        colunas += c.Nome() + QLatin1Char(',');
        valores += TextoValor(o, p, true) + QLatin1Char(',');
    }
    if (!faltando.isEmpty()) {
        MostraObrigatorios(faltando);
        return QString();
    }
    if (colunas.isEmpty())
        return QString();
    colunas.chop(1);
    valores.chop(1);
    // GravaDetalhe cuts this exact ending off again to add its MATCHING clause, so a change to it
    // must be made in both places.
    return QLatin1Char('(') + colunas + QStringLiteral(") VALUES (") + valores + QStringLiteral("); ") +
           SeparadorScript();
}

// " WHERE K1 = 'v1' AND K2 = 'v2'", or empty for a class without keys.
QString CondicaoChaves(const TModel& o, const QString& p_Inicio)
{
    // p_Inicio stands before the first key only: the update passes " WHERE ", the delete passes
    // nothing because it writes that word itself. Key values are the property's plain text,
    // without the cutting and date formatting of TextoValor.
    QString where;
    for (const TPropriedade& p : o.Mapa().Propriedades()) {
        if (!EntraNoSql(p) || !p.Campo()->Chave())
            continue;
        where += (where.isEmpty() ? p_Inicio : QStringLiteral(" AND ")) + p.Campo()->Nome() + QStringLiteral(" = ") +
                 TFactorySQL::QuotedStr(p.Texto(o));
    }
    return where;
}

std::vector<const TPropriedade*> ListasDetalhes(const TModel& o)
{
    // The pointers refer to the mapping's own entries, not to copies, so they are good only while
    // the mapping lives.
    std::vector<const TPropriedade*> listas;
    for (const TPropriedade& p : o.Mapa().Propriedades())
        if (p.Genero() == TPropriedade::Detalhes && p.Atributo<TManyValuedAssociation>())
            listas.push_back(&p);
    return listas;
}

// A false answer stops the walk of DetalhesDoisNiveis and makes the whole insert fail.
bool InsertDetalhe(const TModel& d)
{
    const QString texto = MontaColunasValores(d);
    if (texto.isEmpty())
        return false;
    g_Script += QStringLiteral("INSERT INTO ") + d.Mapa().NomeTabela() + texto;
    return true;
}

// Uses UPDATE OR INSERT because an edited object may hold both new and stored details: Firebird
// updates the row whose MATCHING columns agree and inserts one otherwise.
bool GravaDetalhe(const TModel& d)
{
    const TChavePrimaria* chave = d.Mapa().PrimeiroAtributo<TChavePrimaria>();
    if (!chave)
        return true;  // a detail without its matching columns is not written
    QString texto = MontaColunasValores(d);
    if (texto.isEmpty())
        return false;
    // The text ends in "); " plus the separator, but MATCHING has to come before the "; ". The
    // ending is cut and the bracket put back, giving T(A,B) VALUES ('1','2') MATCHING (A); and the
    // separator.
    const QString fim = QStringLiteral("); ") + SeparadorScript();
    texto.chop(fim.size());
    g_Script += QStringLiteral(" UPDATE OR INSERT INTO ") + d.Mapa().NomeTabela() + texto + QStringLiteral(")") +
                QStringLiteral(" MATCHING (") + chave->Nome() + QStringLiteral("); ") + SeparadorScript();
    return true;
}

// The statements of the object's detail lists and of their own lists (two
// levels), each list whole before the lists of its items.
bool DetalhesDoisNiveis(const TModel& o, bool (*p_Statement)(const TModel&))
{
    // Parents come before their children, so a foreign key from the second level to the first
    // finds its row. Lists below the second level are not visited. The first false ends the walk.
    for (const TPropriedade* lista : ListasDetalhes(o)) {
        const std::vector<TModel*> itens = lista->Itens(o);
        for (const TModel* d : itens)
            if (!p_Statement(*d))
                return false;
        for (const TModel* d : itens)
            for (const TPropriedade* lista2 : ListasDetalhes(*d))
                for (const TModel* d2 : lista2->Itens(*d))
                    if (!p_Statement(*d2))
                        return false;
    }
    return true;
}

// Null both for a column the mapping does not know and for a property without a field; callers
// test for it.
const TCampo* CampoDaColuna(const TModel& o, const QString& p_Nome)
{
    const TPropriedade* p = o.Mapa().PropriedadeDaColuna(p_Nome);
    return p ? p->Campo() : nullptr;
}

}  // namespace

void TFactorySQL::InicializaScript()
{
    g_Script.clear();
}

void TFactorySQL::AdicionaScript(const QString& p_Script)
{
    // Only the separator is added: p_Script goes in as given, without the "; " that the builders
    // write.
    g_Script += p_Script + SeparadorScript();
}

QString TFactorySQL::RetornaScript()
{
    return g_Script;
}

QString TFactorySQL::QuotedStr(const QString& p_Valor)
{
    // The leading :: selects the global function; without it the call would find this method and
    // recurse without end.
    return ::QuotedStr(p_Valor);
}

QString TFactorySQL::TextoDataHora(TDateTime p_Valor)
{
    // The pure time is tested first, so midnight as a time gives 00:00:00, while a date at
    // midnight gives the date alone. 5 March 2024 at 14:30 gives 03/05/2024 14:30:00.
    const QTime hora = p_Valor.Hora();
    if (p_Valor.SomenteHora())
        return hora.toString(QStringLiteral("HH:mm:ss"));
    const QString data = p_Valor.Data().toString(QStringLiteral("MM/dd/yyyy"));
    if (hora.msecsSinceStartOfDay() == 0)
        return data;
    return data + QLatin1Char(' ') + hora.toString(QStringLiteral("HH:mm:ss"));
}

bool TFactorySQL::ValidaCamposObrigatorios(const TModel& p_Objeto)
{
    QString lista;
    for (const TPropriedade& p : p_Objeto.Mapa().Propriedades()) {
        const TCampo* c = p.Campo();
        // Unlike the script builders, this check does not leave out image columns. It reads the
        // object only and adds nothing to the script.
        if (!c || c->CampoCalculado() || c->PodeSerNulo())
            continue;
        if (Contem(p_Objeto.LISTA_NAO_NULOS, c->Nome()))
            lista += c->Titulo() + QStringLiteral(", ");
    }
    if (lista.isEmpty())
        return true;
    lista.chop(2);
    ExibeMensagem(16,
                  QStringLiteral("Campo(s) de preenchimento obrigatório: (") + p_Objeto.Mapa().NomeTabela() +
                      QStringLiteral(")") + QStringLiteral("\r\n") + lista,
                  MSG_INFORMACAO);
    return false;
}

bool TFactorySQL::GeraScriptInsert(const TModel& pObjeto, QString& p_ScriptInsert)
{
    TCursorEspera cursor;
    p_ScriptInsert.clear();
    // Built before the script is touched, so a missing field of the main object leaves the script
    // as it was.
    const QString texto = MontaColunasValores(pObjeto);
    if (texto.isEmpty())
        return false;
    g_Script += QStringLiteral("INSERT INTO ") + pObjeto.Mapa().NomeTabela() + texto;
    if (!DetalhesDoisNiveis(pObjeto, InsertDetalhe))
        return false;
    p_ScriptInsert = g_Script;
    return true;
}

bool TFactorySQL::GeraScriptAtualizar(const TModel& pObjeto, QString& p_ScriptUpdate, const TModel* pObjetoCopia)
{
    TCursorEspera cursor;
    p_ScriptUpdate.clear();
    QString where = CondicaoChaves(pObjeto, QStringLiteral(" WHERE "));
    // Without keys the UPDATE would have no condition and would change every row of the table, so
    // nothing is written.
    if (where.isEmpty())
        return false;

    QString itens, itensMemo, faltando;
    for (const TPropriedade& p : pObjeto.Mapa().Propriedades()) {
        // Keys identify the row in the WHERE and are never assigned.
        if (!EntraNoSql(p) || p.Campo()->Chave())
            continue;
        const TCampo& c = *p.Campo();
        // With a copy, only what changed (times always: a loaded empty time
        // and midnight look alike).
        if (pObjetoCopia && c.TipoCampo() != ftTime && p.Iguais(pObjeto, *pObjetoCopia))
            continue;
        // Comes after the comparison with the copy, so a required column that did not change is
        // not checked.
        if (!c.PodeSerNulo() && Contem(pObjeto.LISTA_NAO_NULOS, c.Nome()))
            faltando += c.Titulo() + QStringLiteral(", ");
        const QString item = c.Nome() + QStringLiteral(" = ") + TextoValor(pObjeto, p, false) + QLatin1Char(',');
        (c.TipoCampo() == ftMemo ? itensMemo : itens) += item;
    }
    if (!faltando.isEmpty()) {
        MostraObrigatorios(faltando);
        return false;
    }
    where += QStringLiteral("; ");
    // Memo assignments are gathered apart and placed behind all the others.
    itens += itensMemo;
    // When nothing changed, the main UPDATE is left out, but the details are still written and the
    // call still succeeds. Otherwise the last comma goes, as in SET NOME = 'Ana',VALOR = '12.5'
    // WHERE ID = '7'.
    if (!itens.isEmpty()) {
        itens.chop(1);
        g_Script += QStringLiteral("UPDATE ") + pObjeto.Mapa().NomeTabela() + QStringLiteral(" SET ") + itens + where +
                    SeparadorScript();
    }
    // Details are not compared with the copy: every item that has a TChavePrimaria is written
    // again.
    if (!DetalhesDoisNiveis(pObjeto, GravaDetalhe))
        return false;
    p_ScriptUpdate = g_Script;
    return true;
}

bool TFactorySQL::GeraScriptExcluir(const TModel& pObjeto, QString& p_ScriptDelete, const QString& p_FiltroDelete)
{
    p_ScriptDelete.clear();
    // The filter replaces the key condition instead of adding to it, and must come without the
    // word WHERE. With neither, the call fails rather than emptying the table. No statements are
    // written for the details.
    const QString condicao = !p_FiltroDelete.isEmpty() ? p_FiltroDelete : CondicaoChaves(pObjeto, QString());
    if (condicao.isEmpty())
        return false;
    g_Script += QStringLiteral("DELETE FROM ") + pObjeto.Mapa().NomeTabela() + QStringLiteral(" WHERE ") + condicao +
                QStringLiteral("; ") + SeparadorScript();
    p_ScriptDelete = g_Script;
    return true;
}

QString TFactorySQL::MontaSelectConsulta(const TModel& p_Objeto, const QString& p_CodigoChave, const QString& p_Status,
                                         const QString& p_ListaDeCampos, const QString& p_CondicaoWhere,
                                         const QString& p_Juncao)
{
    const TMapaClasse& mapa = p_Objeto.Mapa();
    const QString codigo = p_CodigoChave.isEmpty() ? QStringLiteral("0") : p_CodigoChave;
    // With a join, columns are prefixed by the table's first letter, as in C.NOME for CLIENTE.
    // p_Juncao is glued straight behind the table name, so it must bring its leading space and
    // that alias.
    const QString prefixo = p_Juncao.isEmpty() ? QString() : mapa.NomeTabela().left(1) + QLatin1Char('.');

    QString where;
    auto adiciona = [&where](const QString& p_Condicao) {
        where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + p_Condicao;
    };
    if (!p_CondicaoWhere.isEmpty())
        adiciona(p_CondicaoWhere);
    QString lista;
    for (const TPropriedade& p : mapa.Propriedades()) {
        const TCampo* c = p.Campo();
        if (!c || c->CampoCalculado())
            continue;
        // A caller's condition switches the key comparison off. Otherwise each key column is
        // compared with the same code. The status condition below is added in both cases.
        if (p_CondicaoWhere.isEmpty() && c->Chave())
            adiciona(c->Nome() + QStringLiteral(" = ") + QuotedStr(codigo));
        if (!p_Status.isEmpty() && c->CampoStatus())
            adiciona(c->Nome() + QStringLiteral(" = ") + QuotedStr(p_Status));
        // The field list is searched for the prefixed name, case-sensitively, so with a join it
        // has to say C.NOME, not NOME.
        const QString coluna = prefixo + c->Nome();
        if (p_ListaDeCampos.isEmpty() || p_ListaDeCampos.contains(coluna))
            lista += coluna + QLatin1Char(',');
    }
    lista.chop(1);
    return QStringLiteral("SELECT ") + lista + QStringLiteral(" FROM ") + mapa.NomeTabela() + p_Juncao + where;
}

QString TFactorySQL::RetornaNomeTabelaObjeto(const TModel& pObjeto)
{
    return pObjeto.Mapa().NomeTabela();
}

QString TFactorySQL::RetornaChaveTabelaObjeto(const TModel& pObjeto)
{
    QStringList chaves;
    for (const TPropriedade& p : pObjeto.Mapa().Propriedades())
        if (p.Campo() && p.Campo()->Chave())
            chaves << p.Campo()->Nome();
    return chaves.join(QLatin1Char(','));
}

bool TFactorySQL::EhCampoTipoNumerico(const TModel& pObjeto, const QString& p_NomeCampo)
{
    const TCampo* c = CampoDaColuna(pObjeto, p_NomeCampo);
    // Only currency and integer columns count; any other type, and an unknown column, answers
    // false.
    return c && (c->TipoCampo() == ftCurrency || c->TipoCampo() == ftInteger);
}

bool TFactorySQL::EhCampoTipoData(const TModel& pObjeto, const QString& p_NomeCampo)
{
    // Accepts a qualified name: C.DATA is looked up as DATA, and a name without a dot is used
    // whole.
    const qsizetype ponto = p_NomeCampo.indexOf(QLatin1Char('.'));
    const TCampo* c = CampoDaColuna(pObjeto, ponto >= 0 ? p_NomeCampo.mid(ponto + 1) : p_NomeCampo);
    return c && (c->TipoCampo() == ftDate || c->TipoCampo() == ftDateTime);
}

bool TFactorySQL::EhCampoTipoHora(const TModel& pObjeto, const QString& p_NomeCampo)
{
    const qsizetype ponto = p_NomeCampo.indexOf(QLatin1Char('.'));
    const TCampo* c = CampoDaColuna(pObjeto, ponto >= 0 ? p_NomeCampo.mid(ponto + 1) : p_NomeCampo);
    return c && c->TipoCampo() == ftTime;
}

bool TFactorySQL::TemCampoFoneticoAssociado(const TModel& pObjeto, const QString& p_NomeCampo)
{
    const TCampo* c = CampoDaColuna(pObjeto, p_NomeCampo);
    return c && c->CampoFonetico();
}

// ---- Error classification ----

QString EDBException::Mensagem(const std::exception& Ae)
{
    if (auto fb = dynamic_cast<const EFirebird*>(&Ae))
        return fb->Mensagem();
    return QString::fromUtf8(Ae.what());
}

// These are plain substring tests on the upper-cased message, so one message can satisfy several
// of them; the order in which a caller asks decides.
bool EDBException::isPK(const QString& m) { return m.toUpper().contains(QLatin1String("KEY VIOLATION")); }
bool EDBException::isFK(const QString& m) { return m.toUpper().contains(QLatin1String("FOREIGN KEY")); }
bool EDBException::isUK(const QString& m) { return m.toUpper().contains(QLatin1String("UNIQUE")); }
bool EDBException::isCK(const QString& m) { return m.toUpper().contains(QLatin1String("CHECK")); }
bool EDBException::isNW(const QString& m) { return m.toUpper().contains(QLatin1String("NETWORK")); }
bool EDBException::isPK(const std::exception& Ae) { return isPK(Mensagem(Ae)); }
bool EDBException::isFK(const std::exception& Ae) { return isFK(Mensagem(Ae)); }
bool EDBException::isUK(const std::exception& Ae) { return isUK(Mensagem(Ae)); }
bool EDBException::isCK(const std::exception& Ae) { return isCK(Mensagem(Ae)); }
bool EDBException::isNW(const std::vector<long>& p_Codigos)
{
    // The link broke, the server or the database was shut down, or this
    // attachment was cut by the server's own tools.
    static const long rede[] = {isc_network_error,     isc_net_read_err,        isc_net_write_err,
                                isc_lost_db_connection, isc_conn_lost,           isc_shutdown,
                                isc_att_shutdown,       isc_net_connect_err,     isc_net_lookup_err,
                                isc_net_init_error,     isc_net_server_shutdown, isc_shutinprog,
                                isc_bad_db_handle,      isc_unavailable};
    // An empty list answers false, which leaves the decision to the words of the message.
    for (long c : p_Codigos)
        for (long r : rede)
            if (c == r)
                return true;
    return false;
}

bool EDBException::isNW(const std::exception& Ae)
{
    // The codes are asked first; an exception that is not Firebird's, or has no lost-link code, is
    // judged by its text.
    if (auto fb = dynamic_cast<const EFirebird*>(&Ae); fb && isNW(fb->Codigos()))
        return true;
    return isNW(Mensagem(Ae));
}

void EDBException::TrataErroBanco(const QString& p_Mensagem)
{
    TrataErroBanco(p_Mensagem, {});
}

void EDBException::TrataErroBanco(const QString& p_Mensagem, const std::vector<long>& p_Codigos)
{
    // Codes outrank words, and constraint words outrank the word NETWORK. A foreign key message
    // about a table called NETWORK therefore shows message 2 and not the connection error, unless
    // a code reports a lost link.
    if (isNW(p_Codigos))
        ExibeMensagem(3, QStringLiteral("Erro de conexão com servidor. Mensagem recebida:\r\n") + p_Mensagem, MSG_ERRO);
    else if (isFK(p_Mensagem) || isPK(p_Mensagem) || isUK(p_Mensagem) || isCK(p_Mensagem))
        ExibeMensagem(2, QStringLiteral("Erro de Banco de Dados. Mensagem recebida:\r\n") + p_Mensagem, MSG_ERRO);
    else if (isNW(p_Mensagem))
        ExibeMensagem(3, QStringLiteral("Erro de conexão com servidor. Mensagem recebida:\r\n") + p_Mensagem, MSG_ERRO);
    else
        ExibeMensagem(10, QStringLiteral("Erro ao realizar esta operacao.\r\nMensagem recebida:\r\n") + p_Mensagem,
                      MSG_ERRO);
}

void EDBException::TrataErroBanco(const std::exception& Ae)
{
    // Another kind of exception has no codes, so an empty list is passed and the text alone
    // classifies it.
    const auto fb = dynamic_cast<const EFirebird*>(&Ae);
    TrataErroBanco(Mensagem(Ae), fb ? fb->Codigos() : std::vector<long>());
}
