/*
 * Applies rights to a newly created form by running Loaded on its rights components, making one if
 * needed. The user control given at construction comes first, then the program's own.
 */
#include "users/rights/FonteDireitosUC.h"

#include "users/control/UserControl.h"
#include "users/host/FrmUserControl.h"
#include "users/rights/UCControls.h"

#include <QAction>
#include <QWidget>

void TFonteDireitosUC::AplicaDireitos(QWidget& p_Formulario, const QList<QAction*>& p_Acoes)
{
    TUserControl* uc = m_UserControl;
    if (!uc && FrmUserControl())
        uc = FrmUserControl()->UserControlDUXOR();
    if (!uc) {
        // Without the user control nobody is known: nothing guarded is allowed.
        for (QAction* a : p_Acoes)
            a->setEnabled(false);
        return;
    }
    QList<TUCControls*> controles = p_Formulario.findChildren<TUCControls*>(QString(), Qt::FindDirectChildrenOnly);
    if (controles.isEmpty()) {
        // A form with no component and nothing in the catalogue is left untouched.
        if (uc->ExtraRights.ComponentesDoFormulario(TUCControls::NomeFormularioBase(p_Formulario.objectName()))
                .isEmpty())
            return;
        auto* c = new TUCControls(&p_Formulario, uc);
        c->setObjectName(QStringLiteral("UCControls"));
        controles << c;
    }
    for (TUCControls* c : controles) {
        // Must precede Loaded, as ApplyRights does nothing without a user control.
        if (!c->UserControl())
            c->SetUserControl(uc);
        c->Loaded();
    }
}
