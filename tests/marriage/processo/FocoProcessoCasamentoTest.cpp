// The focus moves of the marriage form between its pages: leaving a field
// with Enter/Tab or Shift+Tab, and the keys of the process memos.
#include "tests/marriage/processo/FormCasamento.h"

#include <QKeyEvent>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

class FocoProcessoCasamentoTest : public TFormCasamentoTeste {
protected:
    // Delivers the key press straight to the widget and returns once it has been handled, so the
    // page and the focus can be checked on the next line.
    static void Tecla(QWidget* p_Campo, int p_Tecla, Qt::KeyboardModifiers p_Mod = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, p_Tecla, p_Mod);
        QApplication::sendEvent(p_Campo, &e);
    }
};

TEST_F(FocoProcessoCasamentoTest, LeavingAFieldShowsTheTargetsPageAndFocusesIt)
{
    TFrmProcessoCasamento& f = Abre(TFrmProcessoCasamento::FORM_PROCESSO);
    f.activateWindow();
    // QApplication::focusWidget answers null while the application has no active window, and the
    // focus checks below would then fail whatever the form did.
    QApplication::setActiveWindow(&f);
    // The moves need an entry in progress. The end of the test repeats one of them while browsing
    // and expects no move.
    f.ActnIncluir->trigger();
    ASSERT_EQ(f.go_Operacao, opInclusao);
    TPaginaParte& o = f.PaginaNoivo;
    TPaginaParte& a = f.PaginaNoiva;
    // A null subPagina means that the inner page is not checked. enterTab is true for Enter or Tab
    // and false for Shift+Tab.
    const struct {
        const char* caso;
        QWidget* campo;
        bool enterTab;
        QWidget *pagina, *subPagina, *destino;
    } casos[] = {
        {"groom's name, forward", o.Nome, true, f.TbshtNoivo, nullptr, o.ECivil},
        {"groom's name, back", o.Nome, false, f.TbshtProcesso, nullptr, f.QZ_DateEdit_DataProcesso},
        {"groom's telephone, forward", o.Telefone, true, f.TbshtNoivo, o.TbShtDocumentos,
         o.Documentos->QZ_MaskEdit_LivroCertidao},
        {"groom's e-mail, forward", o.Documentos->QZ_TextEdit_Email, true, f.TbshtNoivo, o.TbShtPai,
         o.Pai->QZ_TextEdit_Nome},
        {"groom's mother's identity, forward", o.Mae->QZ_TextEdit_Identidade, true, f.TbshtNoiva, nullptr, a.Nome},
        {"bride's name, back", a.Nome, false, f.TbshtNoivo, o.TbShtMae, o.Mae->QZ_TextEdit_Identidade},
        {"bride's father's name, back", a.Pai->QZ_TextEdit_Nome, false, f.TbshtNoiva, a.TbShtDocumentos,
         a.Documentos->QZ_TextEdit_Email},
        {"bride's mother's identity, forward", a.Mae->QZ_TextEdit_Identidade, true, f.TbshtProcesso, nullptr,
         f.QZ_DateEdit_DataProcesso},
        {"process date, back", f.QZ_DateEdit_DataProcesso, false, f.TbshtNoiva, a.TbShtMae,
         a.Mae->QZ_TextEdit_Identidade},
        {"process date, forward", f.QZ_DateEdit_DataProcesso, true, f.TbshtProcesso, nullptr, f.QZ_DateEdit_DataEdital},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Starts from a page other than the expected one, so that arriving there proves a move:
        // from the process page when the groom's is expected, otherwise from the groom's.
        f.PgCntrlPrincipal->setCurrentWidget(c.pagina == f.TbshtNoivo ? f.TbshtProcesso : f.TbshtNoivo);
        f.SaidaCampo(c.campo, c.enterTab, !c.enterTab);
        EXPECT_EQ(f.PgCntrlPrincipal->currentWidget(), c.pagina);
        if (c.subPagina) {
            // Both parties have inner tabs of their own. The rows with an inner page lead to the
            // groom's or the bride's page, so testing for the groom's is enough to choose.
            QTabWidget* sub = c.pagina == f.TbshtNoivo ? o.PgCntrlDados : a.PgCntrlDados;
            EXPECT_EQ(sub->currentWidget(), c.subPagina);
        }
        EXPECT_EQ(QApplication::focusWidget(), c.destino);
    }

    // The memos move on their own keys.
    const struct {
        const char* caso;
        QPlainTextEdit* memo;
        int tecla;
        Qt::KeyboardModifiers mod;
        QString tipo;
        QWidget *pagina, *destino;
    } teclas[] = {
        {"process witnesses, Shift+Tab", f.MemoTestProcesso, Qt::Key_Backtab, Qt::ShiftModifier, "C", f.TbshtNoiva,
         a.Telefone},
        {"process witnesses, Enter", f.MemoTestProcesso, Qt::Key_Return, Qt::NoModifier, "C", f.TbshtProcesso,
         f.MemoTestCasamento},
        {"ceremony witnesses, Tab, civil", f.MemoTestCasamento, Qt::Key_Tab, Qt::NoModifier, "C", f.TbshtNoivo, o.Nome},
        {"ceremony witnesses, Tab, stable union", f.MemoTestCasamento, Qt::Key_Tab, Qt::NoModifier, "U",
         f.TbshtProcesso, f.PnlPesquisaUEJuiz->PesquisaComboEdit},
        {"ceremony witnesses, Shift+Tab", f.MemoTestCasamento, Qt::Key_Backtab, Qt::ShiftModifier, "C",
         f.TbshtProcesso, f.MemoTestProcesso},
        {"observations, Enter", f.MemoObs, Qt::Key_Enter, Qt::NoModifier, "C", f.TbshtNoivo, o.Nome},
    };
    for (const auto& t : teclas) {
        SCOPED_TRACE(t.caso);
        f.QZ_ComboSelecao_TipoCasamento->SetTexto(t.tipo, 0);
        f.PgCntrlPrincipal->setCurrentWidget(f.TbshtProcesso);
        // The memo's parent is its inner page. Both pages must be in front before setFocus, since
        // a widget on a hidden page does not take the focus.
        f.PgCntrlDadosProcesso->setCurrentWidget(t.memo->parentWidget());
        t.memo->setFocus();
        Tecla(t.memo, t.tecla, t.mod);
        EXPECT_EQ(f.PgCntrlPrincipal->currentWidget(), t.pagina);
        EXPECT_EQ(QApplication::focusWidget(), t.destino);
    }

    // Browsing moves nothing.
    f.ActnCancelar->trigger();
    ASSERT_EQ(f.go_Operacao, opConsulta);
    f.PgCntrlPrincipal->setCurrentWidget(f.TbshtNoivo);
    // The same call as "groom's name, back" in the first table, which led to the process page
    // during the entry. Here the page must stay.
    f.SaidaCampo(o.Nome, false, true);
    EXPECT_EQ(f.PgCntrlPrincipal->currentWidget(), f.TbshtNoivo);
}

}  // namespace
