#pragma once
// Shows a form made by class name as a modal window and returns when it is
// closed. A dialog goes through the shared replaceable routine
// (core/widgets/JanelaModal.h); any other widget gets a loop of its own.
class QWidget;
void MostraModal(QWidget* p_Janela);

// Shows a form that is no dialog inside a dialog of its own, through the
// shared replaceable routine, so that a test answers it as any dialog; the
// dialog closes when the form does, and the form (still the caller's) is
// handed back without a parent.
int ExibeFormularioModal(QWidget* p_Formulario);
