#pragma once

// A source of rights that enables every action of a form, for the tests of
// a form's own behaviour; the program's rights are tested through
// InstalaLigacoesPrograma().
#include "shell/cadastro/GanchosCadastro.h"

#include <QAction>
#include <QList>

class TTodosOsDireitos : public IFonteDireitos {
public:
    void AplicaDireitos(QWidget&, const QList<QAction*>& p_Acoes) override
    {
        for (QAction* a : p_Acoes)
            a->setEnabled(true);
    }
};
