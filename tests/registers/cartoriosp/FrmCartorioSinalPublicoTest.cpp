// The other registry offices' form under the offscreen platform, on a real
// embedded database, with the local postal-code service.
#include "core/base/Texto.h"
#include "core/system/ArquivoIni.h"
#include "registers/cartoriosp/CartoriospCTR.h"
#include "registers/cartoriosp/FrmCartorioSinalPublico.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "shell/validadores/ValidadorCEP.h"
#include "tests/registers/FormCadastroTeste.h"
#include "tests/support/ServidorCep.h"

namespace {

// Drives the form for other registry offices through its actions and checks the outcome in the
// tables, in the controls and in the recorded messages. SetUp stores the cities the form looks up
// and registers the form's class, and Preenche plays the user's typing between Incluir and Gravar.
// The first test takes one office through inclusion, alteration and listing, with a refused
// inclusion in between, so its later steps depend on the row saved first. The second points the
// postal-code panel at a local server and checks that the city is matched by name and state
// together.
class FrmCartorioSinalPublicoTest : public TTesteFormCadastro {
protected:
    void SetUp() override
    {
        TTesteFormCadastro::SetUp();
        TFrmCartorioSinalPublico::Registra();
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (1, 'CAMPO GRANDE', 'MS', '5002704', 'BRASIL')");
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (2, 'SÃO PAULO', 'SP', '3550308', 'BRASIL')");
        // A city of the same name in another state is not the one the postal code names.
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (3, 'SÃO PAULO', 'AM', '1300000', 'BRASIL')");
    }
    // Needs an open form in inclusion or alteration. An empty p_Cidade leaves the city unset,
    // which is how the refusal case is made; the apostrophe in the street has to survive the SQL
    // that saves it.
    void Preenche(const QString& p_Nome, const QString& p_Cidade)
    {
        Controle<TQZ_TextEdit>("QZ_TextEdit_NomeCartorio")->setText(p_Nome);
        Controle<TQZ_TextEdit>("QZ_TextEdit_Endereco")->setText("RUA D'ÁVILA");
        Controle<TQZ_TextEdit>("QZ_TextEdit_Numero")->setText("10");
        Controle<TQZ_TextEdit>("QZ_TextEdit_Bairro")->setText("CENTRO");
        Controle<TPnlPesquisa>("PnlPesquisaCidade")->MostraDados(p_Cidade);
    }
};

TEST_F(FrmCartorioSinalPublicoTest, IncludesAltersRefusesWithoutCityAndLists)
{
    TFrmCadastro& f = Abre(std::make_unique<TFrmCartorioSinalPublico>());
    EXPECT_EQ(f.windowTitle(), "Cartório - Sinal Público");
    EXPECT_EQ(f.LblTitulo->text(), "CARTÓRIO - SINAL PÚBLICO");

    f.ActnIncluir->trigger();
    EXPECT_EQ(f.LblEdtCodigo->text(), "1");
    Preenche("2º OFÍCIO DE CAMPO GRANDE", "1");
    f.ActnGravar->trigger();
    // A save that went through leaves 15 in the recorder. The fields left blank must be stored as
    // NULL, which Linha shows as <nulo>, and not as empty text.
    EXPECT_EQ(Numeros(), QList<int>{15});
    EXPECT_EQ(Linha("SELECT NOME, ENDERECO, CODCIDADE, CODSERVENTIA, CEP, DDD, TELEFONE FROM CARTORIOSP"),
              "2º OFÍCIO DE CAMPO GRANDE|RUA D'ÁVILA|1|<nulo>|<nulo>|<nulo>|<nulo>");

    // Recorded messages accumulate, so without this the next Numeros() would still contain the 15
    // of the first save.
    Gravador().Limpa();
    f.ActnIncluir->trigger();
    Preenche("SEM CIDADE", "");
    f.ActnGravar->trigger();
    // The assertion stops the test here on a mismatch, because the next line reads the first
    // message by index.
    ASSERT_EQ(Numeros(), QList<int>{16});
    EXPECT_TRUE(Gravador().mensagens[0].texto.endsWith("\r\nCidade"));
    // The refused inclusion is still open; cancelling it returns the form to a state where it can
    // search.
    f.ActnCancelar->trigger();

    Gravador().Limpa();
    Pesquisa("Nome Cartório", "2º");
    ASSERT_EQ(f.CDSConsulta().QuantidadeRegistros(), 1);
    f.ActnAlterar->trigger();
    EXPECT_EQ(Controle<TQZ_TextEdit>("QZ_TextEdit_NomeCartorio")->text(), "2º OFÍCIO DE CAMPO GRANDE");
    EXPECT_EQ(Apara(Controle<TPnlPesquisa>("PnlPesquisaCidade")->PesquisaComboEdit->text()), "1");
    Controle<TQZ_ValidadorDoc>("QZ_ValidadorDoc_CNS")->DefineTexto("063123");
    Controle<TQZ_MaskEdit>("EdtDDD")->setText("67");
    f.ActnGravar->trigger();
    EXPECT_EQ(Numeros(), QList<int>{15});
    EXPECT_EQ(Linha("SELECT CODSERVENTIA, DDD FROM CARTORIOSP"), "063123|67");
    EXPECT_EQ(TCartoriospCTR::CarregaObjeto("1", QString(), "CODSERVENTIA")->CODSERVENTIA, "063123");

    // The listing and the look-up of other offices.
    Pesquisa("Nome Cartório", "2º");
    f.ActnListar->trigger();
    // The cast gives null when the listing is another kind of form, hence the assertion before its
    // report is read.
    auto* previa = qobject_cast<TfrmFRPreview*>(f.gvo_FormListagem);
    ASSERT_NE(previa, nullptr);
    EXPECT_EQ(previa->Report.TextoCelula(0, "NOME") + "|" + previa->Report.TextoCelula(0, "CIDADE") + "|" +
                  previa->Report.TextoCelula(0, "ESTADO") + "|" + previa->Report.TextoCelula(0, "CODSERVENTIA"),
              "2º OFÍCIO DE CAMPO GRANDE|CAMPO GRANDE|MS|063123");
    // One row is enough to compare: the office without a city was refused and left nothing behind.
    EXPECT_EQ(Linha("SELECT NOME, CODCARTORIO, CIDADE, ESTADO FROM SP_CONSULTACARTORIOSP"),
              "2º OFÍCIO DE CAMPO GRANDE|1|CAMPO GRANDE|MS");
}

TEST_F(FrmCartorioSinalPublicoTest, ThePostalCodeFillsTheCityOfItsOwnStateOnly)
{
    TServidorCepTeste servidor;
    // The address of the local server must be in the configuration before the panel makes its
    // request.
    TArquivoIni ini(Pasta() + "DUXOR_BANCO.INI");
    ini.GravaTexto("CEP", "ENDERECO", servidor.Endereco());
    ini.GravaInteiro("CEP", "TEMPO_LIMITE", 2);
    // Leaves key 3, the city of the same name in AM, as the sole candidate by name.
    Sql("DELETE FROM CIDADE WHERE CODCIDADE = 2");
    TFrmCadastro& f = Abre(std::make_unique<TFrmCartorioSinalPublico>());
    f.ActnIncluir->trigger();
    auto* cep = Controle<TPnlValidadorCEP>("PnlValidadorCEP_SinalPu");
    cep->ValidadorMaskEdit()->setText("01001000");
    // Setting the text from code does not make the focus leave the edit, so its exit handler is
    // called by hand before the button is pressed.
    cep->ValidadorMaskEditExit();
    cep->ButtonCEP()->click();
    ASSERT_TRUE(cep->LocalizouCEP());
    EXPECT_EQ(Controle<TQZ_TextEdit>("QZ_TextEdit_Endereco")->text(), "RUA DAS FLORES");
    // Only the São Paulo of Amazonas is registered: the city stays empty.
    EXPECT_EQ(Apara(Controle<TPnlPesquisa>("PnlPesquisaCidade")->PesquisaComboEdit->text()), "");

    // The same request is repeated with the right city registered: the panel must now choose key
    // 2, although key 3 has the same name.
    Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (2, 'SÃO PAULO', 'SP', '3550308', 'BRASIL')");
    cep->ButtonCEP()->click();
    EXPECT_EQ(Apara(Controle<TPnlPesquisa>("PnlPesquisaCidade")->PesquisaComboEdit->text()), "2");
}

}  // namespace
