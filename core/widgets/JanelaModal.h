#pragma once
// Modal windows and the input box go through one replaceable routine each:
// the program runs the window's own loop, a test installs one that drives the
// window by its object names and answers, so nothing ever waits on a user.
#include <QString>

#include <functional>

class QDialog;

// Shows the window modally and answers its result code.
using TExibeModal = std::function<int(QDialog& p_Janela)>;
int ExibeModal(QDialog& p_Janela);
// nullptr (an empty function) goes back to QDialog::exec.
void DefineExibeModal(TExibeModal p_Exibe);

// Asks a line of text; false when the user cancelled.
using TPedeTexto = std::function<bool(const QString& p_Titulo, const QString& p_Pergunta, QString& p_Texto)>;
bool PedeTexto(const QString& p_Titulo, const QString& p_Pergunta, QString& p_Texto);
void DefinePedeTexto(TPedeTexto p_Pede);
