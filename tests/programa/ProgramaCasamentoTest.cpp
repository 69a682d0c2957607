// The marriage form as the program opens it, through its own wiring and the
// real login window, on a database made by criabanco: the two ribbon actions
// give its two modes, and a new process starts with the same-sex question.
#include "marriage/casamento/CasamentoCTR.h"
#include "marriage/processo/FrmProcessoCasamento.h"
#include "marriage/processo/FrmSelecaoCasamentoHomoafetivo.h"
#include "registers/clientes/GrupoOpcoes.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "tests/programa/ProgramaReal.h"
#include "users/control/UserControl.h"
#include "users/host/FrmUserControl.h"

#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

class ProgramaCasamentoTest : public TProgramaReal {
protected:
    TFrmProcessoCasamento* AbreCasamento(const QString& p_Acao)
    {
        Gravador().Limpa();
        auto* f = dynamic_cast<TFrmProcessoCasamento*>(AbreAba(p_Acao));
        for (const QString& t : Textos())
            EXPECT_FALSE(t.contains("Erro") || t.contains("não disponível")) << t.toStdString();
        return f;
    }
    // The components of the form's rights catalogue that the mode hides (and disables).
    QStringList Escondidos(TFrmProcessoCasamento& f) const
    {
        QStringList l;
        for (const QString& c : m_Programa->Usuarios()->UserControlDUXOR()->ExtraRights.ComponentesDoFormulario(f.objectName())) {
            if (auto* a = f.findChild<QAction*>(c)) {
                if (!a->isVisible()) {
                    l << c;
                    EXPECT_FALSE(a->isEnabled()) << c.toStdString();
                }
            } else if (auto* w = f.findChild<QWidget*>(c)) {
                if (w->isHidden())
                    l << c;
            }
        }
        return l;
    }
    static bool PaginaVisivel(TFrmProcessoCasamento& f, QWidget* p_Pagina)
    {
        return f.PgCntrlPrincipal->isTabVisible(f.PgCntrlPrincipal->indexOf(p_Pagina));
    }
};

TEST_F(ProgramaCasamentoTest, TheTwoRibbonActionsOpenTheProcessAndTheRegistrationModes)
{
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();

    TFrmProcessoCasamento* processo = AbreCasamento("ActnProcessoCasamento");
    ASSERT_NE(processo, nullptr);
    EXPECT_EQ(processo->windowTitle(), QStringLiteral("Processo de Casamento"));
    EXPECT_EQ(processo->gv_TipoCadastro, TTipoCadastro::tcProcesso);
    EXPECT_FALSE(PaginaVisivel(*processo, processo->TbShtRegistro));
    EXPECT_TRUE(processo->ActnIncluir->isEnabled());
    EXPECT_FALSE(processo->ActnAlterarCasamento->isEnabled());
    EXPECT_EQ(processo->PgCntrlBotoesProcesso_Casamento->currentWidget(), processo->TbShtBotoesProcesso);

    // Every right is given: only the registration's actions are hidden, by the mode.
    EXPECT_EQ(Escondidos(*processo),
              (QStringList{"ActnGerarTermo", "ActnGerarCertidao", "ActnAverbacao", "Actn2ViaCertidao",
                           "Actn2ViaCertidaoReduzida", "ActnCertidaoInteiroTeor", "ActnSituacaoRegistro",
                           "ActnNumeracaoManual", "ActnDesfazerCasamento", "ActnAlterarCasamento",
                           "Actn2ViaCertidaoCRC"}));

    TFrmProcessoCasamento* registro = AbreCasamento("Action4");
    EXPECT_EQ(Escondidos(*registro), QStringList{"ActnExcluirProcesso"});
    ASSERT_NE(registro, nullptr);
    EXPECT_NE(registro, processo);
    EXPECT_EQ(registro->windowTitle(), QStringLiteral("Registro de Casamento"));
    EXPECT_EQ(registro->LblTitulo->text(), QStringLiteral("REGISTRO DE CASAMENTO"));
    EXPECT_EQ(registro->gv_TipoCadastro, TTipoCadastro::tcCasamento);
    EXPECT_TRUE(PaginaVisivel(*registro, registro->TbShtRegistro));
    EXPECT_FALSE(registro->ActnIncluir->isEnabled());
    EXPECT_FALSE(registro->ActnAlterar->isEnabled());
    EXPECT_TRUE(registro->ActnAlterarCasamento->isEnabled());
    EXPECT_EQ(registro->PgCntrlBotoesProcesso_Casamento->currentWidget(), registro->TbShtBotoesCasamento);
    // Each tab keeps its own mode.
    EXPECT_EQ(processo->gv_TipoCadastro, TTipoCadastro::tcProcesso);
}

TEST_F(ProgramaCasamentoTest, ANewProcessAsksTheSameSexQuestionAndStartsOnTheGroom)
{
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    TFrmProcessoCasamento* f = AbreCasamento("ActnProcessoCasamento");
    ASSERT_NE(f, nullptr);

    int perguntas = 0;
    m_Outros = [&](QDialog& p_Janela) {
        auto* d = qobject_cast<TFrmSelecaoCasamentoHomoafetivo*>(&p_Janela);
        if (!d)
            return int(QDialog::Rejected);
        ++perguntas;
        d->RdGrpCasamentoHomofetivo->DefineItemIndex(1);
        d->BtnOk->click();
        return d->result();
    };
    Gravador().Limpa();
    f->ActnIncluir->trigger();
    QApplication::processEvents();
    m_Outros = nullptr;
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(f->go_Operacao, opInclusao) << Textos().join("|").toStdString();
    EXPECT_EQ(f->PgCntrlPrincipal->currentWidget(), f->TbshtNoivo);
    EXPECT_EQ(f->Casamento().HOMOAFETIVO, "N");
    EXPECT_EQ(f->PaginaNoiva.Sexo->GetSigla(), "F");
    f->ActnCancelar->trigger();
    QApplication::processEvents();
    EXPECT_NE(f->go_Operacao, opInclusao);
}

}  // namespace
