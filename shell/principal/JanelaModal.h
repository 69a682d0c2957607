#pragma once
// Shows a form made by class name as a modal window and returns when it is
// closed; a dialog runs its own loop, any other widget gets one.
class QWidget;
void MostraModal(QWidget* p_Janela);
