#pragma once
// The close of the tab a settings form lives in, done the way the clerk does
// it: Ctrl+W to the main window, whose key handling closes the current tab.
class QWidget;

// A form outside the main window (a window of its own) closes its window.
void FechaAbaAtual(QWidget* p_Formulario);
