/*
 * Builds, writes and searches the rows of UC_AUDITORIA. For a register change,
 * GeraLogTabelaAuditoria compares the object with its copy through the column map, makes the text
 * and key, numbers the row and passes it to Inserir; with nothing to tell it stops before taking a
 * number. Releases and label reprints go through the data client instead, or leave as a record for
 * the caller. MontaCondicaoAuditoria serves the reading side and has to match what was stored, so
 * both sides use NomeFormulario. User and workstation come from process-wide state, which must be
 * set before a row is made.
 */
#include "users/audit/Uc_auditoriaCTR.h"

#include "core/base/Datas.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/RelogioPrograma.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"

#include <optional>

namespace {

// Columns whose value must never reach the audit text: the password digest,
// the row key, the fingerprint template and the scrambled e-mail password.
bool ColunaSigilosa(const QString& p_Coluna)
{
    static const QStringList sigilosas = {QStringLiteral("UCPASSWORD"), QStringLiteral("UCKEY"),
                                          QStringLiteral("FIR_DIGITAL"), QStringLiteral("UCEMAIL_SENHA")};
    // Case is ignored because the column names come from the models' maps and need not be written
    // in capitals.
    return sigilosas.contains(p_Coluna, Qt::CaseInsensitive);
}

// A value as the audit text shows it, by the column's kind.
QString TextoAuditoria(const TPropriedade& p_Propriedade, const TModel& p_Objeto)
{
    const TCampo& campo = *p_Propriedade.Campo();
    if (campo.CampoTimeStamp()) {
        TDateTime valor;
        // A date that cannot be read and an empty one both give one space, so TextoDiferencas sees
        // no change between them.
        if (!p_Propriedade.DataHora(p_Objeto, valor) || valor.Vazia())
            return QStringLiteral(" ");
        QString texto = valor.TextoData();
        // Midnight counts as a date without a time, so a plain date is not followed by zeros.
        if (valor.Hora() != QTime(0, 0))
            texto += QLatin1Char(' ') + valor.TextoHora();
        // Day zero of a TDateTime is 30/12/1899, so that date means the value holds a time alone.
        // The date takes positions 0 to 9 and the space position 10: "30/12/1899 08:15:00" becomes
        // "08:15:00".
        if (texto.left(10) == QLatin1String("30/12/1899"))
            texto = texto.mid(11, 8);
        return texto;
    }
    // Amounts are written with a decimal point: "12,50" becomes "12.50".
    if (campo.TipoCampo() == ftCurrency)
        return Apara(p_Propriedade.Texto(p_Objeto)).replace(QLatin1Char(','), QLatin1Char('.'));
    return Apara(p_Propriedade.Texto(p_Objeto));
}

bool Vazio(const QString& p_Texto) { return p_Texto.isEmpty(); }

// Gives the program's data client, or creates one in p_Proprio when there is none. The optional
// belongs to the caller, so the reference is valid only as long as that variable lives.
TDMClient& Cliente(std::optional<TDMClient>& p_Proprio)
{
    if (TDMClient* c = DMClient())
        return *c;
    p_Proprio.emplace();
    return *p_Proprio;
}

}  // namespace

bool TUc_auditoriaCTR::PodeGravar(const QString& p_Operacao)
{
    // A deletion needs no column values, so the lists are left untouched.
    if (p_Operacao == OP_EXCLUIR)
        return true;
    // Emptied first, because the same object may be checked more than once and the names would
    // pile up.
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    // Columns that may stay empty. For the two user ids 0 means no user, so it counts as empty
    // just as an empty text does.
    const std::pair<const char*, bool> nulos[] = {
        {"TABELA", Vazio(TABELA)},         {"CHAVE", Vazio(CHAVE)},
        {"COMPUTADOR", Vazio(COMPUTADOR)}, {"INFOADICIONAL", Vazio(INFOADICIONAL)},
        {"EMPRESADUXOR", Vazio(EMPRESADUXOR)}, {"JUSTIFICATIVA", Vazio(JUSTIFICATIVA)},
        {"FORMULARIO", Vazio(FORMULARIO)}, {"UCIDUSER_SUP", UCIDUSER_SUP == 0},
        {"UCIDUSER", UCIDUSER == 0}};
    for (const auto& [coluna, vazio] : nulos)
        if (vazio)
            LISTA_NULOS << QString::fromLatin1(coluna);
    // Columns that a row is expected to have. Those found empty are listed by name in
    // LISTA_NAO_NULOS; the answer of this method stays true.
    const std::pair<const char*, bool> naoNulos[] = {{"ID_AUDITORIA", ID_AUDITORIA == 0},
                                                     {"OPERACAO", Vazio(OPERACAO)},
                                                     {"DATAOPERACAO", DATAOPERACAO.Vazia()},
                                                     {"INFORMACAO", Vazio(INFORMACAO)},
                                                     {"APELIDO_AUDITORIA", Vazio(APELIDO_AUDITORIA)}};
    for (const auto& [coluna, vazio] : naoNulos)
        if (vazio)
            LISTA_NAO_NULOS << QString::fromLatin1(coluna);
    return true;
}

void TUc_auditoriaCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                             QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                             QString& p_FiltroInativo)
{
    p_Select = QStringLiteral("SELECT ID_AUDITORIA, TABELA, CHAVE, OPERACAO, DATAOPERACAO, COMPUTADOR, INFORMACAO, "
                              "INFOADICIONAL, EMPRESADUXOR, JUSTIFICATIVA, FORMULARIO, UCIDUSER, UCIDUSER_SUP");
    p_From = QStringLiteral("FROM UC_AUDITORIA");
    p_WhereFixo.clear();
    // A numbered row does not meet this condition, so the query starts with its columns and no
    // rows until a real filter takes its place.
    p_WhereFiltro = QStringLiteral("WHERE ID_AUDITORIA IS NULL");
    p_Order = QStringLiteral("ORDER BY ID_AUDITORIA");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TUc_auditoriaCTR> TUc_auditoriaCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                                  const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TUc_auditoriaCTR>();
    // The caller gets an object in every case. A code that is empty or not made of digits runs no
    // query, and the object stays as newly built.
    if (!p_Codigo.isEmpty() && SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

QString TUc_auditoriaCTR::NomeFormulario(const QString& p_NomeClasse)
{
    // Drops the first character of the class name and keeps at most 300 of the rest:
    // "TfrmAuditoria" is stored as "frmAuditoria". The search passes its class name through here
    // too; a change on one side alone would make stored rows impossible to find by form.
    return Apara(p_NomeClasse.mid(1, 300));
}

// Writes the key columns as a condition, in the order of the map, such as "ID = 5 AND ITEM = 2".
// This text is stored in CHAVE and later compared for equality, so a change of its format or of
// the column order separates new rows from old ones. An object without key columns gives an empty
// text.
QString TUc_auditoriaCTR::ChaveObjeto(const TModel& p_Objeto)
{
    QStringList partes;
    for (const TPropriedade& p : p_Objeto.Mapa().Propriedades()) {
        const TCampo* campo = p.Campo();
        if (campo && !campo->CampoCalculado() && campo->Chave())
            partes << campo->Nome() + QStringLiteral(" = ") + p.Texto(p_Objeto);
    }
    return partes.join(QStringLiteral(" AND "));
}

QString TUc_auditoriaCTR::TextoDiferencas(const TModel& p_Objeto, const TModel& p_ObjetoCopia)
{
    QString texto;
    for (const TPropriedade& p : p_Objeto.Mapa().Propriedades()) {
        const TCampo* campo = p.Campo();
        // Calculated columns are not stored in the table, so a difference in them is no change of
        // the record.
        if (!campo || campo->CampoCalculado() || p.Iguais(p_Objeto, p_ObjetoCopia))
            continue;
        const QString antigo = TextoAuditoria(p, p_ObjetoCopia);
        const QString novo = TextoAuditoria(p, p_Objeto);
        // Values can differ and still read the same, and a line saying "de: X para: X" would tell
        // the reader nothing.
        if (antigo == novo)
            continue;
        // For these columns the text says that the value changed but shows neither the old nor the
        // new one.
        if (ColunaSigilosa(campo->Nome()))
            texto += QStringLiteral("Campo: ") + campo->Nome() + QStringLiteral(" alterado") + QStringLiteral("\r\n");
        else
            texto += QStringLiteral("Campo: ") + campo->Nome() + QStringLiteral(" alterado de: ") + antigo +
                     QStringLiteral(" para: ") + novo + QStringLiteral("\r\n");
    }
    return texto;
}

// Fills p_ObjetoAuditoria and inserts it. False can mean that there was nothing to record or that
// the insert failed; TAuditoriaCadastro tells the two apart by ID_AUDITORIA, which is still 0 in
// the first case when the object came in new. That depends on the number being taken after the
// early returns.
bool TUc_auditoriaCTR::GeraLogTabelaAuditoria(TUc_auditoriaCTR& p_ObjetoAuditoria, const TModel& p_Objeto,
                                              const TModel* p_ObjetoCopia, const QString& p_Operacao,
                                              const QString& p_NomeClasseFormulario,
                                              const QString& p_Apelido_Auditoria, const QString& p_Tabela,
                                              const QString& p_Chave, const QString& p_InfoInicial,
                                              const QString& p_InfoFinal, bool p_TestarInfo_InfoInicial)
{
    const bool alteracao = p_Operacao == OP_ALTERACAO;
    const bool inclusao = p_Operacao == OP_INCLUSAO;
    // A change is described by its differences, and without the copy there is nothing to compare
    // with.
    if (alteracao && !p_ObjetoCopia) {
        ExibeMensagem(65, QStringLiteral("Cópia do objeto não foi instanciada.\r\nAuditoria não pode ser gerada."),
                      MSG_AVISO | MSG_OK);
        return false;
    }
    // Just a change has differences. For other operations this stays empty, and the text comes
    // from the information parameters or the inclusion sentence below.
    const QString texto = alteracao ? TextoDiferencas(p_Objeto, *p_ObjetoCopia) : QString();
    const QString chave = ChaveObjeto(p_Objeto);

    p_ObjetoAuditoria.INFORMACAO = texto;
    // The caller's key comes first, then the one made from the object. With neither, CHAVE keeps
    // what the caller had put in the object.
    if (!p_Chave.isEmpty())
        p_ObjetoAuditoria.CHAVE = p_Chave;
    else if (!chave.isEmpty())
        p_ObjetoAuditoria.CHAVE = chave;
    // An inclusion always has a text, even without information from the caller: "INCLUSÃO DE
    // REGISTRO: ID = 5 PELO USUÁRIO LOGADO = " and then the name and login. It shows the object's
    // own key even when p_Chave was given for the CHAVE column.
    if (inclusao)
        p_ObjetoAuditoria.INFORMACAO = p_InfoInicial + texto + QStringLiteral("INCLUSÃO DE REGISTRO: ") + chave +
                                       QStringLiteral(" PELO USUÁRIO LOGADO = ") + TUsuarioLogado::NomeCompleto +
                                       QStringLiteral(" (") + TUsuarioLogado::NomeLogin + QStringLiteral(")") +
                                       p_InfoFinal;
    else
        p_ObjetoAuditoria.INFORMACAO = p_InfoInicial + texto + p_InfoFinal;

    // Saving a record without changing it ends here, so it leaves no row and uses up no number.
    if (!inclusao && p_ObjetoAuditoria.INFORMACAO.isEmpty())
        return false;
    // On request, a text made of the opening information alone also counts as nothing to record.
    // With "Pedido 12: " as p_InfoInicial and no differences, no row is made.
    if (p_TestarInfo_InfoInicial && p_ObjetoAuditoria.INFORMACAO == p_InfoInicial)
        return false;

    p_ObjetoAuditoria.ID_AUDITORIA = RetornaGenerator(p_ObjetoAuditoria, 1);
    p_ObjetoAuditoria.TABELA = !p_Tabela.isEmpty() ? p_Tabela : RetornaNomeTabelaObjeto(p_Objeto);
    // For other operations OPERACAO is not touched, so the caller has to set it in
    // p_ObjetoAuditoria before the call.
    if (inclusao || alteracao)
        p_ObjetoAuditoria.OPERACAO = p_Operacao;
    p_ObjetoAuditoria.FORMULARIO = NomeFormulario(p_NomeClasseFormulario);
    // The nickname is cut to its first 50 characters before it is stored.
    p_ObjetoAuditoria.APELIDO_AUDITORIA = Apara(p_Apelido_Auditoria.left(50));
    // The office's time as the program keeps it, not the workstation's own clock.
    p_ObjetoAuditoria.DATAOPERACAO = RelogioPrograma::AgoraTDateTime();
    p_ObjetoAuditoria.COMPUTADOR = TInfoConexao::NomeComputador;
    p_ObjetoAuditoria.EMPRESADUXOR = QStringLiteral("01");
    p_ObjetoAuditoria.UCIDUSER = TUsuarioLogado::UCIdUser;
    return Inserir(p_ObjetoAuditoria);
}

// Makes the WHERE part from the filters that were given; an id of 0 or below, an empty text or an
// empty date adds nothing. Each condition ends in " AND ", and the last one is cut off at the end,
// so conditions can be added or removed without regard to their position.
QString TUc_auditoriaCTR::MontaCondicaoAuditoria(int p_IDUser, int p_IDUSerSupervisor, const QString& p_Tabela,
                                                 const QString& p_ChaveTabela, const QString& p_Operacao,
                                                 const QString& p_NomeClasseFormulario,
                                                 const QString& p_ConteudoPesquisa, TDateTime p_DataInicial,
                                                 TDateTime p_DataFinal, const QString& p_Alias)
{
    // With alias "A" and user 7 the first condition reads "(A.UCIDUSER = 7) AND "; with no alias
    // the column stands alone.
    const QString a = p_Alias.isEmpty() ? QString() : p_Alias + QLatin1Char('.');
    QString condicao;
    // "(" + column + test + ")", followed by " AND ".
    auto adiciona = [&](const QString& p_Coluna, const QString& p_Teste) {
        condicao += QLatin1Char('(') + a + p_Coluna + p_Teste + QStringLiteral(") AND ");
    };
    if (p_IDUser > 0)
        adiciona(QStringLiteral("UCIDUSER"), QStringLiteral(" = ") + QString::number(p_IDUser));
    if (p_IDUSerSupervisor > 0)
        adiciona(QStringLiteral("UCIDUSER_SUP"), QStringLiteral(" = ") + QString::number(p_IDUSerSupervisor));
    if (!p_Tabela.isEmpty())
        adiciona(QStringLiteral("TABELA"), QStringLiteral(" = ") + QuotedStr(p_Tabela));
    if (!p_ChaveTabela.isEmpty())
        adiciona(QStringLiteral("CHAVE"), QStringLiteral(" = ") + QuotedStr(p_ChaveTabela));
    if (!p_Operacao.isEmpty())
        adiciona(QStringLiteral("OPERACAO"), QStringLiteral(" = ") + QuotedStr(p_Operacao));
    if (!p_NomeClasseFormulario.isEmpty())
        adiciona(QStringLiteral("FORMULARIO"), QStringLiteral(" = ") + QuotedStr(NomeFormulario(p_NomeClasseFormulario)));
    if (!p_ConteudoPesquisa.isEmpty()) {
        // The percent signs make LIKE find the text anywhere in the column. A "%" or "_" typed by
        // the user also works as a wildcard.
        const QString padrao = QuotedStr(QLatin1Char('%') + p_ConteudoPesquisa + QLatin1Char('%'));
        // The extra pair of parentheses holds the OR together. Without it, AND would bind first,
        // and a match in INFOADICIONAL would bring in rows that the other filters exclude.
        condicao += QStringLiteral("((") + a + QStringLiteral("INFORMACAO LIKE ") + padrao + QStringLiteral(") OR (") +
                    a + QStringLiteral("INFOADICIONAL LIKE ") + padrao + QStringLiteral(")) AND ");
    }
    // The column holds the time of day: the range ends before the day after
    // the last date, or the rows of that day after midnight would be lost.
    const QString inicio = p_DataInicial.Valor() > 0
                               ? QuotedStr(FormataDataSQL(QStringLiteral("/"), p_DataInicial.ParteData()))
                               : QString();
    // An end date of 31 January gives "before 1 February", so a row of 31 January at 23:59 is
    // still included.
    const QString fim = p_DataFinal.Valor() > 0
                            ? QuotedStr(FormataDataSQL(QStringLiteral("/"), p_DataFinal.ParteData() + 1))
                            : QString();
    // One date alone leaves the other side open, and without dates the column is not tested at
    // all.
    if (!inicio.isEmpty() && !fim.isEmpty())
        adiciona(QStringLiteral("DATAOPERACAO"),
                 QStringLiteral(" >= ") + inicio + QStringLiteral(" AND ") + a + QStringLiteral("DATAOPERACAO < ") + fim);
    else if (!inicio.isEmpty())
        adiciona(QStringLiteral("DATAOPERACAO"), QStringLiteral(" >= ") + inicio);
    else if (!fim.isEmpty())
        adiciona(QStringLiteral("DATAOPERACAO"), QStringLiteral(" < ") + fim);

    // Trimming removes the final space, so the text ends in " AND", whose four characters are then
    // cut: "(A.UCIDUSER = 7) AND " becomes "(A.UCIDUSER = 7)".
    condicao = Apara(condicao);
    if (condicao.endsWith(QLatin1String(" AND")))
        condicao.chop(4);
    condicao = Apara(condicao);
    // Without conditions the word WHERE is left out too, so the result can be joined to a query as
    // it is and lists all rows.
    return condicao.isEmpty() ? QString() : QStringLiteral("WHERE ") + condicao;
}

bool TUc_auditoriaCTR::GeraAuditoriaLiberacaoTransacao(const QString& p_Empresa, const QString& p_Tabela,
                                                       const QString& p_Operacao, const QString& p_Informacao,
                                                       const QString& p_InfoAdicional,
                                                       const QString& p_Justificativa, const QString& p_Formulario,
                                                       int p_ID_User_Supervisor)
{
    // Holds a client of its own only when the program has none. It is declared here so that it
    // lives until the write below has finished.
    std::optional<TDMClient> proprio;
    // Written through the data client during this call, with an empty key. To write the audit
    // together with other work, AuditoriaLiberacaoTransacao gives the same data as a record.
    return Cliente(proprio).GravaAuditoriaTransacao(p_Empresa, p_Tabela, QString(), p_Operacao,
                                                    TInfoConexao::NomeComputador, p_Informacao, p_InfoAdicional,
                                                    p_Justificativa, p_Formulario, RelogioPrograma::AgoraTDateTime(),
                                                    TUsuarioLogado::UCIdUser, p_ID_User_Supervisor);
}

// Collects the data of a release audit without writing it; the caller passes the record on. No key
// is set here, as in GeraAuditoriaLiberacaoTransacao, and a field added to one of the two is
// needed in the other.
TDMServer::TAuditoriaLiberacao TUc_auditoriaCTR::AuditoriaLiberacaoTransacao(
    const QString& p_Empresa, const QString& p_Tabela, const QString& p_Operacao, const QString& p_Informacao,
    const QString& p_InfoAdicional, const QString& p_Justificativa, const QString& p_Formulario,
    int p_ID_User_Supervisor)
{
    TDMServer::TAuditoriaLiberacao a;
    a.empresa = p_Empresa;
    a.tabela = p_Tabela;
    a.operacao = p_Operacao;
    a.computador = TInfoConexao::NomeComputador;
    a.informacao = p_Informacao;
    a.infoAdicional = p_InfoAdicional;
    a.justificativa = p_Justificativa;
    a.formulario = p_Formulario;
    // The time is that of this call, not of the later write, so the record is best made just
    // before it is used.
    a.data = RelogioPrograma::AgoraTDateTime();
    a.idUser = TUsuarioLogado::UCIdUser;
    a.idSupervisor = p_ID_User_Supervisor;
    return a;
}

bool TUc_auditoriaCTR::GeraAuditoriaReimpressaoEtiqueta(const QString& p_Tabela, const QString& p_Chave,
                                                        const QString& p_Informacao, const QString& p_InfoAdicional,
                                                        const QString& p_Formulario)
{
    std::optional<TDMClient> proprio;
    // A reprint has a key but no justification and no supervisor, hence the empty text and the 0.
    // The operation is fixed, and the viewer's list does not offer it.
    return Cliente(proprio).GravaAuditoriaTransacao(QStringLiteral("01"), p_Tabela, p_Chave,
                                                    QStringLiteral("REIMPRESSÃO"), TInfoConexao::NomeComputador,
                                                    p_Informacao, p_InfoAdicional, QString(), p_Formulario,
                                                    RelogioPrograma::AgoraTDateTime(), TUsuarioLogado::UCIdUser, 0);
}
