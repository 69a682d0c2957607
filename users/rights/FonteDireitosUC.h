#pragma once
// The rights of the register forms as the user control holds them: the form's
// rights component (made from the catalogue when the form has none) applies
// the rows of the logged user and of his profile when the form is created.
#include "shell/cadastro/GanchosCadastro.h"

class TUserControl;

class TFonteDireitosUC : public IFonteDireitos {
public:
    // p_UserControl: the component whose user and rows apply; nullptr takes
    // the program's one when the form is created.
    explicit TFonteDireitosUC(TUserControl* p_UserControl = nullptr)
        : m_UserControl(p_UserControl)
    {
    }
    void AplicaDireitos(QWidget& p_Formulario, const QList<QAction*>& p_Acoes) override;

private:
    TUserControl* m_UserControl;
};
