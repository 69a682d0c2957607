#include "users/permissoes/CatalogoDireitos.h"

namespace {

std::vector<TDireitoExtra>& Catalogo()
{
    // The controls the user control itself guards.
    static std::vector<TDireitoExtra> catalogo = {
        {QStringLiteral("frmUC_Usuarios"), QStringLiteral("BtnPermissoes"), QStringLiteral("Supervisor de Usuários")},
    };
    return catalogo;
}

}  // namespace

const std::vector<TDireitoExtra>& CatalogoDireitosExtras()
{
    return Catalogo();
}

void DefineCatalogoDireitosExtras(std::vector<TDireitoExtra> p_Catalogo)
{
    Catalogo() = std::move(p_Catalogo);
}

QString CaptionDireitoExtra(const QString& p_Formulario, const QString& p_Componente)
{
    QString caption;
    for (const TDireitoExtra& d : Catalogo())
        if (d.formulario.toUpper() == p_Formulario.toUpper() && d.componente.toUpper() == p_Componente.toUpper())
            caption = d.caption;
    return caption;
}
