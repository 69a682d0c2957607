#pragma once
// The title strip of the settings forms: the picture button whose menu holds
// "Ver Permissões", and the form's title beside it.
#include <QString>

class QAction;
class QHBoxLayout;
class QLabel;
class QWidget;

struct TTituloFormulario {
    QHBoxLayout* Layout = nullptr;
    QAction* VerPermissoes = nullptr;
    QLabel* Titulo = nullptr;
};

TTituloFormulario CriaTituloFormulario(QWidget* p_Pai, const QString& p_Texto);
