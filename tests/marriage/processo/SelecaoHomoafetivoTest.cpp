// The same-sex question: however it is closed, the answer is "S" or "N",
// and a new process takes it.
#include "tests/marriage/processo/FormCasamento.h"

#include <QCloseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Checks the same-sex question alone and then as part of a new process. The first test builds a
// fresh dialog for each case, picks "Sim" or nothing, and leaves by the button or by closing. The
// second lets the fixture answer through m_Homoafetivo and counts the questions in m_Perguntas.
TEST(SelecaoHomoafetivo, EveryWayOfClosingGivesAnAnswer)
{
    const struct {
        const char* caso;
        bool sim;
        bool botaoOk;
        const char* resposta;
    } casos[] = {
        {"untouched, OK", false, true, "N"},
        {"untouched, close box", false, false, "N"},
        {"Sim, OK", true, true, "S"},
        {"Sim, close box", true, false, "S"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TFrmSelecaoCasamentoHomoafetivo d;
        EXPECT_EQ(d.windowTitle(), "Casamento Homoafetivo");
        EXPECT_EQ(d.RdGrpCasamentoHomofetivo->title(), " Casamento Homoafetivo?");
        // Index 1 goes with the answer "N" before anything is touched, so a dialog closed at once
        // still has an answer.
        EXPECT_EQ(d.RdGrpCasamentoHomofetivo->ItemIndex(), 1);
        EXPECT_EQ(d.gv_Casa_Homoafetivo, "N");
        d.show();
        if (c.sim)
            d.RdGrpCasamentoHomofetivo->Botao(0)->click();
        if (c.botaoOk) {
            d.BtnOk->click();
            EXPECT_EQ(d.result(), int(QDialog::Accepted));
        } else {
            d.close();
        }
        EXPECT_EQ(d.gv_Casa_Homoafetivo, c.resposta);
    }
}

class SelecaoNoProcessoTest : public TFormCasamentoTeste {};

TEST_F(SelecaoNoProcessoTest, ANewProcessAsksOnceAndSimMakesBothPartiesMale)
{
    for (bool sim : {false, true}) {
        SCOPED_TRACE(sim ? "Sim" : "Não");
        // Set before the new action is triggered, because the question is answered during that
        // call.
        m_Homoafetivo = sim;
        m_Perguntas = 0;
        TFrmProcessoCasamento& f = Abre(TFrmProcessoCasamento::FORM_PROCESSO);
        f.ActnIncluir->trigger();
        ASSERT_EQ(f.go_Operacao, opInclusao);
        EXPECT_EQ(m_Perguntas, 1);
        EXPECT_EQ(f.Casamento().HOMOAFETIVO, sim ? "S" : "N");
        EXPECT_EQ(f.cxRdGrpTipo_AtoHomoAfet->ItemIndex(), sim ? 0 : 1);
        EXPECT_EQ(f.PaginaNoivo.Sexo->GetSigla(), "M");
        EXPECT_EQ(f.PaginaNoiva.Sexo->GetSigla(), sim ? "M" : "F");
        EXPECT_EQ(f.PaginaNoiva.Sexo->isEnabled(), sim);
        // Ends the insertion, so that the next round starts a new process.
        f.ActnCancelar->trigger();
    }
}

}  // namespace
