#pragma once
// The captions of the guarded controls of the forms, by form and component
// name, that the permissions viewer shows in place of the bare names.
#include <QString>

#include <vector>

struct TDireitoExtra {
    QString formulario;
    QString componente;
    QString caption;
};

// The catalogue in use: the rights catalogue, unless replaced.
const std::vector<TDireitoExtra>& CatalogoDireitosExtras();
void DefineCatalogoDireitosExtras(std::vector<TDireitoExtra> p_Catalogo);

// The caption of the last entry naming that form and component (compared in
// upper case), or empty.
QString CaptionDireitoExtra(const QString& p_Formulario, const QString& p_Componente);
