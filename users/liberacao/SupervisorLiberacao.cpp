/*
 * Checks a supervisor's credentials and fills the list of supervisors from UC_USUARIOS. Both paths
 * read rows through Abre, recompute each row's key with ChaveConfere before using its rights, and
 * unscramble the stored kinds with TiposSupervisorGuardados before comparing letters. Query
 * failures end quietly, while a refused login shows its reason through Recusa.
 */
#include "users/liberacao/SupervisorLiberacao.h"

#include "core/base/HashSenha.h"
#include "core/base/Texto.h"
#include "users/liberacao/ClienteDados.h"
#include "core/state/InfoConexao.h"
#include "core/system/Embaralha.h"
#include "core/system/Mensagem.h"

#include <QComboBox>

namespace {

// The result can be null when the query gives no data set, so callers test it before reading.
std::unique_ptr<TDataSetMemoria> Abre(const QString& p_Sql, const std::vector<QVariant>& p_Parametros)
{
    return NoClienteDados([&](TDMClient& c) { return c.GetClientDataSetComParametros(p_Sql, p_Parametros); });
}

QString Texto(const TDataSetMemoria& p_Ds, const char* p_Campo)
{
    return p_Ds.CampoPorNome(QString::fromLatin1(p_Campo)).ComoTexto();
}

// A row edited outside the program grants nothing.
bool ChaveConfere(const TDataSetMemoria& p_Ds)
{
    // The key covers the user's id, login, privilege, inactive flag, supervisor kinds and
    // fingerprint. A query whose rows are checked here must select those six columns and UCKEY.
    return Texto(p_Ds, "UCKEY") == ChaveLinhaUsuario(Texto(p_Ds, "UCIDUSER"), Texto(p_Ds, "UCLOGIN"),
                                                     Texto(p_Ds, "UCPRIVILEGED"), Texto(p_Ds, "UCINATIVO"),
                                                     Texto(p_Ds, "UCTIPO_SUPERVISOR"), Texto(p_Ds, "FIR_DIGITAL"));
}

// One shared letter is enough: "CT" against "$T" matches on T. An empty request matches nothing,
// so callers treat "no kind asked" separately.
bool TemAlgumTipo(const QString& p_Tipos, const QString& p_Pedidos)
{
    for (QChar c : p_Pedidos)
        if (p_Tipos.contains(c))
            return true;
    return false;
}

int Recusa(const QString& p_Texto)
{
    ExibeMensagem(0, p_Texto, MSG_ERRO);
    return 0;
}

}  // namespace

QString TiposSupervisorGuardados(const QString& p_Guardado)
{
    // Without the key the kinds come back empty, so the user holds no kind at all.
    if (p_Guardado.isEmpty() || !TInfoConexao::ChaveCriptografiaDefinida)
        return QString();
    return DecodificaTexto(p_Guardado, TInfoConexao::ChaveTextosGuardados());
}

int ValidaUsuario_E_Senha(const QString& p_Login, const QString& p_Senha, const QString& p_TiposSupervisor,
                          int& p_IdUser, QString& p_CodEscrevente)
{
    // Both outputs are cleared first, so a refusal cannot leave the values of an earlier call
    // behind.
    p_IdUser = 0;
    p_CodEscrevente.clear();
    const QString login = QuotedStr(p_Login.trimmed().toUpper());
    // The id is looked up before the password because HashSenhaUsuario mixes it into the digest;
    // one query could not do both.
    auto id = Abre(QStringLiteral("SELECT UCIDUSER FROM UC_USUARIOS WHERE UCTYPEREC = 'U' AND UCLOGIN = ") + login, {});
    if (!id)
        return 0;
    if (id->Vazio())
        return Recusa(QStringLiteral("Usuário não localizado."));
    const int idUser = id->Campo(0).ComoInteiro();
    // The digest goes as a parameter: it never appears in the statement the trace shows.
    auto ds = Abre(QStringLiteral("SELECT UCIDUSER, UCIDDUXOR, UCTIPO_SUPERVISOR, UCINATIVO, UCLOGIN, UCPRIVILEGED, "
                                  "FIR_DIGITAL, UCKEY FROM UC_USUARIOS WHERE UCTYPEREC = 'U' AND UCLOGIN = ") +
                       login + QStringLiteral(" AND UCPASSWORD = ?"),
                   {HashSenhaUsuario(p_Senha, idUser)});
    if (!ds)
        return 0;
    // The row key is checked before the inactive flag and the kinds, since both are read from
    // columns it covers. A wrong password and a wrong key give the same message.
    if (ds->Vazio() || !ChaveConfere(*ds))
        return Recusa(QStringLiteral("Usuário e senha não localizado."));
    if (Texto(*ds, "UCINATIVO").toInt() == 1)
        return Recusa(QStringLiteral("Usuário inativo."));
    // "L" is added to what the user holds, so a request containing L accepts any active user. With
    // kinds "T", a request for "C$" compares "TL" and is refused.
    if (!p_TiposSupervisor.isEmpty() &&
        !TemAlgumTipo(TiposSupervisorGuardados(Texto(*ds, "UCTIPO_SUPERVISOR")) + QLatin1Char('L'), p_TiposSupervisor))
        return Recusa(QStringLiteral("Usuário não é um Supervisor Autorizado."));
    p_IdUser = idUser;
    p_CodEscrevente = Texto(*ds, "UCIDDUXOR");
    return 1;
}

void CarregaSupervisorComboBox(QComboBox* p_Combo, const QString& p_TiposSupervisor)
{
    p_Combo->clear();
    // The heading carries -1 as its data, which sets it apart from the supervisors' entries, whose
    // data is the user id.
    if (!p_TiposSupervisor.isEmpty())
        p_Combo->addItem(QStringLiteral("< ") + DescricaoAcessoUsuario(p_TiposSupervisor).toUpper() +
                             QStringLiteral(" >"),
                         -1);
    auto ds = Abre(QStringLiteral("SELECT UCUSERNAME, UCIDUSER, UCTIPO_SUPERVISOR, UCPRIVILEGED, UCINATIVO, "
                                  "FIR_DIGITAL, UCLOGIN, UCKEY FROM UC_USUARIOS WHERE (UCTIPO_SUPERVISOR IS NOT NULL)"),
                   {});
    if (!ds)
        return;
    for (ds->Primeiro(); !ds->Fim(); ds->Proximo())
        if (ChaveConfere(*ds) && !p_TiposSupervisor.isEmpty() &&
            TemAlgumTipo(TiposSupervisorGuardados(Texto(*ds, "UCTIPO_SUPERVISOR")), p_TiposSupervisor))
            p_Combo->addItem(Texto(*ds, "UCUSERNAME"), ds->CampoPorNome(QStringLiteral("UCIDUSER")).ComoInteiro());
    if (!ds->Vazio()) {
        // A count of 1 means only the heading was added, so no supervisor qualified. With no kinds
        // asked the list has no heading and stays empty.
        if (p_Combo->count() == 1)
            p_Combo->addItem(QStringLiteral("Não há Supervisores habilitados para esta liberação."));
        p_Combo->setCurrentIndex(0);
    }
}
