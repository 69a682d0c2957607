#include "shell/forms/TituloFormulario.h"

#include "core/widgets/CriaComponente.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

TTituloFormulario CriaTituloFormulario(QWidget* p_Pai, const QString& p_Texto)
{
    TTituloFormulario t;
    t.Layout = new QHBoxLayout;
    auto* imagem = CriaComponente<QToolButton>(p_Pai, "ImgTitulo");
    imagem->setPopupMode(QToolButton::InstantPopup);
    // The form's menu shows its image, as the register forms' does.
    imagem->setIcon(imagem->style()->standardIcon(QStyle::SP_TitleBarMenuButton));
    imagem->setToolTip(QStringLiteral("Menu"));
    auto* menu = new QMenu(imagem);
    t.VerPermissoes = menu->addAction(QStringLiteral("Ver Permissões"));
    t.VerPermissoes->setObjectName(QStringLiteral("ActnVerPermissoes"));
    imagem->setMenu(menu);
    t.Titulo = CriaComponente<QLabel>(p_Pai, "LblTitulo");
    t.Titulo->setText(p_Texto);
    t.Layout->addWidget(imagem);
    t.Layout->addWidget(t.Titulo, 1);
    return t;
}
