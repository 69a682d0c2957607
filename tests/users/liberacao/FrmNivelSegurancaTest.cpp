// The security levels form under the offscreen platform, driven by its widgets' names.
#include "core/state/UsuarioLogado.h"
#include "tests/registers/ComBancoRegistros.h"
#include "users/audit/AuditoriaCadastro.h"
#include "users/liberacao/FrmNivelSeguranca.h"
#include "users/liberacao/UC_NivelSegurancaCTR.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Opens the real form over the test database as an administrator. Tests select a level, trigger
// the form's actions and compare the stored row.
class FrmNivelSegurancaTest : public TTesteRegistros {
protected:
    void SetUp() override
    {
        TTesteRegistros::SetUp();
        Gravador().Instala();
        TFrmNivelSeguranca::Registra();
        // Installed before a form is opened, so that saving a level leaves the audit row the first
        // test counts.
        InstalaAuditoriaCadastro();
        TUsuarioLogado::UCIdUser = 7;
        TUsuarioLogado::AdministradorSistema = true;
    }
    void TearDown() override
    {
        // The form is destroyed and the pending events run while the base fixture is still up; its
        // TearDown comes last.
        m_Form.reset();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        // These are static and outlive the fixture, so they are reset for the tests that follow.
        TUsuarioLogado::UCIdUser = 0;
        TUsuarioLogado::AdministradorSistema = false;
        TTesteRegistros::TearDown();
    }
    // Events are processed several times so that work queued by show(), and work which that queues
    // in turn, is done before the test touches a widget. The reference holds until m_Form is reset
    // or Abre is called again.
    TFrmNivelSeguranca& Abre()
    {
        m_Form = std::make_unique<TFrmNivelSeguranca>();
        m_Form->Cria();
        m_Form->show();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return *m_Form;
    }
    // Selects the level in the search grid, as a click on its row does.
    void Seleciona(int p_Nivel)
    {
        TDataSetMemoria& ds = m_Form->CDSConsulta();
        // Keeps the form's own columns and order and narrows the search to one key, so the level
        // asked for becomes the current row that Alterar opens.
        ds.DefineTextoComando(m_Form->gv_SQLConsulta_Select + ' ' + m_Form->gv_SQLConsulta_From +
                              QStringLiteral(" WHERE CODNIVEL = %1 ").arg(p_Nivel) + m_Form->gv_SQLConsulta_Order);
        ds.Abre();
        ASSERT_EQ(ds.QuantidadeRegistros(), 1);
    }
    QString Linha(int p_Nivel) const
    {
        // Joins the three columns in a fixed order: password, justification, kinds, as in
        // "S|N|C$E". In SQL a NULL in one of them makes the whole result NULL, so it can't pass
        // for a valid row.
        return Escalar(QStringLiteral("SELECT PEDESENHA || '|' || JUSTIFICA || '|' || SUPERVISOR FROM "
                                      "UC_NIVELSEGURANCA WHERE CODNIVEL = %1")
                           .arg(p_Nivel))
            .toString();
    }

    std::unique_ptr<TFrmNivelSeguranca> m_Form;
};

TEST_F(FrmNivelSegurancaTest, TickedKindsAreStoredInTheListsOrderAndTheGridNamesThem)
{
    TFrmNivelSeguranca& f = Abre();
    // Adding is closed even to the administrator set in SetUp.
    EXPECT_FALSE(f.ActnIncluir->isEnabled());
    Seleciona(7);
    f.ActnAlterar->trigger();
    ASSERT_EQ(f.go_Operacao, opEdicao);
    EXPECT_EQ(f.EdtDescricao->text(), QString("EXCLUSÃO DE ATO LANÇADO"));
    EXPECT_FALSE(f.EdtDescricao->isEnabled());
    EXPECT_EQ(f.LetrasMarcadas(), "C");
    // Ticked in addition to REGISTRO CIVIL, the level's C. The column still begins with C while
    // the grid's title begins with FINANCEIRO, so the two follow different orders.
    f.MarcaTipo("FINANCEIRO", true);
    f.MarcaTipo("ESCREVENTE", true);
    f.ChkBxPedeSenha->setChecked(true);
    f.ActnGravar->trigger();
    EXPECT_EQ(f.go_Operacao, opConsulta);
    EXPECT_EQ(Linha(7), "S|N|C$E");
    // One save gives one audit row, although the password flag and the kinds both changed.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_AUDITORIA WHERE TABELA = 'UC_NIVELSEGURANCA'").toInt(), 1);
    Seleciona(7);
    EXPECT_EQ(f.CDSConsulta().CampoPorNome("TITULOSUPERVISOR").ComoTexto(), QString("FINANCEIRO/REGISTRO CIVIL/ESCREVENTE/"));
}

TEST_F(FrmNivelSegurancaTest, TheSixForcedLevelsAlwaysAskForPasswordAndJustification)
{
    TFrmNivelSeguranca& f = Abre();
    Seleciona(58);
    f.ActnAlterar->trigger();
    EXPECT_TRUE(f.ChkBxPedeSenha->isChecked());
    EXPECT_FALSE(f.ChkBxPedeSenha->isEnabled());
    EXPECT_FALSE(f.ChkBxJustifica->isEnabled());
    // Qt lets code change a disabled box, so disabling it isn't enough: the save itself must put
    // both flags back to S.
    f.ChkBxPedeSenha->setChecked(false);  // by any route
    f.ChkBxJustifica->setChecked(false);
    f.ActnGravar->trigger();
    EXPECT_EQ(Linha(58), "S|S|C");

    // Straight through the business object too.
    auto nivel = TUC_NivelSegurancaCTR::CarregaObjeto("60");
    std::unique_ptr<TUC_NivelSegurancaCTR> copia;
    // The copy is taken before the edits because Grava receives it beside the changed object. Of
    // the three changes, the kind T is kept and both N flags become S.
    TModel::CopyObject(*nivel, copia);
    nivel->PEDESENHA = "N";
    nivel->JUSTIFICA = "N";
    nivel->SUPERVISOR = "T";
    ASSERT_TRUE(Grava(*nivel, copia.get(), true));
    EXPECT_EQ(Linha(60), "S|S|T");
}

TEST_F(FrmNivelSegurancaTest, ALevelWithNoKindIsRefusedAndKeepsItsRow)
{
    TFrmNivelSeguranca& f = Abre();
    Seleciona(9);
    f.ActnAlterar->trigger();
    // C was the level's one kind, so nothing is left ticked. The save must give a message, stay in
    // edit mode and leave the row as it was.
    f.MarcaTipo("REGISTRO CIVIL", false);
    EXPECT_EQ(f.LetrasMarcadas(), "");
    f.ActnGravar->trigger();
    EXPECT_FALSE(Gravador().mensagens.isEmpty());
    EXPECT_EQ(f.go_Operacao, opEdicao);
    EXPECT_EQ(Linha(9), "N|N|C");
}

TEST_F(FrmNivelSegurancaTest, OnlyAdministratorsAlterAndNobodyAddsALevel)
{
    TUsuarioLogado::AdministradorSistema = false;
    TFrmNivelSeguranca& f = Abre();
    Seleciona(9);
    EXPECT_FALSE(f.ActnAlterar->isEnabled());
    EXPECT_FALSE(f.LiberadoIncluirAlterar(opEdicao));
    EXPECT_FALSE(f.LiberadoIncluirAlterar(opInclusao));
    // Triggering a disabled action does nothing in Qt, so the form stays in consultation.
    f.ActnAlterar->trigger();
    f.ActnIncluir->trigger();
    EXPECT_EQ(f.go_Operacao, opConsulta);
    const int niveis = Escalar("SELECT COUNT(*) FROM UC_NIVELSEGURANCA").toInt();
    EXPECT_EQ(niveis, 30);
    // The right is given back with the form still open, to show that adding is refused for
    // everyone and not for lack of that right.
    TUsuarioLogado::AdministradorSistema = true;
    EXPECT_FALSE(f.LiberadoIncluirAlterar(opInclusao));
}

}  // namespace
