#pragma once
// Shows a form made by class name as a modal window and returns when it is
// closed. A dialog goes through the shared replaceable routine
// (core/widgets/JanelaModal.h); any other widget gets a loop of its own.
class QWidget;
void MostraModal(QWidget* p_Janela);
