/*
 * Checks window helpers that drop waiting input, hide tabs, remove actions by name, create
 * registered forms, identify form instances and colour navigation buttons. The input tests depend
 * on order: what is posted before the flush, what after it, and whether the event loop has been
 * idle in between decide what reaches TReceptor. The other tests build a small tree of widgets or
 * actions, call one helper and look at what changed and what had to stay.
 */
#include "core/widgets/BotaoNavegacao.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/RegistroFormularios.h"

#include <QtTest/qtestspontaneevent.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QEventLoop>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Counts the key presses and mouse presses that reach it, by key.
class TReceptor : public QWidget {
public:
    // Key codes in order of arrival, so a test can see which keys got through and not just how
    // many.
    QList<int> teclas;
    int cliques = 0;

protected:
    // Counts in event(), ahead of the handlers for single event types, and then passes the event
    // on so the widget behaves as usual.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress)
            teclas << static_cast<QKeyEvent*>(e)->key();
        if (e->type() == QEvent::MouseButtonPress)
            ++cliques;
        return QWidget::event(e);
    }
};

// Allocated on the heap because postEvent takes ownership and deletes it after delivery; never
// pass it to sendEvent.
QKeyEvent* Tecla(int p_Tecla)
{
    return new QKeyEvent(QEvent::KeyPress, p_Tecla, Qt::NoModifier);
}

QMouseEvent* Clique()
{
    return new QMouseEvent(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
}

// A key as the window system delivers it (spontaneous), sent at once.
void TeclaDoSistema(QWidget* p_Alvo, int p_Tecla)
{
    QKeyEvent e(QEvent::KeyPress, p_Tecla, Qt::NoModifier);
    // Qt offers no public setter for this flag; the class from the QtTest header reaches it.
    // Without the flag the key would count as the program's own input.
    QSpontaneKeyEvent::setSpontaneous(&e);
    QCoreApplication::instance()->notify(p_Alvo, &e);  // sendEvent would clear the flag
}

// Lets the event loop run out of events and wait, p_Vezes times.
void LacoOcioso(int p_Vezes)
{
    for (int i = 0; i < p_Vezes; ++i) {
        // A real loop is needed: exec() blocks while it waits for the 20 ms timer, and this is the
        // idle state that processEvents never enters.
        QEventLoop laco;
        QTimer::singleShot(20, &laco, &QEventLoop::quit);
        laco.exec();
    }
}

void RodaLaco()
{
    // Several passes, so that events posted while one pass is being handled are delivered too.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

TEST(LimpaBuffer, DropsTheKeysWaitingAtTheCallOnly)
{
    TReceptor r;
    QCoreApplication::postEvent(&r, Tecla(Qt::Key_A));
    QCoreApplication::postEvent(&r, Tecla(Qt::Key_B));
    QCoreApplication::postEvent(&r, Clique());
    // A and B are already queued and get lost; C is posted after the call and must arrive.
    LimpaBufferTeclado();
    QCoreApplication::postEvent(&r, Tecla(Qt::Key_C));
    RodaLaco();
    EXPECT_EQ(r.teclas, QList<int>{Qt::Key_C});
    EXPECT_EQ(r.cliques, 1);  // the mouse queue is not touched

    // Window-system input is dropped until the loop has delivered what was
    // waiting and runs idle; the program's own input gets through meanwhile.
    r.teclas.clear();
    LimpaBufferTeclado();
    // D and E are both dropped: events have been processed before E, but the loop has not yet been
    // idle.
    TeclaDoSistema(&r, Qt::Key_D);
    RodaLaco();
    TeclaDoSistema(&r, Qt::Key_E);
    QCoreApplication::postEvent(&r, Tecla(Qt::Key_1));
    RodaLaco();
    LacoOcioso(1);
    TeclaDoSistema(&r, Qt::Key_F);  // one idle pass may still come before the waiting input
    LacoOcioso(1);
    TeclaDoSistema(&r, Qt::Key_G);
    // Key 1 was posted by the program and passes during the drop; F came after one idle pass and
    // is still dropped, and G after the second gets through.
    EXPECT_EQ(r.teclas, (QList<int>{Qt::Key_1, Qt::Key_G}));
}

TEST(LimpaBuffer, DropsTheMouseInputWaitingAtTheCall)
{
    TReceptor r;
    QCoreApplication::postEvent(&r, Clique());
    QCoreApplication::postEvent(&r, Tecla(Qt::Key_X));
    LimpaBufferMouse();
    LimpaBufferMouse();  // a second call in a row changes nothing
    RodaLaco();
    EXPECT_EQ(r.cliques, 0);
    EXPECT_EQ(r.teclas, QList<int>{Qt::Key_X});
    // Posted after the flush, so it must arrive: the drop does not linger.
    QCoreApplication::postEvent(&r, Clique());
    RodaLaco();
    EXPECT_EQ(r.cliques, 1);
}

TEST(Janelas, HidesTabsButKeepsThePages)
{
    QTabWidget abas;
    for (const char* nome : {"TbShtConsulta", "TbShtDados", "TbShtListagem"})
        abas.addTab(new QWidget, QString::fromLatin1(nome));
    // Without show() the tab bar would count as hidden anyway and the check would prove nothing.
    abas.show();
    OcultaAbasPageControl(&abas);
    QCoreApplication::processEvents();
    EXPECT_FALSE(abas.tabBar()->isVisible());
    EXPECT_EQ(abas.count(), 3);
    // The pages can still be changed by code, which is how they are reached once the tabs are
    // gone.
    abas.setCurrentIndex(2);
    EXPECT_EQ(abas.currentIndex(), 2);
    EXPECT_TRUE(abas.currentWidget()->isVisible());
}

TEST(Janelas, RemovesTheFirstActionWithTheExactName)
{
    QWidget dono;
    // QPointer turns null when its object is destroyed, so the test can tell a deleted action from
    // one merely taken off the list.
    QPointer<QAction> a1 = new QAction(&dono);
    QPointer<QAction> b = new QAction(&dono);
    QPointer<QAction> a2 = new QAction(&dono);
    a1->setObjectName("ActnAtendimento");
    b->setObjectName("ActnCidade");
    a2->setObjectName("ActnAtendimento");
    dono.addActions({a1, b, a2});

    // Neither an unknown name nor one that differs only in case may remove anything.
    RemoveAcaoPorNome(&dono, "ActnNenhuma");
    RemoveAcaoPorNome(&dono, "actnatendimento");
    EXPECT_EQ(dono.actions().size(), 3);
    RemoveAcaoPorNome(&dono, "ActnAtendimento");
    // Checked with no event loop run in between, so the action has to be deleted at once and not
    // by deleteLater.
    EXPECT_TRUE(a1.isNull());
    EXPECT_FALSE(a2.isNull());
    EXPECT_EQ(dono.actions(), (QList<QAction*>{b, a2}));

    // An action group and a plain owner of actions are lists too.
    QActionGroup grupo(nullptr);
    QPointer<QAction> g = grupo.addAction("Gravar");
    g->setObjectName("ActnGravar");
    RemoveAcaoPorNome(&grupo, "ActnGravar");
    EXPECT_TRUE(g.isNull());
    // This owner has no action list at all; the action is found as its child.
    QObject lista;
    QPointer<QAction> filha = new QAction(&lista);
    filha->setObjectName("ActnListar");
    RemoveAcaoPorNome(&lista, "ActnListar");
    EXPECT_TRUE(filha.isNull());
}

// Adds nothing but a type of its own, by which dynamic_cast can tell that the registered class was
// created.
class TFormTeste : public QWidget {
};

TEST(Janelas, CreatesARegisteredFormInAPanel)
{
    RegistraClasseFormulario<TFormTeste>("TfrmFRPreviewTeste");
    QWidget janela;
    QWidget* painel = new QWidget(&janela);
    painel->setObjectName("PnlListagem");
    painel->setGeometry(0, 0, 300, 200);
    janela.show();

    // Looked up in capitals although registered in mixed case: the class name is matched without
    // regard to case.
    QWidget* form = CriaFormularioNoPainel(100, "TFRMFRPREVIEWTESTE", painel);
    ASSERT_NE(dynamic_cast<TFormTeste*>(form), nullptr);
    EXPECT_EQ(form->parentWidget(), painel);
    EXPECT_EQ(Tag(form), 100);
    QCoreApplication::processEvents();
    // The panel is on screen, yet the new form stays hidden until the caller shows it.
    EXPECT_FALSE(form->isVisible());
    form->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->geometry(), painel->rect());
    // The form fills the panel when shown and must also follow each later change of its size.
    painel->resize(400, 250);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->geometry(), painel->rect());

    EXPECT_THROW(CriaFormularioNoPainel(100, "TFrmInexistente", painel), EClasseNaoEncontrada);
}

TEST(Janelas, IdentifiesEachOpenFormInstance)
{
    QWidget a, b;
    a.setObjectName("FrmCidade");
    b.setObjectName("FrmCidade");
    const QString ia = IdentificadorFormulario(&a);
    ASSERT_TRUE(ia.startsWith("FrmCidade_"));
    bool numero = false;
    // "FrmCidade_" has 10 characters, so the rest must be a plain number, which tells apart two
    // forms of the same name.
    ia.mid(10).toULongLong(&numero);
    EXPECT_TRUE(numero);
    EXPECT_NE(ia, IdentificadorFormulario(&b));
    EXPECT_EQ(ia, IdentificadorFormulario(&a));
    // Asking a widget for its window id would make it native; the identifier must not have that
    // side effect.
    EXPECT_FALSE(a.testAttribute(Qt::WA_NativeWindow));
}

// Same behaviour under another type, to prove that colouring goes by the exact class.
class TBotaoDerivado : public TBotaoNavegacao {
};

TEST(BotaoNavegacao, AppliesTheColourSchemes)
{
    QWidget painel;
    auto botao = [&](QWidget* pai, const char* nome) {
        auto* b = new TBotaoNavegacao(pai);
        b->setObjectName(QString::fromLatin1(nome));
        b->DefineIndiceImagem(0);
        return b;
    };
    TBotaoNavegacao* incluir = botao(&painel, "btnActnIncluir");
    TBotaoNavegacao* gravar = botao(&painel, "BtBtnActnGravar");
    TBotaoNavegacao* permissoes = botao(&painel, "BtnPermissoes");
    TBotaoNavegacao* outro = botao(&painel, "BtnOutro");
    auto* derivado = new TBotaoDerivado;
    // Given its parent afterwards, as the derived class declares no constructor that takes one.
    derivado->setParent(&painel);
    derivado->setObjectName("btnActnAlterar");
    QWidget* sub = new QWidget(&painel);
    TBotaoNavegacao* neto = botao(sub, "btnActnCancelar");

    TListaImagens mono, colorido;
    // The two lists hold icons of different sizes, so availableSizes later shows which list a
    // button really draws from.
    mono.Adiciona(QIcon(QPixmap(16, 16)));
    colorido.Adiciona(QIcon(QPixmap(24, 24)));
    const QColor original(1, 2, 3);
    // A colour no scheme uses marks the starting point: a button that still has it was not
    // touched.
    for (TBotaoNavegacao* b : {incluir, gravar, permissoes, outro, static_cast<TBotaoNavegacao*>(derivado), neto})
        b->DefineCores(original, original, original, original, original);
    const QColor fonte = incluir->CorFonte();

    auto cores = [](TBotaoNavegacao* b) {
        return std::vector<QColor>{b->CorDe(), b->CorAte(), b->CorSelecionadaDe(), b->CorSelecionadaAte(),
                                   b->CorSeparador()};
    };
    auto todas = [](QColor c) { return std::vector<QColor>(5, c); };

    AplicaCorBotoesNavegacao(&painel, "A", &colorido, &mono);
    // Schemes A and V give all five colours one value, whatever the button's name, and leave the
    // font colour alone.
    EXPECT_EQ(cores(incluir), todas(QColor(0x004B8B)));
    EXPECT_EQ(cores(outro), todas(QColor(0x004B8B)));
    EXPECT_EQ(incluir->Imagens(), &mono);
    EXPECT_EQ(incluir->CorFonte(), fonte);

    AplicaCorBotoesNavegacao(&painel, "V", &colorido, &mono);
    EXPECT_EQ(cores(gravar), todas(QColor(0x008299)));

    AplicaCorBotoesNavegacao(&painel, "Z", &colorido, &mono);
    const QColor claro(0xFCFCFC);
    // Z is the scheme with a gradient, from light to grey, and it also changes the font colour.
    EXPECT_EQ(cores(incluir), (std::vector<QColor>{claro, QColor(0xC0C0C0), claro, claro, claro}));
    EXPECT_EQ(incluir->CorFonte(), QColor(0x004B8B));
    EXPECT_EQ(incluir->Imagens(), &mono);

    AplicaCorBotoesNavegacao(&painel, "C", &colorido, &mono);
    // In scheme C the colour depends on the button's name, and the coloured images replace the
    // plain ones.
    EXPECT_EQ(cores(incluir), todas(QColor(0x26ABA4)));
    EXPECT_EQ(cores(gravar), todas(QColor(0x9942C5)));
    EXPECT_EQ(cores(permissoes), todas(QColor(0x25A1FC)));
    // Another name keeps the colours it had.
    EXPECT_EQ(cores(outro), (std::vector<QColor>{claro, QColor(0xC0C0C0), claro, claro, claro}));
    EXPECT_EQ(incluir->Imagens(), &colorido);
    // An unlisted name keeps its colours from Z but still receives the new image list.
    EXPECT_EQ(outro->Imagens(), &colorido);
    EXPECT_EQ(incluir->icon().availableSizes(), colorido.Imagem(0).availableSizes());

    // Only the panel's own buttons of exactly that class.
    EXPECT_EQ(cores(derivado), todas(original));
    // The grandchild sits in a panel of its own and is skipped, although its class matches.
    EXPECT_EQ(cores(neto), todas(original));
    EXPECT_EQ(derivado->Imagens(), nullptr);
}

}  // namespace
