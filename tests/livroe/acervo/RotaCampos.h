#pragma once
// A keying-in form's field route as the clerk walks it: a field shown on
// its page and focused, then left as Enter or Tab (forward) or Shift+Tab
// (back) leave it, as the program's key handler reports the key.
#include "shell/controls/TeclasSaida.h"

#include <QApplication>
#include <QTabWidget>
#include <QWidget>

// Every tab set of the form shows the page that holds p_Campo.
inline void MostraCampo(QWidget& p_Form, QWidget* p_Campo)
{
    for (QTabWidget* abas : p_Form.findChildren<QTabWidget*>())
        for (QWidget* w = p_Campo; w; w = w->parentWidget())
            if (abas->indexOf(w) >= 0)
                abas->setCurrentWidget(w);
}

// Focuses p_Sai, leaves it for p_Fora (a widget off the route) and answers
// the widget that holds the focus then; null when p_Sai took no focus.
inline QWidget* SaiDoCampo(QWidget& p_Form, QWidget* p_Sai, bool p_Avante, QWidget* p_Fora)
{
    MostraCampo(p_Form, p_Sai);
    p_Sai->setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != p_Sai)
        return nullptr;
    DefineUltimaTeclaEnterTab(true);
    DefineUltimaTeclaShiftTab(!p_Avante);
    p_Fora->setFocus();
    QApplication::processEvents();
    DefineUltimaTeclaEnterTab(false);
    DefineUltimaTeclaShiftTab(false);
    return QApplication::focusWidget();
}
