// The marriage form as the program opens it, through its own wiring and the
// real login window, on a database made by criabanco: the two ribbon actions
// give its two modes, and a new process starts with the same-sex question.
#include "marriage/casamento/CasamentoCTR.h"
#include "marriage/processo/FrmProcessoCasamento.h"
#include "marriage/processo/FrmSelecaoCasamentoHomoafetivo.h"
#include "registers/clientes/GrupoOpcoes.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/PainelLegenda.h"
#include "tests/programa/ProgramaReal.h"
#include "users/control/UserControl.h"
#include "users/host/FrmUserControl.h"

#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Each test logs in with Entra, opens the form through AbreCasamento and then works it by its own
// actions and buttons. Dialogs raised on the way are answered by the callback a test puts in
// m_Outros, which captures that test's locals by reference, so it is set just before the triggers
// and cleared after them.
class ProgramaCasamentoTest : public TProgramaReal {
protected:
    // Gives null when the tab opened by p_Acao is not this form class, so callers have to check
    // the result. The texts are tested with EXPECT because gtest's ASSERT macros need a function
    // returning void.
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
        // The names come out in catalogue order and QStringList equality is order-sensitive, so an
        // expected list must follow that order too. A catalogue name that matches neither an
        // action nor a widget of the form is skipped.
        QStringList l;
        for (const QString& c : m_Programa->Usuarios()->UserControlDUXOR()->ExtraRights.ComponentesDoFormulario(f.objectName())) {
            if (auto* a = f.findChild<QAction*>(c)) {
                if (!a->isVisible()) {
                    l << c;
                    EXPECT_FALSE(a->isEnabled()) << c.toStdString();
                }
            } else if (auto* w = f.findChild<QWidget*>(c)) {
                // isHidden reports an explicit hide, while isVisible is also false for a widget
                // whose parent is not on screen. With isVisible, controls on a tab page that is
                // not current would be counted as hidden by the mode.
                if (w->isHidden())
                    l << c;
            }
        }
        return l;
    }
    static bool PaginaVisivel(TFrmProcessoCasamento& f, QWidget* p_Pagina)
    {
        // This asks whether the tab is offered, not whether it is the current one. A page that is
        // not in the tab control gives index -1, for which Qt answers false.
        return f.PgCntrlPrincipal->isTabVisible(f.PgCntrlPrincipal->indexOf(p_Pagina));
    }
};

TEST_F(ProgramaCasamentoTest, TheTwoRibbonActionsOpenTheProcessAndTheRegistrationModes)
{
    // An ASSERT, since nothing below can run without the login; on failure the recorded texts are
    // printed, joined by bars.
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
                           "Actn2ViaCertidaoCRC", "ControledeenvioaoSIRC1"}));

    // The process form stays open while the second action runs, so both modes exist side by side
    // and can be compared at the end.
    TFrmProcessoCasamento* registro = AbreCasamento("Action4");
    EXPECT_EQ(Escondidos(*registro), QStringList{"ActnExcluirProcesso"});
    ASSERT_NE(registro, nullptr);
    // The two actions must give separate instances of the same class; a shared one would have its
    // gv_TipoCadastro changed under the first tab.
    EXPECT_NE(registro, processo);
    EXPECT_EQ(registro->windowTitle(), QStringLiteral("Registro de Casamento"));
    EXPECT_EQ(registro->LblTitulo->text(), QStringLiteral("REGISTRO DE CASAMENTO"));
    EXPECT_EQ(registro->gv_TipoCadastro, TTipoCadastro::tcCasamento);
    EXPECT_TRUE(PaginaVisivel(*registro, registro->TbShtRegistro));
    // The enabled actions are the reverse of process mode: there ActnIncluir was on and
    // ActnAlterarCasamento off.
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
        // Other dialogs are refused without being counted, so perguntas measures the same-sex
        // question alone.
        if (!d)
            return int(QDialog::Rejected);
        ++perguntas;
        // The choice must be made before the OK click. Index 1 is the answer that leaves
        // HOMOAFETIVO at "N" and the bride page's sex at "F", as checked below.
        d->RdGrpCasamentoHomofetivo->DefineItemIndex(1);
        d->BtnOk->click();
        return d->result();
    };
    Gravador().Limpa();
    f->ActnIncluir->trigger();
    QApplication::processEvents();
    m_Outros = nullptr;
    // Exactly one: 0 would mean the question was skipped, 2 that it was asked again.
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(f->go_Operacao, opInclusao) << Textos().join("|").toStdString();
    EXPECT_EQ(f->PgCntrlPrincipal->currentWidget(), f->TbshtNoivo);
    EXPECT_EQ(f->Casamento().HOMOAFETIVO, "N");
    EXPECT_EQ(f->PaginaNoiva.Sexo->GetSigla(), "F");
    // Cancelling must also take the form out of inclusion, not merely close the question.
    f->ActnCancelar->trigger();
    QApplication::processEvents();
    EXPECT_NE(f->go_Operacao, opInclusao);
}

// The process list's three dialogs open from the form's own actions, on
// the chosen process, in the real program; each is grabbed to a picture
// (in CARTORIO_TELAS when set) to be looked at.
TEST_F(ProgramaCasamentoTest, TheListActionsOpenTheGenerationTheSituationAndTheProclamationDialogs)
{
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    // Matching on the key lets this work whether or not locality 1 already exists.
    Sql("UPDATE OR INSERT INTO LOCALIDADE (CODLOCALIDADE, NOMELOCALIDADE, STATUS) VALUES (1, 'SEDE', 'A') "
        "MATCHING (CODLOCALIDADE)");
    Sql("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO) VALUES (41, 'JOSE DA SILVA')");
    Sql("INSERT INTO NOIVA (CODNOIVA, NOMENOIVA) VALUES (41, 'MARIA DE SOUZA')");
    // The process joins the rows above by their codes: groom 41, bride 41, locality 1.
    Sql("INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA, CODLOCALIDADE, TIPOREGISTRO, TIPOCASAMENTO, "
        "SITUACAOREGISTRO, DATAPROCESSO, DATACASAMENTO, HORACASAMENTO, GRATUITO, COMUNITARIO, HAB_OUTRA_SERVENTIA, "
        "CASA_OUTRA_SERVENTIA, EDITAL_OUTRA_SERVENTIA, NOMELOCALCASAMENTO) VALUES (41, 41, 41, 1, 'R', 'C', 'A', "
        "'2026-04-01', '2026-05-20', '14:30', 'N', 'N', 'N', 'N', 'N', 'NO CARTÓRIO')");
    TFrmProcessoCasamento* f = AbreCasamento("ActnProcessoCasamento");
    ASSERT_NE(f, nullptr);
    f->SpdBtnLocalizar->click();
    QApplication::processEvents();
    // The dialogs act on the process chosen in this list, so an unopened or empty result ends the
    // test here.
    ASSERT_TRUE(f->CDSConsulta().Ativo());
    ASSERT_FALSE(f->CDSConsulta().Vazio());

    const QString pasta = qEnvironmentVariableIsSet("CARTORIO_TELAS") ? qEnvironmentVariable("CARTORIO_TELAS")
                                                                        : QDir::tempPath();
    QStringList abertos;
    m_Outros = [&](QDialog& p_Janela) {
        abertos << QString::fromLatin1(p_Janela.metaObject()->className());
        p_Janela.show();
        // Showing a window can queue further layout and paint events, so several passes run before
        // the picture is taken.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        EXPECT_FALSE(p_Janela.windowTitle().isEmpty()) << abertos.last().toStdString();
        p_Janela.grab().save(pasta + QStringLiteral("/") + abertos.last() + QStringLiteral(".png"));
        p_Janela.close();
        // The form is told the dialog was dismissed, so it goes on as after a cancel.
        return int(QDialog::Rejected);
    };
    // The order here fixes the order of the first three names in abertos.
    for (QAction* a : {f->ActnGerarCasamento, f->ActnSituacaoProcesso, f->ActnNumLivroEdital}) {
        SCOPED_TRACE(a->objectName().toStdString());
        Gravador().Limpa();
        EXPECT_TRUE(a->isEnabled());
        a->trigger();
        QApplication::processEvents();
        for (const QString& t : Textos())
            EXPECT_FALSE(t.contains("Erro")) << t.toStdString();
    }
    // The ceremony agenda opens from the process buttons and from the data page.
    for (const char* nome : {"BtnAgendaCasamentos", "BtnAgenda"}) {
        SCOPED_TRACE(nome);
        auto* b = f->findChild<QPushButton*>(QString::fromLatin1(nome));
        ASSERT_NE(b, nullptr);
        b->click();
        QApplication::processEvents();
    }
    m_Outros = nullptr;
    // Three actions and two buttons give five entries; the agenda appears twice because both
    // buttons open the same class. An extra dialog would also fail this.
    EXPECT_EQ(abertos, (QStringList{"TFrmGerarCasamento", "TFrmSituacaoProcessoCasamento", "TFrmNumLivroEdital",
                                    "TFrmAgendaCasamentos", "TFrmAgendaCasamentos"}));
    // The search page itself, its situation filter open, then folded to its title.
    f->grab().save(pasta + QStringLiteral("/TFrmProcessoCasamento_consulta.png"));
    f->JvCptnPnlFiltro->BtnMinimizar->click();
    // The fold is given time to settle before the height is read and the second picture taken.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_EQ(f->JvCptnPnlFiltro->height(), 18);
    f->grab().save(pasta + QStringLiteral("/TFrmProcessoCasamento_consulta_recolhido.png"));
}

}  // namespace
