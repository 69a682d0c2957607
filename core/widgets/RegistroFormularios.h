#pragma once
// Forms registered by class name when the program starts, so that a form is
// found and created by its class name alone (names compared without case).
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <stdexcept>

using TFabricaFormulario = std::function<QWidget*()>;

class EClasseNaoEncontrada : public std::runtime_error {
public:
    explicit EClasseNaoEncontrada(const QString& p_Classe)
        : std::runtime_error(QStringLiteral("Classe %1 não encontrada").arg(p_Classe).toStdString())
    {
    }
};

// Registers (or replaces) the maker of a class's forms.
void RegistraClasseFormulario(const QString& p_Classe, TFabricaFormulario p_Fabrica);
template <class TForm>
void RegistraClasseFormulario(const QString& p_Classe)
{
    RegistraClasseFormulario(p_Classe, [] { return static_cast<QWidget*>(new TForm()); });
}
bool ClasseFormularioRegistrada(const QString& p_Classe);
// Every registered class name, in upper case, sorted.
QStringList ClassesFormularioRegistradas();
// A new form of the class without parent; raises EClasseNaoEncontrada for a
// name that was never registered.
QWidget* CriaFormularioPorClasse(const QString& p_Classe);
