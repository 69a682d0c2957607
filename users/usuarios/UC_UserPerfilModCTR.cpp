/*
 * Finds a user's profile link and replaces it within the module that TInfoConexao::IdModulo holds.
 * The lookup and the replacement build on the same SQL condition, so both address the same row. A
 * replacement adds a delete and then, if a profile was chosen, an insert to the current script.
 */
#include "users/usuarios/UC_UserPerfilModCTR.h"

#include "core/base/Texto.h"
#include "core/state/InfoConexao.h"

namespace {

TUC_UserPerfilModCTR* g_CopiaPerfil = nullptr;

QString CondicaoDoUsuario(int p_IdUser)
{
    return QStringLiteral("UCIDUSER = %1 AND UC_IDMODULO = %2").arg(p_IdUser).arg(TInfoConexao::IdModulo);
}

}  // namespace

bool TUC_UserPerfilModCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    // Zero counts as missing in these four columns: each one found at zero is listed by name, and
    // the result is still true. The key -1 set by AdicionaTrocaNoScript is therefore not listed.
    for (auto [nome, valor] : {std::pair{"UC_IDUSERPERFMOD", UC_IDUSERPERFMOD}, std::pair{"UC_IDMODULO", UC_IDMODULO},
                               std::pair{"UCIDUSER", UCIDUSER}, std::pair{"UCPROFILE", UCPROFILE}})
        if (valor == 0)
            LISTA_NAO_NULOS << QString::fromLatin1(nome);
    return true;
}

void TUC_UserPerfilModCTR::DefineGeneratorFinal()
{
    if (UC_IDUSERPERFMOD <= 0)
        UC_IDUSERPERFMOD = static_cast<int>(RetornaGenerator(*this, 1));
}

void TUC_UserPerfilModCTR::SetOldValue(TModel& p_Copia) { g_CopiaPerfil = dynamic_cast<TUC_UserPerfilModCTR*>(&p_Copia); }

void TUC_UserPerfilModCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                                 QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                                 QString& p_FiltroInativo)
{
    p_Select = QStringLiteral("SELECT UC_IDUSERPERFMOD, UC_IDMODULO, UCIDUSER, UCPROFILE");
    p_From = QStringLiteral("FROM UC_USERPERFILMOD");
    p_WhereFixo.clear();
    // The key cannot be null, so this condition selects no row. It brings its own WHERE because
    // the fixed part is empty.
    p_WhereFiltro = QStringLiteral("WHERE UC_IDUSERPERFMOD IS NULL");
    p_Order = QStringLiteral("ORDER BY UC_IDUSERPERFMOD");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TUC_UserPerfilModCTR> TUC_UserPerfilModCTR::NovoRegistro()
{
    auto l = std::make_unique<TUC_UserPerfilModCTR>();
    // Step 0 reads the generator without advancing it: at 41, the row shows 42.
    l->UC_IDUSERPERFMOD = static_cast<int>(RetornaGenerator(*l, 0) + 1);
    return l;
}

std::unique_ptr<TUC_UserPerfilModCTR> TUC_UserPerfilModCTR::CarregaObjeto(const QString& p_Codigo,
                                                                          const QString& p_Status,
                                                                          const QString& p_CondicaoWhere,
                                                                          const QString& p_ListaDeCampos)
{
    auto l = std::make_unique<TUC_UserPerfilModCTR>();
    if (!p_Codigo.isEmpty() && SomenteNumeros(p_Codigo))
        Consultar(*l, p_Codigo, p_Status, p_ListaDeCampos, p_CondicaoWhere);
    return l;
}

std::unique_ptr<TUC_UserPerfilModCTR> TUC_UserPerfilModCTR::DoUsuario(int p_IdUser)
{
    // The "0" is there to pass the digits test in CarregaObjeto; the condition picks the row.
    return CarregaObjeto(QStringLiteral("0"), QString(), CondicaoDoUsuario(p_IdUser));
}

bool TUC_UserPerfilModCTR::AdicionaTrocaNoScript(int p_IdUser, int p_Perfil)
{
    // The delete comes first so that the old and new links never coexist. It is already in the
    // script if Inserir then returns false.
    AdicionaScript(QStringLiteral("DELETE FROM UC_USERPERFILMOD WHERE ") + CondicaoDoUsuario(p_IdUser));
    if (p_Perfil <= 0)
        return true;
    TUC_UserPerfilModCTR l;
    // A key of -1 marks the row as new, since DefineGeneratorFinal replaces a key at or below 0.
    l.UC_IDUSERPERFMOD = -1;
    l.UC_IDMODULO = TInfoConexao::IdModulo;
    l.UCIDUSER = p_IdUser;
    l.UCPROFILE = p_Perfil;
    return Inserir(l);
}
