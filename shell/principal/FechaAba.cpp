#include "shell/principal/FechaAba.h"

#include "shell/principal/FormulariosAba.h"
#include "shell/principal/FrmPrincipal.h"

#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QWidget>

void FechaAbaAtual(QWidget* p_Formulario)
{
    if (!p_Formulario)
        return;
    TFrmPrincipal* principal = FrmPrincipal();
    if (!principal || !principal->isAncestorOf(p_Formulario)) {
        p_Formulario->window()->close();
        return;
    }
    // As the keystrokes would, the tab closes once the handler that asked
    // for it has returned: closing it frees the form that is still running.
    QPointer<QWidget> formulario(p_Formulario);
    QTimer::singleShot(0, principal, [principal, formulario] {
        QStackedWidget* paginas = principal->JvPageList;
        for (int i = 0; formulario && i < paginas->count(); ++i) {
            QWidget* pagina = paginas->widget(i);
            if (pagina == formulario || pagina->isAncestorOf(formulario)) {
                FechaFormularioAba(paginas, pagina, principal->JvTabBar, true, i, false);
                return;
            }
        }
    });
}
