// Server operations of the user control, the supervisor release and the
// audit: login and clerk duplicates, control rights, the logon heartbeat,
// the address restriction, release requests and one audit row.
#include "core/data/DMServer.h"

#include "core/base/Datas.h"
#include "core/base/Texto.h"

namespace {

// The condition shared by the duplicate checks: for a new user ("I") every
// row counts, otherwise the user being edited is left out.
QString CondicaoDuplicado(const QString& p_Coluna, const QString& p_Operacao, const QString& p_Valor,
                          int p_UCIDUSER)
{
    // The column name is pasted as it is and must be a literal from the code; the value is quoted.
    // Editing user 7 with login ana gives "WHERE UCLOGIN = 'ana' AND UCIDUSER <> 7", so keeping
    // one's own login is no duplicate.
    QString condicao = QStringLiteral(" WHERE ") + p_Coluna + QStringLiteral(" = ") + QuotedStr(p_Valor);
    if (p_Operacao != QLatin1String("I"))
        condicao += QStringLiteral(" AND UCIDUSER <> ") + QString::number(p_UCIDUSER);
    return condicao;
}

// The first p_Tamanho characters, trimmed.
QString Corta(const QString& p_Texto, int p_Tamanho)
{
    // The cut comes before the trim, so the result never exceeds the size but may be shorter: "AB
    // CD" cut at 4 gives "AB".
    return Apara(p_Texto.left(p_Tamanho));
}

}  // namespace

// A user not found and a user without this code both give an empty string.
QString TDMServer::RetornaUserDUXOR(int p_UserID)
{
    const auto l = LeRascunho(QStringLiteral("DSPConsulta2"),
                              QStringLiteral("SELECT UCIDDUXOR FROM UC_USUARIOS WHERE UCIDUSER = ") +
                                  QString::number(p_UserID));
    return l ? (*l)[0].toString() : QString();
}

// Removes one right, named by user, module, form and component together. An id that is not a plain
// number returns false before the database is touched.
bool TDMServer::ExcluiPermissoesEX(const QString& p_UCIDUser, const QString& p_Modulo,
                                   const QString& p_UCFormulario, const QString& p_UCComponente)
{
    // The user id goes into the statement as a number: only digits pass.
    const QString id = Apara(p_UCIDUser);
    bool ok = false;
    const qlonglong numero = id.toLongLong(&ok);
    // Both tests are needed: the conversion alone would accept a sign, as in "-5", and the digit
    // test alone would accept a number too long for 64 bits.
    if (!SomenteNumeros(id) || !ok)
        return false;
    return ExecutaInstrucao(QStringLiteral("DELETE FROM UC_PERMISSOESEX WHERE (UCIDUSER = ?) AND (UCMODULO = ?) AND "
                                           "(UCFORMULARIO = ?) AND (UCCOMPONENTE = ?);"),
                            {numero, p_Modulo, p_UCFormulario, p_UCComponente});
}

// COUNT returns a row even when nothing matches, so the count decides. False is also the answer
// when no row could be read.
bool TDMServer::NomeLoginDuplicado(const QString& p_Operacao, const QString& p_Login, int p_UCIDUSER)
{
    const auto l = LeRascunho(QStringLiteral("DSPConsulta3"),
                              QStringLiteral("SELECT COUNT(*) FROM UC_USUARIOS ") +
                                  CondicaoDuplicado(QStringLiteral("UCLOGIN"), p_Operacao, p_Login, p_UCIDUSER));
    return l && (*l)[0].toLongLong() > 0;
}

// The same check as for the login, on the UCIDDUXOR column: with operation "I" the user id is
// ignored, otherwise that user's own row is left out.
bool TDMServer::CodLoginDuplicado(const QString& p_Operacao, const QString& p_UCIDDuxor, int p_UCIDUSER)
{
    const auto l = LeRascunho(QStringLiteral("DSPConsulta3"),
                              QStringLiteral("SELECT COUNT(*) FROM UC_USUARIOS ") +
                                  CondicaoDuplicado(QStringLiteral("UCIDDUXOR"), p_Operacao, p_UCIDDuxor, p_UCIDUSER));
    return l && (*l)[0].toLongLong() > 0;
}

// The mark uses the server's clock, not the workstation's, so marks written from different
// machines can be compared. Without a server time nothing is written, which keeps the previous
// mark.
bool TDMServer::AtualizaMarcacaoLogin(const QString& p_UCIDLogin)
{
    const TDateTime agora = RetornaData_HoraServidor();
    if (agora.Vazia())
        return false;
    return ExecutaInstrucao(QStringLiteral("UPDATE UC_USERSLOGGED SET UCDATAMARCACAO = ? WHERE UCIDLOGON = ?"),
                            {FormataDataHoraSQL(agora), p_UCIDLogin});
}

// The table holds exceptions: an address without a row is admitted, and one with a row is admitted
// only if SITUACAO is exactly "L".
bool TDMServer::IP_AcessoLiberado(const QString& p_IP)
{
    const QString sql = QStringLiteral("SELECT SITUACAO FROM UC_RESTRICAO_IP WHERE IP = ") + QuotedStr(p_IP);
    const auto l = PrimeiraLinha(sql, {});
    return !l || (*l)[0].toString() == QLatin1String("L");
}

// Creates the request in state 'A', the state that GravaLiberacaoTransacao and EstornaTransacao
// look for. Terminal and user are cut to 20 characters and the supervisor kind to 1, while the
// text goes in whole.
bool TDMServer::GeraSolicitacaoLiberacaoTransacao(int p_CodLiberacao, TDateTime p_Data, const QString& p_Terminal,
                                                  const QString& p_NomeUsuario, const QString& p_TipoSupervisor,
                                                  const QString& p_Texto)
{
    // An empty date is written as NULL: '' is no date.
    const QString data = FormataDataSQL(QStringLiteral("/"), p_Data);
    return ExecutaInstrucao(QStringLiteral("INSERT INTO LIBERATRANSACAO (CODLIBERACAO, TERMINAL, USUARIO, "
                                           "DATASOLICITACAO, TIPOSUPERVISOR, TEXTO, STATUS, CODCADASTRO) VALUES "
                                           "(?, ?, ?, ?, ?, ?, ?, ?)"),
                            {p_CodLiberacao, Corta(p_Terminal, 20), Corta(p_NomeUsuario, 20),
                             data.isEmpty() ? QVariant() : QVariant(data), Corta(p_TipoSupervisor, 1), p_Texto,
                             QStringLiteral("A"), QString()});
}

// Takes the number from the database procedure; 0 means that none was obtained.
int TDMServer::ProximaLiberacao()
{
    const auto l = PrimeiraLinha(QStringLiteral("SELECT NOVO FROM PROXLIBERACAO(1)"), {});
    return l && (*l)[0].isValid() ? (*l)[0].toInt() : 0;
}

// Test and change are one statement, so of two supervisors only the first finds state 'A'. The row
// count tells the caller whether this release took effect; false also covers an unknown number.
bool TDMServer::GravaLiberacaoTransacao(int p_NumeroTransacao, const QString& p_Justificativa,
                                        const QString& p_NomeSupervisor)
{
    // Only a request still waiting: a second supervisor must not overwrite
    // the first, nor a release revive a reversed request.
    const auto alteradas = AlteraLinhas(QStringLiteral("UPDATE LIBERATRANSACAO SET SUPERVISOR = ?, JUSTIFICATIVA = ?, "
                                                       "STATUS = ? WHERE CODLIBERACAO = ? AND STATUS = 'A'"),
                                        {Corta(p_NomeSupervisor, 20), Corta(p_Justificativa, 100), QStringLiteral("L"),
                                         p_NumeroTransacao});
    return alteradas && *alteradas > 0;
}

// Does the same release and writes its audit row in the same call, so a refused release leaves no
// audit. The first four values feed the update and the other eleven the insert, in the order of
// the marks. The request keeps 100 characters of the justification, the audit all of it. A blank
// justification and supervisor 0 are stored as NULL.
bool TDMServer::GravaLiberacaoTransacao(int p_NumeroTransacao, const QString& p_Justificativa,
                                        const QString& p_NomeSupervisor, const TAuditoriaLiberacao& a)
{
    // ROW_COUNT after the IF is still the update's when the insert did not run.
    const auto alteradas = AlteraLinhas(
        QStringLiteral("UPDATE LIBERATRANSACAO SET SUPERVISOR = ?, JUSTIFICATIVA = ?, STATUS = ? "
                       "WHERE CODLIBERACAO = ? AND STATUS = 'A'; "
                       "IF (ROW_COUNT > 0) THEN INSERT INTO UC_AUDITORIA (ID_AUDITORIA, TABELA, CHAVE, OPERACAO, "
                       "DATAOPERACAO, COMPUTADOR, INFORMACAO, INFOADICIONAL, EMPRESADUXOR, JUSTIFICATIVA, FORMULARIO, "
                       "UCIDUSER, UCIDUSER_SUP) VALUES (GEN_ID(ID_UC_AUDITORIA_GEN, 1), ?, NULL, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?)"),
        {Corta(p_NomeSupervisor, 20), Corta(p_Justificativa, 100), QStringLiteral("L"), p_NumeroTransacao, a.tabela,
         a.operacao, FormataDataHoraSQL(a.data), a.computador, a.informacao, a.infoAdicional, a.empresa,
         Apara(a.justificativa).isEmpty() ? QVariant() : QVariant(a.justificativa), a.formulario, a.idUser,
         a.idSupervisor == 0 ? QVariant() : QVariant(a.idSupervisor)});
    return alteradas && *alteradas > 0;
}

// Moves a waiting request to 'X'. It shares the condition on 'A' with the release, so whichever of
// the two comes first decides and the other returns false.
bool TDMServer::EstornaTransacao(int p_NumeroTransacao)
{
    // A request already released stays released.
    const auto alteradas = AlteraLinhas(
        QStringLiteral("UPDATE LIBERATRANSACAO SET STATUS = ? WHERE CODLIBERACAO = ? AND STATUS = 'A'"),
        {QStringLiteral("X"), p_NumeroTransacao});
    return alteradas && *alteradas > 0;
}

// Writes an audit row on its own, with the key given by the caller, where the release writes NULL.
// The values follow the column list, not the parameter order: the company comes after the
// additional information. A blank justification and supervisor 0 become NULL.
bool TDMServer::GravaAuditoriaTransacao(const QString& p_Empresa, const QString& p_Tabela, const QString& p_Chave,
                                        const QString& p_Operacao, const QString& p_Computador,
                                        const QString& p_Informacao, const QString& p_InfoAdicional,
                                        const QString& p_Justificativa, const QString& p_Formulario,
                                        TDateTime p_Data, int p_IDUser, int p_IDSupervisor)
{
    return ExecutaInstrucao(
        QStringLiteral("INSERT INTO UC_AUDITORIA (ID_AUDITORIA, TABELA, CHAVE, OPERACAO, DATAOPERACAO, COMPUTADOR, "
                       "INFORMACAO, INFOADICIONAL, EMPRESADUXOR, JUSTIFICATIVA, FORMULARIO, UCIDUSER, UCIDUSER_SUP) "
                       "VALUES (GEN_ID(ID_UC_AUDITORIA_GEN, 1), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {p_Tabela, p_Chave, p_Operacao, FormataDataHoraSQL(p_Data), p_Computador, p_Informacao, p_InfoAdicional,
         p_Empresa, Apara(p_Justificativa).isEmpty() ? QVariant() : QVariant(p_Justificativa), p_Formulario, p_IDUser,
         p_IDSupervisor == 0 ? QVariant() : QVariant(p_IDSupervisor)});
}
