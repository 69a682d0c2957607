/*
 * Validates users and profiles, turns them into their stored form, loads them back and lists
 * supervisors and administrators. Supervisor kinds and the SMTP password are in clear in a loaded
 * object and scrambled in the table: CarregaObjeto decodes them and PodeGravar encodes them again.
 * The row key is computed over the stored values, and the supervisor list recomputes it to decide
 * which rows count. An alteration also relies on a file-wide pointer to the earlier copy, set by
 * SetOldValue, which PodeGravar reads and rewrites for the audit.
 */
#include "users/usuarios/UC_UsuariosCTR.h"

#include "core/base/HashSenha.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/state/InfoConexao.h"
#include "core/system/Embaralha.h"
#include "core/system/Mensagem.h"
#include "users/liberacao/SupervisorLiberacao.h"

#include <optional>

namespace {

// The copy handed over before an alteration: the audit compares with it.
TUC_UsuariosCTR* g_CopiaUsuario = nullptr;

// Empty text stays empty instead of being scrambled, so an unset column can still be saved as null
// and the IS NOT NULL test on the supervisor kinds keeps its meaning.
QString Codifica(const QString& p_Texto)
{
    return p_Texto.isEmpty() ? QString() : CodificaTexto(p_Texto, TInfoConexao::ChaveTextosGuardados());
}

QString Decodifica(const QString& p_Texto)
{
    return p_Texto.isEmpty() ? QString() : DecodificaTexto(p_Texto, TInfoConexao::ChaveTextosGuardados());
}

// The match is exact, including case. These logins are the ones PodeGravar lets exist without a
// clerk.
bool EhContaFixa(const QString& p_Login)
{
    return p_Login == QLatin1String("ADMINISTRADOR") || p_Login == QLatin1String("QUORVANTE");
}

}  // namespace

// The pointer does not own the copy, and PodeGravar writes through it, so the copy must outlive
// the save or be dropped with EsqueceCopia. An object of another class leaves the pointer null.
void TUC_UsuariosCTR::SetOldValue(TModel& p_Copia) { g_CopiaUsuario = dynamic_cast<TUC_UsuariosCTR*>(&p_Copia); }

void TUC_UsuariosCTR::EsqueceCopia() { g_CopiaUsuario = nullptr; }

QString TUC_UsuariosCTR::ChaveLinha() const
{
    // These six values, in this order and as text, must match what ChaveDaLinhaConfere reads from
    // the table. A change to any of them needs a new UCKEY, or RetornaListaSupervisores leaves the
    // user out.
    return ChaveLinhaUsuario(QString::number(UCIDUSER), UCLOGIN, QString::number(UCPRIVILEGED),
                             QString::number(UCINATIVO), UCTIPO_SUPERVISOR, FIR_DIGITAL);
}

bool TUC_UsuariosCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    // This runs before the emptiness tests and the password comparison, so password and
    // confirmation are compared in the same form.
    UCUSERNAME = Apara(UCUSERNAME);
    UCLOGIN = Apara(UCLOGIN);
    UCPASSWORD = Apara(UCPASSWORD);
    UCEMAIL = Apara(UCEMAIL);
    UCEMAIL_SMTP = Apara(UCEMAIL_SMTP);
    SENHA_CONFIRMACAO = Apara(SENHA_CONFIRMACAO);
    FINGER_ID = Apara(FINGER_ID);

    // Server, port, user and password go together: all four or none. A server and a port alone
    // give 2 and are refused, while 0 and 4 pass. The address and the SSL flag do not count.
    const int preenchidos = (!UCEMAIL_SMTP.isEmpty() ? 1 : 0) + (UCEMAIL_PORTA != 0 ? 1 : 0) +
                            (!UCEMAIL_USUARIO.isEmpty() ? 1 : 0) + (!UCEMAIL_SENHA.isEmpty() ? 1 : 0);
    if (preenchidos > 0 && preenchidos < 4) {
        ExibeMensagem(64, QString(), MSG_ERRO);
        return false;
    }

    // The lists are rebuilt on each call, so names from an earlier attempt do not linger.
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    auto nulo = [this](const char* p_Campo, bool p_Vazio) {
        if (p_Vazio)
            LISTA_NULOS << QString::fromLatin1(p_Campo);
    };
    auto naoNulo = [this](const char* p_Campo, bool p_Vazio) {
        if (p_Vazio)
            LISTA_NAO_NULOS << QString::fromLatin1(p_Campo);
    };
    nulo("UCPASSEXPIRED", UCPASSEXPIRED.isEmpty());
    nulo("UCUSEREXPIRED", UCUSEREXPIRED == 0);
    nulo("UCUSERDAYSSUN", UCUSERDAYSSUN == 0);
    nulo("UCEMAIL", UCEMAIL.isEmpty());
    nulo("UCTYPEREC", UCTYPEREC.isEmpty());
    nulo("UCEMAIL_SMTP", UCEMAIL_SMTP.isEmpty());
    nulo("UCEMAIL_PORTA", UCEMAIL_PORTA == 0);
    nulo("UCEMAIL_AUT_SSL", UCEMAIL_AUT_SSL.isEmpty());
    nulo("UCEMAIL_USUARIO", UCEMAIL_USUARIO.isEmpty());
    nulo("UCEMAIL_SENHA", UCEMAIL_SENHA.isEmpty());
    nulo("UCTIPO_SUPERVISOR", UCTIPO_SUPERVISOR.isEmpty());
    nulo("FIR_DIGITAL", FIR_DIGITAL.isEmpty());
    nulo("FINGER_ID", FINGER_ID.isEmpty());
    naoNulo("UCIDUSER", UCIDUSER == 0);
    naoNulo("UCUSERNAME", UCUSERNAME.isEmpty());
    naoNulo("UCLOGIN", UCLOGIN.isEmpty());
    naoNulo("UCPASSWORD", UCPASSWORD.isEmpty());
    naoNulo("UCINATIVO", UCINATIVO < 0);
    // The clerk link depends on the kind of row: a fixed account has it listed as null whatever it
    // holds, a profile may leave it empty, and any other row must have it.
    if (UCTYPEREC == QLatin1String("U") && EhContaFixa(UCLOGIN))
        LISTA_NULOS << QStringLiteral("UCIDDUXOR");
    else if (UCTYPEREC == QLatin1String("P"))
        nulo("UCIDDUXOR", UCIDDUXOR.isEmpty());
    else
        naoNulo("UCIDDUXOR", UCIDDUXOR.isEmpty());

    // The failures are gathered rather than returned at once, so one attempt can show every
    // message that applies.
    bool ok = true;
    TDMClient* cliente = DMClient();
    if (cliente && !UCIDDUXOR.isEmpty() && cliente->CodLoginDuplicado(p_Operacao, UCIDDUXOR, UCIDUSER)) {
        ExibeMensagem(76, QStringLiteral("Colaborador já possui cadastro de Usuário."), MSG_ERRO);
        ok = false;
    }
    if (cliente && cliente->NomeLoginDuplicado(p_Operacao, UCLOGIN, UCIDUSER)) {
        ExibeMensagem(76, QStringLiteral("Já existe um Usuário ou Perfil de Usuário com este nome."), MSG_ERRO);
        ok = false;
    }
    if (UCPASSWORD != SENHA_CONFIRMACAO) {
        ExibeMensagem(8, QStringLiteral("Senha de Login não confere."), MSG_ERRO);
        ok = false;
    }
    if (!ok)
        return false;

    // Both passwords are still in clear here. The comparison has to come before the encoding
    // below, which replaces the two values.
    const bool senhaIgual = g_CopiaUsuario && g_CopiaUsuario->UCEMAIL_SENHA == UCEMAIL_SENHA;
    // The encoded values wait in locals, so an EChaveCriptografia midway leaves the fields of the
    // object and of the copy in clear.
    QString senhaEmail, tipos, senhaCopia, tiposCopia;
    try {
        senhaEmail = Codifica(UCEMAIL_SENHA);
        tipos = Codifica(UCTIPO_SUPERVISOR);
        if (g_CopiaUsuario) {
            // The audit never shows the SMTP password, yet records that it changed.
            senhaCopia = senhaIgual ? senhaEmail : Codifica(senhaEmail) + QStringLiteral("x");
            tiposCopia = Codifica(g_CopiaUsuario->UCTIPO_SUPERVISOR);
        }
    } catch (const EChaveCriptografia& erro) {
        ExibeMensagem(0, QString::fromUtf8(erro.what()), MSG_ERRO);
        return false;
    }
    // Only an insertion turns the password into its digest; an alteration keeps UCPASSWORD as it
    // is. The id goes into the digest call, so it must already be final.
    if (p_Operacao == OP_INSERIR)
        UCPASSWORD = HashSenhaUsuario(UCPASSWORD, UCIDUSER);
    // From here the object holds its stored form. A second call on it would scramble these fields
    // again, so reload it before another save.
    UCEMAIL_SENHA = senhaEmail;
    UCTIPO_SUPERVISOR = tipos;
    if (g_CopiaUsuario) {
        g_CopiaUsuario->UCEMAIL_SENHA = senhaCopia;
        g_CopiaUsuario->UCTIPO_SUPERVISOR = tiposCopia;
    }
    // The key must come after the kinds are scrambled, because ChaveDaLinhaConfere checks it
    // against the raw column.
    UCKEY = ChaveLinha();
    if (UCKEY.isEmpty())
        LISTA_NULOS << QStringLiteral("UCKEY");
    return true;
}

void TUC_UsuariosCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                            QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                            QString& p_FiltroInativo)
{
    // UCPRIVILEGED is -1 for an administrator and 0 for anyone else, while UCINATIVO is 0 for an
    // active user; the two CASE expressions turn them into SIM and NÃO.
    p_Select = QStringLiteral(
        "SELECT U.UCLOGIN, U.UCUSERNAME, U.UCIDUSER, U.UCIDDUXOR, U.UCPASSWORD, U.UCUSEREXPIRED, CASE U.UCPRIVILEGED "
        "WHEN 0 THEN 'NÃO' WHEN -1 THEN 'SIM' END AS ADMINISTRADOR, U.UCUSERDAYSSUN, U.UCPRIVILEGED, U.UCTYPEREC, "
        "U.UCKEY, P.UCPROFILE, U.UCINATIVO, CASE U.UCINATIVO WHEN 0 THEN 'SIM' ELSE 'NÃO' END AS ATIVO, (SELECT UU.UCUSERNAME AS PERFIL FROM UC_USUARIOS UU  WHERE UU.UCIDUSER = "
        "P.UCPROFILE), U.UCTIPO_SUPERVISOR, U.UCPASSEXPIRED, U.UCEMAIL ");
    // The module test sits in the join and not in the WHERE, so users with no profile in this
    // module still appear, with an empty profile.
    p_From = QStringLiteral("FROM UC_USUARIOS U LEFT JOIN UC_USERPERFILMOD P ON (U.UCIDUSER = P.UCIDUSER AND "
                            "P.UC_IDMODULO = %1) ")
                 .arg(TInfoConexao::IdModulo);
    p_WhereFixo = QStringLiteral("WHERE U.UCTYPEREC = ") + QuotedStr(QStringLiteral("U"));
    // No user has a null id, so this yields an empty result. It starts with AND because it follows
    // the fixed WHERE.
    p_WhereFiltro = QStringLiteral(" AND U.UCIDUSER IS NULL");
    p_Order = QStringLiteral("ORDER BY U.UCLOGIN");
    p_FiltroAtivo = QStringLiteral("UCINATIVO = 0 ");
    p_FiltroInativo = QStringLiteral("UCINATIVO = 1 ");
}

std::unique_ptr<TUC_UsuariosCTR> TUC_UsuariosCTR::NovoRegistro()
{
    auto u = std::make_unique<TUC_UsuariosCTR>();
    u->UCIDUSER = static_cast<int>(RetornaGenerator(*u, 0) + 1);
    u->UCIDDUXOR.clear();
    u->UCINATIVO = 0;
    return u;
}

std::unique_ptr<TUC_UsuariosCTR> TUC_UsuariosCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                                const QString& p_CondicaoWhere,
                                                                const QString& p_ListaDeCampos)
{
    auto u = std::make_unique<TUC_UsuariosCTR>();
    if (p_Codigo.isEmpty() || !SomenteNumeros(p_Codigo))
        return u;
    Consultar(*u, p_Codigo, p_Status, p_ListaDeCampos, p_CondicaoWhere);
    // Decoding gives the screen and PodeGravar clear text to work on. UCPASSWORD is left as
    // stored.
    u->UCEMAIL_SENHA = Decodifica(u->UCEMAIL_SENHA);
    u->UCTIPO_SUPERVISOR = Decodifica(u->UCTIPO_SUPERVISOR);
    return u;
}

namespace {

std::unique_ptr<TDataSetMemoria> AbreLista(const QString& p_Sql, const std::vector<QVariant>& p_Parametros)
{
    // Without a shared client, a local one is created for this query. The optional keeps it alive
    // until the function returns, and the rows leave in their own dataset.
    std::optional<TDMClient> proprio;
    TDMClient* cliente = DMClient();
    if (!cliente)
        cliente = &proprio.emplace();
    return cliente->GetClientDataSetComParametros(p_Sql, p_Parametros);
}

QString TextoDe(const TDataSetMemoria& p_Ds, const char* p_Campo)
{
    return p_Ds.CampoPorNome(QString::fromLatin1(p_Campo)).ComoTexto();
}

// A row edited outside the program is left out.
bool ChaveDaLinhaConfere(const TDataSetMemoria& p_Ds)
{
    return TextoDe(p_Ds, "UCKEY") == ChaveLinhaUsuario(TextoDe(p_Ds, "UCIDUSER"), TextoDe(p_Ds, "UCLOGIN"),
                                                       TextoDe(p_Ds, "UCPRIVILEGED"), TextoDe(p_Ds, "UCINATIVO"),
                                                       TextoDe(p_Ds, "UCTIPO_SUPERVISOR"), TextoDe(p_Ds, "FIR_DIGITAL"));
}

}  // namespace

void TUC_UsuariosCTR::RetornaListaSupervisores(QStringList& p_Lista, const QString& p_TipoSupervisor,
                                               const QString& p_Sistema)
{
    p_Lista.clear();
    // Kind "U" is not among TIPOS_SUPERVISOR: it comes from a permission row, not from the user's
    // stored kinds.
    const bool deUsuarios = p_TipoSupervisor == QLatin1String("U");
    // Both queries must fetch every column that ChaveDaLinhaConfere reads. In the first, DISTINCT
    // keeps a user with the permission in several matching modules from appearing once for each.
    const auto ds =
        deUsuarios
            ? AbreLista(QStringLiteral("SELECT DISTINCT U.UCUSERNAME, U.UCIDUSER, U.UCLOGIN, U.UCPRIVILEGED, U.UCINATIVO, "
                                       "U.UCTIPO_SUPERVISOR, U.FIR_DIGITAL, U.UCKEY FROM UC_PERMISSOESEX P JOIN "
                                       "UC_USUARIOS U ON (U.UCIDUSER = P.UCIDUSER) WHERE (P.UCFORMULARIO = ?) AND "
                                       "(P.UCCOMPONENTE = ?) AND (P.UCMODULO LIKE ?) AND (U.UCTYPEREC = 'U') AND "
                                       "(U.UCINATIVO = 0) ORDER BY U.UCUSERNAME"),
                        {QStringLiteral("frmUC_Usuarios"), QStringLiteral("ActnVerPermissões"),
                         p_Sistema + QLatin1Char('%')})
            : AbreLista(QStringLiteral("SELECT UCUSERNAME, UCTIPO_SUPERVISOR, UCIDUSER, UCLOGIN, UCPRIVILEGED, UCINATIVO, "
                                       "FIR_DIGITAL, UCKEY FROM UC_USUARIOS WHERE (UCTIPO_SUPERVISOR IS NOT NULL) AND "
                                       "(UCTYPEREC = 'U') AND (UCINATIVO = 0) ORDER BY UCUSERNAME"),
                        {});
    if (!ds)
        return;
    for (ds->Primeiro(); !ds->Fim(); ds->Proximo()) {
        if (!ChaveDaLinhaConfere(*ds))
            continue;
        // The kinds are scrambled in the table, so SQL can only discard nulls; the match on the
        // kind has to be made here, row by row.
        if (!deUsuarios && !TiposSupervisorGuardados(TextoDe(*ds, "UCTIPO_SUPERVISOR")).contains(p_TipoSupervisor))
            continue;
        p_Lista << TextoDe(*ds, "UCUSERNAME");
    }
}

void TUC_UsuariosCTR::RetornaListaAdministradores(QStringList& p_Lista)
{
    // Clearing first means the caller gets an empty list, not old names, when the query gives no
    // dataset.
    p_Lista.clear();
    const auto ds = AbreLista(QStringLiteral("SELECT UCUSERNAME FROM UC_USUARIOS WHERE (UCPRIVILEGED = -1) AND "
                                             "(UCTYPEREC = 'U') AND (UCINATIVO = 0) ORDER BY UCUSERNAME"),
                              {});
    if (!ds)
        return;
    for (ds->Primeiro(); !ds->Fim(); ds->Proximo())
        p_Lista << TextoDe(*ds, "UCUSERNAME");
}
