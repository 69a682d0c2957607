// The letter models form under the offscreen platform: a new model is
// active, the chosen file is stored by name, and "Ver Modelo" shows the
// model found in MODELOS whatever the letter case on disk.
#include "core/state/InfoConexao.h"
#include "documents/oficios/FrmOficio_Modelos.h"
#include "documents/word/AbridorDocumento.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_TextEdit.h"
#include "tests/documents/AbridorGravador.h"
#include "tests/documents/ComFormCadastro.h"
#include "tests/documents/DocxTeste.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Fixture that makes the test's own folder the system folder and puts a recorder in the place of
// the document opener, so the test can read which path would be opened. Both settings are global:
// they go in after the base SetUp and come out before the base TearDown.
class FrmOficio_ModelosTest : public TTesteFormCadastro<TFrmOficio_Modelos> {
protected:
    void SetUp() override
    {
        TTesteFormCadastro::SetUp();
        TInfoConexao::PastaSistema = Pasta();
        DefineAbridorDocumento(&abridor);
    }
    void TearDown() override
    {
        // The pointer given in SetUp is to a member of this fixture, which is gone when the test
        // ends, so it is withdrawn here.
        DefineAbridorDocumento(nullptr);
        TInfoConexao::PastaSistema.clear();
        TTesteFormCadastro::TearDown();
    }
    TAbridorGravador abridor;
};

}  // namespace

TEST_F(FrmOficio_ModelosTest, NovoModeloAtivoArquivoPeloNomeEVerModelo)
{
    QDir().mkpath(Pasta() + QStringLiteral("MODELOS"));
    // The name is written in lower case on purpose. The form stores OFICIO_JUIZ.DOT, which on a
    // case-sensitive disk would not match this file by a plain comparison. Pasta() is joined
    // without a separator, so it must end in one.
    DocxTeste::Grava(Pasta() + QStringLiteral("MODELOS/oficio_juiz.dot"), DocxTeste::Paragrafo({QStringLiteral("#NUM#")}),
                     {}, true);
    TFrmOficio_Modelos& f = Abre();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Modelos de Ofícios"));

    // Nothing chosen in the grid: only the message.
    Controle<QPushButton>("BtnVerModelo")->click();
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, QStringLiteral("Nenhum modelo selecionado."));

    f.ActnIncluir->trigger();
    EXPECT_EQ(Controle<TQZ_ComboSelecao>("QZ_ComboSelecao_Status")->GetSigla(), QStringLiteral("A"));
    EXPECT_FALSE(Controle<TQZ_ComboSelecao>("QZ_ComboSelecao_Status")->isEnabled());
    QString pastaAberta;
    // Stands in for the file dialog. The answer lies outside MODELOS, so the test shows that the
    // folder is dropped and the name goes to upper case: "/outra/pasta/oficio_juiz.dot" becomes
    // "OFICIO_JUIZ.DOT".
    f.OpenDialogArquivo = [&](const QString& p_Pasta, const QString&) {
        pastaAberta = p_Pasta;
        return QStringLiteral("/outra/pasta/oficio_juiz.dot");
    };
    Controle<QPushButton>("cxButtonArqTermo")->click();
    EXPECT_EQ(pastaAberta, Pasta() + QStringLiteral("MODELOS"));
    EXPECT_EQ(Controle<TQZ_TextEdit>("QZ_TextEdit_NomeArq")->text(), QStringLiteral("OFICIO_JUIZ.DOT"));
    Controle<TQZ_TextEdit>("QZ_TextEdit_Descri")->setText(QStringLiteral("OFÍCIO AO JUIZ"));
    f.ActnGravar->trigger();
    EXPECT_EQ(Escalar("SELECT DESCRICAO || '|' || ARQUIVO || '|' || STATUS FROM MODELOOFICIO").toString(),
              QStringLiteral("OFÍCIO AO JUIZ|OFICIO_JUIZ.DOT|A"));

    f.ExibePagina(peGrid, nullptr);
    CarregaGrid();
    Gravador().Limpa();
    Controle<QPushButton>("BtnVerModelo")->click();
    EXPECT_TRUE(Gravador().mensagens.isEmpty()) << Gravador().mensagens.value(0).texto.toStdString();
    ASSERT_EQ(abridor.arquivos.size(), 1);
    // The path expected is the one on disk, not the stored upper-case name.
    EXPECT_EQ(abridor.arquivos[0], Pasta() + QStringLiteral("MODELOS/oficio_juiz.dot"));

    f.ActnAlterar->trigger();
    EXPECT_TRUE(Controle<TQZ_ComboSelecao>("QZ_ComboSelecao_Status")->isEnabled());
}
