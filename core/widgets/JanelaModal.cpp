/*
 * Sends modal windows and text prompts through two process-wide hooks, using Qt's own dialogs
 * while a hook is empty.
 */
#include "core/widgets/JanelaModal.h"

#include <QDialog>
#include <QInputDialog>

namespace {
TExibeModal g_ExibeModal;
TPedeTexto g_PedeTexto;
}  // namespace

int ExibeModal(QDialog& p_Janela)
{
    return g_ExibeModal ? g_ExibeModal(p_Janela) : p_Janela.exec();
}

void DefineExibeModal(TExibeModal p_Exibe)
{
    g_ExibeModal = std::move(p_Exibe);
}

bool PedeTexto(const QString& p_Titulo, const QString& p_Pergunta, QString& p_Texto)
{
    if (g_PedeTexto)
        return g_PedeTexto(p_Titulo, p_Pergunta, p_Texto);
    bool ok = false;
    const QString texto = QInputDialog::getText(nullptr, p_Titulo, p_Pergunta, QLineEdit::Normal, p_Texto, &ok);
    // p_Texto is both the initial text and the result; on cancel it keeps the caller's value.
    if (ok)
        p_Texto = texto;
    return ok;
}

void DefinePedeTexto(TPedeTexto p_Pede)
{
    g_PedeTexto = std::move(p_Pede);
}
