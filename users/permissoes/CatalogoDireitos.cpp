/*
 * Keeps one process-wide list of form, component and caption, filled from the extra rights
 * catalogue on first use. Replacing and looking up go through the same vector, so a lookup sees
 * the latest list.
 */
#include "users/permissoes/CatalogoDireitos.h"

#include "users/control/UCExtraRights.h"

namespace {

std::vector<TDireitoExtra>& Catalogo()
{
    // The office's catalogue of guarded controls, the one the rights use.
    static std::vector<TDireitoExtra> catalogo = [] {
        std::vector<TDireitoExtra> c;
        const TUCExtraRights direitos = CatalogoExtraRights();
        for (const TUCExtraRightsItem& i : direitos.Itens())
            c.push_back({i.FormName(), i.CompName(), i.Caption()});
        return c;
    }();
    return catalogo;
}

}  // namespace

const std::vector<TDireitoExtra>& CatalogoDireitosExtras()
{
    return Catalogo();
}

void DefineCatalogoDireitosExtras(std::vector<TDireitoExtra> p_Catalogo)
{
    // Assigns into the same vector: a reference from CatalogoDireitosExtras stays valid and shows
    // the new list, but iterators into the old entries do not.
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
