// The two modes of the marriage form side by side: what each lists and
// shows, the situation filter and the colours of the list.
#include "tests/marriage/processo/FormCasamento.h"

#include "shell/controls/Aparencia.h"
#include "shell/controls/PainelLegenda.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Opens the marriage form in its process mode and in its registration mode over the same seeded
// rows, and compares lists, titles, tabs, buttons and actions. GravaProcessos must run before a
// form lists, and Cores then reads a row's colours from the grid model instead of from painted
// pixels. The first test keeps both forms open together, so neither may disturb what the other
// shows; it then drives the active, cancelled and all choices. The second test seeds nothing and
// follows the filter panel through open, folded and open again by its geometry, tag and focus.
class ModosProcessoCasamentoTest : public TFormCasamentoTeste {
protected:
    // Processes 1 to 4 without a book (situations A, C, E, P), 5 and 6 numbered (A, C).
    void GravaProcessos()
    {
        // One letter per process in order: index i - 1 gives process 1 'A', 2 'C', 3 'E' and 4
        // 'P'.
        const char* situacoes = "ACEP";
        for (int i = 1; i <= 4; ++i) {
            // The two zeros stand where processes 5 and 6 pass 1 and then 10 or 11; they keep
            // these four unnumbered and therefore in the process list.
            GravaEntrada(i, QStringLiteral("NOIVO %1").arg(i), QStringLiteral("NOIVA %1").arg(i), 1, "B0", 0, 0, "F", 0);
            // QLatin1Char makes arg insert the letter itself, so i = 2 gives SITUACAOREGISTRO =
            // 'C' for process 2.
            Sql(QStringLiteral("UPDATE CASAMENTO SET SITUACAOREGISTRO = '%1', DATAPROCESSO = '2026-05-01' WHERE PROCESSO = %2")
                    .arg(QLatin1Char(situacoes[i - 1]))
                    .arg(i));
        }
        // The model row is in place before either form opens; the modes table expects entries in
        // the documents menu of the registration form and none in that of the process form.
        Sql("INSERT INTO MODELOPROCESSOCASA VALUES (1, 'Proclamas', 'PROCLAMAS.DOT', 'A')");
        GravaEntrada(5, "NOIVO 5", "NOIVA 5", 1, "B0", 1, 10, "F", 30);
        GravaEntrada(6, "NOIVO 6", "NOIVA 6", 1, "B0", 1, 11, "F", 31);
        Sql("UPDATE CASAMENTO SET SITUACAOREGISTRO = 'A', DATAPROCESSO = '2026-04-01' WHERE PROCESSO = 5");
        // A cancelled row on the registration side too, so that its colour can be checked in both
        // lists.
        Sql("UPDATE CASAMENTO SET SITUACAOREGISTRO = 'C', DATAPROCESSO = '2026-04-01' WHERE PROCESSO = 6");
    }
    // The colours the grid model gives the row of that process.
    static std::pair<QColor, QColor> Cores(TFrmProcessoCasamento& f, int p_Processo)
    {
        // Fatal assertions only work in functions returning void, so a missing model is recorded
        // as a failure and then answered with an empty pair instead of being dereferenced.
        TModeloGrid* m = ModeloGridDe(*f.cxGrdConsulta);
        EXPECT_NE(m, nullptr);
        if (!m)
            return {};
        const int coluna = m->ColunaDoCampo("PROCESSO");
        for (int r = 0; r < m->rowCount(); ++r) {
            const QModelIndex i = m->index(r, coluna);
            // The row is found by its process number, so sorting does not matter. A colour role
            // the model leaves unset arrives as an invalid QColor.
            if (m->data(i, Qt::DisplayRole).toInt() == p_Processo)
                return {m->data(i, Qt::ForegroundRole).value<QColor>(), m->data(i, Qt::BackgroundRole).value<QColor>()};
        }
        // Without this failure an absent process would look like a row without colours, and the
        // check of process 1 would pass on it.
        ADD_FAILURE() << "processo " << p_Processo;
        return {};
    }
};

TEST_F(ModosProcessoCasamentoTest, EachModeListsShowsAndColoursItsOwnRows)
{
    GravaProcessos();
    TFrmProcessoCasamento& p = Abre(TFrmProcessoCasamento::FORM_PROCESSO);
    TFrmProcessoCasamento& r = Abre(TFrmProcessoCasamento::FORM_REGISTRO);
    p.RdGrpFiltroSituacao->DefineItemIndex(4);
    Lista(p);
    Lista(r, "%");

    // Each flag has opposite values in the two rows, so a form that ignored its mode fails on one
    // of them.
    const struct {
        const char* caso;
        TFrmProcessoCasamento& f;
        QString titulo;
        QList<int> linhas;
        bool novo, filtro, abaRegistro, botoesProcesso, acoesRegistro, acoesProcesso, documentosNoMenu;
    } modos[] = {
        {"process", p, "Processo de Casamento", {1, 2, 3, 4}, true, true, false, true, false, true, false},
        {"registration", r, "Registro de Casamento", {5, 6}, false, false, true, false, true, false, true},
    };
    for (const auto& m : modos) {
        SCOPED_TRACE(m.caso);
        TFrmProcessoCasamento& f = m.f;
        EXPECT_EQ(f.windowTitle(), m.titulo);
        EXPECT_EQ(f.LblTitulo->text(), m.titulo.toUpper());
        QList<int> linhas = Processos(f);
        // The order of the list is not under test, only which processes are in it.
        std::sort(linhas.begin(), linhas.end());
        EXPECT_EQ(linhas, m.linhas);
        EXPECT_EQ(f.ActnIncluir->isEnabled(), m.novo);
        EXPECT_EQ(f.btnActnIncluir->isVisible(), m.novo);
        EXPECT_EQ(f.JvCptnPnlFiltro->isVisible(), m.filtro);
        EXPECT_EQ(f.PgCntrlPrincipal->isTabVisible(f.PgCntrlPrincipal->indexOf(f.TbShtRegistro)), m.abaRegistro);
        EXPECT_EQ(f.PgCntrlBotoesProcesso_Casamento->currentWidget(),
                  m.botoesProcesso ? f.TbShtBotoesProcesso : f.TbShtBotoesCasamento);
        // These are hidden in the other mode, not just disabled. The object name goes into the
        // message because one expectation serves the whole loop.
        for (QAction* a : {f.ActnGerarTermo, f.ActnGerarCertidao, f.Actn2ViaCertidao, f.ActnDesfazerCasamento,
                           f.ActnNumeracaoManual, f.ActnComunicacaoNoivoNoiva, f.ActnControleSIRC, f.MnGerarMatricula})
            EXPECT_EQ(a->isVisible(), m.acoesRegistro) << a->objectName().toStdString();
        for (QAction* a : {f.ActnExcluirProcesso, f.ActnSituacaoProcesso, f.ActnNumLivroEdital})
            EXPECT_EQ(a->isVisible(), m.acoesProcesso) << a->objectName().toStdString();
        EXPECT_EQ(f.ActnGerarCasamento->isEnabled(), m.acoesProcesso);
        // The two change actions exclude each other: ActnAlterar works in process mode,
        // ActnAlterarCasamento and its button in registration mode.
        EXPECT_EQ(f.ActnAlterar->isEnabled(), m.novo);
        EXPECT_EQ(f.JvNavPanelBtnAlterarCasamento->isVisible(), !m.novo);
        EXPECT_EQ(f.ActnAlterarCasamento->isEnabled(), !m.novo);
        // In both modes the import stays in view but cannot be triggered.
        EXPECT_FALSE(f.ActnImportarProcessoXML->isEnabled());
        EXPECT_TRUE(f.ActnImportarProcessoXML->isVisible());
        EXPECT_EQ(f.MnDocumentosProcesso->actions().isEmpty(), !m.documentosNoMenu);
        // Whatever is on the list page, "Gerar Termo" follows it; never on the data page.
        EXPECT_EQ(f.ActnGerarTermo->isEnabled(), m.acoesRegistro);
    }

    // The status button: the active rows, then the cancelled and sent ones, then all.
    auto visiveis = [&p] {
        // Read from the grid model because Processos gives a different answer: it returned 1 to 4
        // above while the grid shows process 1 alone.
        QList<int> l;
        TModeloGrid* m = ModeloGridDe(*p.cxGrdConsulta);
        // A missing model ends the loop at once, and the empty list then fails the comparison
        // instead of crashing.
        for (int r = 0; m && r < m->rowCount(); ++r)
            l << m->data(m->index(r, m->ColunaDoCampo("PROCESSO"))).toInt();
        std::sort(l.begin(), l.end());
        return l;
    };
    EXPECT_EQ(visiveis(), QList<int>{1});
    p.BtnAtivos_Inativos->show();
    EXPECT_EQ(p.PMnAtivos_Inativos->actions().at(1)->text(), "Cancelados / Enviados Outra Serventia");
    // Process 2 is cancelled and 3 was sent away. Process 4, with 'P', belongs neither here nor to
    // the active rows and appears only under all.
    p.MnRegistrosInativosClick(nullptr);
    EXPECT_EQ(visiveis(), (QList<int>{2, 3}));
    p.MnRegistrosTodosClick(nullptr);
    EXPECT_EQ(visiveis(), (QList<int>{1, 2, 3, 4}));

    // The list's colours by the row's situation, read from the grid model.
    const QColor navy(0, 0, 128);
    // An active row has no colours of its own, so both roles come back invalid.
    EXPECT_EQ(Cores(p, 1), std::make_pair(QColor(), QColor()));
    EXPECT_EQ(Cores(p, 2).first, QColor(Qt::red));
    EXPECT_EQ(Cores(p, 3), std::make_pair(navy, QColor(255, 255, 147)));
    EXPECT_EQ(Cores(p, 4), std::make_pair(QColor(Qt::white), QColor(255, 128, 0)));
    // If process 6 is missing, the loop above has already reported it; the guard avoids a second
    // failure from Cores.
    if (Processos(r).contains(6)) {
        EXPECT_EQ(Cores(r, 6).first, QColor(Qt::red));
    }
    EXPECT_EQ(Aparencia::Cor(TFrmProcessoCasamento::COR_FUNDO_PAGINAS), QColor(243, 245, 247));
    // The constant and the page are checked separately, so a page that stops using the constant
    // fails too.
    EXPECT_EQ(p.TbshtNoivo->palette().color(QPalette::Window), QColor(243, 245, 247));
}

TEST_F(ModosProcessoCasamentoTest, TheFilterPanelFoldsOpensAndIsPassedOverWhileFolded)
{
    TFrmProcessoCasamento& r = Abre(TFrmProcessoCasamento::FORM_REGISTRO);
    // Without the filter the bar is 34 high, the same height the process form reaches when its
    // panel is folded.
    EXPECT_FALSE(r.JvCptnPnlFiltro->isVisible());
    EXPECT_EQ(r.PnlPesquisa()->height(), 34);

    TFrmProcessoCasamento& p = Abre(TFrmProcessoCasamento::FORM_PROCESSO);
    TPainelLegenda& painel = *p.JvCptnPnlFiltro;
    const QStringList minimizar{"minimizar", "ajuda"}, maximizar{"maximizar", "ajuda"};
    // Created open under the search fields, at its own height.
    ASSERT_GT(p.gv_FiltroHeight, 34);
    EXPECT_EQ(Tag(&painel), 1);
    EXPECT_EQ(painel.Botoes(), minimizar);
    EXPECT_EQ(painel.height(), p.gv_FiltroHeight);
    // The extra 38 is room for the search fields above the panel: a panel 100 high needs a bar of
    // 138.
    EXPECT_EQ(p.PnlPesquisa()->height(), p.gv_FiltroHeight + 38);
    EXPECT_TRUE(p.RdGrpFiltroSituacao->isVisible());
    EXPECT_GT(painel.y(), p.LbldEdtPesquisarPorCadastro->geometry().bottom());

    // Folded: only its title, before the search fields, and the bar 34 high.
    painel.BtnMinimizar->click();
    // Layout work may still be queued after the click, so the events are processed before any
    // geometry is read.
    QApplication::processEvents();
    EXPECT_EQ(Tag(&painel), 0);
    EXPECT_EQ(painel.Botoes(), maximizar);
    EXPECT_EQ(painel.size(), QSize(180, 18));
    EXPECT_EQ(p.PnlPesquisa()->height(), 34);
    EXPECT_FALSE(p.RdGrpFiltroSituacao->isVisible());
    EXPECT_LT(painel.geometry().right(), p.LbldEdtPesquisarPorCadastro->x());
    EXPECT_GE(p.LbldEdtPesquisarPorCadastro->y(), 0);

    // The help button explains both buttons.
    Gravador().Limpa();
    painel.BtnAjuda->click();
    // Fatal, because the next check indexes the list.
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Mensagens()[0], "Clique no botão [-] para minimizar a janela de filtro\r\n"
                                           "Clique no botão [■] para maximizar a janela de filtro");
    EXPECT_EQ(Tag(&painel), 0);

    // Entering it while folded passes the focus on, forwards with Tab and
    // backwards with Shift+Tab, never stopping inside it.
    p.activateWindow();
    // Qt reports a focus widget only for the active window, so the form is made active before
    // focus is followed.
    QApplication::setActiveWindow(&p);
    // A place where Tab may really stop: outside the panel, visible, enabled and accepting Tab
    // focus.
    auto focavel = [&painel](QWidget* w) {
        return w != &painel && !painel.isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
               (w->focusPolicy() & Qt::TabFocus);
    };
    // The nearest stop on each side is searched from the panel's own buttons, so the test does not
    // depend on which fields surround it. The focus chain is a ring, so these loops need at least
    // one such widget to end.
    QWidget* antes = painel.BtnMaximizar->previousInFocusChain();
    while (!focavel(antes))
        antes = antes->previousInFocusChain();
    QWidget* depois = painel.BtnAjuda->nextInFocusChain();
    while (!focavel(depois))
        depois = depois->nextInFocusChain();
    auto tecla = [](QWidget* w, int p_Tecla, Qt::KeyboardModifiers p_Mod) {
        QKeyEvent e(QEvent::KeyPress, p_Tecla, p_Mod);
        QApplication::sendEvent(w, &e);
        QApplication::processEvents();
    };
    // A neutral reason, so that placing the focus is not itself taken for a Tab step.
    antes->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), antes);
    tecla(antes, Qt::Key_Tab, Qt::NoModifier);
    EXPECT_EQ(QApplication::focusWidget(), depois);
    // Qt delivers Shift+Tab as Key_Backtab, so the test sends that key with the modifier.
    tecla(depois, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), antes);

    // Open again: the same Tab stops in the panel.
    painel.BtnMaximizar->click();
    QApplication::processEvents();
    EXPECT_EQ(Tag(&painel), 1);
    EXPECT_EQ(painel.height(), p.gv_FiltroHeight);
    EXPECT_EQ(p.PnlPesquisa()->height(), p.gv_FiltroHeight + 38);
    EXPECT_TRUE(p.RdGrpFiltroSituacao->isVisible());
    // The starting widget lies outside the panel, so it is still a valid stop after unfolding;
    // only the destination of Tab changes.
    antes->setFocus(Qt::OtherFocusReason);
    tecla(antes, Qt::Key_Tab, Qt::NoModifier);
    EXPECT_TRUE(painel.isAncestorOf(QApplication::focusWidget()));
}

}  // namespace
