/*
 * Tests a small progress window and the free functions that drive it without being handed a
 * pointer. MostraProcessando makes the window; the message, maximum and step routines then act on
 * an open window whose title is empty. What the tests share is therefore the application's list of
 * top-level widgets: a window left alive by one test could be picked up by the next. Ownership
 * goes to a unique_ptr or to a parent widget so that this cannot happen.
 */
#include "core/widgets/Processando.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Hidden windows count too, since topLevelWidgets lists them as well; zero means destroyed, not
// merely closed.
int JanelasProcessando()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<TfrmProcessando*>(w) != nullptr;
    return n;
}

TEST(Processando, RoutinesDoNothingWithoutAWindow)
{
    ASSERT_EQ(JanelasProcessando(), 0);
    AtualizaMensagemProcessando(QStringLiteral("Processando"));
    DefineMaximoProcessando(10);
    AvancaProcessando(1);
    EXPECT_EQ(JanelasProcessando(), 0);
}

TEST(Processando, WithoutPercentageTheBarWaitsAndTheMessageChanges)
{
    std::unique_ptr<TfrmProcessando> f(MostraProcessando(nullptr, QStringLiteral("Carregando sistema"), false, 100));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->windowTitle().isEmpty());
    EXPECT_TRUE(f->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(f->size(), QSize(168, 90));
    auto* bar = f->findChild<QProgressBar*>("GgProgressao");
    auto* lbl = f->findChild<QLabel*>("LblMensagem");
    ASSERT_TRUE(bar && lbl);
    EXPECT_EQ(lbl->text(), "Carregando sistema");
    EXPECT_EQ(bar->text(), "Aguarde...");

    AtualizaMensagemProcessando(QStringLiteral("Iniciando sistema"));
    EXPECT_EQ(lbl->text(), "Iniciando sistema");
    AvancaProcessando(30);
    // The position moves even while the text stays fixed.
    EXPECT_EQ(bar->value(), 30);
    EXPECT_EQ(bar->text(), "Aguarde...");

    // Frees bar and lbl along with the window, so neither may be used below.
    f.reset();
    AtualizaMensagemProcessando(QStringLiteral("depois"));
    EXPECT_EQ(JanelasProcessando(), 0);
}

TEST(Processando, PercentageFollowsStepsAndMaximumAndFillsBeyondIt)
{
    std::unique_ptr<TfrmProcessando> f(MostraProcessando(nullptr, QStringLiteral("Processando"), true, 4));
    ASSERT_TRUE(f);
    auto* bar = f->findChild<QProgressBar*>("GgProgressao");
    EXPECT_EQ(bar->maximum(), 4);
    EXPECT_EQ(bar->text(), "0%");
    AvancaProcessando(1);
    EXPECT_EQ(bar->text(), "25%");
    AvancaProcessando(10);  // position 11 of 4: full
    EXPECT_EQ(f->Posicao(), 11);
    EXPECT_EQ(bar->value(), 4);
    EXPECT_EQ(bar->text(), "100%");
    // The window kept 11 although the bar stopped at 4, so 11 of 20 gives 55%.
    DefineMaximoProcessando(20);  // the position was kept
    EXPECT_EQ(bar->value(), 11);
    EXPECT_EQ(bar->text(), "55%");
}

TEST(Processando, OnlyAWindowWithEmptyTitleIsFoundAndClosingOnlyHides)
{
    std::unique_ptr<TfrmProcessando> f(MostraProcessando(nullptr, QStringLiteral("Gerando"), true, 10));
    auto* lbl = f->findChild<QLabel*>("LblMensagem");
    // Any title takes the window out of the search, so neither the message nor the step reaches
    // it.
    f->setWindowTitle(QStringLiteral("outra"));
    AtualizaMensagemProcessando(QStringLiteral("não"));
    AvancaProcessando(5);
    EXPECT_EQ(lbl->text(), "Gerando");
    EXPECT_EQ(f->Posicao(), 0);

    f->setWindowTitle(QString());
    auto* fechar = f->findChild<QAction*>("Fechar1");
    ASSERT_TRUE(fechar);
    EXPECT_EQ(fechar->text(), "Fechar");
    EXPECT_TRUE(lbl->actions().contains(fechar));
    // Hiding leaves the object alive and its title empty, so the next message still arrives.
    fechar->trigger();
    EXPECT_FALSE(f->isVisible());
    AtualizaMensagemProcessando(QStringLiteral("ainda encontrada"));
    EXPECT_EQ(lbl->text(), "ainda encontrada");
}

TEST(Processando, TheOwnerFreesTheWindow)
{
    auto dono = std::make_unique<QWidget>();
    // A QPointer turns null when its object dies, which makes the deletion visible; a unique_ptr
    // would delete the window a second time.
    QPointer<TfrmProcessando> f = MostraProcessando(dono.get(), QStringLiteral("Criando formulário"));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isWindow());
    EXPECT_EQ(f->parent(), dono.get());
    AtualizaMensagemProcessando(QStringLiteral("Carregando parâmetros"));
    EXPECT_EQ(f->findChild<QLabel*>("LblMensagem")->text(), "Carregando parâmetros");
    dono.reset();
    EXPECT_TRUE(f.isNull());
}

}  // namespace
