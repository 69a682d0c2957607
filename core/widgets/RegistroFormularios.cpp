/*
 * Maps upper-cased class names to functions that make forms; registration, lookup and creation
 * share the one table.
 */
#include "core/widgets/RegistroFormularios.h"

#include <QHash>

namespace {

// Built on first use, so registrations made by static initialisers in other files find it ready.
QHash<QString, TFabricaFormulario>& Registro()
{
    static QHash<QString, TFabricaFormulario> registro;
    return registro;
}

}  // namespace

void RegistraClasseFormulario(const QString& p_Classe, TFabricaFormulario p_Fabrica)
{
    Registro().insert(p_Classe.toUpper(), std::move(p_Fabrica));
}

bool ClasseFormularioRegistrada(const QString& p_Classe)
{
    return Registro().contains(p_Classe.toUpper());
}

QStringList ClassesFormularioRegistradas()
{
    QStringList classes = Registro().keys();
    classes.sort();
    return classes;
}

QWidget* CriaFormularioPorClasse(const QString& p_Classe)
{
    // A name registered with an empty function is treated as unknown.
    const auto it = Registro().constFind(p_Classe.toUpper());
    if (it == Registro().constEnd() || !*it)
        throw EClasseNaoEncontrada(p_Classe);
    return (*it)();
}
