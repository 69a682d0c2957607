#include "shell/principal/FechaAba.h"

#include "shell/principal/FrmPrincipal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

void FechaAbaAtual(QWidget* p_Formulario)
{
    if (!p_Formulario)
        return;
    TFrmPrincipal* principal = FrmPrincipal();
    if (principal && principal->isAncestorOf(p_Formulario)) {
        QWidget* foco = QApplication::focusWidget();
        QWidget* alvo = foco && foco->window() == principal ? foco : principal;
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_W, Qt::ControlModifier);
        QApplication::sendEvent(alvo, &tecla);
        return;
    }
    p_Formulario->window()->close();
}
