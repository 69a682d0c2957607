// The small registers' forms under the offscreen platform: include, alter,
// search and listing on a real embedded database, and each member's own rule.
#include "core/base/Texto.h"
#include "core/system/ArquivoIni.h"
#include "core/widgets/RegistroFormularios.h"
#include "registers/FormulariosRegistros.h"
#include "registers/pequenos/FrmPequenos.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/relatorios/FrmFRPreview.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "shell/validadores/ValidadorCEP.h"
#include "tests/registers/FormCadastroTeste.h"
#include "tests/support/ServidorCep.h"

#include <QLabel>

#include <functional>

namespace {

// Drives the small registers' forms through their actions, as a user would, and reads the outcome
// from the recorded messages, the form and the tables. A test first opens a form with Abre, which
// places it in m_Form; Form(), Inclui and Listagem all work on that one. SetUp registers the form
// classes and inserts two cities, whose keys 1 and 2 the cases refer to.
class FrmPequenosTest : public TTesteFormCadastro {
protected:
    void SetUp() override
    {
        TTesteFormCadastro::SetUp();
        RegistraFormulariosPequenos();
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (1, 'CAMPO GRANDE', 'MS', '5002704', 'BRASIL')");
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (2, 'SÃO PAULO', 'SP', '3550308', 'BRASIL')");
    }
    // The cast is unchecked, so this is valid only while the open form is one that derives from
    // TFrmCadastroNome.
    TFrmCadastroNome& Form() { return static_cast<TFrmCadastroNome&>(*m_Form); }
    // Includes a record with the name typed, and saves it.
    void Inclui(const QString& p_Nome, const std::function<void()>& p_Mais = {})
    {
        // The inclusion has to start before the fields are filled, and p_Mais runs last before
        // saving, so it can set whatever else the register requires.
        m_Form->ActnIncluir->trigger();
        Form().EditNome->setText(p_Nome);
        // Calling an empty std::function would throw, so registers without extra fields are
        // skipped here.
        if (p_Mais)
            p_Mais();
        m_Form->ActnGravar->trigger();
    }
    // Writes the listing as text: the title, then one line per record with its cells joined by
    // ";". The result is empty if no preview was opened.
    QString Listagem()
    {
        m_Form->ActnListar->trigger();
        auto* previa = qobject_cast<TfrmFRPreview*>(m_Form->gvo_FormListagem);
        if (!previa)
            return QString();
        QStringList linhas{previa->Report.MmTituloRelatorio()};
        // The number of rows comes from the form's query while the cells come from the report, so
        // a search must have filled the query first.
        for (int r = 0; r < m_Form->CDSConsulta().QuantidadeRegistros(); ++r) {
            QStringList celulas;
            for (const TColunaRelatorio& c : previa->Report.definicao.colunas)
                celulas << previa->Report.TextoCelula(r, c.campo);
            linhas << celulas.join(';');
        }
        return linhas.join('\n');
    }
};

TEST_F(FrmPequenosTest, EachRegisterIncludesAltersSearchesAndLists)
{
    struct Caso {
        // A factory rather than a form, because each form is created only when its turn comes;
        // Abre then takes ownership of it.
        std::function<TFrmCadastro*()> cria;
        const char* objeto;
        const char* titulo;
        const char* edit;
        const char* campoPesquisa;
        const char* consulta;  // name and key of the row saved
        // Compared in full; an empty text marks a register that opens no listing.
        const char* listagem;  // first lines of the listing
        std::function<void()> mais;
    };
    const Caso casos[] = {
        {[] { return new TFrmMaternidade; }, "FrmMaternidade", "Maternidade", "QZ_TextEdit_Descri", "Nome Maternidade",
         "SELECT NOMEMATERNIDADE, CODMATERNIDADE FROM MATERNIDADE", "Listagem de Maternidade\nHOSPITAL D'ÁVILA;1", {}},
        {[] { return new TFrmEtnia; }, "FrmEtnia", "Etnia", "QZ_TextEdit_Nome", "Nome Etnia",
         "SELECT DESCRICAO, COD_ETNIA FROM ETNIA", "Listagem de Etnia\nHOSPITAL D'ÁVILA;1", {}},
        {[] { return new TFrmPostoIndigena; }, "FrmPostoIndigena", "Posto Indígena", "QZ_TextEdit_Nome",
         "Nome Posto Indígena", "SELECT DESCRICAO, COD_PIN FROM POSTOINDIGENA",
         "Listagem de Posto Indígena\nHOSPITAL D'ÁVILA;1", {}},
        {[] { return new TFrmNacionalidade; }, "FrmNacionalidade", "Nacionalidades", "QZ_TextEdit_Nacionalidade",
         "Nacionalidade", "SELECT NACIONALIDADE, CODNACAO FROM NACIONALIDADE",
         "Listagem de Nacionalidade\nHOSPITAL D'ÁVILA;1", {}},
        {[] { return new TFrmJornal; }, "FrmJornal", "Jornal", "QZ_TextEdit_Descri", "Nome Jornal",
         "SELECT NOMEJORNAL, CODJORNAL FROM JORNAL", "Listagem de Jornal\nHOSPITAL D'ÁVILA;1", {}},
        {[] { return new TFrmJuizes; }, "FrmJuizes", "Juízes", "QZ_TextEdit_Nome", "Nome",
         "SELECT NOMEJUIZ, CODJUIZ FROM JUIZ", "Listagem de Juízes\nHOSPITAL D'ÁVILA;1ª VARA;A;1",
         [this] { Controle<TQZ_TextEdit>("QZ_TextEdit_VaraLoc")->setText("1ª VARA"); }},
        {[] { return new TFrmCemiterio; }, "FrmCemiterio", "Cemitérios", "QZ_TextEdit_NomeCemi", "Cemitério",
         "SELECT NOMECEMITERIO, CODCEMITERIO FROM CEMITERIO", "",
         [this] { Controle<TPnlPesquisa>("PnlPesquisaCidade")->MostraDados("1"); }},
        {[] { return new TFrmFuneraria; }, "FrmFuneraria", "Funerária", "QZ_TextEdit_NomeFuneraria", "Nome Funerária",
         "SELECT NOMEFUNERARIA, CODFUNERARIA FROM FUNERARIA", "Listagem de Funerária\nHOSPITAL D'ÁVILA;33214567;1",
         [this] {
             // The city is required for this register, so without it the save would be refused.
             Controle<TPnlPesquisa>("PnlPesquisaCidadeFuneraria")->MostraDados("1");
             Controle<TQZ_ValidadorDoc>("QZ_ValidadorDoc_Telefone")->DefineTexto("33214567");
         }},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.objeto);
        Gravador().Limpa();
        TFrmCadastro& f = Abre(std::unique_ptr<TFrmCadastro>(k.cria()));
        EXPECT_EQ(f.objectName(), k.objeto);
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8(k.titulo));
        EXPECT_EQ(Form().EditNome->objectName(), k.edit);
        Inclui("HOSPITAL D'ÁVILA", k.mais);
        // A save that goes through leaves the single number 15, here and after the alteration; the
        // refusals tested further down leave 0 or 16.
        EXPECT_EQ(Numeros(), QList<int>{15});
        // The apostrophe and the accent in the name have to reach the table unchanged; the key is
        // 1 because each register starts with an empty table.
        EXPECT_EQ(Linha(QString::fromUtf8(k.consulta)), "HOSPITAL D'ÁVILA|1");

        Gravador().Limpa();
        Pesquisa(QString::fromUtf8(k.campoPesquisa), "HOSP");
        ASSERT_EQ(f.CDSConsulta().QuantidadeRegistros(), 1);
        if (*k.listagem)
            EXPECT_EQ(Listagem(), QString::fromUtf8(k.listagem));
        else {
            // With no listing for this register, the action must leave the preview pointer null.
            f.ActnListar->trigger();
            EXPECT_EQ(f.gvo_FormListagem, nullptr);
        }
        f.BtBtnVoltarParaConsultaClick(nullptr);
        // The alteration works on the record found by the search, so it needs the query to be
        // showing its result.
        f.ActnAlterar->trigger();
        ASSERT_EQ(f.go_Operacao, opEdicao);
        EXPECT_EQ(Form().EditNome->text(), "HOSPITAL D'ÁVILA");
        EXPECT_EQ(f.LblEdtCodigo->text(), "1");
        Form().EditNome->setText("HOSPITAL CENTRAL");
        f.ActnGravar->trigger();
        // The recorder was cleared before the search, so this number belongs to the alteration
        // alone.
        EXPECT_EQ(Numeros(), QList<int>{15});
        // The key is still 1: the row was changed in place.
        EXPECT_EQ(Linha(QString::fromUtf8(k.consulta)), "HOSPITAL CENTRAL|1");
        // Closes the form before the next case opens its own; f must not be used after this.
        m_Form.reset();
    }
}

TEST_F(FrmPequenosTest, NewRecordsShowTheNextCodeButEthnicGroupsShowNone)
{
    // With both generators at 7, the next code is 8 in either register, which makes the difference
    // in what the forms show visible.
    Sql("SET GENERATOR CODMATERNIDADE_GEN TO 7");
    Sql("SET GENERATOR COD_ETNIA_GEN TO 7");
    TFrmCadastro& f = Abre(std::make_unique<TFrmMaternidade>());
    f.ActnIncluir->trigger();
    EXPECT_EQ(f.LblEdtCodigo->text(), "8");
    // From here on m_Form, and so Form(), is the ethnic group's form.
    TFrmCadastro& e = Abre(std::make_unique<TFrmEtnia>());
    e.ActnIncluir->trigger();
    EXPECT_EQ(e.LblEdtCodigo->text(), "0");
    Form().EditNome->setText("GUARANI");
    e.ActnGravar->trigger();
    // The form showed 0, yet the row gets 8: the code is taken from the generator when saving.
    EXPECT_EQ(Linha("SELECT COD_ETNIA FROM ETNIA"), "8");
}

TEST_F(FrmPequenosTest, ANationalityIsRefusedTwiceButItsOwnUnchangedAlterationIsNot)
{
    TFrmCadastro& f = Abre(std::make_unique<TFrmNacionalidade>());
    Inclui("BRASILEIRA");
    Gravador().Limpa();
    Inclui("BRASILEIRA");
    // Asserted before reading mensagens[0], which would be out of range if nothing had been
    // recorded.
    ASSERT_EQ(Numeros(), QList<int>{0});
    EXPECT_EQ(Gravador().mensagens[0].texto, "Esta Nacionalidade já está cadastrada!");
    EXPECT_EQ(f.go_Operacao, opInclusao);
    // The refused save left the form in inclusion, so that has to be cancelled before searching.
    f.ActnCancelar->trigger();
    Gravador().Limpa();
    Pesquisa("Nacionalidade", "BRAS");
    f.ActnAlterar->trigger();
    // Saved without a change: the duplicate check has to leave out the record's own row, or it
    // would find itself and refuse.
    f.ActnGravar->trigger();
    EXPECT_EQ(Numeros(), QList<int>{15});
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM NACIONALIDADE").toInt(), 1);
}

TEST_F(FrmPequenosTest, FuneralHomesAndCemeteriesNeedTheirCity)
{
    // The two lambdas have different types, so each is wrapped in the same std::function type for
    // the list to be deduced.
    for (auto cria : {std::function<TFrmCadastro*()>([] { return new TFrmFuneraria; }),
                      std::function<TFrmCadastro*()>([] { return new TFrmCemiterio; })}) {
        Gravador().Limpa();
        TFrmCadastro& f = Abre(std::unique_ptr<TFrmCadastro>(cria()));
        SCOPED_TRACE(f.objectName().toStdString());
        Inclui("SEM CIDADE");
        ASSERT_EQ(Numeros(), QList<int>{16});
        // The message ends with the label of the missing field; only that last line is compared,
        // not the heading before it.
        EXPECT_TRUE(Gravador().mensagens[0].texto.endsWith("\r\nCidade"));
        EXPECT_EQ(f.go_Operacao, opInclusao);
    }
    // Counts cannot be negative, so a sum of 0 means that neither table received a row.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM FUNERARIA").toInt() + Escalar("SELECT COUNT(*) FROM CEMITERIO").toInt(), 0);
}

TEST_F(FrmPequenosTest, AJudgeIsActiveWhenNewItsStatusChangesOnlyInAlterationAndANameMayBeEmpty)
{
    TFrmCadastro& f = Abre(std::make_unique<TFrmJuizes>());
    // The control belongs to the form, so the pointer stays good for as long as this same form is
    // open.
    auto* status = Controle<TQZ_ComboSelecao>("QZ_ComboSelecao_Status");
    f.ActnIncluir->trigger();
    EXPECT_FALSE(status->isEnabled());
    EXPECT_EQ(status->currentText(), "Ativo");
    // Saved with nothing typed: name and court are stored as NULL, not as empty texts, and the
    // status is written as A.
    f.ActnGravar->trigger();
    EXPECT_EQ(Linha("SELECT NOMEJUIZ, VARALOCALIDADE, STATUS FROM JUIZ"), "<nulo>|<nulo>|A");

    // Searched by status, because this judge has no name to search for.
    Pesquisa("Situação", "A");
    f.ActnAlterar->trigger();
    EXPECT_TRUE(status->isEnabled());
    // The second item is the inactive status, stored as I.
    status->setCurrentIndex(1);
    f.ActnGravar->trigger();
    EXPECT_EQ(Linha("SELECT STATUS FROM JUIZ"), "I");
}

TEST_F(FrmPequenosTest, ThePostalCodeFillsTheAddressAndTheCityWhenTheRegisterHasIt)
{
    TServidorCepTeste servidor;
    TArquivoIni ini(Pasta() + "DUXOR_BANCO.INI");
    // Points the lookup at the test's own server, written before the form is opened and the button
    // clicked.
    ini.GravaTexto("CEP", "ENDERECO", servidor.Endereco());
    ini.GravaInteiro("CEP", "TEMPO_LIMITE", 2);
    TFrmCadastro& f = Abre(std::make_unique<TFrmFuneraria>());
    auto* cep = Controle<TPnlValidadorCEP>("PnlValidadorCEPFune");
    auto* cidade = Controle<TPnlPesquisa>("PnlPesquisaCidadeFuneraria");
    f.ActnIncluir->trigger();
    struct Caso {
        const char* cep;
        const char* rua;
        const char* bairro;
        const char* cidade;
    };
    // The first address fits whole. The second is expected cut to 40 characters for the street, in
    // the middle of a word, and to 30 for the district, which leaves a space at the end.
    const Caso casos[] = {
        {"01001000", "RUA DAS FLORES", "CENTRO HISTÓRICO DE SÃO PAULO", "2"},
        {"12345678", "AVENIDA PROFESSOR DOUTOR JOAQUIM ALVES D", "BAIRRO DE NOME MUITO COMPRIDO ", "2"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.cep);
        cep->ValidadorMaskEdit()->setText(k.cep);
        // setText does not move the focus, so the handler for leaving the field is called by hand
        // before the button is clicked.
        cep->ValidadorMaskEditExit();
        cep->ButtonCEP()->click();
        // On failure the last box shown is printed, since it may tell why the lookup failed.
        ASSERT_TRUE(cep->LocalizouCEP()) << (Gravador().caixas.isEmpty() ? std::string() : Gravador().caixas.last().texto.toStdString());
        // Both sides are compared in capitals, so the letter case in which the form holds the
        // address does not matter.
        EXPECT_EQ(Controle<TQZ_TextEdit>("QZ_TextEdit_EndFuneraria")->text().toUpper(), QString::fromUtf8(k.rua));
        EXPECT_EQ(Controle<TQZ_TextEdit>("QZ_TextEdit_Bairro")->text().toUpper(), QString::fromUtf8(k.bairro));
        EXPECT_EQ(Apara(cidade->PesquisaComboEdit->text()), k.cidade);
    }
}

TEST_F(FrmPequenosTest, EveryRegisterFormOpensByItsClassName)
{
    // SetUp registered only the small registers; this call covers the other classes in the list.
    RegistraFormulariosRegistros();
    for (const char* classe : {"TFrmCidade", "TFrmMaternidade", "TFrmEtnia", "TFrmPostoIndigena", "TFrmNacionalidade",
                               "TFrmJornal", "TFrmJuizes", "TFrmCemiterio", "TFrmFuneraria", "TFrmCartorioSinalPublico",
                               "TFrmTextoPadrao", "TfrmFRPreviewCidade", "TfrmFRPreviewJornal", "TfrmFRPreviewRelJuiz",
                               "TFrmPreviewCartorioSP"}) {
        SCOPED_TRACE(classe);
        std::unique_ptr<QWidget> f(CriaFormularioPorClasse(QString::fromLatin1(classe)));
        ASSERT_NE(f, nullptr);
        // The first letter is dropped and case is ignored, so the prefixes TFrm and Tfrm count as
        // the same: TFrmJornal becomes "frmjornal".
        EXPECT_EQ(QString::fromLatin1(f->metaObject()->className()).mid(1).toLower(), QString::fromLatin1(classe).mid(1).toLower());
    }
}

}  // namespace
