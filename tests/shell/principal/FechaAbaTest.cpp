/*
 * Checks how a form that asks for its own closing is taken away. A click on the form's button
 * calls FechaAbaAtual from inside the click handler; for a form hosted in a tab the page must
 * survive until the event loop runs again, and for a form standing alone the window itself closes.
 * The fixture swaps the TFrmCidade factory for the form with the button, so the normal menu action
 * opens it.
 */
#include "shell/principal/FechaAba.h"
#include "tests/shell/principal/PrincipalTeste.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A form whose own button closes its tab, as the settings forms' "Gravar" does.
class TFormFecha : public TFormTeste {
public:
    TFormFecha()
        : TFormTeste(QStringLiteral("Cidade"))
    {
        auto* b = new QPushButton(QStringLiteral("Gravar"), this);
        b->setObjectName(QStringLiteral("BtnGravar"));
        connect(b, &QPushButton::clicked, this, [this] { FechaAbaAtual(this); });
        (new QVBoxLayout(this))->addWidget(b);
    }
};

class FechaAba : public TTestePrincipal {
protected:
    void SetUp() override
    {
        TTestePrincipal::SetUp();
        RegistraClasseFormulario(QStringLiteral("TFrmCidade"), [] { return new TFormFecha(); });
        m_Principal->resize(1100, 760);
        m_Principal->show();
    }
};

TEST_F(FechaAba, TheFormsOwnButtonClosesItsTabOnceItsHandlerReturned)
{
    Dispara(QStringLiteral("ActnCidade"));
    // Two tabs of the same form leave the second one current, so closing from the first shows that
    // the sender decides which tab goes.
    Dispara(QStringLiteral("ActnCidade"));
    ASSERT_EQ(m_Principal->JvPageList->count(), 2);
    QWidget* primeira = m_Principal->JvPageList->widget(0);
    primeira->findChild<QPushButton*>("BtnGravar")->click();
    EXPECT_EQ(m_Principal->JvPageList->count(), 2) << "not while the button's handler runs";
    // The removal waits in the event queue; this call delivers it, taking the count from 2 to 1.
    QApplication::processEvents();
    ASSERT_EQ(m_Principal->JvPageList->count(), 1);
    EXPECT_NE(m_Principal->JvPageList->widget(0), primeira) << "the tab of that form, not the current one";
}

TEST_F(FechaAba, AFormOutsideTheMainWindowClosesItsWindow)
{
    TFormFecha janela;
    janela.show();
    janela.findChild<QPushButton*>("BtnGravar")->click();
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(m_Principal->JvPageList->count(), 0);
}

}  // namespace
