#pragma once
// The close of the tab a settings form lives in, as Ctrl+W closes the
// current tab of the main window.
class QWidget;

// The tab closes when the event loop next runs; a form outside the main
// window (a window of its own) closes its window at once.
void FechaAbaAtual(QWidget* p_Formulario);
