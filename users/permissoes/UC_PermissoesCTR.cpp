/*
 * Models a row of UC_PERMISSOES and holds the rules for changing a user's or profile's rights.
 * RecusaAlteracaoDireitos decides whether the logged user may edit an id, and GravaDireitos then
 * rewrites that id's rows in both rights tables through TModel's shared script. The module label
 * of a row tells whether the right belongs to one module or to the whole application, so reads,
 * deletes and inserts must build the labels alike. GravaDireitos does not ask for the refusal
 * itself; its caller has to.
 */
#include "users/permissoes/UC_PermissoesCTR.h"

#include "core/base/Texto.h"
#include "users/control/UserControl.h"
#include "users/permissoes/UC_PermissoesexCTR.h"
#include "users/rights/UCRights.h"

bool TUC_PermissoesCTR::PodeGravar(const QString& p_Operacao)
{
    // A delete needs none of the trimming or the lists below.
    if (p_Operacao == OP_EXCLUIR)
        return true;
    UCMODULO = Apara(UCMODULO);
    UCCOMPONENTE = Apara(UCCOMPONENTE);
    UCKEY = Apara(UCKEY);
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    // An empty key may go to the table as null, while the three fields below may not be missing.
    // The answer is true even then: the missing names are reported only through LISTA_NAO_NULOS.
    if (UCKEY.isEmpty())
        LISTA_NULOS << QStringLiteral("UCKEY");
    if (UCIDUSER == 0)
        LISTA_NAO_NULOS << QStringLiteral("UCIDUSER");
    if (UCMODULO.isEmpty())
        LISTA_NAO_NULOS << QStringLiteral("UCMODULO");
    if (UCCOMPONENTE.isEmpty())
        LISTA_NAO_NULOS << QStringLiteral("UCCOMPONENTE");
    return true;
}

void TUC_PermissoesCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                              QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                              QString& p_FiltroInativo)
{
    p_Select = QStringLiteral("SELECT UCIDUSER, UCMODULO, UCCOMPONENTE, UCKEY");
    p_From = QStringLiteral("FROM UC_PERMISSOES");
    p_WhereFixo.clear();
    // UCIDUSER is mapped as not nullable, so this initial filter selects no rows.
    p_WhereFiltro = QStringLiteral("WHERE UCIDUSER IS NULL");
    p_Order = QStringLiteral("ORDER BY UCMODULO");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TUC_PermissoesCTR> TUC_PermissoesCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                                    const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TUC_PermissoesCTR>();
    // An empty or non-numeric code skips the query and yields a blank object, never null.
    if (!p_Codigo.isEmpty() && SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

std::unique_ptr<TUC_PermissoesCTR> TUC_PermissoesCTR::Direito(const TUserControl& p_UC, int p_IdUser,
                                                              const QString& p_Componente)
{
    auto d = std::make_unique<TUC_PermissoesCTR>();
    d->UCIDUSER = p_IdUser;
    d->UCMODULO = ModuloDoDireito(p_UC, p_IdUser, p_Componente);
    d->UCCOMPONENTE = p_Componente;
    // The key is computed from the module label, so UCMODULO must be set first.
    d->UCKEY = ChaveDireito(p_IdUser, d->UCMODULO, p_Componente);
    return d;
}

QString ModuloDoDireitoEX(const TUserControl& p_UC, const QString& p_Formulario)
{
    const QString f = p_Formulario.toUpper();
    // Compared in upper case. With application APP and module MOD, frmUC_Usuarios gives APP and
    // frmX gives APP:MOD.
    if (f == QLatin1String("FRMUC_USUARIOS") || f == QLatin1String("FRMUC_PERFILUSUARIO"))
        return p_UC.ApplicationID;
    return p_UC.ApplicationID + QLatin1Char(':') + p_UC.ModuloID;
}

QString RecusaAlteracaoDireitos(TUserControl& p_UC, int p_IdEditado)
{
    const TUCCurrentUser& u = p_UC.CurrentUser();
    if (u.UserID == 0)
        return MSG_SOMENTE_SUPERVISOR_DIREITOS;
    // User 7 with profile 3 gives "7, 3", so a right of either one counts; a profile of 0 or less
    // adds nothing.
    QString ids = QString::number(u.UserID);
    if (u.Profile > 0)
        ids += QStringLiteral(", ") + QString::number(u.Profile);
    bool supervisor = false;
    // Both labels are accepted. The three values go into one arg call, so a percent sign inside
    // one of them is not taken for another placeholder.
    auto ds = p_UC.AbreConsulta(QStringLiteral("SELECT UCIDUSER, UCFORMULARIO, UCCOMPONENTE, UCKEY FROM UC_PERMISSOESEX "
                                               "WHERE UCIDUSER IN (%1) AND UCFORMULARIO = 'frmUC_Usuarios' AND "
                                               "UCCOMPONENTE = 'BtnPermissoes' AND UCMODULO IN (%2, %3)")
                                    .arg(ids, QuotedStr(p_UC.ApplicationID),
                                         QuotedStr(p_UC.ApplicationID + QLatin1Char(':') + p_UC.ModuloID)));
    for (ds->Primeiro(); !ds->Fim() && !supervisor; ds->Proximo()) {
        const auto texto = [&](const char* p_Campo) { return ds->CampoPorNome(QLatin1String(p_Campo)).ComoTexto(); };
        // A row counts only if its stored key equals the one recomputed from its own id, form and
        // component; the row's mere presence is not enough. The first valid row ends the loop.
        supervisor = texto("UCKEY") == ChaveDireito(ds->CampoPorNome(QStringLiteral("UCIDUSER")).ComoInteiro(),
                                                    texto("UCFORMULARIO"), texto("UCCOMPONENTE"));
    }
    if (!supervisor)
        return MSG_SOMENTE_SUPERVISOR_DIREITOS;
    // For user 7 with profile 3, editing id 7 or id 3 is refused unless he is privileged. Being
    // privileged does not spare him the supervisor check above.
    if (!u.Privileged && (p_IdEditado == u.UserID || (u.Profile > 0 && p_IdEditado == u.Profile)))
        return MSG_PROPRIOS_DIREITOS;
    return QString();
}

bool GravaDireitos(const TUserControl& p_UC, int p_IdUser, const TDireitosEditados& p_Direitos)
{
    TModel::InicializaScript();
    const QString modulo = QuotedStr(p_UC.ApplicationID + QLatin1Char(':') + p_UC.ModuloID);
    const QString aplicacao = QuotedStr(p_UC.ApplicationID);
    // The deletes enter the script ahead of the inserts; the other way round they would wipe the
    // new rows.
    for (const char* tabela : {"UC_PERMISSOES", "UC_PERMISSOESEX"})
        TModel::AdicionaScript(QStringLiteral("DELETE FROM ") + QLatin1String(tabela) + QStringLiteral(" WHERE UCIDUSER = ") +
                               QString::number(p_IdUser) + QStringLiteral(" AND ((UCMODULO = ") + modulo +
                               QStringLiteral(") OR (UCMODULO = ") + aplicacao + QStringLiteral("));"));
    for (const QString& componente : p_Direitos.componentes) {
        auto d = TUC_PermissoesCTR::Direito(p_UC, p_IdUser, componente);
        if (!TModel::Inserir(*d, false)) {
            // Empties the shared script, so the deletes already queued cannot run with a later
            // save.
            TModel::InicializaScript();
            return false;
        }
    }
    for (const auto& [formulario, componente] : p_Direitos.controles) {
        TUC_PermissoesexCTR d;
        d.UCIDUSER = p_IdUser;
        d.UCMODULO = ModuloDoDireitoEX(p_UC, formulario);
        d.UCFORMULARIO = formulario;
        d.UCCOMPONENTE = componente;
        // Unlike the key of a menu right, this one is made from the form, not the module label;
        // RecusaAlteracaoDireitos recomputes it the same way.
        d.UCKEY = ChaveDireito(p_IdUser, formulario, componente);
        if (!TModel::Inserir(d, false)) {
            TModel::InicializaScript();
            return false;
        }
    }
    return TModel::GravaScriptNoBanco();
}
